// Tests of zelka-search's play: --check with its verdicts, exit statuses and JSON keys, --hint,
// --puzzle, and their bad input.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/ZelkaSearchRun.h"
#include "tests/support/JsonValue.h"

namespace {

using zelka::test::ParseJson;
using zelka::test::TJsonValue;

TEST(ZelkaSearchPlayTest, CheckPrintsTheVerdictAndExitsThreeWhenNotAnAnswer)
{
    // A wrong answer is a normal result: it exits with 3, its verdict goes to standard output and
    // standard error stays empty. Accepted input is echoed in the search's own form, so (5+1+7)-3
    // comes back as |((1＋5)＋7)－3|, while --in-order prints no bars. Positions in messages count
    // from 1: in 13+5+7 the second character is at fault. The "--" makes -1+3+5+7 an expression;
    // without it the same text is refused as an unknown option.
    const struct {
        std::vector<std::string> arguments;
        int exitCode;
        std::string out;
    } cases[] = {
        {{"--check", "1357", "(5+1+7)-3"}, 0, "正解：|((1＋5)＋7)－3|\n"},
        {{"--check", "１３５７", "（１＋５＋７）－３"}, 0, "正解：|((1＋5)＋7)－3|\n"},
        {{"--check", "1119", "((1+1)+9)-1"}, 0, "正解：|((1＋1)＋9)－1|\n"},
        {{"--min", "24", "--check", "1234", "1*2*3*4", "--max=24"}, 0, "正解：|((1×2)×3)×4|\n"},
        {{"--check", "1357", "(5+1+7)-3", "--in-order"}, 3, "不正解：数字が 1, 3, 5, 7 の順に並んでいません\n"},
        {{"--in-order", "--check", "1357", "((1-3)+5)+7"}, 0, "正解：((1－3)＋5)＋7\n"},
        {{"--check", "1357", "13+5+7"}, 3,
         "不正解：2文字目：数字が2つ続いています（「13」のような2桁の数は使えません）\n"},
        {{"--check", "1357", "--", "-1+3+5+7"}, 3, "不正解：1文字目の「-」の前に数がありません（負の数は使えません）\n"},
        {{"--check", "1357", "()7+5+1-3"}, 3, "不正解：2文字目の「)」の前に数がありません\n"},
        {{"--in-order", "--check", "1357", "|1-3-5-7|", "--min", "0", "--max", "20"}, 3,
         "不正解：順番どおりでは絶対値の記号 | は使えません（式の値そのものが範囲に入るように書きます）\n"},
        {{"--check", "1357", "1+3+5+7"}, 3, "不正解：値 16 は範囲 10～10 の外です\n"},
    };
    for (const auto& c : cases) {
        const TRun run = RunZelkaSearch(c.arguments);
        // The expected output is printed on failure because it tells which case of the table
        // failed.
        EXPECT_EQ(run.ExitCode, c.exitCode) << c.out;
        EXPECT_EQ(run.Out, c.out);
        EXPECT_EQ(run.Err, "");
    }
}

TEST(ZelkaSearchPlayTest, CheckJsonKeysInTheirOrder)
{
    // An empty reason marks an accepted answer. "value" is present when the expression has one,
    // even if it is refused: 1+3+5/7 is 33/7. Division by zero and a syntax error leave no value,
    // so the key is absent. 1+3+5 is 9, outside the range as well, yet the reason given is
    // "digits", so the digits are judged before the range.
    const struct {
        std::vector<std::string> arguments;
        std::vector<std::string> keys;
        std::string reason;
    } cases[] = {
        {{"--check", "1357", "7+5+1-3", "--json"}, {"digits", "input", "solution", "value", "expression"}, ""},
        {{"--check", "1357", "1+3+5/7", "--json"}, {"digits", "input", "solution", "value", "reason", "message"}, "not-whole"},
        {{"--check", "1357", "1+3+5", "--json"}, {"digits", "input", "solution", "value", "reason", "message"}, "digits"},
        {{"--check", "1124", "(2+4)/(1-1)", "--json"}, {"digits", "input", "solution", "reason", "message"}, "division-by-zero"},
        {{"--check", "1357", "1+3+(5", "--json"}, {"digits", "input", "solution", "reason", "message"}, "syntax"},
        {{"--check", "1357", "1+3+5+7", "--json"}, {"digits", "input", "solution", "value", "reason", "message"}, "out-of-range"},
    };
    for (const auto& c : cases) {
        const TRun run = RunZelkaSearch(c.arguments);
        const std::vector<std::string> lines = Lines(run.Out);
        ASSERT_EQ(lines.size(), 1u) << run.Out;
        const TJsonValue object = ParseJson(lines[0]);
        EXPECT_EQ(object.Keys(), c.keys) << lines[0];
        // The echoes are compared with arguments 1 and 2, so --check must come first in each list,
        // followed by the digits and the expression.
        EXPECT_EQ(object.At("digits").String, c.arguments[1]);
        EXPECT_EQ(object.At("input").String, c.arguments[2]);
        EXPECT_EQ(object.At("solution").Boolean, c.reason.empty());
        EXPECT_EQ(run.ExitCode, c.reason.empty() ? 0 : 3);
        // An accepted answer has no "reason" key, so it is read only for the refused ones.
        if (!c.reason.empty()) {
            EXPECT_EQ(object.At("reason").String, c.reason);
        }
    }
    const TJsonValue solution = ParseJson(RunZelkaSearch({"--check", "1357", "7+5+1-3", "--json"}).Out);
    EXPECT_EQ(solution.At("value").Number, 10);
    EXPECT_EQ(solution.At("expression").String, "|((1＋5)＋7)－3|");
    const TJsonValue fraction = ParseJson(RunZelkaSearch({"--check", "1357", "1+3+5/7", "--json"}).Out);
    // A whole value is a JSON number, as the 10 above, but a fraction is a string, which keeps
    // 33/7 exact.
    EXPECT_EQ(fraction.At("value").String, "33/7");
    EXPECT_EQ(fraction.At("message").String, "値 33/7 は整数ではありません");
    // The input echo reads back as typed: a byte that is not UTF-8 and a typed backslash differ.
    const std::string notUtf8 = ParseJson(RunZelkaSearch({"--check", "1357", "7+5\xff", "--json"}).Out).At("input").String;
    const std::string backslash = ParseJson(RunZelkaSearch({"--check", "1357", "7+5\\xff", "--json"}).Out).At("input").String;
    // The single byte 0xff reads back as four visible characters, a backslash and "xff". A typed
    // backslash is doubled, so the two inputs, which would otherwise look the same, stay apart.
    EXPECT_EQ(notUtf8, "7+5\\xff");
    EXPECT_EQ(backslash, "7+5\\\\xff");
    // The reasons of the ticket rule and of a stated value have names of their own.
    EXPECT_EQ(ParseJson(RunZelkaSearch({"--check", "1357", "|1+3+5+7|", "--in-order", "--json", "--min", "0", "--max", "20"}).Out)
                  .At("reason").String, "bars");
    // 1+3+5+7 is 16, so the stated 10 is false. That is the reason given, although 16 is also
    // outside the default range.
    EXPECT_EQ(ParseJson(RunZelkaSearch({"--check", "1357", "1+3+5+7=10", "--json"}).Out).At("reason").String, "stated-value");
}

TEST(ZelkaSearchPlayTest, HintsAndPuzzles)
{
    // The hints run from whether an answer exists to the answer itself, and 0000 stops after step
    // 2 because there is no expression to reveal. For 1158 the answer passes through a fraction:
    // 1÷5－1 is -4/5, and 8 divided by it is -10, so 10 within the bars. A date fixes the puzzle,
    // and adding a level picks another one for the same date.
    const struct {
        std::vector<std::string> arguments;
        std::string out;
    } cases[] = {
        {{"--hint", "1158"},
         "1. 解があるか：解あり\n2. 式の数：1 個\n3. 式の形：|□÷((□÷□)－□)|\n4. 最初の計算：1÷5\n"
         "5. 式：|8÷((1÷5)－1)|\n"},
        {{"0000", "--hint"}, "1. 解があるか：解なし\n2. 式の数：0 個\n"},
        {{"--hint", "0000", "--json"},
         "{\"digits\":\"0000\",\"step\":1,\"caption\":\"解があるか\",\"hint\":\"解なし\"}\n"
         "{\"digits\":\"0000\",\"step\":2,\"caption\":\"式の数\",\"hint\":\"0 個\"}\n"},
        {{"--puzzle", "--date", "2026-12-15"}, "2225\n"},
        {{"--puzzle", "--date=2026-12-15", "--level", "5"}, "3478\n"},
        {{"--puzzle", "--date", "2026-12-15", "--json"}, "{\"digits\":\"2225\"}\n"},
    };
    for (const auto& c : cases) {
        const TRun run = RunZelkaSearch(c.arguments);
        EXPECT_EQ(run.ExitCode, 0) << c.out;
        EXPECT_EQ(run.Out, c.out);
        EXPECT_EQ(run.Err, "");
    }
    // A seed gives the same puzzle every time; without one, some set at the level asked for.
    EXPECT_EQ(RunZelkaSearch({"--puzzle", "--seed", "7"}).Out, RunZelkaSearch({"--puzzle", "--seed=7"}).Out);
    const std::string random = RunZelkaSearch({"--puzzle", "--level", "4"}).Out;
    // Four digits and a newline. The digits are random here, so the test checks their form and
    // their row in the table, not their value.
    ASSERT_EQ(random.size(), 5u);
    // A set of the table at level 4: its row ends in its level.
    const std::vector<std::string> rows = Lines(RunZelkaSearch({"--sets"}).Out);
    // The tab after the digits ties the match to the whole first column.
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const std::string& r) { return r.starts_with(random.substr(0, 4) + "\t"); });
    // Stops the test when no row is found, since the next line dereferences the iterator.
    ASSERT_NE(row, rows.end()) << random;
    EXPECT_TRUE(row->ends_with("\t4")) << *row;
}

