// The table of digit sets: the catalogue (or under the ticket rule the in-order forms)
// evaluated for sixteen sets or strings side by side, every root screened in all lanes at
// once, and the few lines in range counted from the lanes' values. ReferenceTabulateSets is
// the plain way, a search of each, which the tests hold this to.
//
// A batch's rows (TBatchTabulator) in three steps: the batch evaluated below the roots; each
// lane's roots listed, those of one value (TRootsOfValueLister) or of a range
// (TRootsInRangeLister, both in SetsTableRoots.cpp); and each lane's row counted from its
// listed roots (TLaneAnswerCounter).
#include "stats/SetsTable.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <optional>

#include "catalogue/DigitSets.h"
#include "catalogue/Limits.h"
#include "catalogue/ProgramCatalogues.h"
#include "lanes/LaneEvaluation.h"
#include "stats/SetsTableRoots.h"

namespace zelka {

namespace {

// What counting answers needs of a catalogue beyond its values: the letters each node joins,
// and for each root the two steps below it (every template has three operators).
struct TAnswerSteps {
    std::vector<std::uint8_t> Letters;
    std::vector<std::array<std::uint16_t, 2>> InnerSteps;
};

TAnswerSteps AnswerStepsOf(const TSharedNodeCatalogue& catalogue)
{
    const std::span<const TCatalogueNode> nodes = catalogue.NodeList();
    TAnswerSteps steps;
    steps.Letters.resize(nodes.size());
    for (std::size_t node = 0; node < nodes.size(); ++node)
        steps.Letters[node] = node < 4 ? static_cast<std::uint8_t>(1u << node)
                                       : steps.Letters[nodes[node].Left] | steps.Letters[nodes[node].Right];
    for (std::size_t root = 0; root < catalogue.TemplateCount(); ++root) {
        std::array<std::uint16_t, 2> inner{};
        std::size_t count = 0;
        const TCatalogueNode& top = nodes[catalogue.FirstRoot() + root];
        for (const std::uint16_t operand : {top.Left, top.Right}) {
            if (operand < 4)
                continue;
            inner[count++] = operand;
            for (const std::uint16_t below : {nodes[operand].Left, nodes[operand].Right})
                if (below >= 4)
                    inner[count++] = below;
        }
        steps.InnerSteps.push_back(inner);
    }
    return steps;
}

// Counts one lane's row from its listed roots: each root's answer as the keys of its two inner
// steps and of its whole value, from the lane's values, and the distinct answers among them.
class TLaneAnswerCounter {
public:
    TLaneAnswerCounter(const TSharedNodeCatalogue& catalogue, TSearchRule rule)
        : FCatalogue(catalogue), FRule(rule), FSteps(AnswerStepsOf(catalogue))
    {
    }

    TAnswerCounts Count(const TDigitSet& digits, const TLaneValues& values, std::size_t lane,
                        std::span<const TListedRoot> listed)
    {
        FAnswers.clear();
        if (listed.empty())
            return AnswerCountsOfKeys(0, FAnswers, true);
        bool everyPassesThroughFraction = true;
        const std::size_t pattern = DigitPatternOf(digits);
        // The digits each set of letters joins, for the steps' keys.
        std::array<TStepKey, 16> joined;
        for (std::uint8_t letters = 0; letters < joined.size(); ++letters)
            joined[letters] = JoinedDigits(letters, digits);
        for (const auto [root, whole] : listed) {
            // The catalogue lists each rendering once, as the first template that renders so
            // (the ticket rule's forms were left out as they were listed).
            if (FRule == TSearchRule::Catalogue && FCatalogue.RepeatsRendering(FCatalogue.VisitOfRoot(root), pattern))
                continue;
            std::array<TStepKey, 2> steps;
            bool passesThroughFraction = false;
            for (std::size_t step = 0; step < 2; ++step) {
                const std::uint16_t node = FSteps.InnerSteps[root][step];
                const std::int32_t num = std::abs(std::int32_t{values[node].Num[lane]});
                const std::int32_t den = std::abs(std::int32_t{values[node].Den[lane]});
                const std::int32_t divisor = den == 1 ? 1 : std::gcd(num, den);  // most steps are whole
                passesThroughFraction = passesThroughFraction || den != divisor;
                steps[step] = StepKeyOf(joined[FSteps.Letters[node]], TFraction{num / divisor, den / divisor});
            }
            FAnswers.push_back(SortedAnswerKey(steps[0], steps[1], StepKeyOf(joined[0xF], TFraction{whole, 1})));
            everyPassesThroughFraction = everyPassesThroughFraction && passesThroughFraction;
        }
        return AnswerCountsOfKeys(static_cast<std::int32_t>(FAnswers.size()), FAnswers, everyPassesThroughFraction);
    }

private:
    const TSharedNodeCatalogue& FCatalogue;
    TSearchRule FRule;
    TAnswerSteps FSteps;
    std::vector<TAnswerKey> FAnswers;
};

// The rows of one batch of digit sets or strings, lanes 0 to laneCount - 1: the batch
// evaluated once, each lane's roots listed, of one value or of a range, and each lane's row
// counted from them.
class TBatchTabulator {
public:
    TBatchTabulator(const TSharedNodeCatalogue& catalogue, TSearchRule rule, std::int32_t min, std::int32_t max)
        : FCatalogue(catalogue), FAnswerCounter(catalogue, rule)
    {
        if (min == max)
            FRootsOfValue.emplace(catalogue, rule, min);
        else
            FRootsInRange.emplace(catalogue, rule, min, max);
    }

