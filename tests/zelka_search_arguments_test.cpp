// Tests of zelka-search's arguments: the help, the version, and bad input with its one-line
// messages and exit status 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "generated/ZelkaVersion.h"
#include "stats/AnswerCounts.h"
#include "tests/ZelkaSearchRun.h"

namespace {

// Runs zelka-search with lists of arguments through RunZelkaSearch and compares the exit status,
// standard output and standard error of each run with fixed text or with a second run. Requests
// that succeed must leave standard error empty, and bad input must leave standard output empty, so
// a script can tell the two apart. Columns and WithSpacesForNewlines serve the test of the help's
// layout, which measures its lines and looks for a sentence wrapped across them. Each test makes
// its own runs and needs nothing from another.
TEST(ZelkaSearchArgumentsTest, HelpGoesToStandardOutputAndNamesEveryOptionAndExitStatus)
{
    const TRun run = RunZelkaSearch({"--help"});
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_TRUE(run.Out.starts_with("Usage: zelka-search [OPTION]... DIGITS|-\n")) << run.Out;
    // A text that starts with a newline and two spaces matches an option only where its own entry
    // begins, not where another entry mentions it. Literals with no comma between them are one
    // text, so the last one demands four lines directly after each other, from the end of the
    // entry before --min to --json.
    for (const char* text : {"\n  --survey ", "\n  --stats ", "\n  --sets ", "\n  --min N ", "\n  --max N ",
                             "\n  --in-order ", "\n  --json ",
                             "\n  --help ", "\n  --version ",
                             "\nExit status:\n  0  done\n  1  a failure while running, such as a write error\n  2  bad input\n",
                             "\n                 then one line per number\n"
                             "  --min N        lower bound, a whole number from 0 to 6561 (default 10)\n"
                             "  --max N        upper bound, a whole number from 0 to 6561 (default 10)\n"
                             "  --json         JSON Lines instead of text"})
        EXPECT_NE(run.Out.find(text), std::string::npos) << text;
    EXPECT_EQ(run.Err, "");
    // A bound may stand beside --help and changes nothing in what is printed. Digits or another
    // mode beside it are refused, as the table of bad input shows.
    EXPECT_EQ(RunZelkaSearch({"--min", "5", "--help"}).Out, run.Out);
}

// Other spellings of the same request, as a GNU program and an input method allow: each gives
// exactly the output of the plain one.
TEST(ZelkaSearchArgumentsTest, FullWidthDigitsAttachedBoundsAndShortHelpAreTheSameRequest)
{
    struct TCase {
        std::vector<std::string> spelled;
        std::vector<std::string> plain;
    };
    const TCase cases[] = {
        {{"１３５７"}, {"1357"}},
        {{"１3５7", "--json"}, {"1357", "--json"}},
        {{"０００９", "--min", "0", "--max", "9"}, {"0009", "--min", "0", "--max", "9"}},
        {{"1357", "--min=5", "--max=30"}, {"1357", "--min", "5", "--max", "30"}},
        {{"--stats", "--max=12"}, {"--stats", "--max", "12"}},
        {{"-h"}, {"--help"}},
        // Options go anywhere, --check's among its operands too; "--" ends them.
        {{"--check", "--json", "1357", "1+3+5+7"}, {"--check", "1357", "1+3+5+7", "--json"}},
        {{"--check", "1357", "--in-order", "((1-3)+5)+7"}, {"--in-order", "--check", "1357", "((1-3)+5)+7"}},
        {{"--", "1357"}, {"1357"}},
        {{"--json", "--", "1357"}, {"1357", "--json"}},
    };
    for (const TCase& c : cases) {
        const TRun spelled = RunZelkaSearch(c.spelled);
        const TRun plain = RunZelkaSearch(c.plain);
        // The status is compared with that of the plain run and not with 0, because the rule under
        // test is that both spellings behave alike, whatever the request gives.
        EXPECT_EQ(spelled.ExitCode, plain.ExitCode) << c.spelled[0] << spelled.Err;
        EXPECT_EQ(spelled.Err, "") << c.spelled[0];
        // Two runs that both fail would print nothing on standard output and so compare equal.
        // Asking for more than 20 bytes makes sure that there is real output to compare.
        EXPECT_GT(plain.Out.size(), 20u);
        EXPECT_EQ(spelled.Out, plain.Out) << c.spelled[0];
    }
}

// The columns a line takes on a terminal: one for each character, two for a full-width form
// (U+FF01 to U+FF60, encoded EF BC 81 to EF BD A0).
std::size_t Columns(const std::string& line)
{
    std::size_t columns = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Where char is signed, the byte EF reads as -17 and would never equal 0xEF, so no
        // full-width form would be found. The cast makes the tests below the same on every
        // platform.
        const auto byte = static_cast<unsigned char>(line[i]);
        // In UTF-8 the second and later bytes of a character have the form 10xxxxxx. Skipping them
        // counts a character once, at its first byte: ÷ is two bytes and one column.
        if ((byte & 0xC0) == 0x80)
            continue;
        // The length test comes first and keeps both later reads inside the line; a character cut
        // short at the end counts as one column. After BC only the last byte 80, which is U+FF00,
        // is left out. After BD the last byte may go up to A0, and that comparison needs the cast,
        // since a signed byte from 80 up is negative and would always pass. ＋ is EF BC 8B, so it
        // takes two columns.
        const bool fullWidth = byte == 0xEF && i + 2 < line.size() &&
                               ((line[i + 1] == '\xBC' && line[i + 2] != '\x80') ||
                                (line[i + 1] == '\xBD' && static_cast<unsigned char>(line[i + 2]) <= 0xA0));
        columns += fullWidth ? 2 : 1;
    }
    return columns;
}

