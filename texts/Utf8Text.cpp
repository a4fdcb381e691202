// Reads UTF-8 characters and quotes typed text safely for messages.
#include "texts/Utf8Text.h"

namespace zelka {

namespace {

// Characters that are invisible yet change how a line reads: the line and paragraph
// separators, and the bidirectional controls, which can make a text display in another order
// than it was typed.
bool ReordersOrBreaksText(char32_t point)
{
    // The singles are the Arabic letter mark, the left-to-right and right-to-left marks and the
    // two separators; the ranges are the embeddings and overrides, then the isolates.
    return point == 0x061C || point == 0x200E || point == 0x200F || point == 0x2028 || point == 0x2029 ||
           (point >= 0x202A && point <= 0x202E) || (point >= 0x2066 && point <= 0x2069);
}

void AppendEscaped(unsigned char byte, std::string& shown)
{
    // Named and Letters run in parallel, so both must keep the same order: a line feed is found at
    // index 3, and Letters[3] is 'n'.
    constexpr std::string_view Named = "\a\b\t\n\v\f\r";
    constexpr std::string_view Letters = "abtnvfr";
    constexpr std::string_view Hex = "0123456789abcdef";
    shown += '\\';
    if (const std::size_t named = Named.find(static_cast<char>(byte)); named != std::string_view::npos && byte != 0) {
        shown += Letters[named];
    } else {
        // Two hex digits are written even for small values, the high half first: 0x1B gives "\x1b"
        // and a zero byte "\x00".
        shown += 'x';
        shown += Hex[byte >> 4];
        shown += Hex[byte & 0xF];
    }
}

}  // namespace

std::size_t Utf8SequenceLength(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // The first byte is read before any size check, so text must not be empty; ShownSafely calls
    // this only while bytes remain.
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    // The usual range of a continuation byte. Four lead bytes narrow it below, for the second byte
    // only, since that byte alone tells their forbidden forms apart.
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
    if (lead < 0x80)
        return 1;
    // C0 and C1 are left out because they could only start overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            secondLow = 0xA0;  // no overlong forms
        if (lead == 0xED)
            secondHigh = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            secondLow = 0x90;
        if (lead == 0xF4)
            secondHigh = 0x8F;  // nothing beyond U+10FFFF
    } else {
        return 0;
    }
    // The size comparison must come first: it stops the evaluation before byte(1) is read past the
    // end of a truncated sequence.
    if (text.size() < length || byte(1) < secondLow || byte(1) > secondHigh)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    return length;
}

char32_t CodePointOf(std::string_view text, std::size_t length)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    if (length == 1)
        return byte(0);
    // The shift leaves the lead byte's payload bits: the mask is 0x1F for length 2, 0x0F for 3 and
    // 0x07 for 4.
    char32_t point = byte(0) & (0x7F >> length);
    // Each continuation byte adds six bits: E2 80 AE goes from 0x2 to 0x80 to 0x202E.
    for (std::size_t i = 1; i < length; ++i)
        point = point << 6 | (byte(i) & 0x3F);
    return point;
}

std::string ShownSafely(std::string_view text)
{
    std::string shown;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = Utf8SequenceLength(text.substr(i));
        // Controls: C0 and DEL, and C1 (U+0080 to U+009F, encoded C2 80 to C2 9F).
        const bool control = lead < 0x20 || lead == 0x7F ||
                             (length == 2 && lead == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0);
        // The length test keeps invalid bytes, whose length is 0, away from CodePointOf, which
        // needs a valid sequence.
        if (length >= 2 && ReordersOrBreaksText(CodePointOf(text.substr(i), length))) {
            constexpr std::string_view Hex = "0123456789abcdef";
            const char32_t point = CodePointOf(text.substr(i), length);
            shown += "\\u";
            // Four hex digits are enough, as no point that ReordersOrBreaksText accepts is above
            // 0x2069.
            for (int shift = 12; shift >= 0; shift -= 4)
                shown += Hex[point >> shift & 0xF];
            i += length;
        } else if (length == 0 || control) {
            // An invalid byte is escaped alone and reading resumes at the next one, so valid text
            // after it survives. A C1 control is escaped whole: C2 85 becomes "\xc2\x85".
            const std::size_t escaped = length == 0 ? 1 : length;
            for (std::size_t k = 0; k < escaped; ++k)
                AppendEscaped(static_cast<unsigned char>(text[i + k]), shown);
            i += escaped;
        } else if (lead == '\\') {
            // Doubling keeps a typed backslash followed by n, shown as "\\n", distinct from a real
            // line feed, shown as "\n".
            shown += "\\\\";
            ++i;
        } else {
            shown.append(text.substr(i, length));
            i += length;
        }
    }
    return shown;
}

std::string QuotedSafely(std::string_view text)
{
    return "'" + ShownSafely(text) + "'";
}

}  // namespace zelka
