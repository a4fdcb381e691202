// Tests of zelka-search's counts: the ticket rule (--in-order), the table of digit sets
// (--sets) and the statistics in order, held to the published figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "tests/ZelkaSearchRun.h"

namespace {

// Runs zelka-search in its counting modes and with --in-order, and compares the output either as
// exact text or as parsed rows. SetsRows runs a --sets request, checks its status, header and
// format, and returns one TSetsRow for each line; the tests of the table then count, index and
// compare these rows. Totals added up from the rows are held to the same figures that --stats
// prints, 552 sets and 5,878 strings in order, so the two modes must agree.
const std::string SetsHeader = "digits\tlines\tdistinct\tfraction\tlevel";

// A row of --sets split at its tabs.
struct TSetsRow {
    std::string Digits;
    // Distinct is never more than Lines, and the two are zero together. The set 2348, for example,
    // has 18 lines and 15 distinct answers.
    int Lines, Distinct;
    // "yes" or "no". It is "yes" where every way to the target passes through a fraction, and "no"
    // for a row without lines.
    std::string Fraction;
    // From 0 to 5, where 0 marks a row with no answer.
    int Level;
};

// Its checks record a failure but do not stop the caller, and a line that does not parse still
// adds a row, so later rows keep their index.
std::vector<TSetsRow> SetsRows(const std::vector<std::string>& arguments)
{
    const TRun run = RunZelkaSearch(arguments);
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Err, "");
    const std::vector<std::string> lines = Lines(run.Out);
    EXPECT_FALSE(lines.empty());
    // at() throws if there was no output at all, which ends the test before a missing header could
    // be read.
    EXPECT_EQ(lines.at(0), SetsHeader);
    std::vector<TSetsRow> rows;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // The %7 limits below leave the eighth byte for the closing null, and the zeroed arrays
        // are valid empty strings if the scan stops early.
        std::array<char, 8> digits{}, fraction{};
        TSetsRow row{};
        // sscanf returns how many fields it filled, so 5 means that all of them were read.
        EXPECT_EQ(std::sscanf(lines[i].c_str(), "%7[0-9]\t%d\t%d\t%7[a-z]\t%d", digits.data(), &row.Lines,
                              &row.Distinct, fraction.data(), &row.Level),
                  5)
            << lines[i];
        row.Digits = digits.data();
        row.Fraction = fraction.data();
        rows.push_back(row);
    }
    return rows;
}

// Gives the set that a digit string belongs to: 8115 and 1158 both give 1158.
std::string Sorted(std::string digits)
{
    std::sort(digits.begin(), digits.end());
    return digits;
}

// Here an expression stands without bars and its value keeps its sign, so only calculations that
// really come to the target are listed.
TEST(ZelkaSearchCountsTest, InOrderKeepsTheDigitsInTheirOrderAndShowsNoBars)
{
    struct TCase {
        std::vector<std::string> arguments;
        std::string out;
    };
    // The fraction case works out as 1 - 1/5 = 4/5, and 8 ÷ 4/5 = 10. Steps on the way may be
    // negative: 2－((3－4)×8) is 2 + 8 = 10.
    const TCase cases[] = {
        {{"--in-order", "1357"}, "((1－3)＋5)＋7= 10\n"},
        {{"2348", "--in-order"}, "((2＋3)÷4)×8= 10\n((2×3)－4)＋8= 10\n(2－(3÷4))×8= 10\n2－((3－4)×8)= 10\n"},
        // Through a fraction, as the set 1158 makes 10; in the set's own order, not at all.
        {{"--in-order", "8115"}, "8÷(1－(1÷5))= 10\n"},
        {{"--in-order", "1158"}, ""},
        // Each calculation once: (1＋3)＋5 and 1＋(3＋5) are one; equal values as the forms come.
        {{"--in-order", "1357", "--min", "0", "--max", "2"},
         "((1－3)－5)＋7=  0\n((1×3)＋5)－7=  1\n(1×(3＋5))－7=  1\n(1－3)÷(5－7)=  1\n1×((3＋5)－7)=  1\n"
         "1÷((3＋5)－7)=  1\n((1＋3)＋5)－7=  2\n"},
        {{"--in-order", "9999", "--min", "6561", "--max", "6561"}, "((9×9)×9)×9=6561\n"},
        {{"--in-order", "1357", "--min", "11", "--max", "10"}, ""},
    };
    for (const TCase& c : cases) {
        const TRun run = RunZelkaSearch(c.arguments);
        // The label reads arguments[1], so each case needs at least two arguments.
        EXPECT_EQ(run.ExitCode, 0) << c.arguments[1];
        EXPECT_EQ(run.Out, c.out) << c.arguments[0] << " " << c.arguments[1];
        EXPECT_EQ(run.Err, "");
    }
}

