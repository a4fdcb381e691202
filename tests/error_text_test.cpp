// Tests of the window's Japanese error texts.
#include <gtest/gtest.h>

#include <stdexcept>

#include "ui/ErrorText.h"
#include "arith/ZelkaErrors.h"

namespace {

// Takes the error by reference to its base class, so its dynamic type survives, and turns the
// QString into UTF-8 bytes that EXPECT_EQ can compare with the literals.
std::string TextOf(const std::exception& error)
{
    return WindowErrorText(error).toStdString();
}

TEST(WindowErrorTextTest, DigitOutOfItsLimitsNamesTheBoxTheValueAndTheRange)
{
    EXPECT_EQ(TextOf(zelka::TDigitRangeError('A', 12, 0, 9)), "範囲エラー：１つ目の数字（A）の値 12 は 0～9 の範囲外です。");
    EXPECT_EQ(TextOf(zelka::TDigitRangeError('D', -1, 0, 255)), "範囲エラー：４つ目の数字（D）の値 -1 は 0～255 の範囲外です。");
    // The largest 32-bit signed value must appear in full, with no wrap or grouping of digits.
    EXPECT_EQ(TextOf(zelka::TDigitRangeError('C', 2147483647, 0, 255)),
              "範囲エラー：３つ目の数字（C）の値 2147483647 は 0～255 の範囲外です。");
}

TEST(WindowErrorTextTest, EveryKindOfErrorHasAJapaneseText)
{
    EXPECT_EQ(TextOf(zelka::TIntegerOverflowError()), "整数のオーバーフロー：計算の途中の値が32ビットの整数に収まりません。");
    EXPECT_EQ(TextOf(zelka::TDivisionByZeroError()), "0 による除算：分母が 0 になりました。");
    // The English detail follows on a second line, in full-width brackets.
    EXPECT_EQ(TextOf(zelka::TRangeError("more than 7681 result lines")),
              "範囲エラー：値が許される範囲の外です。\n（more than 7681 result lines）");
    EXPECT_EQ(TextOf(std::runtime_error("x")), "エラーが起きました。\n（x）");
}

}  // namespace
