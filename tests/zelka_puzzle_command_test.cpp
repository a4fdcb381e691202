// Tests of zelka-puzzle's command line: --help and --version without a display, and errors.
#include <gtest/gtest.h>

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
    "  -h, --help     Displays help on commandline options.\n"
    "  --help-all     Displays help including Qt specific options.\n"
    "  -v, --version  Displays version information.\n"
    "  --practice     Opens the practice window alone, with DIGITS or the puzzle of\n"
    "                 the day: type an answer and have it checked exactly, ask for\n"
    "                 hints step by step, take a new puzzle.\n"
    "\n"
    "Arguments:\n"
    "  DIGITS         The four digits to open with, such as 2468 or １３５７.\n";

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

}  // namespace
