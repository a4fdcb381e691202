// The exact check of a person's answer against four digits and a range, and which listed line
// a correct answer is.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "arith/PavroBunsuu.h"
#include "search/ZelkaSearch.h"

namespace zelka {

// Why an answer is not a solution; None when it is.
// Bars: bars around an answer under the ticket rule, whose lines are the values themselves.
// StatedValue: the value written after "=" is not the expression's.
enum class TCheckReason { None, Syntax, Digits, DivisionByZero, Overflow, NotWhole, OutOfRange, Bars, StatedValue };

// The reason's name as the JSON gives it: "syntax", "digits", "division-by-zero", "overflow",
// "not-whole", "out-of-range", "bars", "stated-value"; empty for None.
std::string_view ReasonName(TCheckReason reason);

struct TCheckResult {
    bool Solution = false;
    TCheckReason Reason = TCheckReason::None;
    // The value, when the expression could be evaluated: its absolute value, or under the
    // ticket rule the value itself.
    bool Evaluated = false;
    TFraction Value;
    // For a solution: the listed line it is the same as, its rendering and its place among the
    // one-set search's lines.
    std::string Expression;
    std::int32_t LineIndex = -1;
    // For a syntax error: the character it is at, counting from 1.
    std::size_t Position = 0;
    // Why it is not a solution, in Japanese; empty for a solution.
    std::string Message;
    // The verdict in one line, in Japanese: 正解：|((1＋5)＋7)－3| or 不正解：and the message.
    std::string Verdict;
};

// "10", or "7/2" for a fraction.
std::string FractionText(const TFraction& value);

// Checks answers, keeping a search to reuse from check to check.
class TAnswerChecker {
public:
    // Checks input as an answer to the puzzle, its digits in its range: it must read as an expression
    // (ReadTypedExpression), use each of the digits exactly once, evaluate exactly, and have
    // an absolute value that is a whole number in range. Under the ticket rule the
    // digits must also keep their order and the value itself must be in range. A solution is
    // named by the first line of the one-set search that its digits, matched to the boxes A to
    // D in any way, make the same function of up to sign. Raises TDigitRangeError and
    // TBoundRangeError for digits and bounds outside their limits.
    TCheckResult Check(const TSearchRequest& puzzle, std::string_view input);

private:
    TZelkaSearch FSearch;
};

// How an answer to the puzzle is written, such as 1＋3＋5＋7: its digits in their order (so
// that it keeps the ticket rule too) joined by ＋ － × ÷ without brackets, and no answer
// itself, so that it shows the way and not a solution: the first such of the operators in
// the order ＋ × － ÷. When every one is an answer (as with 0000 at 0), the first.
std::string AnswerExample(const TSearchRequest& puzzle);

// TAnswerChecker::Check with a checker of the calling thread's own.
TCheckResult CheckAnswer(const TSearchRequest& puzzle, std::string_view input);

}  // namespace zelka
