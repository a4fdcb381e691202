// Tests of the result lines' and survey lines' formats.
#include <gtest/gtest.h>

#include <string>

#include "search/ResultLines.h"

namespace zelka {
namespace {

// Holds the formatters to literal texts and the short way of writing a value to the long way over
// a run of values.
TEST(FormatResultLineTest, ExpressionInTenBytesEqualsValueInThree)
{
    struct TCase {
        const char* expr;
        std::int32_t value;
        const char* line;
    };
    // Short expressions are padded on the left to ten bytes and values to three, so "ab" gets
    // eight spaces and 5 gets two. Longer ones are written whole: -1234 takes five.
    const TCase cases[] = {
        {"|((1＋5)＋7)－3|", 10, "|((1＋5)＋7)－3|= 10"},
        {"|(0×0)－(0×0)|", 0, "|(0×0)－(0×0)|=  0"},
        {"|((9×9)×9)×9|", 6561, "|((9×9)×9)×9|=6561"},
        {"|((1＋2)×3)×4|", 360, "|((1＋2)×3)×4|=360"},
        {"ab", 5, "        ab=  5"},
        {"", -3, "          = -3"},
        {"0123456789", -1234, "0123456789=-1234"},
    };
    for (const TCase& c : cases) {
        // The old text must vanish, which shows that the formatter replaces the string instead of
        // appending.
        std::string line = "old";
        FormatResultLine(c.expr, c.value, line);
        EXPECT_EQ(line, c.line);
    }
}

TEST(FormatSurveyPrefixTest, FourDigitsColonSpace)
{
    EXPECT_EQ(FormatSurveyPrefix({0, 0, 1, 9}), "0019: ");
    EXPECT_EQ(FormatSurveyPrefix({9, 9, 9, 9}), "9999: ");
}

TEST(WriteEqualsValueTest, ShortValueTextsAgreeWithTheLongWay)
{
    // This range takes in negative values and every width from one to four digits.
    for (std::int32_t value = -20; value < 1100; ++value) {
        std::array<char, 16> fast{}, slow{};
        const std::size_t fastLength = static_cast<std::size_t>(WriteEqualsValue(value, fast.data()) - fast.data());
        const std::size_t slowLength = static_cast<std::size_t>(WriteEqualsLongValue(value, slow.data()) - slow.data());
        ASSERT_EQ(std::string(fast.data(), fastLength), std::string(slow.data(), slowLength)) << value;
    }
}

}  // namespace
}  // namespace zelka
