// Builds the JSON objects of zelka-search from the lines the search hands over as data, so
// that both outputs of one run always say the same. Written by hand: building them with a JSON
// library made the survey with --json take about twice as long, for a handful of fixed keys.
#include "cli/JsonLines.h"

#include <string_view>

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

// "digits": the four digits, A to D, as one string such as "0019".
void AppendDigitsKey(const TDigitSet& digits, std::string& out)
{
    out += "\"digits\":\"";
    for (const std::uint8_t digit : digits)
        out += static_cast<char>('0' + digit);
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

std::string SurveyLineJson(const TSurveyLine& line)
{
    std::string out = "{";
    AppendDigitsKey(line.Digits, out);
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
    return "{\"target\":" + std::to_string(count.Target) + ",\"sets\":" + std::to_string(count.Sets) +
           ",\"strings\":" + std::to_string(count.Strings) + "}";
}

}  // namespace zelka::cli
