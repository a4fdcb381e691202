// Tests that every lane kernel computes exactly what the one-set evaluation computes, and
// that the value test marks every template of that value.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "arith/ZelkaErrors.h"
#include "catalogue/DigitSets.h"
#include "catalogue/ProgramCatalogues.h"
#include "lanes/LaneEvaluation.h"

namespace zelka {
namespace {

// Used in failure messages alone. The default covers Portable, but a kernel added later without
// its own case would also print as "portable".
const char* KernelName(TLaneKernel kernel)
{
    switch (kernel) {
    case TLaneKernel::Sse2: return "SSE2";
    case TLaneKernel::Avx2: return "AVX2";
    default: return "portable";
    }
}

// The 10,000 digit tuples, LaneCount to a batch.
TLaneDigitSets Batch(int first)
{
    TLaneDigitSets sets;
    // Lane k holds tuple first + k, which is why the failure messages below print first + lane as
    // the tuple at fault.
    for (int lane = 0; lane < static_cast<int>(LaneCount); ++lane) {
        const int tuple = first + lane;
        sets[static_cast<std::size_t>(lane)] = DigitStringOf(tuple);
    }
    return sets;
}

TEST(LaneEvaluationTest, KernelsAreThoseTheTargetAndProcessorHave)
{
    // Portable must be offered whatever the target is. SSE2 is settled when the test is compiled,
    // AVX2 only when it runs, so the checks below differ in kind.
    const std::span<const TLaneKernel> kernels = AvailableLaneKernels();
    EXPECT_NE(std::find(kernels.begin(), kernels.end(), TLaneKernel::Portable), kernels.end());
#if defined(__SSE2__)
    EXPECT_NE(std::find(kernels.begin(), kernels.end(), TLaneKernel::Sse2), kernels.end());
#endif
#if defined(__x86_64__) && defined(__GNUC__)
    // An equality, not a one-way check: AVX2 must be listed when the processor has it and left out
    // when it doesn't, since running its instructions there would be illegal.
    EXPECT_EQ(std::find(kernels.begin(), kernels.end(), TLaneKernel::Avx2) != kernels.end(), __builtin_cpu_supports("avx2") != 0);
#endif
    EXPECT_NE(std::find(kernels.begin(), kernels.end(), SearchLaneKernel()), kernels.end());
}

// Every node, every digit tuple, every kernel: the same numerator and denominator as
// TSharedNodeCatalogue::Evaluate, which shows that 16 bits hold them all; and the roots' values
// from them.
TEST(LaneEvaluationTest, EveryKernelGivesTheOneSetValuesForEveryDigitTuple)
{
    const TSharedNodeCatalogue& catalogue = TemplatesCatalogue();
    TSharedNodeCatalogue::TNodeValues expected;
    TLaneValues lanes;
    for (const TLaneKernel kernel : AvailableLaneKernels())
        for (int first = 0; first < 10000; first += static_cast<int>(LaneCount)) {
            const TLaneDigitSets sets = Batch(first);
            EvaluateLanes(kernel, catalogue, sets, lanes);
            // EvaluateLanes fills only the nodes below the first root; the roots are worked out
            // from those by LaneRootValue. The size is asserted first because the loop below
            // indexes lanes up to FirstRoot().
            ASSERT_EQ(lanes.size(), catalogue.FirstRoot());
            for (std::size_t lane = 0; lane < LaneCount; ++lane) {
                // One set at a time, this gives the nodes and the roots together, the roots from
                // index FirstRoot() on. It is the reference for this lane alone, so it is computed
                // again for each lane.
                catalogue.Evaluate(sets[lane], expected);
                for (std::size_t node = 0; node < catalogue.FirstRoot(); ++node) {
                    // The lane's number is compared with the one-set number without a cast, so a
                    // value that had wrapped at 16 bits would show as a difference.
                    ASSERT_EQ(lanes[node].Num[lane], expected[node].Num) << KernelName(kernel) << " node " << node << " at " << first + int(lane);
                    ASSERT_EQ(lanes[node].Den[lane], expected[node].Den) << KernelName(kernel) << " node " << node << " at " << first + int(lane);
                }
                for (std::size_t root = 0; root < catalogue.TemplateCount(); ++root) {
                    const TUnreducedFraction v = LaneRootValue(catalogue, lanes, root, lane);
                    const TUnreducedFraction& e = expected[catalogue.FirstRoot() + root];
                    // Numerator and denominator must each agree, not just the quotient: 2/4
                    // against 1/2 would fail.
                    ASSERT_TRUE(v.Num == e.Num && v.Den == e.Den) << KernelName(kernel) << " root " << root << " at " << first + int(lane);
                }
            }
        }
}

// The roots computed a piece at a time, in pieces that straddle the runs of one operator,
// by every kernel: each root's value as LaneRootValue gives it from the nodes below.
TEST(LaneEvaluationTest, RootsComputedInPiecesAreTheRootsValues)
{
    const TSharedNodeCatalogue& catalogue = TemplatesCatalogue();
    TLaneValues lanes;
    std::vector<TLaneValue> piece(37);
    for (const TLaneKernel kernel : AvailableLaneKernels())
        for (const int first : {0, 1344, 9984}) {
            const TLaneDigitSets sets = Batch(first);
            EvaluateLanes(kernel, catalogue, sets, lanes);
            for (std::size_t begin = catalogue.FirstRoot(); begin < catalogue.NodeCount(); begin += piece.size()) {
                // The last piece takes what is left: 50 roots would go as 37 and then 13. Entries
                // of piece past count still hold the piece before, so neither the kernel nor the
                // checks may go beyond count.
                const std::size_t count = std::min(piece.size(), catalogue.NodeCount() - begin);
                EvaluateLaneNodes(kernel, catalogue, lanes, begin, std::span(piece.data(), count));
                for (std::size_t k = 0; k < count; ++k)
                    for (std::size_t lane = 0; lane < LaneCount; ++lane) {
                        // begin + k counts from the first node, but LaneRootValue wants the root's
                        // own number, hence the subtraction of FirstRoot().
                        const TUnreducedFraction v = LaneRootValue(catalogue, lanes, begin + k - catalogue.FirstRoot(), lane);
                        // Roots in a piece are stored in 16 bits, so the exact value is cut the
                        // same way before comparing. This proves agreement modulo 2^16 only: 65546
                        // would be cut to 10.
                        ASSERT_TRUE(piece[k].Num[lane] == static_cast<std::int16_t>(v.Num) &&
                                    piece[k].Den[lane] == static_cast<std::int16_t>(v.Den))
                            << KernelName(kernel) << " node " << begin + k << " at " << first + int(lane);
                    }
            }
        }
}

// Every template of the two values is marked, in every lane, by every kernel, and the
// kernels mark alike; LaneValueIs tells the marks that are right.
TEST(LaneEvaluationTest, MarksEveryTemplateOfTheValues)
{
    const TSharedNodeCatalogue& catalogue = TemplatesCatalogue();
    const std::span<const TLaneKernel> kernels = AvailableLaneKernels();
    TSharedNodeCatalogue::TNodeValues one;
    TLaneValues lanes;
    // One entry per template, in visit order. The vectors are not cleared between values or
    // kernels, so the chunk calls for one value must between them write every entry.
    std::vector<TLaneByteMask> masks(catalogue.TemplateCount()), nextMasks(catalogue.TemplateCount());
    std::vector<TLaneByteMask> firstMasks, firstNextMasks;
    std::size_t wrongMarks = 0, rightMarks = 0;
    for (int first = 0; first < 10000; first += static_cast<int>(LaneCount)) {
        const TLaneDigitSets sets = Batch(first);
        // Every kernel marks from these same portable values, so a difference between their masks
        // can only come from the marking.
        EvaluateLanes(TLaneKernel::Portable, catalogue, sets, lanes);
        // With the next values: 0 to 2, 10, 11, 24, 25, 81, 82, 6560, 6561, -10, -9, 65545, 65546.
        for (const std::int32_t value : {0, 1, 10, 24, 81, 6560, -10, 65545}) {
            for (const TLaneKernel kernel : kernels) {
                // Comparing the chunk's start with the count, rather than dividing, keeps a last
                // chunk that is only partly filled.
                for (std::size_t chunk = 0; chunk * VisitChunkSize < catalogue.TemplateCount(); ++chunk)
                    MarkVisitChunk(kernel, catalogue, lanes, value, chunk, masks, nextMasks);
                // The first kernel's masks are the reference for the others at this value; its own
                // comparison with them is trivially true.
                if (kernel == kernels.front())
                    firstMasks = masks, firstNextMasks = nextMasks;
                ASSERT_EQ(masks, firstMasks) << KernelName(kernel) << " at " << first << ", value " << value;
                ASSERT_EQ(nextMasks, firstNextMasks) << KernelName(kernel) << " at " << first << ", value " << value + 1;
            }
            for (std::size_t lane = 0; lane < LaneCount; ++lane) {
                catalogue.Evaluate(sets[lane], one);
                for (const auto& [marked, markedValue] : {std::pair{&masks, value}, std::pair{&nextMasks, value + 1}})
                    for (std::size_t visit = 0; visit < catalogue.TemplateCount(); ++visit) {
                        const TUnreducedFraction& v = catalogue.ValueOfVisit(visit, one);
                        // Cross-multiplied in 64 bits, so nothing is rounded or wraps: -20/2 is 10
                        // because 20 = 10 × 2. A zero denominator is ruled out first, as 0/0 would
                        // otherwise equal every value. For -10 and -9 the right side is negative,
                        // so no template is ever right and any mark counts as wrong.
                        const bool isValue =
                            v.Den != 0 && std::abs(std::int64_t{v.Num}) == std::int64_t{markedValue} * std::abs(v.Den);
                        const TLaneByteMask laneMask = (*marked)[visit] & LaneByteMaskOf(lane);
                        // A lane's bits in the byte mask stand or fall together; a partly set lane
                        // would mean that the lanes had been mixed.
                        ASSERT_TRUE(laneMask == 0 || laneMask == LaneByteMaskOf(lane)) << KernelName(kernels.back()) << " visit " << visit;
                        ASSERT_EQ(LaneValueIs(catalogue, lanes, visit, lane, markedValue), isValue)
                            << first + int(lane) << " visit " << visit;
                        // One way only: a template of the value must be marked, while a mark on
                        // another template is allowed and just counted. LaneValueIs, checked
                        // above, has to be exact both ways.
                        if (isValue) {
                            ASSERT_NE(laneMask, 0u) << first + int(lane) << " visit " << visit << ", value " << markedValue;
                        }
                        rightMarks += isValue;
                        wrongMarks += laneMask != 0 && !isValue;
                    }
            }
        }
    }
    // Taken modulo 2^16, 65546 looks like 10: the exact test is needed.
    EXPECT_GT(wrongMarks, 0u);
    // Without a floor the test could pass with hardly any template of the values ever met.
    EXPECT_GT(rightMarks, 100000u);
}

// Exactly the roots of one value, itself or absolute, are marked, in every lane, by every
// kernel, from 0 to the largest value, 6561 (whose products with a denominator need 32 bits),
// and at values whose product with a denominator is just below 2^16, where a negative
// numerator has the same low 16 bits (4369 × 15 = 65535, as -1 is).
TEST(LaneEvaluationTest, MarksExactlyTheRootsOfTheValueItselfOrAbsolute)
{
    const TSharedNodeCatalogue& catalogue = TemplatesCatalogue();
    TSharedNodeCatalogue::TNodeValues one;
    TLaneValues lanes;
    std::vector<TLaneBitMask> masks(catalogue.TemplateCount());
    std::size_t marks = 0;
    for (int first = 0; first < 10000; first += 7 * static_cast<int>(LaneCount)) {
        const TLaneDigitSets sets = Batch(first);
        EvaluateLanes(TLaneKernel::Portable, catalogue, sets, lanes);
        // Products at the edge: 257 × 255, 771 × 85, 1285 × 51 and 3855 × 17 are all 65535, and
        // 6553 × 10 = 65530 has the low 16 bits of -6.
        for (const std::int32_t value : {0, 1, 10, 24, 257, 771, 1285, 3855, 4369, 6553, 6561})
            for (const TSearchRule rule : {TSearchRule::Catalogue, TSearchRule::InOrder})
                for (const TLaneKernel kernel : AvailableLaneKernels()) {
                    MarkRootsOfValue(kernel, catalogue, lanes, value, rule, masks);
                    for (std::size_t lane = 0; lane < LaneCount; ++lane) {
                        catalogue.Evaluate(sets[lane], one);
                        for (std::size_t root = 0; root < catalogue.TemplateCount(); ++root) {
                            const TUnreducedFraction& v = one[catalogue.FirstRoot() + root];
                            // The sign is moved to the numerator, so 5/-2 becomes -5/2 and the
                            // rule can tell a negative value from its absolute one. Widening comes
                            // before the negation.
                            const std::int64_t num = v.Den < 0 ? -std::int64_t{v.Num} : v.Num, den = std::abs(v.Den);
                            // With value 10, a root of -10/1 counts when absolute values are taken
                            // but not when TakesValueItself(rule) holds.
                            const bool isValue = den != 0 && (TakesValueItself(rule) ? num : std::abs(num)) == std::int64_t{value} * den;
                            // Here the masks go by root, not by visit, and hold one bit per lane.
                            // The equality works both ways, so unlike in the test above an extra
                            // mark fails.
                            ASSERT_EQ((masks[root] >> lane & 1) != 0, isValue)
                                << KernelName(kernel) << " at " << first + int(lane) << " root " << root << ", value "
                                << value << (TakesValueItself(rule) ? " itself" : "");
                            marks += isValue;
                        }
                    }
                }
    }
    EXPECT_GT(marks, 10000u);
}

TEST(LaneEvaluationTest, DigitAboveNineRaisesInEveryKernel)
{
    TLaneDigitSets sets = Batch(1350);
    // A single bad digit in one lane, with the other lanes left as they were, must be enough to
    // refuse the whole batch.
    sets[5][2] = 10;
    TLaneValues lanes;
    for (const TLaneKernel kernel : AvailableLaneKernels())
        EXPECT_THROW(EvaluateLanes(kernel, TemplatesCatalogue(), sets, lanes), TRangeError) << KernelName(kernel);
}

}  // namespace
}  // namespace zelka
