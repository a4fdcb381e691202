// Names a form by the catalogue's template of the same absolute value, their fingerprints
// (FunctionFingerprint.h) made equal up to one sign; the templates' are worked out by the
// compiler.
#include "play/SameFunction.h"

#include <array>
#include <cstdint>
#include <string>

#include "arith/ZelkaErrors.h"
#include "catalogue/FunctionFingerprint.h"
#include "catalogue/Templates.h"

namespace zelka {

namespace {

// -residue, UndefinedResidue staying itself.
constexpr std::uint64_t Negated(std::uint64_t residue)
{
    return residue == 0 || residue == UndefinedResidue ? residue : FingerprintPrime - residue;
}

// The fingerprint of values, given the inverse of their DenominatorProduct, up to one sign for
// all points: the first residue made the smaller of itself and its negation.
constexpr TFingerprint SignatureFrom(const TPointValues& values, std::uint64_t inverseOfDenominators)
{
    TFingerprint signature = FingerprintFrom(values, inverseOfDenominators);
    if (Negated(signature[0]) < signature[0])
        for (std::uint64_t& residue : signature)
            residue = Negated(residue);
    return signature;
}

struct TSignatureEntry {
    TFingerprint Signature{};
    std::size_t StoredIndex = 0;  // 0 for an empty slot
};

// A hash table of the templates' signatures, open addressing with linear probing; the first
// residue is uniform enough for its low bits to be the hash.
constexpr std::size_t SlotCount = 2048;

constexpr std::size_t SlotOf(const TFingerprint& signature)
{
    return static_cast<std::size_t>(signature[0]) % SlotCount;
}

// Every template's signature in its slot. One inverse serves all the templates (Montgomery's
// trick: the inverse of the product of all denominators, unwound), to stay well within the
// compilers' limits on constant evaluation.
using TSignatureTable = std::array<TSignatureEntry, SlotCount>;
constexpr TSignatureTable MakeTemplateSignatures()
{
    std::array<TPointValues, TemplateCount> values{};
    std::array<std::uint64_t, TemplateCount> products{};  // of the denominators so far
    std::uint64_t product = 1;
    for (std::size_t k = 0; k < TemplateCount; ++k) {
        values[k] = ValuesAtFingerprintPoints(Templates[k]);
        products[k] = product;
        product = ModularProduct(product, DenominatorProduct(values[k]));
    }
    std::array<TSignatureEntry, SlotCount> slots{};
    std::uint64_t inverse = ModularInverse(product);  // 1 / (the denominators of templates 0 to k)
    for (std::size_t k = TemplateCount; k-- > 0;) {
        const TFingerprint signature = SignatureFrom(values[k], ModularProduct(inverse, products[k]));
        inverse = ModularProduct(inverse, DenominatorProduct(values[k]));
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

// Raises TRangeError unless each of A to D appears in form once; ReadTemplate checks the rest.
void CheckLettersOnce(std::string_view form)
{
    std::array<int, 4> uses{};
    for (const char c : form)
        if (IsTemplateLetter(c))
            ++uses[static_cast<std::size_t>(c - 'A')];
    if (uses != std::array<int, 4>{1, 1, 1, 1})
        throw TRangeError("form '" + std::string(form) + "' does not use each of A to D once");
}

}  // namespace

std::size_t SameFunctionTemplate(std::string_view form)
{
    CheckLettersOnce(form);
    const TPointValues values = ValuesAtFingerprintPoints(form);
    const TFingerprint signature = SignatureFrom(values, ModularInverse(DenominatorProduct(values)));
    const TSignatureTable& slots = TemplateSignatures();
    for (std::size_t slot = SlotOf(signature); slots[slot].StoredIndex != 0; slot = (slot + 1) % SlotCount)
        if (slots[slot].Signature == signature)
            return slots[slot].StoredIndex;
    return 0;
}

}  // namespace zelka
