// Counts, for each target, the digit sets and digit strings that make it: from each set's
// whole numbers, or under the ticket rule from one evaluation of the catalogue for every
// sixteen digit strings; with no rendering.
#include "stats/TargetStatistics.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "arith/ZelkaErrors.h"
#include "catalogue/DigitSets.h"
#include "catalogue/InOrderForms.h"
#include "catalogue/Limits.h"
#include "catalogue/ProgramCatalogues.h"
#include "lanes/LaneEvaluation.h"
#include "catalogue/SharedNodeCatalogue.h"
#include "lanes/RootScreening.h"
#include "stats/SetWholeValues.h"

namespace zelka {

std::int32_t StringCountOfSet(const TDigitSet& digits)
{
    std::array<std::int32_t, 10> multiplicity{};
    for (const std::uint8_t digit : digits)
        ++multiplicity.at(digit);
    std::int32_t count = 24;  // 4!
    for (const std::int32_t m : multiplicity)
        for (std::int32_t factor = 2; factor <= m; ++factor)
            count /= factor;
    return count;
}

namespace {

// Each target's counts while they are made: two 16-bit tallies take a third of a
// TTargetCount's memory, which a short process pays for page by page.
struct TTally {
    std::uint16_t Sets = 0;
    std::uint16_t Strings = 0;
};
static_assert(DigitStringCount <= 0xFFFF);

// tallies := a zero tally for each target from min - leading to max; false when there is none
// from min to max.
bool StartTallies(std::int32_t min, std::int32_t max, std::vector<TTally>& tallies, std::size_t leading = 0)
{
    CheckBound(TBound::Lower, min);
    CheckBound(TBound::Upper, max);
    if (min > max)
        return false;
    tallies.assign(leading + static_cast<std::size_t>(max - min + 1), TTally{});
    return true;
}

// The tallies handed over as counts, a few hundred at a time.
void HandOverTallies(std::int32_t min, std::span<const TTally> tallies, const TTargetCountsSink& onCounts)
{
    std::array<TTargetCount, 256> counts;
    for (std::size_t first = 0; first < tallies.size(); first += counts.size()) {
        const std::size_t count = std::min(counts.size(), tallies.size() - first);
        for (std::size_t k = 0; k < count; ++k)
            counts[k] = {min + static_cast<std::int32_t>(first + k), tallies[first + k].Sets, tallies[first + k].Strings};
        onCounts(std::span(counts.data(), count));
    }
}

// Marks which lanes of one batch make each target: lanesMaking[offset] holds a bit for each
// lane (lane i is bit i) whose set makes target min + offset, and the sixteen entries after
// the targets', a spare place for each lane, the lanes of the roots not in range. The roots
// are computed a piece at a time from the nodes below them and screened in all lanes at once
// (ScreenLaneRoots); each root then marks its lane's bit at its offset in every lane, without
// a branch: the bit is a constant for each of the sixteen lanes, so a mark is one instruction.
class TTargetMarker {
public:
    TTargetMarker(const TSharedNodeCatalogue& catalogue, std::int32_t min, std::int32_t max, TSearchRule rule)
        : FCatalogue(catalogue), FMin(min), FMax(max), FRule(rule), FKernel(SearchLaneKernel()),
          FNoneListed(SparePlaces(min, max))
    {
    }

    void Mark(const TLaneDigitSets& batch, std::span<TLaneBitMask> lanesMaking)
    {
        EvaluateLanes(FKernel, FCatalogue, batch, FValues);
        for (std::size_t first = FCatalogue.FirstRoot(); first < FCatalogue.NodeCount(); first += PieceSize) {
            const std::size_t count = std::min(PieceSize, FCatalogue.NodeCount() - first);
            const std::span<TLaneValue> roots(FRoots.data(), count);
            const std::span<TLaneOffsets> offsets(FOffsets.data(), count);
            EvaluateLaneNodes(FKernel, FCatalogue, FValues, first, roots);
            ScreenLaneRoots(roots, FMin, FMax, FRule, offsets);
            for (const TLaneOffsets& root : offsets) {
                if (std::memcmp(root.data(), FNoneListed.data(), sizeof root) == 0)
                    continue;  // in range in no lane: a quarter of the roots, most of them at one target
                for (std::size_t lane = 0; lane < LaneCount; ++lane)
                    lanesMaking[static_cast<std::size_t>(root[lane])] |= static_cast<TLaneBitMask>(1u << lane);
            }
        }
    }

private:
    // A piece of roots small enough to stay in the first-level cache with its offsets.
    static constexpr std::size_t PieceSize = 64;

