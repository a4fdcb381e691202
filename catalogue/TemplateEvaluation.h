// Exact evaluation and rendering of one template for one digit set.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "arith/PavroBunsuu.h"

namespace zelka {

// The four digits of one search, each 0 to 9: [0] is A (the first digit box) to [3] is D.
using TDigitSet = std::array<std::uint8_t, 4>;

// The numerator of FailedValue/1, the value of an expression that divides by zero.
inline constexpr std::int32_t FailedValue = 99999;
// An operator is applied only when both operands' numerators are below this; no defined
// operand reaches it (729 at most over digits 0 to 9), so it carries FailedValue upward.
inline constexpr std::int32_t OperandLimit = 9000;

// A letter of a template: A to D.
constexpr bool IsTemplateLetter(char c)
{
    return c >= 'A' && c <= 'D';
}

// The full-width symbol of "+", "-", "*" or "/" in UTF-8 (＋ － × ÷); empty for any other character.
constexpr std::string_view OperatorSymbolText(char op)
{
    switch (op) {
    case '+': return "\uFF0B";
    case '-': return "\uFF0D";
    case '*': return "\u00D7";
    case '/': return "\u00F7";
    default: return {};
    }
}

// Raises TRangeError for template t, saying what is wrong with it.
[[noreturn]] void RaiseBadTemplate(std::string_view t, std::string_view problem);

// Reads a template's postfix text: the one parser of templates, for evaluation, rendering,
// fingerprints (FunctionFingerprint.h) and the catalogue's tables. Each letter A to D becomes
// letterValue(0 to 3) on a stack of four, and any other character c replaces the two values
// on top by combine(c, left, right). Returns the one value left. Raises TRangeError for a
// letter other than A to D, a stack of more than four values, an operator lacking an operand,
// and a text that is not one complete expression with at least one operator. constexpr, so
// that the compiler can work out tables from templates.
template <typename TValue, typename TLetterValue, typename TCombine>
constexpr TValue ReadTemplate(std::string_view t, TLetterValue letterValue, TCombine combine)
{
    std::array<TValue, 4> stack{};
    std::size_t count = 0;
    bool combined = false;
    for (const char c : t) {
        if (IsTemplateLetter(c)) {
            if (count == stack.size())
                RaiseBadTemplate(t, "more than four values on the stack");
            stack[count++] = letterValue(static_cast<std::size_t>(c - 'A'));
        } else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            RaiseBadTemplate(t, std::string("letter ") + c + " is not one of A to D");
        } else {
            if (count < 2)
                RaiseBadTemplate(t, "an operator lacks an operand");
            stack[count - 2] = combine(c, stack[count - 2], stack[count - 1]);
            --count;
            combined = true;
        }
    }
    if (count != 1 || !combined)
        RaiseBadTemplate(t, "not one complete expression");
    return stack[0];
}

// Sets s to the operator's symbol; leaves s unchanged for a character that is not an operator.
void OperatorSymbol(char op, std::string& s);

// out := L op R, or FailedValue/1 when an operand is FailedValue, R is zero in a division,
// or op is not one of "+-*/". out may be L or R.
void ApplyOperator(const TFraction& L, const TFraction& R, char op, TFraction& out);

// out := the absolute value of the template's exact value, normalised; FailedValue/1 when
// it divides by zero. Raises TRangeError for a letter outside A to D, a template that
// does not keep its stack within four values, or one that is not one complete expression
// with at least one operator (as RenderTemplate does).
void EvaluateTemplate(std::string_view t, const TDigitSet& digits, TFraction& out);

// EvaluateTemplate's value with its sign, as the ticket rule takes it; FailedValue/1 when it
// divides by zero. Raises as EvaluateTemplate does.
void EvaluateTemplateSigned(std::string_view t, const TDigitSet& digits, TFraction& out);

// out := the template as text with the digits filled in, such as |((1＋5)＋7)－3|: fully
// bracketed, the outermost brackets replaced by bars that stand for the absolute value.
// Raises TRangeError for a character other than A to D and "+-*/", or a template that is
// not one complete expression.
void RenderTemplate(std::string_view t, const TDigitSet& digits, std::string& out);

// A rendering held in a fixed buffer; every rendering fits in MaxLength bytes.
struct TRenderedText {
    static constexpr std::size_t MaxLength = 24;
    std::array<char, MaxLength> Bytes{};
    std::size_t Length = 0;

    std::string_view Text() const { return {Bytes.data(), Length}; }
    bool operator==(const TRenderedText&) const = default;
};

// The rendering with the letters left in place of the digits, such as |((A＋B)＋C)－D|;
// filling in the digits gives RenderTemplate's text. Raises as RenderTemplate does.
TRenderedText RenderSkeleton(std::string_view t);

}  // namespace zelka
