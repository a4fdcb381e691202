// Tests of the fraction routines: exact cases, overflow paths, and a comparison with
// exact 128-bit arithmetic on random operands.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <random>

#include "arith/PavroBunsuu.h"
#include "arith/ZelkaErrors.h"
#include "tests/support/ExactFraction.h"

namespace zelka {

// Checks the fraction routines in three ways: hand-worked results, inputs that must raise, and
// random operands compared with exact arithmetic. Routines write through an output argument, so
// many tests fill it with 77/78 beforehand and expect that value back after an exception. Results
// are compared in normal form: lowest terms, positive denominator, zero as 0/1. PrintTo makes
// failure messages show a fraction as 5/12; GoogleTest finds it by argument-dependent lookup, so
// it has to stay in namespace zelka, outside the unnamed one.
void PrintTo(const TFraction& f, std::ostream* os)
{
    *os << f.Num << "/" << f.Den;
}

namespace {

// Its magnitude is one more than Int32Max, so its absolute value and its negation do not fit in 32
// bits. Many of the overflow cases below rest on this.
constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();

TEST(FractionTest, IntToFraction)
{
    // Starts with a denominator other than 1, so a routine that set only the numerator would be
    // caught.
    TFraction f{5, 7};
    IntToFraction(-3, f);
    EXPECT_EQ(f, (TFraction{-3, 1}));
}

TEST(FractionTest, MakeFractionNormalises)
{
    struct TCase {
        std::int32_t num, den;
        TFraction expected;
    };
    // For 6/-4 the gcd 2 gives 3/-2, and the sign then moves up to make -3/2. Zero becomes 0/1
    // whatever its denominator was. Int32Max/-1 is allowed because -Int32Max still fits.
    const TCase cases[] = {
        {6, -4, {-3, 2}}, {0, 5, {0, 1}}, {0, -5, {0, 1}}, {-6, -4, {3, 2}},
        {7, 1, {7, 1}},   {Int32Max, -1, {-Int32Max, 1}},
    };
    for (const TCase& c : cases) {
        TFraction f;
        MakeFraction(c.num, c.den, f);
        EXPECT_EQ(f, c.expected) << c.num << "/" << c.den;
    }
}

TEST(FractionTest, ZeroDenominatorRaisesAndWritesNothing)
{
    // A zero denominator takes precedence over everything else: 0/0 raises the same error, and so
    // does Int32Min/0, although Gcd(Int32Min, 0) on its own raises an overflow.
    for (const std::int32_t num : {0, 1, -7, Int32Min}) {
        TFraction out{77, 78};
        EXPECT_THROW(MakeFraction(num, 0, out), TDivisionByZeroError) << num;
        EXPECT_THROW(NormalizeFraction({num, 0}, out), TDivisionByZeroError) << num;
        EXPECT_EQ(out, (TFraction{77, 78})) << num;
    }
}

TEST(FractionTest, NormalizeFraction)
{
    TFraction f{10, -15};
    // Input and output are the same object. 10/-15 is divided by 5 to 2/-3, then the sign moves to
    // the numerator.
    NormalizeFraction(f, f);
    EXPECT_EQ(f, (TFraction{-2, 3}));
}

TEST(FractionTest, ReducePairDividesByGcdAndMovesTheSignOffQ)
{
    std::int32_t p = 12, q = -18;
    // Works in place on both numbers: the gcd 6 gives 2 and -3, then both change sign so that q is
    // positive.
    ReducePair(p, q);
    EXPECT_EQ(p, -2);
    EXPECT_EQ(q, 3);
}

TEST(FractionTest, ReducePairOfZeroAndZeroDividesByZeroAndWritesNothing)
{
    std::int32_t p = 0, q = 0;
    // The gcd of 0 and 0 is 0, which leaves nothing to divide by.
    EXPECT_THROW(ReducePair(p, q), TDivisionByZeroError);
    EXPECT_EQ(p, 0);
    EXPECT_EQ(q, 0);
}

TEST(FractionTest, ReducePairSignChangeOverflowsAndWritesNothing)
{
    std::int32_t p = Int32Min, q = -1;
    // Moving the sign off q would need 2147483648, one above Int32Max. Since the pair is changed
    // in place, neither number may be stored before the whole step is known to succeed.
    EXPECT_THROW(ReducePair(p, q), TIntegerOverflowError);
    EXPECT_EQ(p, Int32Min);
    EXPECT_EQ(q, -1);
}

TEST(FractionTest, AbsFractionLeavesTheDenominator)
{
    TFraction f;
    AbsFraction({-3, 4}, f);
    EXPECT_EQ(f, (TFraction{3, 4}));
    AbsFraction({3, 4}, f);
    EXPECT_EQ(f, (TFraction{3, 4}));
}

TEST(FractionTest, Operations)
{
    struct TCase {
        const char* name;
        TOperation operation;
        TFraction left, right, expected;
    };
    // Expected values are in normal form. For 1/6 + 1/4 the common denominator is 12, giving 2/12
    // + 3/12 = 5/12; a sum or product of zero must come out as 0/1.
    const TCase cases[] = {
        {"1/6 + 1/4", AddFraction, {1, 6}, {1, 4}, {5, 12}},
        {"-1/2 + 1/2", AddFraction, {-1, 2}, {1, 2}, {0, 1}},
        {"1/2 - 1/2", SubFraction, {1, 2}, {1, 2}, {0, 1}},
        // Over the least common denominator; the product of the denominators would overflow.
        {"1/65536 + 1/131072", AddFraction, {1, 65536}, {1, 131072}, {3, 131072}},
        {"1/65536 - 1/131072", SubFraction, {1, 65536}, {1, 131072}, {1, 131072}},
        {"1/3 - 1/2", SubFraction, {1, 3}, {1, 2}, {-1, 6}},
        {"2/3 * 3/4", MulFraction, {2, 3}, {3, 4}, {1, 2}},
        {"-2/3 * 0/1", MulFraction, {-2, 3}, {0, 1}, {0, 1}},
        {"-2/3 * -9/4", MulFraction, {-2, 3}, {-9, 4}, {3, 2}},
        {"1/2 / -1/3", DivFraction, {1, 2}, {-1, 3}, {-3, 2}},
        {"8/1 / 4/5", DivFraction, {8, 1}, {4, 5}, {10, 1}},
        {"0/1 / -3/1", DivFraction, {0, 1}, {-3, 1}, {0, 1}},
        {"-4/5 / -4/5", DivFraction, {-4, 5}, {-4, 5}, {1, 1}},
        // Cross-reduction keeps these within 32 bits although the naive products are not.
        {"65536/65537 * 65537/65536", MulFraction, {65536, 65537}, {65537, 65536}, {1, 1}},
        {"1/65536 / 1/65536", DivFraction, {1, 65536}, {1, 65536}, {1, 1}},
    };
    for (const TCase& c : cases) {
        // 77/77 is not in normal form and matches no expected value, so a routine that wrote
        // nothing would fail.
        TFraction out{77, 77};
        c.operation(c.left, c.right, out);
        EXPECT_EQ(out, c.expected) << c.name;
    }
}

// The output may be the left operand, the right one or both. A routine that stored the new
// numerator before it had finished reading its operands would give wrong results here.
TEST(FractionTest, ResultMayBeWrittenOverAnOperand)
{
    TFraction a{1, 6};
    AddFraction(a, TFraction{1, 4}, a);
    EXPECT_EQ(a, (TFraction{5, 12}));
    TFraction b{1, 3};
    SubFraction(TFraction{1, 2}, b, b);
    EXPECT_EQ(b, (TFraction{1, 6}));
    TFraction c{2, 3};
    MulFraction(c, c, c);
    EXPECT_EQ(c, (TFraction{4, 9}));
    TFraction d{-4, 5};
    DivFraction(TFraction{8, 1}, d, d);
    EXPECT_EQ(d, (TFraction{-10, 1}));
}

TEST(FractionTest, OverflowRaisesAndWritesNothing)
{
    struct TCase {
        const char* name;
        TOperation operation;
        TFraction left, right;
    };
    // 65536 × 65537 is 4295032832, and with no common factor no smaller denominator exists. The
    // last row raises although its result, -1073741824, would fit: the gcd needs the absolute
    // value of Int32Min.
    const TCase cases[] = {
        {"common denominator of 1/65536 + 1/65537", AddFraction, {1, 65536}, {1, 65537}},
        {"common denominator of 1/65536 - 1/65537", SubFraction, {1, 65536}, {1, 65537}},
        {"sum of numerators", AddFraction, {Int32Max, 1}, {1, 1}},
        {"difference of numerators", SubFraction, {Int32Min + 1, 1}, {2, 1}},
        {"scaled numerator", AddFraction, {Int32Max, 2}, {1, 3}},
        {"product of numerators", MulFraction, {65536, 1}, {65536, 1}},
        {"product of denominators", MulFraction, {1, 65536}, {1, 65536}},
        {"quotient's numerator", DivFraction, {65536, 1}, {1, 65536}},
        {"quotient's sign change", DivFraction, {Int32Min, 1}, {-1, 1}},
        {"absolute value in the gcd", MulFraction, {Int32Min, 1}, {1, 2}},
    };
    for (const TCase& c : cases) {
        TFraction out{77, 78};
        EXPECT_THROW(c.operation(c.left, c.right, out), TIntegerOverflowError) << c.name;
        EXPECT_EQ(out, (TFraction{77, 78})) << c.name;
    }
}

TEST(FractionTest, MostNegativeNumeratorOverflowsInAbsoluteValues)
{
    TFraction out{77, 78};
    EXPECT_THROW(AbsFraction({Int32Min, 1}, out), TIntegerOverflowError);
    // The reduced value -1073741824/1 would fit, but reducing starts from the absolute value of
    // the numerator, which does not.
    EXPECT_THROW(MakeFraction(Int32Min, 2, out), TIntegerOverflowError);
    EXPECT_EQ(out, (TFraction{77, 78}));
}

TEST(FractionTest, DivisionByZeroRaisesAndWritesNothing)
{
    TFraction out{77, 78};
    EXPECT_THROW(DivFraction({1, 2}, {0, 1}, out), TDivisionByZeroError);
    // A zero divisor raises whatever the left operand is, zero included.
    EXPECT_THROW(DivFraction({0, 1}, {0, 1}, out), TDivisionByZeroError);
    EXPECT_EQ(out, (TFraction{77, 78}));
}

// A normalised fraction whose parts are below limit in magnitude.
TFraction RandomFraction(std::mt19937_64& random, std::int64_t limit)
{
    // Stops at -limit + 1, so even with the limit 2^31 the value Int32Min is never drawn. The
    // denominator starts at 1. Reducing can only shrink the parts, which keeps the casts to 32
    // bits below exact.
    std::uniform_int_distribution<std::int64_t> num(-limit + 1, limit - 1);
    std::uniform_int_distribution<std::int64_t> den(1, limit - 1);
    const TExact e = Normalised(num(random), den(random));
    return {static_cast<std::int32_t>(e.Num), static_cast<std::int32_t>(e.Den)};
}

TEST(FractionTest, AgreesWithExactArithmeticWheneverItRaisesNothing)
{
    // The fixed seed gives the same operands on each run, so a failure can be repeated.
    std::mt19937_64 random(20261215);
    // Grows from operands that cannot overflow to the full 32-bit range. Under the limit 46341 a
    // part is at most 46340, whose square 2147395600 still fits, though a sum of two such products
    // may not.
    const std::int64_t limits[] = {10, 1000, 46341, 1 << 20, std::int64_t{1} << 31};
    // Counts the comparisons that took place. At most 5 × 20000 × 4 = 400000 are possible, less
    // the divisions by zero and the overflows.
    int checked = 0;
    for (const std::int64_t limit : limits) {
        for (int i = 0; i < 20000; ++i) {
            const TFraction l = RandomFraction(random, limit);
            const TFraction r = RandomFraction(random, limit);
            for (const char op : {'+', '-', '*', '/'}) {
                // Division by zero raises a different error, which the catch below would not take.
                if (op == '/' && r.Num == 0)
                    continue;
                const TExact exact = ExactResult(op, l, r);
                TFraction out{77, 78};
                try {
                    OperationOf(op)(l, r, out);
                } catch (const TIntegerOverflowError&) {
                    // Small operands never overflow; larger ones may, on the way or in the result.
                    EXPECT_GT(limit, 1000) << l.Num << "/" << l.Den << " " << op << " " << r.Num << "/" << r.Den;
                    EXPECT_EQ(out, (TFraction{77, 78}));
                    continue;
                }
                // An exact part too large for 32 bits can never equal the output, so an overflow
                // that wrapped silently fails here too. The assertion ends the test at the first
                // mismatch.
                ASSERT_TRUE(out.Num == exact.Num && out.Den == exact.Den)
                    << l.Num << "/" << l.Den << " " << op << " " << r.Num << "/" << r.Den << " gave "
                    << out.Num << "/" << out.Den;
                ++checked;
            }
        }
    }
    // Most operations must have gone through, or the comparison proves little.
    EXPECT_GT(checked, 200000);
}

}  // namespace
}  // namespace zelka
