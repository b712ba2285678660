#include "InterfaceLanguage.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kavori {

namespace {

struct InterfaceLanguageState {
    AppLanguage language = AppLanguage::en;
    QTranslator* own = nullptr;
    QTranslator* qt = nullptr;
};

InterfaceLanguageState& interfaceLanguageState()
{
    static InterfaceLanguageState state;
    return state;
}

QTranslator* installTranslatorFile(const QString& file)
{
    if (file.isEmpty())
        return nullptr;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(file)) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

void removeTranslator(QTranslator*& translator)
{
    if (!translator)
        return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
}

} // namespace

QString InterfaceLanguage::translationFile(AppLanguage language)
{
    return QStringLiteral(":/i18n/kavori_") + appLanguage::rawValue(language) + QStringLiteral(".qm");
}

QString InterfaceLanguage::qtCatalogueFile(AppLanguage language)
{
    const QString name = QStringLiteral("qtbase_") + QLocale(appLanguage::rawValue(language)).name();
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // "qtbase_de_DE" has no file of its own: the language alone ("qtbase_de") is what Qt ships.
    for (QString candidate = name; !candidate.isEmpty();) {
        const QString path = folder + QLatin1Char('/') + candidate + QStringLiteral(".qm");
        if (QFileInfo::exists(path))
            return path;
        const qsizetype cut = candidate.lastIndexOf(QLatin1Char('_'));
        candidate = cut > int(qstrlen("qtbase")) ? candidate.left(cut) : QString();
    }
    return {};
}

QLocale InterfaceLanguage::locale(AppLanguage language, const QLocale& system)
{
    return language == AppLanguage::en ? system : QLocale(appLanguage::rawValue(language));
}

AppLanguage InterfaceLanguage::current()
{
    return interfaceLanguageState().language;
}

void InterfaceLanguage::apply(AppLanguage language)
{
    InterfaceLanguageState& state = interfaceLanguageState();
    if (state.language == language && (state.own || language == AppLanguage::en))
        return;
    removeTranslator(state.own);
    removeTranslator(state.qt);
    state.language = language;
    // Every QLocale() made from now on (day and month names, dates) speaks the new language.
    QLocale::setDefault(locale(language));
    if (language != AppLanguage::en) {
        state.qt = installTranslatorFile(qtCatalogueFile(language));
        state.own = installTranslatorFile(translationFile(language));
    }
    QGuiApplication::setLayoutDirection(appLanguage::isRightToLeft(language) ? Qt::RightToLeft : Qt::LeftToRight);
}

} // namespace kavori
