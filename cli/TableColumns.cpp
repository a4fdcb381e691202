// The rows of zelka-search's tables as text, in the order of their columns.
#include "cli/TableColumns.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace zelka::cli {

namespace {

// The rows are many: each is written in place, a number two digits at a time from a table,
// as every column's numbers have at most five digits; to_chars, which finds the length digit
// by digit, took most of the statistics' 6,562 rows' time.
constexpr std::array<char, 200> DigitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t n = 0; n < 100; ++n) {
        pairs[2 * n] = static_cast<char>('0' + n / 10);
        pairs[2 * n + 1] = static_cast<char>('0' + n % 10);
    }
    return pairs;
}();

char* WriteNumber(char* out, std::int32_t number)
{
    if (number >= 0 && number <= 9) {  // most counts and every level
        *out = static_cast<char>('0' + number);
        return out + 1;
    }
    if (number >= 1000 && number <= 9999) {  // most targets
        const auto n = static_cast<std::uint32_t>(number);
        std::copy_n(&DigitPairs[2 * (n / 100)], 2, out);
        std::copy_n(&DigitPairs[2 * (n % 100)], 2, out + 2);
        return out + 4;
    }
    if (number < 0 || number > 99999)
        return std::to_chars(out, out + 12, number).ptr;  // 12 holds any 32-bit number
    auto n = static_cast<std::uint32_t>(number);
    char* const end = out + (n < 100 ? 2 : n < 1000 ? 3 : n < 10000 ? 4 : 5);  // two digits at least, as above
    char* digits = end;
    for (; n >= 100; n /= 100) {
        digits -= 2;
        std::copy_n(&DigitPairs[2 * (n % 100)], 2, digits);
    }
    if (n >= 10)
        std::copy_n(&DigitPairs[2 * n], 2, digits - 2);
    else
        digits[-1] = static_cast<char>('0' + n);
    return end;
}

}  // namespace

char* WriteTargetCountText(const TTargetCount& count, char* out)
{
    out = WriteNumber(out, count.Target);
    if (count.Sets == 0) {  // most targets: no set and no string
        constexpr std::string_view none = "\t0\t0";
        return std::copy(none.begin(), none.end(), out);
    }
    *out++ = '\t';
    out = WriteNumber(out, count.Sets);
    *out++ = '\t';
    return WriteNumber(out, count.Strings);
}

char* WriteSetRowText(const TSetRow& row, char* out)
{
    const TAnswerCounts& counts = row.Counts;
    out = WriteDigitsText(row.Digits, out);
    *out++ = '\t';
    out = WriteNumber(out, counts.Lines);
    *out++ = '\t';
    out = WriteNumber(out, counts.Distinct);
    const std::string_view fraction = counts.Fraction ? "\tyes\t" : "\tno\t";
    out = std::copy(fraction.begin(), fraction.end(), out);
    return WriteNumber(out, counts.Level);
}

}  // namespace zelka::cli
