// The press button: focus on left presses only, then the report.
#include "ui/PressButton.h"

#include <QMouseEvent>

namespace zelka {

TPressButton::TPressButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    // Without click focus Qt leaves the focus alone on a press; the left press takes it below.
    setFocusPolicy(Qt::TabFocus);
}

void TPressButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        setFocus(Qt::MouseFocusReason);
        QPushButton::mousePressEvent(event);  // shows the button pressed
    }
    event->accept();
    emit Pressed(event->button());
}

void TPressButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

}  // namespace zelka