// Under the ticket rule a puzzle is a digit string with an answer in its order, at its level.
TEST(ZelkaSearchPlayTest, PuzzlesUnderTheTicketRuleHaveAnAnswerInOrder)
{
    // The table is made under the same rule and default range as the puzzles, so its counts and
    // levels apply to them. It is read once and serves all the cases.
    const std::vector<std::string> rows = Lines(RunZelkaSearch({"--sets", "--in-order"}).Out);
    const struct {
        std::vector<std::string> arguments;
        std::string level;  // asked for, or empty
    } cases[] = {
        {{"--puzzle", "--in-order", "--date", "2026-12-15"}, ""},
        {{"--puzzle", "--in-order", "--seed", "1"}, ""},
        {{"--puzzle", "--in-order", "--seed", "2", "--level", "5"}, "5"},
        {{"--in-order", "--puzzle", "--seed", "3", "--level", "1"}, "1"},
    };
    for (const auto& c : cases) {
        const TRun run = RunZelkaSearch(c.arguments);
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        ASSERT_EQ(run.Out.size(), 5u) << run.Out;
        const std::string digits = run.Out.substr(0, 4);
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const std::string& r) { return r.starts_with(digits + "\t"); });
        ASSERT_NE(row, rows.end()) << digits;
        // The second column is the number of lines. With a tab on both sides only a count of
        // exactly 0 matches, not one such as 10 that merely contains a zero.
        EXPECT_FALSE(row->starts_with(digits + "\t0\t")) << *row;  // a line in order
        if (!c.level.empty())
            EXPECT_TRUE(row->ends_with("\t" + c.level)) << *row;
    }
    // The same day's puzzle as a set and as a string are told apart by the rule alone.
    EXPECT_EQ(RunZelkaSearch({"--puzzle", "--date", "2026-12-15"}).Out, "2225\n");
}

