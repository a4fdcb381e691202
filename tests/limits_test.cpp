// Tests of the input limits: reading four digit boxes, checking and clamping bounds.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>
#include <string>

#include "arith/ZelkaErrors.h"
#include "catalogue/Limits.h"

namespace zelka {
namespace {

// The ends of the boxes' type show that values are checked whole. Cut to its low byte, Int32Min
// would be 0, as 256 would, and pass for a digit.
constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();

TEST(ReadDigitSetTest, DigitsWithinTheirLimitsAreTheSet)
{
    // The set comes back in the order A, B, C, D, although the boxes are checked in another order.
    EXPECT_EQ(ReadDigitSet(1, 3, 5, 7), (TDigitSet{1, 3, 5, 7}));
    EXPECT_EQ(ReadDigitSet(0, 0, 0, 0), (TDigitSet{0, 0, 0, 0}));
    EXPECT_EQ(ReadDigitSet(9, 0, 9, 0), (TDigitSet{9, 0, 9, 0}));
}

// C, D, B, A are read as bytes first, then A to D held to 0 to 9: the first box out of
// either is the one named, with its limits.
TEST(ReadDigitSetTest, TheFirstBoxOutOfItsLimitsIsNamed)
{
    const struct {
        std::int32_t A, B, C, D;
        char letter;
        long long value, minValue, maxValue;
        const char* what;
    } cases[] = {
        {12, 3, 5, 7, 'A', 12, 0, 9, "range error: digit A is 12, not 0 to 9"},
        {1, 10, 5, 7, 'B', 10, 0, 9, "range error: digit B is 10, not 0 to 9"},
        {1, 3, 5, 255, 'D', 255, 0, 9, "range error: digit D is 255, not 0 to 9"},
        {15, 3, 12, 7, 'A', 15, 0, 9, "range error: digit A is 15, not 0 to 9"},
        {1, 3, -1, 7, 'C', -1, 0, 9, "range error: digit C is -1, not 0 to 9"},
        {1, 3, 5, 256, 'D', 256, 0, 9, "range error: digit D is 256, not 0 to 9"},
        {Int32Max, 3, 5, 7, 'A', Int32Max, 0, 9, "range error: digit A is 2147483647, not 0 to 9"},
        {1, Int32Min, 5, 7, 'B', Int32Min, 0, 9, "range error: digit B is -2147483648, not 0 to 9"},
        // A byte out of its limits is named before a digit above 9, whatever their places.
        {12, 300, 5, 7, 'B', 300, 0, 9, "range error: digit B is 300, not 0 to 9"},
        {1, 15, 5, 300, 'D', 300, 0, 9, "range error: digit D is 300, not 0 to 9"},
        // C, then D, then B, then A.
        {-1, -2, -3, -4, 'C', -3, 0, 9, "range error: digit C is -3, not 0 to 9"},
        {-1, -2, 3, -4, 'D', -4, 0, 9, "range error: digit D is -4, not 0 to 9"},
        {-1, -2, 3, 4, 'B', -2, 0, 9, "range error: digit B is -2, not 0 to 9"},
        // Then A, B, C, D.
        {1, 12, 11, 10, 'B', 12, 0, 9, "range error: digit B is 12, not 0 to 9"},
        {1, 2, 11, 10, 'C', 11, 0, 9, "range error: digit C is 11, not 0 to 9"},
    };
    for (const auto& c : cases) {
        try {
            // Two passes decide the name. For 15, 3, 12, 7 all four fit a byte, so the second pass
            // starts at A and names 15 before C's 12. For 12, 300, 5, 7 the first pass already
            // stops at B.
            ReadDigitSet(c.A, c.B, c.C, c.D);
            // Reached only when nothing was thrown; it records the failure and lets the remaining
            // cases run. An error of another type is not caught here and ends the test.
            ADD_FAILURE() << "no error for " << c.what;
        } catch (const TDigitRangeError& error) {
            EXPECT_STREQ(error.what(), c.what);
            EXPECT_EQ(error.Letter, c.letter) << c.what;
            EXPECT_EQ(error.Value, c.value) << c.what;
            // The limits reported are 0 and 9 even when it was the byte check that failed, as with
            // 256.
            EXPECT_EQ(error.MinValue, c.minValue) << c.what;
            EXPECT_EQ(error.MaxValue, c.maxValue) << c.what;
        }
    }
}

TEST(CheckBoundTest, BoundsFromZeroTo6561PassAndOthersAreNamed)
{
    for (const long long value : {0LL, 1LL, 10LL, 6560LL, 6561LL}) {
        // Both ends are included, and the two bounds share the same limits. Each call sees one
        // bound, so whether lower exceeds upper is not tested here.
        EXPECT_NO_THROW(CheckBound(TBound::Lower, value)) << value;
        EXPECT_NO_THROW(CheckBound(TBound::Upper, value)) << value;
    }
    // Values are long long so that bounds beyond 32 bits are named in full. LLONG_MIN has 32 zero
    // low bits and would pass as 0 if it were narrowed.
    const struct {
        TBound bound;
        long long value;
        const char* what;
    } cases[] = {
        {TBound::Lower, -1, "range error: lower bound is -1, not 0 to 6561"},
        {TBound::Upper, 6562, "range error: upper bound is 6562, not 0 to 6561"},
        {TBound::Lower, 7000, "range error: lower bound is 7000, not 0 to 6561"},
        {TBound::Upper, LLONG_MIN, "range error: upper bound is -9223372036854775808, not 0 to 6561"},
        {TBound::Lower, 99999999999, "range error: lower bound is 99999999999, not 0 to 6561"},
    };
    for (const auto& c : cases) {
        try {
            CheckBound(c.bound, c.value);
            ADD_FAILURE() << "no error for " << c.what;
        } catch (const TBoundRangeError& error) {
            EXPECT_STREQ(error.what(), c.what);
            // The error must carry which bound was refused as well as say so in its text.
            EXPECT_EQ(error.Bound, c.bound) << c.what;
            EXPECT_EQ(error.Value, c.value) << c.what;
            EXPECT_EQ(error.MinValue, 0) << c.what;
            EXPECT_EQ(error.MaxValue, 6561) << c.what;
        }
    }
}

TEST(ClampBoundTest, BoundsBeyondTheLimitsGoToTheNearest)
{
    // Where CheckBound raises, ClampBound answers with the nearest limit: 6562 gives 6561 and -1
    // gives 0, while values within the limits, both ends included, come back unchanged.
    const struct {
        std::int32_t value;
        std::int32_t clamped;
    } cases[] = {
        {0, 0},   {10, 10},     {6561, 6561}, {6562, 6561},     {99999, 6561},
        {-1, 0},  {-3, 0},      {Int32Min, 0}, {Int32Max, 6561},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClampBound(c.value), c.clamped) << c.value;
}

}  // namespace
}  // namespace zelka
