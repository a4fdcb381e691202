// The page's entry points into the core: the search of one digit set and the survey as UTF-8
// text with the caption above them, the limits of the boxes, the page's texts as one table and
// Japanese error texts; the practice view's puzzles, answer checks, hints, goal and example, all
// under the range and rule the page passes in; its board of cards; the puzzle of the day's
// record and texts; digits pasted as one word; the 問題用紙 view's sheet and its limits.
//
// How JavaScript and C++ meet here:
// - A text comes back as a pointer to UTF-8 ending in a null, in a buffer that this file owns:
//   it lives until the next call that writes the same buffer, so the page copies it
//   (UTF8ToString) at once and never frees it. The buffers, and the calls that write them:
//   the lines (ZelkaSearchOneSet, ZelkaSearchAllSets, ZelkaWarmUp); their marked copy
//   (ZelkaMarkedText, ZelkaWarmUp); the caption and the error text, as below; the practice
//   view's answer (ZelkaPuzzleOfTheDay, ZelkaRandomPuzzle, ZelkaCheckAnswer, ZelkaHints,
//   ZelkaGoalText, ZelkaAnswerPlaceholder, ZelkaReadDigits); the board (ZelkaBoardStart,
//   ZelkaBoardJoin, ZelkaBoardUndo, ZelkaBoardStartOver); the day's
//   (ZelkaStreakAfterSolving, ZelkaStreakTexts, ZelkaSolveTimeText, ZelkaShareText); the
//   sheet (ZelkaWorksheet, ZelkaLevelChoiceText).
//   ZelkaTexts's table is made once and lives as long as the page.
// - ZelkaSearchOneSet and ZelkaSearchAllSets set the caption (ZelkaResultsCaption): they
//   clear it first, so that after an error it is empty; ZelkaWarmUp leaves it empty.
// - A call that answers a text answers null when the core raises an error (Guarded), and only
//   then sets the error text (ZelkaErrorText), which the next such error replaces: the two
//   searches, the two puzzles, the check, the hints, the placeholder, the digits read, the
//   board's calls (a join refused says why), the streak's two, the share text and the sheet.
// - ZelkaWorksheet answers the whole sheet as JSON (WorksheetJson), its texts made by the core;
//   its range is taken as given, not clamped, so that a bound beyond its limits says so.
// - The practice's calls take the range boxes' numbers as typed and bring them into their
//   limits (ClampBound), and the ticket rule when inOrder is not 0, as a search does.
// - The board lives here, as the search does: ZelkaBoardStart makes it for a puzzle, the other
//   board calls change it, each answering it whole as JSON (BoardJson); before the first board,
//   or after digits it could not read, there is none and they answer null.
// - The puzzle of the day's record, kept by the page, is passed in as TStreak's fields (hasDay
//   0 for NoDay, the last day otherwise) and comes back as JSON of them (StreakJson); dates are
//   texts YYYY-MM-DD on the page's clock.
// - Texts the page passes in (ccall's "string") are read during the call only.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stats/AnswerCounts.h"
#include "texts/ErrorTexts.h"
#include "catalogue/Limits.h"
#include "texts/PageTextTable.h"
#include "texts/PlayTexts.h"
#include "texts/ResultsCaption.h"
#include "search/ZelkaSearch.h"
#include "texts/DigitsText.h"
#include "play/AnswerCheck.h"
#include "play/Board.h"
#include "play/Hints.h"
#include "play/Puzzles.h"
#include "play/Streak.h"
#include "texts/DailyTexts.h"
#include "play/Worksheet.h"
#include "texts/WorksheetTexts.h"

namespace {

// What encloses each result line in the marked copy of the lines, so that the page can keep a
// result line whole when it wraps a long line; the lines' text itself has no control characters.
constexpr char ResultMark = '\x1F';

// Where a result line lies in the joined lines: its first byte and its length.
struct TResultPlace {
    std::size_t Start;
    std::size_t Length;
};

// Lines joined by line feeds, the way a text area holds them, and where each result line lies
// in them, for the marked copy the phone layout asks for; of a survey's lines, also how many
// there are and how many have an expression, for its caption.
class TJoinedLines final : public zelka::TOutputLines {
public:
    explicit TJoinedLines(std::string& text) : FText(text) {}
    TJoinedLines(std::string& text, std::vector<TResultPlace>& places) : FText(text), FPlaces(&places) {}

