// Tests of the catalogue: derived from its rule and compared with the stored table, and
// shown to reach every absolute value that the 7680 forms reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "catalogue/DigitSets.h"
#include "catalogue/ProgramCatalogues.h"
#include "catalogue/SharedNodeCatalogue.h"
#include "catalogue/Templates.h"

namespace zelka {
namespace {

// Exact evaluation modulo a large prime at random points: two forms with equal values at
// three random points are, but for a vanishing chance, equal as rational functions.
__extension__ typedef unsigned __int128 TUInt128;
// A Mersenne prime just below 2^61, so the sum of two residues stays under 2^62 and fits 64 bits,
// while a product can need 122 bits. The helpers below expect arguments already reduced below it.
constexpr std::uint64_t Prime = (std::uint64_t{1} << 61) - 1;

std::uint64_t MulMod(std::uint64_t a, std::uint64_t b)
{
    // The cast widens a before the multiplication; without it the product would wrap at 64 bits
    // before the remainder is taken.
    return static_cast<std::uint64_t>(static_cast<TUInt128>(a) * b % Prime);
}

std::uint64_t AddMod(std::uint64_t a, std::uint64_t b)
{
    return (a + b) % Prime;
}

std::uint64_t NegMod(std::uint64_t a)
{
    // The outer remainder matters for zero only: Prime - 0 is Prime, which must come back as 0 for
    // equal residues to compare equal.
    return (Prime - a) % Prime;
}

// Fermat's little theorem gives the inverse as a^(Prime - 2), computed by squaring a for each bit
// of the exponent and multiplying in those whose bit is set. Zero has no inverse and yields 0.
std::uint64_t InverseMod(std::uint64_t a)
{
    std::uint64_t result = 1;
    for (std::uint64_t e = Prime - 2; e != 0; e >>= 1, a = MulMod(a, a))
        if (e & 1)
            result = MulMod(result, a);
    return result;
}

using TPoint = std::array<std::uint64_t, 4>;

// Runs the postfix form on a stack of fractions modulo Prime, so a division needs no inverse until
// the single one at the end. The form must be well formed: each operator finds two operands, and
// one value is left.
std::uint64_t EvaluateModulo(const std::string& form, const TPoint& point)
{
    struct TValue {
        std::uint64_t Num, Den;
    };
    std::vector<TValue> stack;
    for (const char c : form) {
        if (c >= 'A' && c <= 'D') {
            stack.push_back({point[c - 'A'], 1});
            continue;
        }
        const TValue r = stack.back();
        stack.pop_back();
        const TValue l = stack.back();
        // The result replaces the left operand in place; l is a copy, so it keeps the old value
        // while out is written.
        TValue& out = stack.back();
        switch (c) {
        case '+': out = {AddMod(MulMod(l.Num, r.Den), MulMod(r.Num, l.Den)), MulMod(l.Den, r.Den)}; break;
        case '-': out = {AddMod(MulMod(l.Num, r.Den), NegMod(MulMod(r.Num, l.Den))), MulMod(l.Den, r.Den)}; break;
        case '*': out = {MulMod(l.Num, r.Num), MulMod(l.Den, r.Den)}; break;
        // Division multiplies by the reciprocal. With A=6, B=3, C=1, "AB/C-" gives 6/3, then (6*1
        // - 1*3)/(3*1) = 3/3, which is 1.
        default: out = {MulMod(l.Num, r.Den), MulMod(l.Den, r.Num)}; break;
        }
    }
    EXPECT_NE(stack.back().Den, 0u) << form;
    return MulMod(stack.back().Num, InverseMod(stack.back().Den));
}

// The 7680 forms in the catalogue's enumeration order: bracketing, then operator triple,
// then letter order.
std::vector<std::string> AllForms()
{
    // Five bracketings, 64 operator triples and 24 letter orders make 7680. The nesting order of
    // the loops decides which form of a class comes first, and so which one the derived catalogue
    // keeps.
    const char* patterns[] = {"LLOLOLO", "LLOLLOO", "LLLOOLO", "LLLOLOO", "LLLLOOO"};
    const std::string operators = "+-*/";
    std::vector<std::string> forms;
    for (const std::string pattern : patterns)
        for (const char o1 : operators)
            for (const char o2 : operators)
                for (const char o3 : operators) {
                    // Starts afresh in sorted order for each triple, since next_permutation runs
                    // through all 24 orders only from the smallest one.
                    std::string letters = "ABCD";
                    do {
                        const char ops[] = {o1, o2, o3};
                        std::string form;
                        std::size_t letter = 0, op = 0;
                        // Letters and operators fill the pattern from left to right: LLOLLOO with
                        // +, +, * and ABCD gives "AB+CD+*".
                        for (const char kind : pattern)
                            form += kind == 'L' ? letters[letter++] : ops[op++];
                        forms.push_back(form);
                    } while (std::next_permutation(letters.begin(), letters.end()));
                }
    return forms;
}

// Forms and ClassOfForm run in parallel: the form at i is represented by
// Catalogue[ClassOfForm[i]].
struct TDerivation {
    std::vector<std::string> Forms;
    std::vector<std::string> Catalogue;    // the first form of each class, in order
    std::vector<std::size_t> ClassOfForm;  // index into Catalogue
};

// The absolute value at three points, up to one common sign.
std::array<std::uint64_t, 3> ClassKey(const std::string& form, const std::array<TPoint, 3>& points)
{
    std::array<std::uint64_t, 3> key;
    for (std::size_t i = 0; i < points.size(); ++i)
        key[i] = EvaluateModulo(form, points[i]);
    // Prime is odd, so of a nonzero value and its negative just one lies in the upper half. The
    // first point decides for all three: choosing the sign point by point would also merge forms
    // whose signs agree at one point and differ at another.
    if (key[0] > Prime / 2)
        for (std::uint64_t& v : key)
            v = NegMod(v);
    return key;
}

const TDerivation& Derivation()
{
    // Built on first use and then shared by the tests, so the 7680 forms are classified once per
    // run. The fixed seed keeps the points from changing between runs.
    static const TDerivation derivation = [] {
        std::mt19937_64 random(733);
        std::uniform_int_distribution<std::uint64_t> value(2, Prime - 1);
        std::array<TPoint, 3> points;
        for (TPoint& point : points)
            for (std::uint64_t& v : point)
                v = value(random);

        TDerivation d;
        d.Forms = AllForms();
        std::map<std::array<std::uint64_t, 3>, std::size_t> classOfKey;
        for (const std::string& form : d.Forms) {
            // A new key takes the next free catalogue index, read before the form is appended; a
            // known key leaves its entry alone, so the earliest form stays the representative.
            const auto [entry, isNew] = classOfKey.try_emplace(ClassKey(form, points), d.Catalogue.size());
            if (isNew)
                d.Catalogue.push_back(form);
            d.ClassOfForm.push_back(entry->second);
        }
        return d;
    }();
    return derivation;
}

TEST(TemplatesTest, StoredTableIsTheCatalogueDerivedFromItsRule)
{
    const TDerivation& d = Derivation();
    ASSERT_EQ(d.Forms.size(), 7680u);
    // Must hold before the loop, which indexes the derived catalogue up to TemplateCount.
    ASSERT_EQ(d.Catalogue.size(), TemplateCount);
    for (std::size_t i = 0; i < TemplateCount; ++i)
        EXPECT_EQ(Templates[i], d.Catalogue[i]) << "stored index " << i + 1;
}

TEST(TemplatesTest, TellingRows)
{
    // Stored indexes count from 1, the array from 0. The rows include both sides of each change of
    // bracketing, such as 471 and 472.
    const std::pair<std::size_t, std::string_view> rows[] = {
        {1, "AB+C+D+"},   {191, "AB*C+D-"}, {265, "AB*C*D*"}, {471, "DA/B/C/"}, {472, "AB+CD+*"},
        {597, "CB/DA/-"}, {598, "ABC+/D+"}, {645, "DCB-/A+"}, {646, "ABC+D+/"}, {733, "DCB/A-/"},
    };
    for (const auto& [storedIndex, entry] : rows)
        EXPECT_EQ(Templates[storedIndex - 1], entry) << "stored index " << storedIndex;
}

TEST(TemplatesTest, EntriesFallIntoTheFourBracketingGroups)
{
    // Reduces an entry to its bracketing: "CB/DA/-" becomes "LLOLLOO".
    auto patternOf = [](std::string_view t) {
        std::string pattern;
        for (const char c : t)
            pattern += (c >= 'A' && c <= 'D') ? 'L' : 'O';
        return pattern;
    };
    // First and last are inclusive, and each range starts right after the one before. The fifth
    // bracketing, LLLLOOO, has no range.
    const std::tuple<std::size_t, std::size_t, std::string> groups[] = {
        {1, 471, "LLOLOLO"}, {472, 597, "LLOLLOO"}, {598, 645, "LLLOOLO"}, {646, 733, "LLLOLOO"}};
    for (const auto& [first, last, pattern] : groups)
        for (std::size_t storedIndex = first; storedIndex <= last; ++storedIndex)
            EXPECT_EQ(patternOf(Templates[storedIndex - 1]), pattern) << "stored index " << storedIndex;
    // However its factors are ordered and bracketed, the product of all four is one class, so it
    // may appear once only.
    EXPECT_EQ(std::count(Templates.begin(), Templates.end(), "AB*C*D*"), 1);
}

TEST(TemplatesTest, ExplanatoryExampleFormsShareTheClassOfEntry191)
{
    const TDerivation& d = Derivation();
    auto classOf = [&](const std::string& form) {
        const auto at = std::find(d.Forms.begin(), d.Forms.end(), form);
        EXPECT_NE(at, d.Forms.end()) << form;
        return d.ClassOfForm[static_cast<std::size_t>(at - d.Forms.begin())];
    };
    // (A×B)＋(C－D), C＋((A×B)－D) and D－((A×B)＋C)
    for (const std::string form : {"AB*CD-+", "CAB*D-+", "DAB*C+-"})
        EXPECT_EQ(classOf(form), 190u) << form;
}

// For every digit tuple, every form that is defined has the absolute value of its class's
// catalogue entry, which is defined too: so the catalogue reaches every value the 7680
// forms reach.
TEST(TemplatesTest, CatalogueReachesTheValuesOfAllFormsForEveryDigitTuple)
{
    const TDerivation& d = Derivation();
    // The views point into the strings of the static derivation, which outlive this test.
    std::vector<std::string_view> formViews(d.Forms.begin(), d.Forms.end());
    const TSharedNodeCatalogue allForms(formViews);
    const TSharedNodeCatalogue& catalogue = TemplatesCatalogue();
    TSharedNodeCatalogue::TNodeValues formValues, catalogueValues;
    for (int tuple = 0; tuple < 10000; ++tuple) {
        const TDigitSet digits = DigitStringOf(tuple);
        allForms.Evaluate(digits, formValues);
        catalogue.Evaluate(digits, catalogueValues);
        for (std::size_t f = 0; f < d.Forms.size(); ++f) {
            // Visits are numbered against the order of the forms: form 0 is visit 7679 and the
            // last form is visit 0. The catalogue is read the same way below.
            const TUnreducedFraction& form = allForms.ValueOfVisit(d.Forms.size() - 1 - f, formValues);
            // A zero denominator marks a division by zero. Only this direction is tested: where
            // the form is undefined, nothing is asked of its entry.
            if (form.Den == 0)
                continue;
            const TUnreducedFraction& entry = catalogue.ValueOfVisit(TemplateCount - 1 - d.ClassOfForm[f], catalogueValues);
            ASSERT_NE(entry.Den, 0) << d.Forms[f] << " at " << tuple;
            // Cross-multiplying in 64 bits compares the fractions without reducing them: 2/4 and
            // -1/2 give 4 and -4, which match up to sign.
            const std::int64_t lhs = std::int64_t{form.Num} * entry.Den;
            const std::int64_t rhs = std::int64_t{entry.Num} * form.Den;
            ASSERT_TRUE(lhs == rhs || lhs == -rhs) << d.Forms[f] << " at " << tuple;
        }
    }
}

}  // namespace
}  // namespace zelka
