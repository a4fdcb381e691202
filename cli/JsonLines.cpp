// Builds the JSON objects of zelka-search from the lines the search formats, so that both
// outputs of one run always say the same. Written by hand: building them with a JSON library
// made the survey with --json take about twice as long, for a handful of fixed keys.
#include "cli/JsonLines.h"

#include <algorithm>
#include <charconv>

#include "arith/ZelkaErrors.h"
#include "search/AsciiOperators.h"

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

// A result line "%10s=%3d" as the keys value, expression and ascii, without braces.
void AppendResultKeys(std::string_view resultLine, std::string& out)
{
    const std::size_t equals = resultLine.find('=');
    std::string_view expression = resultLine.substr(0, equals);
    std::string_view valueText = resultLine.substr(equals == std::string_view::npos ? resultLine.size() : equals + 1);
    expression.remove_prefix(std::min(expression.find_first_not_of(' '), expression.size()));
    valueText.remove_prefix(std::min(valueText.find_first_not_of(' '), valueText.size()));
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(valueText.data(), valueText.data() + valueText.size(), value);
    if (equals == std::string_view::npos || error != std::errc{} || end != valueText.data() + valueText.size())
        throw TRangeError("range error: '" + std::string(resultLine) + "' is not a result line");
    out += "\"value\":";
    out += std::to_string(value);
    out += ",\"expression\":";
    AppendString(expression, out);
    out += ",\"ascii\":";
    AppendString(AsciiOperators(expression), out);
}

}  // namespace

std::string ResultLineJson(std::string_view digits, std::string_view resultLine)
{
    std::string out = "{\"digits\":";
    AppendString(digits, out);
    out += ',';
    AppendResultKeys(resultLine, out);
    out += '}';
    return out;
}

std::string SurveyLineJson(std::string_view surveyLine)
{
    // "%1d%1d%1d%1d: ", then each result line followed by four spaces.
    constexpr std::string_view Separator = "    ";
    constexpr std::size_t PrefixLength = 6;
    if (surveyLine.size() < PrefixLength || surveyLine.substr(4, 2) != ": ")
        throw TRangeError("range error: '" + std::string(surveyLine) + "' is not a survey line");
    std::string out = "{\"digits\":";
    AppendString(surveyLine.substr(0, 4), out);
    out += ",\"expressions\":[";
    std::string_view rest = surveyLine.substr(PrefixLength);
    while (!rest.empty()) {
        const std::size_t end = rest.find(Separator);
        out += '{';
        AppendResultKeys(rest.substr(0, end), out);
        out += '}';
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + Separator.size());
        if (!rest.empty())
            out += ',';
    }
    out += "]}";
    return out;
}

std::string TargetCountJson(const TTargetCount& count)
{
    return "{\"target\":" + std::to_string(count.Target) + ",\"sets\":" + std::to_string(count.Sets) +
           ",\"strings\":" + std::to_string(count.Strings) + "}";
}

}  // namespace zelka::cli
