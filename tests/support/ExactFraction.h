// Exact fraction arithmetic in 128 bits: the reference the fraction routines are held to by
// their tests and their fuzz target.
#pragma once

#include <cstdint>

#include "arith/PavroBunsuu.h"

namespace zelka {

__extension__ typedef __int128 TInt128;

// A fraction in 128 bits; operands below 2^31 in magnitude keep every product and sum here
// within range.
struct TExact {
    TInt128 Num, Den;
};

inline TInt128 Abs128(TInt128 a)
{
    return a < 0 ? -a : a;
}

inline TInt128 Gcd128(TInt128 a, TInt128 b)
{
    a = Abs128(a);
    b = Abs128(b);
    while (b != 0) {
        const TInt128 r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// num/den in lowest terms with a positive denominator; den must not be 0.
inline TExact Normalised(TInt128 num, TInt128 den)
{
    const TInt128 g = Gcd128(num, den);
    num /= g;
    den /= g;
    if (den < 0) {
        num = -num;
        den = -den;
    }
    return {num, den};
}

// l op r exactly, for op one of "+-*/" (a zero divisor is the caller's to avoid).
inline TExact ExactResult(char op, const TFraction& l, const TFraction& r)
{
    const TInt128 a = l.Num, b = l.Den, c = r.Num, d = r.Den;
    switch (op) {
    case '+': return Normalised(a * d + c * b, b * d);
    case '-': return Normalised(a * d - c * b, b * d);
    case '*': return Normalised(a * c, b * d);
    default: return Normalised(a * d, b * c);
    }
}

using TOperation = void (*)(const TFraction&, const TFraction&, TFraction&);

// The routine for op.
inline TOperation OperationOf(char op)
{
    switch (op) {
    case '+': return AddFraction;
    case '-': return SubFraction;
    case '*': return MulFraction;
    default: return DivFraction;
    }
}

}  // namespace zelka
