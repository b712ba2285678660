#pragma once

// One interface language for the length of a scope, as the program installs it: Kavori's own
// compiled texts, Qt's catalogue for the language (its key names, "Strg" in German) and the
// locale that names days and writes numbers. English and the locale it had come back at the end.
// Works without a window system (the layout direction, a widget matter, is left alone).
#include "app/platform/InterfaceLanguage.h"
#include "core/workspace/AppLanguage.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace kavori::test {

class LanguageScope {
public:
    explicit LanguageScope(AppLanguage language)
        : m_before(QLocale())
    {
        if (language != AppLanguage::en) {
            install(InterfaceLanguage::qtCatalogueFile(language));
            install(InterfaceLanguage::translationFile(language));
        }
        QLocale::setDefault(InterfaceLanguage::locale(language));
    }
    ~LanguageScope()
    {
        for (const auto& translator : m_translators)
            QCoreApplication::removeTranslator(translator.get());
        QLocale::setDefault(m_before);
    }
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;

    // Whether each file asked for was found and installed.
    bool complete() const { return m_complete; }

private:
    void install(const QString& file)
    {
        if (file.isEmpty())
            return; // no Qt catalogue for this language on the system (Hindi): Qt's English keys
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(file)) {
            m_complete = false;
            return;
        }
        QCoreApplication::installTranslator(translator.get());
        m_translators.push_back(std::move(translator));
    }

    QLocale m_before;
    std::vector<std::unique_ptr<QTranslator>> m_translators;
    bool m_complete = true;
};

} // namespace kavori::test
