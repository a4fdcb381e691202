// Greatest common divisor of two signed 32-bit integers.
#pragma once

#include <cstdint>

namespace zelka {

// The greatest common divisor of |a| and |b|: Gcd(x, 0) = |x|, Gcd(0, 0) = 0.
// Raises TIntegerOverflowError when either is -2147483648 (its absolute value does not fit).
std::int32_t Gcd(std::int32_t a, std::int32_t b);

}  // namespace zelka