// A worksheet as text (its number, its task, the numbered puzzles, then the key) and as JSON
// (an object a puzzle), the same puzzles either way, and every answer in its key one that
// --check accepts.
TEST(ZelkaSearchPlayTest, WorksheetTextJsonAndAKeyTheCheckAccepts)
{
    const TRun text = RunZelkaSearch({"--worksheet", "--seed", "1234", "--count", "5", "--level", "3"});
    ASSERT_EQ(text.ExitCode, 0) << text.Err;
    const std::vector<std::string> lines = Lines(text.Out);
    ASSERT_GT(lines.size(), 8u);
    EXPECT_EQ(lines[0], "シート番号 1234");
    EXPECT_EQ(lines[1], "4つの数字をどれも1回ずつ使い、＋ － × ÷ とかっこで 10 をつくりましょう。");
    EXPECT_EQ(lines[7], "答え");

    // The same seed, level and count, in another order and partly written with "=", must give the
    // same sheet.
    const TRun json = RunZelkaSearch({"--seed=1234", "--worksheet", "--json", "--level", "3", "--count=5"});
    ASSERT_EQ(json.ExitCode, 0) << json.Err;
    std::string checks;
    int number = 0;
    for (const std::string& line : Lines(json.Out)) {
        const TJsonValue puzzle = ParseJson(line);
        EXPECT_EQ(puzzle.Keys(), (std::vector<std::string>{"number", "digits", "level", "distinct", "fraction", "answers"}));
        // Numbers start at 1 and rise by one. The increment happens here, so the lines below use
        // the current number.
        EXPECT_EQ(puzzle.At("number").Number, ++number);
        EXPECT_EQ(puzzle.At("level").Number, 3);
        const std::string& digits = puzzle.At("digits").String;
        EXPECT_EQ(lines[static_cast<std::size_t>(1 + number)], std::to_string(number) + ". " + digits);
        // The key lists one answer for each distinct one, not for each line the search prints.
        EXPECT_EQ(puzzle.At("answers").Items.size(), static_cast<std::size_t>(puzzle.At("distinct").Number));
        for (const TJsonValue& answer : puzzle.At("answers").Items)
            checks += digits + " " + answer.String + "\n";
    }
    EXPECT_EQ(number, 5);
    // The answers collected above go back in as "DIGITS EXPRESSION" lines. One refused answer
    // would make the exit code 3, so 0 means that the whole key passed.
    const TRun checked = RunZelkaSearchWithInput({"--check", "-"}, checks);
    EXPECT_EQ(checked.ExitCode, 0) << checked.Out << checked.Err;
    // One verdict for each line sent. The exit code alone would not show a line that was passed
    // over, as empty input exits with 0 too.
    EXPECT_EQ(CountLines(checked.Out), CountLines(checks));

    // Without --seed a new sheet number, printed on the sheet.
    EXPECT_TRUE(RunZelkaSearch({"--worksheet", "--count", "1"}).Out.starts_with("シート番号 "));
}

