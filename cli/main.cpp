// zelka-search: the search, the survey, the target statistics, the table of digit sets and play
// (checking an answer, hints, puzzles) from the command line.
#include <cstdio>
#include <exception>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/CommandOutput.h"
#include "cli/InputLines.h"
#include "cli/JsonLines.h"
#include "cli/StandardOutput.h"
#include "cli/TableColumns.h"
#include "generated/ZelkaVersion.h"
#include "play/AnswerCheck.h"
#include "play/Hints.h"
#include "play/Puzzles.h"
#include "play/Worksheet.h"
#include "search/ZelkaSearch.h"
#include "stats/SetsTable.h"
#include "stats/TargetStatistics.h"
#include "texts/DigitsText.h"
#include "texts/WorksheetTexts.h"

namespace {

using namespace zelka::cli;

// Exit statuses.
constexpr int Done = 0;
constexpr int FailureWhileRunning = 1;  // a write error or an error raised by the search
constexpr int BadInput = 2;
constexpr int NotAnAnswer = 3;  // --check: the expression is not a solution

// One line on standard error, in one write so that it is not split.
void Report(const std::string& message)
{
    const std::string line = "zelka-search: " + message + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

// A bad line of standard input, reported with its number; the lines after it go on.
void ReportLine(std::size_t number, const std::string& message)
{
    Report("line " + std::to_string(number) + ": " + message);
}

// Returns the exit status: Done, or with "-" BadInput when a line was bad.
int RunOneSet(const TRequest& request)
{
    zelka::TZelkaSearch search;
    if (!request.DigitsFromInput) {
        search.SearchFor(request.Search());
        TCommandOutput output(request.Json, request.Digits);
        search.WriteResults(output);
        return Done;
    }
    int status = Done;
    ForEachInputLine([&](std::size_t number, std::string_view line) {
        // A fresh copy for each line keeps the range and rule of the arguments; only the digits
        // come from the line.
        zelka::TSearchRequest set = request.Search();
        try {
            set.Digits = zelka::ReadDigitsText(line);
        } catch (const zelka::TDigitsTextError& error) {
            ReportLine(number, error.what());
            // The return below leaves only this callback, so reading goes on, but the status stays
            // BadInput even if every later line is good.
            status = BadInput;
            return;
        }
        search.SearchFor(set);
        // Made anew for each line, as the JSON lines name the digits the output was constructed
        // with.
        TCommandOutput output(request.Json, set.Digits);
        search.WriteResults(output);
    });
    return status;
}

void RunSurvey(const TRequest& request)
{
    zelka::TZelkaSearch search;
    search.FMin = request.Min;
    search.FMax = request.Max;
    // The JSON objects carry each set's counts; the text keeps to the survey's lines.
    std::vector<zelka::TSetRow> rows;
    // Filled before output is made, because output keeps only a span of rows: a vector that grew
    // later could leave it pointing at freed memory. The range must be the survey's own, or
    // AppendSurveyLine raises for a set that has no row.
    if (request.Json)
        zelka::TabulateSets(request.Min, request.Max, zelka::TSearchRule::Catalogue, rows);
    TCommandOutput output(request.Json, {}, rows);
    search.SearchAllSets(output);
}

void RunStatistics(const TRequest& request)
{
    // JSON objects carry their own keys, so the heading is empty then and no header line is
    // written.
    TGatheredOutput table(request.Json ? std::string() : JoinedColumns(StatisticsColumns, "\t"));
    const auto writeCounts = [&](std::span<const zelka::TTargetCount> counts) {
        for (const zelka::TTargetCount& count : counts) {
            // A text row is written straight into the chunk: LineRoom gives the place,
            // WriteTargetCountText returns the end of what it wrote, and EndLine adds the newline.
            // The place must be asked for again at each row, since LineRoom may flush the chunk,
            // start it over or resize it.
            if (request.Json)
                table.AppendLine(TargetCountJson(count));
            else
                table.EndLine(WriteTargetCountText(count, table.LineRoom(RowTextRoom)));
        }
    };
    if (request.Rule == zelka::TSearchRule::InOrder)
        zelka::CountTargetsInOrder(request.Min, request.Max, writeCounts);
    else
        zelka::CountTargets(request.Min, request.Max, writeCounts);
    // The table writes nothing when it is destroyed, so without this the last, partly filled chunk
    // would be lost.
    table.Flush();
}

// Gathers rows as RunStatistics does, but hands the rule on to TabulateSets instead of choosing
// between two functions.
void RunSets(const TRequest& request)
{
    TGatheredOutput table(request.Json ? std::string() : JoinedColumns(SetsColumns, "\t"));
    zelka::TabulateSets(request.Min, request.Max, request.Rule, [&](std::span<const zelka::TSetRow> rows) {
        for (const zelka::TSetRow& row : rows) {
            if (request.Json)
                table.AppendLine(SetRowJson(row));
            else
                table.EndLine(WriteSetRowText(row, table.LineRoom(RowTextRoom)));
        }
    });
    // Writes the rest, or the header line alone if no row came.
    table.Flush();
}

// Returns the exit status: Done for a solution, NotAnAnswer otherwise; with "-", NotAnAnswer
// when any line's expression is not one, and BadInput, first, when a line was bad.
int RunCheck(const TRequest& request)
{
    // Writes the verdict as well as returning it, so each call puts one line on standard output.
    const auto check = [&](const zelka::TSearchRequest& puzzle, std::string_view expression) {
        const zelka::TCheckResult result = zelka::CheckAnswer(puzzle, expression);
        WriteLine(request.Json ? CheckJson(puzzle.Digits, expression, result) : result.Verdict);
        return result.Solution;
    };
    if (!request.DigitsFromInput)
        return check(request.Search(), request.Expression) ? Done : NotAnAnswer;
    bool badLine = false, notAnAnswer = false;
    ForEachInputLine([&](std::size_t number, std::string_view line) {
        // Only the first word is split off, so the expression may have spaces of its own: "1158 8
        // ÷ 2" gives "1158" and "8 ÷ 2".
        const TSplitLine words = SplitFirstWord(line);
        zelka::TSearchRequest puzzle = request.Search();
        try {
            puzzle.Digits = zelka::ReadDigitsText(words.First);
        } catch (const zelka::TDigitsTextError& error) {
            ReportLine(number, error.what());
            badLine = true;
            return;
        }
        if (words.Rest.empty()) {
            ReportLine(number, "no EXPRESSION after the digits");
            badLine = true;
            return;
        }
        // With |= the check runs, and prints its verdict, for every line; a short-circuiting ||
        // would stop checking after the first wrong answer.
        notAnAnswer |= !check(puzzle, words.Rest);
    });
    // One bad line and one wrong answer in the same input give 2, not 3.
    return badLine ? BadInput : notAnAnswer ? NotAnAnswer : Done;
}

void RunHint(const TRequest& request)
{
    const std::vector<zelka::THint> hints = zelka::Hints(request.Search());
    for (std::size_t step = 0; step < hints.size(); ++step)
        WriteLine(request.Json ? HintJson(request.Digits, step + 1, hints[step])
                               : std::to_string(step + 1) + ". " + zelka::HintLine(hints[step]));
}

void RunPuzzle(const TRequest& request)
{
    zelka::TDigitSet digits;
    try {
        // A date takes precedence over a seed; with neither, random_device supplies a new seed for
        // the run.
        if (request.Date)
            digits = zelka::PuzzleOfTheDay(*request.Date, request.Level, request.Min, request.Max, request.Rule);
        else
            digits = zelka::RandomPuzzle(request.Seed ? *request.Seed : std::random_device()(), request.Level,
                                         request.Min, request.Max, request.Rule);
    } catch (const zelka::TNoPuzzleError& error) {
        // Turned into a usage error so that main exits with BadInput and points to the help; left
        // as it is, it would not be reported as bad arguments.
        throw TUsageError{error.what()};
    }
    WriteLine(request.Json ? DigitsJson(digits) : zelka::DigitsText(digits));
}

// The sheet's puzzles, then its key; with --json, an object a puzzle.
void RunWorksheet(const TRequest& request)
{
    zelka::TWorksheetSettings settings;
    // Without a count from the arguments, the default in TWorksheetSettings stays.
    settings.Count = request.Count.value_or(settings.Count);
    settings.Level = request.Level == zelka::AnyLevel ? zelka::MixedLevels : request.Level;
    // Kept in settings, so that the number printed above the sheet is the one it was made from.
    settings.Seed = request.Seed ? *request.Seed : zelka::NewSheetNumber();
    settings.Min = request.Min;
    settings.Max = request.Max;
    settings.Rule = request.Rule;
    zelka::TWorksheet sheet;
    try {
        sheet = zelka::MakeWorksheet(settings);
    } catch (const zelka::TWorksheetError& error) {
        throw TUsageError{error.what()};
    }
    // Each object holds its puzzle's answers, so JSON needs neither the headings nor the separate
    // key below.
    if (request.Json) {
        for (const zelka::TWorksheetPuzzle& puzzle : sheet.Puzzles)
            WriteLine(WorksheetPuzzleJson(puzzle));
        return;
    }
    WriteLine(zelka::SheetNumberText(settings.Seed));
    WriteLine(zelka::WorksheetTaskText(settings.Min, settings.Max, settings.Rule));
    for (const zelka::TWorksheetPuzzle& puzzle : sheet.Puzzles)
        WriteLine(std::to_string(puzzle.Number) + ". " + zelka::DigitsText(puzzle.Digits));
    WriteLine(zelka::AnswerKeyTitle);
    // A second pass over the same puzzles puts the answers after the last puzzle, under matching
    // numbers.
    for (const zelka::TWorksheetPuzzle& puzzle : sheet.Puzzles) {
        WriteLine(std::to_string(puzzle.Number) + ". " +
                  zelka::AnswerKeyLineText(zelka::DigitsText(puzzle.Digits), puzzle.Level, puzzle.Distinct, puzzle.Fraction));
        for (const std::string& answer : puzzle.Answers)
            WriteLine("   " + answer);
    }
}

// Returns the exit status when the request was carried out.
int Run(const TRequest& request)
{
    // Every mode has its case and there is no default, so a compiler that checks switches over
    // enums can point out a new mode left out here. Modes that break end with Done; Check and
    // OneSet return a status of their own.
    switch (request.Mode) {
    case TMode::Check: return RunCheck(request);
    case TMode::Hint: RunHint(request); break;
    case TMode::Puzzle: RunPuzzle(request); break;
    case TMode::Worksheet: RunWorksheet(request); break;
    case TMode::Help: WriteOutput(HelpText()); break;
    case TMode::Version:
        WriteLine(request.Json ? "{\"program\":\"zelka-search\",\"version\":\"" + std::string(zelka::Version) + "\"}"
                               : "zelka-search " + std::string(zelka::Version));
        break;
    case TMode::OneSet: return RunOneSet(request);
    case TMode::Survey: RunSurvey(request); break;
    case TMode::Statistics: RunStatistics(request); break;
    case TMode::Sets: RunSets(request); break;
    }
    return Done;
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        // Skips the program's name. The request is built from views into argv, which lasts for the
        // whole run.
        const int status = Run(ParseArguments(std::vector<std::string_view>(argv + 1, argv + argc)));
        // Stays inside the try and before the return: output still in the buffer may fail only
        // now, and the TWriteError then replaces the status, whatever Run returned, with
        // FailureWhileRunning.
        CloseOutput();
        return status;
    } catch (const TUsageError& error) {
        // TUsageError does not derive from std::exception, so the handler below would not catch
        // it.
        Report(error.Text + "\nTry 'zelka-search --help' for more information.");
        return BadInput;
    } catch (const std::exception& error) {
        Report(error.what());
        return FailureWhileRunning;
    }
}
