// Reads four digits typed as one word, ASCII or full-width, and writes a set as one.
#include "texts/DigitsText.h"

#include <array>
#include <cstdint>

#include "texts/Utf8Text.h"

namespace zelka {

namespace {

constexpr char32_t FullWidthZero = 0xFF10;  // ０

}  // namespace

// Blanks are not skipped, so " 1357" is refused.
TDigitSet ReadDigitsText(std::string_view text)
{
    TDigitSet digits{};
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = Utf8SequenceLength(text.substr(at));
        // A malformed sequence has length 0 and becomes point 0, which is no digit. It raises
        // below, before at could advance by 0 and loop forever.
        const char32_t point = length == 0 ? 0 : CodePointOf(text.substr(at), length);
        char32_t digit = 10;
        if (point >= U'0' && point <= U'9')
            digit = point - U'0';
        else if (point >= FullWidthZero && point <= FullWidthZero + 9)
            digit = point - FullWidthZero;
        // 10 marks a character that is no digit. A full count refuses a fifth digit before it is
        // written past the array.
        if (digit > 9 || count == digits.size())
            throw TDigitsTextError(QuotedSafely(text) + " is not four decimal digits");
        digits[count++] = static_cast<std::uint8_t>(digit);
        at += length;
    }
    if (count != digits.size())
        throw TDigitsTextError(QuotedSafely(text) + " is not four decimal digits");
    return digits;
}

std::string DigitsText(const TDigitSet& digits)
{
    // The array has no terminating zero, so the string is built with its length.
    std::array<char, 4> text;
    WriteDigitsText(digits, text.data());
    return std::string(text.data(), text.size());
}

}  // namespace zelka
