// Evaluates the whole catalogue for one digit set, node by node, a run of one operator at a time;
// and the program's catalogues from the tables the build wrote (the page's built as it starts).
#include "search/QuickCatalogue.h"

#include <algorithm>
#include <numeric>

#include "search/InOrderForms.h"
#include "search/Limits.h"
#include "search/Templates.h"

namespace zelka {

namespace {

template <char Op>
void EvaluateRun(const TCatalogueNode* nodes, TUnreducedFraction* values, std::size_t begin, std::size_t end)
{
    for (std::size_t node = begin; node < end; ++node) {
        const TUnreducedFraction l = values[nodes[node].Left], r = values[nodes[node].Right];
        CombineUnreduced<Op>(l.Num, l.Den, r.Num, r.Den, values[node].Num, values[node].Den);
    }
}

}  // namespace

#ifdef __EMSCRIPTEN__
// The page builds its catalogues' tables as it starts, in a few milliseconds: held in the
// program, they would be downloaded with the page, a third larger as its text.
const TQuickCatalogue& TQuickCatalogue::Instance()
{
    static const TQuickCatalogue catalogue(Templates);
    return catalogue;
}

std::span<const std::uint16_t> InOrderFunctionOf()
{
    static const std::vector<std::uint16_t> functionOf = FindInOrderFunctions();
    return functionOf;
}

std::span<const std::uint16_t> InOrderCatalogueForms()
{
    static const std::vector<std::uint16_t> forms = [] {
        std::vector<std::uint16_t> all(InOrderFormCount);
        std::iota(all.begin(), all.end(), std::uint16_t{0});
        return all;
    }();
    return forms;
}

const TQuickCatalogue& InOrderCatalogue()
{
    static const TQuickCatalogue catalogue(InOrderForms());
    return catalogue;
}
#else
const TQuickCatalogue& TQuickCatalogue::Instance()
{
    static const TQuickCatalogue catalogue(TemplatesCatalogueTables);
    return catalogue;
}

std::span<const std::uint16_t> InOrderFunctionOf()
{
    return InOrderFunctionTable;
}

std::span<const std::uint16_t> InOrderCatalogueForms()
{
    return InOrderCatalogueFormTable;
}

const TQuickCatalogue& InOrderCatalogue()
{
    static const TQuickCatalogue catalogue = TQuickCatalogue::FromTables(InOrderCatalogueTables);
    return catalogue;
}
#endif

std::size_t InOrderFormOfVisit(std::size_t visit)
{
    const std::span<const std::uint16_t> forms = InOrderCatalogueForms();
    return forms[forms.size() - 1 - visit];
}

TQuickCatalogue::TQuickCatalogue(std::span<const std::string_view> templates)
    : FBuiltTables(std::make_shared<const TCatalogueTables>(BuildCatalogueTables(templates))),
      FTables(FBuiltTables->View())
{
}

void TQuickCatalogue::Evaluate(const TDigitSet& digits, TNodeValues& values) const
{
    // One test for the whole set: the products below stay in 32 bits only for digits to 9.
    if (std::max({digits[0], digits[1], digits[2], digits[3]}) > DigitMax)
        CheckDigitSet(digits);
    values.resize(NodeCount());
    for (std::size_t letter = 0; letter < 4; ++letter)
        values[letter] = {digits[letter], 1};
    const TCatalogueNode* nodes = FTables.Nodes.data();
    TUnreducedFraction* v = values.data();
    for (const TCatalogueSegment& segment : FTables.Segments) {
        switch (segment.Operator) {
        case '+': EvaluateRun<'+'>(nodes, v, segment.Begin, segment.End); break;
        case '-': EvaluateRun<'-'>(nodes, v, segment.Begin, segment.End); break;
        case '*': EvaluateRun<'*'>(nodes, v, segment.Begin, segment.End); break;
        default: EvaluateRun<'/'>(nodes, v, segment.Begin, segment.End); break;
        }
    }
}

}  // namespace zelka
