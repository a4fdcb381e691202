// Tests of naming a form by the catalogue's template that is the same function up to sign.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "arith/ZelkaErrors.h"
#include "catalogue/DigitSets.h"
#include "catalogue/TemplateEvaluation.h"
#include "catalogue/Templates.h"
#include "play/SameFunction.h"
#include "tests/support/AllForms.h"

namespace zelka {
namespace {

TEST(SameFunctionTest, EveryTemplateIsItself)
{
    for (std::size_t k = 1; k <= Templates.size(); ++k)
        EXPECT_EQ(SameFunctionTemplate(Templates[k - 1]), k) << Templates[k - 1];
}

TEST(SameFunctionTest, RewritingsUpToSign)
{
    const struct {
        std::string form;
        std::string_view template_;
    } cases[] = {
        {"DAB++C-", "AB+D+C-"},   // (D+(A+B))-C
        {"CAB+D+-", "AB+D+C-"},   // C-((A+B)+D): the same up to sign
        {"BA*DC*-", "AB*CD*-"},   // (B×A)-(D×C)
        {"DC*BA*-", "AB*CD*-"},
        {"ACB/*D+", "AC*B/D+"},   // (A×(C÷B))+D
    };
    for (const auto& c : cases) {
        const std::size_t k = SameFunctionTemplate(c.form);
        ASSERT_GE(k, 1u) << c.form;
        EXPECT_EQ(Templates[k - 1], c.template_) << c.form;
    }
}

// Each of the 7680 forms (5 bracketings × 64 operator triples × 24 letter orders) is named by a
// template with the same absolute value wherever both are defined, and together they name all 733.
TEST(SameFunctionTest, EveryFormNamesATemplateOfTheSameAbsoluteValue)
{
    const std::array<TDigitSet, 4> probes = {{{1, 3, 5, 7}, {2, 4, 8, 9}, {0, 6, 3, 6}, {9, 2, 7, 5}}};
    std::set<std::size_t> named;
    ForEachForm([&](const std::string& form) {
        const std::size_t k = SameFunctionTemplate(form);
        ASSERT_GE(k, 1u) << form;
        named.insert(k);
        for (const TDigitSet& digits : probes) {
            TFraction formValue, templateValue;
            EvaluateTemplate(form, digits, formValue);
            EvaluateTemplate(Templates[k - 1], digits, templateValue);
            if (formValue.Num != FailedValue && templateValue.Num != FailedValue) {
                EXPECT_EQ(formValue, templateValue) << form << " " << Templates[k - 1];
            }
        }
    });
    EXPECT_EQ(named.size(), Templates.size());
}

TEST(SameFunctionTest, FormsThatDoNotUseEachLetterOnceRaise)
{
    for (const std::string_view form : {"AB+C+", "AB+C+A+", "AB+C+D+E+", "AB+CD"})
        EXPECT_THROW(SameFunctionTemplate(form), TRangeError) << form;
}

// Each letter once, but not one postfix expression over "+-*/".
TEST(SameFunctionTest, FormsThatAreNotExpressionsRaise)
{
    for (const std::string_view form : {"AB%C+D+", "AB+C+D", "AB+C+D++", "ABCD++", "+AB+C+D", "AB+C+D+a", "AB+C+D/ ", "AB+C+D+-"})
        EXPECT_THROW(SameFunctionTemplate(form), TRangeError) << form;
}

}  // namespace
}  // namespace zelka
