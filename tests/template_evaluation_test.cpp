// Tests of ApplyOperator, EvaluateTemplate, RenderTemplate, OperatorSymbol and templates'
// fingerprints.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <set>
#include <string>

#include "arith/ZelkaErrors.h"
#include "catalogue/FunctionFingerprint.h"
#include "catalogue/TemplateEvaluation.h"
#include "catalogue/Templates.h"

namespace zelka {

// GoogleTest finds PrintTo through the namespace of its argument, so it stands in zelka beside
// TFraction and not in the unnamed namespace. A failed comparison then shows a fraction such as
// 3/2.
void PrintTo(const TFraction& f, std::ostream* os)
{
    *os << f.Num << "/" << f.Den;
}

namespace {

const TFraction Failed{FailedValue, 1};

TEST(OperatorSymbolTest, FullWidthSymbolsAndNothingForOtherCharacters)
{
    const std::pair<char, std::string> cases[] = {{'+', "＋"}, {'-', "－"}, {'*', "×"}, {'/', "÷"}};
    for (const auto& [op, symbol] : cases) {
        // Old text in s tells the two outcomes apart: an operator's symbol replaces it, any other
        // character leaves it as it is.
        std::string s = "unchanged";
        OperatorSymbol(op, s);
        EXPECT_EQ(s, symbol) << op;
    }
    for (const char other : {'A', '%', ' ', '\0'}) {
        std::string s = "unchanged";
        OperatorSymbol(other, s);
        EXPECT_EQ(s, "unchanged") << int(other);
    }
}

TEST(OperatorSymbolTest, SymbolsAreTheFullWidthCodePoints)
{
    // Spelled as UTF-8 bytes, the expected symbols do not depend on how the compiler reads this
    // source file. The first two take three bytes, the others two.
    EXPECT_EQ(OperatorSymbolText('+'), "\xEF\xBC\x8B");  // U+FF0B
    EXPECT_EQ(OperatorSymbolText('-'), "\xEF\xBC\x8D");  // U+FF0D
    EXPECT_EQ(OperatorSymbolText('*'), "\xC3\x97");      // U+00D7
    EXPECT_EQ(OperatorSymbolText('/'), "\xC3\xB7");      // U+00F7
}

TEST(ApplyOperatorTest, OperationsAndFailedValue)
{
    struct TCase {
        TFraction left, right;
        char op;
        TFraction expected;
    };
    // The limit applies to what goes in, not to what comes out: 8999 + 1 may give 9000, but 9000 +
    // 1 fails. Failure also wins over arithmetic shortcuts, so a failed operand times 0 is not 0.
    const TCase cases[] = {
        {{1, 2}, {1, 3}, '+', {5, 6}},
        {{1, 2}, {1, 3}, '-', {1, 6}},
        {{1, 2}, {1, 3}, '*', {1, 6}},
        {{1, 2}, {1, 3}, '/', {3, 2}},
        {{-729, 1}, {-8999, 1}, '+', {-9728, 1}},  // negative numerators pass the limit
        {{8999, 1}, {1, 1}, '+', {9000, 1}},       // just below the limit
        {{1, 2}, {0, 1}, '/', Failed},             // division by zero
        {{9000, 1}, {1, 1}, '+', Failed},          // an operand at the limit
        {{1, 1}, {9000, 1}, '*', Failed},
        {Failed, {0, 1}, '*', Failed},             // an undefined operand carries upward
        {{0, 1}, Failed, '/', Failed},
        {{1, 1}, {1, 1}, '%', Failed},             // not an operator
    };
    for (const TCase& c : cases) {
        // No case expects 77/78, so a call that forgot to write its result would be noticed.
        TFraction out{77, 78};
        ApplyOperator(c.left, c.right, c.op, out);
        EXPECT_EQ(out, c.expected) << c.left.Num << "/" << c.left.Den << " " << c.op << " " << c.right.Num << "/" << c.right.Den;
    }
}

TEST(ApplyOperatorTest, ResultMayBeWrittenOverTheLeftOperand)
{
    // Output and left operand are the same object, so both parts of the operand must be read
    // before either is overwritten. 8 ÷ (-4/5) is 40/-4, which reduces to -10/1 with the sign in
    // the numerator.
    TFraction f{8, 1};
    ApplyOperator(f, TFraction{-4, 5}, '/', f);
    EXPECT_EQ(f, (TFraction{-10, 1}));
}

// One table serves evaluation and rendering. The letters A to D of t pick digits[0] to digits[3],
// and value is the absolute value.
struct TTemplateCase {
    const char* t;
    TDigitSet digits;
    TFraction value;
    const char* rendering;
};

// Templates are postfix. "DAC/B-/" with {1, 1, 5, 8} takes 8, 1 and 5, divides to 1/5, subtracts 1
// to get -4/5, and 8 ÷ (-4/5) = -10 is expected as 10. Rows with a division by zero fail in value
// but still render, since rendering does no arithmetic.
const TTemplateCase TemplateCases[] = {
    {"DCB/A-/", {1, 1, 5, 8}, {2, 1}, "|8÷((5÷1)－1)|"},
    {"DAC/B-/", {1, 1, 5, 8}, {10, 1}, "|8÷((1÷5)－1)|"},
    {"AB+C+D+", {1, 1, 5, 8}, {15, 1}, "|((1＋1)＋5)＋8|"},
    {"AB/CD-/", {1, 1, 5, 8}, {1, 3}, "|(1÷1)÷(5－8)|"},
    {"AB-CD-/", {1, 1, 5, 8}, {0, 1}, "|(1－1)÷(5－8)|"},
    {"AB/C+D+", {0, 0, 0, 0}, {FailedValue, 1}, "|((0÷0)＋0)＋0|"},
    {"AB+C+D+", {0, 0, 0, 0}, {0, 1}, "|((0＋0)＋0)＋0|"},
    {"AB-CD-/", {1, 2, 3, 3}, {FailedValue, 1}, "|(1－2)÷(3－3)|"},
    {"AB*C*D*", {9, 9, 9, 9}, {6561, 1}, "|((9×9)×9)×9|"},
    {"AB*CD-+", {1, 2, 3, 4}, {1, 1}, "|(1×2)＋(3－4)|"},
    {"ABC+/D+", {1, 2, 3, 4}, {21, 5}, "|(1÷(2＋3))＋4|"},
    {"ABC+D+/", {1, 2, 3, 4}, {1, 9}, "|1÷((2＋3)＋4)|"},
    {"ABCD+++", {1, 2, 3, 4}, {10, 1}, "|1＋(2＋(3＋4))|"},
    {"DCBA---", {1, 2, 3, 4}, {2, 1}, "|4－(3－(2－1))|"},
};

TEST(EvaluateTemplateTest, ExactAbsoluteValue)
{
    for (const TTemplateCase& c : TemplateCases) {
        TFraction out{77, 78};
        EvaluateTemplate(c.t, c.digits, out);
        EXPECT_EQ(out, c.value) << c.t;
    }
}

TEST(RenderTemplateTest, FullyBracketedWithBars)
{
    for (const TTemplateCase& c : TemplateCases) {
        std::string out = "old";
        RenderTemplate(c.t, c.digits, out);
        EXPECT_EQ(out, c.rendering) << c.t;
    }
}

TEST(RenderTemplateTest, DigitsAreWrittenInDecimal)
{
    std::string out;
    // The entries are numbers, not characters: 12 and 255 must come out with all their digits, and
    // values above 9 are not refused.
    RenderTemplate("AB+C+D+", {12, 0, 255, 7}, out);
    EXPECT_EQ(out, "|((12＋0)＋255)＋7|");
}

// Thirteen characters each: 4 digits, 3 operator symbols, 2 pairs of brackets and 2 bars.
TEST(RenderTemplateTest, EveryCatalogueRenderingHasThirteenCharacters)
{
    for (const std::string_view t : Templates) {
        std::string out;
        RenderTemplate(t, {1, 2, 3, 4}, out);
        // Counts characters, not bytes: in UTF-8 every byte after the first of a character has the
        // form 10xxxxxx, and those are skipped. A ＋ of three bytes counts as one.
        const auto characters = std::count_if(out.begin(), out.end(), [](char c) { return (c & 0xC0) != 0x80; });
        EXPECT_EQ(characters, 13) << t;
        // Three operations give only two pairs of brackets because the outermost one is written
        // without any.
        EXPECT_EQ(std::count(out.begin(), out.end(), '('), 2) << t;
        EXPECT_EQ(out.front(), '|');
        EXPECT_EQ(out.back(), '|');
    }
}

TEST(EvaluateTemplateTest, MalformedTemplatesRaiseRangeErrors)
{
    // Among these are operators short of an operand ("A+"), letters left unjoined ("ABCD"), and
    // "ABCDA++++", which balances but has five letters. A lone "A" is refused as well.
    for (const char* t : {"AE+C+D+", "Ab+", "ABCDA++++", "A+", "+", "", "ABCD", "ABCD+", "AB", "A"}) {
        TFraction out{77, 78};
        EXPECT_THROW(EvaluateTemplate(t, {1, 2, 3, 4}, out), TRangeError) << t;
        // An error must leave the output as it was, so the result may be stored only after the
        // whole template has been accepted.
        EXPECT_EQ(out, (TFraction{77, 78})) << t;
    }
}

TEST(EvaluateTemplateTest, OtherCharactersActAsFailingOperators)
{
    TFraction out;
    // The % takes two operands like an operator, so the template still balances and nothing is
    // thrown. Its result is the failed value, which the two additions carry to the end.
    EvaluateTemplate("AB%C+D+", {1, 2, 3, 4}, out);
    EXPECT_EQ(out, Failed);
}

TEST(RenderTemplateTest, MalformedTemplatesRaiseRangeErrors)
{
    // "AB%C+D+" is an error here although EvaluateTemplate accepts it: evaluation has a failed
    // value to return, while % has no symbol to write.
    for (const char* t : {"AB%C+D+", "AE+", "ABCDA++++", "A+", "AB", "A", ""}) {
        std::string out = "old";
        EXPECT_THROW(RenderTemplate(t, {1, 2, 3, 4}, out), TRangeError) << t;
        EXPECT_EQ(out, "old") << t;
    }
}

TEST(EvaluateTemplateTest, SignedValueKeepsTheSignTheAbsoluteValueDrops)
{
    struct TCase {
        std::string_view t;
        TDigitSet digits;
        TFraction signedValue;
    };
    // By hand: 1 - 3 - 5 - 7 = -14; (1 - 3) ÷ (5 + 7) = -2/12 = -1/6; 1 × 3 + 5 × 7 = 38; and 8 ÷
    // (3 - 3) has no value, so adding 2 leaves it failed.
    const TCase cases[] = {
        {"AB-C-D-", {1, 3, 5, 7}, {-14, 1}},
        {"AB-CD+/", {1, 3, 5, 7}, {-1, 6}},
        {"AB*CD*+", {1, 3, 5, 7}, {38, 1}},
        {"ABC-/D+", {8, 3, 3, 2}, {FailedValue, 1}},
    };
    for (const TCase& c : cases) {
        TFraction signedValue, absolute;
        EvaluateTemplateSigned(c.t, c.digits, signedValue);
        EvaluateTemplate(c.t, c.digits, absolute);
        EXPECT_EQ(signedValue, c.signedValue) << c.t;
        EXPECT_EQ(absolute, (TFraction{c.signedValue.Num < 0 ? -c.signedValue.Num : c.signedValue.Num, c.signedValue.Den})) << c.t;
    }
}

// The parser and the fingerprint are constexpr: tables can be worked out by the compiler.
static_assert(FingerprintOf("AB+C*") == FingerprintOf("CBA+*"));
// The two differ in sign and so are two functions, although EvaluateTemplate, which drops the
// sign, gives the same number for both.
static_assert(FingerprintOf("AB-") != FingerprintOf("BA-"));

TEST(FunctionFingerprintTest, OneFunctionExactlyWhenTheFingerprintsAreEqual)
{
    struct TCase {
        std::string_view first, second;
        bool oneFunction;
    };
    // Templates are compared as functions of their letters, not as text: (A - B) × C and A × C - B
    // × C agree for all values. All templates that are nowhere defined count as one function,
    // whatever letters they use.
    const TCase cases[] = {
        {"AB+", "BA+", true},
        {"AB-", "BA-", false},           // one is the other's negation
        {"AB/", "BA/", false},
        {"AB/C/", "ABC*/", true},
        {"AB*CD*+", "DC*BA*+", true},
        {"AB-C*", "AC*BC*-", true},      // distributed
        {"AB+C/", "AC/BC/+", true},
        {"AB+C+D+", "AB+C+D-", false},
        {"AB+C+D*", "AB+C*D+", false},
        {"AA-B/", "BB-", true},          // 0 where defined
        {"BAA-/", "CDD-/", true},        // nowhere defined
        {"BAA-/", "AA-", false},         // a division by zero is not the value 0
        {"BAAA-//", "BAA-/", true},      // dividing by a value that divides by zero does too
        {"AA-AA-/", "BAA-/", true},      // 0 ÷ 0
        {"AAA-/B+", "BAA-/", true},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(FingerprintOf(c.first) == FingerprintOf(c.second), c.oneFunction) << c.first << " " << c.second;
}

// Each entry is the value at its point: the operation's inverse, applied to it, gives A.
TEST(FunctionFingerprintTest, EntriesAreTheValuesAtThePoints)
{
    const auto sum = [](std::uint64_t x, std::uint64_t y) { return (x + y) % FingerprintPrime; };
    // The checks undo each operation because the entries are residues. Modulo 7, for instance, 2 -
    // 3 is 6, and 6 + 3 = 9 gives 2 again; 2 ÷ 3 is 2 × 5 = 3, and 3 × 3 = 9 gives 2 again.
    const TFingerprint difference = FingerprintOf("AB-"), quotient = FingerprintOf("AB/"), product = FingerprintOf("AB*"),
                       nested = FingerprintOf("AB/C/"), total = FingerprintOf("AB+");
    for (std::size_t point = 0; point < FingerprintPointCount; ++point) {
        const std::uint64_t a = FingerprintPoints[point][0], b = FingerprintPoints[point][1], c = FingerprintPoints[point][2];
        EXPECT_EQ(sum(difference[point], b), a) << point;
        EXPECT_EQ(ModularProduct(quotient[point], b), a) << point;
        EXPECT_EQ(ModularProduct(product[point], ModularInverse(b)), a) << point;
        EXPECT_EQ(ModularProduct(ModularProduct(nested[point], c), b), a) << point;
        EXPECT_EQ(total[point], sum(a, b)) << point;
        // The product check above relies on ModularInverse, so the inverse is checked by itself
        // too.
        EXPECT_EQ(ModularProduct(ModularInverse(b), b), 1u) << point;
    }
    // A division by zero marks the entry at each point with UndefinedResidue, whereas (A - A) × B
    // is defined and gives plain zeros; the two must stay distinguishable.
    EXPECT_EQ(FingerprintOf("BAA-/"), (TFingerprint{UndefinedResidue, UndefinedResidue}));
    EXPECT_EQ(FingerprintOf("AA-B*"), (TFingerprint{0, 0}));
}

// The catalogue's templates are 733 functions, defined at the points.
TEST(FunctionFingerprintTest, TemplatesHaveDistinctDefinedFingerprints)
{
    std::set<TFingerprint> fingerprints;
    for (const std::string_view t : Templates) {
        const TFingerprint fingerprint = FingerprintOf(t);
        // A defined value is a remainder modulo the prime and therefore lies below it.
        for (const std::uint64_t residue : fingerprint)
            EXPECT_LT(residue, FingerprintPrime) << t;
        fingerprints.insert(fingerprint);
    }
    // The set drops equal fingerprints, so two templates for the same function would make it
    // smaller than the catalogue.
    EXPECT_EQ(fingerprints.size(), Templates.size());
}

TEST(FunctionFingerprintTest, MalformedTemplatesRaiseRangeErrors)
{
    // Called at run time, a malformed template throws; in a constant expression it would stop the
    // build. As in RenderTemplate, and unlike EvaluateTemplate, an unknown operator such as % is
    // an error.
    for (const char* t : {"AB%C+D+", "AE+", "Ab+", "ABCDA++++", "A+", "+", "", "AB", "A", "ABCD+"})
        EXPECT_THROW(FingerprintOf(t), TRangeError) << t;
}

}  // namespace
}  // namespace zelka
