// How a search runs: evaluate the whole catalogue, keep what is in range, order by value,
// render, drop repeated renderings, add the lines.
#include "search/ZelkaSearch.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <span>
#include <utility>

#include "arith/CheckedInt.h"
#include "search/Limits.h"
#include "search/QuickCatalogue.h"
#include "search/Templates.h"
#include "arith/ZelkaErrors.h"

namespace zelka {

namespace {

// After each of a survey line's expressions.
constexpr std::string_view SurveySeparator = "    ";

}  // namespace

namespace {

// The most FormatResultLineInto adds to the expression: padding to 10 bytes at most
// (then the expression is shorter), "=", and an int32 in at most 11 characters.
constexpr std::size_t ResultLineExtra = 10 + 1 + 11;

// "=" and the value right-aligned in 3 characters, for every value from 0 to 999: nearly
// every line's ending, copied from here as one word.
constexpr auto ShortValueTexts = [] {
    std::array<std::array<char, 4>, 1000> texts{};
    for (int value = 0; value < 1000; ++value)
        texts[static_cast<std::size_t>(value)] = {'=', value >= 100 ? static_cast<char>('0' + value / 100) : ' ',
                                                  value >= 10 ? static_cast<char>('0' + value / 10 % 10) : ' ',
                                                  static_cast<char>('0' + value % 10)};
    return texts;
}();

// WriteEqualsValue for a value beyond ShortValueTexts.
char* WriteEqualsLongValue(std::int32_t value, char* p)
{
    constexpr std::size_t ValueWidth = 3;
    *p++ = '=';
    // The value's decimal digits, written from the right.
    std::array<char, 12> digits;
    char* const end = digits.data() + digits.size();
    char* first = end;
    std::uint32_t magnitude = value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
    do {
        *--first = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        *--first = '-';
    const auto valueLength = static_cast<std::size_t>(end - first);
    if (valueLength < ValueWidth)
        p = std::fill_n(p, ValueWidth - valueLength, ' ');
    return std::copy(first, end, p);
}

// "=" and the value right-aligned in 3 characters at p; returns the end.
inline char* WriteEqualsValue(std::int32_t value, char* p)
{
    if (value < 0 || value > 999) [[unlikely]]
        return WriteEqualsLongValue(value, p);
    std::memcpy(p, ShortValueTexts[static_cast<std::size_t>(value)].data(), 4);
    return p + 4;
}

constexpr std::size_t ExprWidth = 10;

// FormatResultLine into out, which has room for expr.size() + ResultLineExtra bytes;
// returns the line's length.
std::size_t FormatResultLineInto(std::string_view expr, std::int32_t value, char* out)
{
    char* p = out;
    if (expr.size() < ExprWidth)
        p = std::fill_n(p, ExprWidth - expr.size(), ' ');
    std::memcpy(p, expr.data(), expr.size());
    return static_cast<std::size_t>(WriteEqualsValue(value, p + expr.size()) - out);
}

// The most room a rendering's result line takes while it is written (FinishResultLine).
constexpr std::size_t RenderingLineRoom = TRenderedText::MaxLength + ResultLineExtra;

// Makes the expression of exprLength bytes at line its result line (FormatResultLineInto)
// in place, line having room for RenderingLineRoom bytes; returns the line's length.
std::size_t FinishResultLine(char* line, std::size_t exprLength, std::int32_t value)
{
    if (exprLength < ExprWidth) {  // never so for the catalogue's renderings
        std::memmove(line + (ExprWidth - exprLength), line, exprLength);
        std::fill_n(line, ExprWidth - exprLength, ' ');
        exprLength = ExprWidth;
    }
    return static_cast<std::size_t>(WriteEqualsValue(value, line + exprLength) - line);
}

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

// The templates whose value is an integer in range are listed, each by a key: value * 1024 +
// visit, where visit counts from the last stored template.
constexpr unsigned VisitBits = 10;
static_assert(TemplateCount <= (1u << VisitBits));  // the one catalogue the search uses
constexpr std::uint32_t NotListed = 0xFFFF'FFFF;  // above every key

// Where the compiler can, ScreenRoots is built twice, for every x86-64 processor and for those
// with AVX2, which does its loop in half the time; the processor picks one as the program loads.
#if ZELKA_SIMD && defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define ZELKA_ALSO_FOR_AVX2 __attribute__((target_clones("avx2", "default")))
#else
#define ZELKA_ALSO_FOR_AVX2
#endif

// keys[root] := the key of each root's template, or NotListed, from the roots' values and the
// visit of each root; returns the bitwise or of the listed values. A loop without branches
// that the compiler turns into SIMD code: IntegerValueInRange made for the catalogue's values,
// whose numerators and denominators stay within 6561. A float division then gives a whole
// quotient exactly, and never rounds a fraction to a whole number: a fraction num / den is at
// least 1 / den away from one, while the rounding of a quotient below 6561 / den is at most
// 6561 / den * 2^-24.
ZELKA_ALSO_FOR_AVX2 std::uint32_t ScreenRoots(std::span<const TQuickValue> rootValues, std::span<const std::uint16_t> visits,
                                              std::int32_t min, std::int32_t max, std::span<std::uint32_t> keys)
{
    // Pointers, not spans: the compiler then sees that the loop writes nothing it reads.
    const TQuickValue* __restrict values = rootValues.data();
    const std::uint16_t* __restrict visitOf = visits.data();
    std::uint32_t* __restrict keyOf = keys.data();
    std::uint32_t valueBits = 0;
    for (std::size_t root = 0; root < rootValues.size(); ++root) {
        const std::int32_t num = std::abs(values[root].Num), den = std::abs(values[root].Den);
        const std::int32_t divisor = den + (den == 0);
        const float quotient = static_cast<float>(num) / static_cast<float>(divisor);
        const auto whole = static_cast<std::int32_t>(quotient);
        const bool listed = (den != 0) & (static_cast<float>(whole) == quotient) & (whole >= min) & (whole <= max);
        const std::uint32_t key = static_cast<std::uint32_t>(whole) << VisitBits | visitOf[root];
        keyOf[root] = listed ? key : NotListed;
        valueBits |= static_cast<std::uint32_t>(whole) & (0u - static_cast<std::uint32_t>(listed));  // no branch
    }
    return valueBits;
}

}  // namespace

void FormatResultLine(std::string_view expr, std::int32_t value, std::string& out)
{
    out.resize(expr.size() + ResultLineExtra);
    out.resize(FormatResultLineInto(expr, value, out.data()));
}

std::string FormatSurveyPrefix(const TDigitSet& digits)
{
    std::string prefix;
    for (const std::uint8_t digit : digits)
        prefix += std::to_string(digit);
    return prefix + ": ";
}

void TZelkaSearch::SearchOneSet(std::uint8_t A, std::uint8_t B, std::uint8_t C, std::uint8_t D)
{
    const TDigitSet digits{A, B, C, D};
    CheckDigitSet(digits);
    Search(digits, std::numeric_limits<std::size_t>::max());
}

void TZelkaSearch::Search(const TDigitSet& digits, std::size_t lineLimit)
{
    const TQuickCatalogue& catalogue = TQuickCatalogue::Instance();
    std::vector<TQuickValue>& values = FNodeValues;
    catalogue.Evaluate(digits, values);
    const std::size_t templateCount = catalogue.TemplateCount();
    FResults.Clear();

    // The templates whose value is an integer in range, as keys (see ScreenRoots). Sorting
    // the keys gives the order that AddResult's stable insertion gives when called in
    // visiting order: by value, equal values as visited.
    std::array<std::uint32_t, TemplateCount> keyOfRoot;
    const std::size_t firstRoot = catalogue.FirstRoot();
    const std::span<const std::uint16_t> visitOfRoot = catalogue.VisitsInRootOrder();
    const std::uint32_t valueBits = ScreenRoots(std::span(values).subspan(firstRoot, templateCount), visitOfRoot, FMin, FMax, keyOfRoot);
    // The listed keys to the front, in visiting order. Each rendering is listed once: two
    // templates that render alike have the same value, so the first visited is listed, and
    // which repeat an earlier one depends only on which digits are equal.
    const std::span<const std::uint16_t> rootOfVisit = catalogue.RootsInVisitingOrder();
    const std::size_t digitPattern = DigitPatternOf(digits);
    std::array<std::uint32_t, TemplateCount> listedKeys;
    std::size_t keyCount = 0;
    if (digitPattern == DistinctDigitsPattern) {
        // Nothing repeats: the loop without the test is a fifth quicker, on the hot path.
        for (const std::uint16_t root : rootOfVisit) {
            listedKeys[keyCount] = keyOfRoot[root];
            keyCount += keyOfRoot[root] != NotListed;
        }
    } else {
        for (std::size_t visit = 0; visit < templateCount; ++visit) {
            const std::uint32_t key = keyOfRoot[rootOfVisit[visit]];
            listedKeys[keyCount] = key;
            keyCount += key != NotListed && !catalogue.RepeatsRendering(visit, digitPattern);
        }
    }

    // Only the keys of the lines asked for are put in order: the survey asks for three.
    const std::size_t lineCount = std::min(keyCount, lineLimit);
    const auto begin = listedKeys.begin();
    std::array<std::uint32_t, TemplateCount> scratch;
    std::span<const std::uint32_t> orderedKeys(listedKeys.data(), lineCount);
    if (lineCount == keyCount && keyCount >= 64)
        // The counting passes pay off from a few dozen keys; the keys are still in visiting
        // order, their values below 6562.
        orderedKeys = SortKeysByHighBits(std::span(listedKeys.data(), keyCount), scratch, VisitBits, valueBits);
    else if (lineCount == keyCount)
        std::sort(begin, begin + static_cast<std::ptrdiff_t>(keyCount));
    else
        std::partial_sort(begin, begin + static_cast<std::ptrdiff_t>(lineCount), begin + static_cast<std::ptrdiff_t>(keyCount));

    // What AddResult does, with nothing to check (the values come in order, none negative),
    // and each line written once, straight into the list.
    char* line = FResults.AppendRoom(lineCount * RenderingLineRoom);
    std::array<std::uint32_t, TemplateCount> lineLengths;
    for (std::size_t k = 0; k < lineCount; ++k) {
        const std::size_t visit = orderedKeys[k] & ((1u << VisitBits) - 1);
        const auto value = static_cast<std::int32_t>(orderedKeys[k] >> VisitBits);
        const std::size_t exprLength = catalogue.RenderVisitInto(visit, digits, line);
        FValues[k] = value;
        FLineFacts[k] = {static_cast<std::uint16_t>(templateCount - visit), static_cast<std::uint32_t>(exprLength)};
        lineLengths[k] = static_cast<std::uint32_t>(FinishResultLine(line, exprLength, value));
        line += lineLengths[k];
    }
    FResults.AppendWritten(std::span(lineLengths.data(), lineCount));
}

void TZelkaSearch::AddResult(std::string_view expr, std::int32_t value, std::size_t storedIndex)
{
    const std::int32_t absolute = CheckedAbs(value);
    if (storedIndex > TemplateCount)
        throw TRangeError("template " + std::to_string(storedIndex) + " of " + std::to_string(TemplateCount));
    std::size_t position = FResults.Count();
    if (position >= ValueCapacity)
        throw TRangeError("more than " + std::to_string(ValueCapacity) + " result lines");
    while (position > 0 && absolute < FValues[position - 1]) {
        FValues[position] = FValues[position - 1];
        FLineFacts[position] = FLineFacts[position - 1];
        --position;
    }
    FValues[position] = absolute;
    FLineFacts[position] = {static_cast<std::uint16_t>(storedIndex), static_cast<std::uint32_t>(expr.size())};
    // A rendering's line is made on the stack; only a longer text needs FLineBuffer.
    std::array<char, TRenderedText::MaxLength + ResultLineExtra> line;
    if (expr.size() <= TRenderedText::MaxLength) {
        FResults.Insert(position, std::string_view(line.data(), FormatResultLineInto(expr, value, line.data())));
    } else {
        FormatResultLine(expr, value, FLineBuffer);
        FResults.Insert(position, FLineBuffer);
    }
}

TResultLine TZelkaSearch::ResultLine(std::size_t index) const
{
    const std::string_view text = FResults[index];
    const TLineFacts& facts = FLineFacts[index];
    // A short expression is padded to ExprWidth bytes in front.
    const std::size_t padding = facts.ExpressionLength < ExprWidth ? ExprWidth - facts.ExpressionLength : 0;
    return {FValues[index], facts.StoredIndex == 0 ? std::string_view() : Templates[facts.StoredIndex - 1],
            text.substr(padding, facts.ExpressionLength), text};
}

void TZelkaSearch::WriteResults(TOutputLines& lines) const
{
    lines.Clear();
    for (std::size_t index = 0; index < FResults.Count(); ++index)
        lines.AppendResult(ResultLine(index));
}

namespace {

// The 715 non-decreasing digit sets, 0000 to 9999.
constexpr std::size_t DigitSetCount = 715;
constexpr std::array<TDigitSet, DigitSetCount> AllDigitSets = [] {
    std::array<TDigitSet, DigitSetCount> sets{};
    std::size_t count = 0;
    for (std::uint8_t a = 0; a <= 9; ++a)
        for (std::uint8_t b = a; b <= 9; ++b)
            for (std::uint8_t c = b; c <= 9; ++c)
                for (std::uint8_t d = c; d <= 9; ++d)
                    sets[count++] = {a, b, c, d};
    return sets;
}();

// A set's first lines are its templates of the smallest values, each value's in visiting
// order. Most sets have them at the first value, among the first templates visited: the
// survey's first round looks there for all sets, and leaves aside any set still short when
// few are, to go on in a second round side by side with others like it.
constexpr std::size_t PauseVisit = 4 * TQuickCatalogue::VisitChunkSize;
// At most this many lanes short of lines are left aside; with more, the lanes together are
// cheaper to go on with than to compute again.
constexpr std::size_t PausedLaneLimit = 11;
constexpr std::size_t NeverPause = std::numeric_limits<std::size_t>::max();
// Values from FMin tried before a set is searched the ordinary way.
constexpr std::int32_t ValuePassLimit = 4;

// The survey line's "%1d%1d%1d%1d: " at p, digits 0 to 9; returns the end.
char* WriteSurveyPrefix(const TDigitSet& digits, char* p)
{
    for (const std::uint8_t digit : digits)
        *p++ = static_cast<char>('0' + digit);
    *p++ = ':';
    *p++ = ' ';
    return p;
}

// The separator after a survey line's expression, at p; returns the end.
char* WriteSurveySeparator(char* p)
{
    return std::copy(SurveySeparator.begin(), SurveySeparator.end(), p);
}

}  // namespace

void TZelkaSearch::SearchAllSets(TOutputLines& lines)
{
    lines.Clear();
    const TQuickCatalogue& catalogue = TQuickCatalogue::Instance();
    // The last set, 9999, is searched whole at the end, as its whole result is kept in
    // FResults; the others are surveyed in two rounds, LaneCount sets side by side.
    const std::size_t lastSet = DigitSetCount - 1;
    FFirstLines.assign(lastSet, TFirstLines{});
    FSetsToSurvey.resize(lastSet);
    for (std::size_t set = 0; set < lastSet; ++set)
        FSetsToSurvey[set] = static_cast<std::uint16_t>(set);
    FPausedSets.clear();
    // Round one: every set, from the first template visited.
    FindFirstLines(FSetsToSurvey, 0, PauseVisit, FPausedSets);
    // Round two: the sets paused, packed together, from where they paused, to the end.
    std::swap(FSetsToSurvey, FPausedSets);
    FPausedSets.clear();
    FindFirstLines(FSetsToSurvey, PauseVisit, NeverPause, FPausedSets);
    // A set whose lines are still not found is searched the ordinary way, in its turn.

    std::array<char, 6 + SurveyExpressionCount * (RenderingLineRoom + SurveySeparator.size())> line;
    std::array<TResultLine, SurveyExpressionCount> results;
    for (std::size_t set = 0; set < lastSet; ++set) {
        const TDigitSet& digits = AllDigitSets[set];
        char* p = WriteSurveyPrefix(digits, line.data());
        const TFirstLines& found = FFirstLines[set];
        std::size_t resultCount = 0;
        if (found.Progress == TFirstLines::Found) {
            for (; resultCount < found.Count; ++resultCount) {
                const std::size_t visit = found.Visit[resultCount];
                const std::size_t exprLength = catalogue.RenderVisitInto(visit, digits, p);
                const std::size_t lineLength = FinishResultLine(p, exprLength, found.Value[resultCount]);
                results[resultCount] = {found.Value[resultCount], Templates[TemplateCount - 1 - visit],
                                        std::string_view(p, exprLength), std::string_view(p, lineLength)};
                p = WriteSurveySeparator(p + lineLength);
            }
        } else {
            Search(digits, SurveyExpressionCount);
            for (; resultCount < FResults.Count(); ++resultCount) {
                results[resultCount] = ResultLine(resultCount);
                p = WriteSurveySeparator(std::copy(FResults[resultCount].begin(), FResults[resultCount].end(), p));
            }
        }
        lines.AppendSurveyLine({digits, std::span(results.data(), resultCount),
                                std::string_view(line.data(), static_cast<std::size_t>(p - line.data()))});
    }

    Search(AllDigitSets[lastSet], std::numeric_limits<std::size_t>::max());
    char* p = WriteSurveyPrefix(AllDigitSets[lastSet], line.data());
    std::size_t resultCount = 0;
    for (; resultCount < SurveyExpressionCount && resultCount < FResults.Count(); ++resultCount) {
        results[resultCount] = ResultLine(resultCount);
        p = WriteSurveySeparator(std::copy(FResults[resultCount].begin(), FResults[resultCount].end(), p));
    }
    lines.AppendSurveyLine({AllDigitSets[lastSet], std::span(results.data(), resultCount),
                            std::string_view(line.data(), static_cast<std::size_t>(p - line.data()))});
}

void TZelkaSearch::FindFirstLines(std::span<const std::uint16_t> sets, std::size_t resumeVisit, std::size_t pauseVisit,
                                  std::vector<std::uint16_t>& paused)
{
    for (std::size_t first = 0; first < sets.size(); first += LaneCount) {
        const std::size_t laneCount = std::min(LaneCount, sets.size() - first);
        TLaneDigitSets batch;
        for (std::size_t lane = 0; lane < LaneCount; ++lane)
            batch[lane] = AllDigitSets[sets[first + std::min(lane, laneCount - 1)]];  // spare lanes repeat the last set
        std::array<TFirstLines, LaneCount> found;
        for (std::size_t lane = 0; lane < laneCount; ++lane)
            found[lane] = FFirstLines[sets[first + lane]];
        SurveyLanes(batch, laneCount, resumeVisit, pauseVisit, found);
        for (std::size_t lane = 0; lane < laneCount; ++lane) {
            FFirstLines[sets[first + lane]] = found[lane];
            if (found[lane].Progress == TFirstLines::Paused)
                paused.push_back(sets[first + lane]);
        }
    }
}

void TZelkaSearch::SurveyLanes(const TLaneDigitSets& digitSets, std::size_t laneCount, std::size_t resumeVisit,
                               std::size_t pauseVisit, std::span<TFirstLines, LaneCount> found)
{
    // The values are taken one at a time, all lanes at once, and the templates in visiting
    // order, computed a chunk at a time as the walk reaches them, until each lane has its
    // lines.
    const TQuickCatalogue& catalogue = TQuickCatalogue::Instance();
    const std::size_t templateCount = catalogue.TemplateCount();
    constexpr std::size_t ChunkSize = TQuickCatalogue::VisitChunkSize;
    const std::size_t chunkCount = VisitWordCount(templateCount) * 64 / ChunkSize;
    const TLaneKernel kernel = SearchLaneKernel();
    EvaluateLanes(kernel, catalogue, digitSets, FLaneValues);
    FVisitLanes.resize(chunkCount * ChunkSize);  // whole chunks; the spare entries stay 0
    FNextVisitLanes.resize(FVisitLanes.size());

    TLaneMask openLanes = 0;  // lanes that may take more lines
    std::array<std::size_t, LaneCount> digitPattern{};
    for (std::size_t lane = 0; lane < laneCount; ++lane) {
        openLanes |= found[lane].Count < SurveyExpressionCount ? LaneBits(lane) : 0;
        digitPattern[lane] = DigitPatternOf(digitSets[lane]);
    }
    // No absolute value is below 0.
    const std::int64_t firstValue = std::max<std::int64_t>(FMin, 0);
    const std::int64_t lastValue = std::min<std::int64_t>(FMax, firstValue + ValuePassLimit - 1);
    std::int64_t value = firstValue;
    bool pausing = false;
    std::uint64_t markedChunks = 0;  // a bit for each chunk marked for this value
    static_assert(TemplateCount <= 64 * ChunkSize);
    for (; openLanes != 0 && value <= lastValue && !pausing; ++value) {
        const auto v = static_cast<std::int32_t>(value);
        // Chunks are marked for two values, this one and the next, when the walk first
        // reaches them.
        const bool firstOfTwo = (value - firstValue) % 2 == 0;
        if (firstOfTwo)
            markedChunks = 0;
        const std::vector<TLaneMask>& masks = firstOfTwo ? FVisitLanes : FNextVisitLanes;
        for (std::size_t chunk = value == firstValue ? resumeVisit / ChunkSize : 0; chunk < chunkCount && openLanes != 0; ++chunk) {
            if (value == firstValue && chunk * ChunkSize == pauseVisit &&
                static_cast<std::size_t>(std::popcount(openLanes)) <= 2 * PausedLaneLimit) {
                pausing = true;
                break;
            }
            if ((markedChunks >> chunk & 1) == 0) {
                MarkVisitChunk(kernel, catalogue, FLaneValues, firstOfTwo ? v : v - 1, chunk, FVisitLanes, FNextVisitLanes);
                markedChunks |= std::uint64_t{1} << chunk;
            }
            const std::size_t end = std::min((chunk + 1) * ChunkSize, templateCount);
            for (std::size_t visit = chunk * ChunkSize; visit < end && openLanes != 0; ++visit) {
                // Most masks are empty in the open lanes: skip them four at a time.
                if (visit % 4 == 0) {
                    std::array<std::uint64_t, 2> four{};
                    std::memcpy(four.data(), masks.data() + visit, sizeof four);
                    if (((four[0] | four[1]) & (openLanes * 0x1'0000'0001u)) == 0) {
                        visit += 3;
                        continue;
                    }
                }
                for (TLaneMask candidates = masks[visit] & openLanes; candidates != 0;) {
                    const auto lane = static_cast<std::size_t>(std::countr_zero(candidates)) / 2;
                    candidates &= ~LaneBits(lane);
                    if (!LaneValueIs(catalogue, FLaneValues, visit, lane, v) || catalogue.RepeatsRendering(visit, digitPattern[lane]))
                        continue;
                    TFirstLines& f = found[lane];
                    f.Visit[f.Count] = static_cast<std::uint16_t>(visit);
                    f.Value[f.Count] = v;
                    if (++f.Count == SurveyExpressionCount)
                        openLanes &= ~LaneBits(lane);
                }
            }
        }
    }
    // A lane short of lines has them all too once every value in range has been tested
    // against every template; otherwise it is searched the ordinary way.
    const bool rangeTaken = !pausing && value > FMax;
    for (std::size_t lane = 0; lane < laneCount; ++lane)
        found[lane].Progress = (openLanes & LaneBits(lane)) == 0 || rangeTaken ? TFirstLines::Found
                               : pausing                                       ? TFirstLines::Paused
                                                                               : TFirstLines::Unfound;
}

}  // namespace zelka
