// The page's entry points into the core: the search of one digit set and the survey as UTF-8
// text with the caption above them, the limits of the boxes, and the window's texts and
// Japanese error texts.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "search/AnswerCounts.h"
#include "search/ErrorTexts.h"
#include "search/Limits.h"
#include "search/ResultsCaption.h"
#include "search/WindowTexts.h"
#include "search/ZelkaSearch.h"

namespace {

// Lines joined by line feeds, the way a text area holds them; of a survey's lines, also how
// many there are and how many have an expression, for its caption.
class TJoinedLines final : public zelka::TOutputLines {
public:
    explicit TJoinedLines(std::string& text) : FText(text) {}

    void Clear() override
    {
        FText.clear();
        FLineCount = 0;
        FSets = 0;
        FSetsWithLines = 0;
    }

    void Append(std::string_view line) override
    {
        if (FLineCount++ > 0)
            FText.push_back('\n');
        FText.append(line);
    }

    void AppendSurveyLine(const zelka::TSurveyLine& line) override
    {
        ++FSets;
        if (!line.Results.empty())
            ++FSetsWithLines;
        Append(line.Text);
    }

    std::int32_t Sets() const { return FSets; }
    std::int32_t SetsWithLines() const { return FSetsWithLines; }

private:
    std::string& FText;
    std::size_t FLineCount = 0;
    std::int32_t FSets = 0;
    std::int32_t FSetsWithLines = 0;
};

// The search state lives as long as the page, as it lives as long as the window.
zelka::TZelkaSearch Search;
std::string Text;       // the last answer, read by the page before the next call
std::string Caption;    // what the last answer is and how many, empty after an error
std::string ErrorText;  // why the last call answered null, in Japanese

// A core text as the page reads it, ending in a null: copied once, on its first call.
template <const std::string_view& Text>
const char* NullTerminated()
{
    static const std::string text(Text);
    return text.c_str();
}

}  // namespace

extern "C" {

// Every expression over the digit boxes' numbers A, B, C, D whose value is from min to max,
// one per line, by value, under the ticket rule when inOrder is not 0; null on an error,
// whose text ZelkaErrorText then gives. The boxes are read as the window reads them
// (ReadDigitSet), and bounds beyond their limits are brought into them (ClampBound).
// ZelkaResultsCaption then says what the lines are and how many.
EMSCRIPTEN_KEEPALIVE const char* ZelkaSearchOneSet(std::int32_t A, std::int32_t B, std::int32_t C, std::int32_t D,
                                                   std::int32_t min, std::int32_t max, std::int32_t inOrder)
{
    Caption.clear();
    try {
        Search.FMin = zelka::ClampBound(min);
        Search.FMax = zelka::ClampBound(max);
        Search.FInOrder = inOrder != 0;
        const zelka::TDigitSet digits = zelka::ReadDigitSet(A, B, C, D);
        Search.SearchOneSet(digits[0], digits[1], digits[2], digits[3]);
        TJoinedLines lines(Text);
        Search.WriteResults(lines);
        Caption = zelka::ResultsCaption(digits, Search.FMin, Search.FMax, zelka::CountAnswers(Search, digits),
                                        Search.FInOrder);
        return Text.c_str();
    } catch (const std::exception& error) {
        ErrorText = zelka::JapaneseErrorText(error);
        return nullptr;
    }
}

// The survey's 715 lines, one per set of four digits, with bounds brought into their limits;
// null on an error. The survey keeps the catalogue's rule.
EMSCRIPTEN_KEEPALIVE const char* ZelkaSearchAllSets(std::int32_t min, std::int32_t max)
{
    Caption.clear();
    try {
        Search.FMin = zelka::ClampBound(min);
        Search.FMax = zelka::ClampBound(max);
        TJoinedLines lines(Text);
        Search.SearchAllSets(lines);
        Caption = zelka::SurveyCaption(Search.FMin, Search.FMax, lines.Sets(), lines.SetsWithLines());
        return Text.c_str();
    } catch (const std::exception& error) {
        ErrorText = zelka::JapaneseErrorText(error);
        return nullptr;
    }
}

// The survey and one set's search, run once and forgotten: the browser first runs
// WebAssembly from code compiled quickly, and optimises what runs long, so the page calls
// this once it is ready, and the first press finds the search optimised and its memory in
// place. The search keeps the range it had.
EMSCRIPTEN_KEEPALIVE void ZelkaWarmUp()
{
    TJoinedLines lines(Text);
    Search.SearchAllSets(lines);
    Search.SearchOneSet(1, 3, 5, 7);
    lines.Clear();
}

// The caption of the last search's or survey's lines; empty after an error.
EMSCRIPTEN_KEEPALIVE const char* ZelkaResultsCaption()
{
    return Caption.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* ZelkaErrorText()
{
    return ErrorText.c_str();
}

// The limits of the digit boxes and of the range boxes.
EMSCRIPTEN_KEEPALIVE std::int32_t ZelkaDigitMin()
{
    return zelka::DigitMin;
}

EMSCRIPTEN_KEEPALIVE std::int32_t ZelkaDigitMax()
{
    return zelka::DigitMax;
}

EMSCRIPTEN_KEEPALIVE std::int32_t ZelkaBoundMin()
{
    return zelka::BoundMin;
}

EMSCRIPTEN_KEEPALIVE std::int32_t ZelkaBoundMax()
{
    return zelka::BoundMax;
}

// The program's name, for the page's title and heading, and the captions of the components
// with these ids.
EMSCRIPTEN_KEEPALIVE const char* ZelkaTitle()
{
    return NullTerminated<zelka::Title>();
}

EMSCRIPTEN_KEEPALIVE const char* ZelkaLabelSuujiCaption()
{
    return NullTerminated<zelka::LabelSuujiCaption>();
}

EMSCRIPTEN_KEEPALIVE const char* ZelkaLabelHaniCaption()
{
    return NullTerminated<zelka::LabelHaniCaption>();
}

EMSCRIPTEN_KEEPALIVE const char* ZelkaLabelTilderCaption()
{
    return NullTerminated<zelka::LabelTilderCaption>();
}

EMSCRIPTEN_KEEPALIVE const char* ZelkaButtonRunCaption()
{
    return NullTerminated<zelka::ButtonRunCaption>();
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

// The ticket rule's switch: its caption and its hint.
EMSCRIPTEN_KEEPALIVE const char* ZelkaInOrderCaption()
{
    return NullTerminated<zelka::InOrderCaption>();
}

EMSCRIPTEN_KEEPALIVE const char* ZelkaInOrderHint()
{
    return NullTerminated<zelka::InOrderHint>();
}

// Calculate's hint, two lines.
EMSCRIPTEN_KEEPALIVE const char* ZelkaButtonRunHint()
{
    return NullTerminated<zelka::ButtonRunHint>();
}

}  // extern "C"
