// The rows of zelka-search's tables as text, in the order of their columns.
#include "cli/TableColumns.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace zelka::cli {

namespace {

// The rows are many: each is written into a small array with to_chars, which costs least, and
// appended at once.
using TRowText = std::array<char, 64>;

char* WriteNumber(char* out, std::int32_t number)
{
    if (number >= 0 && number <= 9) {  // most counts and every level
        *out = static_cast<char>('0' + number);
        return out + 1;
    }
    return std::to_chars(out, out + 12, number).ptr;  // 12 holds any 32-bit number
}

}  // namespace

void AppendTargetCountText(const TTargetCount& count, std::string& text)
{
    TRowText row;
    char* out = WriteNumber(row.data(), count.Target);
    *out++ = '\t';
    out = WriteNumber(out, count.Sets);
    *out++ = '\t';
    out = WriteNumber(out, count.Strings);
    text.append(row.data(), out);
}

void AppendSetRowText(const TSetRow& row, std::string& text)
{
    const TAnswerCounts& counts = row.Counts;
    TRowText line;
    char* out = line.data();
    const std::string digits = DigitsText(row.Digits);
    out = std::copy(digits.begin(), digits.end(), out);
    *out++ = '\t';
    out = WriteNumber(out, counts.Lines);
    *out++ = '\t';
    out = WriteNumber(out, counts.Distinct);
    const std::string_view fraction = counts.Fraction ? "\tyes\t" : "\tno\t";
    out = std::copy(fraction.begin(), fraction.end(), out);
    out = WriteNumber(out, counts.Level);
    text.append(line.data(), out);
}

}  // namespace zelka::cli