    void Clear() override
    {
        FText.clear();
        if (FPlaces)
            FPlaces->clear();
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

    void AppendResult(const zelka::TResultLine& line) override
    {
        Append({});
        Place(FText.size(), line.Text.size());
        FText.append(line.Text);
    }

    // The survey line's text, with the place of each of its result lines, parts of it.
    void AppendSurveyLine(const zelka::TSurveyLine& line) override
    {
        ++FSets;
        if (!line.Results.empty())
            ++FSetsWithLines;
        Append({});
        const std::size_t lineStart = FText.size();
        FText.append(line.Text);
        for (const zelka::TResultLine& result : line.Results)
            Place(lineStart + static_cast<std::size_t>(result.Text.data() - line.Text.data()), result.Text.size());
    }

    std::int32_t Sets() const { return FSets; }
    std::int32_t SetsWithLines() const { return FSetsWithLines; }

private:
    void Place(std::size_t start, std::size_t length)
    {
        if (FPlaces)
            FPlaces->push_back({start, length});
    }

    std::string& FText;
    std::vector<TResultPlace>* FPlaces = nullptr;
    std::size_t FLineCount = 0;
    std::int32_t FSets = 0;
    std::int32_t FSetsWithLines = 0;
};

// The search state lives as long as the page, as it lives as long as the window.
zelka::TZelkaSearch Search;
std::string Text;       // the last answer, read by the page before the next call
std::vector<TResultPlace> ResultPlaces;  // where its result lines lie in it
std::string MarkedText; // the same with each result line enclosed in ResultMark, when asked for
std::string Caption;    // what the last answer is and how many, empty after an error
std::string ErrorText;  // why the last call answered null, in Japanese

// Runs answer, which gives the text the page is to read; on an error of the core, keeps its
// Japanese text for ZelkaErrorText and gives null instead, as no exception may reach the page.
template <class TAnswer>
const char* Guarded(TAnswer answer)
{
    try {
        return answer();
    } catch (const std::exception& error) {
        ErrorText = zelka::JapaneseErrorText(error);
        return nullptr;
    }
}

// The practice view's checker, and its last answer: a puzzle, a verdict or the hints.
zelka::TAnswerChecker Checker;
std::string PracticeText;
bool CheckSolved = false;  // whether the last checked answer was a solution

zelka::TSearchRule RuleOf(std::int32_t inOrder)
{
    return inOrder != 0 ? zelka::TSearchRule::InOrder : zelka::TSearchRule::Catalogue;
}

// The practice's puzzle of the digits as typed (ReadDigitsText), in the range and under the
// rule of the main view's boxes; the digits are left as given when there are none to read.
zelka::TSearchRequest PuzzleOf(std::int32_t min, std::int32_t max, std::int32_t inOrder, const char* digits = nullptr)
{
    zelka::TSearchRequest request{.Min = zelka::ClampBound(min), .Max = zelka::ClampBound(max), .Rule = RuleOf(inOrder)};
    if (digits)
        request.Digits = zelka::ReadDigitsText(digits);
    return request;
}

// The practice view's board of cards, once the page has made one, and its last answer.
std::optional<zelka::TBoard> Board;
std::string BoardText;

zelka::TBoard& TheBoard()
{
    if (!Board)
        throw zelka::TRangeError("no board");
    return *Board;
}

// The board as the page draws it: {"Cards":["1","1/5","8"],"Steps":["1÷5＝1/5"],
// "Finished":false,"Verdict":"","Solution":false}; the verdict and whether it is a solution
// once one card is left.
const char* BoardJson()
{
    const zelka::TBoard& board = TheBoard();
    BoardText = "{\"Cards\":[";
    for (std::size_t k = 0; k < board.Cards().size(); ++k)
        BoardText += (k > 0 ? "," : "") + zelka::JsonString(zelka::TBoard::CardText(board.Cards()[k]));
    BoardText += "],\"Steps\":[";
    for (std::size_t k = 0; k < board.Steps().size(); ++k)
        BoardText += (k > 0 ? "," : "") + zelka::JsonString(board.Steps()[k]);
    const bool finished = board.Finished();
    const zelka::TCheckResult verdict = finished ? board.Verdict() : zelka::TCheckResult{};
    BoardText += std::string("],\"Finished\":") + (finished ? "true" : "false") +
                 ",\"Verdict\":" + zelka::JsonString(verdict.Verdict) +
                 ",\"Solution\":" + (finished && verdict.Solution ? "true" : "false") + "}";
    return BoardText.c_str();
}

// The last answer of the puzzle of the day's calls: its record, its texts.
std::string DailyText;

zelka::TStreak StreakOf(std::int32_t hasDay, std::int32_t lastSolvedDay, std::int32_t current, std::int32_t longest,
                        std::int32_t daysSolved)
{
    return {hasDay != 0 ? lastSolvedDay : zelka::TStreak::NoDay, current, longest, daysSolved};
}

// {"LastSolvedDay":20822,"Current":3,"Longest":5,"DaysSolved":9}, LastSolvedDay null for NoDay.
const char* StreakJson(const zelka::TStreak& streak)
{
    const bool none = streak.LastSolvedDay == zelka::TStreak::NoDay;
    DailyText = "{\"LastSolvedDay\":" + (none ? std::string("null") : std::to_string(streak.LastSolvedDay)) +
                ",\"Current\":" + std::to_string(streak.Current) + ",\"Longest\":" + std::to_string(streak.Longest) +
                ",\"DaysSolved\":" + std::to_string(streak.DaysSolved) + "}";
    return DailyText.c_str();
}

// The last sheet or level choice, as the 問題用紙 view draws it.
std::string WorksheetText;

// {"SheetNumberText":"シート番号 1234","TaskText":"…","Puzzles":[{"Number":1,"Digits":"2345",
// "KeyLine":"2345　レベル 1　答え 8 通り","Answers":["(2×5)÷(3－4)",…]},…]}
const char* WorksheetJson(const zelka::TWorksheet& sheet)
{
    const zelka::TWorksheetSettings& settings = sheet.Settings;
    WorksheetText = "{\"SheetNumberText\":" + zelka::JsonString(zelka::SheetNumberText(settings.Seed)) +
                    ",\"TaskText\":" +
                    zelka::JsonString(zelka::WorksheetTaskText(settings.Min, settings.Max, settings.Rule)) +
                    ",\"Puzzles\":[";
    for (std::size_t k = 0; k < sheet.Puzzles.size(); ++k) {
        const zelka::TWorksheetPuzzle& puzzle = sheet.Puzzles[k];
        const std::string digits = zelka::DigitsText(puzzle.Digits);
        WorksheetText += std::string(k > 0 ? "," : "") + "{\"Number\":" + std::to_string(puzzle.Number) +
                         ",\"Digits\":" + zelka::JsonString(digits) + ",\"KeyLine\":" +
                         zelka::JsonString(zelka::AnswerKeyLineText(digits, puzzle.Level, puzzle.Distinct,
                                                                    puzzle.Fraction)) +
                         ",\"Answers\":[";
        for (std::size_t a = 0; a < puzzle.Answers.size(); ++a)
            WorksheetText += (a > 0 ? "," : "") + zelka::JsonString(puzzle.Answers[a]);
        WorksheetText += "]}";
    }
    WorksheetText += "]}";
    return WorksheetText.c_str();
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
    return Guarded([&] {
        const zelka::TSearchRequest request = {zelka::ReadDigitSet(A, B, C, D), zelka::ClampBound(min),
                                               zelka::ClampBound(max), RuleOf(inOrder)};
        Search.SearchFor(request);
        TJoinedLines lines(Text, ResultPlaces);
        Search.WriteResults(lines);
        Caption = zelka::ResultsCaption(request, zelka::AnswerCountsOfResults(Search, request.Digits));
        return Text.c_str();
    });
}

// The survey's 715 lines, one per set of four digits, with bounds brought into their limits;
// null on an error. The survey keeps the catalogue's rule.
EMSCRIPTEN_KEEPALIVE const char* ZelkaSearchAllSets(std::int32_t min, std::int32_t max)
{
    Caption.clear();
    return Guarded([&] {
        Search.FMin = zelka::ClampBound(min);
        Search.FMax = zelka::ClampBound(max);
        TJoinedLines lines(Text, ResultPlaces);
        Search.SearchAllSets(lines);
        Caption = zelka::SurveyCaption(Search.FMin, Search.FMax, lines.Sets(), lines.SetsWithLines());
        return Text.c_str();
    });
}

// The last answer's lines with each result line enclosed in ResultMark, for the phone layout;
// without the marks, the answer itself. Made when asked for: a wide screen shows the answer.
EMSCRIPTEN_KEEPALIVE const char* ZelkaMarkedText()
{
    MarkedText.clear();
    std::size_t done = 0;
    for (const auto [start, length] : ResultPlaces) {
        MarkedText.append(Text, done, start - done);
        MarkedText.push_back(ResultMark);
        MarkedText.append(Text, start, length);
        MarkedText.push_back(ResultMark);
        done = start + length;
    }
    MarkedText.append(Text, done);
    return MarkedText.c_str();
}

// The survey and one set's search as the presses run them, their marked lines and captions
// too, then forgotten: the browser compiles each function of the WebAssembly quickly as it is
// first called, and optimises what runs long, so the page calls this a few times before it
// says it is ready, and the first press finds every function it calls compiled, the search
// optimised and its memory in place. The search keeps its range and rule.
EMSCRIPTEN_KEEPALIVE void ZelkaWarmUp()
{
    const std::int32_t min = Search.FMin, max = Search.FMax;
    ZelkaSearchAllSets(min, max);
    ZelkaMarkedText();
    ZelkaSearchOneSet(1, 3, 5, 7, min, max, Search.FRule == zelka::TSearchRule::InOrder ? 1 : 0);
    Text.clear();
    ResultPlaces.clear();
    MarkedText.clear();
    Caption.clear();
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

// The levels a new puzzle can be asked at, besides AnyLevel (0).
EMSCRIPTEN_KEEPALIVE std::int32_t ZelkaLevelMin()
{
    return zelka::LevelMin;
}

EMSCRIPTEN_KEEPALIVE std::int32_t ZelkaLevelMax()
{
    return zelka::LevelMax;
}

// The page's texts, name to text, as one JSON object (PageTextTable), which the page parses
// once as it opens.
EMSCRIPTEN_KEEPALIVE const char* ZelkaTexts()
{
    static const std::string json = zelka::PageTextsJson();
    return json.c_str();
}

// The practice view: the puzzle of the day for a date YYYY-MM-DD, or a random one from a seed
// given as two 32-bit halves at a level (AnyLevel, or ZelkaLevelMin to ZelkaLevelMax), as four
// digits such as "2225", with an answer in the range under the rule; null on an error, as when
// no digits have one.
EMSCRIPTEN_KEEPALIVE const char* ZelkaPuzzleOfTheDay(const char* date, std::int32_t min, std::int32_t max,
                                                     std::int32_t inOrder)
{
    return Guarded([&] {
        const zelka::TSearchRequest puzzle = PuzzleOf(min, max, inOrder);
        PracticeText = zelka::DigitsText(
            zelka::PuzzleOfTheDay(zelka::ReadDate(date), zelka::AnyLevel, puzzle.Min, puzzle.Max, puzzle.Rule));
        return PracticeText.c_str();
    });
}

EMSCRIPTEN_KEEPALIVE const char* ZelkaRandomPuzzle(std::uint32_t seedHigh, std::uint32_t seedLow, std::int32_t level,
                                                   std::int32_t min, std::int32_t max, std::int32_t inOrder)
{
    return Guarded([&] {
        const zelka::TSearchRequest puzzle = PuzzleOf(min, max, inOrder);
        PracticeText = zelka::DigitsText(zelka::RandomPuzzle(std::uint64_t{seedHigh} << 32 | seedLow, level,
                                                             puzzle.Min, puzzle.Max, puzzle.Rule));
        return PracticeText.c_str();
    });
}

// The verdict on answer for the digits as typed (ReadDigitsText), in one line; null when the
// digits cannot be read. ZelkaCheckSolved then says whether the answer was a solution.
EMSCRIPTEN_KEEPALIVE const char* ZelkaCheckAnswer(const char* digits, const char* answer, std::int32_t min,
                                                  std::int32_t max, std::int32_t inOrder)
{
    CheckSolved = false;
    return Guarded([&] {
        const zelka::TCheckResult result = Checker.Check(PuzzleOf(min, max, inOrder, digits), answer);
        CheckSolved = result.Solution;
        PracticeText = result.Verdict;
        return PracticeText.c_str();
    });
}

EMSCRIPTEN_KEEPALIVE std::int32_t ZelkaCheckSolved()
{
    return CheckSolved ? 1 : 0;
}

// The hints for the digits as typed, first to last: each step's caption and text on lines of
// their own, alternately; null when the digits cannot be read.
EMSCRIPTEN_KEEPALIVE const char* ZelkaHints(const char* digits, std::int32_t min, std::int32_t max, std::int32_t inOrder)
{
    return Guarded([&] {
        const std::vector<zelka::THint> hints = zelka::Hints(PuzzleOf(min, max, inOrder, digits));
        PracticeText.clear();
        TJoinedLines lines(PracticeText);
        for (const zelka::THint& hint : hints) {
            lines.Append(hint.Caption);
            lines.Append(hint.Text);
        }
        return PracticeText.c_str();
    });
}

// What the practice asks to make, shown under GoalCaption: 「10」, 「10～20」, 「10　順番どおり」.
// It names the range and rule in force, so the page also tells by it when they have changed.
EMSCRIPTEN_KEEPALIVE const char* ZelkaGoalText(std::int32_t min, std::int32_t max, std::int32_t inOrder)
{
    PracticeText = zelka::GoalText(PuzzleOf(min, max, inOrder));
    return PracticeText.c_str();
}

// The answer line's placeholder for the digits as typed: 例： and how an answer is written
// that is not one (AnswerExample), such as 「例：1＋3＋5＋7」; null when the digits cannot be read.
EMSCRIPTEN_KEEPALIVE const char* ZelkaAnswerPlaceholder(const char* digits, std::int32_t min, std::int32_t max,
                                                        std::int32_t inOrder)
{
    return Guarded([&] {
        PracticeText = std::string(zelka::ExampleCaption) + zelka::AnswerExample(PuzzleOf(min, max, inOrder, digits));
        return PracticeText.c_str();
    });
}

// The four digits a text spells as one word (ReadDigitsText), ASCII or full-width, as "2468";
// null when it spells none, so that a paste of them fills the digit boxes and any other paste
// is typed as it is.
EMSCRIPTEN_KEEPALIVE const char* ZelkaReadDigits(const char* text)
{
    return Guarded([&] {
        PracticeText = zelka::DigitsText(zelka::ReadDigitsText(text));
        return PracticeText.c_str();
    });
}

// The board of cards for the digits as typed (ReadDigitsText), in the range under the rule; null
// when the digits cannot be read, and then there is no board.
EMSCRIPTEN_KEEPALIVE const char* ZelkaBoardStart(const char* digits, std::int32_t min, std::int32_t max,
                                                 std::int32_t inOrder)
{
    Board.reset();
    return Guarded([&] {
        Board.emplace(PuzzleOf(min, max, inOrder, digits));
        return BoardJson();
    });
}

// Joins card first and card second, counted from 0 in the cards' order, by op, the character
// code of + - * or /; null when the join is refused (ZelkaErrorText says why), the board left
// as it was.
EMSCRIPTEN_KEEPALIVE const char* ZelkaBoardJoin(std::int32_t first, std::int32_t op, std::int32_t second)
{
    return Guarded([&] {
        // A code beyond ASCII is no operator, and must not wrap into one as a char.
        if (first < 0 || second < 0 || op < 0 || op > 0x7F)
            throw zelka::TRangeError("cards " + std::to_string(first) + " and " + std::to_string(second) +
                                     ", operator " + std::to_string(op));
        TheBoard().Join(static_cast<std::size_t>(first), static_cast<char>(op), static_cast<std::size_t>(second));
        return BoardJson();
    });
}

EMSCRIPTEN_KEEPALIVE const char* ZelkaBoardUndo()
{
    return Guarded([] {
        TheBoard().Undo();
        return BoardJson();
    });
}

EMSCRIPTEN_KEEPALIVE const char* ZelkaBoardStartOver()
{
    return Guarded([] {
        TheBoard().StartOver();
        return BoardJson();
    });
}

// The record once the puzzle of date is solved (StreakAfterSolving), as JSON; null when date
// is not a date.
EMSCRIPTEN_KEEPALIVE const char* ZelkaStreakAfterSolving(std::int32_t hasDay, std::int32_t lastSolvedDay,
                                                         std::int32_t current, std::int32_t longest,
                                                         std::int32_t daysSolved, const char* date)
{
    return Guarded([&] {
        const zelka::TStreak streak = StreakOf(hasDay, lastSolvedDay, current, longest, daysSolved);
        return StreakJson(zelka::StreakAfterSolving(streak, zelka::DayNumber(zelka::ReadDate(date))));
    });
}

// The record as it stands on today, as the page shows it: {"Current":3,"StreakText":"連続 3 日",
// "LongestText":"最長 5 日"}; null when today is not a date.
EMSCRIPTEN_KEEPALIVE const char* ZelkaStreakTexts(std::int32_t hasDay, std::int32_t lastSolvedDay, std::int32_t current,
                                                  std::int32_t longest, std::int32_t daysSolved, const char* today)
{
    return Guarded([&] {
        const zelka::TStreak streak = StreakOf(hasDay, lastSolvedDay, current, longest, daysSolved);
        const std::int32_t now = zelka::CurrentStreakOn(streak, zelka::DayNumber(zelka::ReadDate(today)));
        DailyText = "{\"Current\":" + std::to_string(now) + ",\"StreakText\":" +
                    zelka::JsonString(zelka::StreakText(now)) + ",\"LongestText\":" +
                    zelka::JsonString(zelka::LongestStreakText(streak.Longest)) + "}";
        return DailyText.c_str();
    });
}

// How long the solving took, shown once solved: 「1分05秒」.
EMSCRIPTEN_KEEPALIVE const char* ZelkaSolveTimeText(std::int32_t seconds)
{
    DailyText = zelka::SolveTimeText(seconds);
    return DailyText.c_str();
}

// What 共有 shares once the puzzle of date is solved: 「テンパズル 2027-01-04 ✓ ヒント 0 連続 5 日」.
EMSCRIPTEN_KEEPALIVE const char* ZelkaShareText(const char* date, std::int32_t hints, std::int32_t streak)
{
    return Guarded([&] {
        DailyText = zelka::ShareText(zelka::DateText(zelka::ReadDate(date)), hints, streak);
        return DailyText.c_str();
    });
}

// The 問題用紙 view: the limits of its count and sheet number, the sheet of these settings as
// JSON (WorksheetJson), null on an error, and the caption of a level among its choices.
EMSCRIPTEN_KEEPALIVE std::int32_t ZelkaWorksheetCountMin()
{
    return zelka::WorksheetCountMin;
}

EMSCRIPTEN_KEEPALIVE std::int32_t ZelkaWorksheetCountMax()
{
    return zelka::WorksheetCountMax;
}

EMSCRIPTEN_KEEPALIVE std::int32_t ZelkaSheetNumberMax()
{
    return static_cast<std::int32_t>(zelka::SheetNumberMax);
}

EMSCRIPTEN_KEEPALIVE const char* ZelkaWorksheet(std::int32_t count, std::int32_t level, std::uint32_t seed,
                                                std::int32_t min, std::int32_t max, std::int32_t inOrder)
{
    return Guarded([&] {
        const zelka::TWorksheetSettings settings{count, level, seed, min, max, RuleOf(inOrder)};
        return WorksheetJson(zelka::MakeWorksheet(settings));
    });
}

EMSCRIPTEN_KEEPALIVE const char* ZelkaLevelChoiceText(std::int32_t level)
{
    WorksheetText = zelka::LevelChoiceText(level);
    return WorksheetText.c_str();
}

}  // extern "C"
