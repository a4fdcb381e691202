// Turns the system's errors into the Japanese texts of the window and the page.
#include "texts/ErrorTexts.h"

#include <array>
#include <string_view>

#include "arith/ZelkaErrors.h"
#include "catalogue/Limits.h"
#include "texts/AnswerTexts.h"
#include "texts/DigitsText.h"
#include "texts/WindowTexts.h"

namespace zelka {

namespace {

// "1つ目の数字（A）" to "4つ目の数字（D）": the boxes as the user sees them, left to right.
std::string DigitBoxName(char letter)
{
    if (letter < 'A' || letter > 'D')
        return std::string("数字（") + letter + "）";
    return std::to_string(letter - 'A' + 1) + "つ目の数字（" + letter + "）";
}

// "表示する範囲の下限" or "表示する範囲の上限": the box under its caption.
std::string BoundBoxName(TBound bound)
{
    return std::string(LabelHaniCaption) + (bound == TBound::Lower ? "の下限" : "の上限");
}

std::string RangeErrorText(const std::string& boxName, long long value, long long minValue, long long maxValue)
{
    return "範囲エラー：" + boxName + "の値 " + std::to_string(value) + " は " + std::to_string(minValue) + "～" +
           std::to_string(maxValue) + " の範囲外です。";
}

}  // namespace

std::string JapaneseErrorText(const std::exception& error)
{
    if (const auto* worded = dynamic_cast<const TWordedError*>(&error))
        return worded->JapaneseText;
    if (const auto* digit = dynamic_cast<const TDigitRangeError*>(&error))
        return RangeErrorText(DigitBoxName(digit->Letter), digit->Value, digit->MinValue, digit->MaxValue);
    if (const auto* bound = dynamic_cast<const TBoundRangeError*>(&error))
        return RangeErrorText(BoundBoxName(bound->Bound), bound->Value, bound->MinValue, bound->MaxValue);
    if (dynamic_cast<const TIntegerOverflowError*>(&error))
        return "整数のオーバーフロー：" + std::string(OverflowText) + "。";
    if (dynamic_cast<const TDivisionByZeroError*>(&error))
        return "計算エラー：" + std::string(DivisionByZeroText) + "。";
    if (dynamic_cast<const TDigitsTextError*>(&error))
        return "数字エラー：0～9 の数字を4つ続けて入れてください。";
    // Nothing else is raised by the front ends' own calls; the original text helps whoever reports it.
    const std::string detail = error.what();
    if (dynamic_cast<const TRangeError*>(&error))
        return "範囲エラー：値が許される範囲の外です。\n（" + detail + "）";
    return "エラーが起きました。\n（" + detail + "）";
}

}  // namespace zelka
