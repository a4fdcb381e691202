// Tests of Gcd.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "arith/PavroMath.h"
#include "arith/ZelkaErrors.h"

namespace {

using zelka::Gcd;

// Holds Gcd to known divisors, including zero operands and mixed signs, and to an overflow error
// for Int32Min in either place.
constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();

TEST(GcdTest, GreatestCommonDivisorOfAbsoluteValues)
{
    struct TCase {
        std::int32_t a, b, expected;
    };
    // Zero leaves the other operand's absolute value, and two zeros give 0.
    const TCase cases[] = {
        {0, 0, 0},   {-12, 18, 6}, {7, 0, 7},   {0, -7, 7},          {-12, -18, 6},
        {17, 5, 1},  {6561, 729, 729}, {1, 1, 1}, {Int32Max, Int32Max, Int32Max},
        {Int32Max, 0, Int32Max}, {65536, 65537, 1},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Gcd(c.a, c.b), c.expected) << c.a << ", " << c.b;
}

TEST(GcdTest, MostNegativeIntegerOverflows)
{
    // The divisor 2 would fit, but the absolute value 2147483648 does not.
    EXPECT_THROW(Gcd(Int32Min, 2), zelka::TIntegerOverflowError);
    EXPECT_THROW(Gcd(4, Int32Min), zelka::TIntegerOverflowError);
    EXPECT_THROW(Gcd(Int32Min, 0), zelka::TIntegerOverflowError);
}

}  // namespace
