// Every text the page shows, as one table of names and texts, and that table as the JSON
// object the page reads once as it opens.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "catalogue/TemplateEvaluation.h"
#include "texts/DailyTexts.h"
#include "texts/PageTexts.h"
#include "texts/PlayTexts.h"
#include "texts/ResultsCaption.h"
#include "texts/WindowTexts.h"
#include "texts/WorksheetTexts.h"

namespace zelka {

// The window's first text in the text area, its lines joined by line feeds as a text area
// holds them: joined as the program compiles, so that the table holds only fixed texts.
inline constexpr std::size_t ExplanatorySize = [] {
    std::size_t size = ExplanatoryLines.size() - 1;
    for (const std::string_view line : ExplanatoryLines)
        size += line.size();
    return size;
}();
inline constexpr std::array<char, ExplanatorySize> ExplanatoryChars = [] {
    std::array<char, ExplanatorySize> text{};
    std::size_t at = 0;
    for (std::size_t index = 0; index < ExplanatoryLines.size(); ++index) {
        if (index > 0)
            text[at++] = '\n';
        for (const char c : ExplanatoryLines[index])
            text[at++] = c;
    }
    return text;
}();
inline constexpr std::string_view ExplanatoryText{ExplanatoryChars.data(), ExplanatoryChars.size()};

// A text under the name the page looks it up by.
struct TPageText {
    std::string_view Name;
    std::string_view Text;
};

// The page's texts, each under the name of its text in the core.
inline constexpr std::array PageTextTable = {
    // The program's name, for the page's title and heading, and the window's captions.
    TPageText{"Title", Title},
    TPageText{"LabelSuujiCaption", LabelSuujiCaption},
    TPageText{"LabelHaniCaption", LabelHaniCaption},
    TPageText{"LabelTilderCaption", LabelTilderCaption},
    TPageText{"ButtonRunCaption", ButtonRunCaption},
    TPageText{"ButtonRunHint", ButtonRunHint},
    TPageText{"ExplanatoryText", ExplanatoryText},
    TPageText{"InOrderCaption", InOrderCaption},
    TPageText{"InOrderHint", InOrderHint},
    TPageText{"NoExpressionsText", NoExpressionsText},
    // The page's own.
    TPageText{"RunWaysText", RunWaysText},
    TPageText{"CopyCaption", CopyCaption},
    TPageText{"SaveCaption", SaveCaption},
    TPageText{"CopiedText", CopiedText},
    TPageText{"CopyFailedText", CopyFailedText},
    TPageText{"SaveFileName", SaveFileName},
    TPageText{"MemoKaitouLabel", MemoKaitouLabel},
    TPageText{"SpinEdit1Label", SpinEdit1Label},
    TPageText{"SpinEdit2Label", SpinEdit2Label},
    TPageText{"SpinEdit3Label", SpinEdit3Label},
    TPageText{"SpinEdit4Label", SpinEdit4Label},
    TPageText{"SpinEditMinLabel", SpinEditMinLabel},
    TPageText{"SpinEditMaxLabel", SpinEditMaxLabel},
    // The practice view's.
    TPageText{"PracticeTitle", PracticeTitle},
    TPageText{"LabelPuzzleCaption", LabelPuzzleCaption},
    TPageText{"LabelAnswerCaption", LabelAnswerCaption},
    TPageText{"ButtonCheckCaption", ButtonCheckCaption},
    TPageText{"ButtonHintCaption", ButtonHintCaption},
    TPageText{"ButtonNewPuzzleCaption", ButtonNewPuzzleCaption},
    TPageText{"GoalCaption", GoalCaption},
    TPageText{"SolvedCountCaption", SolvedCountCaption},
    TPageText{"ButtonBackCaption", ButtonBackCaption},
    TPageText{"LevelCaption", LevelCaption},
    TPageText{"AnyLevelCaption", AnyLevelCaption},
    // Playing by cards: the operators' buttons, each under OperatorSymbolText and its
    // operator, and taking joins back.
    TPageText{"OperatorSymbolText+", OperatorSymbolText('+')},
    TPageText{"OperatorSymbolText-", OperatorSymbolText('-')},
    TPageText{"OperatorSymbolText*", OperatorSymbolText('*')},
    TPageText{"OperatorSymbolText/", OperatorSymbolText('/')},
    TPageText{"UndoCaption", UndoCaption},
    TPageText{"StartOverCaption", StartOverCaption},
    // The puzzle of the day.
    TPageText{"TodaysPuzzleCaption", TodaysPuzzleCaption},
    TPageText{"SolveTimeCaption", SolveTimeCaption},
    TPageText{"ShareCaption", ShareCaption},
    TPageText{"SharedText", SharedText},
    // The 問題用紙 view.
    TPageText{"WorksheetTitle", WorksheetTitle},
    TPageText{"NameCaption", NameCaption},
    TPageText{"DateCaption", DateCaption},
    TPageText{"AnswerKeyTitle", AnswerKeyTitle},
    TPageText{"CountCaption", CountCaption},
    TPageText{"MixCaption", MixCaption},
    TPageText{"NewSeedCaption", NewSeedCaption},
    TPageText{"PrintCaption", PrintCaption},
    TPageText{"SheetNumberCaption", SheetNumberCaption},
};

// text as a JSON string, in its quotes: '"', '\' and the control characters escaped, every
// other byte, UTF-8 included, kept as it is.
std::string JsonString(std::string_view text);

// PageTextTable as one JSON object, each name with its text.
std::string PageTextsJson();

}  // namespace zelka
