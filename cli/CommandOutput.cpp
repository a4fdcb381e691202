// Writes the search's lines to standard output, as they are or as JSON.
#include "cli/CommandOutput.h"

#include <algorithm>

#include "arith/ZelkaErrors.h"
#include "cli/JsonLines.h"
#include "cli/StandardOutput.h"
#include "cli/TableColumns.h"

namespace zelka::cli {

void TCommandOutput::Append(std::string_view line)
{
    if (FJson)
        throw TZelkaError("a line of text alone has no JSON form: '" + std::string(line) + "'");
    WriteLine(line);
}

void TCommandOutput::AppendResult(const TResultLine& line)
{
    if (FJson)
        WriteLine(ResultLineJson(FDigits, line));
    else
        WriteLine(line.Text);
}

void TCommandOutput::AppendSurveyLine(const TSurveyLine& line)
{
    if (!FJson) {
        WriteLine(line.Text);
        return;
    }
    // The rows are in ascending order of digits, as the survey's sets.
    const auto row = std::lower_bound(FSetRows.begin(), FSetRows.end(), line.Digits,
                                      [](const TSetRow& r, const TDigitSet& digits) { return r.Digits < digits; });
    if (row == FSetRows.end() || row->Digits != line.Digits)
        throw TZelkaError("no counts for the survey's set " + DigitsText(line.Digits));
    WriteLine(SurveyLineJson(line, row->Counts));
}

}  // namespace zelka::cli
