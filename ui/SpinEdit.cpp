// The spin box's reading, clamping and stepping.
#include "SpinEdit.h"

#include <QLineEdit>

#include <algorithm>

TSpinEdit::TSpinEdit(std::int32_t minValue, std::int32_t maxValue, std::int32_t value, QWidget* parent)
    : QAbstractSpinBox(parent), FMinValue(minValue), FMaxValue(maxValue)
{
    SetValue(value);
}

bool TSpinEdit::ParseText(std::int32_t& value) const
{
    bool ok = false;
    const int parsed = text().toInt(&ok);  // an optional sign and decimal digits, 32 bits
    if (ok)
        value = parsed;
    return ok;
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
QValidator::State TSpinEdit::validate(QString& input, int& /*position*/) const
{
    const bool allowed = std::all_of(input.cbegin(), input.cend(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || c == u'-' || c == u'+';
    });
    return allowed ? QValidator::Acceptable : QValidator::Invalid;
}

void TSpinEdit::focusOutEvent(QFocusEvent* event)
{
    std::int32_t value;
    if (ParseText(value) && (value < FMinValue || value > FMaxValue))
        SetValue(value);
    QAbstractSpinBox::focusOutEvent(event);
}
