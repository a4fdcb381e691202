// The limits of a search's input and their checks, the one home of every front end's rules.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "arith/ZelkaErrors.h"
#include "catalogue/SearchRequest.h"
#include "catalogue/TemplateEvaluation.h"

namespace zelka {

// A digit of a search outside its limits, such as "range error: digit A is 12, not 0 to 9".
// The parts are kept so that a front end can say the same in its own words.
class TDigitRangeError : public TRangeError {
public:
    TDigitRangeError(char letter, long long value, long long minValue, long long maxValue)
        : TRangeError("range error: digit " + std::string(1, letter) + " is " + std::to_string(value) + ", not " +
                      std::to_string(minValue) + " to " + std::to_string(maxValue)),
          Letter(letter), Value(value), MinValue(minValue), MaxValue(maxValue)
    {
    }

    char Letter;  // A to D
    long long Value;
    long long MinValue;
    long long MaxValue;
};

// Which end of a search's range a bound is.
enum class TBound { Lower, Upper };

// A bound of a search's range outside its limits, such as "range error: lower bound is 7000,
// not 0 to 6561". The parts are kept so that a front end can say the same in its own words.
class TBoundRangeError : public TRangeError {
public:
    TBoundRangeError(TBound bound, long long value, long long minValue, long long maxValue)
        : TBoundRangeError(bound, std::to_string(value), value, minValue, maxValue)
    {
    }
    // A bound typed as digits too many for 64 bits, named as typed; Value holds the greatest
    // long long.
    TBoundRangeError(TBound bound, const std::string& digits, long long minValue, long long maxValue)
        : TBoundRangeError(bound, digits, std::numeric_limits<long long>::max(), minValue, maxValue)
    {
    }

    TBound Bound;
    long long Value;
    long long MinValue;
    long long MaxValue;

private:
    TBoundRangeError(TBound bound, const std::string& valueText, long long value, long long minValue, long long maxValue)
        : TRangeError(std::string("range error: ") + (bound == TBound::Lower ? "lower" : "upper") + " bound is " + valueText +
                      ", not " + std::to_string(minValue) + " to " + std::to_string(maxValue)),
          Bound(bound), Value(value), MinValue(minValue), MaxValue(maxValue)
    {
    }
};

// A digit box holds 0 to 9.
inline constexpr std::int32_t DigitMin = 0;
inline constexpr std::int32_t DigitMax = 9;
// A digit box's number is first taken as an unsigned byte, as the window has always read it:
// a number outside 0 to 255 is refused before any digit is held to 0 to 9, so that the same
// box is named first; the error names the digit's own limits, 0 to 9, all the same.
inline constexpr std::int32_t DigitByteMin = 0;
inline constexpr std::int32_t DigitByteMax = 255;
// A bound of the range: 0 to 9 × 9 × 9 × 9, the largest value of any template.
inline constexpr std::int32_t BoundMin = 0;
inline constexpr std::int32_t BoundMax = 6561;

// Raises TDigitRangeError, naming the first digit above DigitMax, when there is one.
void CheckDigitSet(const TDigitSet& digits);

// The digit set of the four digit boxes' numbers, A to D, as the window and the page read
// them: C, D, B, then A must lie within DigitByteMin to DigitByteMax, then A to D within
// DigitMin to DigitMax; the first that does not raises TDigitRangeError naming it and the
// limits DigitMin to DigitMax.
TDigitSet ReadDigitSet(std::int32_t A, std::int32_t B, std::int32_t C, std::int32_t D);

// Raises TBoundRangeError for a bound outside BoundMin to BoundMax.
void CheckBound(TBound bound, long long value);

// Raises TDigitRangeError for the request's digits, then TBoundRangeError for its lower and then
// its upper bound, when any lies outside its limits.
void CheckSearchRequest(const TSearchRequest& request);

// The bound brought to the nearest of BoundMin and BoundMax when it lies beyond them.
std::int32_t ClampBound(std::int32_t value);

}  // namespace zelka