// Undoes line wrapping so that a sentence can be found wherever its lines break: "a b\nc" becomes
// "a b c". Each newline becomes exactly one space and runs of spaces stay, so text wrapped with an
// indent, such as "a\n  b", would not match "a b".
std::string WithSpacesForNewlines(std::string_view text)
{
    std::string spaced(text);
    std::replace(spaced.begin(), spaced.end(), '\n', ' ');
    return spaced;
}

TEST(ZelkaSearchArgumentsTest, HelpKeepsWithinEightyColumnsAndStatesTheCoresLevelRule)
{
    const std::string help = RunZelkaSearch({"--help"}).Out;
    // An empty help would give the loop below no long line to find, and the width check would pass
    // without having measured anything.
    ASSERT_FALSE(help.empty());
    for (const std::string& line : Lines(help))
        EXPECT_LE(Columns(line), 80u) << line;
    // Checks the measure itself: the text has 13 characters, of which － and ＋ are full-width, so
    // 13 + 2 = 15 columns.
    EXPECT_EQ(Columns("|(8÷(4－3))＋2|"), 15u);
    // The rule's words as the core has them, wrapped anew.
    EXPECT_NE(WithSpacesForNewlines(help).find(WithSpacesForNewlines(zelka::LevelRule)), std::string::npos) << help;
    // The help's first line has no newline before it, yet one of these texts begins with
    // "\nUsage:". The newline put in front of the help below lets that text match at the very
    // start.
    for (const char* text :
         {"'digits<TAB>lines<TAB>distinct<TAB>fraction<TAB>level'", "'target<TAB>sets<TAB>strings'",
          "\nUsage: zelka-search [OPTION]... DIGITS|-\n"
          "  or:  zelka-search --survey [--min N] [--max N] [--json]\n",
          "  or:  zelka-search --stats [OPTION]...\n"
          "  or:  zelka-search --sets [OPTION]...\n"})
        EXPECT_NE(("\n" + help).find(text), std::string::npos) << text;
}

