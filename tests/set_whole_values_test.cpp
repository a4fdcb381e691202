// Tests of each digit set's whole numbers: all 715 sets against every one of the 7680 ways to
// join four digits, and a few sets by hand.
#include <gtest/gtest.h>

#include <bit>
#include <set>
#include <vector>

#include "catalogue/DigitSets.h"
#include "catalogue/TemplateEvaluation.h"
#include "stats/SetWholeValues.h"
#include "tests/support/AllForms.h"

namespace {

using zelka::TWholeValues;

// The numbers in the first words of values.
std::set<std::int32_t> NumbersOf(const TWholeValues& values, std::size_t words)
{
    std::set<std::int32_t> numbers;
    // Bit b of word w stands for the number 64w + b, so bit 17 of word 1 is 81. Clearing the
    // lowest set bit on each pass runs the inner loop once for each number. Words past the given
    // count are not read.
    for (std::size_t w = 0; w < words; ++w)
        for (std::uint64_t bits = values[w]; bits != 0; bits &= bits - 1)
            numbers.insert(static_cast<std::int32_t>(64 * w + static_cast<std::size_t>(std::countr_zero(bits))));
    return numbers;
}

TEST(SetWholeValuesTest, EverySetMakesTheWholeAbsoluteValuesOfAllForms)
{
    std::vector<std::string> forms;
    ForEachForm([&](const std::string& form) { forms.push_back(form); });
    // Stops here if the list is not complete, since the expected numbers are only as good as the
    // forms behind them.
    ASSERT_EQ(forms.size(), 7680u);
    for (const zelka::TDigitSet& digits : zelka::AllDigitSets) {
        std::set<std::int32_t> expected;
        for (const std::string& form : forms) {
            zelka::TFraction value;
            zelka::EvaluateTemplate(form, digits, value);
            // Both tests are needed: a failed evaluation also has denominator 1, so the
            // denominator alone would let FailedValue in as a number.
            if (value.Num != zelka::FailedValue && value.Den == 1)
                expected.insert(value.Num);
        }
        TWholeValues values;
        values.fill(~std::uint64_t{0});  // whatever was there before
        // Any word within the returned count that was not overwritten would still be all ones and
        // show up as 64 numbers too many.
        const std::size_t words = zelka::MakeSetWholeValues(digits, values);
        ASSERT_EQ(NumbersOf(values, words), expected) << int{digits[0]} << int{digits[1]} << int{digits[2]} << int{digits[3]};
    }
}

TEST(SetWholeValuesTest, SetsCheckedByHand)
{
    struct TCase {
        zelka::TDigitSet digits;
        std::set<std::int32_t> numbers;
    };
    // For four nines, 6561 is 9 × 9 × 9 × 9, 1458 is 9 × (9 × 9 + 9 × 9), and 7 is 9 - (9 + 9) ÷
    // 9.
    const TCase cases[] = {
        {{0, 0, 0, 0}, {0}},               // every division is by zero
        {{1, 1, 1, 1}, {0, 1, 2, 3, 4}},
        {{0, 0, 0, 9}, {0, 9}},            // 9 ± 0, 9 × 0, 0 ÷ 9
        {{9, 9, 9, 9}, {0,  1,  2,   3,   7,   8,   9,   10,  11,  17,  18,  19,  36,   63,  72, 80,
                       81, 82, 90, 99, 153, 162, 171, 243, 324, 648, 720, 738, 810, 1458, 6561}},
    };
    for (const TCase& c : cases) {
        TWholeValues values;
        const std::size_t words = zelka::MakeSetWholeValues(c.digits, values);
        EXPECT_EQ(NumbersOf(values, words), c.numbers) << int{c.digits[0]} << int{c.digits[1]} << int{c.digits[2]} << int{c.digits[3]};
    }
}

}  // namespace
