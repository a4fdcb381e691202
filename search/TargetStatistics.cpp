// Counts, for each target, the digit sets and digit strings that make it, from one
// evaluation of the catalogue for every sixteen digit sets and no rendering.
#include "search/TargetStatistics.h"

#include <algorithm>
#include <array>
#include <bit>

#include "arith/ZelkaErrors.h"
#include "search/DigitSets.h"
#include "search/InOrderForms.h"
#include "search/LaneEvaluation.h"
#include "search/QuickCatalogue.h"
#include "search/RootScreening.h"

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

// tallies := a zero tally for each target from min to max; false when there is none.
bool StartTallies(std::int32_t min, std::int32_t max, std::vector<TTally>& tallies)
{
    CheckBound(TBound::Lower, min);
    CheckBound(TBound::Upper, max);
    if (min > max)
        return false;
    tallies.assign(static_cast<std::size_t>(max - min + 1), TTally{});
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

// Marks, for each lane of one batch, every target offset (and the spare place) that a root
// makes there: madeBy holds wordCount words a lane, a bit for each. The roots are computed a
// piece at a time from the nodes below them and screened in all lanes at once
// (ScreenLaneRoots); each root then marks one bit in every lane, without a branch.
class TTargetMarker {
public:
    TTargetMarker(const TQuickCatalogue& catalogue, std::int32_t min, std::int32_t max, bool valueItself)
        : FCatalogue(catalogue), FMin(min), FMax(max), FValueItself(valueItself), FKernel(SearchLaneKernel())
    {
    }

    void Mark(const TLaneDigitSets& batch, std::size_t wordCount, std::vector<std::uint64_t>& madeBy)
    {
        std::fill(madeBy.begin(), madeBy.end(), 0);
        EvaluateLanes(FKernel, FCatalogue, batch, FValues);
        for (std::size_t first = FCatalogue.FirstRoot(); first < FCatalogue.NodeCount(); first += PieceSize) {
            const std::size_t count = std::min(PieceSize, FCatalogue.NodeCount() - first);
            const std::span<TLaneValue> roots(FRoots.data(), count);
            const std::span<TLaneOffsets> offsets(FOffsets.data(), count);
            EvaluateLaneNodes(FKernel, FCatalogue, FValues, first, roots);
            ScreenLaneRoots(roots, FMin, FMax, FValueItself, offsets);
            for (const TLaneOffsets& root : offsets)
                for (std::size_t lane = 0; lane < LaneCount; ++lane) {
                    const auto offset = static_cast<std::size_t>(root[lane]);
                    madeBy[lane * wordCount + offset / 64] |= std::uint64_t{1} << (offset % 64);
                }
        }
    }

private:
    // A piece of roots small enough to stay in the first-level cache with its offsets.
    static constexpr std::size_t PieceSize = 64;

    const TQuickCatalogue& FCatalogue;
    std::int32_t FMin;
    std::int32_t FMax;
    bool FValueItself;
    TLaneKernel FKernel;
    TLaneValues FValues;
    std::array<TLaneValue, PieceSize> FRoots;
    std::array<TLaneOffsets, PieceSize> FOffsets;
};

}  // namespace

