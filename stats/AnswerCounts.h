// How many answers a search found, really, and how hard that makes the set: the lines, the
// essentially different answers among them, whether every answer passes through a fraction,
// and a level from 1 (easy) to 5 (hard).
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "search/ZelkaSearch.h"

namespace zelka {

struct TAnswerCounts {
    std::int32_t Lines = 0;
    // Two lines are the same answer when they join the same digits into the same absolute
    // values at every step: |(8÷(4－3))＋2| and |((4－3)×8)＋2| both make 1 of 4 and 3, 8 of
    // that and 8, and 10 of that and 2.
    std::int32_t Distinct = 0;
    // There are lines, and every one passes through a value that is not a whole number.
    bool Fraction = false;
    std::int32_t Level = 0;  // see LevelRule
};

// One step of an answer: the digits it joins, as how many of each digit (three bits each, so
// that their order does not matter), and the absolute value it makes, in lowest terms.
using TStepKey = std::uint64_t;
// An answer's three steps, sorted: two answers are the same when their keys are equal.
using TAnswerKey = std::array<TStepKey, 3>;

// The digits that letters (a bit for each of A to D) pick from digits, as a TStepKey counts
// them: three bits for each digit 0 to 9.
inline TStepKey JoinedDigits(std::uint8_t letters, const TDigitSet& digits)
{
    TStepKey joined = 0;
    for (std::size_t letter = 0; letter < 4; ++letter)
        joined += TStepKey{letters >> letter & 1u} << (3 * digits[letter]);
    return joined;
}

// The step that joins those digits into absolute. Values and denominators of four digits stay
// below 2^13. Inline: the tables take it for every line.
inline TStepKey StepKeyOf(TStepKey joined, const TFraction& absolute)
{
    return (joined << 13 | static_cast<std::uint32_t>(absolute.Num)) << 13 | static_cast<std::uint32_t>(absolute.Den);
}

// The step that joins the letters of digits into absolute.
inline TStepKey StepKeyOf(std::uint8_t letters, const TDigitSet& digits, const TFraction& absolute)
{
    return StepKeyOf(JoinedDigits(letters, digits), absolute);
}

// The key of an answer of these three steps, in any order: sorted without a branch (the
// order of three steps is anyone's guess, and the tables sort thousands).
inline TAnswerKey SortedAnswerKey(TStepKey a, TStepKey b, TStepKey c)
{
    const TStepKey low = std::min(a, b), high = std::max(a, b);
    return {std::min(low, c), std::max(low, std::min(high, c)), std::max(high, c)};
}

// How many different keys answers holds (reordered here). Up to FewAnswers keys are compared
// pairwise, more are sorted: the tests hold both ways to a set of the keys.
inline constexpr std::size_t FewAnswers = 24;
std::int32_t DistinctAnswerCount(std::span<TAnswerKey> answers);

// The counts of lines whose answers are answers (reordered here), when every one of them
// passes through a value that is not a whole number or not.
TAnswerCounts AnswerCountsOfKeys(std::int32_t lines, std::span<TAnswerKey> answers, bool everyPassesThroughFraction);

// The counts of the lines search.FResults holds for digits.
TAnswerCounts AnswerCountsOfResults(const TZelkaSearch& search, const TDigitSet& digits);

// The index in search.FResults of the first line of each essentially different answer among
// the lines it holds for digits, in the lines' order: as many as the counts' Distinct.
std::vector<std::size_t> DistinctAnswerLines(const TZelkaSearch& search, const TDigitSet& digits);

// The counts of the request's search; raises TDigitRangeError and TBoundRangeError as
// CheckSearchRequest does.
TAnswerCounts AnswerCountsOf(const TSearchRequest& request);

// The level of a set from its counts, as LevelRule says.
std::int32_t LevelOf(std::int32_t distinct, bool fraction);

// The rule of LevelOf in words, for the help and the manual (LevelRuleText says it in Japanese).
inline constexpr std::string_view LevelRule =
    "0 when there is no answer; 5 when every answer passes through a fraction; otherwise by\n"
    "the essentially different answers: 4 for one, 3 for two or three, 2 for four to six,\n"
    "1 for seven or more";

}  // namespace zelka
