// The plain search and survey, written as directly as they are described.
#include "reference/ReferenceSearch.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "catalogue/DigitSets.h"
#include "catalogue/Limits.h"
#include "catalogue/Templates.h"

namespace zelka {

// Fills search with the results for digits, keeping those within the FMin and FMax it already
// holds, so its bounds must be set before the call.
void ReferenceSearchOneSet(TZelkaSearch& search, const TDigitSet& digits)
{
    CheckDigitSet(digits);
    search.FResults.Clear();
    search.FTemplateList = Templates;
    std::set<std::string> seen;
    // The catalogue is visited from its last stored template to its first.
    for (std::size_t storedIndex = TemplateCount; storedIndex >= 1; --storedIndex) {
        const std::string_view t = Templates[storedIndex - 1];
        TFraction value;
        EvaluateTemplate(t, digits, value);
        // Both bounds are inclusive; a failed evaluation or a denominator other than 1 drops the
        // template before any text is rendered.
        if (value.Num == FailedValue || value.Den != 1 || value.Num < search.FMin || value.Num > search.FMax)
            continue;
        std::string expr;
        RenderTemplate(t, digits, expr);
        // Two templates can render the same text, as when digits repeat; the one visited first,
        // with the higher stored index, is kept.
        if (seen.insert(expr).second)
            search.AddResult(expr, value.Num, storedIndex);
    }
}

void ReferenceSearchAllSets(TZelkaSearch& search, TOutputLines& lines)
{
    lines.Clear();
    for (const TDigitSet& digits : AllDigitSets) {
        ReferenceSearchOneSet(search, digits);
        std::string line = FormatSurveyPrefix(digits);
        std::array<TResultLine, TZelkaSearch::SurveyExpressionCount> results;
        // Offsets rather than views, since a later append may move the line's buffer.
        std::array<std::size_t, TZelkaSearch::SurveyExpressionCount> places{};
        // Results past SurveyExpressionCount are left out of the line; with fewer, only the first
        // count entries are filled and passed on.
        const std::size_t count = std::min(results.size(), search.FResults.Count());
        for (std::size_t j = 0; j < count; ++j) {
            results[j] = search.ResultLine(j);
            places[j] = line.size();
            line.append(results[j].Text).append(SurveySeparator);
        }
        // Runs after the last append, when line no longer changes and views into it stay valid.
        for (std::size_t j = 0; j < count; ++j)  // each result line's text, as the part of the line it is
            results[j].Text = std::string_view(line).substr(places[j], results[j].Text.size());
        lines.AppendSurveyLine({digits, std::span(results.data(), count), line});
    }
}

void ReferenceTabulateSets(std::int32_t min, std::int32_t max, TSearchRule rule, std::vector<TSetRow>& rows)
{
    // Checked before rows is cleared, so a bound that raises leaves the caller's rows as they
    // were.
    CheckBound(TBound::Lower, min);
    CheckBound(TBound::Upper, max);
    rows.clear();
    TZelkaSearch search;
    // One search object serves every row; the counts come from SearchFor's results, not from
    // ReferenceSearchOneSet.
    const auto addRow = [&](const TDigitSet& digits) {
        search.SearchFor({digits, min, max, rule});
        rows.push_back({digits, AnswerCountsOfResults(search, digits)});
    };
    if (rule == TSearchRule::Catalogue) {
        for (const TDigitSet& digits : AllDigitSets)
            addRow(digits);
        return;
    }
    // Any rule but Catalogue gets one row per digit string, in index order from 0.
    for (int string = 0; string < DigitStringCount; ++string)
        addRow(DigitStringOf(string));
}

}  // namespace zelka
