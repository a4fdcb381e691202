// Tests of zelka-puzzle's command line: --help and --version without a display, worksheets
// written with no window, and errors.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "generated/ZelkaVersion.h"
#include "tests/RunProgram.h"

namespace {

// Runs zelka-puzzle with these arguments in an environment of these variables alone: without
// DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM it has no window system to use.
TRun RunZelkaPuzzle(const std::vector<std::string>& arguments, const std::vector<std::string>& environment)
{
    return RunProgram(ZELKA_PUZZLE_PATH, arguments, TOutput::File, environment);
}

const std::vector<std::string> NoDisplay{"PATH=/usr/bin:/bin"};
const std::vector<std::string> Offscreen{"PATH=/usr/bin:/bin", "QT_QPA_PLATFORM=offscreen"};

const std::string Version = "zelka-puzzle " + std::string(zelka::Version) + "\n";
const std::string Help =
    "Usage: " ZELKA_PUZZLE_PATH " [options] [DIGITS]\n"
    "Opens a window that lists every expression of four digits and the four operations\n"
    "whose absolute value is a whole number in a chosen range.\n"
    "\n"
    "Options:\n"
    "  -h, --help              Displays help on commandline options.\n"
    "  --help-all              Displays help including Qt specific options.\n"
    "  -v, --version           Displays version information.\n"
    "  --practice              Opens the practice window alone, with DIGITS or the\n"
    "                          puzzle of the day: type an answer and have it checked\n"
    "                          exactly, ask for hints step by step, take a new\n"
    "                          puzzle.\n"
    "  --worksheet <FILE.pdf>  Writes a classroom worksheet to FILE.pdf, with no\n"
    "                          window: the numbered puzzles with room to write the\n"
    "                          answers, then the key on a page of its own.\n"
    "  --count <N>             With --worksheet, how many puzzles, 1 to 60 (default\n"
    "                          20).\n"
    "  --mix                   With --worksheet, levels rising from easy to hard\n"
    "                          (the default).\n"
    "  --level <N>             With --worksheet, every puzzle at level N, 1 (easy)\n"
    "                          to 5 (hard).\n"
    "  --seed <N>              With --worksheet, the sheet number, 0 to 9999: the\n"
    "                          same number gives the same sheet (a new one when not\n"
    "                          given).\n"
    "  --min <N>               With --worksheet, the range's lower bound, 0 to 6561\n"
    "                          (default 10).\n"
    "  --max <N>               With --worksheet, the range's upper bound, 0 to 6561\n"
    "                          (default 10).\n"
    "  --in-order              With --worksheet, the ticket rule: the digits used in\n"
    "                          the order written.\n"
    "\n"
    "Arguments:\n"
    "  DIGITS                  The four digits to open with, such as 2468 or １３５７.\n";

TEST(ZelkaPuzzleCommandTest, HelpAndVersionNeedNoDisplay)
{
    struct TCase {
        std::vector<std::string> arguments;
        std::string out;
    };
    const TCase cases[] = {
        {{"--version"}, Version},
        {{"-v"}, Version},
        {{"--help"}, Help},
        {{"-h"}, Help},
        {{"--version", "--help"}, Version},
        // Qt's window-system options are not known without the window system; they do not hinder.
        {{"-style", "fusion", "--version"}, Version},
    };
    for (const TCase& c : cases) {
        const TRun run = RunZelkaPuzzle(c.arguments, NoDisplay);
        EXPECT_EQ(run.ExitCode, 0) << c.arguments[0];
        EXPECT_EQ(run.Out, c.out) << c.arguments[0];
        EXPECT_EQ(run.Err, "") << c.arguments[0];
    }
}

TEST(ZelkaPuzzleCommandTest, HelpAllListsQtsOwnOptions)
{
    const TRun run = RunZelkaPuzzle({"--help-all"}, Offscreen);
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_TRUE(run.Out.starts_with("Usage: " ZELKA_PUZZLE_PATH " [options] [DIGITS]\n")) << run.Out;
    EXPECT_NE(run.Out.find("\n  --platform <platformName[:options]>  QPA plugin."), std::string::npos) << run.Out;
}

// As zelka-search has it: bad input, the option named as typed, and a pointer to the help.
TEST(ZelkaPuzzleCommandTest, AnUnknownOptionIsAUsageError)
{
    for (const std::string option : {"--bogus", "-q", "--practise=1"}) {
        const TRun run = RunZelkaPuzzle({option}, Offscreen);
        EXPECT_EQ(run.ExitCode, 2) << option;
        EXPECT_EQ(run.Out, "");
        // Qt may warn about its runtime directory before.
        EXPECT_TRUE(run.Err.ends_with("zelka-puzzle: unknown option '" + option +
                                      "'\nTry 'zelka-puzzle --help' for more information.\n"))
            << run.Err;
    }
}

// Digits that are not four decimal digits end the program before any window, as zelka-search
// ends: exit status 2, the error and a pointer to the help on standard error. DIGITS is one
// word: a second is named as the one too many.
TEST(ZelkaPuzzleCommandTest, BadDigitsAreAUsageError)
{
    struct TCase {
        std::vector<std::string> arguments;
        std::string quoted;
    };
    const TCase cases[] = {
        {{"135"}, "'135'"},
        {{"12345"}, "'12345'"},
        {{"１３５x"}, "'１３５x'"},
        {{"13a7"}, "'13a7'"},
        {{"1", "3", "5", "7"}, "'1'"},
        {{""}, "''"},
    };
    for (const TCase& c : cases) {
        const TRun run = RunZelkaPuzzle(c.arguments, Offscreen);
        EXPECT_EQ(run.ExitCode, 2) << c.quoted;
        EXPECT_EQ(run.Out, "") << c.quoted;
        // Qt may warn about its runtime directory before.
        EXPECT_TRUE(run.Err.ends_with("zelka-puzzle: " + c.quoted +
                                      " is not four decimal digits\nTry 'zelka-puzzle --help' for more information.\n"))
            << run.Err;
    }
    const TRun extra = RunZelkaPuzzle({"1357", "2468"}, Offscreen);
    EXPECT_EQ(extra.ExitCode, 2);
    EXPECT_TRUE(extra.Err.ends_with("zelka-puzzle: unexpected argument '2468'\nTry 'zelka-puzzle --help' for more information.\n"))
        << extra.Err;
}

// A folder of the test's own, removed with it.
class TScratchFolder {
public:
    TScratchFolder()
    {
        char path[] = "/tmp/zelka-worksheet-XXXXXX";
        FPath = mkdtemp(path) ? path : "";
    }
    ~TScratchFolder()
    {
        if (!FPath.empty())
            std::filesystem::remove_all(FPath);
    }
    std::string operator/(const std::string& name) const { return FPath + "/" + name; }

private:
    std::string FPath;
};

// The puzzles of a sheet, "1. 2345" a line, as zelka-search --worksheet prints them before the key.
std::vector<std::string> ZelkaSearchPuzzles(const std::vector<std::string>& settings)
{
    std::vector<std::string> arguments{"--worksheet"};
    arguments.insert(arguments.end(), settings.begin(), settings.end());
    const TRun run = RunProgram(ZELKA_SEARCH_PATH, arguments);
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    std::vector<std::string> puzzles;
    std::istringstream lines(run.Out);
    const std::regex puzzle(R"(\d+\. \d{4})");
    for (std::string line; std::getline(lines, line) && line != "答え";)
        if (std::regex_match(line, puzzle))
            puzzles.push_back(line);
    return puzzles;
}

// The puzzles of a sheet's PDF as pdftotext lays them out, the number then the four digits apart.
std::vector<std::string> PdfPuzzles(const std::string& path)
{
    const TRun run = RunProgram("/usr/bin/pdftotext", {"-layout", path, "-"});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    std::vector<std::string> puzzles;
    std::istringstream lines(run.Out.substr(0, run.Out.find('\f')));  // the first page
    const std::regex row(R"(\s*(\d+)\s+(\d)\s+(\d)\s+(\d)\s+(\d)\s*)");
    for (std::string line; std::getline(lines, line);)
        if (std::smatch match; std::regex_match(line, match, row))
            puzzles.push_back(match.str(1) + ". " + match.str(2) + match.str(3) + match.str(4) + match.str(5));
    return puzzles;
}

// With no display at all, --worksheet writes the PDF and nothing else, and its puzzles are the
// ones zelka-search prints for the same settings.
TEST(ZelkaPuzzleCommandTest, WorksheetWritesThePdfOfZelkaSearchsSheet)
{
    const TScratchFolder folder;
    const std::vector<std::vector<std::string>> cases = {
        {"--seed", "1234"},
        {"--seed", "1", "--count", "5", "--level", "2"},
        {"--seed", "42", "--count", "8", "--in-order", "--mix"},
        {"--seed", "9999", "--count", "6", "--level", "3", "--min", "20", "--max", "30"},
        {"--count=12", "--seed=77", "--min=0", "--max=100"},
    };
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const std::string path = folder / ("sheet " + std::to_string(k) + ".pdf");
        std::vector<std::string> arguments{"--worksheet", path};
        arguments.insert(arguments.end(), cases[k].begin(), cases[k].end());
        const TRun run = RunZelkaPuzzle(arguments, NoDisplay);
        EXPECT_EQ(run.ExitCode, 0) << k << ": " << run.Err;
        EXPECT_EQ(run.Out, "") << k;
        EXPECT_TRUE(ReadFile(path).starts_with("%PDF-")) << k;
        const std::vector<std::string> expected = ZelkaSearchPuzzles(cases[k]);
        EXPECT_FALSE(expected.empty()) << k;
        const std::vector<std::string> written = PdfPuzzles(path);
        // The first page holds up to twenty.
        EXPECT_EQ(written, std::vector<std::string>(expected.begin(), expected.begin() + std::min<std::size_t>(20, expected.size())))
            << k;
    }
    // The option's value may follow an equals sign too; without --seed, a sheet of a new number.
    const std::string path = folder / "new.pdf";
    const TRun run = RunZelkaPuzzle({"--worksheet=" + path, "--count", "3"}, NoDisplay);
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(PdfPuzzles(path).size(), 3u);
}

