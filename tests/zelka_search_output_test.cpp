// Tests of zelka-search's output in every mode, as text and as JSON Lines read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "tests/ZelkaSearchRun.h"
#include "tests/support/JsonValue.h"

namespace {

using zelka::test::ParseJson;
using zelka::test::TJsonValue;

// A result line as the text output shows it: "%10s=%3d" (a rendering is never padded).
std::string ResultLine(const TJsonValue& object)
{
    // 24 characters hold a long long, at most 20 with its sign, and the closing NUL. The width of
    // 3 is a minimum: 10 becomes " 10", 6561 keeps its four digits.
    std::array<char, 24> value{};
    std::snprintf(value.data(), value.size(), "%3lld", object.At("value").Number);
    return object.At("expression").String + "=" + value.data();
}

// Edits its own copy, so the caller's expression stays as it was: "|((1－7)×5)÷3|" becomes
// "|((1-7)*5)/3|". Digits, brackets and bars pass through, so the two spellings may differ in
// their operators alone.
std::string WithAsciiOperators(std::string text)
{
    // The first pair names its type for the braces after it. strlen counts bytes, and these
    // symbols take more than one in UTF-8, so replacing a single char would leave stray bytes. The
    // search ends because no replacement contains the symbol sought.
    for (const auto& [symbol, ascii] : {std::pair{"＋", "+"}, {"－", "-"}, {"×", "*"}, {"÷", "/"}})
        for (std::size_t at = text.find(symbol); at != std::string::npos; at = text.find(symbol))
            text.replace(at, std::strlen(symbol), ascii);
    return text;
}

TEST(ZelkaSearchOutputTest, OneSetWithTheDefaultRange)
{
    // Without bounds the target is 10 alone. The bars mean an absolute value: ((1－7)×5)÷3 is -10
    // and counts as 10.
    const TRun run = RunZelkaSearch({"1357"});
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Out, "|((1－7)×5)÷3|= 10\n|((1＋5)＋7)－3|= 10\n");
    EXPECT_EQ(run.Err, "");
}

TEST(ZelkaSearchOutputTest, OneSetWithBounds)
{
    // 9×9×9×9 = 6561 is the largest value four digits reach, so equal bounds there leave a single
    // line.
    EXPECT_EQ(RunZelkaSearch({"9999", "--min", "6561", "--max", "6561"}).Out, "|((9×9)×9)×9|=6561\n");
    // Options may stand on either side of the digits, and leading zeros do not change a bound:
    // "0010" is ten.
    EXPECT_TRUE(RunZelkaSearch({"--max", "6561", "0019", "--min", "0010"}).Out.starts_with("|((0×0)－1)－9|= 10\n"));
    EXPECT_EQ(CountLines(RunZelkaSearch({"1234", "--min", "0", "--max", "6561"}).Out), 350);
    // A minimum above the maximum is an empty range, not an error, hence exit code 0.
    const TRun empty = RunZelkaSearch({"1234", "--min", "11", "--max", "10"});
    EXPECT_EQ(empty.ExitCode, 0);
    EXPECT_EQ(empty.Out, "");
}

TEST(ZelkaSearchOutputTest, Survey)
{
    const TRun run = RunZelkaSearch({"--survey"});
    EXPECT_EQ(run.ExitCode, 0);
    // 715 counts the choices of four digits out of ten with repeats and without order:
    // 13×12×11×10÷24. A set without answers, such as 0000, keeps its row.
    EXPECT_EQ(CountLines(run.Out), 715);
    EXPECT_TRUE(run.Out.starts_with("0000: \n0001: \n"));
    // The newlines at both ends pin the whole row: each answer is followed by four spaces, the
    // last one too.
    EXPECT_NE(run.Out.find("\n1357: |((1－7)×5)÷3|= 10    |((1＋5)＋7)－3|= 10    \n"), std::string::npos);
    EXPECT_TRUE(run.Out.ends_with("\n8899: \n8999: |((9＋9)÷9)＋8|= 10    \n9999: |((9×9)＋9)÷9|= 10    \n"));
}

