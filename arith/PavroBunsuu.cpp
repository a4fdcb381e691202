// Fraction arithmetic: least common denominators for sums, cross-reduction for products.
#include "arith/PavroBunsuu.h"

#include "arith/CheckedInt.h"
#include "arith/PavroMath.h"

namespace zelka {

void IntToFraction(std::int32_t n, TFraction& out)
{
    out = TFraction{n, 1};
}

void ReducePair(std::int32_t& p, std::int32_t& q)
{
    const std::int32_t g = Gcd(p, q);
    std::int32_t newP = CheckedDiv(p, g);
    std::int32_t newQ = CheckedDiv(q, g);
    if (newQ < 0) {
        newP = CheckedNeg(newP);
        newQ = CheckedNeg(newQ);
    }
    p = newP;
    q = newQ;
}

void MakeFraction(std::int32_t num, std::int32_t den, TFraction& out)
{
    // Reducing n/0 would give the unusable ±1/0.
    if (den == 0)
        throw TDivisionByZeroError("fraction with a zero denominator");
    ReducePair(num, den);
    out = TFraction{num, den};
}

void NormalizeFraction(const TFraction& src, TFraction& out)
{
    MakeFraction(src.Num, src.Den, out);
}

void AbsFraction(const TFraction& src, TFraction& out)
{
    out = TFraction{CheckedAbs(src.Num), src.Den};
}

namespace {

// L.Num * (m / L.Den) and R.Num * (m / R.Den) over the least common denominator m.
struct TCommonDenominator {
    std::int32_t LeftNum;
    std::int32_t RightNum;
    std::int32_t Den;
};

TCommonDenominator OverCommonDenominator(const TFraction& L, const TFraction& R)
{
    const std::int32_t g = Gcd(L.Den, R.Den);
    const std::int32_t m = CheckedMul(L.Den, CheckedDiv(R.Den, g));
    return {CheckedMul(L.Num, CheckedDiv(m, L.Den)), CheckedMul(R.Num, CheckedDiv(m, R.Den)), m};
}

}  // namespace

void AddFraction(const TFraction& L, const TFraction& R, TFraction& out)
{
    const TCommonDenominator c = OverCommonDenominator(L, R);
    MakeFraction(CheckedAdd(c.LeftNum, c.RightNum), c.Den, out);
}

void SubFraction(const TFraction& L, const TFraction& R, TFraction& out)
{
    const TCommonDenominator c = OverCommonDenominator(L, R);
    MakeFraction(CheckedSub(c.LeftNum, c.RightNum), c.Den, out);
}

void MulFraction(const TFraction& L, const TFraction& R, TFraction& out)
{
    std::int32_t a = L.Num, b = L.Den, c = R.Num, d = R.Den;
    ReducePair(a, d);
    ReducePair(c, b);
    MakeFraction(CheckedMul(a, c), CheckedMul(b, d), out);
}

void DivFraction(const TFraction& L, const TFraction& R, TFraction& out)
{
    // Without this check a zero divisor would give the unnormalised ±1/0.
    if (R.Num == 0)
        throw TDivisionByZeroError("division of a fraction by zero");
    std::int32_t a = L.Num, b = L.Den, c = R.Num, d = R.Den;
    ReducePair(a, c);  // numerator with numerator: moves the divisor's sign onto a
    ReducePair(d, b);  // denominator with denominator
    MakeFraction(CheckedMul(a, d), CheckedMul(b, c), out);
}

}  // namespace zelka
