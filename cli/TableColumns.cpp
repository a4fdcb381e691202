// The rows of zelka-search's tables as text, in the order of their columns.
#include "cli/TableColumns.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace zelka::cli {

namespace {

// The rows are many: each is written in place, a number with to_chars, which costs least.
char* WriteNumber(char* out, std::int32_t number)
{
    if (number >= 0 && number <= 9) {  // most counts and every level
        *out = static_cast<char>('0' + number);
        return out + 1;
    }
    return std::to_chars(out, out + 12, number).ptr;  // 12 holds any 32-bit number
}

}  // namespace

char* WriteTargetCountText(const TTargetCount& count, char* out)
{
    out = WriteNumber(out, count.Target);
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
