// Fractions left unreduced, the fast searches' numbers: the four operations are a few
// multiplications each, with no greatest common divisor, and a zero denominator marks a
// division by zero.
#pragma once

#include <cstdint>
#include <type_traits>

namespace zelka {

// Num / Den before reduction to lowest terms: Den of either sign, and Den = 0 exactly when
// the expression divides by zero somewhere. Over digits 0 to 9 no numerator or denominator
// of the catalogue gets above 6561 in absolute value.
struct TUnreducedFraction {
    std::int32_t Num;
    std::int32_t Den;
};

// The one step of unreduced arithmetic: num / den := (ln / ld) Op (rn / rd). A zero
// denominator stays zero in every result above it; a division by a value of zero numerator
// makes one, and a division by an undefined value (Den = 0, Num maybe not) keeps it. T is
// any integer type, or a vector of them, whose arithmetic is exact or wraps as the caller
// needs: the one-set evaluation, each lane of the survey's kernels, and their exact check.
// The operands are passed by reference: a vector type of AVX2 must not be passed by value to
// a function built without AVX2, which this is before it is inlined.
template <char Op, typename T>
[[gnu::always_inline]] constexpr void CombineUnreduced(const T& ln, const T& ld, const T& rn, const T& rd, T& num, T& den)
{
    if constexpr (Op == '+') {
        num = ln * rd + rn * ld;
        den = ld * rd;
    } else if constexpr (Op == '-') {
        num = ln * rd - rn * ld;
        den = ld * rd;
    } else if constexpr (Op == '*') {
        num = ln * rn;
        den = ld * rd;
    } else {
        static_assert(Op == '/');
        num = ln * rd;
        // Zero where rd is; a vector's comparison gives all-ones or zero in each lane.
        if constexpr (std::is_integral_v<T>)
            den = rd == 0 ? T{0} : static_cast<T>(ld * rn);
        else
            den = (ld * rn) & ~(T)(rd == 0);
    }
}

// True when v is defined and its absolute value is value.
inline bool HasAbsoluteValue(const TUnreducedFraction& v, std::int32_t value)
{
    const std::int64_t num = v.Num < 0 ? -std::int64_t{v.Num} : v.Num;
    const std::int64_t den = v.Den < 0 ? -std::int64_t{v.Den} : v.Den;
    return den != 0 && num == std::int64_t{value} * den;
}

// True when v is defined and its absolute value is an integer from min to max, which is
// then value. value may be set when the result is false.
inline bool IntegerValueInRange(const TUnreducedFraction& v, std::int32_t min, std::int32_t max, std::int32_t& value)
{
    // Compare |Num| / |Den| with the bounds by multiplying, and without branching on each
    // test: which test fails varies from template to template and would be mispredicted.
    const std::int64_t num = v.Num < 0 ? -std::int64_t{v.Num} : v.Num;
    const std::int64_t den = v.Den < 0 ? -std::int64_t{v.Den} : v.Den;
    const bool inRange = (den != 0) & (num >= std::int64_t{min} * den) & (num <= std::int64_t{max} * den);
    if (!inRange)
        return false;
    // A double division is faster than an integer one and exact here: both operands are
    // far below 2^53, and a quotient that is an integer is then computed exactly.
    const auto quotient = static_cast<std::int64_t>(static_cast<double>(num) / static_cast<double>(den));
    value = static_cast<std::int32_t>(quotient);
    return quotient * den == num;
}

}  // namespace zelka
