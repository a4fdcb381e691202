// Tests of the answer check: every listed line accepted as itself, rewritings named by the
// right line, and rejections with their reasons.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "arith/ZelkaErrors.h"
#include "catalogue/DigitSets.h"
#include "catalogue/Limits.h"
#include "play/AnswerCheck.h"
#include "search/ZelkaSearch.h"
#include "tests/support/AllForms.h"
#include "texts/AsciiOperators.h"

namespace zelka {
namespace {

// Checks the answer checker from both sides. Lines produced by a real search are typed back in and
// must be recognised, and hand-written answers must be named by a given line or turned down with a
// given reason. The exhaustive tests keep one checker across many digit sets and compare its line
// index with the position in a search's list, so both must use the same digits, range and order
// rule. The table-driven tests make single calls and compare the texts shown to the player.
bool HasRepeatedDigit(const TDigitSet& d)
{
    // The six comparisons cover each pair of the four digits, so the digits need not be sorted.
    return d[0] == d[1] || d[0] == d[2] || d[0] == d[3] || d[1] == d[2] || d[1] == d[3] || d[2] == d[3];
}

// Every listed line of every set at 10, as rendered and in ASCII, is a solution named by its
// own line, or with repeated digits by an earlier one that another matching reaches.
TEST(AnswerCheckTest, EveryListedLineAtTenIsItselfOrAnEarlierLine)
{
    TZelkaSearch search;
    TAnswerChecker checker;
    std::size_t checked = 0;
    for (const TDigitSet& digits : AllDigitSets) {
        search.SearchOneSet(digits[0], digits[1], digits[2], digits[3]);
        for (std::size_t index = 0; index < search.FResults.Count(); ++index) {
            const std::string rendering(search.ResultLine(index).Expression);
            for (const std::string& input : {rendering, AsciiOperators(rendering)}) {
                const TCheckResult result = checker.Check({digits, 10, 10}, input);
                ASSERT_TRUE(result.Solution) << input;
                ASSERT_GE(result.LineIndex, 0) << input;
                ASSERT_LE(result.LineIndex, static_cast<std::int32_t>(index)) << input;
                if (result.LineIndex < static_cast<std::int32_t>(index)) {
                    EXPECT_TRUE(HasRepeatedDigit(digits)) << input;
                }
                EXPECT_EQ(result.Expression, search.ResultLine(static_cast<std::size_t>(result.LineIndex)).Expression);
                EXPECT_EQ(result.Value, (TFraction{10, 1}));
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 2 * 552u);
}

// Under the ticket rule each listed line of every digit string is its own calculation.
TEST(AnswerCheckTest, EveryInOrderLineAtTenIsItself)
{
    TZelkaSearch search;
    search.FRule = TSearchRule::InOrder;
    TAnswerChecker checker;
    for (int n = 0; n < 10000; ++n) {
        const TDigitSet digits = DigitStringOf(n);
        search.SearchOneSet(digits[0], digits[1], digits[2], digits[3]);
        for (std::size_t index = 0; index < search.FResults.Count(); ++index) {
            const std::string rendering(search.ResultLine(index).Expression);
            const TCheckResult result = checker.Check({digits, 10, 10, TSearchRule::InOrder}, AsciiOperators(rendering));
            ASSERT_TRUE(result.Solution) << rendering;
            ASSERT_EQ(result.LineIndex, static_cast<std::int32_t>(index)) << rendering;
        }
    }
}

// The form in bracketed infix with the digits of boxes A to D, such as (1+3)*5 for "AB+C*".
std::string Infix(std::string_view form, const TDigitSet& digits)
{
    // Holds the operands still waiting for an operator. For "AB+C*" with 1, 3, 5 it goes from 1, 3
    // to (1+3), then (1+3), 5, and ends as ((1+3)*5), with the outermost step bracketed too.
    std::vector<std::string> stack;
    for (const char c : form) {
        if (c >= 'A' && c <= 'D') {
            stack.push_back(std::to_string(digits[static_cast<std::size_t>(c - 'A')]));
        } else {
            // The top of the stack is the right operand, which matters for - and /: "AB-" with 1
            // and 3 must give (1-3). It is copied because pop_back destroys the element. The form
            // must be valid postfix, or there is nothing to take.
            const std::string right = stack.back();
            stack.pop_back();
            stack.back() = "(" + stack.back() + c + right + ")";
        }
    }
    return stack.back();
}

// Every one of the 7680 forms, typed with digits where zeros and repeats make forms undefined
// or alike, is named by a line whenever it is a solution in the widest range.
TEST(AnswerCheckTest, EverySolvingFormIsNamedByALine)
{
    TAnswerChecker checker;
    for (const TDigitSet& digits : {TDigitSet{0, 1, 2, 3}, TDigitSet{0, 0, 5, 5}, TDigitSet{1, 1, 1, 1}, TDigitSet{0, 2, 4, 8}}) {
        std::size_t solutions = 0;
        ForEachForm([&](const std::string& form) {
            const TCheckResult result = checker.Check({digits, 0, 6561}, Infix(form, digits));
            if (result.Solution) {
                ++solutions;
                EXPECT_GE(result.LineIndex, 0) << Infix(form, digits);
            }
        });
        EXPECT_GT(solutions, 1000u);
    }
}

TEST(AnswerCheckTest, RewritingsAreNamedByTheirLine)
{
    const struct {
        TDigitSet digits;
        std::string input;
        std::string expression;
        TSearchRule rule = TSearchRule::Catalogue;
    } cases[] = {
        {{1, 3, 5, 7}, "(5+1+7)-3", "|((1＋5)＋7)－3|"},
        {{1, 3, 5, 7}, "7+5+1-3", "|((1＋5)＋7)－3|"},
        {{1, 3, 5, 7}, "|3-(1+5+7)|", "|((1＋5)＋7)－3|"},
        {{1, 3, 5, 7}, "（１＋５＋７）－３", "|((1＋5)＋7)－3|"},
        {{1, 3, 5, 7}, " 7 + 5 + ( 1 - 3 ) ", "|((1＋5)＋7)－3|"},
        {{1, 1, 1, 9}, "((1+1)+9)-1", "|((1＋1)＋9)－1|"},
        {{1, 1, 1, 9}, "9+1*1/1", "|((1×1)÷1)＋9|"},
        {{1, 1, 5, 8}, "8/(1-1/5)", "|8÷((1÷5)－1)|"},
        {{1, 1, 5, 8}, "8 ÷ (1 - 1 ÷ 5)", "|8÷((1÷5)－1)|"},
        {{3, 4, 7, 8}, "(3-7/4)*8", "|((7÷4)－3)×8|"},
        // Japanese input's minus signs, and the value stated at the end.
        {{1, 3, 5, 7}, "7＋5＋1ー3", "|((1＋5)＋7)－3|"},
        {{1, 3, 5, 7}, "7+5+1‐3", "|((1＋5)＋7)－3|"},
        {{1, 3, 5, 7}, "7+5+1ｰ3", "|((1＋5)＋7)－3|"},
        {{1, 3, 5, 7}, "7+5+1-3=10", "|((1＋5)＋7)－3|"},
        {{1, 3, 5, 7}, "（７＋５＋１－３）＝１０", "|((1＋5)＋7)－3|"},
        {{1, 3, 5, 7}, "|3-(1+5+7)| = 10", "|((1＋5)＋7)－3|"},
        {{1, 3, 5, 7}, "((1-3)+5)+7=10", "((1－3)＋5)＋7", TSearchRule::InOrder},
    };
    for (const auto& c : cases) {
        const TCheckResult result = CheckAnswer({c.digits, 10, 10, c.rule}, c.input);
        EXPECT_TRUE(result.Solution) << c.input << ": " << result.Message;
        EXPECT_EQ(result.Expression, c.expression) << c.input;
        EXPECT_EQ(result.Verdict, "正解：" + c.expression) << c.input;
    }
}

TEST(AnswerCheckTest, RejectionsGiveTheirReasons)
{
    const struct {
        TDigitSet digits;
        std::string input;
        TCheckReason reason;
        std::string message;
        std::string value;  // empty when not evaluated
        TSearchRule rule = TSearchRule::Catalogue;
    } cases[] = {
        {{1, 3, 5, 7}, "1+3+5", TCheckReason::Digits, "7 が使われていません（使う数字は 1, 3, 5, 7）", "9"},
        {{1, 3, 5, 7}, "1+1+3+5", TCheckReason::Digits, "7 が使われていません（使う数字は 1, 3, 5, 7）", "10"},
        {{1, 3, 5, 7}, "1+3+5+7+1", TCheckReason::Digits, "1 が 2 回使われています（使う数字は 1, 3, 5, 7）", "17"},
        {{1, 3, 5, 7}, "1+3+5+7+8", TCheckReason::Digits, "8 は問題の数字ではありません（使う数字は 1, 3, 5, 7）", "24"},
        {{1, 1, 5, 8}, "1+5+8", TCheckReason::Digits, "1 は 2 回使います（使う数字は 1, 1, 5, 8）", "14"},
        {{1, 3, 5, 7}, "13+5+7", TCheckReason::Syntax,
         "2文字目：数字が2つ続いています（「13」のような2桁の数は使えません）", ""},
        {{1, 1, 2, 4}, "(2+4)/(1-1)", TCheckReason::DivisionByZero, "0 で割っています", ""},
        {{1, 3, 5, 7}, "1+3+5/7", TCheckReason::NotWhole, "値 33/7 は整数ではありません", "33/7"},
        {{1, 3, 5, 7}, "1+3+5+7", TCheckReason::OutOfRange, "値 16 は範囲 10～10 の外です", "16"},
        {{1, 3, 5, 7}, "1-3-5-7", TCheckReason::OutOfRange, "値 14 は範囲 10～10 の外です", "14"},
        {{1, 3, 5, 7}, "(5+1+7)-3", TCheckReason::Digits, "数字が 1, 3, 5, 7 の順に並んでいません", "10", TSearchRule::InOrder},
        {{0, 5, 5, 0}, "0-5-5-0", TCheckReason::OutOfRange, "値 -10 は範囲 10～10 の外です", "-10", TSearchRule::InOrder},
        // Under the ticket rule the value itself counts: bars have no place.
        {{1, 3, 5, 7}, "|1-3-5-7|", TCheckReason::Bars,
         "順番どおりでは絶対値の記号 | は使えません（式の値そのものが範囲に入るように書きます）", "", TSearchRule::InOrder},
        // The value stated must be the expression's, as written.
        {{1, 3, 5, 7}, "1+3+5+7=10", TCheckReason::StatedValue, "式の値は 16 で、＝ の後の 10 ではありません", "16"},
        {{1, 3, 5, 7}, "3-(1+5+7)=10", TCheckReason::StatedValue, "式の値は -10 で、＝ の後の 10 ではありません", "10"},
        {{1, 3, 5, 7}, "1+3+5/7=5", TCheckReason::StatedValue, "式の値は 33/7 で、＝ の後の 5 ではありません", "33/7"},
    };
    for (const auto& c : cases) {
        const TCheckResult result = CheckAnswer({c.digits, 10, 10, c.rule}, c.input);
        EXPECT_FALSE(result.Solution) << c.input;
        EXPECT_EQ(result.Reason, c.reason) << c.input;
        EXPECT_EQ(result.Message, c.message) << c.input;
        EXPECT_EQ(result.Verdict, "不正解：" + c.message) << c.input;
        EXPECT_EQ(result.Evaluated, !c.value.empty()) << c.input;
        if (result.Evaluated) {
            EXPECT_EQ(FractionText(result.Value), c.value) << c.input;
        }
        EXPECT_EQ(result.Expression, "") << c.input;
    }
    EXPECT_EQ(CheckAnswer({{1, 3, 5, 7}, 10, 10}, "1+3+ 5 5").Position, 8u);
    // Without the ticket rule the same answer is a solution.
    EXPECT_TRUE(CheckAnswer({{0, 5, 5, 0}, 10, 10}, "0-5-5-0").Solution);
}

TEST(AnswerCheckTest, RangesAndTheirLimits)
{
    EXPECT_TRUE(CheckAnswer({{1, 2, 3, 4}, 0, 6561}, "1+2+3+4").Solution);
    EXPECT_EQ(CheckAnswer({{1, 2, 3, 4}, 25, 50}, "1*2*3*4").Reason, TCheckReason::OutOfRange);
    EXPECT_EQ(CheckAnswer({{1, 2, 3, 4}, 24, 24}, "1*2*3*4").Expression, "|((1×2)×3)×4|");
    EXPECT_THROW(CheckAnswer({{1, 2, 3, 4}, 0, 7000}, "1+2+3+4"), TBoundRangeError);
    EXPECT_THROW(CheckAnswer({{1, 2, 3, 12}, 0, 10}, "1+2+3+4"), TDigitRangeError);
    EXPECT_EQ(ReasonName(TCheckReason::DivisionByZero), "division-by-zero");
    EXPECT_EQ(ReasonName(TCheckReason::NotWhole), "not-whole");
    EXPECT_EQ(ReasonName(TCheckReason::OutOfRange), "out-of-range");
}

// The answer line's example shows how to write an answer to the puzzle shown, in one style,
// keeping the rule in force, without being one.
TEST(AnswerCheckTest, TheExampleIsWrittenAsAnAnswerIsButIsNoAnswer)
{
    const struct {
        TSearchRequest puzzle;
        std::string example;
    } cases[] = {
        {{{1, 3, 5, 7}, 10, 10}, "1＋3＋5＋7"},
        {{{1, 2, 3, 4}, 10, 10}, "1＋2＋3×4"},  // 1＋2＋3＋4 is 10
        {{{1, 2, 3, 4}, 10, 10, TSearchRule::InOrder}, "1＋2＋3×4"},
        {{{4, 3, 2, 1}, 10, 15}, "4＋3＋2×1"},  // 4＋3＋2＋1 is 10, in the range
        {{{0, 0, 0, 0}, 0, 0}, "0＋0＋0＋0"},    // every way is an answer: the first is shown
    };
    for (const auto& c : cases) {
        const std::string example = AnswerExample(c.puzzle);
        EXPECT_EQ(example, c.example);
        const TCheckResult check = CheckAnswer(c.puzzle, example);
        EXPECT_TRUE(check.Reason == TCheckReason::NotWhole || check.Reason == TCheckReason::OutOfRange ||
                    (c.puzzle.Min == 0 && c.puzzle.Max == 0))
            << example << ": " << check.Verdict;
        EXPECT_EQ(example.find_first_of("+-*/()"), std::string::npos) << example;
    }
    EXPECT_THROW(AnswerExample({{1, 2, 3, 12}, 10, 10}), TDigitRangeError);
}

}  // namespace
}  // namespace zelka
