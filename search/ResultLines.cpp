// Result lines and survey prefixes as strings, and the rare long value.
#include "search/ResultLines.h"

namespace zelka {

char* WriteEqualsLongValue(std::int32_t value, char* p)
{
    *p++ = '=';
    // The value's decimal digits, written from the right.
    std::array<char, 12> digits;
    char* const end = digits.data() + digits.size();
    char* first = end;
    std::uint32_t magnitude = value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
    do {
        *--first = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        *--first = '-';
    const auto valueLength = static_cast<std::size_t>(end - first);
    if (valueLength < ValueWidth)
        p = std::fill_n(p, ValueWidth - valueLength, ' ');
    return std::copy(first, end, p);
}

void FormatResultLine(std::string_view expr, std::int32_t value, std::string& out)
{
    out.resize(expr.size() + ResultLineExtra);
    out.resize(FormatResultLineInto(expr, value, out.data()));
}

std::string FormatSurveyPrefix(const TDigitSet& digits)
{
    std::string prefix(SurveyPrefixLength, ' ');
    WriteSurveyPrefix(digits, prefix.data());
    return prefix;
}

}  // namespace zelka
