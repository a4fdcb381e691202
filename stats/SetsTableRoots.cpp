// The table of digit sets' lists of roots in range, for a batch's lanes: of one value by exact
// marks, or of a range by a first test of all lanes and an exact test of each that passes.
#include "stats/SetsTableRoots.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <span>

#include "catalogue/InOrderForms.h"
#include "catalogue/ProgramCatalogues.h"

namespace zelka {

namespace {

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
std::vector<TLaterForm> LaterForms(const std::vector<std::vector<std::uint16_t>>& calculations)
{
    std::vector<TLaterForm> pairs;
    for (const std::vector<std::uint16_t>& forms : calculations)
        for (std::size_t k = 1; k < forms.size(); ++k)
            for (std::size_t earlier = 0; earlier < k; ++earlier)
                pairs.push_back({forms[k], forms[earlier]});
    return pairs;
}

}  // namespace

TRootsOfValueLister::TRootsOfValueLister(const TSharedNodeCatalogue& catalogue, TSearchRule rule, std::int32_t value)
    : FCatalogue(catalogue), FRule(rule), FValue(value),
      FRootMasks((catalogue.TemplateCount() + 3) / 4 * 4)  // whole words of four
{
    if (rule == TSearchRule::InOrder)
        FLaterForms = LaterForms(FormsOfEachCalculation(catalogue));
}

void TRootsOfValueLister::List(const TLaneValues& values, std::size_t laneCount, TLaneListedRoots& listed)
{
    MarkRootsOfValue(SearchLaneKernel(), FCatalogue, values, FValue, FRule,
                     std::span(FRootMasks).first(FCatalogue.TemplateCount()));
    if (FRule == TSearchRule::InOrder)
        LeaveOutLaterForms();
    const auto laneMask = static_cast<std::uint64_t>((1u << laneCount) - 1) * 0x0001'0001'0001'0001u;
    // Most roots have the value in no lane: they are passed over four at a time, as one
    // 64-bit word (bit b: root + b / 16, lane b % 16), the spare lanes left out.
    for (std::size_t root = 0; root < FRootMasks.size(); root += 4) {
        for (std::uint64_t four = FourMasksWord(FRootMasks.data() + root) & laneMask; four != 0; four &= four - 1) {
            const auto bit = static_cast<std::size_t>(std::countr_zero(four));
            listed[bit % 16].push_back({static_cast<std::uint16_t>(root + bit / 16), FValue});
        }
    }
}

// Under the ticket rule a calculation is listed as its first form defined for the digits.
// Where an earlier form of the same calculation is defined it has the same value, so it is
// marked too: a form is left out in the lanes where an earlier one is marked, pair by pair,
// without a branch (which form of a calculation is marked first is anyone's guess).
void TRootsOfValueLister::LeaveOutLaterForms()
{
    for (const auto [root, earlier] : FLaterForms)
        FRootMasks[root] = static_cast<TLaneBitMask>(FRootMasks[root] & ~FRootMasks[earlier]);
}

TRootsInRangeLister::TRootsInRangeLister(const TSharedNodeCatalogue& catalogue, TSearchRule rule, std::int32_t min,
                                         std::int32_t max)
    : FCatalogue(catalogue), FRule(rule), FMin(min), FMax(max)
{
    if (rule == TSearchRule::InOrder)
        FEarlierForms = EarlierForms(FormsOfEachCalculation(catalogue), catalogue.TemplateCount());
}

void TRootsInRangeLister::List(const TLaneValues& values, std::size_t laneCount, TLaneListedRoots& listed)
{
    for (std::size_t first = FCatalogue.FirstRoot(); first < FCatalogue.NodeCount(); first += PieceSize) {
        const std::size_t count = std::min(PieceSize, FCatalogue.NodeCount() - first);
        EvaluateLaneNodes(SearchLaneKernel(), FCatalogue, values, first, std::span(FRoots.data(), count));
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
                    ListIfInRange(values, first + k - FCatalogue.FirstRoot(),
                                  4 * word + static_cast<std::size_t>(std::countr_zero(bits)) / 16, laneCount, listed);
        }
    }
}

// The exact test of a root that passed the first: the value itself, or its absolute value,
// whole and in range.
void TRootsInRangeLister::ListIfInRange(const TLaneValues& values, std::size_t root, std::size_t lane,
                                        std::size_t laneCount, TLaneListedRoots& listed)
{
    const TUnreducedFraction value = LaneRootValue(FCatalogue, values, root, lane);
    const std::int32_t num = JudgedNumerator(value.Num, value.Den, FRule);
    const std::int32_t den = std::abs(value.Den);
    if (lane >= laneCount || den == 0 || num % den != 0 || num / den < FMin || num / den > FMax)
        return;
    // Under the ticket rule, an earlier defined form of the same calculation is listed
    // instead.
    const auto defined = [&](std::uint16_t earlier) { return LaneRootValue(FCatalogue, values, earlier, lane).Den != 0; };
    if (FRule == TSearchRule::InOrder && std::any_of(FEarlierForms[root].begin(), FEarlierForms[root].end(), defined))
        return;
    listed[lane].push_back({static_cast<std::uint16_t>(root), num / den});
}

}  // namespace zelka
