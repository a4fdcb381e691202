// Builds the JSON objects of zelka-search from the lines the search formats, so that both
// outputs of one run always say the same.
#include "JsonLines.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "ZelkaErrors.h"

namespace zelka::cli {

namespace {

// Keys in the order they are added.
using TJson = nlohmann::ordered_json;

// A result line "%10s=%3d" as value, expression and ascii keys.
void AddResultKeys(std::string_view resultLine, TJson& object)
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
    object["value"] = value;
    object["expression"] = expression;
    object["ascii"] = AsciiOperators(expression);
}

}  // namespace

std::string AsciiOperators(std::string_view rendering)
{
    std::string ascii(rendering);
    for (const char op : {'+', '-', '*', '/'}) {
        const std::string_view symbol = OperatorSymbolText(op);
        for (std::size_t at = ascii.find(symbol); at != std::string::npos; at = ascii.find(symbol, at + 1))
            ascii.replace(at, symbol.size(), 1, op);
    }
    return ascii;
}

std::string ResultLineJson(std::string_view digits, std::string_view resultLine)
{
    TJson object;
    object["digits"] = digits;
    AddResultKeys(resultLine, object);
    return object.dump();
}

std::string SurveyLineJson(std::string_view surveyLine)
{
    // "%1d%1d%1d%1d: ", then each result line followed by four spaces.
    constexpr std::string_view Separator = "    ";
    constexpr std::size_t PrefixLength = 6;
    if (surveyLine.size() < PrefixLength || surveyLine.substr(4, 2) != ": ")
        throw TRangeError("range error: '" + std::string(surveyLine) + "' is not a survey line");
    TJson object;
    object["digits"] = surveyLine.substr(0, 4);
    TJson expressions = TJson::array();
    std::string_view rest = surveyLine.substr(PrefixLength);
    while (!rest.empty()) {
        const std::size_t end = rest.find(Separator);
        TJson expression;
        AddResultKeys(rest.substr(0, end), expression);
        expressions.push_back(std::move(expression));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + Separator.size());
    }
    object["expressions"] = std::move(expressions);
    return object.dump();
}

std::string TargetCountJson(const TTargetCount& count)
{
    TJson object;
    object["target"] = count.Target;
    object["sets"] = count.Sets;
    object["strings"] = count.Strings;
    return object.dump();
}

}  // namespace zelka::cli
