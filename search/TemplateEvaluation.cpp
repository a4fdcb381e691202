// Template evaluation on a four-fraction stack, and rendering on a stack of texts.
#include "search/TemplateEvaluation.h"

#include <algorithm>

#include "arith/ZelkaErrors.h"

namespace zelka {

// Leaves s as it was when op has no symbol, so a caller can't tell an unknown operator from the
// result alone.
void OperatorSymbol(char op, std::string& s)
{
    const std::string_view symbol = OperatorSymbolText(op);
    if (!symbol.empty())
        s = symbol;
}

void ApplyOperator(const TFraction& L, const TFraction& R, char op, TFraction& out)
{
    // The failed value stands unless a case below replaces it, so an operand at or over the limit,
    // a zero divisor and an unknown operator all end the same way. The local result also lets out
    // be the same object as L or R, as it is in EvaluateTemplate.
    TFraction result{FailedValue, 1};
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
    out = result;
}

namespace {

bool IsAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

[[noreturn]] void RaiseMalformed(std::string_view t, std::string_view problem)
{
    throw TRangeError("template \"" + std::string(t) + "\": " + std::string(problem));
}

}  // namespace

// Reads the template as postfix. With A=2, B=5 and C=3, AB+C* stacks 2 and 5, folds them to 7,
// stacks 3 and folds to 21. out is written last, so a malformed template leaves it unchanged.
void EvaluateTemplate(std::string_view t, const TDigitSet& digits, TFraction& out)
{
    constexpr int StackSize = 4;
    std::array<TFraction, StackSize + 1> slot{};  // slots 1 to 4; slot 0 unused
    int sp = 0;
    bool applied = false;
    for (const char c : t) {
        if (IsTemplateLetter(c)) {
            if (++sp > StackSize)
                RaiseMalformed(t, "more than four values on the stack");
            IntToFraction(digits[c - 'A'], slot[sp]);
        } else if (IsAsciiLetter(c)) {
            RaiseMalformed(t, std::string("letter ") + c + " is not one of A to D");
        } else {
            // Any other character is applied like an operator; ApplyOperator fails it.
            if (--sp < 1)
                RaiseMalformed(t, "an operator lacks an operand");
            // After the decrement sp is the left operand's slot and sp + 1 the right's; the result
            // replaces the left.
            ApplyOperator(slot[sp], slot[sp + 1], c, slot[sp]);
            applied = true;
        }
    }
    // As in rendering: a lone letter or values left over are no expression of the catalogue's kind.
    if (sp != 1 || !applied)
        RaiseMalformed(t, "not one complete expression");
    AbsFraction(slot[1], out);
}

// Each operator wraps its two operands in parentheses. Writing o for a symbol, AB+C* grows to
// ((AoB)oC), and the outermost pair then gives way to bars: |(AoB)oC|.
TRenderedText RenderSkeleton(std::string_view t)
{
    std::array<std::string, 4> stack;
    std::size_t count = 0;
    for (const char c : t) {
        const std::string_view symbol = OperatorSymbolText(c);
        if (!symbol.empty()) {
            if (count < 2)
                RaiseMalformed(t, "an operator lacks an operand");
            std::string& left = stack[count - 2];
            left = "(" + left + std::string(symbol) + stack[count - 1] + ")";
            --count;
        } else if (IsTemplateLetter(c)) {
            if (count == stack.size())
                RaiseMalformed(t, "more than four values on the stack");
            stack[count++] = std::string(1, c);
        } else {
            RaiseMalformed(t, std::string("character '") + c + "' is neither A to D nor an operator");
        }
    }
    // A lone letter has size 1 and is refused here, which also keeps size() - 2 below from
    // wrapping round.
    if (count != 1 || stack[0].size() < 2)
        RaiseMalformed(t, "not one complete expression");
    const std::string& s = stack[0];
    TRenderedText skeleton;
    std::string text = "|";
    text.append(s, 1, s.size() - 2);
    text += '|';
    // Must come before the copy, since Bytes doesn't grow.
    if (text.size() > TRenderedText::MaxLength)
        RaiseMalformed(t, "rendering too long");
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
    out = std::move(text);
}

}  // namespace zelka
