// How a search runs: evaluate the whole catalogue, keep what is in range, order by value,
// render, drop repeated renderings, add the lines.
#include "ZelkaSearch.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <span>
#include <utility>

#include "CheckedInt.h"
#include "QuickCatalogue.h"
#include "SeenList.h"
#include "Templates.h"
#include "ZelkaErrors.h"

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

// "=" and the value right-aligned in 3 characters at p; returns the end.
char* WriteEqualsValue(std::int32_t value, char* p)
{
    constexpr std::size_t ValueWidth = 3;
    if (value >= 0 && value <= 999) {
        std::memcpy(p, ShortValueTexts[static_cast<std::size_t>(value)].data(), 4);
        return p + 4;
    }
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

// FormatResultLineInto for a rendering, which is copied whole, a fixed length being the
// quickest to copy: out has room for TRenderedText::MaxLength + ResultLineExtra bytes.
std::size_t FormatRenderingLineInto(const TRenderedText& expr, std::int32_t value, char* out)
{
    if (expr.Length < ExprWidth)  // never so for the catalogue's renderings
        return FormatResultLineInto(expr.Text(), value, out);
    std::memcpy(out, expr.Bytes.data(), TRenderedText::MaxLength);
    return static_cast<std::size_t>(WriteEqualsValue(value, out + expr.Length) - out);
}

// The most FormatRenderingLineInto writes.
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

// Sorts keys, given in order of their low lowBits bits, by the rest of them, below 2^16:
// two stable passes, each placing the keys by one byte, which for the few hundred keys of a
// search is quicker than comparing. A pass where every key has the same byte is skipped.
void SortKeysByHighBits(std::span<std::uint32_t> keys, unsigned lowBits)
{
    constexpr std::size_t PassCount = 2;
    const auto byteOf = [lowBits](std::uint32_t key, std::size_t pass) { return key >> (lowBits + 8 * pass) & 0xFF; };
    std::array<std::array<std::uint32_t, 256>, PassCount> counts{};
    for (const std::uint32_t key : keys)
        for (std::size_t pass = 0; pass < PassCount; ++pass)
            ++counts[pass][byteOf(key, pass)];
    std::array<std::uint32_t, TemplateCount> scratch;
    std::span<std::uint32_t> from = keys, to(scratch.data(), keys.size());
    for (std::size_t pass = 0; pass < PassCount && !keys.empty(); ++pass) {
        std::array<std::uint32_t, 256>& next = counts[pass];  // the counts, then where each byte goes next
        if (next[byteOf(from[0], pass)] == keys.size())
            continue;
        std::uint32_t position = 0;
        for (std::uint32_t& count : next)
            position += std::exchange(count, position);
        for (const std::uint32_t key : from)
            to[next[byteOf(key, pass)]++] = key;
        std::swap(from, to);
    }
    if (from.data() != keys.data())
        std::copy(from.begin(), from.end(), keys.begin());
}

}  // namespace

void FormatResultLine(std::string_view expr, std::int32_t value, std::string& out)
{
    out.resize(expr.size() + ResultLineExtra);
    out.resize(FormatResultLineInto(expr, value, out.data()));
}

namespace {

// FormatSurveyPrefix into line, in place of what it held: a line reused from set to set
// allocates nothing.
void AssignSurveyPrefix(const TDigitSet& digits, std::string& line)
{
    if (std::max({digits[0], digits[1], digits[2], digits[3]}) <= 9) {  // always so in a survey
        const std::array<char, 6> prefix = {static_cast<char>('0' + digits[0]), static_cast<char>('0' + digits[1]),
                                            static_cast<char>('0' + digits[2]), static_cast<char>('0' + digits[3]), ':', ' '};
        line.assign(prefix.data(), prefix.size());
        return;
    }
    line.clear();
    for (const std::uint8_t digit : digits) {
        if (digit > 9)
            line += std::to_string(digit);
        else
            line += static_cast<char>('0' + digit);
    }
    line += ": ";
}

// Two templates can render alike only when digits repeat: distinct templates over distinct
// digits read differently.
bool DigitsRepeat(const TDigitSet& digits)
{
    return digits[0] == digits[1] || digits[0] == digits[2] || digits[0] == digits[3] || digits[1] == digits[2] ||
           digits[1] == digits[3] || digits[2] == digits[3];
}

}  // namespace

