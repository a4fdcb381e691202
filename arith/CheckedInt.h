// Signed 32-bit operations that raise TIntegerOverflowError or TDivisionByZeroError
// instead of wrapping or trapping.
#pragma once

#include <cstdint>

#include "arith/ZelkaErrors.h"

namespace zelka {

// Each operation returns the exact result or throws, so a caller does not go on with a wrapped
// value. Negation goes through subtraction, and the absolute value and division by -1 go through
// negation, so all three raise for -2147483648 by the one overflow test in CheckedSub.
inline std::int32_t CheckedAdd(std::int32_t a, std::int32_t b)
{
    std::int32_t result;
    if (__builtin_add_overflow(a, b, &result))
        throw TIntegerOverflowError("integer overflow in an addition");
    return result;
}

inline std::int32_t CheckedSub(std::int32_t a, std::int32_t b)
{
    std::int32_t result;
    if (__builtin_sub_overflow(a, b, &result))
        throw TIntegerOverflowError("integer overflow in a subtraction");
    return result;
}

inline std::int32_t CheckedMul(std::int32_t a, std::int32_t b)
{
    std::int32_t result;
    if (__builtin_mul_overflow(a, b, &result))
        throw TIntegerOverflowError("integer overflow in a multiplication");
    return result;
}

inline std::int32_t CheckedNeg(std::int32_t a)
{
    return CheckedSub(0, a);
}

inline std::int32_t CheckedAbs(std::int32_t a)
{
    return a < 0 ? CheckedNeg(a) : a;
}

// Truncating division, as C++ does it.
inline std::int32_t CheckedDiv(std::int32_t a, std::int32_t b)
{
    if (b == 0)
        throw TDivisionByZeroError();
    // -2147483648 / -1 would be 2147483648, which does not fit and is undefined in C++; CheckedNeg
    // raises for it.
    if (b == -1)
        return CheckedNeg(a);
    return a / b;
}

}  // namespace zelka