TEST(ZelkaSearchArgumentsTest, VersionIsTheProjectsVersion)
{
    const TRun run = RunZelkaSearch({"--version"});
    EXPECT_EQ(run.ExitCode, 0);
    // The number comes from the same generated header that the project's version is kept in, so a
    // new release needs no edit here.
    EXPECT_EQ(run.Out, "zelka-search " + std::string(zelka::Version) + "\n");
    EXPECT_EQ(run.Err, "");
}

// With --json the version is a JSON object too; the help stays text for people to read.
TEST(ZelkaSearchArgumentsTest, JsonVersionIsAnObjectAndJsonHelpStaysText)
{
    // Both orders are run because --json has to take effect even when it comes after --version.
    // The first list names its type, which lets the second be written in plain braces.
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--json", "--version"}, {"--version", "--json"}}) {
        const TRun run = RunZelkaSearch(arguments);
        EXPECT_EQ(run.ExitCode, 0);
        EXPECT_EQ(run.Out, "{\"program\":\"zelka-search\",\"version\":\"" + std::string(zelka::Version) + "\"}\n");
        EXPECT_EQ(run.Err, "");
    }
    EXPECT_EQ(RunZelkaSearch({"--json", "--help"}).Out, RunZelkaSearch({"--help"}).Out);
}