// Settings that make no sheet end the program as bad digits do, in zelka-search's words for the
// same settings, and write no file.
TEST(ZelkaPuzzleCommandTest, BadWorksheetSettingsAreAUsageError)
{
    const TScratchFolder folder;
    const std::string path = folder / "never.pdf";
    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {{"--count", "0"}, "count is 0, not 1 to 60"},
        {{"--count", "61"}, "count is 61, not 1 to 60"},
        {{"--count", "99999999999"}, "count is 2147483647, not 1 to 60"},
        {{"--count", "x"}, "--count: 'x' is not a whole number"},
        {{"--count", "-3"}, "--count: '-3' is not a whole number"},
        {{"--level", "6"}, "--level: '6' is not a level from 1 to 5"},
        {{"--level", "0"}, "--level: '0' is not a level from 1 to 5"},
        {{"--level", "2", "--mix"}, "--level and --mix cannot be combined"},
        {{"--seed", "10000"}, "sheet number is 10000, not 0 to 9999"},
        {{"--seed", "-1"}, "--seed: '-1' is not a whole number from 0 to 9999"},
        {{"--seed", "99999999999999999999"}, "--seed: '99999999999999999999' is not a whole number from 0 to 9999"},
        {{"--min", "7000"}, "--min: range error: lower bound is 7000, not 0 to 6561"},
        {{"--max", "-1"}, "--max: range error: upper bound is -1, not 0 to 6561"},
        {{"--max", "ten"}, "--max: 'ten' is not a whole number"},
        {{"--min", "99999999999999999999"}, "--min: range error: lower bound is 99999999999999999999, not 0 to 6561"},
        {{"--min", "6000", "--max", "6561"}, "only 1 digit set has an expression from 6000 to 6561, fewer than 20"},
        {{"--level", "5", "--count", "5"}, "only 4 digit sets at level 5 have an expression from 10 to 10, fewer than 5"},
        {{"--min", "20"}, "only 0 digit sets have an expression from 20 to 10, fewer than 20"},
        {{"--count", "3", "--count", "4"}, "--count given twice"},
        {{"--mix", "--mix"}, "--mix given twice"},
        {{"--worksheet", "other.pdf"}, "--worksheet given twice"},
        {{"1357"}, "--worksheet takes no digits"},
        {{"--practice"}, "--practice and --worksheet cannot be combined"},
        {{"--bogus"}, "unknown option '--bogus'"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments{"--worksheet", path};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const TRun run = RunZelkaPuzzle(arguments, NoDisplay);
        EXPECT_EQ(run.ExitCode, 2) << c.message;
        EXPECT_EQ(run.Out, "") << c.message;
        // Qt may warn about its runtime directory before.
        EXPECT_TRUE(run.Err.ends_with("\nzelka-puzzle: " + c.message + "\nTry 'zelka-puzzle --help' for more information.\n") ||
                    run.Err == "zelka-puzzle: " + c.message + "\nTry 'zelka-puzzle --help' for more information.\n")
            << run.Err;
        EXPECT_FALSE(std::filesystem::exists(path)) << c.message;
    }
}

