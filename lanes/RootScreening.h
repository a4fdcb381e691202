// Which templates' values are whole numbers in range, for all the roots of one evaluation at
// once: the one-set search's first step, and the statistics'.
#pragma once

#include <cstdint>
#include <span>

#include "arith/UnreducedFraction.h"
#include "catalogue/SearchRequest.h"
#include "catalogue/Templates.h"
#include "lanes/LaneEvaluation.h"

namespace zelka {

// The templates whose value is an integer in range are listed, each by a key: value * 1024 +
// visit, where visit counts from the last stored template.
inline constexpr unsigned KeyVisitBits = 10;
static_assert(TemplateCount <= (1u << KeyVisitBits));  // the one catalogue the searches screen
inline constexpr std::uint32_t NotListed = 0xFFFF'FFFF;  // above every key

// keys[root] := the key of each root's template, or NotListed, from the roots' values (as
// TSharedNodeCatalogue::Evaluate gives them) and the visit of each root; returns the bitwise or of
// the listed values. IntegerValueInRange made for the catalogue's values: see RootScreening.cpp.
std::uint32_t ScreenRoots(std::span<const TUnreducedFraction> rootValues, std::span<const std::uint16_t> visits,
                          std::int32_t min, std::int32_t max, std::span<std::uint32_t> keys);

// The same test for roots of sixteen digit sets side by side, as EvaluateLaneNodes gives them,
// of the absolute value or with valueItself of the value itself: offsets[k][lane] := the value
// of roots[k] less min in each lane where it is a whole number from min to max, and
// max - min + 1 + lane in the others, so that a caller can mark each lane's values without a
// branch, the others in a spare place of each lane's own (marks at one place depend on each
// other, and would wait for each other).
using TLaneOffsets = std::array<std::int16_t, LaneCount>;
// The offsets of a root in range in no lane: each lane's spare place, max - min + 1 + lane.
TLaneOffsets SparePlaces(std::int32_t min, std::int32_t max);
void ScreenLaneRoots(std::span<const TLaneValue> roots, std::int32_t min, std::int32_t max, TSearchRule rule,
                     std::span<TLaneOffsets> offsets);
// The same, the plain way, which the tests hold ScreenLaneRoots' AVX2 code to.
void PlainScreenLaneRoots(std::span<const TLaneValue> roots, std::int32_t min, std::int32_t max, TSearchRule rule,
                          std::span<TLaneOffsets> offsets);

// A cheaper first test for when few roots are in range: inRange[k][lane] := 1 in each lane
// where roots[k] is defined and its absolute value (or with valueItself its value), whole or
// not, lies from min to max, tested by multiplying; anyInRange[k] := 1 when some lane's is, so
// that most roots are passed over at once. A set flag needs the test of wholeness.
using TLaneFlagArray = std::array<std::int16_t, LaneCount>;
void MarkLaneRootsInRange(std::span<const TLaneValue> roots, std::int32_t min, std::int32_t max, TSearchRule rule,
                          std::span<TLaneFlagArray> inRange, std::span<std::uint8_t> anyInRange);

}  // namespace zelka