std::string FormatSurveyPrefix(const TDigitSet& digits)
{
    std::string prefix;
    AssignSurveyPrefix(digits, prefix);
    return prefix;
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

    // The templates whose value is an integer in range, as keys value * 1024 + visit, where
    // visit counts from the last stored template. Sorting the keys gives the order that
    // AddResult's stable insertion gives when called in visiting order: by value, equal
    // values as visited.
    constexpr unsigned VisitBits = 10;
    static_assert(TemplateCount <= (1u << VisitBits));  // the one catalogue the search uses
    std::array<std::uint32_t, TemplateCount> keyOfRoot;
    const std::size_t firstRoot = catalogue.FirstRoot();
    const std::span<const std::uint16_t> visitOfRoot = catalogue.VisitsInRootOrder();
    // Every root's key, or NotListed, in a loop without branches that the compiler turns
    // into SIMD code. This is IntegerValueInRange made for the catalogue's values, whose
    // numerators and denominators stay within 6561: a float division then gives a whole
    // quotient exactly, and never rounds a fraction to a whole number (a fraction is at
    // least 1/6561 of itself away from one, far above the rounding of 2^-24).
    constexpr std::uint32_t NotListed = 0xFFFF'FFFF;  // above every key
    const TQuickValue* rootValues = values.data() + firstRoot;
    const std::uint16_t* visits = visitOfRoot.data();
    const std::int32_t min = FMin, max = FMax;
    for (std::size_t root = 0; root < templateCount; ++root) {
        const std::int32_t num = std::abs(rootValues[root].Num), den = std::abs(rootValues[root].Den);
        const std::int32_t divisor = den + (den == 0);
        const auto whole = static_cast<std::int32_t>(static_cast<float>(num) / static_cast<float>(divisor));
        const bool listed = (den != 0) & (whole * den == num) & (whole >= min) & (whole <= max);
        const std::uint32_t key = static_cast<std::uint32_t>(whole) << VisitBits | visits[root];
        keyOfRoot[root] = listed ? key : NotListed;
    }
    // The listed keys to the front, in visiting order.
    const std::span<const std::uint16_t> rootOfVisit = catalogue.RootsInVisitingOrder();
    std::array<std::uint32_t, TemplateCount> listedKeys;
    std::size_t keyCount = 0;
    for (const std::uint16_t root : rootOfVisit) {
        listedKeys[keyCount] = keyOfRoot[root];
        keyCount += keyOfRoot[root] != NotListed;
    }

    // The survey needs three lines, so only the smallest keys are put in order at first;
    // repeated renderings may take the walk below further, and then more are ordered.
    const auto begin = listedKeys.begin();
    const auto end = begin + static_cast<std::ptrdiff_t>(keyCount);
    std::size_t orderedCount = 0;
    const auto orderUpTo = [&](std::size_t count) {
        const std::size_t newCount = std::min(keyCount, count);
        // The counting passes pay off from a few dozen keys; the keys are still in visiting
        // order, their values below 6562.
        if (newCount == keyCount && orderedCount == 0 && keyCount >= 64)
            SortKeysByHighBits(std::span(listedKeys.data(), keyCount), VisitBits);
        else if (newCount == keyCount)
            std::sort(begin + static_cast<std::ptrdiff_t>(orderedCount), end);
        else
            std::partial_sort(begin + static_cast<std::ptrdiff_t>(orderedCount), begin + static_cast<std::ptrdiff_t>(newCount), end);
        orderedCount = newCount;
    };
    orderUpTo(lineLimit);

    // Two templates that render alike have the same value, so the first of them in this
    // order is also the first visited: the one listed.
    const bool digitsRepeat = DigitsRepeat(digits);
    TSeenList seen(digitsRepeat ? std::min(keyCount, lineLimit) : 0);
    for (std::size_t k = 0; k < keyCount && FResults.Count() < lineLimit; ++k) {
        if (k == orderedCount)
            orderUpTo(2 * k);
        const std::size_t visit = listedKeys[k] & ((1u << VisitBits) - 1);
        const auto value = static_cast<std::int32_t>(listedKeys[k] >> VisitBits);
        // What AddResult does, with nothing to check (the values come in order, none
        // negative), and the line written once, straight into the list.
        char* const line = FResults.AppendRoom(RenderingLineRoom);
        const std::size_t exprLength = catalogue.RenderVisitInto(visit, digits, line);
        if (digitsRepeat && !seen.IsNew(std::string_view(line, exprLength)))
            continue;
        FValues[FResults.Count()] = value;
        FResults.AppendWritten(FinishResultLine(line, exprLength, value));
    }
}

void TZelkaSearch::AddResult(std::string_view expr, std::int32_t value)
{
    const std::int32_t absolute = CheckedAbs(value);
    std::size_t position = FResults.Count();
    if (position >= ValueCapacity)
        throw TRangeError("more than " + std::to_string(ValueCapacity) + " result lines");
    while (position > 0 && absolute < FValues[position - 1]) {
        FValues[position] = FValues[position - 1];
        --position;
    }
    FValues[position] = absolute;
    // A rendering's line is made on the stack; only a longer text needs FLineBuffer.
    std::array<char, TRenderedText::MaxLength + ResultLineExtra> line;
    if (expr.size() <= TRenderedText::MaxLength) {
        FResults.Insert(position, std::string_view(line.data(), FormatResultLineInto(expr, value, line.data())));
    } else {
        FormatResultLine(expr, value, FLineBuffer);
        FResults.Insert(position, FLineBuffer);
    }
}