// The worksheet's settings are for a worksheet alone.
TEST(ZelkaPuzzleCommandTest, WorksheetSettingsWithoutAWorksheetAreAUsageError)
{
    const std::vector<std::vector<std::string>> cases = {{"--count", "5"}, {"--mix"},      {"--level", "2"}, {"--seed", "1"},
                                                         {"--min", "0"},   {"--max", "20"}, {"--in-order"}};
    for (const std::vector<std::string>& arguments : cases) {
        const TRun run = RunZelkaPuzzle(arguments, Offscreen);
        EXPECT_EQ(run.ExitCode, 2) << arguments[0];
        EXPECT_TRUE(run.Err.ends_with("zelka-puzzle: " + arguments[0] +
                                      " is only for --worksheet\nTry 'zelka-puzzle --help' for more information.\n"))
            << run.Err;
    }
}

// A file that cannot be written ends the program with status 1 and the reason on one line.
TEST(ZelkaPuzzleCommandTest, AnUnwritableWorksheetFileIsAFailure)
{
    const TScratchFolder folder;
    const std::string path = folder / "no such folder/sheet.pdf";
    const TRun run = RunZelkaPuzzle({"--worksheet", path, "--seed", "1"}, NoDisplay);
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Out, "");
    const std::string line = run.Err.substr(run.Err.rfind('\n', run.Err.size() - 2) + 1);
    EXPECT_TRUE(line.starts_with("zelka-puzzle: cannot write '" + path + "': ")) << run.Err;
    EXPECT_TRUE(line.ends_with("\n") && line.find("Try") == std::string::npos) << run.Err;
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
