// Tests of the zelka-search command: its output in every mode, its errors and its exit codes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "generated/ZelkaVersion.h"
#include "tests/RunProgram.h"

namespace {

using TJson = nlohmann::ordered_json;

// Runs zelka-search with these arguments.
TRun RunZelkaSearch(const std::vector<std::string>& arguments, TOutput output = TOutput::File)
{
    // The output kind is passed on unchanged. Most tests leave it at File; the tests of failed
    // writes pass DeviceFull, Closed or BrokenPipe.
    return RunProgram(ZELKA_SEARCH_PATH, arguments, output);
}

// Splits text at its newlines and drops them. A final newline starts no further element, so "a\n"
// gives one line and "a\n\n" gives two, the second empty. Empty text gives none. A last line
// without a newline is still returned, which CountLines would not count.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// A result line as the text output shows it: "%10s=%3d" (a rendering is never padded).
std::string ResultLine(const TJson& object)
{
    // Sixteen bytes hold a 32-bit int with its sign and the closing null, at most 12 characters,
    // and snprintf would cut a longer text rather than overrun.
    std::array<char, 16> value{};
    // The width of 3 is a minimum: 10 becomes " 10", while 6561 keeps its four digits and makes
    // the line one character longer.
    std::snprintf(value.data(), value.size(), "%3d", object.at("value").get<int>());
    // A missing key makes at() throw, so an incomplete object fails the test instead of giving a
    // wrong line.
    return object.at("expression").get<std::string>() + "=" + value.data();
}

// Derives the "ascii" field that must accompany an "expression": |((1－7)×5)÷3| becomes
// |((1-7)*5)/3|. Digits, brackets and bars pass through. The text is taken by value, so the
// caller's string is not changed.
std::string WithAsciiOperators(std::string text)
{
    // strlen counts bytes, as find and replace do: ＋ and － take three, × and ÷ two. Each search
    // starts again from the beginning, and the loop ends because no ASCII replacement contains a
    // symbol being searched for. The first pair is written out to give the list its type; the
    // others follow it.
    for (const auto& [symbol, ascii] : {std::pair{"＋", "+"}, {"－", "-"}, {"×", "*"}, {"÷", "/"}})
        for (std::size_t at = text.find(symbol); at != std::string::npos; at = text.find(symbol))
            text.replace(at, std::strlen(symbol), ascii);
    return text;
}

// TJson is an ordered_json, which keeps keys in the order they were read. Comparing the result
// with a list therefore checks the order of the fields as well as their names; the plain json type
// would sort them and hide a change of order.
std::vector<std::string> Keys(const TJson& object)
{
    std::vector<std::string> keys;
    for (const auto& item : object.items())
        keys.push_back(item.key());
    return keys;
}

// Counts newlines, so a last line that lacks its newline is not counted and a test of the total
// notices it.
int CountLines(const std::string& text)
{
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// With no bounds given, both default to 10, so only results of ten are listed.
TEST(ZelkaSearchCommandTest, OneSetWithTheDefaultRange)
{
    const TRun run = RunZelkaSearch({"1357"});
    EXPECT_EQ(run.ExitCode, 0);
    // The bars stand for the absolute value: ((1－7)×5)÷3 is -30 ÷ 3 = -10 and is shown as 10. The
    // second line is 13 - 3 = 10 as it stands. The order of the two lines is part of the
    // expectation.
    EXPECT_EQ(run.Out, "|((1－7)×5)÷3|= 10\n|((1＋5)＋7)－3|= 10\n");
    EXPECT_EQ(run.Err, "");
}

TEST(ZelkaSearchCommandTest, OneSetWithBounds)
{
    // 9×9×9×9 is 6561, which is also the highest bound accepted, so this case reaches the top of
    // the range.
    EXPECT_EQ(RunZelkaSearch({"9999", "--min", "6561", "--max", "6561"}).Out, "|((9×9)×9)×9|=6561\n");
    // The bounds may stand on either side of the digits and in either order. The zeros in "0010"
    // are only padding: the first line printed has the value 10, from 0 - 1 - 9 = -10 without its
    // sign.
    EXPECT_TRUE(RunZelkaSearch({"--max", "6561", "0019", "--min", "0010"}).Out.starts_with("|((0×0)－1)－9|= 10\n"));
    // Only the number of lines is held here; JsonOfEveryModeMatchesItsText compares the same
    // request line by line with its JSON.
    EXPECT_EQ(CountLines(RunZelkaSearch({"1234", "--min", "0", "--max", "6561"}).Out), 350);
    // A lower bound above the upper one is an empty range and not bad input, so the status stays 0
    // and nothing is printed.
    const TRun empty = RunZelkaSearch({"1234", "--min", "11", "--max", "10"});
    EXPECT_EQ(empty.ExitCode, 0);
    EXPECT_EQ(empty.Out, "");
}

// The survey has one line for each set of four digits, where repeats are allowed and order does
// not matter: 13 × 12 × 11 × 10 ÷ 24 = 715.
TEST(ZelkaSearchCommandTest, Survey)
{
    const TRun run = RunZelkaSearch({"--survey"});
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(CountLines(run.Out), 715);
    // A set with no answer keeps its line, which then ends after the colon and one space.
    EXPECT_TRUE(run.Out.starts_with("0000: \n0001: \n"));
    // Four spaces follow each answer, the last one included, so the trailing spaces here are part
    // of the format.
    EXPECT_NE(run.Out.find("\n1357: |((1－7)×5)÷3|= 10    |((1＋5)＋7)－3|= 10    \n"), std::string::npos);
    EXPECT_TRUE(run.Out.ends_with("\n8899: \n8999: |((9＋9)÷9)＋8|= 10    \n9999: |((9×9)＋9)÷9|= 10    \n"));
}

TEST(ZelkaSearchCommandTest, SurveyWithAnEmptyRangePrintsThePrefixesAlone)
{
    const TRun run = RunZelkaSearch({"--survey", "--min", "20", "--max", "19"});
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(CountLines(run.Out), 715);
    // Each line is then four digits, a colon, a space and a newline, 7 bytes. With the count of
    // lines already fixed at 715, this size leaves no room for an answer anywhere.
    EXPECT_EQ(run.Out.size(), 715u * 7u);
}

// The help is checked by its pieces, so its other wording may change freely. A new option does not
// fail this test until it is added to the list.
TEST(ZelkaSearchCommandTest, HelpGoesToStandardOutputAndNamesEveryOptionAndExitStatus)
{
    const TRun run = RunZelkaSearch({"--help"});
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_TRUE(run.Out.starts_with("Usage: zelka-search [--min N] [--max N] [--json] DIGITS\n")) << run.Out;
    for (const char* text : {"\n  --survey ", "\n  --stats ", "\n  --min N ", "\n  --max N ", "\n  --json ",
                             "\n  --help ", "\n  --version ",
                             "\nExit status:\n  0  done\n  1  a failure while running, such as a write error\n  2  bad input\n",
                             "\n                 then one line per number\n"
                             "  --min N        lower bound, a whole number from 0 to 6561 (default 10)\n"
                             "  --max N        upper bound, a whole number from 0 to 6561 (default 10)\n"
                             "  --json         JSON Lines instead of text"})
        EXPECT_NE(run.Out.find(text), std::string::npos) << text;
    EXPECT_EQ(run.Err, "");
    // Digits and --version are set aside once --help is given, even as the last argument.
    EXPECT_EQ(RunZelkaSearch({"1357", "--version", "--help"}).Out, run.Out);
}

// The version is compared as a whole line, so extra text after it would fail.
TEST(ZelkaSearchCommandTest, VersionIsTheProjectsVersion)
{
    const TRun run = RunZelkaSearch({"--version"});
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Out, "zelka-search " + std::string(zelka::Version) + "\n");
    EXPECT_EQ(run.Err, "");
}

// Each list must be refused before anything reaches standard output. The messages are compared in
// full because they quote the user's argument, and the quoting is part of what is tested.
TEST(ZelkaSearchCommandTest, BadInputIsReportedOnStandardErrorWithExitCodeTwo)
{
    struct TCase {
        std::vector<std::string> arguments;
        std::string firstLine;
    };
    // The byte cases cover different ways to break UTF-8: FF and FE never occur in it, C0 AF is an
    // overlong form, ED A0 80 encodes a surrogate, F4 90 80 80 lies above U+10FFFF, and E6 97
    // lacks its third byte. C2 9B is well formed but is a control character, so it is escaped too.
    // Its literal is split before "31m" because a hex escape would otherwise take in the digits
    // that follow.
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
        {{"1357", "--min", "-1"}, "zelka-search: --min: '-1' is not a whole number"},
        {{"1357", "--min", "+1"}, "zelka-search: --min: '+1' is not a whole number"},
        {{"1357", "--min", "1.5"}, "zelka-search: --min: '1.5' is not a whole number"},
        {{"1357", "--min", "99999999999"}, "zelka-search: --min: range error: lower bound is 99999999999, not 0 to 6561"},
        {{"1357", "--max", "99999999999999999999999"},
         "zelka-search: --max: range error: upper bound is 9223372036854775807, not 0 to 6561"},
        {{"1357", "--min", ""}, "zelka-search: --min: '' is not a whole number"},
        {{"1357", "--min", "1", "--min", "2"}, "zelka-search: --min given twice"},
        {{"1357", "--verbose"}, "zelka-search: unknown option '--verbose'"},
        {{"-1357"}, "zelka-search: unknown option '-1357'"},
        {{"--survey", "--stats"}, "zelka-search: --survey and --stats cannot be combined"},
        {{"--stats", "1357"}, "zelka-search: --stats takes no digits"},
        {{"--stats", "--max", "6562"}, "zelka-search: --max: range error: upper bound is 6562, not 0 to 6561"},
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
    };
    for (const TCase& c : cases) {
        const TRun run = RunZelkaSearch(c.arguments);
        // The expected message labels a failure, since the first case has no argument that could.
        EXPECT_EQ(run.ExitCode, 2) << c.firstLine;
        EXPECT_EQ(run.Out, "") << c.firstLine;
        EXPECT_EQ(run.Err, c.firstLine + "\nTry 'zelka-search --help' for more information.\n");
    }
}

