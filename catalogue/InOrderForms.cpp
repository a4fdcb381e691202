// The ticket rule's 320 expressions, which of them are one function and which of them its
// catalogue holds, as the build writes them into the program (ProgramCatalogues.cpp holds
// what it wrote).
#include "catalogue/InOrderForms.h"

#include <algorithm>
#include <bitset>
#include <map>
#include <string>
#include <vector>

#include "catalogue/DigitSets.h"
#include "catalogue/FunctionFingerprint.h"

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

}  // namespace

// Two forms are one function when their fingerprints are equal: values at points where no
// coincidence would make them agree (FunctionFingerprint.h), a point where a form divides by
// zero counting as a value of its own.
std::vector<std::uint16_t> FindInOrderFunctions()
{
    std::map<TFingerprint, std::uint16_t> firstOfFingerprint;
    std::vector<std::uint16_t> functionOf(InOrderFormCount);
    for (std::size_t form = 0; form < InOrderFormCount; ++form)
        functionOf[form] = firstOfFingerprint.emplace(FingerprintOf(Forms().Views[form]), static_cast<std::uint16_t>(form)).first->second;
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