void CountTargets(std::int32_t min, std::int32_t max, const TTargetCountsSink& onCounts)
{
    std::vector<TTally> counts;
    if (!StartTallies(min, max, counts))
        return;
    // The whole catalogue is evaluated for LaneCount sets at once, one in each lane
    // (LaneEvaluation.cpp), and every root is screened in all lanes at once (TTargetMarker).
    // A set counts once for a target however many of its expressions make it: madeBy holds
    // a bit for each target each lane's set makes, and one spare bit where the roots not
    // listed are marked, so that marking takes no branch.
    const std::size_t wordCount = (counts.size() + 1 + 63) / 64;
    std::vector<std::uint64_t> madeBy(LaneCount * wordCount);
    TTargetMarker marker(TQuickCatalogue::Instance(), min, max, false);
    for (std::size_t first = 0; first < DigitSetCount; first += LaneCount) {
        const std::size_t laneCount = std::min(LaneCount, DigitSetCount - first);
        TLaneDigitSets batch;
        for (std::size_t lane = 0; lane < LaneCount; ++lane)
            batch[lane] = AllDigitSets[first + std::min(lane, laneCount - 1)];  // spare lanes repeat the last set
        marker.Mark(batch, wordCount, madeBy);
        for (std::size_t lane = 0; lane < laneCount; ++lane) {
            const std::int32_t strings = StringCountOfSet(batch[lane]);
            madeBy[lane * wordCount + counts.size() / 64] &= ~(std::uint64_t{1} << (counts.size() % 64));  // the spare
            for (std::size_t word = 0; word < wordCount; ++word)
                for (std::uint64_t bits = madeBy[lane * wordCount + word]; bits != 0; bits &= bits - 1) {
                    TTally& count = counts[word * 64 + static_cast<std::size_t>(std::countr_zero(bits))];
                    ++count.Sets;
                    count.Strings = static_cast<std::uint16_t>(count.Strings + strings);
                }
        }
    }
    HandOverTallies(min, counts, onCounts);
}

void CountTargetsInOrder(std::int32_t min, std::int32_t max, const TTargetCountsSink& onCounts)
{
    std::vector<TTally> counts;
    if (!StartTallies(min, max, counts))
        return;
    // The strings set by set, each set's distinct orders of its digits in turn, so that a set's
    // strings come together; they are evaluated sixteen at once as the sets are in
    // CountTargets, with the value itself screened. madeBy marks each lane's string's targets
    // as there; madeBySet gathers the targets of the strings of one set, counted when the
    // next set begins.
    struct TString {
        TDigitSet Digits;
        std::uint16_t Set;
    };
    std::vector<TString> strings;
    strings.reserve(DigitStringCount);
    for (std::size_t set = 0; set < DigitSetCount; ++set) {
        TDigitSet digits = AllDigitSets[set];
        do
            strings.push_back({digits, static_cast<std::uint16_t>(set)});
        while (std::next_permutation(digits.begin(), digits.end()));
    }
    const std::size_t wordCount = (counts.size() + 1 + 63) / 64;
    const std::size_t spareWord = counts.size() / 64;
    const std::uint64_t spareBit = std::uint64_t{1} << (counts.size() % 64);
    std::vector<std::uint64_t> madeBy(LaneCount * wordCount), madeBySet(wordCount);
    const auto countSet = [&] {
        madeBySet[spareWord] &= ~spareBit;
        for (std::size_t word = 0; word < wordCount; ++word) {
            for (std::uint64_t bits = madeBySet[word]; bits != 0; bits &= bits - 1)
                ++counts[word * 64 + static_cast<std::size_t>(std::countr_zero(bits))].Sets;
            madeBySet[word] = 0;
        }
    };
    TTargetMarker marker(InOrderCatalogue(), min, max, true);
    std::size_t currentSet = 0;
    for (std::size_t first = 0; first < strings.size(); first += LaneCount) {
        const std::size_t laneCount = std::min(LaneCount, strings.size() - first);
        TLaneDigitSets batch;
        for (std::size_t lane = 0; lane < LaneCount; ++lane)
            batch[lane] = strings[first + std::min(lane, laneCount - 1)].Digits;  // spare lanes repeat the last
        marker.Mark(batch, wordCount, madeBy);
        for (std::size_t lane = 0; lane < laneCount; ++lane) {
            if (strings[first + lane].Set != currentSet) {
                countSet();
                currentSet = strings[first + lane].Set;
            }
            madeBy[lane * wordCount + spareWord] &= ~spareBit;
            for (std::size_t word = 0; word < wordCount; ++word) {
                const std::uint64_t made = madeBy[lane * wordCount + word];
                madeBySet[word] |= made;
                for (std::uint64_t bits = made; bits != 0; bits &= bits - 1)
                    ++counts[word * 64 + static_cast<std::size_t>(std::countr_zero(bits))].Strings;
            }
        }
    }
    countSet();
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
