// Checks an answer step by step, each failure a reason of its own: reading, the digits, the
// exact evaluation, a whole value, the range. A solution is then matched to the one-set
// search's lines: each way of giving its digits to the boxes A to D makes a form over the
// letters, whose template (SameFunctionTemplate) renders as one of the lines; the first line
// reached names it. Under the ticket rule the digits' order fixes the form, and the line is
// the one listed for its calculation (InOrderFunctionOf).
#include "play/AnswerCheck.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>

#include "catalogue/InOrderForms.h"
#include "catalogue/Limits.h"
#include "catalogue/ProgramCatalogues.h"
#include "catalogue/Templates.h"
#include "play/SameFunction.h"
#include "play/TypedExpression.h"
#include "texts/AnswerTexts.h"

namespace zelka {

namespace {

// Why the typed digits are not the puzzle's, in Japanese; empty when they are.
std::string DigitsProblem(const TDigitSet& digits, const std::vector<std::uint8_t>& typed, bool inOrder)
{
    std::array<int, 10> needed{}, used{};
    for (const std::uint8_t digit : digits)
        ++needed[digit];
    for (const std::uint8_t digit : typed)
        ++used[digit];
    for (const std::uint8_t digit : digits) {
        if (used[digit] == 0)
            return DigitUnusedText(digit, digits);
        if (used[digit] < needed[digit])
            return DigitTooFewText(digit, needed[digit], digits);
    }
    for (const std::uint8_t digit : typed) {
        if (needed[digit] == 0)
            return DigitNotInPuzzleText(digit, digits);
        if (used[digit] > needed[digit])
            return DigitTooManyText(digit, used[digit], digits);
    }
    if (inOrder && !std::equal(typed.begin(), typed.end(), digits.begin(), digits.end()))
        return DigitsOutOfOrderText(digits);
    return {};
}

// The postfix text of expression with its digits replaced by the letters of boxes.
std::string FormOf(const TTypedExpression& expression, const std::array<std::size_t, 4>& boxes)
{
    std::string form;
    std::size_t digit = 0;
    for (const TTypedItem& item : expression.Postfix)
        form += item.IsDigit() ? static_cast<char>('A' + boxes[digit++]) : item.Symbol;
    return form;
}

std::int32_t FirstLineRendered(const TZelkaSearch& search, std::string_view expression)
{
    for (std::size_t index = 0; index < search.FResults.Count(); ++index)
        if (search.ResultLine(index).Expression == expression)
            return static_cast<std::int32_t>(index);
    return -1;
}

// The first line any matching of the typed digits to the boxes reaches.
std::int32_t CatalogueLine(const TZelkaSearch& search, const TDigitSet& digits, const TTypedExpression& expression)
{
    const std::vector<std::uint8_t> typed = expression.Digits();
    std::array<std::size_t, 4> boxes = {0, 1, 2, 3};
    std::int32_t first = -1;
    std::string rendering;
    std::vector<std::size_t> reached;
    do {
        bool matches = true;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            matches = matches && digits[boxes[i]] == typed[i];
        if (!matches)
            continue;
        const std::size_t storedIndex = SameFunctionTemplate(FormOf(expression, boxes));
        // Matchings that reach the same template reach the same line.
        if (storedIndex == 0 || std::find(reached.begin(), reached.end(), storedIndex) != reached.end())
            continue;
        reached.push_back(storedIndex);
        RenderTemplate(Templates[storedIndex - 1], digits, rendering);
        const std::int32_t line = FirstLineRendered(search, rendering);
        if (line >= 0 && (first < 0 || line < first))
            first = line;
    } while (std::next_permutation(boxes.begin(), boxes.end()));
    return first;
}

// The line listed for the calculation the typed form is, under the ticket rule.
std::int32_t InOrderLine(const TZelkaSearch& search, const TTypedExpression& expression)
{
    const std::span<const std::string_view> forms = InOrderForms();
    const std::span<const std::uint16_t> functionOf = InOrderFunctionOf();
    const auto formIndex = [&](std::string_view form) {
        return static_cast<std::size_t>(std::find(forms.begin(), forms.end(), form) - forms.begin());
    };
    const std::size_t form = formIndex(FormOf(expression, {0, 1, 2, 3}));
    if (form == forms.size())
        return -1;
    for (std::size_t index = 0; index < search.FResults.Count(); ++index) {
        const std::size_t listed = formIndex(search.ResultLine(index).Template);
        if (listed < forms.size() && functionOf[listed] == functionOf[form])
            return static_cast<std::int32_t>(index);
    }
    return -1;
}

TCheckResult Rejected(TCheckResult result, TCheckReason reason, std::string message)
{
    result.Reason = reason;
    result.Message = std::move(message);
    result.Verdict = IncorrectVerdict(result.Message);
    return result;
}

}  // namespace

std::string_view ReasonName(TCheckReason reason)
{
    switch (reason) {
    case TCheckReason::None: return "";
    case TCheckReason::Syntax: return "syntax";
    case TCheckReason::Digits: return "digits";
    case TCheckReason::DivisionByZero: return "division-by-zero";
    case TCheckReason::Overflow: return "overflow";
    case TCheckReason::NotWhole: return "not-whole";
    case TCheckReason::OutOfRange: return "out-of-range";
    case TCheckReason::Bars: return "bars";
    case TCheckReason::StatedValue: return "stated-value";
    }
    return "";
}

std::string FractionText(const TFraction& value)
{
    return value.Den == 1 ? std::to_string(value.Num) : std::to_string(value.Num) + "/" + std::to_string(value.Den);
}

TCheckResult TAnswerChecker::Check(const TSearchRequest& puzzle, std::string_view input)
{
    CheckSearchRequest(puzzle);
    const TDigitSet& digits = puzzle.Digits;
    const bool inOrder = puzzle.Rule == TSearchRule::InOrder;
    TCheckResult result;
    TTypedExpression expression;
    try {
        expression = ReadTypedExpression(input);
    } catch (const TExpressionSyntaxError& error) {
        result.Position = error.Position;
        return Rejected(result, TCheckReason::Syntax, error.JapaneseText());
    }

    // The ticket rule's lines are the values themselves, without bars.
    if (inOrder && expression.Barred)
        return Rejected(result, TCheckReason::Bars, std::string(BarsUnderInOrderText));

    // The value is worked out first, so that it is known whatever else is wrong.
    TCheckReason evaluationFailure = TCheckReason::None;
    TFraction written;  // the value as written: its absolute value when bars enclose it
    try {
        result.Value = EvaluateTypedExpression(expression);
        written = result.Value;
        if (expression.Barred)
            AbsFraction(written, written);
        if (!inOrder)
            AbsFraction(result.Value, result.Value);
        result.Evaluated = true;
    } catch (const TDivisionByZeroError&) {
        evaluationFailure = TCheckReason::DivisionByZero;
    } catch (const TIntegerOverflowError&) {
        evaluationFailure = TCheckReason::Overflow;
    }

    const std::vector<std::uint8_t> typed = expression.Digits();
    if (std::string problem = DigitsProblem(digits, typed, inOrder); !problem.empty())
        return Rejected(result, TCheckReason::Digits, std::move(problem));
    if (evaluationFailure == TCheckReason::DivisionByZero)
        return Rejected(result, evaluationFailure, std::string(DivisionByZeroText));
    if (evaluationFailure == TCheckReason::Overflow)
        return Rejected(result, evaluationFailure, std::string(OverflowText));
    if (expression.StatedValue && (written.Den != 1 || written.Num != *expression.StatedValue))
        return Rejected(result, TCheckReason::StatedValue, StatedValueWrongText(*expression.StatedValue, FractionText(written)));
    const std::string value = FractionText(result.Value);
    if (result.Value.Den != 1)
        return Rejected(result, TCheckReason::NotWhole, NotWholeText(value));
    if (result.Value.Num < puzzle.Min || result.Value.Num > puzzle.Max)
        return Rejected(result, TCheckReason::OutOfRange, OutOfRangeText(value, puzzle.Min, puzzle.Max));

    result.Solution = true;
    FSearch.SearchFor(puzzle);
    result.LineIndex = inOrder ? InOrderLine(FSearch, expression) : CatalogueLine(FSearch, digits, expression);
    if (result.LineIndex >= 0)
        result.Expression = FSearch.ResultLine(static_cast<std::size_t>(result.LineIndex)).Expression;
    result.Verdict = CorrectVerdict(result.Expression);
    return result;
}

std::string AnswerExample(const TSearchRequest& puzzle)
{
    CheckSearchRequest(puzzle);
    constexpr std::string_view Operators = "+*-/";
    const auto written = [&](std::size_t triple, bool fullWidth) {
        std::string text;
        for (std::size_t k = 0; k < 4; ++k) {
            if (k > 0) {
                const char op = Operators[triple >> (2 * (3 - k)) & 3];
                text += fullWidth ? std::string(OperatorSymbolText(op)) : std::string(1, op);
            }
            text += std::to_string(puzzle.Digits[k]);
        }
        return text;
    };
    for (std::size_t triple = 0; triple < 64; ++triple) {
        try {
            TFraction value = EvaluateTypedExpression(ReadTypedExpression(written(triple, false)));
            if (puzzle.Rule == TSearchRule::Catalogue)
                AbsFraction(value, value);
            if (value.Den != 1 || value.Num < puzzle.Min || value.Num > puzzle.Max)
                return written(triple, true);
        } catch (const TDivisionByZeroError&) {
            // No example divides by zero: it would teach the wrong thing.
        }
    }
    return written(0, true);
}

TCheckResult CheckAnswer(const TSearchRequest& puzzle, std::string_view input)
{
    // On the heap: a checker holds a whole search, which as a thread-local object would be
    // zeroed for every thread of every program linking this, at its start, checking or not.
    thread_local const std::unique_ptr<TAnswerChecker> checker = std::make_unique<TAnswerChecker>();
    return checker->Check(puzzle, input);
}

}  // namespace zelka
