// Tests of the renderings with ASCII operators.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "catalogue/TemplateEvaluation.h"
#include "catalogue/Templates.h"
#include "texts/AsciiOperators.h"

namespace zelka {
namespace {

TEST(AsciiOperatorsTest, SymbolsBecomeAsciiAndTheRestIsKept)
{
    const struct {
        std::string rendering;
        std::string ascii;
    } cases[] = {
        {"|((1－7)×5)÷3|", "|((1-7)*5)/3|"},
        {"|((1＋5)＋7)－3|", "|((1+5)+7)-3|"},
        {"|((A÷C)＋B)－D|", "|((A/C)+B)-D|"},
        {"＋－×÷", "+-*/"},
        {"", ""},
        {"1357", "1357"},
        // Characters that share bytes with a symbol, and an ideographic space, are not operators.
        {"＝１\u3000", "＝１\u3000"},
        {"×ö÷", "*ö/"},
        {"a+b-c*d/e", "a+b-c*d/e"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AsciiOperators(c.rendering), c.ascii) << c.rendering;
}

// Every template's rendering: plain ASCII afterwards, each symbol one character.
TEST(AsciiOperatorsTest, EveryRenderingBecomesPlainAsciiOfThirteenCharacters)
{
    for (const std::string_view t : Templates) {
        std::string rendering;
        RenderTemplate(t, {1, 3, 5, 7}, rendering);
        const std::string ascii = AsciiOperators(rendering);
        EXPECT_EQ(ascii.size(), 13u) << rendering;
        EXPECT_TRUE(std::all_of(ascii.begin(), ascii.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
            << rendering;
        EXPECT_EQ(std::count_if(ascii.begin(), ascii.end(), [](char c) { return c == '+' || c == '-' || c == '*' || c == '/'; }),
                  3)
            << rendering;
    }
}

}  // namespace
}  // namespace zelka
