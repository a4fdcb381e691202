// Tells two forms' functions apart by their values at two fixed points, computed modulo the
// prime 2^61 − 1. Two forms over A to D, each letter once, are rational functions; when they
// differ (beyond sign), they agree at a point chosen independently of them with probability
// below 6 / 2^61 (their degrees are at most 3), so two points never confuse any of the 7680
// forms, as the tests confirm for all of them. Modular values need no fractions, cannot
// overflow and never divide by zero at these points.
#include "play/SameFunction.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "arith/ZelkaErrors.h"
#include "search/TemplateEvaluation.h"
#include "search/Templates.h"

namespace zelka {

namespace {

// GCC and Clang's 128-bit integer, for products of two 61-bit numbers.
__extension__ using TWide = unsigned __int128;

constexpr std::uint64_t Prime = (std::uint64_t{1} << 61) - 1;

std::uint64_t Reduced(TWide x)
{
    const std::uint64_t folded = static_cast<std::uint64_t>(x & Prime) + static_cast<std::uint64_t>(x >> 61);
    return folded >= Prime ? folded - Prime : folded;
}

std::uint64_t Multiply(std::uint64_t a, std::uint64_t b)
{
    return Reduced(static_cast<TWide>(a) * b);
}

std::uint64_t Inverse(std::uint64_t a)
{
    // a^(p − 2) by squaring.
    std::uint64_t result = 1;
    for (std::uint64_t exponent = Prime - 2; exponent != 0; exponent >>= 1) {
        if (exponent & 1)
            result = Multiply(result, a);
        a = Multiply(a, a);
    }
    return result;
}

// A value as a fraction, numerator over denominator, both modulo Prime: no inverse is taken
// until the end.
struct TModular {
    std::uint64_t Num = 0;
    std::uint64_t Den = 1;
};

TModular Combine(char op, const TModular& L, const TModular& R)
{
    switch (op) {
    case '+': return {Reduced(static_cast<TWide>(Multiply(L.Num, R.Den)) + Multiply(R.Num, L.Den)), Multiply(L.Den, R.Den)};
    case '-': return {Reduced(static_cast<TWide>(Multiply(L.Num, R.Den)) + Prime - Multiply(R.Num, L.Den)), Multiply(L.Den, R.Den)};
    case '*': return {Multiply(L.Num, R.Num), Multiply(L.Den, R.Den)};
    case '/': return {Multiply(L.Num, R.Den), Multiply(L.Den, R.Num)};
    default: throw TRangeError(std::string("form: '") + op + "' is not one of + - * /");
    }
}

// The values of A to D at the two points: fixed, far from any small number.
constexpr std::array<std::array<std::uint64_t, 4>, 2> Points = {{
    {0x1D3A8C5F2B7E4960 % Prime, 0x0B6E1F9A4C3D2871 % Prime, 0x17F2C4E8A9B35D06 % Prime, 0x0E59A3D17C6B8F24 % Prime},
    {0x12C7F0B3E58A4D69 % Prime, 0x1A4E6B2D90F3C578 % Prime, 0x06D9B1C3A7E52F4B % Prime, 0x1F08E7A5C2D4B396 % Prime},
}};

using TSignature = std::pair<std::uint64_t, std::uint64_t>;

// The form's values at both points, up to one sign for both: the first is made the smaller of
// itself and its negation.
TSignature SignatureOf(std::string_view form)
{
    std::array<TModular, 2> values;
    for (std::size_t point = 0; point < Points.size(); ++point)
        values[point] = ReadTemplate<TModular>(
            form, [&](std::size_t letter) { return TModular{Points[point][letter], 1}; }, Combine);
    // One inverse for both: 1 / (d0 d1).
    const std::uint64_t inverse = Inverse(Multiply(values[0].Den, values[1].Den));
    std::uint64_t first = Multiply(Multiply(values[0].Num, values[1].Den), inverse);
    std::uint64_t second = Multiply(Multiply(values[1].Num, values[0].Den), inverse);
    if (first > Prime - first) {
        first = Prime - first;
        second = second == 0 ? 0 : Prime - second;
    }
    return {first, second};
}

struct TSignatureEntry {
    TSignature Signature;
    std::size_t StoredIndex;
};

// Every template's signature, sorted to be looked up.
const std::vector<TSignatureEntry>& TemplateSignatures()
{
    static const std::vector<TSignatureEntry> entries = [] {
        std::vector<TSignatureEntry> made;
        for (std::size_t k = 0; k < Templates.size(); ++k)
            made.push_back({SignatureOf(Templates[k]), k + 1});
        std::sort(made.begin(), made.end(),
                  [](const TSignatureEntry& a, const TSignatureEntry& b) { return a.Signature < b.Signature; });
        return made;
    }();
    return entries;
}

}  // namespace

std::size_t SameFunctionTemplate(std::string_view form)
{
    std::array<int, 4> uses{};
    for (const char c : form)
        if (IsTemplateLetter(c))
            ++uses[static_cast<std::size_t>(c - 'A')];
    if (uses != std::array<int, 4>{1, 1, 1, 1})
        throw TRangeError("form '" + std::string(form) + "' does not use each of A to D once");
    const TSignature signature = SignatureOf(form);
    const std::vector<TSignatureEntry>& entries = TemplateSignatures();
    const auto found = std::lower_bound(entries.begin(), entries.end(), signature,
                                        [](const TSignatureEntry& entry, const TSignature& s) { return entry.Signature < s; });
    return found != entries.end() && found->Signature == signature ? found->StoredIndex : 0;
}

}  // namespace zelka
