// Tests that the shared-subexpression evaluation and the skeleton rendering give exactly
// what EvaluateTemplate and RenderTemplate give.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "arith/PavroBunsuu.h"
#include "arith/ZelkaErrors.h"
#include "catalogue/DigitSets.h"
#include "catalogue/ProgramCatalogues.h"
#include "catalogue/SharedNodeCatalogue.h"
#include "catalogue/Templates.h"

namespace zelka {
namespace {

// For all 10,000 digit tuples and all 733 templates: undefined exactly when
// EvaluateTemplate gives FailedValue, otherwise the same value once reduced; and no
// evaluation raises.
TEST(SharedNodeCatalogueTest, SameValuesAndUndefinedCasesAsEvaluateTemplate)
{
    const TSharedNodeCatalogue& catalogue = TemplatesCatalogue();
    ASSERT_EQ(catalogue.TemplateCount(), TemplateCount);
    TSharedNodeCatalogue::TNodeValues values;
    for (int tuple = 0; tuple < 10000; ++tuple) {
        const TDigitSet digits = DigitStringOf(tuple);
        // One call computes the nodes of all templates for this tuple; the loop below only reads
        // results out of values.
        catalogue.Evaluate(digits, values);
        for (std::size_t index = 0; index < TemplateCount; ++index) {
            TFraction expected;
            ASSERT_NO_THROW(EvaluateTemplate(Templates[index], digits, expected)) << Templates[index] << " at " << tuple;
            // Visits run from the last template to the first, so with 733 templates index 0 is
            // visit 732.
            const TUnreducedFraction quick = catalogue.ValueOfVisit(TemplateCount - 1 - index, values);
            // The two sides mark an undefined value differently: EvaluateTemplate gives
            // FailedValue over 1, the shared nodes give a denominator of 0.
            if (expected == TFraction{FailedValue, 1}) {
                ASSERT_EQ(quick.Den, 0) << Templates[index] << " at " << tuple;
                continue;
            }
            ASSERT_NE(quick.Den, 0) << Templates[index] << " at " << tuple;
            TFraction reduced;
            // The quick value is neither reduced nor free of signs, and the sign may sit in either
            // part. Taking both absolute values first turns -20/2 into 10/1, the form
            // EvaluateTemplate gives.
            MakeFraction(std::abs(quick.Num), std::abs(quick.Den), reduced);
            ASSERT_EQ(reduced.Num, expected.Num) << Templates[index] << " at " << tuple;
            ASSERT_EQ(reduced.Den, expected.Den) << Templates[index] << " at " << tuple;

            // -1 lies outside the range, so a value that was never written fails the comparison
            // below. As 6561 is 9 × 9 × 9 × 9, the largest result four digits can make, the range
            // turns no whole result away and the answer depends on wholeness alone.
            std::int32_t value = -1;
            const bool isInteger = IntegerValueInRange(quick, 0, 6561, value);
            ASSERT_EQ(isInteger, expected.Den == 1) << Templates[index] << " at " << tuple;
            if (isInteger) {
                ASSERT_EQ(value, expected.Num) << Templates[index] << " at " << tuple;
            }
        }
    }
}

// Digits above 9 would overflow the 32-bit products (four digits of 216 do), so they are
// refused before anything is computed, naming the first such digit.
TEST(SharedNodeCatalogueTest, EvaluateRaisesForADigitAboveNine)
{
    struct TCase {
        TDigitSet digits;
        const char* error;
    };
    // 216 is the smallest digit whose fourth power, 2176782336, passes the 32-bit limit of
    // 2147483647. In the last case B and D are both too large, and the message must name B.
    const TCase cases[] = {
        {{216, 216, 216, 216}, "range error: digit A is 216, not 0 to 9"},
        {{9, 9, 9, 10}, "range error: digit D is 10, not 0 to 9"},
        {{0, 255, 0, 12}, "range error: digit B is 255, not 0 to 9"},
    };
    const TSharedNodeCatalogue& catalogue = TemplatesCatalogue();
    for (const TCase& c : cases) {
        TSharedNodeCatalogue::TNodeValues values;
        try {
            catalogue.Evaluate(c.digits, values);
            ADD_FAILURE() << "no error for " << c.error;
        } catch (const TRangeError& error) {
            EXPECT_STREQ(error.what(), c.error);
        }
        // The check comes before values is sized, so a refused call leaves the vector empty.
        EXPECT_TRUE(values.empty()) << c.error;
    }
}

TEST(SharedNodeCatalogueTest, RangeTestHonoursBothBounds)
{
    struct TCase {
        TUnreducedFraction value;
        std::int32_t min, max;
        bool inRange;
    };
    // The absolute value is what is tested: -20/2 and 20/-2 both count as 10. 21/2 lies between 10
    // and 11 but is not whole, a zero denominator fails even in the widest range, and bounds in
    // reverse order admit nothing.
    const TCase cases[] = {
        {{-20, 2}, 10, 10, true},  {{20, -2}, 10, 10, true}, {{21, 2}, 10, 11, false},
        {{9, 1}, 10, 10, false},   {{11, 1}, 10, 10, false}, {{0, -5}, 0, 0, true},
        {{5, 0}, 0, 2147483647, false}, {{0, 0}, -2147483647 - 1, 2147483647, false},
        {{6561, 1}, 6561, 6561, true},  {{10, 1}, 11, 9, false},
    };
    for (const TCase& c : cases) {
        std::int32_t value = -1;
        EXPECT_EQ(IntegerValueInRange(c.value, c.min, c.max, value), c.inRange)
            << c.value.Num << "/" << c.value.Den << " in " << c.min << ".." << c.max;
        // The output is checked only on success. This also keeps the division below away from the
        // cases with denominator 0.
        if (c.inRange) {
            EXPECT_EQ(value, std::abs(c.value.Num / c.value.Den));
        }
    }
}

TEST(SharedNodeCatalogueTest, SameRenderingsAsRenderTemplate)
{
    const TSharedNodeCatalogue& catalogue = TemplatesCatalogue();
    for (const int tuple : {0, 1357, 1158, 9932, 9999, 4321, 1000}) {
        const TDigitSet digits = DigitStringOf(tuple);
        for (std::size_t index = 0; index < TemplateCount; ++index) {
            std::string expected;
            RenderTemplate(Templates[index], digits, expected);
            EXPECT_EQ(catalogue.RenderVisit(TemplateCount - 1 - index, digits).Text(), expected) << Templates[index];
        }
    }
}

// Over the 256 tuples of digits 0, 3, 7 and 9, which show every pattern of equal digits,
// for the catalogue written at build time and one built at run time: a template repeats a
// rendering exactly when one visited before it renders alike.
TEST(SharedNodeCatalogueTest, RepeatsRenderingExactlyWhenAnEarlierVisitRendersAlike)
{
    // Built from the same templates as the ready-made catalogue, so both must give the same
    // answers in the loop below.
    const TSharedNodeCatalogue builtAtRunTime(Templates);
    constexpr std::array<std::uint8_t, 4> Digits = {0, 3, 7, 9};
    std::size_t repeats = 0;
    for (const TSharedNodeCatalogue* catalogue : {&TemplatesCatalogue(), &builtAtRunTime})
        for (int tuple = 0; tuple < 256; ++tuple) {
            // Each digit takes two bits of the tuple, the highest pair first: 27 is 00 01 10 11 in
            // binary and gives 0, 3, 7, 9.
            const TDigitSet digits = {Digits[tuple >> 6 & 3], Digits[tuple >> 4 & 3], Digits[tuple >> 2 & 3], Digits[tuple & 3]};
            std::set<std::string> seen;
            // The visits must go in ascending order, because seen stands for the renderings of
            // earlier visits. It starts empty for each tuple and each catalogue.
            for (std::size_t visit = 0; visit < TemplateCount; ++visit) {
                const bool isNew = seen.insert(std::string(catalogue->RenderVisit(visit, digits).Text())).second;
                ASSERT_EQ(catalogue->RepeatsRendering(visit, DigitPatternOf(digits)), !isNew)
                    << int(digits[0]) << int(digits[1]) << int(digits[2]) << int(digits[3]) << " visit " << visit;
                repeats += !isNew;
            }
        }
    // Without a single repeat, a RepeatsRendering that always said no would pass the loop above.
    EXPECT_GT(repeats, 0u);
}

TEST(SharedNodeCatalogueTest, DigitPatternsTellWhichDigitsAreEqual)
{
    EXPECT_EQ(DigitPatternOf({1, 2, 3, 4}), DistinctDigitsPattern);
    EXPECT_EQ(DigitPatternOf({5, 6, 7, 8}), DistinctDigitsPattern);
    // The pattern depends on which places hold equal digits and not on the digits themselves, so
    // 1122 and 7700 agree below, while 1122, 1212 and 1221 all differ.
    EXPECT_EQ(DigitPatternOf({9, 9, 9, 9}), 0u);
    EXPECT_EQ(DigitPatternOf({1, 1, 2, 2}), DigitPatternOf({7, 7, 0, 0}));
    EXPECT_NE(DigitPatternOf({1, 1, 2, 2}), DigitPatternOf({1, 2, 1, 2}));
    EXPECT_NE(DigitPatternOf({1, 2, 1, 2}), DigitPatternOf({1, 2, 2, 1}));
}

TEST(SharedNodeCatalogueTest, SharesSubexpressions)
{
    // Four nodes for the letters and 993 for operations. Each template has three operators, so 733
    // templates without sharing would need 2199.
    EXPECT_EQ(TemplatesCatalogue().NodeCount(), 4u + 993u);
}

TEST(SharedNodeCatalogueTest, BuiltAtRunTimeFromAnyTemplates)
{
    const std::array<std::string_view, 2> templates = {"AB+C+D+", "AB*CD-/"};
    const TSharedNodeCatalogue catalogue(templates);
    EXPECT_EQ(catalogue.TemplateCount(), 2u);
    TSharedNodeCatalogue::TNodeValues values;
    catalogue.Evaluate({1, 3, 5, 7}, values);
    // Visits from the last template: (1×3)÷(5－7), then ((1＋3)＋5)＋7.
    EXPECT_EQ(values.size(), catalogue.NodeCount());
    const TUnreducedFraction first = catalogue.ValueOfVisit(0, values), second = catalogue.ValueOfVisit(1, values);
    // Multiplying across accepts the value -3/2 whether it is held as 3/-2, as -3/2 or unreduced.
    EXPECT_EQ(first.Num * 2, -3 * first.Den);
    EXPECT_EQ(second.Num, 16 * second.Den);
    // The value is negative, so the rendering puts the whole expression between bars.
    EXPECT_EQ(catalogue.RenderVisit(0, {1, 3, 5, 7}).Text(), "|(1×3)÷(5－7)|");
    // The template has only three letters, and the constructor itself must refuse it.
    EXPECT_THROW(TSharedNodeCatalogue(std::array<std::string_view, 1>{"AB+C+"}), TRangeError);
}

}  // namespace
}  // namespace zelka
