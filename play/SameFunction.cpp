// Tells two forms' functions apart by their values at two fixed points, computed modulo the
// prime 2^61 − 1. Two forms over A to D, each letter once, are rational functions; when they
// differ (beyond sign), they agree at a point chosen independently of them with probability
// below 6 / 2^61 (their degrees are at most 3), so two points never confuse any of the 7680
// forms, as the tests confirm for all of them. Modular values need no fractions, cannot
// overflow and never divide by zero at these points.
#include "play/SameFunction.h"

#include <array>
#include <cstdint>
#include <utility>

#include "arith/ZelkaErrors.h"
#include "catalogue/TemplateEvaluation.h"
#include "catalogue/Templates.h"

namespace zelka {

namespace {

// GCC and Clang's 128-bit integer, for products of two 61-bit numbers.
__extension__ using TWide = unsigned __int128;

constexpr std::uint64_t Prime = (std::uint64_t{1} << 61) - 1;

constexpr std::uint64_t Reduced(TWide x)
{
    const std::uint64_t folded = static_cast<std::uint64_t>(x & Prime) + static_cast<std::uint64_t>(x >> 61);
    return folded >= Prime ? folded - Prime : folded;
}

constexpr std::uint64_t Multiply(std::uint64_t a, std::uint64_t b)
{
    return Reduced(static_cast<TWide>(a) * b);
}

constexpr std::uint64_t Inverse(std::uint64_t a)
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

constexpr TModular Combine(char op, const TModular& L, const TModular& R)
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

// The value of form, checked beforehand (CheckForm), at one point.
constexpr TModular ValueAt(std::string_view form, const std::array<std::uint64_t, 4>& point)
{
    std::array<TModular, 4> stack{};
    std::size_t count = 0;
    for (const char c : form) {
        if (IsTemplateLetter(c)) {
            stack[count++] = {point[static_cast<std::size_t>(c - 'A')], 1};
        } else {
            stack[count - 2] = Combine(c, stack[count - 2], stack[count - 1]);
            --count;
        }
    }
    return stack[0];
}

// The signature of values first and second at the two points, given 1 / (their denominators'
// product): both values, up to one sign for both, the first made the smaller of itself and
// its negation.
constexpr TSignature SignatureFrom(const TModular& first, const TModular& second, std::uint64_t inverse)
{
    std::uint64_t v0 = Multiply(Multiply(first.Num, second.Den), inverse);
    std::uint64_t v1 = Multiply(Multiply(second.Num, first.Den), inverse);
    if (v0 > Prime - v0) {
        v0 = Prime - v0;
        v1 = v1 == 0 ? 0 : Prime - v1;
    }
    return {v0, v1};
}

TSignature SignatureOf(std::string_view form)
{
    const TModular first = ValueAt(form, Points[0]), second = ValueAt(form, Points[1]);
    return SignatureFrom(first, second, Inverse(Multiply(first.Den, second.Den)));
}

struct TSignatureEntry {
    TSignature Signature;
    std::size_t StoredIndex = 0;  // 0 for an empty slot
};

// A hash table of the templates' signatures, open addressing with linear probing; the first
// value is uniform enough for its low bits to be the hash.
constexpr std::size_t SlotCount = 2048;

constexpr std::size_t SlotOf(const TSignature& signature)
{
    return static_cast<std::size_t>(signature.first) % SlotCount;
}

// Every template's signature in its slot. One inverse serves all the templates (Montgomery's
// trick: the inverse of the product of all denominators, unwound), to stay well within the
// compilers' limits on constant evaluation.
using TSignatureTable = std::array<TSignatureEntry, SlotCount>;
constexpr TSignatureTable MakeTemplateSignatures()
{
    std::array<std::array<TModular, 2>, TemplateCount> values{};
    std::array<std::uint64_t, TemplateCount> products{};  // of the denominators' products so far
    std::uint64_t product = 1;
    for (std::size_t k = 0; k < TemplateCount; ++k) {
        values[k] = {ValueAt(Templates[k], Points[0]), ValueAt(Templates[k], Points[1])};
        products[k] = product;
        product = Multiply(product, Multiply(values[k][0].Den, values[k][1].Den));
    }
    std::array<TSignatureEntry, SlotCount> slots{};
    std::uint64_t inverse = Inverse(product);  // 1 / (the denominators of templates 0 to k)
    for (std::size_t k = TemplateCount; k-- > 0;) {
        const std::uint64_t denominators = Multiply(values[k][0].Den, values[k][1].Den);
        const TSignature signature = SignatureFrom(values[k][0], values[k][1], Multiply(inverse, products[k]));
        inverse = Multiply(inverse, denominators);
        std::size_t slot = SlotOf(signature);
        while (slots[slot].StoredIndex != 0)
            slot = (slot + 1) % SlotCount;
        slots[slot] = {signature, k + 1};
    }
    return slots;
}

// Native programs hold the table as the compiler worked it out, so that a short-lived process
// such as one check pays nothing for it. The page works it out at its first check instead, in
// well under a millisecond: held in the program, its 48 KB would be downloaded with the page.
#ifdef __EMSCRIPTEN__
const TSignatureTable& TemplateSignatures()
{
    static const TSignatureTable* const slots = new TSignatureTable(MakeTemplateSignatures());
    return *slots;
}
#else
constexpr TSignatureTable TemplateSignaturesWorkedOut = MakeTemplateSignatures();
const TSignatureTable& TemplateSignatures()
{
    return TemplateSignaturesWorkedOut;
}
#endif

// Raises TRangeError unless form is postfix over A to D, each once, and three of "+-*/".
void CheckForm(std::string_view form)
{
    std::array<int, 4> uses{};
    std::size_t count = 0;
    for (const char c : form) {
        if (IsTemplateLetter(c)) {
            ++uses[static_cast<std::size_t>(c - 'A')];
            ++count;
        } else if (std::string_view("+-*/").find(c) == std::string_view::npos || count < 2) {
            throw TRangeError("form '" + std::string(form) + "' is not postfix over A to D and + - * /");
        } else {
            --count;
        }
    }
    if (uses != std::array<int, 4>{1, 1, 1, 1} || count != 1)
        throw TRangeError("form '" + std::string(form) + "' does not use each of A to D once");
}

}  // namespace

std::size_t SameFunctionTemplate(std::string_view form)
{
    CheckForm(form);
    const TSignature signature = SignatureOf(form);
    const TSignatureTable& slots = TemplateSignatures();
    for (std::size_t slot = SlotOf(signature); slots[slot].StoredIndex != 0; slot = (slot + 1) % SlotCount)
        if (slots[slot].Signature == signature)
            return slots[slot].StoredIndex;
    return 0;
}

}  // namespace zelka
