// A push button that reports every mouse press, of any mouse button, as it happens.
#pragma once

#include <QPushButton>

namespace zelka {

// Presses of a double click count too. Only a left press takes the keyboard focus, and it
// takes it before Pressed is emitted; a middle or right press leaves the focus where it is.
class TPressButton : public QPushButton {
    Q_OBJECT

public:
    explicit TPressButton(const QString& text, QWidget* parent = nullptr);

signals:
    void Pressed(Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace zelka
