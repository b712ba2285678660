// The interface translations: each language's Qt Linguist file against its source texts (every
// translation non-empty, with the same placeholders and %n, ending in the same kind of ellipsis or
// colon), the compiled file embedded in the program giving those same translations, no entry
// left unfinished, and numbers that read as themselves in the language's own digits.
#include "app/platform/InterfaceLanguage.h"
#include "core/kit/Joiner.h"
#include "core/workspace/AppLanguage.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>
#include <algorithm>

using namespace kavori;

namespace {

struct Entry {
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    QString type; // "", "unfinished", "vanished", "obsolete"
    QStringList translations;
};

std::vector<Entry> readAll(const QString& path, QString* error)
{
    std::vector<Entry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return entries;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    bool inTranslation = false;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const auto name = xml.name();
            if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                entry = Entry { context, {}, {},
                    xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes"), {}, {} };
            } else if (name == QLatin1String("source")) {
                entry.source = xml.readElementText();
            } else if (name == QLatin1String("comment")) {
                entry.comment = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                entry.type = xml.attributes().value(QLatin1String("type")).toString();
                if (entry.numerus)
                    inTranslation = true;
                else
                    entry.translations = { xml.readElementText() };
            } else if (name == QLatin1String("numerusform") && inTranslation) {
                entry.translations << xml.readElementText();
            }
        } else if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("message")) {
            inTranslation = false;
            entries.push_back(entry);
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return entries;
}

QStringList placeholders(const QString& text)
{
    static const QRegularExpression marker(QStringLiteral("%L?(\\d{1,2}|n)"));
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found << QLatin1Char('%') + it.next().captured(1); // "%L1" is "%1" in the locale's digits
    found.sort();
    return found;
}

// How a text ends, for the kinds that must survive translation: an ellipsis (a command that asks
// for more) or a colon (a label before a value).
QString ending(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.endsWith(QChar(0x2026)) || trimmed.endsWith(QLatin1String("...")))
        return QStringLiteral("ellipsis");
    if (trimmed.endsWith(QLatin1Char(':')) || trimmed.endsWith(QChar(0xFF1A)))
        return QStringLiteral("colon");
    return {};
}

QString describe(const Entry& e)
{
    return e.context + QStringLiteral(" / \"") + e.source + QLatin1Char('"');
}

// How many of the counts 0…1000 the compiled file answers with the given plural form.
int countsUsing(const QTranslator& compiled, const Entry& e, const QString& form)
{
    const QByteArray context = e.context.toUtf8();
    const QByteArray source = e.source.toUtf8();
    const QByteArray comment = e.comment.toUtf8();
    int counts = 0;
    for (int n = 0; n <= 1000; ++n) {
        if (compiled.translate(
                context.constData(), source.constData(), e.comment.isEmpty() ? nullptr : comment.constData(), n)
            == form)
            ++counts;
    }
    return counts;
}

// Every fault of a language's finished entries; `compiled`, when given, must give the same
// translations as the file.
QStringList faultsIn(const std::vector<Entry>& entries, const QTranslator* compiled, int* unfinished)
{
    QStringList faults;
    for (const Entry& e : entries) {
        if (e.type == QLatin1String("vanished") || e.type == QLatin1String("obsolete"))
            continue;
        if (e.type == QLatin1String("unfinished")) {
            ++*unfinished;
            continue;
        }
        const QStringList wanted = placeholders(e.source);
        for (const QString& form : e.translations) {
            if (form.trimmed().isEmpty()) {
                faults << QStringLiteral("empty: ") + describe(e);
                continue;
            }
            // A plural form the language uses for one count only may name it in words (Arabic's
            // zero, one and two; "la dernière semaine"); a form shared by several counts must show
            // the number. Which counts use a form is the compiled file's own rule.
            QStringList found = placeholders(form);
            if (e.numerus && compiled && wanted.contains(QStringLiteral("%n")) && !found.contains(QStringLiteral("%n"))
                && countsUsing(*compiled, e, form) == 1) {
                found << QStringLiteral("%n");
                found.sort();
            }
            if (found != wanted)
                faults << QStringLiteral("placeholders differ: ") + describe(e) + QStringLiteral(" → ") + form;
            if (ending(form) != ending(e.source))
                faults << QStringLiteral("ending differs: ") + describe(e) + QStringLiteral(" → ") + form;
        }
        if (e.translations.isEmpty())
            faults << QStringLiteral("no translation: ") + describe(e);
        // The embedded file gives one of the forms the source file holds.
        if (!compiled)
            continue;
        const QString fromProgram = compiled->translate(qPrintable(e.context), qPrintable(e.source),
            e.comment.isEmpty() ? nullptr : qPrintable(e.comment), e.numerus ? 1 : -1);
        if (!e.translations.contains(fromProgram))
            faults << QStringLiteral("not in the compiled file: ") + describe(e);
    }
    return faults;
}

