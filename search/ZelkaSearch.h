// The search for one digit set and the survey of all digit sets, with their state.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "search/LaneEvaluation.h"
#include "search/QuickCatalogue.h"
#include "search/StringList.h"
#include "search/TemplateEvaluation.h"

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
    // What else FResults[i] is made of, as ResultLine gives it.
    struct TLineFacts {
        std::uint16_t StoredIndex;  // of the template, 1 to TemplateCount; 0 for text alone
        std::uint32_t ExpressionLength;  // in bytes
    };
    std::array<TLineFacts, ValueCapacity> FLineFacts{};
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

    // Inserts the line for expr after every line of value |value| or less; storedIndex names
    // the template it renders (Templates[storedIndex - 1]), or 0 for none.
    void AddResult(std::string_view expr, std::int32_t value, std::size_t storedIndex = 0);

    // FResults[index] with its value, template and rendering; raises TRangeError beyond Count().
    TResultLine ResultLine(std::size_t index) const;
    // Clears lines, then hands them every line of FResults, in order (AppendResult).
    void WriteResults(TOutputLines& lines) const;

    // Clears lines, then appends one line for each of the 715 non-decreasing digit sets
    // 0000 to 9999: its prefix and its first three result lines, each followed by four
    // spaces. Afterwards FResults holds the result of 9999.
    void SearchAllSets(TOutputLines& lines);

private:
    // What the survey found of one digit set's first lines: the templates, by visit, and
    // their values, all of them (Found), those before a pause (Paused), or too few to go
    // on with (Unfound: the set is searched the ordinary way).
    struct TFirstLines {
        enum TProgress : std::uint8_t { Paused, Found, Unfound };
        std::array<std::uint16_t, SurveyExpressionCount> Visit{};
        std::array<std::int32_t, SurveyExpressionCount> Value{};
        std::size_t Count = 0;
        TProgress Progress = Paused;
    };

    // SearchOneSet stopped after lineLimit lines, which are then the same as the first
    // lineLimit lines of the whole result.
    void Search(const TDigitSet& digits, std::size_t lineLimit);

    // Goes on looking for the first lines of the given digit sets (numbers in the survey's
    // order), LaneCount side by side, from FFirstLines: the first value from resumeVisit (a
    // multiple of VisitChunkSize) on. At pauseVisit, lanes still short pause when few are.
    // Updates each set's FFirstLines, and appends the sets paused to paused.
    void FindFirstLines(std::span<const std::uint16_t> sets, std::size_t resumeVisit, std::size_t pauseVisit,
                        std::vector<std::uint16_t>& paused);

    // FindFirstLines for laneCount digit sets (at most LaneCount) at once, found holding
    // their FFirstLines.
    void SurveyLanes(const TLaneDigitSets& digitSets, std::size_t laneCount, std::size_t resumeVisit,
                     std::size_t pauseVisit, std::span<TFirstLines, LaneCount> found);

    // Scratch space reused from search to search, so that a search allocates little.
    std::string FLineBuffer;  // AddResult's line
    std::vector<TQuickValue> FNodeValues;  // the catalogue's evaluation
    TLaneValues FLaneValues;  // the survey's evaluation, LaneCount sets at a time
    std::vector<TLaneMask> FVisitLanes;  // MarkVisitChunk's masks
    std::vector<TLaneMask> FNextVisitLanes;  // and its masks of the next value
    std::vector<TFirstLines> FFirstLines;  // of each set in the survey
    std::vector<std::uint16_t> FSetsToSurvey;  // in the survey's round
    std::vector<std::uint16_t> FPausedSets;  // by the survey's round
};

}  // namespace zelka
