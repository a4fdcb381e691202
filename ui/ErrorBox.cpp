// The error box, as the main window and its dialogs show it.
#include "ui/ErrorBox.h"

#include <QMessageBox>

#include "texts/WindowTexts.h"
#include "ui/CoreText.h"

namespace zelka {

void ShowErrorBox(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, Utf8Text(Title), text, QMessageBox::NoButton, parent);
    box.setObjectName("ErrorBox");
    box.setDefaultButton(box.addButton(Utf8Text(ErrorBoxButtonCaption), QMessageBox::AcceptRole));
    box.exec();
}

}  // namespace zelka
