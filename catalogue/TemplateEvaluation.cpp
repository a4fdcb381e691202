// Template evaluation on a four-fraction stack, and rendering on a stack of texts.
#include "catalogue/TemplateEvaluation.h"

#include <algorithm>

#include "arith/ZelkaErrors.h"

namespace zelka {

// The symbol goes through a view first because s must keep its old text when op is no operator: an
// empty view means there is nothing to assign.
void OperatorSymbol(char op, std::string& s)
{
    const std::string_view symbol = OperatorSymbolText(op);
    if (!symbol.empty())
        s = symbol;
}

void ApplyOperator(const TFraction& L, const TFraction& R, char op, TFraction& out)
{
    // The result starts out failed, and the cases below overwrite it only when the operation is
    // defined. Each path that computes nothing therefore yields FailedValue/1.
    TFraction result{FailedValue, 1};
    // Only the upper side is tested, so negative numerators from a subtraction pass. A failed
    // operand has numerator 99999, is not below 9000, and skips the switch.
    if (L.Num < OperandLimit && R.Num < OperandLimit) {
        switch (op) {
        case '*': MulFraction(L, R, result); break;
        case '+': AddFraction(L, R, result); break;
        case '-': SubFraction(L, R, result); break;
        case '/':
            if (R.Num != 0)
                DivFraction(L, R, result);
            break;
        default: break;
        }
    }
    // Written last, after both operands have been read, which is what lets out be L or R.
    out = result;
}

void RaiseBadTemplate(std::string_view t, std::string_view problem)
{
    throw TRangeError("template \"" + std::string(t) + "\": " + std::string(problem));
}

void EvaluateTemplateSigned(std::string_view t, const TDigitSet& digits, TFraction& out)
{
    // A character other than an operator is applied like one, and ApplyOperator fails it.
    out = ReadTemplate<TFraction>(
        t,
        [&](std::size_t letter) {
            TFraction digit;
            IntToFraction(digits[letter], digit);
            return digit;
        },
        [](char op, const TFraction& left, const TFraction& right) {
            TFraction result;
            ApplyOperator(left, right, op, result);
            return result;
        });
}

void EvaluateTemplate(std::string_view t, const TDigitSet& digits, TFraction& out)
{
    TFraction value;
    EvaluateTemplateSigned(t, digits, value);
    AbsFraction(value, out);
}

// Builds the text from the inside out, one bracketed string per operator, so ReadTemplate's checks
// on the template's form apply here too.
TRenderedText RenderSkeleton(std::string_view t)
{
    const std::string bracketed = ReadTemplate<std::string>(
        t, [](std::size_t letter) { return std::string(1, static_cast<char>('A' + letter)); },
        [&](char op, const std::string& left, const std::string& right) {
            const std::string_view symbol = OperatorSymbolText(op);
            if (symbol.empty())
                RaiseBadTemplate(t, std::string("character '") + op + "' is neither A to D nor an operator");
            std::string joined;
            joined.reserve(left.size() + symbol.size() + right.size() + 2);
            joined.append("(").append(left).append(symbol).append(right).append(")");
            return joined;
        });
    // The outermost brackets become the bars that stand for the absolute value.
    std::string text = "|";
    // ReadTemplate demands at least one operator, so bracketed always begins with "(" and ends
    // with ")", and cutting one byte from each end is sound.
    text.append(bracketed, 1, bracketed.size() - 2).append("|");
    // With three full-width plus signs the text takes 2 bars + 4 brackets + 4 letters + 9 symbol
    // bytes = 19 bytes. Five letters joined by four of them take 2 + 6 + 5 + 12 = 25 and are
    // refused.
    if (text.size() > TRenderedText::MaxLength)
        RaiseBadTemplate(t, "rendering too long");
    TRenderedText skeleton;
    std::copy(text.begin(), text.end(), skeleton.Bytes.begin());
    skeleton.Length = text.size();
    return skeleton;
}

void RenderTemplate(std::string_view t, const TDigitSet& digits, std::string& out)
{
    const TRenderedText skeleton = RenderSkeleton(t);
    std::string text;
    // The operator symbols' UTF-8 bytes are all above 0x7F, so every A to D is a letter.
    for (const char c : skeleton.Text()) {
        if (IsTemplateLetter(c))
            text += std::to_string(digits[c - 'A']);
        else
            text += c;
    }
    // Assigned only at the end, so a template that raises leaves out as it was.
    out = std::move(text);
}

}  // namespace zelka
