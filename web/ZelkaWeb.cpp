// The page's entry points into the search: one digit set and the survey, as UTF-8 text.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "arith/ZelkaErrors.h"
#include "search/WindowTexts.h"
#include "search/ZelkaSearch.h"

namespace {

// Lines joined by line feeds, the way a text area holds them.
class TJoinedLines final : public zelka::TOutputLines {
public:
    explicit TJoinedLines(std::string& text) : FText(text) {}

    void Clear() override
    {
        FText.clear();
        FLineCount = 0;
    }

    void Append(std::string_view line) override
    {
        if (FLineCount++ > 0)
            FText.push_back('\n');
        FText.append(line);
    }

private:
    std::string& FText;
    std::size_t FLineCount = 0;
};

// The search state lives as long as the page, as it lives as long as the window.
zelka::TZelkaSearch Search;
std::string Text;       // the last answer, read by the page before the next call
std::string ErrorText;  // why the last call answered null

std::uint8_t DigitOf(std::int32_t value)
{
    if (value < 0 || value > 255)
        throw zelka::TRangeError("range error: " + std::to_string(value) + " is not within 0 to 255");
    return static_cast<std::uint8_t>(value);
}

}  // namespace

extern "C" {

// Every expression over A, B, C, D whose value is from min to max, one per line, by value;
// null on an error, whose text ZelkaErrorText then gives.
EMSCRIPTEN_KEEPALIVE const char* ZelkaSearchOneSet(std::int32_t A, std::int32_t B, std::int32_t C, std::int32_t D,
                                                   std::int32_t min, std::int32_t max)
{
    try {
        Search.FMin = min;
        Search.FMax = max;
        Search.SearchOneSet(DigitOf(A), DigitOf(B), DigitOf(C), DigitOf(D));
        TJoinedLines lines(Text);
        Search.WriteResults(lines);
        return Text.c_str();
    } catch (const std::exception& error) {
        ErrorText = error.what();
        return nullptr;
    }
}

// The survey's 715 lines, one per set of four digits; null on an error.
EMSCRIPTEN_KEEPALIVE const char* ZelkaSearchAllSets(std::int32_t min, std::int32_t max)
{
    try {
        Search.FMin = min;
        Search.FMax = max;
        TJoinedLines lines(Text);
        Search.SearchAllSets(lines);
        return Text.c_str();
    } catch (const std::exception& error) {
        ErrorText = error.what();
        return nullptr;
    }
}

EMSCRIPTEN_KEEPALIVE const char* ZelkaErrorText()
{
    return ErrorText.c_str();
}

// The window's first text in the text area, its lines joined by line feeds.
EMSCRIPTEN_KEEPALIVE const char* ZelkaExplanatoryText()
{
    static const std::string text = [] {
        std::string joinedText;
        TJoinedLines joined(joinedText);
        for (const std::string_view line : zelka::ExplanatoryLines)
            joined.Append(line);
        return joinedText;
    }();
    return text.c_str();
}

// Calculate's hint, two lines.
EMSCRIPTEN_KEEPALIVE const char* ZelkaButtonRunHint()
{
    static const std::string hint(zelka::ButtonRunHint);
    return hint.c_str();
}

}  // extern "C"