TEST(ZelkaSearchOutputTest, SurveyWithAnEmptyRangePrintsThePrefixesAlone)
{
    const TRun run = RunZelkaSearch({"--survey", "--min", "20", "--max", "19"});
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(CountLines(run.Out), 715);
    // A row without answers is seven bytes: four digits, a colon, a space and the newline. The
    // total of 5005 leaves no room for anything else.
    EXPECT_EQ(run.Out.size(), 715u * 7u);
}

TEST(ZelkaSearchOutputTest, StatisticsOfTheDefaultTarget)
{
    const TRun run = RunZelkaSearch({"--stats"});
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Out, "target\tsets\tstrings\n10\t552\t8147\n");
    EXPECT_EQ(run.Err, "");
    // A target that nothing reaches keeps its row, with zeros; 6561 is reached by 9999 alone.
    EXPECT_EQ(RunZelkaSearch({"--stats", "--min", "6560", "--max", "6561"}).Out,
              "target\tsets\tstrings\n6560\t0\t0\n6561\t1\t1\n");
}

TEST(ZelkaSearchOutputTest, StatisticsWithAnEmptyRangePrintTheHeaderAlone)
{
    const TRun run = RunZelkaSearch({"--stats", "--min", "11", "--max", "10"});
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Out, "target\tsets\tstrings\n");
    // The header belongs to the text table, so with no targets the JSON output is empty.
    EXPECT_EQ(RunZelkaSearch({"--stats", "--min", "11", "--max", "10", "--json"}).Out, "");
}

// "-" reads one digit set a line: each set's lines in turn, as DIGITS gives them one by one.
TEST(ZelkaSearchOutputTest, DigitSetsFromStandardInput)
{
    const TRun run = RunZelkaSearchWithInput({"-", "--min", "0", "--max", "20"}, "1357\n2468\n");
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out, RunZelkaSearch({"1357", "--min", "0", "--max", "20"}).Out +
                           RunZelkaSearch({"2468", "--min", "0", "--max", "20"}).Out);

    // Bad lines do not end the run: the sets before and after them still print, and exit code 2
    // reports the refusal. An empty line is refused like "abc", not skipped, and counts in the
    // line numbers.
    const TRun json = RunZelkaSearchWithInput({"--json", "--in-order", "-"}, "1234\nabc\n\n1357\n");
    EXPECT_EQ(json.ExitCode, 2);
    EXPECT_EQ(json.Out, RunZelkaSearch({"--json", "--in-order", "1234"}).Out +
                            RunZelkaSearch({"--json", "--in-order", "1357"}).Out);
    EXPECT_EQ(json.Err, "zelka-search: line 2: 'abc' is not four decimal digits\n"
                        "zelka-search: line 3: '' is not four decimal digits\n");
}

TEST(ZelkaSearchOutputTest, OneSetAsJsonLines)
{
    const TRun run = RunZelkaSearch({"1357", "--json"});
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Out,
              R"({"digits":"1357","value":10,"expression":"|((1－7)×5)÷3|","ascii":"|((1-7)*5)/3|"})" "\n"
              R"({"digits":"1357","value":10,"expression":"|((1＋5)＋7)－3|","ascii":"|((1+5)+7)-3|"})" "\n");
    EXPECT_EQ(RunZelkaSearch({"1234", "--min", "11", "--max", "10", "--json"}).Out, "");
}

