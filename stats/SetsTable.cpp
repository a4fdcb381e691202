// The table of digit sets: the catalogue (or under the ticket rule the in-order forms)
// evaluated for sixteen sets or strings side by side, every root screened in all lanes at
// once, and the few lines in range counted from the lanes' values. ReferenceTabulateSets is
// the plain way, a search of each, which the tests hold this to.
#include "stats/SetsTable.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <numeric>

#include "catalogue/DigitSets.h"
#include "catalogue/InOrderForms.h"
#include "catalogue/ProgramCatalogues.h"
#include "lanes/LaneEvaluation.h"
#include "catalogue/Limits.h"
#include "lanes/RootScreening.h"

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

// Under the ticket rule a calculation is listed once, as its first form defined for the digits:
// the roots of each calculation's forms, in the forms' order.
std::vector<std::vector<std::uint16_t>> FormsOfEachCalculation(const TSharedNodeCatalogue& catalogue)
{
    const std::span<const std::uint16_t> functionOf = InOrderFunctionOf();
    const auto functionCount = static_cast<std::size_t>(*std::max_element(functionOf.begin(), functionOf.end())) + 1;
    std::vector<std::vector<std::uint16_t>> forms(functionCount);
    for (std::size_t visit = catalogue.TemplateCount(); visit-- > 0;)  // the forms in their order
        forms[functionOf[InOrderFormOfVisit(visit)]].push_back(static_cast<std::uint16_t>(catalogue.RootOfVisit(visit)));
    return forms;
}

// For each root, the roots of the forms before it of the same calculation.
std::vector<std::vector<std::uint16_t>> EarlierForms(const std::vector<std::vector<std::uint16_t>>& calculations,
                                                     std::size_t rootCount)
{
    std::vector<std::vector<std::uint16_t>> earlier(rootCount);
    for (const std::vector<std::uint16_t>& forms : calculations)
        for (std::size_t k = 0; k < forms.size(); ++k)
            earlier[forms[k]].assign(forms.begin(), forms.begin() + static_cast<std::ptrdiff_t>(k));
    return earlier;
}

// Each form and each earlier form of its calculation. Taking an earlier form's lanes from a
// form may follow or precede taking the lanes of the forms before it from that earlier form:
// those forms are earlier forms of this one too.
struct TLaterForm {
    std::uint16_t Root;
    std::uint16_t Earlier;
};

std::vector<TLaterForm> LaterForms(const std::vector<std::vector<std::uint16_t>>& calculations)
{
    std::vector<TLaterForm> pairs;
    for (const std::vector<std::uint16_t>& forms : calculations)
        for (std::size_t k = 1; k < forms.size(); ++k)
            for (std::size_t earlier = 0; earlier < k; ++earlier)
                pairs.push_back({forms[k], forms[earlier]});
    return pairs;
}

// The rows of one batch of digit sets or strings, lanes 0 to laneCount - 1.
class TBatchCounter {
public:
    TBatchCounter(const TSharedNodeCatalogue& catalogue, TSearchRule rule, std::int32_t min, std::int32_t max)
        : FCatalogue(catalogue), FRule(rule), FMin(min), FMax(max), FSteps(AnswerStepsOf(catalogue))
    {
        if (rule == TSearchRule::InOrder) {
            const std::vector<std::vector<std::uint16_t>> calculations = FormsOfEachCalculation(catalogue);
            FEarlierForms = EarlierForms(calculations, catalogue.TemplateCount());
            FLaterForms = LaterForms(calculations);
        }
        if (min == max)
            FRootMasks.resize((catalogue.TemplateCount() + 3) / 4 * 4);  // whole words of four
    }

