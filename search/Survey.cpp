// How the survey runs: one line for each of the 715 digit sets, with its first three result
// lines, about a hundred times faster than 715 searches.
//
// A set's first lines are its templates of the smallest values in range, each value's in
// visiting order. So the survey looks for them value by value, not set by set:
//   - Lanes. The catalogue is evaluated for 16 sets at once, one in each 16-bit lane of a SIMD
//     register (LaneEvaluation.cpp); a template is tested in all 16 lanes at once.
//   - The walk. For each value from max(FMin, 0) up, the templates are taken in visiting
//     order until every lane has its three lines (TLaneWalk).
//   - Chunks. The templates' own values (the roots, three quarters of the work) are computed
//     a chunk of 64 visits at a time, only when the walk first reaches that chunk, and then
//     tested against two values at once, this one and the next.
//   - Two rounds. Most sets have their lines at the first value, among the first 256
//     templates. Where a batch has only a few sets still short there, they pause; the second
//     round packs the paused sets 16 to a batch and goes on from where they paused.
//   - The rest. A set still short after four values is searched the ordinary way (the
//     one-set search, stopped after three lines), and so is the last set, 9999, whose whole
//     result stays in FResults.
// The lines are rendered at the end, from the visits found, straight into one buffer.
//
// Two values a step. The walk takes the values two by two from the first, v = max(FMin, 0):
// v and v + 1, then v + 2 and v + 3 (ValuePassLimit is four). One step, MarkVisitChunk of
// one chunk, computes the chunk's roots once and tests them against both values of a two:
// VisitLanes for the first, NextVisitLanes for the second. Computing the roots is most of a
// step, the second test costs little beside it, and a set short at one value goes on to the
// next: the next value's marks come almost free. So the first value of a two marks each
// chunk it reaches, and the second reads them, marking (from value - 1, both masks again)
// only the chunks the first did not reach: in round two, those before PauseVisit.
//
// A lane's set across the two rounds, by TFirstLines::Progress:
//
//   round one, from visit 0:        round two, from PauseVisit of the first value:
//   Paused ──┬──► Found
//   (at the  ├──► Unfound
//    start)  └──► Paused ─────────► packed 16 to a batch ──┬──► Found
//                                                          └──► Unfound
//
//   - Paused: still short of lines at PauseVisit of the first value, in a batch with at most
//     PausedLaneLimit lanes short there; every set starts so, with no lines, from visit 0.
//   - Found: all LineCount lines, or fewer when every value in range has been taken; its
//     line is rendered from the visits found.
//   - Unfound: still short after ValuePassLimit values; searched the ordinary way.
// Round two never pauses, so every set ends Found or Unfound.
#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <span>
#include <utility>

#include "catalogue/DigitSets.h"
#include "catalogue/ProgramCatalogues.h"
#include "lanes/LaneEvaluation.h"
#include "catalogue/SharedNodeCatalogue.h"
#include "search/ResultLines.h"
#include "catalogue/Templates.h"
#include "search/ZelkaSearch.h"