// A set counts once however its digits are arranged, while strings counts the arrangements; this
// is why 552 sets account for 8147 strings.
TEST(ZelkaSearchCommandTest, StatisticsOfTheDefaultTarget)
{
    const TRun run = RunZelkaSearch({"--stats"});
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Out, "target\tsets\tstrings\n10\t552\t8147\n");
    EXPECT_EQ(run.Err, "");
    // A target that no set reaches still has its row, with zeros. 6561 is reached by 9999 alone,
    // and four equal digits have a single arrangement, so both of its counts are 1.
    EXPECT_EQ(RunZelkaSearch({"--stats", "--min", "6560", "--max", "6561"}).Out,
              "target\tsets\tstrings\n6560\t0\t0\n6561\t1\t1\n");
}

TEST(ZelkaSearchCommandTest, StatisticsWithAnEmptyRangePrintTheHeaderAlone)
{
    const TRun run = RunZelkaSearch({"--stats", "--min", "11", "--max", "10"});
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Out, "target\tsets\tstrings\n");
    // JSON output has no header line, so an empty range leaves it with no output at all.
    EXPECT_EQ(RunZelkaSearch({"--stats", "--min", "11", "--max", "10", "--json"}).Out, "");
}

// The whole text is compared, so the order of the fields and the absence of spaces between them
// are fixed as well as the values.
TEST(ZelkaSearchCommandTest, OneSetAsJsonLines)
{
    const TRun run = RunZelkaSearch({"1357", "--json"});
    EXPECT_EQ(run.ExitCode, 0);
    // The newline is a separate ordinary literal, because inside a raw string \n would be a
    // backslash and an n.
    EXPECT_EQ(run.Out,
              R"({"digits":"1357","value":10,"expression":"|((1－7)×5)÷3|","ascii":"|((1-7)*5)/3|"})" "\n"
              R"({"digits":"1357","value":10,"expression":"|((1＋5)＋7)－3|","ascii":"|((1+5)+7)-3|"})" "\n");
    EXPECT_EQ(RunZelkaSearch({"1234", "--min", "11", "--max", "10", "--json"}).Out, "");
}