    const TSharedNodeCatalogue& FCatalogue;
    std::int32_t FMin;
    std::int32_t FMax;
    TSearchRule FRule;
    TLaneKernel FKernel;
    TLaneValues FValues;
    std::array<TLaneValue, PieceSize> FRoots;
    std::array<TLaneOffsets, PieceSize> FOffsets;
    TLaneOffsets FNoneListed;  // the offsets of a root that no lane lists
};

// How many lanes a mask holds, by its two bytes: std::popcount is a call where the build may
// not assume the processor's instruction (every x86-64 build), and the counts take it for
// most targets of every batch.
constexpr std::array<std::uint8_t, 256> LanesOfByte = [] {
    std::array<std::uint8_t, 256> lanes{};
    for (std::size_t bits = 0; bits < lanes.size(); ++bits)
        lanes[bits] = static_cast<std::uint8_t>(std::popcount(bits));
    return lanes;
}();

int LaneCountOf(TLaneBitMask lanes)
{
    return LanesOfByte[lanes & 0xFF] + LanesOfByte[lanes >> 8];
}

// The first words of TWholeValues, which most sets fill in part, counted eight targets at a
// time in one SIMD register (a vector of GCC's and Clang's, SSE2 or WebAssembly's SIMD): the
// bits of each byte as eight counts of 0 or 1.
constexpr std::size_t DenseWords = 4;
using TEightCounts = std::uint16_t __attribute__((vector_size(16)));
constexpr std::array<TEightCounts, 256> CountsOfByte = [] {
    std::array<TEightCounts, 256> counts{};
    for (std::uint16_t bits = 0; bits < 256; ++bits)
        counts[bits] = TEightCounts{static_cast<std::uint16_t>(bits & 1), static_cast<std::uint16_t>(bits >> 1 & 1),
                                    static_cast<std::uint16_t>(bits >> 2 & 1), static_cast<std::uint16_t>(bits >> 3 & 1),
                                    static_cast<std::uint16_t>(bits >> 4 & 1), static_cast<std::uint16_t>(bits >> 5 & 1),
                                    static_cast<std::uint16_t>(bits >> 6 & 1), static_cast<std::uint16_t>(bits >> 7 & 1)};
    return counts;
}();

// lanesMaking for targetCount targets and the lanes' spare places, in whole words of four.
std::vector<TLaneBitMask> StartLanesMaking(std::size_t targetCount)
{
    return std::vector<TLaneBitMask>((targetCount + LaneCount + 3) / 4 * 4);
}

// Clears the spare places, which count nothing.
void ClearSpares(std::size_t targetCount, std::vector<TLaneBitMask>& lanesMaking)
{
    std::fill_n(lanesMaking.begin() + static_cast<std::ptrdiff_t>(targetCount), LaneCount, 0);
}

// Calls made(offset, lanes) for each target offset that some of the lanes in laneMask make,
// with those lanes, and clears lanesMaking (from StartLanesMaking) for the next batch. Most
// targets are made by no lane of a batch: they are passed over four at a time, as one 64-bit
// word. The spare places must be cleared first.
template <typename TMade>
void ForEachTargetMade(std::span<TLaneBitMask> lanesMaking, TLaneBitMask laneMask, TMade made)
{
    for (std::size_t first = 0; first < lanesMaking.size(); first += 4) {
        if (FourMasksWord(lanesMaking.data() + first) == 0)
            continue;
        for (std::size_t offset = first; offset < first + 4; ++offset) {
            const auto lanes = static_cast<TLaneBitMask>(lanesMaking[offset] & laneMask);
            lanesMaking[offset] = 0;
            if (lanes != 0)
                made(offset, lanes);
        }
    }
}

}  // namespace

void CountTargets(std::int32_t min, std::int32_t max, const TTargetCountsSink& onCounts)
{
    // The tallies start at a whole word of TWholeValues, for the bytes below.
    const auto first = static_cast<std::size_t>(std::max(min, 0)), last = static_cast<std::size_t>(std::max(max, 0));
    const std::size_t firstWord = first / 64, lastWord = last / 64;
    std::vector<TTally> tallies;
    if (!StartTallies(min, max, tallies, first % 64))
        return;
    // Each set's whole numbers, as bits (SetWholeValues.cpp): a set counts once for each
    // number it makes, however many of its expressions make it. Nine in ten of the numbers
    // lie in the first four words (below 256), which most sets fill in part: they are counted
    // eight targets at a time, a byte of bits at once, without a branch. In the others a set
    // makes a few numbers here and there: they are counted bit by bit, and the words without
    // any are passed over four at a time.
    TWholeValues values;
    // The first words' tallies apart, the sets' and the strings' eight at a time.
    std::array<TEightCounts, 8 * DenseWords> denseSets{}, denseStrings{};
    for (const TDigitSet& digits : AllDigitSets) {
        const std::size_t words = MakeSetWholeValues(digits, values);
        if (firstWord >= words)
            continue;  // the set makes no number so large
        const std::size_t setLastWord = std::min(lastWord, words - 1);
        values[firstWord] &= ~std::uint64_t{0} << (first % 64);
        if (setLastWord == lastWord)
            values[lastWord] &= ~std::uint64_t{0} >> (63 - last % 64);
        const auto strings = static_cast<std::uint16_t>(StringCountOfSet(digits));
        const TEightCounts stringsOfEach{strings, strings, strings, strings, strings, strings, strings, strings};
        std::size_t w = firstWord;
        for (; w < std::min(setLastWord + 1, DenseWords); ++w)
            for (std::size_t byte = 0; byte < 8; ++byte) {
                const TEightCounts& counts = CountsOfByte[(values[w] >> (8 * byte)) & 0xFF];
                denseSets[8 * w + byte] += counts;
                denseStrings[8 * w + byte] += counts * stringsOfEach;
            }
        for (std::size_t four = w / 4 * 4; four <= setLastWord; four += 4) {
            if ((values[four] | values[four + 1] | values[four + 2] | values[four + 3]) == 0)
                continue;  // the words past the set's may hold anything: the loop below stops at its last
            for (std::size_t word = std::max(four, w); word < four + 4 && word <= setLastWord; ++word)
                for (std::uint64_t bits = values[word]; bits != 0; bits &= bits - 1) {
                    TTally& tally = tallies[64 * (word - firstWord) + static_cast<std::size_t>(std::countr_zero(bits))];
                    ++tally.Sets;
                    tally.Strings = static_cast<std::uint16_t>(tally.Strings + strings);
                }
        }
    }
    for (std::size_t target = 64 * firstWord; target <= std::min(last, 64 * DenseWords - 1); ++target)
        tallies[target - 64 * firstWord] = {denseSets[target / 8][target % 8], denseStrings[target / 8][target % 8]};
    HandOverTallies(min, std::span(tallies).subspan(first % 64), onCounts);
}

void CountTargetsInOrder(std::int32_t min, std::int32_t max, const TTargetCountsSink& onCounts)
{
    std::vector<TTally> counts;
    if (!StartTallies(min, max, counts))
        return;
    // The strings set by set, each set's distinct orders of its digits in turn, so that a set's
    // strings come together; they are evaluated sixteen at once, the lanes' roots screened for
    // the value itself and marked (TTargetMarker). A target's set is
    // counted at the first of its strings that makes it: lastSet remembers, for each target,
    // the last set counted (plus one, so that zero is none).
    struct TStringOfSet {
        TDigitSet Digits;
        std::uint16_t Set;
    };
    std::vector<TStringOfSet> strings;
    strings.reserve(DigitStringCount);
    for (std::size_t set = 0; set < DigitSetCount; ++set) {
        TDigitSet digits = AllDigitSets[set];
        do
            strings.push_back({digits, static_cast<std::uint16_t>(set)});
        while (std::next_permutation(digits.begin(), digits.end()));
    }
    {  // the marks' memory is given back before the counts go out, for whatever writes them
        std::vector<TLaneBitMask> lanesMaking = StartLanesMaking(counts.size());
        std::vector<std::uint16_t> lastSet(counts.size());
        TTargetMarker marker(InOrderCatalogue(), min, max, TSearchRule::InOrder);
        for (std::size_t first = 0; first < strings.size(); first += LaneCount) {
            const std::size_t laneCount = std::min(LaneCount, strings.size() - first);
            const TLaneDigitSets batch = LaneBatch(first, laneCount, [&](std::size_t k) { return strings[k].Digits; });
            marker.Mark(batch, lanesMaking);
            ClearSpares(counts.size(), lanesMaking);
            const auto laneMask = static_cast<TLaneBitMask>((1u << laneCount) - 1);
            ForEachTargetMade(lanesMaking, laneMask, [&](std::size_t offset, TLaneBitMask lanes) {
                TTally& count = counts[offset];
                count.Strings = static_cast<std::uint16_t>(count.Strings + LaneCountOf(lanes));
                for (unsigned bits = lanes; bits != 0; bits &= bits - 1) {
                    const auto set = static_cast<std::uint16_t>(strings[first + static_cast<std::size_t>(std::countr_zero(bits))].Set + 1);
                    if (lastSet[offset] != set) {
                        lastSet[offset] = set;
                        ++count.Sets;
                    }
                }
            });
        }
    }
    HandOverTallies(min, counts, onCounts);
}

namespace {

// A sink that appends the counts handed to it to made.
TTargetCountsSink Gathering(std::vector<TTargetCount>& made)
{
    return [&made](std::span<const TTargetCount> some) { made.insert(made.end(), some.begin(), some.end()); };
}

}  // namespace

void CountTargets(std::int32_t min, std::int32_t max, std::vector<TTargetCount>& counts)
{
    std::vector<TTargetCount> made;  // counts is left as it was on an error
    CountTargets(min, max, Gathering(made));
    counts = std::move(made);
}

void CountTargetsInOrder(std::int32_t min, std::int32_t max, std::vector<TTargetCount>& counts)
{
    std::vector<TTargetCount> made;
    CountTargetsInOrder(min, max, Gathering(made));
    counts = std::move(made);
}

}  // namespace zelka
