// A template's fingerprint as a function of A, B, C and D: its values at two fixed points
// modulo the prime 2^61 − 1, by which templates are told to be one function or two.
//
// Two templates over four letters are rational functions whose numerators and denominators
// have degrees of at most 4; when they differ, they agree at a point chosen independently of
// them with probability at most 8 / (2^61 − 1), the degree of their cross-multiplied
// difference over the prime. So two points tell apart every two forms the catalogue deals
// with, as its tests confirm for all of them. Modular values need no fractions and cannot
// overflow; everything here is constexpr, for tables the compiler works out.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "catalogue/TemplateEvaluation.h"

namespace zelka {

inline constexpr std::uint64_t FingerprintPrime = (std::uint64_t{1} << 61) - 1;

// A fingerprint's entry at a point where the template divides by zero: no residue, so a
// value of its own.
inline constexpr std::uint64_t UndefinedResidue = FingerprintPrime;

namespace fingerprint_arithmetic {

// GCC and Clang's 128-bit integer, for products of two 61-bit numbers.
__extension__ using TWide = unsigned __int128;

// x modulo the prime, for x below 2^122 + 2^64: 2^61 is 1 modulo 2^61 − 1, so the high bits
// fold onto the low ones.
constexpr std::uint64_t Reduced(TWide x)
{
    const std::uint64_t folded = static_cast<std::uint64_t>(x & FingerprintPrime) + static_cast<std::uint64_t>(x >> 61);
    return folded >= FingerprintPrime ? folded - FingerprintPrime : folded;
}

}  // namespace fingerprint_arithmetic

// a × b modulo the prime, for residues a and b.
constexpr std::uint64_t ModularProduct(std::uint64_t a, std::uint64_t b)
{
    return fingerprint_arithmetic::Reduced(static_cast<fingerprint_arithmetic::TWide>(a) * b);
}

// 1 / a modulo the prime, for a residue a other than 0: a^(p − 2), by squaring.
constexpr std::uint64_t ModularInverse(std::uint64_t a)
{
    std::uint64_t result = 1;
    for (std::uint64_t exponent = FingerprintPrime - 2; exponent != 0; exponent >>= 1) {
        if (exponent & 1)
            result = ModularProduct(result, a);
        a = ModularProduct(a, a);
    }
    return result;
}

// A value as a fraction, numerator over denominator, both modulo the prime: no inverse is
// taken until the end. Den is 0 once a division by zero is met, and stays 0: the product of
// two non-zero residues modulo a prime is never 0.
struct TModularFraction {
    std::uint64_t Num = 0;
    std::uint64_t Den = 1;
};

// L op R for op one of "+-*/"; an operand that divides by zero gives a value that does too.
constexpr TModularFraction CombineModular(char op, const TModularFraction& L, const TModularFraction& R)
{
    using fingerprint_arithmetic::Reduced;
    using fingerprint_arithmetic::TWide;
    if (L.Den == 0 || R.Den == 0)
        return {0, 0};
    switch (op) {
    case '+': return {Reduced(static_cast<TWide>(ModularProduct(L.Num, R.Den)) + ModularProduct(R.Num, L.Den)), ModularProduct(L.Den, R.Den)};
    case '-':
        return {Reduced(static_cast<TWide>(ModularProduct(L.Num, R.Den)) + FingerprintPrime - ModularProduct(R.Num, L.Den)),
                ModularProduct(L.Den, R.Den)};
    case '*': return {ModularProduct(L.Num, R.Num), ModularProduct(L.Den, R.Den)};
    default: return {ModularProduct(L.Num, R.Den), ModularProduct(L.Den, R.Num)};  // '/': 0 for a zero divisor
    }
}

inline constexpr std::size_t FingerprintPointCount = 2;

// The values of A to D at the points: fixed, far from any small number.
inline constexpr std::array<std::array<std::uint64_t, 4>, FingerprintPointCount> FingerprintPoints = {{
    {0x1D3A8C5F2B7E4960 % FingerprintPrime, 0x0B6E1F9A4C3D2871 % FingerprintPrime, 0x17F2C4E8A9B35D06 % FingerprintPrime,
     0x0E59A3D17C6B8F24 % FingerprintPrime},
    {0x12C7F0B3E58A4D69 % FingerprintPrime, 0x1A4E6B2D90F3C578 % FingerprintPrime, 0x06D9B1C3A7E52F4B % FingerprintPrime,
     0x1F08E7A5C2D4B396 % FingerprintPrime},
}};

// A template's values at the points, as fractions.
using TPointValues = std::array<TModularFraction, FingerprintPointCount>;

// t's values at the points, read by ReadTemplate in one pass. Raises TRangeError as
// ReadTemplate does, and for a character that is neither A to D nor an operator.
constexpr TPointValues ValuesAtFingerprintPoints(std::string_view t)
{
    return ReadTemplate<TPointValues>(
        t,
        [](std::size_t letter) {
            TPointValues values{};
            for (std::size_t point = 0; point < FingerprintPointCount; ++point)
                values[point] = {FingerprintPoints[point][letter], 1};
            return values;
        },
        [t](char op, const TPointValues& left, const TPointValues& right) {
            if (OperatorSymbolText(op).empty())
                RaiseBadTemplate(t, std::string("character '") + op + "' is neither A to D nor an operator");
            TPointValues values{};
            for (std::size_t point = 0; point < FingerprintPointCount; ++point)
                values[point] = CombineModular(op, left[point], right[point]);
            return values;
        });
}

// The values at the points as residues, UndefinedResidue where the template divides by zero:
// what two templates that are one function share.
using TFingerprint = std::array<std::uint64_t, FingerprintPointCount>;

// The product of values' denominators other than 0, whose inverse FingerprintFrom takes: one
// inverse serves all the points, and a product over many templates serves them all.
constexpr std::uint64_t DenominatorProduct(const TPointValues& values)
{
    std::uint64_t product = 1;
    for (const TModularFraction& value : values)
        if (value.Den != 0)
            product = ModularProduct(product, value.Den);
    return product;
}

// The fingerprint of values, given the inverse of their DenominatorProduct.
constexpr TFingerprint FingerprintFrom(const TPointValues& values, std::uint64_t inverseOfDenominators)
{
    TFingerprint fingerprint{};
    for (std::size_t point = 0; point < FingerprintPointCount; ++point) {
        if (values[point].Den == 0) {
            fingerprint[point] = UndefinedResidue;
            continue;
        }
        // Num / Den is Num times the other denominators, over all of them.
        std::uint64_t residue = ModularProduct(values[point].Num, inverseOfDenominators);
        for (std::size_t other = 0; other < FingerprintPointCount; ++other)
            if (other != point && values[other].Den != 0)
                residue = ModularProduct(residue, values[other].Den);
        fingerprint[point] = residue;
    }
    return fingerprint;
}

// t's fingerprint. Raises as ValuesAtFingerprintPoints does.
constexpr TFingerprint FingerprintOf(std::string_view t)
{
    const TPointValues values = ValuesAtFingerprintPoints(t);
    return FingerprintFrom(values, ModularInverse(DenominatorProduct(values)));
}

}  // namespace zelka