    void AddRows(const TLaneDigitSets& batch, std::size_t laneCount, std::vector<TSetRow>& rows)
    {
        for (auto& roots : FListedRoots)
            roots.clear();
        if (FMin == FMax)
            ListRootsOfValue(batch, laneCount);
        else
            ListRootsInRange(batch, laneCount);
        for (std::size_t lane = 0; lane < laneCount; ++lane)
            rows.push_back({batch[lane], CountsOfLane(batch[lane], lane)});
    }

private:
    // One value, the usual table at a target: each root is computed and tested in all lanes
    // at once, leaving a bit for each lane where it has the value (MarkRootsOfValue, exact).
    void ListRootsOfValue(const TLaneDigitSets& batch, std::size_t laneCount)
    {
        EvaluateLanes(SearchLaneKernel(), FCatalogue, batch, FValues);
        MarkRootsOfValue(SearchLaneKernel(), FCatalogue, FValues, FMin, FRule,
                         std::span(FRootMasks).first(FCatalogue.TemplateCount()));
        if (FRule == TSearchRule::InOrder)
            LeaveOutLaterForms();
        const auto laneMask = static_cast<std::uint64_t>((1u << laneCount) - 1) * 0x0001'0001'0001'0001u;
        // Most roots have the value in no lane: they are passed over four at a time, as one
        // 64-bit word (bit b: root + b / 16, lane b % 16), the spare lanes left out.
        for (std::size_t root = 0; root < FRootMasks.size(); root += 4) {
            for (std::uint64_t four = FourMasksWord(FRootMasks.data() + root) & laneMask; four != 0; four &= four - 1) {
                const auto bit = static_cast<std::size_t>(std::countr_zero(four));
                FListedRoots[bit % 16].push_back({static_cast<std::uint16_t>(root + bit / 16), FMin});
            }
        }
    }

    // Under the ticket rule a calculation is listed as its first form defined for the digits.
    // Where an earlier form of the same calculation is defined it has the same value, so it is
    // marked too: a form is left out in the lanes where an earlier one is marked, pair by pair,
    // without a branch (which form of a calculation is marked first is anyone's guess).
    void LeaveOutLaterForms()
    {
        for (const auto [root, earlier] : FLaterForms)
            FRootMasks[root] = static_cast<TLaneBitMask>(FRootMasks[root] & ~FRootMasks[earlier]);
    }

    // A range: the roots are computed a piece at a time, each piece tested in all lanes at once.
    void ListRootsInRange(const TLaneDigitSets& batch, std::size_t laneCount)
    {
        EvaluateLanes(SearchLaneKernel(), FCatalogue, batch, FValues);
        for (std::size_t first = FCatalogue.FirstRoot(); first < FCatalogue.NodeCount(); first += PieceSize) {
            const std::size_t count = std::min(PieceSize, FCatalogue.NodeCount() - first);
            EvaluateLaneNodes(SearchLaneKernel(), FCatalogue, FValues, first, std::span(FRoots.data(), count));
            MarkLaneRootsInRange(std::span(FRoots.data(), count), FMin, FMax, FRule, FInRange, FAnyInRange);
            for (std::size_t k = 0; k < count; ++k) {
                if (FAnyInRange[k] == 0)
                    continue;
                // The flags, 0 or 1 in 16 bits each, as four words of four lanes (little-endian,
                // as x86-64 and WebAssembly are): each set bit is a lane in range.
                std::array<std::uint64_t, 4> words;
                std::memcpy(words.data(), FInRange[k].data(), sizeof words);
                for (std::size_t word = 0; word < words.size(); ++word)
                    for (std::uint64_t bits = words[word]; bits != 0; bits &= bits - 1)
                        ListIfInRange(first + k - FCatalogue.FirstRoot(),
                                      4 * word + static_cast<std::size_t>(std::countr_zero(bits)) / 16, laneCount);
            }
        }
    }

    // The exact test of a root that passed the first: the value itself, or its absolute value,
    // whole and in range.
    void ListIfInRange(std::size_t root, std::size_t lane, std::size_t laneCount)
    {
        const TUnreducedFraction value = LaneRootValue(FCatalogue, FValues, root, lane);
        const std::int32_t num = JudgedNumerator(value.Num, value.Den, FRule);
        const std::int32_t den = std::abs(value.Den);
        if (lane >= laneCount || den == 0 || num % den != 0 || num / den < FMin || num / den > FMax)
            return;
        // Under the ticket rule, an earlier defined form of the same calculation is listed
        // instead.
        const auto defined = [&](std::uint16_t earlier) { return LaneRootValue(FCatalogue, FValues, earlier, lane).Den != 0; };
        if (FRule == TSearchRule::InOrder && std::any_of(FEarlierForms[root].begin(), FEarlierForms[root].end(), defined))
            return;
        FListedRoots[lane].push_back({static_cast<std::uint16_t>(root), num / den});
    }

