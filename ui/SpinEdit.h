// A spin box that keeps whatever number is typed until the focus leaves it.
#pragma once

#include <QAbstractSpinBox>

#include <cstdint>

namespace zelka {

// Unlike QSpinBox it accepts a number beyond its limits while it is edited (12 in a box of
// 0 to 9), and reading Value() does not clamp. Leaving the box brings a number beyond the
// limits to the nearest limit; the arrows and the Up and Down keys step within the limits.
// Full-width digits and signs (０ to ９, ＋, －) are taken as their ASCII forms. Its arrows
// are narrower than the style's, so that the box shows four digits where the style's arrows
// leave room for three.
class TSpinEdit : public QAbstractSpinBox {
    Q_OBJECT

public:
    TSpinEdit(std::int32_t minValue, std::int32_t maxValue, std::int32_t value, QWidget* parent = nullptr);

    // The text as a signed 32-bit integer, a number beyond 32 bits as the nearest 32-bit
    // limit; MinValue() when the text is no number (empty, or a sign alone).
    std::int32_t Value() const;
    void SetValue(std::int32_t value);  // clamped to the limits
    // A number beyond the limits to the nearest limit, as leaving the box does.
    void BringIntoLimits();
    std::int32_t MinValue() const { return FMinValue; }
    std::int32_t MaxValue() const { return FMaxValue; }

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& position) const override;

protected:
    void focusOutEvent(QFocusEvent* event) override;
    StepEnabled stepEnabled() const override;

private:
    bool ParseText(std::int32_t& value) const;
    std::int32_t Clamped(std::int64_t value) const;

    std::int32_t FMinValue;
    std::int32_t FMaxValue;
};

// The width of the arrows' column in pixels at scale 1.
inline constexpr int SpinEditArrowsWidth = 9;

}  // namespace zelka
