// Tests of the counts of answers: essentially different answers by their steps, answers that
// all pass through a fraction, and the levels, with the published hard sets as facts.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/DigitSets.h"
#include "stats/AnswerCounts.h"

namespace zelka {
namespace {

// The counts of these templates as a search's lines for digits.
TAnswerCounts CountsOfTemplates(std::span<const std::string_view> templates, const TDigitSet& digits)
{
    TZelkaSearch search;
    search.FTemplateList = templates;
    for (std::size_t index = 0; index < templates.size(); ++index) {
        std::string rendering;
        RenderTemplate(templates[index], digits, rendering);
        TFraction value;
        EvaluateTemplate(templates[index], digits, value);
        search.AddResult(rendering, value.Num, index + 1);
    }
    return AnswerCountsOfResults(search, digits);
}

TEST(AnswerCountsTest, SameAnswerWhenTheStepsJoinTheSameDigitsIntoTheSameAbsoluteValues)
{
    struct TCase {
        TDigitSet digits;
        std::array<std::string_view, 2> templates;
        std::int32_t distinct;
    };
    const TCase cases[] = {
        // |(8÷(4－3))＋2| and |((4－3)×8)＋2|: 1 of 4 and 3, 8 of that and 8, 10 of that and 2.
        {{8, 4, 3, 2}, {"ABC-/D+", "BC-A*D+"}, 1},
        // |(2＋8)÷(3－4)| and |(2＋8)×(3－4)|: 10, 1 (as absolute values) and 10.
        {{2, 8, 3, 4}, {"AB+CD-/", "AB+CD-*"}, 1},
        // The same digits joined in another order: 2 and 8 make 10, or 8 and 4 make 2.
        {{2, 8, 3, 4}, {"AB+CD-*", "AD/C*B+"}, 2},
        // The same values from other digits: 1 of 4 and 3, or 1 of 3 and 2.
        {{4, 3, 2, 8}, {"AB-D*C+", "BC-D*A+"}, 2},
    };
    for (const TCase& c : cases) {
        const TAnswerCounts counts = CountsOfTemplates(c.templates, c.digits);
        EXPECT_EQ(counts.Lines, 2) << c.templates[0] << " " << c.templates[1];
        EXPECT_EQ(counts.Distinct, c.distinct) << c.templates[0] << " " << c.templates[1];
    }
}

TEST(AnswerCountsTest, KnownSetsAtTen)
{
    struct TCase {
        TDigitSet digits;
        TAnswerCounts counts;
    };
    const TCase cases[] = {
        {{2, 3, 4, 8}, {18, 15, false, 1}},
        {{1, 3, 5, 7}, {2, 2, false, 3}},
        {{1, 1, 5, 8}, {1, 1, true, 5}},
        {{3, 4, 7, 8}, {1, 1, true, 5}},
        {{0, 0, 0, 0}, {0, 0, false, 0}},
    };
    for (const TCase& c : cases) {
        const TAnswerCounts counts = AnswerCountsOf({c.digits, 10, 10});
        EXPECT_EQ(counts.Lines, c.counts.Lines) << int(c.digits[0]) << int(c.digits[1]) << int(c.digits[2]) << int(c.digits[3]);
        EXPECT_EQ(counts.Distinct, c.counts.Distinct);
        EXPECT_EQ(counts.Fraction, c.counts.Fraction);
        EXPECT_EQ(counts.Level, c.counts.Level);
    }
}

// At 10, exactly the four published sets have answers that all pass through a fraction.
TEST(AnswerCountsTest, FractionOnlySetsAtTen)
{
    std::vector<std::string> fractionOnly;
    for (const TDigitSet& d : AllDigitSets)
        if (AnswerCountsOf({d, 10, 10}).Fraction)
            fractionOnly.push_back({char('0' + d[0]), char('0' + d[1]), char('0' + d[2]), char('0' + d[3])});
    EXPECT_EQ(fractionOnly, (std::vector<std::string>{"1158", "1199", "1337", "3478"}));
}

// Few keys are compared pairwise and more are sorted: both ways count what a set of the keys
// holds, with repeats next to each other, apart, at either end, or none.
TEST(AnswerCountsTest, DistinctKeysCountedAsASetOfThemWouldHoldThem)
{
    std::mt19937 generator(20261216);
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{2}, FewAnswers - 1, FewAnswers,
                                   FewAnswers + 1, std::size_t{100}}) {
        for (const std::uint64_t keyCount : {std::uint64_t{1}, std::uint64_t{3}, size + 1}) {
            // Keys that differ in one word only, so that each word's comparison counts.
            std::uniform_int_distribution<std::uint64_t> pick(0, 3 * keyCount - 1);
            std::vector<TAnswerKey> answers(size);
            for (TAnswerKey& key : answers) {
                const std::uint64_t k = pick(generator);
                key = {7, 7, 7};
                key[k % 3] = k / 3;
            }
            const std::set<TAnswerKey> asSet(answers.begin(), answers.end());
            EXPECT_EQ(DistinctAnswerCount(answers), static_cast<std::int32_t>(asSet.size())) << size << " keys of " << keyCount;
        }
    }
}

// No answer is level 0, answers through fractions alone 5; fewer different answers never
// make a set easier.
TEST(AnswerCountsTest, LevelsNeverEasierForFewerAnswers)
{
    EXPECT_EQ(LevelOf(0, false), 0);
    for (std::int32_t distinct = 1; distinct < 40; ++distinct) {
        EXPECT_EQ(LevelOf(distinct, true), 5);
        EXPECT_GE(LevelOf(distinct, false), 1);
        EXPECT_LE(LevelOf(distinct, false), 4);
        EXPECT_GE(LevelOf(distinct, false), LevelOf(distinct + 1, false)) << distinct;
    }
    EXPECT_EQ(LevelOf(1, false), 4);
    EXPECT_EQ(LevelOf(7, false), 1);
}

// The level rule as a table, from a search's counts: lines, distinct answers (keys made
// distinct here), and whether every answer passes through a fraction, to the level.
TEST(AnswerCountsTest, LevelRule)
{
    const struct {
        std::int32_t lines, distinct;
        bool fraction;
        std::int32_t level;
    } cases[] = {
        {0, 0, false, 0}, {0, 0, true, 0},  // no line: no answer, and no fraction to pass through
        {1, 1, true, 5},  {9, 8, true, 5},  // every answer through a fraction, however many
        {1, 1, false, 4}, {3, 1, false, 4}, // one answer, written in three lines
        {2, 2, false, 3}, {3, 3, false, 3}, {4, 4, false, 2}, {6, 6, false, 2},
        {7, 7, false, 1}, {40, 25, false, 1},
    };
    for (const auto& c : cases) {
        std::vector<TAnswerKey> keys;
        for (std::int32_t line = 0; line < c.lines; ++line) {
            const auto answer = static_cast<TStepKey>(std::min(line, c.distinct - 1));
            keys.push_back(SortedAnswerKey(answer, answer + 100, answer + 200));
        }
        const TAnswerCounts counts = AnswerCountsOfKeys(c.lines, keys, c.fraction);
        EXPECT_EQ(counts.Distinct, c.distinct) << c.lines << " lines";
        EXPECT_EQ(counts.Fraction, c.fraction && c.lines > 0) << c.lines << " lines";
        EXPECT_EQ(counts.Level, c.level) << c.lines << " lines, " << c.distinct << " distinct"
                                         << (c.fraction ? ", through fractions" : "");
    }
}

}  // namespace
}  // namespace zelka
