// Reads a typed expression in two passes: the characters into tokens (digits, operators,
// parentheses, bars), then the tokens into postfix by precedence, one operator stack and two
// states: a number is expected, or an operator is. Each way out of those states is an error
// of its own, placed at the character that caused it.
#include "play/TypedExpression.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "texts/Utf8Text.h"

namespace zelka {

namespace {

struct TToken {
    char Symbol;  // '0' to '9', "+-*/", '(', ')', '|' or '='
    std::size_t Position;
    std::string_view Typed;  // the character as typed
};

// The token a character stands for, 0 for a space, -1 for none.
int SymbolOf(char32_t point)
{
    if (point >= U'0' && point <= U'9')
        return static_cast<int>('0' + (point - U'0'));
    if (point >= 0xFF10 && point <= 0xFF19)  // ０ to ９
        return static_cast<int>('0' + (point - 0xFF10));
    switch (point) {
    case U' ': case U'\t': case 0x3000: return 0;
    case U'+': case 0xFF0B: return '+';
    // The minus sign, and what Japanese input methods give for it: ー (kana mode's minus key),
    // the hyphen ‐ and the half-width ｰ.
    case U'-': case 0xFF0D: case 0x2212: case 0x30FC: case 0x2010: case 0xFF70: return '-';
    case U'*': case 0xFF0A: case 0x00D7: return '*';
    case U'/': case 0xFF0F: case 0x00F7: return '/';
    case U'(': case 0xFF08: return '(';
    case U')': case 0xFF09: return ')';
    case U'|': case 0xFF5C: return '|';
    case U'=': case 0xFF1D: return '=';
    default: return -1;
    }
}

std::vector<TToken> Tokens(std::string_view text)
{
    std::vector<TToken> tokens;
    std::size_t position = 0;
    for (std::size_t at = 0; at < text.size();) {
        // Counted before the character is judged, and for spaces too, so errors match what the
        // person sees: in "1 + x" the x is character 5.
        ++position;
        const std::size_t length = Utf8SequenceLength(text.substr(at));
        // A length of 0 must end the reading, since the loop advances by length and would
        // otherwise never move on.
        if (length == 0)
            throw TExpressionSyntaxError(TSyntaxProblem::NotUtf8, position, ShownSafely(text.substr(at, 1)));
        const std::string_view typed = text.substr(at, length);
        const int symbol = SymbolOf(CodePointOf(typed, length));
        if (symbol < 0)
            throw TExpressionSyntaxError(TSyntaxProblem::UnknownCharacter, position, ShownSafely(typed));
        // Spaces leave no token, so "1 2" reaches the parser as two digits in a row and is refused
        // like "12".
        if (symbol > 0)
            tokens.push_back({static_cast<char>(symbol), position, typed});
        at += length;
    }
    return tokens;
}

bool IsDigitSymbol(char symbol)
{
    return symbol >= '0' && symbol <= '9';
}

// A "(" would also get 1 here, so the reader stops at an open parenthesis before it compares
// precedences.
int PrecedenceOf(char op)
{
    return op == '*' || op == '/' ? 2 : 1;
}

// Copies the typed character, because the exception may outlive the text that the token views.
[[noreturn]] void Raise(TSyntaxProblem problem, const TToken& token)
{
    throw TExpressionSyntaxError(problem, token.Position, std::string(token.Typed));
}

// The value written after "=" at the end, as in 1+3+5+7=16 or ＝-2, if there is one; tokens
// then ends before the "=". Raises for anything else after it.
std::optional<std::int64_t> StatedValue(std::span<const TToken>& tokens)
{
    const auto equals = std::find_if(tokens.begin(), tokens.end(), [](const TToken& t) { return t.Symbol == '='; });
    if (equals == tokens.end())
        return std::nullopt;
    std::span<const TToken> value(equals + 1, tokens.end());
    const bool negative = !value.empty() && value.front().Symbol == '-';
    if (negative)
        value = value.subspan(1);
    // Nine digits at most: more could not be any expression's value, and stay within 64 bits.
    if (value.empty() || value.size() > 9 ||
        !std::all_of(value.begin(), value.end(), [](const TToken& t) { return IsDigitSymbol(t.Symbol); }))
        Raise(TSyntaxProblem::StatedValueExpected, *equals);
    std::int64_t stated = 0;
    for (const TToken& digit : value)
        stated = stated * 10 + (digit.Symbol - '0');
    tokens = std::span<const TToken>(tokens.begin(), equals);
    return negative ? -stated : stated;
}

// The tokens without the bars around the whole; raises for any other bar.
std::span<const TToken> WithoutBars(std::span<const TToken> tokens)
{
    std::span<const TToken> inner(tokens);
    if (!inner.empty() && inner.front().Symbol == '|') {
        if (inner.size() == 1 || inner.back().Symbol != '|')
            Raise(TSyntaxProblem::UnclosedBar, inner.front());
        inner = inner.subspan(1, inner.size() - 2);
    }
    for (const TToken& token : inner)
        if (token.Symbol == '|')
            Raise(TSyntaxProblem::MisplacedBar, token);
    return inner;
}

}  // namespace

// Position 0 is reserved for the empty expression, as characters count from 1. The base builds its
// message from shown before the member initializer moves it away.
TExpressionSyntaxError::TExpressionSyntaxError(TSyntaxProblem problem, std::size_t position, std::string shown,
                                               std::string before)
    : TZelkaError(position == 0 ? std::string("syntax error: no expression")
                                : "syntax error at character " + std::to_string(position) + ": '" + shown + "'"),
      Problem(problem),
      Position(position), Shown(std::move(shown)), Before(std::move(before))
{
}

std::string TExpressionSyntaxError::JapaneseText() const
{
    return SyntaxProblemText(Problem, Position, Shown, Before);
}

// Postfix moves operators but not digits, so filtering is enough: "(8-3)*2" is held as "83-2*" and
// gives 8, 3, 2. Repeated digits stay repeated.
std::vector<std::uint8_t> TTypedExpression::Digits() const
{
    std::vector<std::uint8_t> digits;
    for (const TTypedItem& item : Postfix)
        if (item.IsDigit())
            digits.push_back(static_cast<std::uint8_t>(item.Symbol - '0'));
    return digits;
}

std::string TTypedExpression::PostfixText() const
{
    std::string text;
    for (const TTypedItem& item : Postfix)
        text += item.Symbol;
    return text;
}

TTypedExpression ReadTypedExpression(std::string_view text)
{
    const std::vector<TToken> all = Tokens(text);
    TTypedExpression expression;
    std::span<const TToken> written(all);
    expression.StatedValue = StatedValue(written);
    const std::span<const TToken> tokens = WithoutBars(written);
    expression.Barred = tokens.size() != written.size();
    if (tokens.empty())
        throw TExpressionSyntaxError(TSyntaxProblem::Empty, 0, "");

    std::vector<TToken> operators;  // and open parentheses
    bool numberExpected = true;
    const TToken* previous = nullptr;
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        const TToken& token = tokens[k];
        const bool digit = IsDigitSymbol(token.Symbol);
        if (numberExpected) {
            if (digit) {
                expression.Postfix.push_back({token.Symbol, token.Position});
                numberExpected = false;
            } else if (token.Symbol == '(') {
                operators.push_back(token);
            } else {
                // A minus sign in front of a number is a negative number, which has no place.
                const bool negative = token.Symbol == '-' && k + 1 < tokens.size() &&
                                      (IsDigitSymbol(tokens[k + 1].Symbol) || tokens[k + 1].Symbol == '(');
                Raise(negative ? TSyntaxProblem::NegativeNumber : TSyntaxProblem::NumberExpected, token);
            }
        } else if (digit) {
            if (IsDigitSymbol(previous->Symbol))
                throw TExpressionSyntaxError(TSyntaxProblem::TwoDigits, token.Position, std::string(token.Typed),
                                             std::string(previous->Typed));
            Raise(TSyntaxProblem::OperatorExpected, token);
        } else if (token.Symbol == '(') {
            Raise(TSyntaxProblem::OperatorExpected, token);
        } else if (token.Symbol == ')') {
            while (!operators.empty() && operators.back().Symbol != '(') {
                expression.Postfix.push_back({operators.back().Symbol, operators.back().Position});
                operators.pop_back();
            }
            if (operators.empty())
                Raise(TSyntaxProblem::UnmatchedParenthesis, token);
            operators.pop_back();
        } else {
            // Left to right: an operator of the same precedence already waiting is applied first.
            while (!operators.empty() && operators.back().Symbol != '(' &&
                   PrecedenceOf(operators.back().Symbol) >= PrecedenceOf(token.Symbol)) {
                expression.Postfix.push_back({operators.back().Symbol, operators.back().Position});
                operators.pop_back();
            }
            operators.push_back(token);
            numberExpected = true;
        }
        previous = &token;
    }
    if (numberExpected)
        Raise(TSyntaxProblem::Unfinished, *previous);
    while (!operators.empty()) {
        if (operators.back().Symbol == '(')
            Raise(TSyntaxProblem::UnclosedParenthesis, operators.back());
        expression.Postfix.push_back({operators.back().Symbol, operators.back().Position});
        operators.pop_back();
    }
    return expression;
}

// Expects postfix as ReadTypedExpression builds it. The stack is not checked, so an empty or
// unbalanced Postfix would read from an empty vector.
TFraction EvaluateTypedExpression(const TTypedExpression& expression)
{
    std::vector<TFraction> stack;
    for (const TTypedItem& item : expression.Postfix) {
        if (item.IsDigit()) {
            stack.push_back({item.Symbol - '0', 1});
            continue;
        }
        // The right operand was pushed last. It is copied before the pop, and the result then
        // overwrites the left operand in place, so each operator shortens the stack by one.
        const TFraction right = stack.back();
        stack.pop_back();
        TFraction& left = stack.back();
        switch (item.Symbol) {
        case '+': AddFraction(left, right, left); break;
        case '-': SubFraction(left, right, left); break;
        case '*': MulFraction(left, right, left); break;
        default: DivFraction(left, right, left); break;
        }
    }
    return stack.back();
}

}  // namespace zelka