// "-" reads DIGITS EXPRESSION from standard input: one verdict a line, a bad line reported
// with its number while the others go on.
TEST(ZelkaSearchPlayTest, CheckReadsLinesFromStandardInput)
{
    // The second line ends in \r\n and the third has extra spaces around and between its parts;
    // neither changes the verdict. One wrong answer among three is enough for exit code 3.
    const TRun run = RunZelkaSearchWithInput({"--check", "-"}, "1357 (5+1+7)-3\n1357 1+3+5+7\r\n  2468  8/(4-2)+6 \n");
    EXPECT_EQ(run.ExitCode, 3);
    EXPECT_EQ(run.Out, "正解：|((1＋5)＋7)－3|\n不正解：値 16 は範囲 10～10 の外です\n正解：|(8÷(4－2))＋6|\n");
    EXPECT_EQ(run.Err, "");

    // Three digits and a missing expression are bad input, not wrong answers: they go to standard
    // error with exit code 2, and the good third line still gets its verdict.
    const TRun bad = RunZelkaSearchWithInput({"--json", "--check", "-"}, "135 1+3+5\n1357\n1357 7+5+1-3\n");
    EXPECT_EQ(bad.ExitCode, 2);
    ASSERT_EQ(Lines(bad.Out).size(), 1u) << bad.Out;
    EXPECT_EQ(ParseJson(Lines(bad.Out)[0]).At("solution").Boolean, true);
    EXPECT_EQ(bad.Err, "zelka-search: line 1: '135' is not four decimal digits\n"
                       "zelka-search: line 2: no EXPRESSION after the digits\n");

    // No lines means nothing was refused, so the exit code is 0.
    EXPECT_EQ(RunZelkaSearchWithInput({"--check", "-"}, "").ExitCode, 0);
}