    TAnswerCounts CountsOfLane(const TDigitSet& digits, std::size_t lane)
    {
        FAnswers.clear();
        if (FListedRoots[lane].empty())
            return AnswerCountsOfKeys(0, FAnswers, true);
        bool everyPassesThroughFraction = true;
        const std::size_t pattern = DigitPatternOf(digits);
        // The digits each set of letters joins, for the steps' keys.
        std::array<TStepKey, 16> joined;
        for (std::uint8_t letters = 0; letters < joined.size(); ++letters)
            joined[letters] = JoinedDigits(letters, digits);
        for (const auto [root, whole] : FListedRoots[lane]) {
            // The catalogue lists each rendering once, as the first template that renders so
            // (the ticket rule's forms were left out as they were listed).
            if (FRule == TSearchRule::Catalogue && FCatalogue.RepeatsRendering(FCatalogue.VisitOfRoot(root), pattern))
                continue;
            std::array<TStepKey, 2> steps;
            bool passesThroughFraction = false;
            for (std::size_t step = 0; step < 2; ++step) {
                const std::uint16_t node = FSteps.InnerSteps[root][step];
                const std::int32_t num = std::abs(std::int32_t{FValues[node].Num[lane]});
                const std::int32_t den = std::abs(std::int32_t{FValues[node].Den[lane]});
                const std::int32_t divisor = den == 1 ? 1 : std::gcd(num, den);  // most steps are whole
                passesThroughFraction = passesThroughFraction || den != divisor;
                steps[step] = StepKeyOf(joined[FSteps.Letters[node]], TFraction{num / divisor, den / divisor});
            }
            FAnswers.push_back(SortedAnswerKey(steps[0], steps[1], StepKeyOf(joined[0xF], TFraction{whole, 1})));
            everyPassesThroughFraction = everyPassesThroughFraction && passesThroughFraction;
        }
        return AnswerCountsOfKeys(static_cast<std::int32_t>(FAnswers.size()), FAnswers, everyPassesThroughFraction);
    }

    const TSharedNodeCatalogue& FCatalogue;
    TSearchRule FRule;
    std::int32_t FMin;
    std::int32_t FMax;
    TAnswerSteps FSteps;
    // Under the ticket rule: each root's earlier forms of the same calculation, for a range's
    // exact test, and the same as pairs, for one value's masks.
    std::vector<std::vector<std::uint16_t>> FEarlierForms;
    std::vector<TLaterForm> FLaterForms;
    TLaneValues FValues;  // the nodes below the roots
    std::vector<TLaneBitMask> FRootMasks;  // for one value
    // For a range: a piece of the roots, and which are in range.
    static constexpr std::size_t PieceSize = 64;
    std::array<TLaneValue, PieceSize> FRoots;
    std::array<TLaneFlagArray, PieceSize> FInRange;
    std::array<std::uint8_t, PieceSize> FAnyInRange;
    // Each lane's roots whose absolute value is a whole number in range, and that number.
    struct TListedRoot {
        std::uint16_t Root;
        std::int32_t Whole;
    };
    std::array<std::vector<TListedRoot>, LaneCount> FListedRoots;
    std::vector<TAnswerKey> FAnswers;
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
    TBatchCounter counter(inOrder ? InOrderCatalogue() : TemplatesCatalogue(), rule, min, max);
    for (std::size_t first = 0; first < count; first += LaneCount) {
        const std::size_t laneCount = std::min(LaneCount, count - first);
        const TLaneDigitSets batch = LaneBatch(first, laneCount, digitsOf);
        rows.clear();
        counter.AddRows(batch, laneCount, rows);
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
