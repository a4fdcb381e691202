// The ticket rule's 320 expressions, which of them are one function and which of them its
// catalogue holds, as the build writes them into the program (ProgramCatalogues.cpp holds
// what it wrote).
#include "catalogue/InOrderForms.h"

#include <algorithm>
#include <bitset>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "catalogue/DigitSets.h"

namespace zelka {

namespace {

// The postfix shapes of the five bracketings, an operator standing at each '#'.
constexpr std::array<std::string_view, 5> Bracketings = {"AB#C#D#", "ABC##D#", "AB#CD##", "ABC#D##", "ABCD###"};
constexpr std::string_view Operators = "+-*/";

struct TFormTexts {
    std::array<std::array<char, 7>, InOrderFormCount> Texts;
    std::array<std::string_view, InOrderFormCount> Views;
};

TFormTexts MakeForms()
{
    TFormTexts forms{};
    std::size_t index = 0;
    for (const std::string_view bracketing : Bracketings)
        for (std::size_t triple = 0; triple < 64; ++triple, ++index) {
            std::size_t operatorNumber = 0;
            for (std::size_t position = 0; position < 7; ++position)
                forms.Texts[index][position] =
                    bracketing[position] != '#' ? bracketing[position] : Operators[triple >> (2 * (2 - operatorNumber++)) & 3];
            forms.Views[index] = std::string_view(forms.Texts[index].data(), 7);
        }
    return forms;
}

const TFormTexts& Forms()
{
    static const TFormTexts forms = MakeForms();
    return forms;
}

// Two forms are one function when they agree at points where the letters take values that
// no coincidence would make agree: numbers modulo a large prime, at a few fixed points. (The
// rational functions of four operations on four letters that differ, differ at almost every
// point, and so at one of these.) A point where a form divides by zero counts as a value of
// its own.
constexpr std::uint64_t Prime = 2'147'483'647;  // 2^31 - 1
constexpr std::uint64_t Undefined = Prime;  // no residue

// The inverse of x modulo Prime, 0 < x < Prime, by the extended Euclidean algorithm: a few
// dozen steps, where Fermat's x^(p - 2) takes sixty multiplications.
std::uint64_t Inverse(std::uint64_t x)
{
    std::int64_t r0 = Prime, r1 = static_cast<std::int64_t>(x), t0 = 0, t1 = 1;
    while (r1 != 0) {
        const std::int64_t q = r0 / r1;
        std::tie(r0, r1) = std::make_tuple(r1, r0 - q * r1);
        std::tie(t0, t1) = std::make_tuple(t1, t0 - q * t1);
    }
    return static_cast<std::uint64_t>(t0 < 0 ? t0 + static_cast<std::int64_t>(Prime) : t0);
}

std::uint64_t ApplyModulo(char op, std::uint64_t l, std::uint64_t r)
{
    if (l == Undefined || r == Undefined)
        return Undefined;
    switch (op) {
    case '+': return (l + r) % Prime;
    case '-': return (l + Prime - r) % Prime;
    case '*': return l * r % Prime;
    default: return r == 0 ? Undefined : l * Inverse(r) % Prime;
    }
}

}  // namespace

std::vector<std::uint16_t> FindInOrderFunctions()
{
    constexpr std::array<std::array<std::uint64_t, 4>, 4> Points = {{
        {1'000'003, 7'654'321, 123'456'791, 998'244'353},
        {31'415'926, 27'182'818, 14'142'135, 17'320'508},
        {2'718'281'829, 161'803'398, 57'721'566, 1'234'567'891},
        {99'991, 424'242'421, 868'686'869, 2'000'000'011},
    }};
    std::map<std::array<std::uint64_t, Points.size()>, std::uint16_t> firstOfValues;
    std::vector<std::uint16_t> functionOf(InOrderFormCount);
    for (std::size_t form = 0; form < InOrderFormCount; ++form) {
        std::array<std::uint64_t, Points.size()> values{};
        for (std::size_t point = 0; point < Points.size(); ++point)
            values[point] = ReadTemplate<std::uint64_t>(
                Forms().Views[form], [&](std::size_t letter) { return Points[point][letter] % Prime; }, ApplyModulo);
        functionOf[form] = firstOfValues.emplace(values, static_cast<std::uint16_t>(form)).first->second;
    }
    return functionOf;
}

namespace {

// Whether a form is defined for a digit string: its exact value, unreduced (a few digits'
// products stay far inside 64 bits), a zero denominator once it divides by zero.
struct TExactValue {
    std::int64_t Num;
    std::int64_t Den;
};

TExactValue ApplyExact(char op, TExactValue l, TExactValue r)
{
    if (l.Den == 0 || r.Den == 0)
        return {0, 0};
    switch (op) {
    case '+': return {l.Num * r.Den + r.Num * l.Den, l.Den * r.Den};
    case '-': return {l.Num * r.Den - r.Num * l.Den, l.Den * r.Den};
    case '*': return {l.Num * r.Num, l.Den * r.Den};
    default: return {l.Num * r.Den, l.Den * r.Num};  // a zero divisor gives the zero denominator
    }
}

using TDefinedStrings = std::bitset<DigitStringCount>;

TDefinedStrings DefinedStrings(std::string_view form)
{
    TDefinedStrings defined;
    for (std::size_t string = 0; string < defined.size(); ++string) {
        const TDigitSet digits = DigitStringOf(static_cast<int>(string));
        const TExactValue value = ReadTemplate<TExactValue>(
            form, [&](std::size_t letter) { return TExactValue{digits[letter], 1}; }, ApplyExact);
        defined[string] = value.Den != 0;
    }
    return defined;
}

}  // namespace

std::vector<std::uint16_t> FindInOrderCatalogueForms(std::span<const std::uint16_t> functionOf)
{
    // Each calculation's forms so far, by where they are defined.
    std::map<std::uint16_t, std::vector<TDefinedStrings>> definedOfCalculation;
    std::vector<std::uint16_t> forms;
    for (std::size_t form = 0; form < InOrderFormCount; ++form) {
        const TDefinedStrings defined = DefinedStrings(Forms().Views[form]);
        std::vector<TDefinedStrings>& earlier = definedOfCalculation[functionOf[form]];
        if (std::find(earlier.begin(), earlier.end(), defined) != earlier.end())
            continue;
        earlier.push_back(defined);
        forms.push_back(static_cast<std::uint16_t>(form));
    }
    return forms;
}

std::vector<std::string_view> InOrderTemplatesOf(std::span<const std::uint16_t> forms)
{
    std::vector<std::string_view> templates;
    for (const std::uint16_t form : forms)
        templates.push_back(Forms().Views[form]);
    return templates;
}

std::span<const std::string_view> InOrderForms()
{
    return Forms().Views;
}

}  // namespace zelka
