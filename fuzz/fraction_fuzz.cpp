// Fuzzes the fraction routines against exact 128-bit arithmetic: every result exact and in
// lowest terms, and an overflow raised exactly where a step of the routine leaves 32 bits.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "PavroBunsuu.h"
#include "ZelkaErrors.h"

namespace {

using namespace zelka;

__extension__ typedef __int128 TInt128;

constexpr TInt128 Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr TInt128 Int32Max = std::numeric_limits<std::int32_t>::max();

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

TInt128 Abs128(TInt128 a)
{
    return a < 0 ? -a : a;
}

TInt128 Gcd128(TInt128 a, TInt128 b)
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

// The routines' steps done in 128 bits; nullopt when one of them leaves the 32-bit range,
// which is where the routine promises to raise TIntegerOverflowError.
class TModel {
public:
    bool Overflowed = false;

    TInt128 Fit(TInt128 v)
    {
        if (v < Int32Min || v > Int32Max)
            Overflowed = true;
        return v;
    }
    TInt128 Gcd(TInt128 a, TInt128 b) { return Gcd128(Fit(Abs128(a)), Fit(Abs128(b))); }

    // ReducePair on normalised-fraction operands (never 0 and 0).
    void ReducePair(TInt128& p, TInt128& q)
    {
        const TInt128 g = Gcd(p, q);
        p = Fit(p / g);
        q = Fit(q / g);
        if (q < 0) {
            p = Fit(-p);
            q = Fit(-q);
        }
    }

    TFraction Make(TInt128 num, TInt128 den)
    {
        ReducePair(num, den);
        return {static_cast<std::int32_t>(num), static_cast<std::int32_t>(den)};
    }

    TFraction Apply(char op, const TFraction& L, const TFraction& R)
    {
        switch (op) {
        case '+':
        case '-': {
            const TInt128 g = Gcd(L.Den, R.Den);
            const TInt128 m = Fit(L.Den * Fit(R.Den / g));
            const TInt128 left = Fit(L.Num * Fit(m / L.Den));
            const TInt128 right = Fit(R.Num * Fit(m / R.Den));
            return Make(Fit(op == '+' ? left + right : left - right), m);
        }
        case '*': {
            TInt128 a = L.Num, b = L.Den, c = R.Num, d = R.Den;
            ReducePair(a, d);
            ReducePair(c, b);
            return Make(Fit(a * c), Fit(b * d));
        }
        default: {
            TInt128 a = L.Num, b = L.Den, c = R.Num, d = R.Den;
            ReducePair(a, c);
            ReducePair(d, b);
            return Make(Fit(a * d), Fit(b * c));
        }
        }
    }
};

bool IsNormalised(const TFraction& f)
{
    return f.Den > 0 && Gcd128(f.Num, f.Den) == 1;
}

// The exact value of L op R, normalised, in 128 bits.
void Exact(char op, const TFraction& L, const TFraction& R, TInt128& num, TInt128& den)
{
    const TInt128 a = L.Num, b = L.Den, c = R.Num, d = R.Den;
    switch (op) {
    case '+': num = a * d + c * b; den = b * d; break;
    case '-': num = a * d - c * b; den = b * d; break;
    case '*': num = a * c; den = b * d; break;
    default: num = a * d; den = b * c; break;
    }
    const TInt128 g = Gcd128(num, den);
    num /= g;
    den /= g;
    if (den < 0) {
        num = -num;
        den = -den;
    }
}

using TOperation = void (*)(const TFraction&, const TFraction&, TFraction&);

TOperation OperationOf(char op)
{
    switch (op) {
    case '+': return AddFraction;
    case '-': return SubFraction;
    case '*': return MulFraction;
    default: return DivFraction;
    }
}

std::int32_t ReadInt32(const std::uint8_t* data)
{
    std::int32_t value;
    std::memcpy(&value, data, sizeof value);
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size != 17)
        return 0;
    const char op = "+-*/"[data[0] % 4];
    const TFraction L{ReadInt32(data + 1), ReadInt32(data + 5)};
    const TFraction R{ReadInt32(data + 9), ReadInt32(data + 13)};

    const TFraction untouched{77, 78};
    TFraction out = untouched;
    bool overflow = false, divisionByZero = false;
    try {
        OperationOf(op)(L, R, out);
    } catch (const TIntegerOverflowError&) {
        overflow = true;
    } catch (const TDivisionByZeroError&) {
        divisionByZero = true;
    }
    // Any other exception escapes and is reported as a crash.
    if (overflow || divisionByZero)
        Require(out == untouched);  // nothing written on an error

    if (IsNormalised(L) && IsNormalised(R)) {
        if (op == '/' && R.Num == 0) {
            Require(divisionByZero);
            return 0;
        }
        Require(!divisionByZero);
        TModel model;
        const TFraction modelled = model.Apply(op, L, R);
        Require(overflow == model.Overflowed);
        if (!overflow) {
            TInt128 num, den;
            Exact(op, L, R, num, den);
            Require(out.Num == num && out.Den == den);
            Require(modelled == out);
        }
    } else if (!overflow && !divisionByZero) {
        // Operands out of lowest terms: any result given is still in lowest terms, and exact
        // where both operands stand for numbers.
        Require(IsNormalised(out));
        if (L.Den != 0 && R.Den != 0) {
            TInt128 num, den;
            Exact(op, L, R, num, den);
            Require(out.Num == num && out.Den == den);
        }
    }

    // The single-operand routines on the same numbers.
    TFraction single = untouched;
    try {
        MakeFraction(L.Num, L.Den, single);
        Require(L.Den != 0 && IsNormalised(single));
        Require(TInt128{single.Num} * L.Den == TInt128{L.Num} * single.Den);
    } catch (const TDivisionByZeroError&) {
        Require(L.Den == 0 && single == untouched);
    } catch (const TIntegerOverflowError&) {
        Require(single == untouched);
    }
    try {
        AbsFraction(R, single);
        Require(single.Num >= 0 && single.Den == R.Den);
    } catch (const TIntegerOverflowError&) {
        Require(R.Num == std::numeric_limits<std::int32_t>::min());
    }
    return 0;
}
