// Saves pictures of the real window into a folder: at start, after a left press on 計算 and
// after a right press, each press made on the button itself, wherever the layout puts it; and
// of the practice window mid-game: two joins made, a card and an operator chosen, an answer
// checked and two hints shown.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPixmap>
#include <QTest>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "ui/PracticeWindow.h"
#include "ui/PressButton.h"
#include "ui/ZelkaPuzzleU.h"

namespace {

// The window as it is painted now, into folder/name; raises std::runtime_error if it cannot.
void SavePicture(QWidget& form, const QDir& folder, const QString& name)
{
    QApplication::processEvents();
    const QString path = folder.filePath(name);
    if (!form.grab().save(path, "PNG"))
        throw std::runtime_error("cannot write " + path.toStdString());
    std::printf("Saved %s\n", qPrintable(path));
}

// A press and release of button on Calculate, then the pointer gone from it, as a user's
// click; raises std::runtime_error with the window's error text if the press reported one.
void ClickCalculate(zelka::TFormZelka& form, Qt::MouseButton button)
{
    QString error;
    form.SetErrorReport([&error](const QString& text) { error = text; });
    QTest::mousePress(form.ButtonRun, button);
    QTest::mouseRelease(form.ButtonRun, button);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(form.ButtonRun, &leave);
    if (!error.isEmpty())
        throw std::runtime_error(error.toStdString());
}

}  // namespace

int main(int argc, char** argv)
{
    // Headless unless told otherwise: the pictures are painted, not taken from a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: window_screenshots FOLDER\n");
        return 2;
    }
    try {
        const QDir folder(arguments[1]);
        zelka::TFormZelka form;
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            throw std::runtime_error("the window was never shown");
        SavePicture(form, folder, "window-start.png");
        ClickCalculate(form, Qt::LeftButton);
        SavePicture(form, folder, "window-left-press.png");
        ClickCalculate(form, Qt::RightButton);
        SavePicture(form, folder, "window-right-press.png");

        zelka::TPracticeWindow practice(zelka::TSearchRequest{{1, 3, 5, 7}, 10, 10});
        practice.show();
        if (!QTest::qWaitForWindowExposed(&practice))
            throw std::runtime_error("the practice window was never shown");
        // 1＋5, then 6＋7, then 13 and － chosen: the cards 13 and 3 wait for the last join.
        const struct {
            int card, op;
        } clicks[] = {{0, 0}, {2, -1}, {0, 0}, {2, -1}, {0, 1}};
        for (const auto& click : clicks) {
            QTest::mouseClick(practice.ButtonCards[click.card], Qt::LeftButton);
            if (click.op >= 0)
                QTest::mouseClick(practice.ButtonOperators[click.op], Qt::LeftButton);
        }
        QTest::keyClicks(practice.EditAnswer, "(5+1+7)-3");
        QTest::mouseClick(practice.ButtonCheck, Qt::LeftButton);
        QTest::mouseClick(practice.ButtonHint, Qt::LeftButton);
        QTest::mouseClick(practice.ButtonHint, Qt::LeftButton);
        SavePicture(practice, folder, "window-practice.png");
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "window_screenshots: %s\n", error.what());
        return 1;
    }
}
