// The table of digit sets: for each set (or under the ticket rule each digit string), how
// many lines a search lists, how many essentially different answers they are, whether all
// pass through a fraction, and its level.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "stats/AnswerCounts.h"

namespace zelka {

struct TSetRow {
    TDigitSet Digits{};
    TAnswerCounts Counts;
};

// rows := one row for each of the 715 digit sets in ascending order, or under the ticket rule for
// each of the 10,000 digit strings 0000 to 9999, searched in min to max. Raises
// TBoundRangeError (CheckBound) for a bound outside BoundMin to BoundMax.
void TabulateSets(std::int32_t min, std::int32_t max, TSearchRule rule, std::vector<TSetRow>& rows);

// The same rows handed to onRows a few at a time (at most LaneCount), in the same order, so
// that a caller writing them out never holds them all.
using TSetRowsSink = std::function<void(std::span<const TSetRow> rows)>;
void TabulateSets(std::int32_t min, std::int32_t max, TSearchRule rule, const TSetRowsSink& onRows);

}  // namespace zelka
