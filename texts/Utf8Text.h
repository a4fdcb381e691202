// UTF-8 text as the front ends meet it: reading its characters, and quoting what a person
// typed in a message so that it cannot break the line or command the terminal.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zelka {

// The length of the UTF-8 sequence text starts with, or 0 if it starts with none (a
// stray or missing continuation byte, an overlong form, a surrogate, beyond U+10FFFF).
std::size_t Utf8SequenceLength(std::string_view text);

// The code point of the valid UTF-8 sequence of length bytes that text starts with.
char32_t CodePointOf(std::string_view text, std::size_t length);

// text with control characters, bytes that are not UTF-8 and backslashes escaped as in C
// ("\n", "\x1b", "\\"), and the line and paragraph separators and bidirectional controls
// as "\u2028", "\u202e", so that an argument quoted in a message stays on its line, reads in
// the order it was typed and cannot command the terminal. Other UTF-8 text is kept as it is.
std::string ShownSafely(std::string_view text);

// text shown safely between single quotes, as a message names what was typed.
std::string QuotedSafely(std::string_view text);

}  // namespace zelka
