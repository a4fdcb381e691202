// Evaluates the whole catalogue for one digit set, node by node, a run of one operator at a time.
#include "catalogue/SharedNodeCatalogue.h"

#include <algorithm>

#include "catalogue/Limits.h"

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

TSharedNodeCatalogue::TSharedNodeCatalogue(std::span<const std::string_view> templates)
    : FBuiltTables(std::make_shared<const TCatalogueTables>(BuildCatalogueTables(templates))),
      FTables(FBuiltTables->View())
{
}

void TSharedNodeCatalogue::Evaluate(const TDigitSet& digits, TNodeValues& values) const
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
