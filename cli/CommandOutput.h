// The lines of a search or a survey on zelka-search's standard output, as text or as JSON Lines.
#pragma once

#include <span>
#include <string_view>

#include "search/OutputLines.h"
#include "stats/SetsTable.h"

namespace zelka::cli {

// Writes each line as it comes, with its newline; raises TWriteError when it cannot.
class TCommandOutput final : public TOutputLines {
public:
    // digits name the set of a one-set search in its JSON lines; a survey's JSON lines take
    // each set's counts from setRows (TabulateSets over the survey's range).
    explicit TCommandOutput(bool json, const TDigitSet& digits = {}, std::span<const TSetRow> setRows = {})
        : FJson(json), FDigits(digits), FSetRows(setRows)
    {
    }

    void Clear() override {}  // nothing is written before the lines
    // A line given as text alone, which has no JSON form: raises TZelkaError with --json.
    void Append(std::string_view line) override;
    void AppendResult(const TResultLine& line) override;
    // With --json, raises TZelkaError for a set that setRows lack.
    void AppendSurveyLine(const TSurveyLine& line) override;

private:
    bool FJson;
    TDigitSet FDigits;
    std::span<const TSetRow> FSetRows;
};

}  // namespace zelka::cli
