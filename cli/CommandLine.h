// zelka-search's arguments: what they ask for, the help text, and bad input.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/SearchRequest.h"
#include "catalogue/TemplateEvaluation.h"
#include "play/Puzzles.h"

namespace zelka::cli {

enum class TMode { OneSet, Survey, Statistics, Sets, Check, Hint, Puzzle, Worksheet, Help, Version };

struct TRequest {
    TMode Mode = TMode::OneSet;
    bool Json = false;
    // --in-order: the ticket rule, for DIGITS, --stats, --sets, --check and --hint.
    TSearchRule Rule = TSearchRule::Catalogue;
    std::string DigitsText;  // DIGITS as given, for the one-set mode, --check and --hint
    // DIGITS was "-": the sets (with --check, the sets and expressions) come from standard input.
    bool DigitsFromInput = false;
    std::string Expression;  // --check's EXPRESSION as given
    TDigitSet Digits{};
    std::int32_t Min = 10;
    std::int32_t Max = 10;
    // --puzzle's level (AnyLevel when none is asked for), and its seed or date, if given.
    std::int32_t Level = AnyLevel;
    std::optional<std::uint64_t> Seed;
    std::optional<TDate> Date;
    // --worksheet's count, if given, and --mix.
    std::optional<std::int32_t> Count;
    bool Mix = false;

    // The one set's search these arguments ask for.
    TSearchRequest Search() const { return {Digits, Min, Max, Rule}; }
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
