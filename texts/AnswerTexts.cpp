// The answer check's and the expression reader's sentences, put together from their parts.
#include "texts/AnswerTexts.h"

#include "texts/PlayTexts.h"

namespace zelka {

namespace {

// 「1, 3, 5, 7」
std::string DigitsListText(const TDigitSet& digits)
{
    // The list is empty only before the first digit, so the separator goes between digits and not
    // in front. std::to_string takes the std::uint8_t as a number, not as a character.
    std::string list;
    for (const std::uint8_t digit : digits)
        list += (list.empty() ? "" : ", ") + std::to_string(digit);
    return list;
}

// 「（使う数字は 1, 3, 5, 7）」
std::string DigitsToUseText(const TDigitSet& digits)
{
    return "（使う数字は " + DigitsListText(digits) + "）";
}

}  // namespace

// Most sentences start with the position and the quoted character. Empty uses neither, NotUtf8
// leaves out the character, which could not be shown, and TwoDigits alone reads before.
std::string SyntaxProblemText(TSyntaxProblem problem, std::size_t position, std::string_view shown,
                              std::string_view before)
{
    const std::string at = std::to_string(position) + "文字目";
    const std::string quoted = "「" + std::string(shown) + "」";
    switch (problem) {
    case TSyntaxProblem::NotUtf8: return at + "：UTF-8 の文字ではありません";
    case TSyntaxProblem::UnknownCharacter: return at + "の" + quoted + "は式に使えません";
    case TSyntaxProblem::Empty: return "式が入力されていません";
    case TSyntaxProblem::MisplacedBar: return at + "の" + quoted + "：絶対値の記号は式全体を囲むときだけ使えます";
    case TSyntaxProblem::UnclosedBar: return at + "の" + quoted + "が閉じていません";
    case TSyntaxProblem::NumberExpected: return at + "の" + quoted + "の前に数がありません";
    case TSyntaxProblem::NegativeNumber: return at + "の" + quoted + "の前に数がありません（負の数は使えません）";
    // Both digits are quoted as typed, before first: with 1 before and 3 shown the sentence names
    // 「13」.
    case TSyntaxProblem::TwoDigits:
        return at + "：数字が2つ続いています（「" + std::string(before) + std::string(shown) +
               "」のような2桁の数は使えません）";
    case TSyntaxProblem::OperatorExpected: return at + "の" + quoted + "の前に演算子がありません";
    case TSyntaxProblem::UnclosedParenthesis: return at + "の" + quoted + "が閉じていません";
    case TSyntaxProblem::UnmatchedParenthesis: return at + "の" + quoted + "に対応する括弧がありません";
    case TSyntaxProblem::Unfinished: return at + "の" + quoted + "の後に数がありません";
    case TSyntaxProblem::StatedValueExpected: return at + "の" + quoted + "の後には式の値だけを書きます";
    }
    // Reached only by a value outside the enumerators above; the position alone is still of use.
    return at;
}

std::string DigitUnusedText(std::uint8_t digit, const TDigitSet& digits)
{
    return std::to_string(digit) + " が使われていません" + DigitsToUseText(digits);
}

// needed is how often the puzzle has the digit, not how many are lacking: for 1, 1, 5, 8 with a
// single 1 typed it is 2.
std::string DigitTooFewText(std::uint8_t digit, int needed, const TDigitSet& digits)
{
    return std::to_string(digit) + " は " + std::to_string(needed) + " 回使います" + DigitsToUseText(digits);
}

std::string DigitNotInPuzzleText(std::uint8_t digit, const TDigitSet& digits)
{
    return std::to_string(digit) + " は問題の数字ではありません" + DigitsToUseText(digits);
}

// used is the count in the typed expression, such as 2 for a 3 typed twice when the puzzle has
// one.
std::string DigitTooManyText(std::uint8_t digit, int used, const TDigitSet& digits)
{
    return std::to_string(digit) + " が " + std::to_string(used) + " 回使われています" + DigitsToUseText(digits);
}

std::string DigitsOutOfOrderText(const TDigitSet& digits)
{
    return "数字が " + DigitsListText(digits) + " の順に並んでいません";
}

// The stated number is 64 bits wide, so it can be quoted even beyond the 32 bits of the
// arithmetic. The value comes as text because it may be a fraction, such as 7/4.
std::string StatedValueWrongText(std::int64_t stated, std::string_view value)
{
    return "式の値は " + std::string(value) + " で、＝ の後の " + std::to_string(stated) + " ではありません";
}

std::string NotWholeText(std::string_view value)
{
    return "値 " + std::string(value) + " は整数ではありません";
}

std::string OutOfRangeText(std::string_view value, std::int32_t min, std::int32_t max)
{
    return "値 " + std::string(value) + " は範囲 " + std::to_string(min) + "～" + std::to_string(max) + " の外です";
}

// Only op becomes a full-width symbol. The operands are copied, so the slash of a fraction stays:
// 7, '/', 4 and 7/4 give 「7÷4＝7/4」.
std::string StepText(std::string_view left, char op, std::string_view right, std::string_view result)
{
    return std::string(left) + std::string(OperatorSymbolText(op)) + std::string(right) + "＝" + std::string(result);
}

// The colon is written only with an expression after it, so an empty one leaves 正解 alone.
std::string CorrectVerdict(std::string_view expression)
{
    return std::string(CorrectText) + (expression.empty() ? "" : "：" + std::string(expression));
}

// Here the colon is always written, so the message should not be empty.
std::string IncorrectVerdict(std::string_view message)
{
    return std::string(IncorrectText) + "：" + std::string(message);
}

}  // namespace zelka