TEST(ZelkaSearchPlayTest, BadInputIsRefusedWithOneLine)
{
    // Some cases depend on how arguments are assigned. In "1357 --check 2468 1+3" the digits are
    // 1357 and the expression 2468, so 1+3 is left over; after "-" an expression is left over too,
    // as the lines bring their own. "-1" after --seed is taken as its value, not as an option.
    // 18446744073709551616 is one more than 64 bits hold, and must be refused, not wrapped to 0.
    // The level 5 worksheet fails because only 4 sets exist for 5 puzzles.
    const struct {
        std::vector<std::string> arguments;
        std::string firstLine;
    } cases[] = {
        {{"--check", "1357"}, "zelka-search: --check needs DIGITS and an EXPRESSION"},
        {{"--check", "135", "1+3+5"}, "zelka-search: '135' is not four decimal digits"},
        {{"1357", "--check", "2468", "1+3"}, "zelka-search: unexpected argument '1+3'"},
        {{"--check", "1357", "-1+3+5+7"}, "zelka-search: unknown option '-1+3+5+7'"},
        {{"--check", "-", "1+3"}, "zelka-search: unexpected argument '1+3'"},
        {{"--check", "1357", "1+3", "2468"}, "zelka-search: unexpected argument '2468'"},
        {{"--check", "1357", "1+3", "--survey"}, "zelka-search: --survey and --check cannot be combined"},
        {{"--hint"}, "zelka-search: --hint needs DIGITS"},
        {{"--puzzle", "1357"}, "zelka-search: --puzzle takes no digits"},
        {{"--puzzle", "--level", "6"}, "zelka-search: --level: '6' is not a level from 1 to 5"},
        {{"--puzzle", "--level"}, "zelka-search: --level needs a number"},
        {{"--puzzle", "--seed", "-1"}, "zelka-search: --seed: '-1' is not a whole number from 0 to 18446744073709551615"},
        {{"--puzzle", "--seed", "18446744073709551616"},
         "zelka-search: --seed: '18446744073709551616' is not a whole number from 0 to 18446744073709551615"},
        {{"--puzzle", "--date", "2026-02-30"}, "zelka-search: --date: '2026-02-30' is not a date YYYY-MM-DD"},
        {{"--puzzle", "--date"}, "zelka-search: --date needs a date YYYY-MM-DD"},
        {{"--puzzle", "--seed", "1", "--date", "2026-12-15"}, "zelka-search: --seed and --date cannot be combined"},
        {{"--puzzle", "--seed", "1", "--seed", "2"}, "zelka-search: --seed given twice"},
        {{"1357", "--level", "3"}, "zelka-search: --level is only for --puzzle and --worksheet"},
        {{"--sets", "--date", "2026-12-15"}, "zelka-search: --date is only for --puzzle"},
        {{"--worksheet", "--count", "0"}, "zelka-search: count is 0, not 1 to 60"},
        {{"--worksheet", "--count", "61"}, "zelka-search: count is 61, not 1 to 60"},
        {{"--worksheet", "--count", "ten"}, "zelka-search: --count: 'ten' is not a whole number"},
        {{"--worksheet", "--level", "6"}, "zelka-search: --level: '6' is not a level from 1 to 5"},
        {{"--worksheet", "--level", "5", "--count", "5"},
         "zelka-search: only 4 digit sets at level 5 have an expression from 10 to 10, fewer than 5"},
        {{"--worksheet", "--seed", "10000"}, "zelka-search: sheet number is 10000, not 0 to 9999"},
        {{"--worksheet", "--level", "2", "--mix"}, "zelka-search: --level and --mix cannot be combined"},
        {{"--worksheet", "--date", "2026-12-15"}, "zelka-search: --date is only for --puzzle"},
        {{"--puzzle", "--count", "3"}, "zelka-search: --count is only for --worksheet"},
        {{"--worksheet", "1357"}, "zelka-search: --worksheet takes no digits"},
        {{"--puzzle", "--min", "6000", "--max", "6400"},
         "zelka-search: no digit set has an expression from 6000 to 6400"},
    };
    for (const auto& c : cases) {
        const TRun run = RunZelkaSearch(c.arguments);
        EXPECT_EQ(run.ExitCode, 2) << c.firstLine;
        // Nothing may reach standard output, so a script reading it never takes an error for a
        // result.
        EXPECT_EQ(run.Out, "") << c.firstLine;
        // The table holds the first line alone; the pointer to --help is the same for all cases
        // and is added here.
        EXPECT_EQ(run.Err, c.firstLine + "\nTry 'zelka-search --help' for more information.\n");
    }
}

}  // namespace
