// Tests that the screening of roots in all lanes at once gives, on this processor, exactly
// what its plain loop gives.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "catalogue/DigitSets.h"
#include "catalogue/InOrderForms.h"
#include "catalogue/ProgramCatalogues.h"
#include "catalogue/SharedNodeCatalogue.h"
#include "lanes/LaneEvaluation.h"
#include "lanes/RootScreening.h"

namespace zelka {
namespace {

// Every root of every digit tuple (the catalogue's and the in-order forms'), in ranges from a
// single value to the widest, of the absolute value and of the value itself.
TEST(RootScreeningTest, ScreeningIsThePlainLoopsForEveryRoot)
{
    const struct {
        std::int32_t min, max;
    } ranges[] = {{10, 10}, {0, 0}, {0, 6561}, {6561, 6561}, {24, 100}, {1, 6560}};
    TLaneValues below;
    for (const TSharedNodeCatalogue* catalogue : {&TemplatesCatalogue(), &InOrderCatalogue()}) {
        const std::size_t rootCount = catalogue->TemplateCount();
        std::vector<TLaneValue> roots(rootCount);
        std::vector<TLaneOffsets> offsets(rootCount), expected(rootCount);
        for (int first = 0; first < 10000; first += static_cast<int>(LaneCount)) {
            TLaneDigitSets sets;
            for (std::size_t lane = 0; lane < LaneCount; ++lane) {
                const int tuple = first + static_cast<int>(lane);
                sets[lane] = DigitStringOf(tuple);
            }
            EvaluateLanes(TLaneKernel::Portable, *catalogue, sets, below);
            EvaluateLaneNodes(TLaneKernel::Portable, *catalogue, below, catalogue->FirstRoot(), roots);
            for (const auto& range : ranges)
                for (const TSearchRule rule : {TSearchRule::Catalogue, TSearchRule::InOrder}) {
                    ScreenLaneRoots(roots, range.min, range.max, rule, offsets);
                    PlainScreenLaneRoots(roots, range.min, range.max, rule, expected);
                    ASSERT_EQ(offsets, expected) << "tuples from " << first << ", range " << range.min << " to "
                                                 << range.max << (TakesValueItself(rule) ? ", value itself" : "");
                }
        }
    }
}

}  // namespace
}  // namespace zelka
