// Fuzzes the answer check on arbitrary typed text, digits, ranges and both rules: it gives a
// verdict and never raises for digits and bounds within their limits, a verdict says why
// exactly when the answer is not a solution, and a solution names a listed line, which is
// itself a solution naming that same line when typed back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "catalogue/Limits.h"
#include "play/AnswerCheck.h"

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

std::int32_t BoundOf(std::uint8_t high, std::uint8_t low)
{
    return (high << 8 | low) % (zelka::BoundMax + 1);
}

// The properties of any verdict on answers for these bounds.
void RequireSound(const zelka::TCheckResult& result, std::int32_t min, std::int32_t max)
{
    Require(!result.Verdict.empty());
    if (!result.Solution) {
        Require(result.Reason != zelka::TCheckReason::None && !result.Message.empty());
        // Only a syntax error has a place (none when nothing was typed).
        Require(result.Reason == zelka::TCheckReason::Syntax || result.Position == 0);
        return;
    }
    Require(result.Reason == zelka::TCheckReason::None && result.Message.empty());
    Require(result.Evaluated && result.Value.Den == 1 && result.Value.Num >= min && result.Value.Num <= max);
    Require(result.LineIndex >= 0 && !result.Expression.empty());
}

}  // namespace

// The input: four digits (each byte modulo 10), a byte of choices (bit 0: the ticket rule;
// bit 1: the whole range 0 to 6561, else the bounds that follow), the two bounds as two bytes
// each, and the text typed.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr std::size_t HeaderSize = 9;
    if (size < HeaderSize)
        return 0;
    zelka::TDigitSet digits;
    for (std::size_t k = 0; k < digits.size(); ++k)
        digits[k] = static_cast<std::uint8_t>(data[k] % 10);
    const zelka::TSearchRule rule = (data[4] & 1) != 0 ? zelka::TSearchRule::InOrder : zelka::TSearchRule::Catalogue;
    const bool wholeRange = (data[4] & 2) != 0;
    const std::int32_t min = wholeRange ? zelka::BoundMin : BoundOf(data[5], data[6]);
    const std::int32_t max = wholeRange ? zelka::BoundMax : BoundOf(data[7], data[8]);
    const zelka::TSearchRequest puzzle = {digits, min, max, rule};
    const std::string_view input(reinterpret_cast<const char*>(data + HeaderSize), size - HeaderSize);
    // Any exception escapes and is reported as a crash.
    static zelka::TAnswerChecker checker;  // reused, as the window and the page reuse theirs
    const zelka::TCheckResult result = checker.Check(puzzle, input);
    RequireSound(result, min, max);
    if (result.Solution) {
        // The line named, typed back, is the same answer.
        const zelka::TCheckResult again = checker.Check(puzzle, result.Expression);
        RequireSound(again, min, max);
        Require(again.Solution && again.LineIndex == result.LineIndex && again.Expression == result.Expression);
    }
    return 0;
}