namespace zelka {

namespace {

constexpr std::size_t LineCount = TZelkaSearch::SurveyExpressionCount;

// The sets' first round stops at this visit of the first value, where it may pause sets.
constexpr std::size_t PauseVisit = 4 * VisitChunkSize;
// At most this many sets of a batch are left aside at PauseVisit; with more, the lanes
// together are cheaper to go on with than to compute again. Tuned with PauseVisit by
// instruction count (bench/search_bench.cpp), over 2 to 6 chunks and 6 to 13 lanes.
constexpr std::size_t PausedLaneLimit = 11;
constexpr std::size_t NeverPause = std::numeric_limits<std::size_t>::max();
// Values from FMin tried before a set is searched the ordinary way.
constexpr std::int32_t ValuePassLimit = 4;

// What the survey found of one digit set's first lines: the templates, by visit, and their
// values.
struct TFirstLines {
    enum TProgress : std::uint8_t {
        Paused,   // at PauseVisit of the first value, to go on in the second round
        Found,    // all its lines (three, or fewer when the range holds no more)
        Unfound,  // too few after ValuePassLimit values: searched the ordinary way
    };
    std::array<std::uint16_t, LineCount> Visit{};
    std::array<std::int32_t, LineCount> Value{};
    std::size_t Count = 0;
    TProgress Progress = Paused;
};

// The lanes of one mask whose sets are still short of lines. Each lane is two bits of a
// mask (see TLaneByteMask).
constexpr std::size_t BitsPerLane = 2;

std::size_t LaneCountOf(TLaneByteMask lanes)
{
    return static_cast<std::size_t>(std::popcount(lanes)) / BitsPerLane;
}

// The masks of four visits, read as two 64-bit words, tested at once against lanes: the
// lanes' bits in both halves of a word stand for two visits each.
bool NoneOfFourHas(const TLaneByteMask* fourMasks, TLaneByteMask lanes)
{
    std::array<std::uint64_t, 2> four;
    std::memcpy(four.data(), fourMasks, sizeof four);
    const std::uint64_t inBothHalves = std::uint64_t{lanes} << 32 | lanes;
    return ((four[0] | four[1]) & inBothHalves) == 0;
}

}  // namespace

// The survey's scratch space, kept by the search from survey to survey.
struct TZelkaSearch::TSurveyScratch {
    TLaneValues LaneValues;  // the nodes below the roots, for LaneCount sets
    std::vector<TLaneByteMask> VisitLanes;  // MarkVisitChunk's masks of one value
    std::vector<TLaneByteMask> NextVisitLanes;  // and of the next
    std::vector<TFirstLines> FirstLines;  // of each set but the last
    std::vector<std::uint16_t> SetsToSurvey;  // in a round, by number in AllDigitSets
    std::vector<std::uint16_t> PausedSets;  // by a round
};

TZelkaSearch::TZelkaSearch() = default;
TZelkaSearch::~TZelkaSearch() = default;

namespace {

// The walk of one batch of sets side by side, one in each lane, from where they stand in
// found: the values from the first in range, each value's templates in visiting order,
// until each lane has its lines.
class TLaneWalk {
public:
    TLaneWalk(const TLaneDigitSets& digitSets, std::size_t laneCount, std::span<TFirstLines, LaneCount> found,
              TZelkaSearch::TSurveyScratch& scratch)
        : FFound(found), FScratch(scratch)
    {
        for (std::size_t lane = 0; lane < laneCount; ++lane) {
            FOpenLanes |= found[lane].Count < LineCount ? LaneByteMaskOf(lane) : 0;
            FDigitPattern[lane] = DigitPatternOf(digitSets[lane]);
        }
        EvaluateLanes(FKernel, FCatalogue, digitSets, FScratch.LaneValues);
        // Whole chunks; the spare entries stay 0, so that four masks can be read at once.
        FScratch.VisitLanes.resize(ChunkCount * VisitChunkSize);
        FScratch.NextVisitLanes.resize(FScratch.VisitLanes.size());
    }

    // Walks the values from min (at least 0) to max, at most ValuePassLimit of them; the
    // first value from resumeVisit (a multiple of VisitChunkSize). At pauseVisit of the
    // first value, when few lanes are still short, stops there. Sets each lane's Progress.
    void Walk(std::int32_t min, std::int32_t max, std::size_t resumeVisit, std::size_t pauseVisit, std::size_t laneCount)
    {
        // No absolute value is below 0.
        const std::int64_t firstValue = std::max<std::int64_t>(min, 0);
        const std::int64_t lastValue = std::min<std::int64_t>(max, firstValue + ValuePassLimit - 1);
        std::int64_t value = firstValue;
        bool paused = false;
        for (; FOpenLanes != 0 && value <= lastValue && !paused; ++value) {
            // The chunks are marked for two values at once: for the first of each two, the
            // masks of both are made; the second reads the masks made for it.
            const bool firstOfTwo = (value - firstValue) % 2 == 0;
            if (firstOfTwo)
                FMarkedChunks = 0;
            const bool isFirstValue = value == firstValue;
            paused = !TakeValue(static_cast<std::int32_t>(value), firstOfTwo, isFirstValue ? resumeVisit / VisitChunkSize : 0,
                                isFirstValue ? pauseVisit : NeverPause);
        }
        // A lane short of lines has them all too once every value in range has been tested
        // against every template.
        const bool rangeTaken = !paused && value > max;
        for (std::size_t lane = 0; lane < laneCount; ++lane) {
            const bool open = (FOpenLanes & LaneByteMaskOf(lane)) != 0;
            FFound[lane].Progress = !open || rangeTaken ? TFirstLines::Found
                                    : paused            ? TFirstLines::Paused
                                                        : TFirstLines::Unfound;
        }
    }

private:
    // Takes the templates of value in visiting order, from firstChunk on; false when it stops
    // at pauseVisit instead.
    bool TakeValue(std::int32_t value, bool firstOfTwo, std::size_t firstChunk, std::size_t pauseVisit)
    {
        const std::vector<TLaneByteMask>& masks = firstOfTwo ? FScratch.VisitLanes : FScratch.NextVisitLanes;
        for (std::size_t chunk = firstChunk; chunk < ChunkCount && FOpenLanes != 0; ++chunk) {
            if (chunk * VisitChunkSize == pauseVisit && LaneCountOf(FOpenLanes) <= PausedLaneLimit)
                return false;
            if ((FMarkedChunks >> chunk & 1) == 0) {
                MarkVisitChunk(FKernel, FCatalogue, FScratch.LaneValues, firstOfTwo ? value : value - 1, chunk,
                               FScratch.VisitLanes, FScratch.NextVisitLanes);
                FMarkedChunks |= std::uint64_t{1} << chunk;
            }
            TakeVisits(masks.data(), chunk * VisitChunkSize, std::min((chunk + 1) * VisitChunkSize, TemplateCount), value);
        }
        return true;
    }

