// Builds the JSON objects of zelka-search from the lines the search hands over as data, so
// that both outputs of one run always say the same. Written by hand: building them with a JSON
// library made the survey with --json take about twice as long, for a handful of fixed keys.
#include "cli/JsonLines.h"

#include <string_view>

#include "cli/TableColumns.h"
#include "texts/AsciiOperators.h"
#include "texts/Utf8Text.h"

namespace zelka::cli {

namespace {

// Appends text as a JSON string: quoted, with quotation marks, backslashes and control
// characters escaped; UTF-8 passes as it is.
void AppendString(std::string_view text, std::string& out)
{
    constexpr std::string_view Hex = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            out += "\\u00";
            out += Hex[byte >> 4];
            out += Hex[byte & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
}

// "name": with a comma before it unless it is the object's first key.
void AppendKey(std::string_view name, std::string& out)
{
    if (out.back() != '{')
        out += ',';
    out += '"';
    out += name;
    out += "\":";
}

void AppendNumber(std::string_view name, std::int32_t number, std::string& out)
{
    AppendKey(name, out);
    out += std::to_string(number);
}

// "digits": the four digits, A to D, as one string such as "0019".
void AppendDigitsKey(const TDigitSet& digits, std::string& out)
{
    AppendKey(set_column::Digits, out);
    out += '"';
    out += DigitsText(digits);
    out += '"';
}

// A result line as the keys value, expression and ascii, without braces.
void AppendResultKeys(const TResultLine& line, std::string& out)
{
    out += "\"value\":";
    out += std::to_string(line.Value);
    out += ",\"expression\":";
    AppendString(line.Expression, out);
    out += ",\"ascii\":";
    AppendString(AsciiOperators(line.Expression), out);
}

}  // namespace

std::string ResultLineJson(const TDigitSet& digits, const TResultLine& line)
{
    std::string out = "{";
    AppendDigitsKey(digits, out);
    out += ',';
    AppendResultKeys(line, out);
    out += '}';
    return out;
}

std::string SurveyLineJson(const TSurveyLine& line, const TAnswerCounts& counts)
{
    std::string out = "{";
    AppendDigitsKey(line.Digits, out);
    AppendNumber(set_column::Lines, counts.Lines, out);
    AppendNumber(set_column::Distinct, counts.Distinct, out);
    AppendNumber(set_column::Level, counts.Level, out);
    out += ",\"expressions\":[";
    for (std::size_t i = 0; i < line.Results.size(); ++i) {
        if (i > 0)
            out += ',';
        out += '{';
        AppendResultKeys(line.Results[i], out);
        out += '}';
    }
    out += "]}";
    return out;
}

std::string TargetCountJson(const TTargetCount& count)
{
    std::string out = "{";
    AppendNumber(StatisticsColumns[0], count.Target, out);
    AppendNumber(StatisticsColumns[1], count.Sets, out);
    AppendNumber(StatisticsColumns[2], count.Strings, out);
    out += '}';
    return out;
}

std::string SetRowJson(const TSetRow& row)
{
    std::string out = "{";
    AppendDigitsKey(row.Digits, out);
    AppendNumber(set_column::Lines, row.Counts.Lines, out);
    AppendNumber(set_column::Distinct, row.Counts.Distinct, out);
    AppendKey(set_column::Fraction, out);
    out += row.Counts.Fraction ? "true" : "false";
    AppendNumber(set_column::Level, row.Counts.Level, out);
    out += '}';
    return out;
}

std::string CheckJson(const TDigitSet& digits, std::string_view input, const TCheckResult& result)
{
    std::string out = "{";
    AppendDigitsKey(digits, out);
    AppendKey("input", out);
    // Shown safely, as a message names what was typed: the JSON stays UTF-8, and a byte that
    // is not UTF-8 (\xff) is told apart from a backslash typed (\\).
    AppendString(ShownSafely(input), out);
    AppendKey("solution", out);
    out += result.Solution ? "true" : "false";
    if (result.Evaluated) {
        AppendKey("value", out);
        if (result.Value.Den == 1)
            out += std::to_string(result.Value.Num);
        else
            AppendString(FractionText(result.Value), out);
    }
    if (result.Solution) {
        AppendKey("expression", out);
        AppendString(result.Expression, out);
    } else {
        AppendKey("reason", out);
        AppendString(ReasonName(result.Reason), out);
        AppendKey("message", out);
        AppendString(result.Message, out);
    }
    out += '}';
    return out;
}

std::string HintJson(const TDigitSet& digits, std::size_t step, const THint& hint)
{
    std::string out = "{";
    AppendDigitsKey(digits, out);
    AppendNumber("step", static_cast<std::int32_t>(step), out);
    AppendKey("caption", out);
    AppendString(hint.Caption, out);
    AppendKey("hint", out);
    AppendString(hint.Text, out);
    out += '}';
    return out;
}

std::string DigitsJson(const TDigitSet& digits)
{
    std::string out = "{";
    AppendDigitsKey(digits, out);
    out += '}';
    return out;
}

std::string WorksheetPuzzleJson(const TWorksheetPuzzle& puzzle)
{
    std::string out = "{";
    AppendNumber("number", puzzle.Number, out);
    AppendDigitsKey(puzzle.Digits, out);
    AppendNumber("level", puzzle.Level, out);
    AppendNumber("distinct", puzzle.Distinct, out);
    out += puzzle.Fraction ? ",\"fraction\":true" : ",\"fraction\":false";
    out += ",\"answers\":[";
    for (std::size_t k = 0; k < puzzle.Answers.size(); ++k) {
        if (k > 0)
            out += ',';
        AppendString(puzzle.Answers[k], out);
    }
    out += "]}";
    return out;
}

}  // namespace zelka::cli