// A refused run has three marks, checked together: status 2, nothing on standard output, and one
// message followed by the pointer to the help. The message names the option or quotes the argument
// at fault, so these strings also fix which fault is reported when a command line has several.
TEST(ZelkaSearchArgumentsTest, BadInputIsReportedOnStandardErrorWithExitCodeTwo)
{
    struct TCase {
        std::vector<std::string> arguments;
        std::string firstLine;
    };
    // With --survey, --in-order and --help together, the clash of the two modes is reported before
    // that with --in-order. Bounds too large for 64 bits, such as 99999999999999999999, are
    // repeated with all their digits, less any leading zeros. The literal "\xc2\x9b" "31m" is
    // split because a hex escape runs on through every hex digit and would take in the 31. U+2027,
    // U+202F and U+2065 are neighbours of the escaped characters and stay as typed, which marks
    // where the escaping ends.
    const TCase cases[] = {
        {{}, "zelka-search: no digits given"},
        {{"135"}, "zelka-search: '135' is not four decimal digits"},
        {{"13579"}, "zelka-search: '13579' is not four decimal digits"},
        {{"13a7"}, "zelka-search: '13a7' is not four decimal digits"},
        {{"1357", "2468"}, "zelka-search: unexpected argument '2468'"},
        {{"--survey", "1357"}, "zelka-search: --survey takes no digits"},
        {{"1357", "--min"}, "zelka-search: --min needs a number"},
        // A bound that is no whole number, and one beyond the limits, in the words of the
        // search's own check.
        {{"1357", "--max", "ten"}, "zelka-search: --max: 'ten' is not a whole number"},
        {{"1357", "--max", "6562"}, "zelka-search: --max: range error: upper bound is 6562, not 0 to 6561"},
        {{"1357", "--min", "7000"}, "zelka-search: --min: range error: lower bound is 7000, not 0 to 6561"},
        {{"1357", "--min", "0007000"}, "zelka-search: --min: range error: lower bound is 7000, not 0 to 6561"},
        {{"1357", "--min", "-1"}, "zelka-search: --min: range error: lower bound is -1, not 0 to 6561"},
        {{"1357", "--max=-99999999999999999999"},
         "zelka-search: --max: range error: upper bound is -99999999999999999999, not 0 to 6561"},
        {{"1357", "--min", "-"}, "zelka-search: --min: '-' is not a whole number"},
        {{"1357", "--min", "+1"}, "zelka-search: --min: '+1' is not a whole number"},
        {{"1357", "--min", "1.5"}, "zelka-search: --min: '1.5' is not a whole number"},
        {{"1357", "--min", "99999999999"}, "zelka-search: --min: range error: lower bound is 99999999999, not 0 to 6561"},
        {{"1357", "--max", "99999999999999999999999"},
         "zelka-search: --max: range error: upper bound is 99999999999999999999999, not 0 to 6561"},
        {{"1357", "--min", "000099999999999999999999"},
         "zelka-search: --min: range error: lower bound is 99999999999999999999, not 0 to 6561"},
        {{"1357", "--min", ""}, "zelka-search: --min: '' is not a whole number"},
        {{"1357", "--min", "1", "--min", "2"}, "zelka-search: --min given twice"},
        {{"1357", "--min=1", "--min", "2"}, "zelka-search: --min given twice"},
        {{"1357", "--max="}, "zelka-search: --max: '' is not a whole number"},
        {{"1357", "--max=6562"}, "zelka-search: --max: range error: upper bound is 6562, not 0 to 6561"},
        {{"1357", "--max", "=5"}, "zelka-search: --max: '=5' is not a whole number"},
        {{"1357", "--json=1"}, "zelka-search: unknown option '--json=1'"},
        {{"1357", "-x"}, "zelka-search: unknown option '-x'"},
        // Full-width digits are read as an input method types them; other wide forms are not digits.
        {{"１３５"}, "zelka-search: '１３５' is not four decimal digits"},
        {{"１３５７９"}, "zelka-search: '１３５７９' is not four decimal digits"},
        {{"１３５Ａ"}, "zelka-search: '１３５Ａ' is not four decimal digits"},
        {{"１３５٧"}, "zelka-search: '１３５٧' is not four decimal digits"},
        {{"1357", "--verbose"}, "zelka-search: unknown option '--verbose'"},
        {{"-1357"}, "zelka-search: unknown option '-1357'"},
        {{"--survey", "--stats"}, "zelka-search: --survey and --stats cannot be combined"},
        {{"--stats", "1357"}, "zelka-search: --stats takes no digits"},
        {{"--stats", "--max", "6562"}, "zelka-search: --max: range error: upper bound is 6562, not 0 to 6561"},
        // --sets is a mode of its own; --in-order is for DIGITS, --stats and --sets, as the
        // survey keeps the catalogue's rule. Two modes are named in one order, however given.
        {{"--sets", "1357"}, "zelka-search: --sets takes no digits"},
        {{"0019", "--sets", "--in-order"}, "zelka-search: --sets takes no digits"},
        {{"--sets", "--survey"}, "zelka-search: --survey and --sets cannot be combined"},
        {{"--stats", "--sets"}, "zelka-search: --stats and --sets cannot be combined"},
        {{"--sets", "--json", "--stats"}, "zelka-search: --stats and --sets cannot be combined"},
        {{"--stats", "--survey"}, "zelka-search: --survey and --stats cannot be combined"},
        {{"--sets", "--min", "6562"}, "zelka-search: --min: range error: lower bound is 6562, not 0 to 6561"},
        {{"--survey", "--in-order"}, "zelka-search: --survey and --in-order cannot be combined"},
        {{"--in-order", "--json", "--survey", "--min", "0"}, "zelka-search: --survey and --in-order cannot be combined"},
        // --help and --version are modes as well: with another mode or an operand, bad input.
        {{"--survey", "--in-order", "--help"}, "zelka-search: --survey and --help cannot be combined"},
        {{"--version", "1357"}, "zelka-search: --version takes no digits"},
        {{"1357", "--help"}, "zelka-search: --help takes no digits"},
        {{"--version", "--survey"}, "zelka-search: --survey and --version cannot be combined"},
        {{"--help", "--version"}, "zelka-search: --help and --version cannot be combined"},
        // Every option is given once, modes too.
        {{"--json", "--json", "1357"}, "zelka-search: --json given twice"},
        {{"1357", "--in-order", "--in-order"}, "zelka-search: --in-order given twice"},
        {{"--survey", "--survey"}, "zelka-search: --survey given twice"},
        {{"--help", "-h"}, "zelka-search: -h given twice"},
        // After "--" every word is an operand.
        {{"--", "--survey"}, "zelka-search: '--survey' is not four decimal digits"},
        {{"1357", "--", "--json"}, "zelka-search: unexpected argument '--json'"},
        {{"-", "1357"}, "zelka-search: unexpected argument '1357'"},
        {{"--in-order"}, "zelka-search: no digits given"},
        {{"--in-order", "135"}, "zelka-search: '135' is not four decimal digits"},
        {{"--in-order=yes", "1357"}, "zelka-search: unknown option '--in-order=yes'"},
        {{"--json"}, "zelka-search: no digits given"},
        // Quoted arguments: controls, bytes that are not UTF-8 and backslashes escaped,
        // valid UTF-8 kept.
        {{"13\n57"}, "zelka-search: '13\\n57' is not four decimal digits"},
        {{"\x1b]0;x\a"}, "zelka-search: '\\x1b]0;x\\a' is not four decimal digits"},
        {{"\t\r\b\f\v\x7f\x01"}, "zelka-search: '\\t\\r\\b\\f\\v\\x7f\\x01' is not four decimal digits"},
        {{"\xc2\x9b" "31m"}, "zelka-search: '\\xc2\\x9b31m' is not four decimal digits"},
        {{"\xff\xfe"}, "zelka-search: '\\xff\\xfe' is not four decimal digits"},
        {{"\xc0\xaf"}, "zelka-search: '\\xc0\\xaf' is not four decimal digits"},
        {{"\xed\xa0\x80"}, "zelka-search: '\\xed\\xa0\\x80' is not four decimal digits"},
        {{"\xf4\x90\x80\x80"}, "zelka-search: '\\xf4\\x90\\x80\\x80' is not four decimal digits"},
        {{"1\xe6\x97"}, "zelka-search: '1\\xe6\\x97' is not four decimal digits"},
        {{"a\\n"}, "zelka-search: 'a\\\\n' is not four decimal digits"},
        {{"日本語", "¥×÷"}, "zelka-search: '日本語' is not four decimal digits"},
        {{"1357", "¥×÷\U0001F600"}, "zelka-search: unexpected argument '¥×÷\U0001F600'"},
        {{"1357", "--max", "1\n"}, "zelka-search: --max: '1\\n' is not a whole number"},
        {{"--\x1b[2J"}, "zelka-search: unknown option '--\\x1b[2J'"},
        // Invisible characters that break the line or reorder it are escaped too; others kept.
        {{"ab\u2028cd"}, "zelka-search: 'ab\\u2028cd' is not four decimal digits"},
        {{"\u2029"}, "zelka-search: '\\u2029' is not four decimal digits"},
        {{"12\u202e34"}, "zelka-search: '12\\u202e34' is not four decimal digits"},
        {{"\u202a\u202b\u202c\u202d"}, "zelka-search: '\\u202a\\u202b\\u202c\\u202d' is not four decimal digits"},
        {{"\u2066x\u2067\u2068\u2069"}, "zelka-search: '\\u2066x\\u2067\\u2068\\u2069' is not four decimal digits"},
        {{"\u200e\u200f\u061c"}, "zelka-search: '\\u200e\\u200f\\u061c' is not four decimal digits"},
        {{"\u2027\u202f\u2065"}, "zelka-search: '\u2027\u202f\u2065' is not four decimal digits"},
    };
    for (const TCase& c : cases) {
        const TRun run = RunZelkaSearch(c.arguments);
        // The expected line labels a failure, not the first argument as in other tests: the first
        // case has no arguments, and reading element 0 of its empty list would be undefined.
        EXPECT_EQ(run.ExitCode, 2) << c.firstLine;
        EXPECT_EQ(run.Out, "") << c.firstLine;
        // The whole of standard error is compared, so an extra warning or a second message fails
        // too. It also proves that a newline inside an argument cannot split the message: "13\n57"
        // has to come out with a backslash and an n, on one line.
        EXPECT_EQ(run.Err, c.firstLine + "\nTry 'zelka-search --help' for more information.\n");
    }
}

}  // namespace
