// How one search runs under the ticket rule: the digits keep the order given, any brackets
// are allowed, and the value itself must be a whole number in range. The forms are evaluated
// all at once (InOrderCatalogue, which leaves out the forms never listed); each calculation,
// a function of the four digits, is taken once, as its first form defined for these digits;
// the lines are ordered by value, equal values as the forms come, and rendered without the
// bars.
#include <algorithm>
#include <array>

#include "catalogue/InOrderForms.h"
#include "catalogue/ProgramCatalogues.h"
#include "search/ResultLines.h"
#include "search/ZelkaSearch.h"

namespace zelka {

void TZelkaSearch::SearchInOrder(const TDigitSet& digits)
{
    const TSharedNodeCatalogue& catalogue = InOrderCatalogue();
    const std::span<const std::uint16_t> functionOf = InOrderFunctionOf();
    catalogue.Evaluate(digits, FNodeValues);
    FResults.Clear();
    FTemplateList = InOrderForms();

    struct TListed {
        std::int32_t Value;
        std::uint16_t Visit;
    };
    std::array<TListed, InOrderFormCount> listed;
    std::size_t listedCount = 0;
    std::array<bool, InOrderFormCount> functionTaken{};
    for (std::size_t visit = catalogue.TemplateCount(); visit-- > 0;) {  // the forms in their order
        const std::size_t form = InOrderFormOfVisit(visit);
        const TUnreducedFraction v = catalogue.ValueOfVisit(visit, FNodeValues);
        if (v.Den == 0 || functionTaken[functionOf[form]])
            continue;
        functionTaken[functionOf[form]] = true;
        // The bounds are tested by multiplying, and only a value in range is divided: most
        // values are not, and a division costs as much as the rest of the test.
        const std::int64_t num = v.Den < 0 ? -std::int64_t{v.Num} : v.Num, den = v.Den < 0 ? -std::int64_t{v.Den} : v.Den;
        if (num < FMin * den || num > FMax * den || num % den != 0)
            continue;
        listed[listedCount++] = {static_cast<std::int32_t>(num / den), static_cast<std::uint16_t>(visit)};
    }
    std::stable_sort(listed.begin(), listed.begin() + static_cast<std::ptrdiff_t>(listedCount),
                     [](const TListed& a, const TListed& b) { return a.Value < b.Value; });

    for (std::size_t k = 0; k < listedCount; ++k) {
        // The rendering's bars, its first and last byte, are left off.
        std::array<char, RenderingLineRoom> line;
        const std::size_t barred = catalogue.RenderVisitInto(listed[k].Visit, digits, line.data());
        const std::string_view expression(line.data() + 1, barred - 2);
        std::array<char, RenderingLineRoom> text;
        FResults.Append(std::string_view(text.data(), FormatResultLineInto(expression, listed[k].Value, text.data())));
        FValues[k] = listed[k].Value;
        FLineFacts[k] = {static_cast<std::uint16_t>(InOrderFormOfVisit(listed[k].Visit) + 1),
                         static_cast<std::uint32_t>(expression.size())};
    }
}

}  // namespace zelka