// Where the language's own digits draw zero as a dot (Arabic "٠"), a middle dot beside a number
// reads as one more digit ("· ٣٠" as "٠٣٠"); and a language with digits of its own writes no
// Western digit its source does not have ("0 أيام" beside "٣ أيام").
QStringList digitFaultsIn(const std::vector<Entry>& entries, const QLocale& locale)
{
    static const QString dots = QStringLiteral("\u00B7\u0387\u2022\u2027\u2219\u22C5\u30FB\uFF65");
    static const QRegularExpression marker(QStringLiteral("%L?(\\d{1,2}|n)"));
    static const QRegularExpression western(QStringLiteral("[0-9]+"));
    const bool ownDigits = locale.zeroDigit() != QLatin1String("0");
    QStringList faults;
    for (const Entry& e : entries) {
        if (e.type == QLatin1String("vanished") || e.type == QLatin1String("obsolete"))
            continue;
        const QString source = QString(e.source).remove(marker);
        for (const QString& form : e.translations) {
            if (text::zeroIsDot(locale)
                && std::any_of(form.begin(), form.end(), [](QChar c) { return dots.contains(c); }))
                faults << QStringLiteral("dot beside digits: ") + describe(e) + QStringLiteral(" → ") + form;
            if (!ownDigits)
                continue;
            const QString bare = QString(form).remove(marker);
            for (auto it = western.globalMatch(bare); it.hasNext();) {
                if (!source.contains(it.next().captured())) {
                    faults << QStringLiteral("Western digits: ") + describe(e) + QStringLiteral(" → ") + form;
                    break;
                }
            }
        }
    }
    return faults;
}

