// The spin box's reading, clamping and stepping, and its narrow arrows.
#include "ui/SpinEdit.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionComplex>

#include <algorithm>
#include <limits>

namespace zelka {

namespace {

// The application's style with the spin boxes' arrows narrowed to SpinEditArrowsWidth and
// the text field widened by as much, and to one pixel from the box's left edge.
class TNarrowArrowsStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override
    {
        QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        if (control != CC_SpinBox)
            return rect;
        const QRect arrows = QProxyStyle::subControlRect(control, option, SC_SpinBoxUp, widget);
        const int narrowing = std::max(0, arrows.width() - SpinEditArrowsWidth);
        switch (part) {
        case SC_SpinBoxUp:
        case SC_SpinBoxDown:
            rect.setLeft(rect.left() + narrowing);
            break;
        case SC_SpinBoxEditField:
            rect.setRight(rect.right() + narrowing);
            rect.setLeft(std::min(rect.left(), option->rect.left() + 1));
            break;
        default:
            break;
        }
        return rect;
    }
};

// One style for every spin box, made for the application's style when first needed and owned
// by the application.
QStyle* NarrowArrowsStyle()
{
    static QPointer<QStyle> style;
    if (!style) {
        style = new TNarrowArrowsStyle(QApplication::style()->name());
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

// Full-width digits and signs, as a Japanese input method types them, as ASCII.
QString AsciiDigitsAndSigns(QString text)
{
    for (QChar& c : text) {
        if (c >= u'０' && c <= u'９')
            c = QChar(u'0' + (c.unicode() - u'０'));
        else if (c == u'＋')
            c = u'+';
        else if (c == u'－')
            c = u'-';
    }
    return text;
}

}  // namespace

TSpinEdit::TSpinEdit(std::int32_t minValue, std::int32_t maxValue, std::int32_t value, QWidget* parent)
    : QAbstractSpinBox(parent), FMinValue(minValue), FMaxValue(maxValue)
{
    setStyle(NarrowArrowsStyle());
    // The text field's own two pixels each side go; the frame stays apart from the text.
    lineEdit()->setTextMargins(-2, 0, -2, 0);
    SetValue(value);
}

bool TSpinEdit::ParseText(std::int32_t& value) const
{
    // An optional sign and decimal digits. Beyond 32 bits the number reads as the nearest
    // 32-bit limit rather than as no number, so that 99999999999 stays a large number.
    const QString digits = AsciiDigitsAndSigns(text());
    qsizetype position = 0;
    const bool negative = digits.startsWith(u'-');
    if (negative || digits.startsWith(u'+'))
        ++position;
    if (position == digits.size())
        return false;
    constexpr std::int64_t Saturation = std::int64_t{1} << 31;
    std::int64_t magnitude = 0;
    for (; position < digits.size(); ++position) {
        const QChar c = digits[position];
        if (c < u'0' || c > u'9')
            return false;
        magnitude = std::min(Saturation, magnitude * 10 + (c.unicode() - u'0'));
    }
    value = static_cast<std::int32_t>(std::clamp<std::int64_t>(negative ? -magnitude : magnitude,
                                                               std::numeric_limits<std::int32_t>::min(),
                                                               std::numeric_limits<std::int32_t>::max()));
    return true;
}

std::int32_t TSpinEdit::Clamped(std::int64_t value) const
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, FMinValue, FMaxValue));
}

std::int32_t TSpinEdit::Value() const
{
    std::int32_t value = FMinValue;
    ParseText(value);
    return value;
}

void TSpinEdit::SetValue(std::int32_t value)
{
    lineEdit()->setText(QString::number(Clamped(value)));
}

void TSpinEdit::stepBy(int steps)
{
    SetValue(Clamped(std::int64_t{Value()} + steps));
    selectAll();
}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const
{
    return StepUpEnabled | StepDownEnabled;
}

// Any run of digits and signs can be typed; whether it is a number is decided on reading.
// Full-width ones are turned into ASCII as they are typed.
QValidator::State TSpinEdit::validate(QString& input, int& /*position*/) const
{
    input = AsciiDigitsAndSigns(input);
    const bool allowed = std::all_of(input.cbegin(), input.cend(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || c == u'-' || c == u'+';
    });
    return allowed ? QValidator::Acceptable : QValidator::Invalid;
}

void TSpinEdit::BringIntoLimits()
{
    std::int32_t value;
    if (ParseText(value) && (value < FMinValue || value > FMaxValue))
        SetValue(value);
}

void TSpinEdit::focusOutEvent(QFocusEvent* event)
{
    BringIntoLimits();
    QAbstractSpinBox::focusOutEvent(event);
}

}  // namespace zelka
