// An expression typed by a person: its reading into postfix, with every error named and
// placed, and its exact evaluation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "arith/PavroBunsuu.h"
#include "arith/ZelkaErrors.h"
#include "texts/AnswerTexts.h"

namespace zelka {

// A typed expression that cannot be read: what is wrong and where. what() says it in English;
// JapaneseText() as the window and the page show it (SyntaxProblemText).
class TExpressionSyntaxError : public TZelkaError {
public:
    // position counts characters from 1; shown is the character there as typed (shown safely).
    TExpressionSyntaxError(TSyntaxProblem problem, std::size_t position, std::string shown, std::string before = {});

    std::string JapaneseText() const;

    TSyntaxProblem Problem;
    std::size_t Position;  // the character the problem is at, counting from 1
    std::string Shown;     // that character
    std::string Before;    // for TwoDigits, the digit before it
};

// One item of a typed expression in postfix: a digit '0' to '9' or one of "+-*/", and the
// character it was typed as, counting from 1.
struct TTypedItem {
    char Symbol = 0;
    std::size_t Position = 0;

    bool IsDigit() const { return Symbol >= '0' && Symbol <= '9'; }
};

struct TTypedExpression {
    // The digits and operators in postfix; the digits keep the order they were typed in.
    std::vector<TTypedItem> Postfix;
    // Bars enclosed the whole: its absolute value is meant.
    bool Barred = false;
    // The value written after "=" at the end, as in 1+3+5+7=16, when there is one.
    std::optional<std::int64_t> StatedValue;

    // The digits in the order typed, each 0 to 9.
    std::vector<std::uint8_t> Digits() const;
    // The postfix text, such as "15+7+3-".
    std::string PostfixText() const;
};

// Reads text as a person types it: digits 0–9 (ASCII or full-width), + - * / and
// ＋ － × ÷ ＊ ／ (and for the minus sign −, and ー ‐ ｰ as Japanese input methods give it),
// ( ) and （ ）, spaces (and the ideographic space), bars | or ｜ around the whole, and at the
// end = or ＝ and the value the writer states, such as =10. × and ÷ bind before + and −, and
// each binds left to right. There is no unary minus, and a number is one digit. Raises
// TExpressionSyntaxError at the first problem.
TTypedExpression ReadTypedExpression(std::string_view text);

// The exact value of the expression. Raises TDivisionByZeroError when it divides by zero and
// TIntegerOverflowError when a step leaves 32 bits.
TFraction EvaluateTypedExpression(const TTypedExpression& expression);

}  // namespace zelka
