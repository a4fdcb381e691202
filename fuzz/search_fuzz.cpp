// Fuzzes the fast searches against the plain reference: any four digit bytes and bounds
// from the least to the greatest int32, to the one-set search and, when the input asks, the survey. Both give the same
// lines and data, or both raise the same digit error.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include "arith/ZelkaErrors.h"
#include "catalogue/DigitSets.h"
#include "catalogue/Limits.h"
#include "reference/ReferenceSearch.h"
#include "search/ZelkaSearch.h"
#include "tests/support/RecordedLines.h"

namespace {

using namespace zelka;

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// A bound from two bytes, most of them near the values (0 to 6561) and some beyond them, or
// the least or greatest int32 when its flag is set.
std::int32_t BoundAt(const std::uint8_t* data, bool extreme, std::int32_t extremeValue)
{
    std::int16_t near = 0;
    std::memcpy(&near, data, sizeof near);
    return extreme ? extremeValue : near;
}

// The plain survey's lines for min to max. The plain survey of 715 plain searches is too slow
// to run for each input, so each set's plain search over every value (no value is below 0
// or above 6561) is made once, and its lines in range taken: the plain search's lines for a
// range are exactly those, in the same order.
TRecordedLines ReferenceSurvey(std::int32_t min, std::int32_t max)
{
    static const std::vector<TRecordedLines> wholeSearches = [] {
        std::vector<TRecordedLines> searches(DigitSetCount);
        TZelkaSearch search;
        search.FMin = 0;
        search.FMax = 6561;
        for (std::size_t set = 0; set < DigitSetCount; ++set) {
            ReferenceSearchOneSet(search, AllDigitSets[set]);
            search.WriteResults(searches[set]);
        }
        return searches;
    }();
    TRecordedLines survey;
    for (std::size_t set = 0; set < DigitSetCount; ++set) {
        TRecordedLine line{TRecordedLine::Survey, AllDigitSets[set], {}, FormatSurveyPrefix(AllDigitSets[set])};
        for (const TRecordedLine& result : wholeSearches[set].Lines) {
            const TRecordedResult& r = result.Results.at(0);
            if (r.Value < min || r.Value > max || line.Results.size() == TZelkaSearch::SurveyExpressionCount)
                continue;
            line.Results.push_back(r);
            line.Results.back().PlaceInLine = static_cast<std::ptrdiff_t>(line.LineText.size());  // a part of the line
            line.LineText += r.Text + std::string(SurveySeparator);
        }
        survey.Lines.push_back(line);
    }
    return survey;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Four digit bytes, two bounds of two bytes, and the flags: the survey, and each bound at
    // its int32 extreme.
    if (size < 9)
        return 0;
    const TDigitSet digits{data[0], data[1], data[2], data[3]};
    const std::uint8_t flags = data[8];
    const std::int32_t min = BoundAt(data + 4, (flags & 2) != 0, std::numeric_limits<std::int32_t>::min());
    const std::int32_t max = BoundAt(data + 6, (flags & 4) != 0, std::numeric_limits<std::int32_t>::max());
    const bool survey = (flags & 1) != 0;

    TZelkaSearch fast, reference;
    fast.FMin = reference.FMin = min;
    fast.FMax = reference.FMax = max;
    bool fastRaised = false, referenceRaised = false;
    try {
        fast.SearchOneSet(digits[0], digits[1], digits[2], digits[3]);
    } catch (const TDigitRangeError&) {
        fastRaised = true;
    }
    try {
        ReferenceSearchOneSet(reference, digits);
    } catch (const TDigitRangeError&) {
        referenceRaised = true;
    }
    Require(fastRaised == referenceRaised);
    if (!fastRaised) {
        TRecordedLines fastLines, referenceLines;
        fast.WriteResults(fastLines);
        reference.WriteResults(referenceLines);
        Require(fastLines.Lines == referenceLines.Lines);
    }

    if (survey) {
        TRecordedLines lines;
        fast.SearchAllSets(lines);
        Require(lines.Lines == ReferenceSurvey(min, max).Lines);
    }
    return 0;
}
