// Tests of reading a typed expression: what it accepts, the errors with their places, and its
// exact value.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "play/TypedExpression.h"

namespace zelka {
namespace {

// Compares the postfix text, in which parentheses, bars and spaces are gone and full-width signs
// have become ASCII ones. The pair 8-4-2 and 8-(4-2) pins grouping from the left: "84-2-" against
// "842--".
TEST(TypedExpressionTest, ReadsPrecedenceParenthesesFullWidthSpacesAndBars)
{
    const struct {
        std::string input;
        std::string postfix;
    } cases[] = {
        {"1+2*3", "123*+"},
        {"(1+2)*3", "12+3*"},
        {"8/4/2", "84/2/"},
        {"8-4-2", "84-2-"},
        {"8-(4-2)", "842--"},
        {"1*2+3*4", "12*34*+"},
        {"１＋２×３", "123*+"},
        {"（１＋２）÷３", "12+3/"},
        {"1 ＊ 2 ／ 3", "12*3/"},
        {"1−2", "12-"},
        {" | 1 + 2 | ", "12+"},
        {"｜１－２｜", "12-"},
        {"((7))", "7"},
        {"1\u3000+\t2", "12+"},
        {"|((1＋5)＋7)－3|", "15+7+3-"},
        // What Japanese input methods give for the minus key.
        {"1ー2", "12-"},
        {"1‐2", "12-"},
        {"1ｰ2", "12-"},
        // A stated value at the end is no part of the expression.
        {"1+2=3", "12+"},
        {"|1－2|＝１", "12-"},
    };
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the input names
    // the failing row.
    for (const auto& c : cases)
        EXPECT_EQ(ReadTypedExpression(c.input).PostfixText(), c.postfix) << c.input;
}

// Positions count characters from 1, spaces included, not bytes; the full-width characters here
// take three bytes each in UTF-8.
TEST(TypedExpressionTest, ItemsKeepTheCharacterTheyWereTypedAt)
{
    const TTypedExpression expression = ReadTypedExpression("（１ + 2）×3");
    std::vector<std::size_t> positions;
    for (const TTypedItem& item : expression.Postfix)
        positions.push_back(item.Position);
    // The order is that of the postfix, 1 2 + 3 ×, so the positions do not rise: the + typed at 4
    // comes after the 2 typed at 6.
    EXPECT_EQ(positions, (std::vector<std::size_t>{2, 6, 4, 9, 8}));
    EXPECT_EQ(expression.Digits(), (std::vector<std::uint8_t>{1, 2, 3}));
}

// The stated value follows looser rules than the operands: it may have a sign and several digits,
// and 010 is read as decimal ten, not octal eight. It is kept without being checked here against
// the expression's value.
TEST(TypedExpressionTest, BarsAndTheStatedValueAreKept)
{
    const struct {
        std::string input;
        bool barred;
        std::optional<std::int64_t> stated;
    } cases[] = {
        {"1+2", false, std::nullopt},
        {"|1+2|", true, std::nullopt},
        {"1+2=3", false, 3},
        {"｜1－2｜ ＝ １", true, 1},
        {"1-2=-1", false, -1},
        {"7+5+1-3=010", false, 10},
    };
    for (const auto& c : cases) {
        const TTypedExpression expression = ReadTypedExpression(c.input);
        EXPECT_EQ(expression.Barred, c.barred) << c.input;
        EXPECT_EQ(expression.StatedValue, c.stated) << c.input;
    }
}

// Positions count characters from 1, with 0 for an empty expression. Two adjacent digits are
// reported at the second, even across a space, and a bad stated value at the first equals sign. A
// minus is a negative number only if an operand follows: "1+-2" differs from "1+-)", though both
// point at 3.
TEST(TypedExpressionTest, ErrorsSayWhatIsWrongAndWhere)
{
    const struct {
        std::string input;
        TSyntaxProblem problem;
        std::size_t position;
    } cases[] = {
        {"12+3", TSyntaxProblem::TwoDigits, 2},
        {"1 2", TSyntaxProblem::TwoDigits, 3},
        {"１２", TSyntaxProblem::TwoDigits, 2},
        {"-1+2", TSyntaxProblem::NegativeNumber, 1},
        {"1+-2", TSyntaxProblem::NegativeNumber, 3},
        {"-(1+2)", TSyntaxProblem::NegativeNumber, 1},
        {"1ー2ー-3", TSyntaxProblem::NegativeNumber, 5},
        {"()", TSyntaxProblem::NumberExpected, 2},
        {"7+*5", TSyntaxProblem::NumberExpected, 3},
        {"1+-)", TSyntaxProblem::NumberExpected, 3},
        {"1+2=", TSyntaxProblem::StatedValueExpected, 4},
        {"1=1+2", TSyntaxProblem::StatedValueExpected, 2},
        {"1+2=3=3", TSyntaxProblem::StatedValueExpected, 4},
        {"1+2=1234567890", TSyntaxProblem::StatedValueExpected, 4},
        {"1+", TSyntaxProblem::Unfinished, 2},
        {"(1+2", TSyntaxProblem::UnclosedParenthesis, 1},
        {"((1+2)", TSyntaxProblem::UnclosedParenthesis, 1},
        {"1+2)", TSyntaxProblem::UnmatchedParenthesis, 4},
        {"1(2)", TSyntaxProblem::OperatorExpected, 2},
        {"(1)2", TSyntaxProblem::OperatorExpected, 4},
        {"1+a", TSyntaxProblem::UnknownCharacter, 3},
        {"1<1", TSyntaxProblem::UnknownCharacter, 2},
        {"1+\xff", TSyntaxProblem::NotUtf8, 3},
        {"", TSyntaxProblem::Empty, 0},
        {"  ||", TSyntaxProblem::Empty, 0},
        {"|1+2", TSyntaxProblem::UnclosedBar, 1},
        {"1+|2|", TSyntaxProblem::MisplacedBar, 3},
        {"|1|+|2|", TSyntaxProblem::MisplacedBar, 3},
    };
    for (const auto& c : cases) {
        try {
            ReadTypedExpression(c.input);
            // Reached only when nothing was thrown; without it an input wrongly accepted would
            // pass unnoticed.
            ADD_FAILURE() << c.input << " was read";
        } catch (const TExpressionSyntaxError& error) {
            EXPECT_EQ(error.Problem, c.problem) << c.input;
            EXPECT_EQ(error.Position, c.position) << c.input;
        }
    }
}

// The message quotes the character as it was typed, so a full-width minus stays full-width, while
// a control character is shown as an escape such as \x1b. An empty input has no place to name and
// gets a sentence without one.
TEST(TypedExpressionTest, JapaneseTextsNameTheCharacterAndItsPlace)
{
    const struct {
        std::string input;
        std::string text;
    } cases[] = {
        {"12+3", "2文字目：数字が2つ続いています（「12」のような2桁の数は使えません）"},
        {"－1+2", "1文字目の「－」の前に数がありません（負の数は使えません）"},
        {"1+2a", "4文字目の「a」は式に使えません"},
        {"(1+2", "1文字目の「(」が閉じていません"},
        {"1+2)", "4文字目の「)」に対応する括弧がありません"},
        {"1 + ", "3文字目の「+」の後に数がありません"},
        // The note on negative numbers only where a minus stands in front of a number.
        {"()7+5+1-3", "2文字目の「)」の前に数がありません"},
        {"7+*5+1-3", "3文字目の「*」の前に数がありません"},
        {"7+5+1=10-3", "6文字目の「=」の後には式の値だけを書きます"},
        {"", "式が入力されていません"},
        {"1+\x1b", "3文字目の「\\x1b」は式に使えません"},
    };
    for (const auto& c : cases) {
        try {
            ReadTypedExpression(c.input);
            ADD_FAILURE() << c.input << " was read";
        } catch (const TExpressionSyntaxError& error) {
            EXPECT_EQ(error.JapaneseText(), c.text) << c.input;
        }
    }
}

// Expected values are fractions, so no rounding can hide an error: in 8/(3-8/3) the bracket is
// exactly 1/3 and the result exactly 24. A negative value carries its sign in the numerator, as in
// -6/1.
TEST(TypedExpressionTest, EvaluatesExactly)
{
    const struct {
        std::string input;
        TFraction value;
    } cases[] = {
        {"1/3+1/3*2", {1, 1}},
        {"7/2", {7, 2}},
        {"1-7", {-6, 1}},
        {"8/(3-8/3)", {24, 1}},
        {"8/(1-1/5)", {10, 1}},
        {"0*9", {0, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EvaluateTypedExpression(ReadTypedExpression(c.input)), c.value) << c.input;
}

TEST(TypedExpressionTest, DivisionByZeroAndOverflowRaise)
{
    // The text is grammatical, so reading succeeds and the error comes from evaluating the zero
    // divisor.
    EXPECT_THROW(EvaluateTypedExpression(ReadTypedExpression("1/(2-2)")), TDivisionByZeroError);
    // Eleven nines multiply to 31381059609, which is beyond 32 bits; the evaluation has to raise
    // instead of returning a wrapped number.
    EXPECT_THROW(EvaluateTypedExpression(ReadTypedExpression("9*9*9*9*9*9*9*9*9*9*9")), TIntegerOverflowError);
}

}  // namespace
}  // namespace zelka
