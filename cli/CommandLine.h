// zelka-search's arguments: what they ask for, the help text, and bad input.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "search/TemplateEvaluation.h"

namespace zelka::cli {

enum class TMode { OneSet, Survey, Statistics, Sets, Help, Version };

struct TRequest {
    TMode Mode = TMode::OneSet;
    bool Json = false;
    bool InOrder = false;  // the ticket rule, for DIGITS, --stats and --sets
    std::string DigitsText;  // DIGITS as given, for the one-set mode
    TDigitSet Digits{};
    std::int32_t Min = 10;
    std::int32_t Max = 10;
};

// Bad input; Text is the message, without the program's name.
struct TUsageError {
    std::string Text;
};

// The request these arguments (without the program's name) make; raises TUsageError.
TRequest ParseArguments(const std::vector<std::string_view>& arguments);

// The text of --help.
std::string_view HelpText();

// text with control characters, bytes that are not UTF-8 and backslashes escaped as in C
// ("\n", "\x1b", "\\"), and the line and paragraph separators and bidirectional controls
// as "\u2028", "\u202e", so that an argument quoted in a message stays on its line, reads in
// the order it was typed and cannot command the terminal. Other UTF-8 text is kept as it is.
std::string ShownSafely(std::string_view text);

}  // namespace zelka::cli