    // The visits from begin to end of value; most masks are empty in the lanes still open, so
    // they are passed over four at a time.
    void TakeVisits(const TLaneByteMask* masks, std::size_t begin, std::size_t end, std::int32_t value)
    {
        for (std::size_t fourth = begin; fourth < end && FOpenLanes != 0; fourth += 4) {
            if (NoneOfFourHas(masks + fourth, FOpenLanes))
                continue;
            for (std::size_t visit = fourth; visit < std::min(fourth + 4, end); ++visit)
                for (TLaneByteMask candidates = masks[visit] & FOpenLanes; candidates != 0;) {
                    const auto lane = static_cast<std::size_t>(std::countr_zero(candidates)) / BitsPerLane;
                    candidates &= ~LaneByteMaskOf(lane);
                    TakeVisit(visit, lane, value);
                }
        }
    }

    // A mask's bit may be set where the value is not the template's (the marks work modulo
    // 2^16): the lane's value is tested exactly, and a repeated rendering passed over.
    void TakeVisit(std::size_t visit, std::size_t lane, std::int32_t value)
    {
        if (!LaneValueIs(FCatalogue, FScratch.LaneValues, visit, lane, value) ||
            FCatalogue.RepeatsRendering(visit, FDigitPattern[lane]))
            return;
        TFirstLines& found = FFound[lane];
        found.Visit[found.Count] = static_cast<std::uint16_t>(visit);
        found.Value[found.Count] = value;
        if (++found.Count == LineCount)
            FOpenLanes &= ~LaneByteMaskOf(lane);
    }

    static constexpr std::size_t ChunkCount = VisitWordCount(TemplateCount) * 64 / VisitChunkSize;
    static_assert(ChunkCount <= 64, "FMarkedChunks holds a bit for each chunk");

    const TSharedNodeCatalogue& FCatalogue = TemplatesCatalogue();
    const TLaneKernel FKernel = SearchLaneKernel();
    std::span<TFirstLines, LaneCount> FFound;
    TZelkaSearch::TSurveyScratch& FScratch;
    TLaneByteMask FOpenLanes = 0;  // lanes that may take more lines
    std::array<std::size_t, LaneCount> FDigitPattern{};
    std::uint64_t FMarkedChunks = 0;  // a bit for each chunk marked for this value
};

}  // namespace

// The survey of one call of SearchAllSets.
class TSurvey {
public:
    TSurvey(TZelkaSearch& search, TZelkaSearch::TSurveyScratch& scratch) : FSearch(search), FScratch(scratch) {}

