// The rows of zelka-search's tables as text, in the order of their columns.
#include "cli/TableColumns.h"

#include <array>
#include <charconv>

namespace zelka::cli {

namespace {

// Appends number in decimal: the rows are many, and to_chars into the row costs least.
void AppendNumber(std::string& text, std::int32_t number)
{
    std::array<char, 12> digits;
    text.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr);
}

}  // namespace

void AppendTargetCountText(const TTargetCount& count, std::string& text)
{
    AppendNumber(text, count.Target);
    text += '\t';
    AppendNumber(text, count.Sets);
    text += '\t';
    AppendNumber(text, count.Strings);
}

void AppendSetRowText(const TSetRow& row, std::string& text)
{
    const TAnswerCounts& counts = row.Counts;
    text += DigitsText(row.Digits);
    text += '\t';
    AppendNumber(text, counts.Lines);
    text += '\t';
    AppendNumber(text, counts.Distinct);
    text += counts.Fraction ? "\tyes\t" : "\tno\t";
    AppendNumber(text, counts.Level);
}

}  // namespace zelka::cli
