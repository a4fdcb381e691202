// The exceptions raised by the arithmetic and the search.
#pragma once

#include <limits>
#include <stdexcept>
#include <string>

namespace zelka {

// Base of every error this system raises on purpose.
class TZelkaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A signed 32-bit result that does not fit.
class TIntegerOverflowError : public TZelkaError {
public:
    explicit TIntegerOverflowError(const std::string& what = "integer overflow")
        : TZelkaError(what) {}
};

// An integer division by zero (never an expression's division, which is undefined instead).
class TDivisionByZeroError : public TZelkaError {
public:
    explicit TDivisionByZeroError(const std::string& what = "division by zero")
        : TZelkaError(what) {}
};

// An index or value outside the range it must lie in.
class TRangeError : public TZelkaError {
public:
    explicit TRangeError(const std::string& what) : TZelkaError(what) {}
};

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

}  // namespace zelka