// Each JSON line parsed back says what the text line of the same run says.
TEST(ZelkaSearchCommandTest, JsonOfEveryModeMatchesItsText)
{
    // The digits must come first in each list, since arguments[0] is compared with the "digits"
    // field below.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"0019"}, {"1234", "--min", "0", "--max", "6561"}, {"9999", "--min", "0", "--max", "6561"}}) {
        const std::vector<std::string> text = Lines(RunZelkaSearch(arguments).Out);
        std::vector<std::string> withJson = arguments;
        withJson.push_back("--json");
        const std::vector<std::string> json = Lines(RunZelkaSearch(withJson).Out);
        // The loop indexes both vectors with i, so the test has to stop here if their lengths
        // differ.
        ASSERT_EQ(json.size(), text.size()) << arguments[0];
        for (std::size_t i = 0; i < json.size(); ++i) {
            // Each line is parsed by itself, so an object spread over two lines would make parse
            // throw.
            const TJson object = TJson::parse(json[i]);
            EXPECT_EQ(Keys(object), (std::vector<std::string>{"digits", "value", "expression", "ascii"}));
            EXPECT_EQ(object.at("digits"), arguments[0]);
            // The text line is rebuilt from the JSON fields, so the two formats check each other
            // without a stored copy of up to hundreds of lines.
            EXPECT_EQ(ResultLine(object), text[i]);
            EXPECT_EQ(object.at("ascii"), WithAsciiOperators(object.at("expression")));
        }
    }

    // The third list has its lower bound above its upper one; the survey must then still give all
    // 715 objects, with empty lists.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--survey"}, {"--survey", "--min", "0", "--max", "6561"}, {"--survey", "--min", "2", "--max", "1"}}) {
        const std::vector<std::string> text = Lines(RunZelkaSearch(arguments).Out);
        std::vector<std::string> withJson = arguments;
        withJson.push_back("--json");
        const std::vector<std::string> json = Lines(RunZelkaSearch(withJson).Out);
        ASSERT_EQ(json.size(), 715u);
        ASSERT_EQ(text.size(), 715u);
        for (std::size_t i = 0; i < json.size(); ++i) {
            const TJson object = TJson::parse(json[i]);
            EXPECT_EQ(Keys(object), (std::vector<std::string>{"digits", "expressions"}));
            // Rebuilds the survey's text line in the same way as the command prints it: the digits
            // and ": ", then each answer followed by four spaces. With no answers it stays at the
            // prefix, such as "0000: ".
            std::string line = object.at("digits").get<std::string>() + ": ";
            // The survey shows at most three answers for a set, even over the full range, where
            // 1234 alone has 350.
            EXPECT_LE(object.at("expressions").size(), 3u);
            for (const TJson& expression : object.at("expressions")) {
                EXPECT_EQ(Keys(expression), (std::vector<std::string>{"value", "expression", "ascii"}));
                EXPECT_EQ(expression.at("ascii"), WithAsciiOperators(expression.at("expression")));
                line += ResultLine(expression) + "    ";
            }
            EXPECT_EQ(line, text[i]);
        }
    }

    // Targets 0 to 100 make 101 rows. The text has a header above them and so 102 lines, which is
    // why object i is compared with text[i + 1].
    const std::vector<std::string> text = Lines(RunZelkaSearch({"--stats", "--min", "0", "--max", "100"}).Out);
    const std::vector<std::string> json = Lines(RunZelkaSearch({"--json", "--stats", "--min", "0", "--max", "100"}).Out);
    ASSERT_EQ(text.size(), 102u);
    ASSERT_EQ(json.size(), 101u);
    EXPECT_EQ(text[0], "target\tsets\tstrings");
    for (std::size_t i = 0; i < json.size(); ++i) {
        const TJson object = TJson::parse(json[i]);
        EXPECT_EQ(Keys(object), (std::vector<std::string>{"target", "sets", "strings"}));
        // The range starts at 0 and skips no target, so the index is the target itself.
        EXPECT_EQ(object.at("target"), static_cast<int>(i));
        EXPECT_EQ(std::to_string(object.at("target").get<int>()) + "\t" + std::to_string(object.at("sets").get<int>()) +
                      "\t" + std::to_string(object.at("strings").get<int>()),
                  text[i + 1]);
    }
}

