// Counts essentially different answers by each line's steps: the digits each step joins and
// the absolute value it makes, exactly.
#include "stats/AnswerCounts.h"

#include <algorithm>
#include <array>
#include <vector>

namespace zelka {

namespace {

struct TStepValue {
    std::uint8_t Letters = 0;  // a bit for each of A to D joined
    TFraction Value{};
    std::array<TStepKey, 3> Steps{};
    std::size_t StepCount = 0;
};

}  // namespace

namespace {

// The answer's steps, sorted, and whether one makes a value that is not a whole number.
TAnswerKey AnswerKeyOf(std::string_view t, const TDigitSet& digits, bool& passesThroughFraction)
{
    passesThroughFraction = false;
    const TStepValue whole = ReadTemplate<TStepValue>(
        t,
        [&](std::size_t letter) {
            TStepValue digit;
            digit.Letters = static_cast<std::uint8_t>(1u << letter);
            IntToFraction(digits[letter], digit.Value);
            return digit;
        },
        [&](char op, const TStepValue& left, const TStepValue& right) {
            TStepValue step;
            step.Letters = left.Letters | right.Letters;
            ApplyOperator(left.Value, right.Value, op, step.Value);
            for (std::size_t k = 0; k < left.StepCount; ++k)
                step.Steps[step.StepCount++] = left.Steps[k];
            for (std::size_t k = 0; k < right.StepCount; ++k)
                step.Steps[step.StepCount++] = right.Steps[k];
            TFraction absolute;
            AbsFraction(step.Value, absolute);
            passesThroughFraction = passesThroughFraction || absolute.Den != 1;
            step.Steps[step.StepCount++] = StepKeyOf(step.Letters, digits, absolute);
            return step;
        });
    return SortedAnswerKey(whole.Steps[0], whole.Steps[1], whole.Steps[2]);
}

}  // namespace

std::int32_t LevelOf(std::int32_t distinct, bool fraction)
{
    if (distinct == 0)
        return 0;
    if (fraction)
        return 5;
    if (distinct == 1)
        return 4;
    if (distinct <= 3)
        return 3;
    return distinct <= 6 ? 2 : 1;
}

std::int32_t DistinctAnswerCount(std::span<TAnswerKey> answers)
{
    const auto same = [](const TAnswerKey& a, const TAnswerKey& b) {
        return ((a[0] ^ b[0]) | (a[1] ^ b[1]) | (a[2] ^ b[2])) == 0;
    };
    // A few keys, as most sets and strings have at one target: each key is compared with those
    // before it, without a branch, where sorting them would guess wrong at every other step.
    if (answers.size() <= FewAnswers) {
        std::int32_t distinct = 0;
        for (std::size_t k = 0; k < answers.size(); ++k) {
            bool seen = false;
            for (std::size_t earlier = 0; earlier < k; ++earlier)
                seen = seen | same(answers[earlier], answers[k]);
            distinct += seen ? 0 : 1;
        }
        return distinct;
    }
    // The keys' own comparisons go through memcmp and a three-way compare, a call each; word
    // by word they are inlined, and the tables sort tens of thousands of keys.
    const auto before = [](const TAnswerKey& a, const TAnswerKey& b) {
        return a[0] != b[0] ? a[0] < b[0] : a[1] != b[1] ? a[1] < b[1] : a[2] < b[2];
    };
    std::sort(answers.begin(), answers.end(), before);
    return static_cast<std::int32_t>(std::unique(answers.begin(), answers.end(), same) - answers.begin());
}

TAnswerCounts AnswerCountsOfKeys(std::int32_t lines, std::span<TAnswerKey> answers, bool everyPassesThroughFraction)
{
    TAnswerCounts counts;
    counts.Lines = lines;
    counts.Distinct = DistinctAnswerCount(answers);
    counts.Fraction = lines > 0 && everyPassesThroughFraction;
    counts.Level = LevelOf(counts.Distinct, counts.Fraction);
    return counts;
}

TAnswerCounts AnswerCountsOfResults(const TZelkaSearch& search, const TDigitSet& digits)
{
    std::vector<TAnswerKey> answers;
    answers.reserve(search.FResults.Count());
    bool everyPassesThroughFraction = true;
    for (std::size_t index = 0; index < search.FResults.Count(); ++index) {
        bool passesThroughFraction = false;
        answers.push_back(AnswerKeyOf(search.ResultLine(index).Template, digits, passesThroughFraction));
        everyPassesThroughFraction = everyPassesThroughFraction && passesThroughFraction;
    }
    return AnswerCountsOfKeys(static_cast<std::int32_t>(search.FResults.Count()), answers, everyPassesThroughFraction);
}

std::vector<std::size_t> DistinctAnswerLines(const TZelkaSearch& search, const TDigitSet& digits)
{
    std::vector<std::size_t> firstLines;
    std::vector<TAnswerKey> seen;
    for (std::size_t index = 0; index < search.FResults.Count(); ++index) {
        bool passesThroughFraction = false;
        const TAnswerKey key = AnswerKeyOf(search.ResultLine(index).Template, digits, passesThroughFraction);
        if (std::find(seen.begin(), seen.end(), key) == seen.end()) {
            seen.push_back(key);
            firstLines.push_back(index);
        }
    }
    return firstLines;
}

TAnswerCounts AnswerCountsOf(const TSearchRequest& request)
{
    TZelkaSearch search;
    search.SearchFor(request);
    return AnswerCountsOfResults(search, request.Digits);
}

}  // namespace zelka
