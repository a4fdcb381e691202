// Start-up to first paint as a whole process: the program's window with Qt's translations, as
// the program starts it, or with --minimal a plain Qt Widgets window, shown offscreen; the
// process ends once the window has been painted. scripts/bench times the two in turns.
#include <QApplication>
#include <QEvent>
#include <QLocale>
#include <QObject>
#include <QWidget>

#include <cstring>
#include <memory>

#include "ui/QtTranslations.h"
#include "ui/ZelkaPuzzleU.h"

namespace {

// Ends the application once the widget it watches has had its first paint event; the quit
// is queued, so the paint and its flush to the window complete first.
class TQuitAfterPaint final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool minimal = argc > 1 && std::strcmp(argv[1], "--minimal") == 0;
    QApplication application(argc, argv);
    if (!minimal)
        zelka::InstallQtTranslations(QLocale::system());  // as the program does
    const std::unique_ptr<QWidget> window =
        minimal ? std::make_unique<QWidget>() : std::unique_ptr<QWidget>(std::make_unique<zelka::TFormZelka>());
    TQuitAfterPaint quitAfterPaint;
    window->installEventFilter(&quitAfterPaint);
    window->show();
    return QApplication::exec();
}
