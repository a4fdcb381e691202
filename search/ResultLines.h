// Writing result lines, "%10s=%3d", and survey lines, "%1d%1d%1d%1d: " and each result line
// followed by four spaces: the searches write them in place, straight where they stay.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "catalogue/TemplateEvaluation.h"

namespace zelka {

// The expression is right-aligned in ExpressionWidth bytes (a rendering is longer, so never
// padded), then "=", then the value right-aligned in ValueWidth characters.
inline constexpr std::size_t ExpressionWidth = 10;
inline constexpr std::size_t ValueWidth = 3;
// The most a result line adds to its expression: padding (then the expression is shorter),
// "=", and an int32 in at most 11 characters.
inline constexpr std::size_t ResultLineExtra = ExpressionWidth + 1 + 11;
// The most room a rendering's result line takes while it is written (FinishResultLine).
inline constexpr std::size_t RenderingLineRoom = TRenderedText::MaxLength + ResultLineExtra;

// After each of a survey line's expressions.
inline constexpr std::string_view SurveySeparator = "    ";
// "0019: "
inline constexpr std::size_t SurveyPrefixLength = 6;
// The longest survey line: its prefix and three renderings' lines with their separators.
inline constexpr std::size_t SurveyLineRoom = SurveyPrefixLength + 3 * (RenderingLineRoom + SurveySeparator.size());

// "=" and the value right-aligned in 3 characters, for every value in [0, 1000): nearly
// every line's ending, copied from here as one word (see bench/search_bench.cpp).
inline constexpr auto ShortValueTexts = [] {
    std::array<std::array<char, 4>, 1000> texts{};
    for (int value = 0; value < 1000; ++value)
        texts[static_cast<std::size_t>(value)] = {'=', value >= 100 ? static_cast<char>('0' + value / 100) : ' ',
                                                  value >= 10 ? static_cast<char>('0' + value / 10 % 10) : ' ',
                                                  static_cast<char>('0' + value % 10)};
    return texts;
}();

// WriteEqualsValue for a value beyond ShortValueTexts.
char* WriteEqualsLongValue(std::int32_t value, char* p);

// "=" and the value right-aligned in ValueWidth characters at p; returns the end.
inline char* WriteEqualsValue(std::int32_t value, char* p)
{
    if (value < 0 || value > 999) [[unlikely]]
        return WriteEqualsLongValue(value, p);
    std::memcpy(p, ShortValueTexts[static_cast<std::size_t>(value)].data(), 4);
    return p + 4;
}

// The result line of expr and value at out, which has room for expr.size() + ResultLineExtra
// bytes; returns the line's length.
inline std::size_t FormatResultLineInto(std::string_view expr, std::int32_t value, char* out)
{
    char* p = out;
    if (expr.size() < ExpressionWidth)
        p = std::fill_n(p, ExpressionWidth - expr.size(), ' ');
    std::memcpy(p, expr.data(), expr.size());
    return static_cast<std::size_t>(WriteEqualsValue(value, p + expr.size()) - out);
}

// Makes the expression of exprLength bytes at line its result line in place, line having
// room for RenderingLineRoom bytes; returns the line's length.
inline std::size_t FinishResultLine(char* line, std::size_t exprLength, std::int32_t value)
{
    if (exprLength < ExpressionWidth) [[unlikely]] {  // never so for the catalogue's renderings
        std::memmove(line + (ExpressionWidth - exprLength), line, exprLength);
        std::fill_n(line, ExpressionWidth - exprLength, ' ');
        exprLength = ExpressionWidth;
    }
    return static_cast<std::size_t>(WriteEqualsValue(value, line + exprLength) - line);
}

// out := the result line of expr and value.
void FormatResultLine(std::string_view expr, std::int32_t value, std::string& out);

// The survey line's prefix at p, digits 0 to 9; returns the end.
inline char* WriteSurveyPrefix(const TDigitSet& digits, char* p)
{
    for (const std::uint8_t digit : digits)
        *p++ = static_cast<char>('0' + digit);
    *p++ = ':';
    *p++ = ' ';
    return p;
}

// "%1d%1d%1d%1d: ", such as "0019: ".
std::string FormatSurveyPrefix(const TDigitSet& digits);

// The separator after a survey line's expression, at p; returns the end.
inline char* WriteSurveySeparator(char* p)
{
    return std::copy(SurveySeparator.begin(), SurveySeparator.end(), p);
}

}  // namespace zelka
