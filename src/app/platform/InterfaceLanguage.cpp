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
    // The C locale (LANG=C.UTF-8 on minimal and container systems) names days "1" … "7" and
    // months "1" … "12": English speaks English there.
    QLocale chosen = language != AppLanguage::en ? QLocale(appLanguage::rawValue(language))
        : system.language() == QLocale::C        ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                 : system;
    // Texts write numbers whole ("1440 min", never "1,440"): also those a translation writes
    // with %Ln or %L1, which take the default locale's number options.
    chosen.setNumberOptions(chosen.numberOptions() | QLocale::OmitGroupSeparator);
    return chosen;
}

AppLanguage InterfaceLanguage::current()
{
    return interfaceLanguageState().language;
}

void InterfaceLanguage::apply(AppLanguage language)
{
    InterfaceLanguageState& state = interfaceLanguageState();
    // Every QLocale() made from now on (day and month names, dates) speaks the language, the
    // program's first English included: the default was the system's until now.
    const QLocale names = locale(language);
    if (QLocale() != names)
        QLocale::setDefault(names);
    if (state.language == language && (state.own || language == AppLanguage::en))
        return;
    removeTranslator(state.own);
    removeTranslator(state.qt);
    state.language = language;
    if (language != AppLanguage::en) {
        state.qt = installTranslatorFile(qtCatalogueFile(language));
        state.own = installTranslatorFile(translationFile(language));
    }
    QGuiApplication::setLayoutDirection(appLanguage::isRightToLeft(language) ? Qt::RightToLeft : Qt::LeftToRight);
}

} // namespace kavori
