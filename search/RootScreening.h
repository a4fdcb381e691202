// Which templates' values are whole numbers in range, for all the roots of one evaluation at
// once: the one-set search's first step, and the statistics'.
#pragma once

#include <cstdint>
#include <span>

#include "search/Templates.h"
#include "search/UnreducedFraction.h"

namespace zelka {

// The templates whose value is an integer in range are listed, each by a key: value * 1024 +
// visit, where visit counts from the last stored template.
inline constexpr unsigned KeyVisitBits = 10;
static_assert(TemplateCount <= (1u << KeyVisitBits));  // the one catalogue the searches screen
inline constexpr std::uint32_t NotListed = 0xFFFF'FFFF;  // above every key

// keys[root] := the key of each root's template, or NotListed, from the roots' values (as
// TQuickCatalogue::Evaluate gives them) and the visit of each root; returns the bitwise or of
// the listed values. IntegerValueInRange made for the catalogue's values: see RootScreening.cpp.
std::uint32_t ScreenRoots(std::span<const TUnreducedFraction> rootValues, std::span<const std::uint16_t> visits,
                          std::int32_t min, std::int32_t max, std::span<std::uint32_t> keys);

}  // namespace zelka
