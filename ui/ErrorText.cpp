// Turns the core's errors into the window's Japanese texts.
#include "ui/ErrorText.h"

#include "arith/ZelkaErrors.h"

namespace {

// "１つ目" to "４つ目" for A to D: the boxes as the user sees them, left to right.
QString DigitBoxName(char letter)
{
    const QChar ordinal(u'１' + (letter - 'A'));
    return QString("%1つ目の数字（%2）").arg(ordinal).arg(QChar(letter));
}

}  // namespace

QString WindowErrorText(const std::exception& error)
{
    if (const auto* digit = dynamic_cast<const zelka::TDigitRangeError*>(&error))
        return QString("範囲エラー：%1の値 %2 は %3～%4 の範囲外です。")
            .arg(DigitBoxName(digit->Letter))
            .arg(digit->Value)
            .arg(digit->MinValue)
            .arg(digit->MaxValue);
    if (dynamic_cast<const zelka::TIntegerOverflowError*>(&error))
        return "整数のオーバーフロー：計算の途中の値が32ビットの整数に収まりません。";
    if (dynamic_cast<const zelka::TDivisionByZeroError*>(&error))
        return "0 による除算：分母が 0 になりました。";
    // Nothing else is raised by the window's own code; the original text helps whoever reports it.
    const QString detail = QString::fromUtf8(error.what());
    if (dynamic_cast<const zelka::TRangeError*>(&error))
        return "範囲エラー：値が許される範囲の外です。\n（" + detail + "）";
    return "エラーが起きました。\n（" + detail + "）";
}
