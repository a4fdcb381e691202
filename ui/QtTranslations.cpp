// Finds and installs Qt's own translation catalogue for a locale.
#include "ui/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace zelka {

QTranslator* InstallQtTranslations(const QLocale& locale)
{
    // qtbase holds the widgets' texts; Debian installs it with the other Qt catalogues.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(translator))
        return translator;
    delete translator;
    return nullptr;
}

}  // namespace zelka