// Each JSON line parsed back says what the text line of the same run says.
TEST(ZelkaSearchOutputTest, JsonOfEveryModeMatchesItsText)
{
    // The digits must come first in each list, because arguments[0] is compared with the "digits"
    // key. 8115 checks that --in-order keeps the string as typed instead of sorting it to 1158.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"0019"}, {"1234", "--min", "0", "--max", "6561"}, {"9999", "--min", "0", "--max", "6561"},
          {"1357", "--in-order", "--min", "0", "--max", "6561"}, {"8115", "--in-order"}}) {
        const std::vector<std::string> text = Lines(RunZelkaSearch(arguments).Out);
        std::vector<std::string> withJson = arguments;
        withJson.push_back("--json");
        const std::vector<std::string> json = Lines(RunZelkaSearch(withJson).Out);
        ASSERT_EQ(json.size(), text.size()) << arguments[0];
        for (std::size_t i = 0; i < json.size(); ++i) {
            const TJsonValue object = ParseJson(json[i]);
            EXPECT_EQ(object.Keys(), (std::vector<std::string>{"digits", "value", "expression", "ascii"}));
            EXPECT_EQ(object.At("digits").String, arguments[0]);
            EXPECT_EQ(ResultLine(object), text[i]);
            EXPECT_EQ(object.At("ascii").String, WithAsciiOperators(object.At("expression").String));
        }
    }

    // A survey object's counts are its set's row of --sets over the same range.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--survey"}, {"--survey", "--min", "0", "--max", "6561"}, {"--survey", "--min", "2", "--max", "1"}}) {
        const std::vector<std::string> text = Lines(RunZelkaSearch(arguments).Out);
        std::vector<std::string> withJson = arguments;
        withJson.push_back("--json");
        const std::vector<std::string> json = Lines(RunZelkaSearch(withJson).Out);
        std::vector<std::string> asTable = arguments;
        // Only the mode is swapped, so both runs share one range. This needs the mode to be first
        // in its list.
        asTable[0] = "--sets";
        const std::vector<std::string> table = Lines(RunZelkaSearch(asTable).Out);
        ASSERT_EQ(json.size(), 715u);
        ASSERT_EQ(text.size(), 715u);
        // Only the table has a header, so object i belongs to text[i] and table[i + 1].
        ASSERT_EQ(table.size(), 716u);
        for (std::size_t i = 0; i < json.size(); ++i) {
            const TJsonValue object = ParseJson(json[i]);
            EXPECT_EQ(object.Keys(), (std::vector<std::string>{"digits", "lines", "distinct", "level", "expressions"}));
            // The row's digits, lines and distinct answers: up to its third tab.
            const std::string row = table[i + 1];
            // The digits fill positions 0 to 3 and the first tab is at 4, so searching from 5
            // finds the second tab and the next search the third. In "1357\t2\t2\t" they are at 4,
            // 6 and 8, and the cut leaves "1357\t2\t2".
            EXPECT_EQ(object.At("digits").String + "\t" + std::to_string(object.At("lines").Number) + "\t" +
                          std::to_string(object.At("distinct").Number),
                      row.substr(0, row.find('\t', row.find('\t', 5) + 1)));
            EXPECT_TRUE(row.ends_with("\t" + std::to_string(object.At("level").Number))) << row;
            std::string line = object.At("digits").String + ": ";
            // A row shows three expressions at most, so "lines" can exceed the array's size: 2348
            // has 18 lines.
            EXPECT_LE(object.At("expressions").Items.size(), 3u);
            for (const TJsonValue& expression : object.At("expressions").Items) {
                EXPECT_EQ(expression.Keys(), (std::vector<std::string>{"value", "expression", "ascii"}));
                EXPECT_EQ(expression.At("ascii").String, WithAsciiOperators(expression.At("expression").String));
                line += ResultLine(expression) + "    ";
            }
            EXPECT_EQ(line, text[i]);
        }
    }

    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--stats", "--min", "0", "--max", "100"}, {"--stats", "--min", "0", "--max", "100", "--in-order"}}) {
        const std::vector<std::string> text = Lines(RunZelkaSearch(arguments).Out);
        std::vector<std::string> withJson = arguments;
        withJson.push_back("--json");
        const std::vector<std::string> json = Lines(RunZelkaSearch(withJson).Out);
        // 0 to 100 makes 101 targets, plus the text's header. As the range starts at 0, index i is
        // also the target.
        ASSERT_EQ(text.size(), 102u);
        ASSERT_EQ(json.size(), 101u);
        EXPECT_EQ(text[0], "target\tsets\tstrings");
        for (std::size_t i = 0; i < json.size(); ++i) {
            const TJsonValue object = ParseJson(json[i]);
            EXPECT_EQ(object.Keys(), (std::vector<std::string>{"target", "sets", "strings"}));
            EXPECT_EQ(object.At("target").Number, static_cast<long long>(i));
            EXPECT_EQ(std::to_string(object.At("target").Number) + "\t" + std::to_string(object.At("sets").Number) +
                          "\t" + std::to_string(object.At("strings").Number),
                      text[i + 1]);
        }
    }

    // --sets: the digits a string, the counts numbers, the fraction a boolean (yes or no in
    // the text); no header.
    using TKind = TJsonValue::TKind;
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--sets"}, {"--sets", "--min", "0", "--max", "6561"}, {"--sets", "--in-order"}}) {
        const std::vector<std::string> text = Lines(RunZelkaSearch(arguments).Out);
        std::vector<std::string> withJson = arguments;
        withJson.push_back("--json");
        const std::vector<std::string> json = Lines(RunZelkaSearch(withJson).Out);
        ASSERT_EQ(text.size(), json.size() + 1);
        // In digit order 0000 to 9999 are rows of their own; otherwise rearrangements share one of
        // the 715 sets. The rule is read off the last argument, so --in-order must close its list.
        ASSERT_EQ(json.size(), arguments.back() == "--in-order" ? 10000u : 715u);
        EXPECT_EQ(text[0], "digits\tlines\tdistinct\tfraction\tlevel");
        for (std::size_t i = 0; i < json.size(); ++i) {
            const TJsonValue object = ParseJson(json[i]);
            ASSERT_EQ(object.Keys(), (std::vector<std::string>{"digits", "lines", "distinct", "fraction", "level"}));
            std::vector<TKind> kinds;
            for (const auto& [key, value] : object.Members)
                kinds.push_back(value.Kind);
            // The kinds follow the key order asserted above. Stopping here on a mismatch keeps
            // Number and Boolean from being read off a value of another kind.
            ASSERT_EQ(kinds, (std::vector<TKind>{TKind::String, TKind::Number, TKind::Number, TKind::Boolean, TKind::Number}));
            EXPECT_EQ(object.At("digits").String + "\t" + std::to_string(object.At("lines").Number) + "\t" +
                          std::to_string(object.At("distinct").Number) + "\t" +
                          (object.At("fraction").Boolean ? "yes" : "no") + "\t" +
                          std::to_string(object.At("level").Number),
                      text[i + 1]);
        }
    }
}

TEST(ZelkaSearchOutputTest, SurveyAsJsonLinesCarriesEachSetsCounts)
{
    const std::vector<std::string> json = Lines(RunZelkaSearch({"--json", "--survey"}).Out);
    ASSERT_EQ(json.size(), 715u);
    // A set without answers has zero counts and an empty array, not a missing key.
    EXPECT_EQ(json[0], R"({"digits":"0000","lines":0,"distinct":0,"level":0,"expressions":[]})");
    EXPECT_NE(std::find(json.begin(), json.end(),
                        R"({"digits":"1357","lines":2,"distinct":2,"level":3,"expressions":[)"
                        R"({"value":10,"expression":"|((1－7)×5)÷3|","ascii":"|((1-7)*5)/3|"},)"
                        R"({"value":10,"expression":"|((1＋5)＋7)－3|","ascii":"|((1+5)+7)-3|"}]})"),
              json.end());
    // 18 lines against 15 distinct answers shows that the two counts are separate, which 1357 with
    // 2 and 2 cannot.
    EXPECT_TRUE(std::any_of(json.begin(), json.end(), [](const std::string& line) {
        return line.starts_with(R"({"digits":"2348","lines":18,"distinct":15,"level":1,"expressions":[)");
    }));
}

}  // namespace
