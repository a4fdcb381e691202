// Fuzzes the fraction routines against exact 128-bit arithmetic: every result exact and in
// lowest terms, and an overflow raised exactly where a step of the routine leaves 32 bits.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "arith/PavroBunsuu.h"
#include "arith/ZelkaErrors.h"
#include "tests/support/ExactFraction.h"

namespace {

using namespace zelka;

constexpr TInt128 Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr TInt128 Int32Max = std::numeric_limits<std::int32_t>::max();

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// The routines' steps done in 128 bits; Overflowed is set when one of them leaves 32 bits,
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
            const TExact exact = ExactResult(op, L, R);
            Require(out.Num == exact.Num && out.Den == exact.Den);
            Require(modelled == out);
        }
    } else if (!overflow && !divisionByZero) {
        // Operands out of lowest terms: any result given is still in lowest terms, and exact
        // where both operands stand for numbers.
        Require(IsNormalised(out));
        if (L.Den != 0 && R.Den != 0) {
            const TExact exact = ExactResult(op, L, R);
            Require(out.Num == exact.Num && out.Den == exact.Den);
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
