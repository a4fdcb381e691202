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

}  // namespace zelka::cli