// 8,147 of the 10,000 digit strings make 10 in some order; 5,878 make it in their own order.
TEST(ZelkaSearchCountsTest, StatisticsInOrderCountTheStringsThatMakeTheTargetInTheirOrder)
{
    struct TCase {
        std::vector<std::string> arguments;
        std::string out;
    };
    // The rule lowers strings from 8147 to 5878 but leaves sets at 552, because a set counts as
    // soon as one of its arrangements makes the target.
    const TCase cases[] = {
        {{"--stats"}, "target\tsets\tstrings\n10\t552\t8147\n"},
        {{"--stats", "--in-order"}, "target\tsets\tstrings\n10\t552\t5878\n"},
        {{"--in-order", "--stats", "--min", "6560", "--max", "6561"}, "target\tsets\tstrings\n6560\t0\t0\n6561\t1\t1\n"},
        {{"--stats", "--in-order", "--min", "11", "--max", "10"}, "target\tsets\tstrings\n"},
        {{"--stats", "--in-order", "--json"}, "{\"target\":10,\"sets\":552,\"strings\":5878}\n"},
    };
    for (const TCase& c : cases) {
        const TRun run = RunZelkaSearch(c.arguments);
        EXPECT_EQ(run.ExitCode, 0);
        EXPECT_EQ(run.Out, c.out) << c.arguments.back();
        EXPECT_EQ(run.Err, "");
    }

    // In order is the stricter rule: never more strings or sets than in any order.
    const std::vector<std::string> any = Lines(RunZelkaSearch({"--stats", "--min", "0", "--max", "100"}).Out);
    const std::vector<std::string> inOrder =
        Lines(RunZelkaSearch({"--stats", "--in-order", "--min", "0", "--max", "100"}).Out);
    ASSERT_EQ(any.size(), 102u);
    ASSERT_EQ(inOrder.size(), 102u);
    // Starts at 1 to pass over the header; targets 0 to 100 give the other 101 lines.
    for (std::size_t i = 1; i < any.size(); ++i) {
        int target = 0, sets = 0, strings = 0, targetInOrder = 0, setsInOrder = 0, stringsInOrder = 0;
        ASSERT_EQ(std::sscanf(any[i].c_str(), "%d\t%d\t%d", &target, &sets, &strings), 3);
        ASSERT_EQ(std::sscanf(inOrder[i].c_str(), "%d\t%d\t%d", &targetInOrder, &setsInOrder, &stringsInOrder), 3);
        // Both tables must show the same target on the same line, or the two comparisons below
        // would mean nothing.
        EXPECT_EQ(targetInOrder, target);
        EXPECT_LE(setsInOrder, sets) << target;
        EXPECT_LE(stringsInOrder, strings) << target;
    }
}

TEST(ZelkaSearchCountsTest, SetsTableOfTheTargetTen)
{
    const std::vector<TSetsRow> rows = SetsRows({"--sets"});
    ASSERT_EQ(rows.size(), 715u);  // 716 lines with the header

    // Each digit starts at the one before it, so every set is built once and in ascending order:
    // 0000, 0001, up to 0009, then 0011. The table must list its rows in this same order.
    std::vector<std::string> everySet;
    for (char a = '0'; a <= '9'; ++a)
        for (char b = a; b <= '9'; ++b)
            for (char c = b; c <= '9'; ++c)
                for (char d = c; d <= '9'; ++d)
                    everySet.push_back({a, b, c, d});
    std::set<std::string> throughFraction;
    int withLines = 0;
    int withoutZeroNorLines = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TSetsRow& row = rows[i];
        EXPECT_EQ(row.Digits, everySet[i]);
        EXPECT_TRUE(row.Fraction == "yes" || row.Fraction == "no") << row.Digits;
        EXPECT_LE(row.Distinct, row.Lines) << row.Digits;
        EXPECT_EQ(row.Distinct > 0, row.Lines > 0) << row.Digits;
        // A row marked "yes" must have the top level, however few answers it has.
        if (row.Fraction == "yes") {
            throughFraction.insert(row.Digits);
            EXPECT_EQ(row.Level, 5) << row.Digits;
        }
        withLines += row.Lines > 0;
        // Counts the sets without a 0 that cannot make 10.
        withoutZeroNorLines += row.Lines == 0 && row.Digits.find('0') == std::string::npos;
    }
    // The four sets whose every way to 10 passes through a fraction.
    EXPECT_EQ(throughFraction, (std::set<std::string>{"1158", "1199", "1337", "3478"}));
    EXPECT_EQ(withLines, 552);
    EXPECT_EQ(withoutZeroNorLines, 48);

    struct TCase {
        std::string digits;
        int lines, distinct;
        std::string fraction;
        int level;
    };
    // One row for each of four levels; 1158 shows that a single answer through a fraction gives 5
    // and not 4.
    const TCase cases[] = {
        {"0000", 0, 0, "no", 0},
        {"1158", 1, 1, "yes", 5},
        {"1357", 2, 2, "no", 3},
        {"2348", 18, 15, "no", 1},
    };
    for (const TCase& c : cases) {
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const TSetsRow& r) { return r.Digits == c.digits; });
        // Stops before the iterator is used if the set is not in the table.
        ASSERT_NE(row, rows.end()) << c.digits;
        EXPECT_EQ(row->Lines, c.lines) << c.digits;
        EXPECT_EQ(row->Distinct, c.distinct) << c.digits;
        EXPECT_EQ(row->Fraction, c.fraction) << c.digits;
        EXPECT_EQ(row->Level, c.level) << c.digits;
    }
}

