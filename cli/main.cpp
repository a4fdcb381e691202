// zelka-search: the search and the survey from the command line.
#include <charconv>
#include <cstdio>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ZelkaSearch.h"

namespace {

constexpr std::string_view Usage =
    "usage: zelka-search DIGITS [--min N] [--max N]\n"
    "       zelka-search --survey [--min N] [--max N]\n"
    "       zelka-search --help\n"
    "\n"
    "Lists every expression over four digits whose absolute value is a whole number\n"
    "from the lower to the upper bound, one per line, by value.\n"
    "\n"
    "  DIGITS     four decimal digits, A to D in order, such as 1357 or 0019\n"
    "  --survey   one line for each of the 715 sets of four digits, 0000 to 9999,\n"
    "             with at most three of its expressions\n"
    "  --min N    lower bound, a whole number from 0 to 6561 (default 10)\n"
    "  --max N    upper bound, a whole number from 0 to 6561 (default 10)\n"
    "  --help     show this text\n";

constexpr std::int32_t BoundLimit = 6561;

struct TUsageError {
    std::string Text;
};

struct TRequest {
    bool Help = false;
    bool Survey = false;
    std::optional<zelka::TDigitSet> Digits;
    std::optional<std::int32_t> Min;
    std::optional<std::int32_t> Max;
};

bool IsDecimal(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

zelka::TDigitSet ParseDigits(std::string_view word)
{
    if (word.size() != 4 || !IsDecimal(word))
        throw TUsageError{"'" + std::string(word) + "' is not four decimal digits"};
    return {static_cast<std::uint8_t>(word[0] - '0'), static_cast<std::uint8_t>(word[1] - '0'),
            static_cast<std::uint8_t>(word[2] - '0'), static_cast<std::uint8_t>(word[3] - '0')};
}

std::int32_t ParseBound(std::string_view option, std::string_view text)
{
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (!IsDecimal(text) || error != std::errc{} || value > BoundLimit)
        throw TUsageError{std::string(option) + ": '" + std::string(text) + "' is not a whole number from 0 to 6561"};
    return value;
}

TRequest ParseArguments(const std::vector<std::string_view>& arguments)
{
    TRequest request;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--help") {
            request.Help = true;
        } else if (argument == "--survey") {
            request.Survey = true;
        } else if (argument == "--min" || argument == "--max") {
            std::optional<std::int32_t>& bound = argument == "--min" ? request.Min : request.Max;
            if (bound)
                throw TUsageError{std::string(argument) + " given twice"};
            if (i + 1 == arguments.size())
                throw TUsageError{std::string(argument) + " needs a number"};
            bound = ParseBound(argument, arguments[++i]);
        } else if (argument.starts_with("-")) {
            throw TUsageError{"unknown option '" + std::string(argument) + "'"};
        } else if (request.Digits) {
            throw TUsageError{"unexpected argument '" + std::string(argument) + "'"};
        } else {
            request.Digits = ParseDigits(argument);
        }
    }
    if (request.Help)
        return request;
    if (request.Survey && request.Digits)
        throw TUsageError{"--survey takes no digits"};
    if (!request.Survey && !request.Digits)
        throw TUsageError{"no digits given"};
    return request;
}

// Survey lines straight to standard output.
class TStandardOutputLines final : public zelka::TOutputLines {
public:
    void Clear() override {}
    void Append(std::string_view line) override
    {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    try {
        const TRequest request = ParseArguments(std::vector<std::string_view>(argv + 1, argv + argc));
        if (request.Help) {
            std::fwrite(Usage.data(), 1, Usage.size(), stdout);
            return 0;
        }
        zelka::TZelkaSearch search;
        search.FMin = request.Min.value_or(10);
        search.FMax = request.Max.value_or(10);
        TStandardOutputLines output;
        if (request.Survey) {
            search.SearchAllSets(output);
        } else {
            const zelka::TDigitSet& d = *request.Digits;
            search.SearchOneSet(d[0], d[1], d[2], d[3]);
            for (std::size_t i = 0; i < search.FResults.Count(); ++i)
                output.Append(search.FResults[i]);
        }
        return std::fflush(stdout) == 0 ? 0 : 2;
    } catch (const TUsageError& error) {
        std::cerr << "zelka-search: " << error.Text << "\nTry 'zelka-search --help' for more information.\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "zelka-search: " << error.what() << "\n";
        return 2;
    }
}