void TZelkaSearch::SearchAllSets(TOutputLines& lines)
{
    lines.Clear();
    // The 715 non-decreasing digit sets, LaneCount at a time; the last one, 9999, searched
    // alone, as its whole result is kept in FResults.
    std::vector<TDigitSet> sets;
    for (std::uint8_t a = 0; a <= 9; ++a)
        for (std::uint8_t b = a; b <= 9; ++b)
            for (std::uint8_t c = b; c <= 9; ++c)
                for (std::uint8_t d = c; d <= 9; ++d)
                    sets.push_back({a, b, c, d});
    const std::size_t lastSet = sets.size() - 1;
    for (std::size_t first = 0; first < lastSet; first += LaneCount) {
        const std::size_t laneCount = std::min(LaneCount, lastSet - first);
        TLaneDigitSets batch;
        for (std::size_t lane = 0; lane < LaneCount; ++lane)
            batch[lane] = sets[first + std::min(lane, laneCount - 1)];  // spare lanes repeat the last set
        SurveyLanes(batch, laneCount, lines);
    }

    Search(sets[lastSet], std::numeric_limits<std::size_t>::max());
    std::string line;
    AssignSurveyPrefix(sets[lastSet], line);
    for (std::size_t j = 0; j < SurveyExpressionCount && j < FResults.Count(); ++j) {
        line += FResults[j];
        line += SurveySeparator;
    }
    lines.Append(line);
}

void TZelkaSearch::SurveyLanes(const TLaneDigitSets& digitSets, std::size_t laneCount, TOutputLines& lines)
{
    // A set's first lines are its templates of the smallest values, each value's in visiting
    // order. So the values are taken one at a time from FMin, all lanes at once, until each
    // lane has its lines; most sets have them at the first value or two. A lane still short
    // after a few values is searched the ordinary way.
    constexpr std::int32_t ValuePassLimit = 4;
    const TQuickCatalogue& catalogue = TQuickCatalogue::Instance();
    const TLaneKernel kernel = SearchLaneKernel();
    EvaluateLanes(kernel, catalogue, digitSets, FLaneValues);
    FVisitLanes.resize((catalogue.TemplateCount() + 3) / 4 * 4);  // whole fours; the spare entries stay 0
    FNextVisitLanes.resize(FVisitLanes.size());

    struct TFirstLines {
        std::array<TRenderedText, SurveyExpressionCount> Expr;
        std::array<std::int32_t, SurveyExpressionCount> Value;
        std::size_t Count = 0;
    };
    std::array<TFirstLines, LaneCount> found{};
    TLaneMask openLanes = 0;  // lanes that may take more lines
    TLaneMask repeatLanes = 0;  // lanes whose digits repeat, where renderings may too
    for (std::size_t lane = 0; lane < laneCount; ++lane) {
        openLanes |= LaneBits(lane);
        repeatLanes |= DigitsRepeat(digitSets[lane]) ? LaneBits(lane) : 0;
    }
    std::int64_t value = FMin;
    for (; openLanes != 0 && value <= FMax && value < std::int64_t{FMin} + ValuePassLimit; ++value) {
        const auto v = static_cast<std::int32_t>(value);
        // One pass over the roots marks two values: this one and the next.
        const bool firstOfTwo = (value - FMin) % 2 == 0;
        if (firstOfTwo)
            MarkVisitsOfTwoValues(kernel, catalogue, FLaneValues, v, FVisitLanes, FNextVisitLanes);
        const std::vector<TLaneMask>& masks = firstOfTwo ? FVisitLanes : FNextVisitLanes;
        for (std::size_t visit = 0; visit < catalogue.TemplateCount() && openLanes != 0; ++visit) {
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
                if (!LaneValueIs(catalogue, FLaneValues, visit, lane, v))
                    continue;
                TFirstLines& f = found[lane];
                const TRenderedText expr = catalogue.RenderVisit(visit, digitSets[lane]);
                // A repeated rendering is of the same value and was met earlier in this pass.
                const bool repeated = (repeatLanes & LaneBits(lane)) != 0 && std::any_of(f.Expr.begin(), f.Expr.begin() + static_cast<std::ptrdiff_t>(f.Count),
                                                  [&](const TRenderedText& e) { return e.Text() == expr.Text(); });
                if (repeated)
                    continue;
                f.Expr[f.Count] = expr;
                f.Value[f.Count] = v;
                if (++f.Count == SurveyExpressionCount)
                    openLanes &= ~LaneBits(lane);
            }
        }
    }
    const bool allValuesTaken = value > FMax;

    std::string line;
    for (std::size_t lane = 0; lane < laneCount; ++lane) {
        AssignSurveyPrefix(digitSets[lane], line);
        if ((openLanes & LaneBits(lane)) != 0 && !allValuesTaken) {
            Search(digitSets[lane], SurveyExpressionCount);
            for (std::size_t j = 0; j < FResults.Count(); ++j) {
                line += FResults[j];
                line += SurveySeparator;
            }
        } else {
            for (std::size_t j = 0; j < found[lane].Count; ++j) {
                std::array<char, RenderingLineRoom> result;
                line.append(result.data(), FormatRenderingLineInto(found[lane].Expr[j], found[lane].Value[j], result.data()));
                line += SurveySeparator;
            }
        }
        lines.Append(line);
    }
}

}  // namespace zelka
