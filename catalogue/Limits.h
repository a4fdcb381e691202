// The limits of a search's input and their checks, the one home of every front end's rules.
#pragma once

#include <cstdint>

#include "arith/ZelkaErrors.h"
#include "catalogue/TemplateEvaluation.h"

namespace zelka {

// A digit box holds 0 to 9.
inline constexpr std::int32_t DigitMin = 0;
inline constexpr std::int32_t DigitMax = 9;
// A digit box's number is first taken as an unsigned byte, as the window has always read it:
// a number outside 0 to 255 is refused as such before any digit is held to 0 to 9.
inline constexpr std::int32_t DigitByteMin = 0;
inline constexpr std::int32_t DigitByteMax = 255;
// A bound of the range: 0 to 9 × 9 × 9 × 9, the largest value of any template.
inline constexpr std::int32_t BoundMin = 0;
inline constexpr std::int32_t BoundMax = 6561;

// Raises TDigitRangeError, naming the first digit above DigitMax, when there is one.
void CheckDigitSet(const TDigitSet& digits);

// The digit set of the four digit boxes' numbers, A to D, as the window and the page read
// them: C, D, B, then A must lie within DigitByteMin to DigitByteMax, then A to D within
// DigitMin to DigitMax; the first that does not raises TDigitRangeError naming it.
TDigitSet ReadDigitSet(std::int32_t A, std::int32_t B, std::int32_t C, std::int32_t D);

// Raises TBoundRangeError for a bound outside BoundMin to BoundMax.
void CheckBound(TBound bound, long long value);

// The bound brought to the nearest of BoundMin and BoundMax when it lies beyond them.
std::int32_t ClampBound(std::int32_t value);

}  // namespace zelka
