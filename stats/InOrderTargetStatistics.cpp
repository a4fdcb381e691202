// Counts, for each target, the digit strings that make it under the ticket rule and the digit
// sets with any such string: one evaluation of the ticket rule's catalogue for every sixteen
// strings, each root screened in all lanes at once and marked for its target (TTargetMarker),
// with no rendering.
//
// The index spaces here, and what each index counts:
//   - targets: the whole numbers min to max, by offset, target - min: counts, lastSet and
//     lanesMaking go by it;
//   - spare places: lanesMaking's LaneCount entries after the targets', offset targetCount +
//     lane for lane's roots out of range (SparePlaces), then padding to a whole word of four;
//   - strings: by place in the list of the 10,000 digit strings made set by set, each set's
//     distinct orders of its digits in turn (not a string's number, DigitStringOf's); a batch
//     is LaneCount strings in a row, from first;
//   - lanes: 0 to LaneCount - 1 in a batch, lane i the string first + i and bit i of a
//     TLaneBitMask; the spare lanes of the last batch repeat its last string and are masked out;
//   - sets: the 715 of AllDigitSets, by place; lastSet holds set + 1, so that zero is none;
//   - roots: nodes from FirstRoot() of the catalogue, PieceSize at a time.
#include "stats/TargetStatistics.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "catalogue/DigitSets.h"
#include "catalogue/ProgramCatalogues.h"
#include "catalogue/SharedNodeCatalogue.h"
#include "lanes/LaneEvaluation.h"
#include "lanes/RootScreening.h"
#include "stats/TargetTallies.h"

namespace zelka {

namespace {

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

void CountTargetsInOrder(std::int32_t min, std::int32_t max, const TTargetCountsSink& onCounts)
{
    std::vector<TTally> counts;
    if (!StartTallies(min, max, counts))
        return;
    // The strings set by set, each set's distinct orders of its digits in turn, so that a set's
    // strings come together; they are evaluated sixteen at once, the lanes' roots screened for
    // the value itself and marked (TTargetMarker). A target's set is counted at the first of
    // its strings that makes it: lastSet remembers, for each target, the last set counted
    // (plus one, so that zero is none).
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

}  // namespace zelka
