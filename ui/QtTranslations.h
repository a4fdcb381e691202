// Qt's own texts in the user's language: the standard context menus, the file dialog.
#pragma once

class QLocale;
class QTranslator;

namespace zelka {

// Installs Qt's own translations for locale into the application, which owns them; the
// translator installed, or nullptr when Qt has none for the locale's languages.
QTranslator* InstallQtTranslations(const QLocale& locale);

}  // namespace zelka
