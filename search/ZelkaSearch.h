// The search for one digit set and the survey of all digit sets, with their state.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "LaneEvaluation.h"
#include "QuickCatalogue.h"
#include "StringList.h"
#include "TemplateEvaluation.h"

namespace zelka {

// "%10s=%3d": the expression right-aligned in 10 bytes (a rendering is longer, so never
// padded), "=", the value right-aligned in 3 characters.
void FormatResultLine(std::string_view expr, std::int32_t value, std::string& out);

// "%1d%1d%1d%1d: ", such as "0019: ".
std::string FormatSurveyPrefix(const TDigitSet& digits);

class TZelkaSearch {
public:
    // One more than the 7680 forms the catalogue stands for.
    static constexpr std::size_t ValueCapacity = 7681;
    // Expressions shown per digit set in the survey.
    static constexpr std::size_t SurveyExpressionCount = 3;

    // FValues[i] is the value of FResults[i]; entries past FResults.Count() are stale.
    std::array<std::int32_t, ValueCapacity> FValues{};
    // The range, both ends inclusive. The search reads them as they are; an undefined
    // expression is never listed, whatever they hold.
    std::int32_t FMin = 10;
    std::int32_t FMax = 10;
    // The result lines of the last search, in ascending order of value.
    TStringList FResults;

    // Lists in FResults every catalogue expression over A, B, C, D whose absolute value is
    // an integer from FMin to FMax, each rendering once, by value, equal values in the
    // order the catalogue is visited (last stored template first). A digit above 9 raises
    // TRangeError before anything changes.
    void SearchOneSet(std::uint8_t A, std::uint8_t B, std::uint8_t C, std::uint8_t D);

    // Inserts the line for expr after every line of value |value| or less.
    void AddResult(std::string_view expr, std::int32_t value);

    // Clears lines, then appends one line for each of the 715 non-decreasing digit sets
    // 0000 to 9999: its prefix and its first three result lines, each followed by four
    // spaces. Afterwards FResults holds the result of 9999.
    void SearchAllSets(TOutputLines& lines);

private:
    // SearchOneSet stopped after lineLimit lines, which are then the same as the first
    // lineLimit lines of the whole result.
    void Search(const TDigitSet& digits, std::size_t lineLimit);

    // Appends the survey lines of laneCount digit sets (at most LaneCount), found together.
    void SurveyLanes(const TLaneDigitSets& digitSets, std::size_t laneCount, TOutputLines& lines);

    // Scratch space reused from search to search, so that a search allocates little.
    std::string FLineBuffer;  // AddResult's line
    std::vector<TQuickValue> FNodeValues;  // the catalogue's evaluation
    TLaneValues FLaneValues;  // the survey's evaluation, LaneCount sets at a time
    std::vector<TLaneMask> FVisitLanes;  // MarkVisitsOfTwoValues's masks
    std::vector<TLaneMask> FNextVisitLanes;  // and its masks of the next value
};

}  // namespace zelka
