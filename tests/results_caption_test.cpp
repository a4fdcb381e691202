// Tests of the captions the page shows above its results, with the counts of real searches.
#include <gtest/gtest.h>

#include <string>

#include "stats/AnswerCounts.h"
#include "texts/ResultsCaption.h"

namespace zelka {
namespace {

// Compares whole captions, character for character, with counts that come from AnswerCountsOf or
// are set by hand. The search captions are given the same digits, range and rule that were
// counted, so caption and counts describe one search. The survey captions take plain numbers and
// need no search.
TEST(ResultsCaptionTest, NamesTheDigitsTheRuleTheRangeAndTheCounts)
{
    const struct {
        TDigitSet digits;
        std::int32_t min, max;
        TSearchRule rule;
        std::string caption;
    } cases[] = {
        {{1, 3, 5, 7}, 10, 10, TSearchRule::Catalogue, "1357　10～10　式 2 個（本質的に異なる答え 2 通り）"},
        {{1, 3, 5, 7}, 10, 10, TSearchRule::InOrder, "1357　順番どおり　10～10　式 1 個（本質的に異なる答え 1 通り）"},
        {{1, 2, 3, 4}, 10, 10, TSearchRule::InOrder, "1234　順番どおり　10～10　式 3 個（本質的に異なる答え 3 通り）"},
        // Two lines that make the same values of the same digits are one answer.
        {{1, 3, 5, 7}, 0, 20, TSearchRule::InOrder, "1357　順番どおり　0～20　式 24 個（本質的に異なる答え 23 通り）"},
        {{0, 3, 5, 9}, 0, 6561, TSearchRule::Catalogue, ""},  // filled in below from the counts
        {{0, 0, 0, 0}, 10, 10, TSearchRule::Catalogue, "0000　10～10　式はありません"},
        {{0, 0, 0, 0}, 10, 10, TSearchRule::InOrder, "0000　順番どおり　10～10　式はありません"},
        {{1, 3, 5, 7}, 20, 10, TSearchRule::Catalogue, "1357　20～10　式はありません"},
    };
    for (const auto& c : cases) {
        const TAnswerCounts counts = AnswerCountsOf({c.digits, c.min, c.max, c.rule});
        std::string expected = c.caption;
        if (expected.empty()) {
            // Both counts must be above zero and must differ, or a caption that swapped lines and
            // distinct answers would still match.
            ASSERT_GT(counts.Distinct, 0);
            ASSERT_LT(counts.Distinct, counts.Lines);
            // The prefix spells the digits and range of the one row with an empty caption; a
            // second such row would need its own prefix here.
            expected = "0359　0～6561　式 " + std::to_string(counts.Lines) + " 個（本質的に異なる答え " +
                       std::to_string(counts.Distinct) + " 通り）";
        }
        EXPECT_EQ(ResultsCaption({c.digits, c.min, c.max, c.rule}, counts), expected);
    }
}

TEST(ResultsCaptionTest, SaysNothingWasFoundByTheLinesAloneWhateverTheOtherCounts)
{
    TAnswerCounts counts;
    // Lines keeps its default, so the caption has to ignore the 3 distinct answers and report no
    // expression.
    counts.Distinct = 3;
    EXPECT_EQ(ResultsCaption({{9, 9, 9, 9}, 0, 0}, counts), "9999　0～0　式はありません");
}

TEST(SurveyCaptionTest, NamesTheRangeTheSetsAndThoseWithAnExpression)
{
    // 715 is the number of ways to choose four digits from ten with repeats and without order. The
    // reversed range, 6561 to 0, leaves no set with a line and takes the other wording.
    const struct {
        std::int32_t min, max, sets, setsWithLines;
        std::string caption;
    } cases[] = {
        {10, 10, 715, 552, "すべての4つの数字　10～10　715 組（式があるのは 552 組）"},
        {0, 6561, 715, 715, "すべての4つの数字　0～6561　715 組（式があるのは 715 組）"},
        {6561, 0, 715, 0, "すべての4つの数字　6561～0　715 組（式はありません）"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SurveyCaption(c.min, c.max, c.sets, c.setsWithLines), c.caption);
}

}  // namespace
}  // namespace zelka
