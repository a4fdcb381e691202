// The lines of a search or a survey on zelka-search's standard output, as text or as JSON Lines.
#pragma once

#include <string_view>

#include "search/OutputLines.h"

namespace zelka::cli {

// Writes each line as it comes, with its newline; raises TWriteError when it cannot.
class TCommandOutput final : public TOutputLines {
public:
    // digits name the set of a one-set search in its JSON lines.
    explicit TCommandOutput(bool json, const TDigitSet& digits = {}) : FJson(json), FDigits(digits) {}

    void Clear() override {}  // nothing is written before the lines
    // A line given as text alone, which has no JSON form: raises TZelkaError with --json.
    void Append(std::string_view line) override;
    void AppendResult(const TResultLine& line) override;
    void AppendSurveyLine(const TSurveyLine& line) override;

private:
    bool FJson;
    TDigitSet FDigits;
};

}  // namespace zelka::cli
