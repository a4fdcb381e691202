// The search's state and its two modes: the search for one digit set (OneSetSearch.cpp) and
// the survey of all digit sets (Survey.cpp).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/SearchRequest.h"
#include "catalogue/SharedNodeCatalogue.h"
#include "catalogue/TemplateEvaluation.h"
#include "catalogue/Templates.h"
#include "search/OutputLines.h"
#include "search/ResultLines.h"
#include "search/StringList.h"

namespace zelka {

class TZelkaSearch {
public:
    // One more than the 7680 forms the catalogue stands for.
    static constexpr std::size_t ValueCapacity = 7681;
    // Expressions shown per digit set in the survey.
    static constexpr std::size_t SurveyExpressionCount = 3;

    TZelkaSearch();
    ~TZelkaSearch();

    // FValues[i] is the value of FResults[i]; entries past FResults.Count() are stale.
    std::array<std::int32_t, ValueCapacity> FValues{};
    // What else FResults[i] is made of, as ResultLine gives it.
    struct TLineFacts {
        std::uint16_t StoredIndex;  // of the template, 1 to TemplateCount; 0 for text alone
        std::uint32_t ExpressionLength;  // in bytes
    };
    std::array<TLineFacts, ValueCapacity> FLineFacts{};
    // The templates the lines' stored indices name: the catalogue's, or the ticket rule's.
    std::span<const std::string_view> FTemplateList = Templates;
    // The range, both ends inclusive. The search reads them as they are; an undefined
    // expression is never listed, whatever they hold.
    std::int32_t FMin = 10;
    std::int32_t FMax = 10;
    // Under the ticket rule SearchOneSet keeps the digits in the order given and lists each
    // calculation whose value itself (not its absolute value) is a whole number in range,
    // once, without the bars (InOrderSearch.cpp). The survey keeps the catalogue's rule.
    TSearchRule FRule = TSearchRule::Catalogue;
    // The result lines of the last search, in ascending order of value.
    TStringList FResults;

    // Lists in FResults every catalogue expression over A, B, C, D whose absolute value is
    // an integer from FMin to FMax, each rendering once, by value, equal values in the
    // order the catalogue is visited (last stored template first); under the ticket rule (FRule), its
    // rule's lines. A digit above 9 raises TDigitRangeError before anything changes.
    void SearchOneSet(std::uint8_t A, std::uint8_t B, std::uint8_t C, std::uint8_t D);
    // SearchOneSet of the request's digits, its range and rule taken into FMin, FMax and FRule
    // first; raises TBoundRangeError for a bound outside its limits, before anything changes.
    void SearchFor(const TSearchRequest& request);

    // Clears lines, then appends one line for each of the 715 non-decreasing digit sets
    // 0000 to 9999: its prefix and its first three result lines, each followed by four
    // spaces (AppendSurveyLine). Afterwards FResults holds the result of 9999.
    void SearchAllSets(TOutputLines& lines);

    // Inserts the line for expr after every line of value |value| or less; storedIndex names
    // the template it renders (FTemplateList[storedIndex - 1]), or 0 for none.
    void AddResult(std::string_view expr, std::int32_t value, std::size_t storedIndex = 0);

    // FResults[index] with its value, template and rendering; raises TRangeError beyond Count().
    TResultLine ResultLine(std::size_t index) const;
    // Clears lines, then hands them every line of FResults, in order (AppendResult).
    void WriteResults(TOutputLines& lines) const;

    // The survey's scratch space, reused from survey to survey (Survey.cpp).
    struct TSurveyScratch;

private:
    friend class TSurvey;

    // SearchOneSet under the ticket rule.
    void SearchInOrder(const TDigitSet& digits);

    // SearchOneSet stopped after lineLimit lines, which are then the same as the first
    // lineLimit lines of the whole result.
    void Search(const TDigitSet& digits, std::size_t lineLimit);

    // Scratch space reused from search to search, so that a search allocates little.
    std::string FLineBuffer;  // AddResult's line
    TSharedNodeCatalogue::TNodeValues FNodeValues;  // the catalogue's evaluation
    std::unique_ptr<TSurveyScratch> FSurveyScratch;
};

}  // namespace zelka
