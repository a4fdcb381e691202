// Tests of four digits read from one word and written as one.
#include <gtest/gtest.h>

#include <string>

#include "texts/DigitsText.h"

namespace zelka {
namespace {

TEST(DigitsTextTest, FourDigitsReadAsTypedAndWrittenInAscii)
{
    const struct {
        std::string typed;
        TDigitSet digits;
        std::string written;
    } cases[] = {
        {"1357", {1, 3, 5, 7}, "1357"},
        {"0019", {0, 0, 1, 9}, "0019"},  // leading zeros are digits
        {"９９９９", {9, 9, 9, 9}, "9999"},
        {"１3５7", {1, 3, 5, 7}, "1357"},  // full-width and ASCII mixed
        {"7531", {7, 5, 3, 1}, "7531"},     // the order kept
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadDigitsText(c.typed), c.digits) << c.typed;
        EXPECT_EQ(DigitsText(c.digits), c.written) << c.typed;
    }
}

TEST(DigitsTextTest, AnythingButFourDigitsIsRefused)
{
    for (const std::string typed : {"", "135", "13579", "1a57", "1 57", "-135", "１３５", "\xff" "135"})
        EXPECT_THROW(ReadDigitsText(typed), TDigitsTextError) << typed;
}

}  // namespace
}  // namespace zelka
