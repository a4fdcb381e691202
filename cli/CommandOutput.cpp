// Writes the search's lines to standard output, as they are or as JSON.
#include "cli/CommandOutput.h"

#include "arith/ZelkaErrors.h"
#include "cli/JsonLines.h"
#include "cli/StandardOutput.h"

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
    if (FJson)
        WriteLine(SurveyLineJson(line));
    else
        WriteLine(line.Text);
}

}  // namespace zelka::cli
