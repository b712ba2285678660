#pragma once

#include "core/workspace/AppLanguage.h"

#include <QLocale>
#include <QString>

namespace kavori {

// The language the whole program speaks: Kavori's own texts, Qt's dialogs and buttons, and the
// layout direction. Applying a language installs its translators (the previous ones go), and Qt
// then sends QEvent::LanguageChange to every widget, which retranslates or rebuilds itself.
class InterfaceLanguage {
public:
    // Installs the translators for `language` and lays the application out right to left for a
    // right-to-left language. Nothing happens when `language` is the one applied.
    static void apply(AppLanguage language);
    static AppLanguage current();
    // The locale that names days and months for `language`: the system's for English (its own
    // date order stays) unless that is the C locale, the language's own otherwise; it writes
    // numbers in the language's digits and never groups them. Applying a language makes it the
    // default.
    static QLocale locale(AppLanguage language, const QLocale& system = QLocale::system());

    // Kavori's compiled texts for a language, embedded in the program (English has only its
    // plural forms, installed at start and kept under every other language).
    static QString translationFile(AppLanguage language);
    // Qt's own catalogue for a language from the system's Qt translations ("qtbase_pt_BR.qm"),
    // or an empty text when the system has none for it.
    static QString qtCatalogueFile(AppLanguage language);
};

} // namespace kavori