// Output that cannot be written, in every mode: one line on stderr and exit status 1.
TEST(ZelkaSearchCommandTest, AFailedWriteIsReportedWithExitCodeOne)
{
    // Short and long outputs are both listed because they can fail at different moments: a short
    // one may wait in a buffer until the program ends, while a long one is written along the way.
    // Neither may end with status 0.
    const std::vector<std::string> argumentLists[] = {
        {"3539", "--min", "4", "--max", "523"},
        {"1357"},
        {"--help"},
        {"--version"},
        {"--survey"},
        {"--survey", "--json"},
        {"--stats"},
        {"--stats", "--json", "--min", "0", "--max", "6561"},
        {"1234", "--json", "--min", "0", "--max", "6561"},
    };
    for (const std::vector<std::string>& arguments : argumentLists) {
        const TRun full = RunZelkaSearch(arguments, TOutput::DeviceFull);
        EXPECT_EQ(full.ExitCode, 1) << arguments[0];
        // strerror supplies the platform's own wording for the error, so the test does not depend
        // on one system's text.
        EXPECT_EQ(full.Err, std::string("zelka-search: write error: ") + std::strerror(ENOSPC) + "\n");
        const TRun closed = RunZelkaSearch(arguments, TOutput::Closed);
        EXPECT_EQ(closed.ExitCode, 1) << arguments[0];
        // Writing to a closed descriptor fails with EBADF, so this case expects another reason
        // than a full device does.
        EXPECT_EQ(closed.Err, std::string("zelka-search: write error: ") + std::strerror(EBADF) + "\n");
    }
}

// A reader that goes away ends the command by SIGPIPE, as it ends other commands in a pipeline.
TEST(ZelkaSearchCommandTest, ABrokenPipeEndsTheCommandBySigpipe)
{
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"1357"}, {"--survey"}, {"--help"}}) {
        const TRun run = RunZelkaSearch(arguments, TOutput::BrokenPipe);
        // A process ended by a signal has no exit status of its own, so the signal is checked
        // instead.
        EXPECT_EQ(run.Signal, SIGPIPE) << arguments[0];
        // Unlike the other failed writes, this one must leave no message.
        EXPECT_EQ(run.Err, "");
    }
}

}  // namespace
