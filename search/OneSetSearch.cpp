// How one search runs: evaluate the whole catalogue at once for the four digits, keep the
// templates whose value is a whole number in range, order them by value, render them, and
// add their lines, each rendering once.
//
// The plain way, one template at a time with exact fractions (ReferenceSearch.cpp), gives the
// same lines; this one is about a hundred times faster. The catalogue shares the templates'
// subexpressions (993 nodes instead of 733 x 3 operations, SharedNodeCatalogue.cpp), the values
// are screened by one loop the compiler turns into SIMD code, and the lines are written
// once, straight into the result list.
#include <algorithm>
#include <bit>
#include <cstdlib>
#include <limits>
#include <span>
#include <utility>

#include "catalogue/Limits.h"
#include "catalogue/ProgramCatalogues.h"
#include "catalogue/SharedNodeCatalogue.h"
#include "catalogue/Templates.h"
#include "lanes/RootScreening.h"
#include "search/ResultLines.h"
#include "search/ZelkaSearch.h"

namespace zelka {

namespace {

// Sorts keys, given in order of their low lowBits bits, by the rest of them, whose bitwise
// or is highBits (below 2^16): a stable pass for each byte that any key has bits in, placing
// the keys by that byte, which for the few hundred keys of a search is quicker than
// comparing. Returns the sorted keys, which are in keys or in scratch.
std::span<const std::uint32_t> SortKeysByHighBits(std::span<std::uint32_t> keys, std::span<std::uint32_t> scratch,
                                                  unsigned lowBits, std::uint32_t highBits)
{
    std::span<std::uint32_t> from = keys, to = scratch.first(keys.size());
    for (unsigned shift = lowBits; highBits != 0; shift += 8, highBits >>= 8) {
        if ((highBits & 0xFF) == 0)
            continue;
        // Only as many places as the byte's bits allow: most searches list values below 128.
        const std::size_t placeCount = std::size_t{1} << std::bit_width(highBits & 0xFF);
        std::array<std::uint32_t, 256> next;  // the counts, then where each byte goes next
        std::fill_n(next.begin(), placeCount, 0u);
        for (const std::uint32_t key : from)
            ++next[key >> shift & 0xFF];
        std::uint32_t position = 0;
        for (std::size_t place = 0; place < placeCount; ++place)
            position += std::exchange(next[place], position);
        for (const std::uint32_t key : from)
            to[next[key >> shift & 0xFF]++] = key;
        std::swap(from, to);
    }
    return from;
}

// listedKeys := the listed keys of keyOfRoot, in visiting order; returns their count. Each
// rendering is listed once: two templates that render alike have the same value, so the
// first visited is listed, and which repeat an earlier one depends only on which digits are
// equal (digitPattern).
std::size_t ListKeysInVisitingOrder(const TSharedNodeCatalogue& catalogue, std::span<const std::uint32_t> keyOfRoot,
                                    std::size_t digitPattern, std::span<std::uint32_t, TemplateCount> listedKeys)
{
    const std::span<const std::uint16_t> rootOfVisit = catalogue.RootsInVisitingOrder();
    std::size_t keyCount = 0;
    if (digitPattern == DistinctDigitsPattern) {
        // Nothing repeats: the loop without the test is a fifth quicker, on the hot path.
        for (const std::uint16_t root : rootOfVisit) {
            listedKeys[keyCount] = keyOfRoot[root];
            keyCount += keyOfRoot[root] != NotListed;
        }
    } else {
        for (std::size_t visit = 0; visit < rootOfVisit.size(); ++visit) {
            const std::uint32_t key = keyOfRoot[rootOfVisit[visit]];
            listedKeys[keyCount] = key;
            keyCount += key != NotListed && !catalogue.RepeatsRendering(visit, digitPattern);
        }
    }
    return keyCount;
}

// The first lineCount of keys (in visiting order, their values' bits or-ed in valueBits) in
// order, in keys or in scratch. Sorted, the keys give the order that AddResult's stable
// insertion gives when called in visiting order: by value, equal values as visited.
std::span<const std::uint32_t> OrderKeys(std::span<std::uint32_t> keys, std::size_t lineCount, std::uint32_t valueBits,
                                         std::span<std::uint32_t, TemplateCount> scratch)
{
    const auto begin = keys.begin();
    if (lineCount < keys.size()) {
        std::partial_sort(begin, begin + static_cast<std::ptrdiff_t>(lineCount), keys.end());
        return keys.first(lineCount);
    }
    // The counting passes pay off from a few dozen keys; the keys are still in visiting
    // order, their values below 6562.
    if (keys.size() >= 64)
        return SortKeysByHighBits(keys, scratch, KeyVisitBits, valueBits);
    std::sort(begin, keys.end());
    return keys;
}

}  // namespace

void TZelkaSearch::SearchFor(const TSearchRequest& request)
{
    CheckSearchRequest(request);
    FMin = request.Min;
    FMax = request.Max;
    FRule = request.Rule;
    SearchOneSet(request.Digits[0], request.Digits[1], request.Digits[2], request.Digits[3]);
}

void TZelkaSearch::SearchOneSet(std::uint8_t A, std::uint8_t B, std::uint8_t C, std::uint8_t D)
{
    const TDigitSet digits{A, B, C, D};
    CheckDigitSet(digits);
    if (FRule == TSearchRule::InOrder)
        return SearchInOrder(digits);
    Search(digits, std::numeric_limits<std::size_t>::max());
}

void TZelkaSearch::Search(const TDigitSet& digits, std::size_t lineLimit)
{
    const TSharedNodeCatalogue& catalogue = TemplatesCatalogue();
    TSharedNodeCatalogue::TNodeValues& values = FNodeValues;
    catalogue.Evaluate(digits, values);
    const std::size_t templateCount = catalogue.TemplateCount();
    FResults.Clear();
    FTemplateList = Templates;

    // The templates whose value is an integer in range, as keys (see ScreenRoots).
    std::array<std::uint32_t, TemplateCount> keyOfRoot;
    const std::size_t firstRoot = catalogue.FirstRoot();
    const std::span<const std::uint16_t> visitOfRoot = catalogue.VisitsInRootOrder();
    const std::uint32_t valueBits = ScreenRoots(std::span(values).subspan(firstRoot, templateCount), visitOfRoot, FMin, FMax, keyOfRoot);
    std::array<std::uint32_t, TemplateCount> listedKeys;
    const std::size_t keyCount = ListKeysInVisitingOrder(catalogue, keyOfRoot, DigitPatternOf(digits), listedKeys);
    // Only the keys of the lines asked for are put in order: the survey asks for three.
    const std::size_t lineCount = std::min(keyCount, lineLimit);
    std::array<std::uint32_t, TemplateCount> scratch;
    const std::span<const std::uint32_t> orderedKeys =
        OrderKeys(std::span(listedKeys.data(), keyCount), lineCount, valueBits, scratch);

    // What AddResult does, with nothing to check (the values come in order, none negative),
    // and each line written once, straight into the list.
    char* line = FResults.AppendRoom(lineCount * RenderingLineRoom);
    std::array<std::uint32_t, TemplateCount> lineLengths;
    for (std::size_t k = 0; k < lineCount; ++k) {
        const std::size_t visit = orderedKeys[k] & ((1u << KeyVisitBits) - 1);
        const auto value = static_cast<std::int32_t>(orderedKeys[k] >> KeyVisitBits);
        const std::size_t exprLength = catalogue.RenderVisitInto(visit, digits, line);
        FValues[k] = value;
        FLineFacts[k] = {static_cast<std::uint16_t>(templateCount - visit), static_cast<std::uint32_t>(exprLength)};
        lineLengths[k] = static_cast<std::uint32_t>(FinishResultLine(line, exprLength, value));
        line += lineLengths[k];
    }
    FResults.AppendWritten(std::span(lineLengths.data(), lineCount));
}

}  // namespace zelka
