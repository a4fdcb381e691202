// Tests of the Japanese error texts of the window and the page.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "arith/ZelkaErrors.h"
#include "catalogue/Limits.h"
#include "texts/DigitsText.h"
#include "texts/ErrorTexts.h"

namespace zelka {
namespace {

// The letter picks the ordinal, so 'C' gives 3つ目, while a letter past 'D' gets no ordinal and only
// its name in brackets. The limits printed are those the error carries: 'D' with 0 and 255 reads
// 0～255, not the 0～9 of the window's boxes.
TEST(JapaneseErrorTextTest, DigitOutOfItsLimitsNamesTheBoxTheValueAndTheRange)
{
    const struct {
        TDigitRangeError error;
        std::string text;
    } cases[] = {
        {{'A', 12, 0, 9}, "範囲エラー：1つ目の数字（A）の値 12 は 0～9 の範囲外です。"},
        {{'B', 10, 0, 9}, "範囲エラー：2つ目の数字（B）の値 10 は 0～9 の範囲外です。"},
        {{'C', 2147483647, 0, 255}, "範囲エラー：3つ目の数字（C）の値 2147483647 は 0～255 の範囲外です。"},
        {{'D', -1, 0, 255}, "範囲エラー：4つ目の数字（D）の値 -1 は 0～255 の範囲外です。"},
        {{'E', 5, 0, 4}, "範囲エラー：数字（E）の値 5 は 0～4 の範囲外です。"},  // no box of the window
    };
    for (const auto& c : cases)
        EXPECT_EQ(JapaneseErrorText(c.error), c.text);
}

// TBound alone decides between 下限 and 上限; value and limits are printed as given, so -1 keeps its
// ASCII minus sign.
TEST(JapaneseErrorTextTest, BoundOutOfItsLimitsNamesTheBoxTheValueAndTheRange)
{
    const struct {
        TBoundRangeError error;
        std::string text;
    } cases[] = {
        {{TBound::Lower, -1, 0, 6561}, "範囲エラー：表示する範囲の下限の値 -1 は 0～6561 の範囲外です。"},
        {{TBound::Upper, 7000, 0, 6561}, "範囲エラー：表示する範囲の上限の値 7000 は 0～6561 の範囲外です。"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JapaneseErrorText(c.error), c.text);
}

TEST(JapaneseErrorTextTest, EveryKindOfErrorHasAJapaneseText)
{
    EXPECT_EQ(JapaneseErrorText(TIntegerOverflowError()), "整数のオーバーフロー：計算の途中の値が32ビットの整数に収まりません。");
    EXPECT_EQ(JapaneseErrorText(TDivisionByZeroError()), "計算エラー：0 で割っています。");
    // The English message handed to this error must not show up in the Japanese text.
    EXPECT_EQ(JapaneseErrorText(TDigitsTextError("'135' is not four decimal digits")),
              "数字エラー：0～9 の数字を4つ続けて入れてください。");
    // Here the message is kept, on a second line in full-width brackets, as it alone tells which
    // limit was passed.
    EXPECT_EQ(JapaneseErrorText(TRangeError("more than 7681 result lines")),
              "範囲エラー：値が許される範囲の外です。\n（more than 7681 result lines）");
    EXPECT_EQ(JapaneseErrorText(TZelkaError("x")), "エラーが起きました。\n（x）");
    EXPECT_EQ(JapaneseErrorText(std::runtime_error("x")), "エラーが起きました。\n（x）");
    // The bracketed part is what() of the standard library, whose wording is
    // implementation-defined.
    EXPECT_EQ(JapaneseErrorText(std::bad_alloc()), "エラーが起きました。\n（std::bad_alloc）");
}

}  // namespace
}  // namespace zelka