    void AddRows(const TLaneDigitSets& batch, std::size_t laneCount, std::vector<TSetRow>& rows)
    {
        for (auto& roots : FListedRoots)
            roots.clear();
        EvaluateLanes(SearchLaneKernel(), FCatalogue, batch, FValues);
        if (FRootsOfValue)
            FRootsOfValue->List(FValues, laneCount, FListedRoots);
        else
            FRootsInRange->List(FValues, laneCount, FListedRoots);
        for (std::size_t lane = 0; lane < laneCount; ++lane)
            rows.push_back({batch[lane], FAnswerCounter.Count(batch[lane], FValues, lane, FListedRoots[lane])});
    }

private:
    const TSharedNodeCatalogue& FCatalogue;
    // One of the two, by the range.
    std::optional<TRootsOfValueLister> FRootsOfValue;
    std::optional<TRootsInRangeLister> FRootsInRange;
    TLaneAnswerCounter FAnswerCounter;
    TLaneValues FValues;  // the nodes below the roots
    TLaneListedRoots FListedRoots;
};

}  // namespace

void TabulateSets(std::int32_t min, std::int32_t max, TSearchRule rule, const TSetRowsSink& onRows)
{
    CheckBound(TBound::Lower, min);
    CheckBound(TBound::Upper, max);
    const bool inOrder = rule == TSearchRule::InOrder;
    const std::size_t count = inOrder ? DigitStringCount : DigitSetCount;
    std::vector<TSetRow> rows;
    rows.reserve(LaneCount);
    const auto digitsOf = [&](std::size_t k) { return inOrder ? DigitStringOf(static_cast<int>(k)) : AllDigitSets[k]; };
    if (min > max) {  // nothing in range
        for (std::size_t k = 0; k < count; ++k) {
            rows.assign(1, {digitsOf(k), TAnswerCounts{}});
            onRows(rows);
        }
        return;
    }
    TBatchTabulator tabulator(inOrder ? InOrderCatalogue() : TemplatesCatalogue(), rule, min, max);
    for (std::size_t first = 0; first < count; first += LaneCount) {
        const std::size_t laneCount = std::min(LaneCount, count - first);
        const TLaneDigitSets batch = LaneBatch(first, laneCount, digitsOf);
        rows.clear();
        tabulator.AddRows(batch, laneCount, rows);
        onRows(rows);
    }
}

void TabulateSets(std::int32_t min, std::int32_t max, TSearchRule rule, std::vector<TSetRow>& rows)
{
    std::vector<TSetRow> made;  // rows is left as it was on an error
    made.reserve(rule == TSearchRule::InOrder ? DigitStringCount : DigitSetCount);
    TabulateSets(min, max, rule, [&](std::span<const TSetRow> some) { made.insert(made.end(), some.begin(), some.end()); });
    rows = std::move(made);
}

}  // namespace zelka
