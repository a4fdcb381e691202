// The Japanese wording of the answer check and of the reader of typed expressions: why an
// answer is not a solution, and what is wrong with a typed expression and where.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "catalogue/TemplateEvaluation.h"

namespace zelka {

// What is wrong with a typed expression.
enum class TSyntaxProblem {
    NotUtf8,              // bytes that are no UTF-8 character
    UnknownCharacter,     // a character that has no place in an expression
    Empty,                // nothing but spaces (and bars)
    MisplacedBar,         // a bar that does not enclose the whole
    UnclosedBar,          // an opening bar without the closing one
    NumberExpected,       // an operator or ")" where a number must come
    NegativeNumber,       // a minus sign in front of a number, as in "-1" or "-(1+3)"
    TwoDigits,            // a digit right after a digit, as in "12"
    OperatorExpected,     // a number or "(" right after a number or ")"
    UnclosedParenthesis,  // a "(" never closed
    UnmatchedParenthesis, // a ")" with no "(" to close
    Unfinished,           // the text ends where a number must come
    StatedValueExpected,  // "=" not followed by a whole number alone, such as "=" or "=1+2"
};

// The problem at character position (from 1), shown being the character there as typed and
// before, for TwoDigits, the digit before it: such as
// 「2文字目：数字が2つ続いています（「13」のような2桁の数は使えません）」.
std::string SyntaxProblemText(TSyntaxProblem problem, std::size_t position, std::string_view shown,
                              std::string_view before);

// One wording of each failure of exact arithmetic, for the answer check and the error texts.
inline constexpr std::string_view DivisionByZeroText = "0 で割っています";
inline constexpr std::string_view OverflowText = "計算の途中の値が32ビットの整数に収まりません";

// The typed digits against the puzzle's digits, each with the digits to use, such as
// 「7 が使われていません（使う数字は 1, 3, 5, 7）」.
std::string DigitUnusedText(std::uint8_t digit, const TDigitSet& digits);
std::string DigitTooFewText(std::uint8_t digit, int needed, const TDigitSet& digits);
std::string DigitNotInPuzzleText(std::uint8_t digit, const TDigitSet& digits);
std::string DigitTooManyText(std::uint8_t digit, int used, const TDigitSet& digits);
// Under the ticket rule: the digits are the puzzle's, but not in its order.
std::string DigitsOutOfOrderText(const TDigitSet& digits);

// Under the ticket rule: bars around the answer, whose value itself counts.
inline constexpr std::string_view BarsUnderInOrderText =
    "順番どおりでは絶対値の記号 | は使えません（式の値そのものが範囲に入るように書きます）";

// The value written after "=", which is not the expression's value (as FractionText writes it).
std::string StatedValueWrongText(std::int64_t stated, std::string_view value);

// The value, as FractionText writes it, that is not a whole number, or not in min to max.
std::string NotWholeText(std::string_view value);
std::string OutOfRangeText(std::string_view value, std::int32_t min, std::int32_t max);

// A join of the cards, one step: 「1＋5＝6」, 「7÷4＝7/4」, with op one of + - * /.
std::string StepText(std::string_view left, char op, std::string_view right, std::string_view result);

// The verdict's one line: 正解：and the line named (or 正解 alone), or 不正解：and the reason.
std::string CorrectVerdict(std::string_view expression);
std::string IncorrectVerdict(std::string_view message);

}  // namespace zelka