    void Run(TOutputLines& lines)
    {
        lines.Clear();
        // The last set is searched whole at the end, as its whole result is kept in FResults;
        // the others are surveyed in two rounds.
        const std::size_t lastSet = DigitSetCount - 1;
        FScratch.FirstLines.assign(lastSet, TFirstLines{});
        FScratch.SetsToSurvey.resize(lastSet);
        for (std::size_t set = 0; set < lastSet; ++set)
            FScratch.SetsToSurvey[set] = static_cast<std::uint16_t>(set);
        // Round one: every set, from the first template visited.
        FScratch.PausedSets.clear();
        FindFirstLines(FScratch.SetsToSurvey, 0, PauseVisit, FScratch.PausedSets);
        // Round two: the sets paused, packed together, from where they paused, to the end.
        std::swap(FScratch.SetsToSurvey, FScratch.PausedSets);
        FScratch.PausedSets.clear();
        FindFirstLines(FScratch.SetsToSurvey, PauseVisit, NeverPause, FScratch.PausedSets);

        for (std::size_t set = 0; set < lastSet; ++set)
            WriteLine(set, lines);
        WriteLastLine(lines);
    }

private:
    // Looks for the first lines of these sets, LaneCount side by side, from resumeVisit of the
    // first value, pausing at pauseVisit; appends the sets paused to paused.
    void FindFirstLines(std::span<const std::uint16_t> sets, std::size_t resumeVisit, std::size_t pauseVisit,
                        std::vector<std::uint16_t>& paused)
    {
        for (std::size_t first = 0; first < sets.size(); first += LaneCount) {
            const std::size_t laneCount = std::min(LaneCount, sets.size() - first);
            const TLaneDigitSets batch = LaneBatch(first, laneCount, [&](std::size_t k) { return AllDigitSets[sets[k]]; });
            std::array<TFirstLines, LaneCount> found;
            for (std::size_t lane = 0; lane < laneCount; ++lane)
                found[lane] = FScratch.FirstLines[sets[first + lane]];
            TLaneWalk(batch, laneCount, found, FScratch).Walk(FSearch.FMin, FSearch.FMax, resumeVisit, pauseVisit, laneCount);
            for (std::size_t lane = 0; lane < laneCount; ++lane) {
                FScratch.FirstLines[sets[first + lane]] = found[lane];
                if (found[lane].Progress == TFirstLines::Paused)
                    paused.push_back(sets[first + lane]);
            }
        }
    }

    // The survey line of a set but the last: rendered from the visits found, or searched the
    // ordinary way when they were not.
    void WriteLine(std::size_t set, TOutputLines& lines)
    {
        const TDigitSet& digits = AllDigitSets[set];
        char* p = WriteSurveyPrefix(digits, FLine.data());
        const TFirstLines& found = FScratch.FirstLines[set];
        if (found.Progress != TFirstLines::Found) {
            FSearch.Search(digits, LineCount);
            return WriteSearchedLine(digits, lines);
        }
        const TSharedNodeCatalogue& catalogue = TemplatesCatalogue();
        for (std::size_t j = 0; j < found.Count; ++j) {
            const std::size_t exprLength = catalogue.RenderVisitInto(found.Visit[j], digits, p);
            const std::size_t lineLength = FinishResultLine(p, exprLength, found.Value[j]);
            FResults[j] = {found.Value[j], Templates[TemplateCount - 1 - found.Visit[j]], std::string_view(p, exprLength),
                           std::string_view(p, lineLength)};
            p = WriteSurveySeparator(p + lineLength);
        }
        Append(digits, found.Count, p, lines);
    }

    void WriteLastLine(TOutputLines& lines)
    {
        FSearch.Search(AllDigitSets.back(), std::numeric_limits<std::size_t>::max());
        WriteSearchedLine(AllDigitSets.back(), lines);
    }

    // The survey line of digits from the first lines of FResults.
    void WriteSearchedLine(const TDigitSet& digits, TOutputLines& lines)
    {
        char* p = WriteSurveyPrefix(digits, FLine.data());
        const std::size_t count = std::min(LineCount, FSearch.FResults.Count());
        for (std::size_t j = 0; j < count; ++j) {
            FResults[j] = FSearch.ResultLine(j);
            const std::string_view text = FResults[j].Text;
            FResults[j].Text = std::string_view(p, text.size());  // the copy in the line, as WriteLine's
            p = WriteSurveySeparator(std::copy(text.begin(), text.end(), p));
        }
        Append(digits, count, p, lines);
    }

    void Append(const TDigitSet& digits, std::size_t resultCount, const char* end, TOutputLines& lines)
    {
        lines.AppendSurveyLine({digits, std::span(FResults.data(), resultCount),
                                std::string_view(FLine.data(), static_cast<std::size_t>(end - FLine.data()))});
    }

    TZelkaSearch& FSearch;
    TZelkaSearch::TSurveyScratch& FScratch;
    std::array<char, SurveyLineRoom> FLine;  // the line being written
    std::array<TResultLine, LineCount> FResults;  // its result lines
};

void TZelkaSearch::SearchAllSets(TOutputLines& lines)
{
    if (!FSurveyScratch)
        FSurveyScratch = std::make_unique<TSurveyScratch>();
    TSurvey(*this, *FSurveyScratch).Run(lines);
}

}  // namespace zelka