// The level as the help states the rule, from the distinct answers and the fraction.
TEST(ZelkaSearchCountsTest, EveryRowsLevelFollowsTheRule)
{
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--sets"}, {"--sets", "--min", "24", "--max", "24"}, {"--sets", "--in-order"}}) {
        std::set<int> levels;
        for (const TSetsRow& row : SetsRows(arguments)) {
            // The order of the conditions matters. No answer is settled first, and the fraction
            // comes before the counts, since 1158 has one distinct answer and would otherwise get
            // 4. After that 1 gives 4, 2 to 3 give 3, 4 to 6 give 2, and 7 or more give 1.
            const int level = row.Distinct == 0       ? 0
                              : row.Fraction == "yes" ? 5
                              : row.Distinct == 1     ? 4
                              : row.Distinct <= 3     ? 3
                              : row.Distinct <= 6     ? 2
                                                      : 1;
            EXPECT_EQ(row.Level, level) << row.Digits;
            levels.insert(row.Level);
        }
        // Requires each of the six levels to occur in every table, so no branch of the rule goes
        // untried.
        EXPECT_EQ(levels, (std::set<int>{0, 1, 2, 3, 4, 5})) << arguments.back();
    }
}

// Of the 10,000 digit strings 5,878 make 10 in their order; of the 6,561 without a 0, 4,452.
TEST(ZelkaSearchCountsTest, SetsInOrderHaveARowForEachString)
{
    const std::vector<TSetsRow> rows = SetsRows({"--sets", "--in-order"});
    ASSERT_EQ(rows.size(), 10000u);  // 10,001 lines with the header
    int making = 0, withoutZero = 0, makingWithoutZero = 0;
    std::set<std::string> setsMaking;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::array<char, 24> digits{};
        // Row i belongs to the string that spells i in four digits, so row 7 is 0007. This is what
        // lets the checks below use rows[1357] directly.
        std::snprintf(digits.data(), digits.size(), "%04zu", i);
        EXPECT_EQ(rows[i].Digits, digits.data());
        const bool zero = rows[i].Digits.find('0') != std::string::npos;
        making += rows[i].Lines > 0;
        withoutZero += !zero;
        makingWithoutZero += !zero && rows[i].Lines > 0;
        if (rows[i].Lines > 0)
            setsMaking.insert(Sorted(rows[i].Digits));
    }
    EXPECT_EQ(making, 5878);
    // Nine digits in four places give 9 × 9 × 9 × 9 = 6561 strings.
    EXPECT_EQ(withoutZero, 6561);
    EXPECT_EQ(makingWithoutZero, 4452);
    EXPECT_EQ(setsMaking.size(), 552u);  // as --stats --in-order counts them

    // These agree with the expressions listed in the first test: one for 1357, four for 2348, one
    // through a fraction for 8115 and none for 1158.
    EXPECT_EQ(rows[1357].Lines, 1);
    EXPECT_EQ(rows[2348].Lines, 4);
    EXPECT_EQ(rows[8115].Fraction, "yes");
    EXPECT_EQ(rows[1158].Lines, 0);
}

TEST(ZelkaSearchCountsTest, SetsWithAnEmptyRangeHaveRowsOfNoLines)
{
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--sets", "--min", "11", "--max", "10"}, {"--min", "2", "--sets", "--max", "1", "--in-order"}}) {
        const std::vector<TSetsRow> rows = SetsRows(arguments);
        // The expected number of rows is chosen by the last argument, so --in-order has to stay at
        // the end of its list.
        EXPECT_EQ(rows.size(), arguments.back() == "--in-order" ? 10000u : 715u);
        for (const TSetsRow& row : rows)
            EXPECT_TRUE(row.Lines == 0 && row.Distinct == 0 && row.Fraction == "no" && row.Level == 0) << row.Digits;
    }
}

}  // namespace