// A language writes a number and its unit one way throughout: Japanese "50分" and "12日", never
// "50 分" beside them; Chinese "50 分钟". `spaced` is the language's own way.
QStringList unitFaultsIn(const std::vector<Entry>& entries, const QStringList& units, bool spaced)
{
    QStringList escaped;
    for (const QString& unit : units)
        escaped << QRegularExpression::escape(unit);
    const QRegularExpression other(QStringLiteral("(%L?\\d{1,2}|%n|\\d)")
        + (spaced ? QString() : QStringLiteral("\\s+")) + QStringLiteral("(") + escaped.join(u'|')
        + QStringLiteral(")"));
    QStringList faults;
    for (const Entry& e : entries) {
        if (e.type == QLatin1String("vanished") || e.type == QLatin1String("obsolete"))
            continue;
        for (const QString& form : e.translations) {
            if (form.contains(other))
                faults << QStringLiteral("unit written the other way: ") + describe(e) + QStringLiteral(" → ") + form;
        }
    }
    return faults;
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void eachLanguage_data()
    {
        QTest::addColumn<AppLanguage>("language");
        for (AppLanguage language : appLanguage::allCases()) {
            if (language != AppLanguage::en)
                QTest::newRow(qPrintable(appLanguage::rawValue(language))) << language;
        }
    }
    void eachLanguage()
    {
        QFETCH(AppLanguage, language);
        const QString path = QStringLiteral(KAVORI_TRANSLATIONS_DIR "/kavori_") + appLanguage::rawValue(language)
            + QStringLiteral(".ts");
        QString error;
        const std::vector<Entry> entries = readAll(path, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY2(entries.size() > 500, qPrintable(QString::number(entries.size())));
        QTranslator compiled;
        QVERIFY(compiled.load(InterfaceLanguage::translationFile(language)));

        int unfinished = 0;
        QStringList faults = faultsIn(entries, &compiled, &unfinished)
            + digitFaultsIn(entries, QLocale(appLanguage::rawValue(language)));
        // The languages that write minutes and days in words of their own, and whether a space
        // parts them from the number.
        if (language == AppLanguage::ja)
            faults += unitFaultsIn(entries, { QStringLiteral("分"), QStringLiteral("日") }, false);
        else if (language == AppLanguage::ko)
            faults += unitFaultsIn(entries, { QStringLiteral("분") }, false);
        else if (language == AppLanguage::zhCN)
            faults += unitFaultsIn(entries, { QStringLiteral("分钟") }, true);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 40).join(QLatin1Char('\n'))));
        if (unfinished > 0) {
            const QByteArray message = QByteArray::number(unfinished) + " of "
                + QByteArray::number(qsizetype(entries.size())) + " entries unfinished in " + path.toUtf8();
            QFAIL(message.constData());
        }
    }

    // The checks catch what a careless translation does, on a small file with one fault of each kind.
    void faultsAreFound()
    {
        QString error;
        const std::vector<Entry> entries
            = readAll(QStringLiteral(KAVORI_TEST_DATA_DIR "/translations/kavori_faults.ts"), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        int unfinished = 0;
        QStringList faults = faultsIn(entries, nullptr, &unfinished);
        for (QString& fault : faults)
            fault = fault.section(QLatin1Char(':'), 0, 0);
        QCOMPARE(faults,
            (QStringList {
                "empty", "placeholders differ", "placeholders differ", "ending differs", "ending differs", "empty" }));
        QCOMPARE(unfinished, 1);
    }

    // The digit checks catch a dot and a Western digit in Arabic, on a small file, and let the
    // source's own digits and the comma pass.
    void digitFaultsAreFound()
    {
        QString error;
        const std::vector<Entry> entries
            = readAll(QStringLiteral(KAVORI_TEST_DATA_DIR "/translations/kavori_digit_faults.ts"), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList faults = digitFaultsIn(entries, QLocale(QStringLiteral("ar")));
        for (QString& fault : faults)
            fault = fault.section(QLatin1Char(':'), 0, 0);
        QCOMPARE(faults, (QStringList { "dot beside digits", "dot beside digits", "Western digits" }));
        // German writes Western digits and may join with a dot.
        QCOMPARE(digitFaultsIn(entries, QLocale(QStringLiteral("de"))), QStringList());
    }

    // The unit check finds a number parted from its minutes or days in a joining language, and
    // one joined to them in a spacing one; the word 自分 ("self") and a count of lines pass.
    void unitFaultsAreFound_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("spaced");
        QTest::addColumn<bool>("fault");
        QTest::newRow("ja joined") << QStringLiteral("今日 %1分 · %n日連続") << false << false;
        QTest::newRow("ja minutes apart") << QStringLiteral("今日 %1 分") << false << true;
        QTest::newRow("ja count apart") << QStringLiteral("%n 分") << false << true;
        QTest::newRow("ja digits apart") << QStringLiteral("15、25、50 分のラウンド") << false << true;
        QTest::newRow("ja days apart") << QStringLiteral("過去 30 日間") << false << true;
        QTest::newRow("ja other words") << QStringLiteral("1 行に 1 つ · 自分のコピー") << false << false;
        QTest::newRow("zh apart") << QStringLiteral("%1 分钟") << true << false;
        QTest::newRow("zh joined") << QStringLiteral("%1分钟") << true << true;
    }
    void unitFaultsAreFound()
    {
        QFETCH(QString, form);
        QFETCH(bool, spaced);
        QFETCH(bool, fault);
        const QStringList units = spaced ? QStringList { QStringLiteral("分钟") }
                                         : QStringList { QStringLiteral("分"), QStringLiteral("日") };
        const std::vector<Entry> entries { { QStringLiteral("Today"), QStringLiteral("%1 min"), {}, false, {},
            { form } } };
        QCOMPARE(unitFaultsIn(entries, units, spaced).size(), fault ? 1 : 0);
    }

    // English has only the plural forms of the texts that show a count, all of them written.
    void englishPluralForms()
    {
        QString error;
        const std::vector<Entry> entries = readAll(QStringLiteral(KAVORI_TRANSLATIONS_DIR "/kavori_en.ts"), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(!entries.empty());
        for (const Entry& e : entries) {
            QVERIFY2(e.numerus, qPrintable(describe(e)));
            QVERIFY2(e.type.isEmpty(), qPrintable(describe(e) + QStringLiteral(" is ") + e.type));
            QCOMPARE(e.translations.size(), 2);
            for (const QString& form : e.translations)
                QCOMPARE(placeholders(form), placeholders(e.source));
        }
        // Installed in every program that links the interface, before any window.
        QCOMPARE(QCoreApplication::translate("CalendarDay", "%n tasks", nullptr, 1), QStringLiteral("1 task"));
        QCOMPARE(QCoreApplication::translate("CalendarDay", "%n tasks", nullptr, 4), QStringLiteral("4 tasks"));
    }
};

QTEST_MAIN(TestTranslations)
#include "TestTranslations.moc"
