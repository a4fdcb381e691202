// The rows of zelka-search's tables as text, in the order of their columns.
#include "cli/TableColumns.h"

namespace zelka::cli {

std::string TargetCountText(const TTargetCount& count)
{
    return std::to_string(count.Target) + '\t' + std::to_string(count.Sets) + '\t' + std::to_string(count.Strings);
}

std::string SetRowText(const TSetRow& row)
{
    const TAnswerCounts& counts = row.Counts;
    return DigitsText(row.Digits) + '\t' + std::to_string(counts.Lines) + '\t' + std::to_string(counts.Distinct) +
           '\t' + (counts.Fraction ? "yes" : "no") + '\t' + std::to_string(counts.Level);
}

}  // namespace zelka::cli
