// Exact fractions of two signed 32-bit integers, kept in lowest terms.
#pragma once

#include <cstdint>

namespace zelka {

// Normalised: Den > 0 and gcd(|Num|, Den) = 1; zero is 0/1.
struct TFraction {
    std::int32_t Num = 0;
    std::int32_t Den = 1;

    friend bool operator==(const TFraction&, const TFraction&) = default;
};

// Every routine reads its operands completely before it writes `out`, and writes nothing
// when it raises, so `out` may be one of the operands. Overflow raises
// TIntegerOverflowError; a zero divisor or denominator raises TDivisionByZeroError.

void IntToFraction(std::int32_t n, TFraction& out);
void MakeFraction(std::int32_t num, std::int32_t den, TFraction& out);
void NormalizeFraction(const TFraction& src, TFraction& out);
// Divides p and q by their gcd and moves a negative sign off q. ReducePair(0, 0) raises.
void ReducePair(std::int32_t& p, std::int32_t& q);
void AbsFraction(const TFraction& src, TFraction& out);
void AddFraction(const TFraction& L, const TFraction& R, TFraction& out);
void SubFraction(const TFraction& L, const TFraction& R, TFraction& out);
void MulFraction(const TFraction& L, const TFraction& R, TFraction& out);
// Raises TDivisionByZeroError when R is zero.
void DivFraction(const TFraction& L, const TFraction& R, TFraction& out);

}  // namespace zelka
