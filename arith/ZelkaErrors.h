// The exceptions raised by the arithmetic, and the base of every error the system raises.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace zelka {

// Base of every error this system raises on purpose.
class TZelkaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An error that carries its own Japanese wording, made where its rule lives, for the faces
// that show errors in Japanese; what() keeps the English for the command line.
class TWordedError : public TZelkaError {
public:
    TWordedError(const std::string& what, std::string japaneseText)
        : TZelkaError(what), JapaneseText(std::move(japaneseText))
    {
    }
    std::string JapaneseText;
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

}  // namespace zelka
