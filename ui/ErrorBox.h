// The window's report of an error: a message box with the program's title and the core's text.
#pragma once

#include <QString>

class QWidget;

namespace zelka {

// Shows text in a modal box over parent, named "ErrorBox" (its one button closes it).
void ShowErrorBox(QWidget* parent, const QString& text);

}  // namespace zelka
