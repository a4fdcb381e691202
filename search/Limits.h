// The limits of a search's input and their checks, the one home of every front end's rules.
#pragma once

#include <cstdint>

#include "search/TemplateEvaluation.h"

namespace zelka {

// A digit box holds 0 to 9.
inline constexpr std::int32_t DigitMin = 0;
inline constexpr std::int32_t DigitMax = 9;
// A bound of the range: 0 to 9 × 9 × 9 × 9, the largest value of any template.
inline constexpr std::int32_t BoundMin = 0;
inline constexpr std::int32_t BoundMax = 6561;

// Raises TDigitRangeError, naming the first digit above DigitMax, when there is one.
void CheckDigitSet(const TDigitSet& digits);

}  // namespace zelka
