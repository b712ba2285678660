// English plural forms for every program that links the interface: the source texts say
// "%n tasks", and this translation gives "1 task". Part of the embedded translations' object
// library so it is linked whether or not the program names anything in it.
#include <QCoreApplication>
#include <QTranslator>

static void installEnglishPlurals()
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral(":/i18n/kavori_en.qm")))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}
Q_COREAPP_STARTUP_FUNCTION(installEnglishPlurals)
