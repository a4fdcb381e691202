// Statistics of targets: how many digit sets and digit strings make each whole number.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "catalogue/Limits.h"
#include "catalogue/TemplateEvaluation.h"

namespace zelka {

// How often one whole number is made.
struct TTargetCount {
    std::int32_t Target;
    // Of the 715 non-decreasing digit sets 0000 to 9999, those with at least one catalogue
    // expression whose absolute value is Target.
    std::int32_t Sets;
    // Of the 10,000 digit strings 0000 to 9999, those whose digits in some order form one
    // of these sets.
    std::int32_t Strings;
};

// counts := one entry for each target from min to max, ascending; none when min > max.
// An undefined expression never counts. Raises TBoundRangeError (CheckBound) for a bound
// outside BoundMin to BoundMax.
void CountTargets(std::int32_t min, std::int32_t max, std::vector<TTargetCount>& counts);

// CountTargets under the ticket rule: Strings counts the digit strings that make the
// target in their order, with its value itself; Sets the digit sets with any such string.
void CountTargetsInOrder(std::int32_t min, std::int32_t max, std::vector<TTargetCount>& counts);

// The same counts handed to onCounts a few hundred at a time, ascending, so that a caller
// writing them out never holds them all.
using TTargetCountsSink = std::function<void(std::span<const TTargetCount> counts)>;
void CountTargets(std::int32_t min, std::int32_t max, const TTargetCountsSink& onCounts);
void CountTargetsInOrder(std::int32_t min, std::int32_t max, const TTargetCountsSink& onCounts);

// How many digit strings have these digits in some order: 24 divided by the factorial of
// each digit's multiplicity (1 for 9999, 24 for 1357).
std::int32_t StringCountOfSet(const TDigitSet& digits);

}  // namespace zelka
