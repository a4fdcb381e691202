// The result list's own operations: adding a line in its place by value, and handing the
// lines over as data.
#include "search/ZelkaSearch.h"

#include <string>

#include "arith/CheckedInt.h"
#include "arith/ZelkaErrors.h"
#include "catalogue/Templates.h"

namespace zelka {

void TZelkaSearch::AddResult(std::string_view expr, std::int32_t value, std::size_t storedIndex)
{
    const std::int32_t absolute = CheckedAbs(value);
    if (storedIndex > FTemplateList.size())
        throw TRangeError("template " + std::to_string(storedIndex) + " of " + std::to_string(FTemplateList.size()));
    std::size_t position = FResults.Count();
    if (position >= ValueCapacity)
        throw TRangeError("more than " + std::to_string(ValueCapacity) + " result lines");
    while (position > 0 && absolute < FValues[position - 1]) {
        FValues[position] = FValues[position - 1];
        FLineFacts[position] = FLineFacts[position - 1];
        --position;
    }
    FValues[position] = absolute;
    FLineFacts[position] = {static_cast<std::uint16_t>(storedIndex), static_cast<std::uint32_t>(expr.size())};
    // A rendering's line is made on the stack; only a longer text needs FLineBuffer.
    std::array<char, TRenderedText::MaxLength + ResultLineExtra> line;
    if (expr.size() <= TRenderedText::MaxLength) {
        FResults.Insert(position, std::string_view(line.data(), FormatResultLineInto(expr, value, line.data())));
    } else {
        FormatResultLine(expr, value, FLineBuffer);
        FResults.Insert(position, FLineBuffer);
    }
}

TResultLine TZelkaSearch::ResultLine(std::size_t index) const
{
    const std::string_view text = FResults[index];
    const TLineFacts& facts = FLineFacts[index];
    // A short expression is padded in front.
    const std::size_t padding = facts.ExpressionLength < ExpressionWidth ? ExpressionWidth - facts.ExpressionLength : 0;
    return {FValues[index], facts.StoredIndex == 0 ? std::string_view() : FTemplateList[facts.StoredIndex - 1],
            text.substr(padding, facts.ExpressionLength), text};
}

void TZelkaSearch::WriteResults(TOutputLines& lines) const
{
    lines.Clear();
    for (std::size_t index = 0; index < FResults.Count(); ++index)
        lines.AppendResult(ResultLine(index));
}

}  // namespace zelka
