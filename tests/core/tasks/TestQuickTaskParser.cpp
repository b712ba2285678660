/*
 * Checks how one typed line becomes a task: a table of inputs is parsed at a fixed instant in the
 * Berlin zone, and the resulting title, due date, estimate, subject and priority are compared with
 * expected values. Qt Test feeds each row of a _data function to the slot of the same name.
 * Further slots parse near clock changes, at year end and in two zones, since a due date is a
 * calendar day in the zone of the DayCalendar passed in. The integer reader is checked separately,
 * up to the limits of qint64.
 */
#include "core/tasks/QuickTaskParser.h"

#include <QTest>

using namespace kavori;

// A column and its QFETCH must name exactly the same optional type, since values are stored and
// read back by type.
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<qint64>)

namespace {

const QTimeZone berlin("Europe/Berlin");

// 2025-03-14 10:00 in Berlin.
Instant fixedNow()
{
    return Instant::fromDateTime(QDateTime(QDate(2025, 3, 14), QTime(10, 0), berlin));
}

// Calendar days that follow from fixedNow() in Berlin; they must change together with it.
const QString today = QStringLiteral("2025-03-14");
const QString tomorrow = QStringLiteral("2025-03-15");
const std::optional<QString> none;
// integer_data streams this straight into a row, where a bare std::nullopt would not have the
// column's type.
const std::optional<qint64> noMinutes;

std::optional<QString> some(const QString& s)
{
    return s;
}
std::optional<qint64> minutes(qint64 m)
{
    return m;
}

} // namespace

class TestQuickTaskParser : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void parse_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("title");
        QTest::addColumn<std::optional<QString>>("due");
        QTest::addColumn<std::optional<qint64>>("estimate");
        QTest::addColumn<std::optional<QString>>("subject");
        QTest::addColumn<std::optional<QString>>("priority");

        // The typed parameters turn plain values into the column types before they are streamed:
        // 40 becomes std::optional<qint64>(40).
        auto row
            = [](const char* name, const QString& input, const QString& title, std::optional<QString> due,
                  std::optional<qint64> estimate, std::optional<QString> subject, std::optional<QString> priority) {
                  QTest::newRow(name) << input << title << due << estimate << subject << priority;
              };
        const auto high = some("High");
        const auto low = some("Low");
        row("all tokens", "Read chapter 3 tomorrow 40m #Chemistry !high", "Read chapter 3", tomorrow, 40,
            some("Chemistry"), high);
        row("upper case tokens", "Essay TODAY 30M !Low", "Essay", today, 30, none, low);
        // The unit is applied before storing: 2H is 2 * 60 = 120 minutes. The subject keeps its
        // own spelling.
        row("tmrw and hours", "Lab Tmrw 2H #math", "Lab", tomorrow, 120, some("math"), none);
        // A date word must match the whole word, so the comma makes it ordinary text; a subject
        // instead takes everything after the hash.
        row("punctuation keeps a date word", "Call mum today,", "Call mum today,", none, noMinutes, none, none);
        row("subject keeps punctuation", "Budget #Math,", "Budget", none, noMinutes, some("Math,"), none);
        row("lone hash", "Plan # trip", "Plan # trip", none, noMinutes, none, none);
        row("double hash", "Plan ##", "Plan", none, noMinutes, some("#"), none);
        row("three bangs", "Pay rent !!!", "Pay rent", none, noMinutes, none, high);
        // Two bangs or !normal are no priority tokens, so they stay in the title.
        row("unknown marks", "Pay rent !! !normal", "Pay rent !! !normal", none, noMinutes, none, none);
        // Later tokens replace earlier ones and are not added up: 30m then 1h gives 60, not 90.
        row("later hours win", "Study 30m 1h", "Study", none, 60, none, none);
        row("later minutes win", "Study 1h 30m", "Study", none, 30, none, none);
        row("later subject and priority win", "Study #A #B !high !low", "Study", none, noMinutes, some("B"), low);
        row("later date wins", "Gym tomorrow today", "Gym", today, noMinutes, none, none);
        // The range is 1 to 240 after conversion, so 5h (300) is out. A rejected word stays in the
        // title and does not clear the 45 found before it.
        row("out of range durations stay", "Read 45m 0m 241m 5h 1.5h -5m", "Read 0m 241m 5h 1.5h -5m", none, 45, none,
            none);
        row("separate unit", "Read 30 min", "Read 30 min", none, noMinutes, none, none);
        row("plus sign", "Read +30m", "Read", none, 30, none, none);
        row("leading zeros", "Read 007m", "Read", none, 7, none, none);
        row("min suffix upper bound", "Read 240min", "Read", none, 240, none, none);
        row("four hours", "Read 4h", "Read", none, 240, none, none);
        row("one minute", "Read 1min", "Read", none, 1, none, none);
        // When tokens use up every word, the title falls back to the full text while their values
        // still apply.
        row("only tokens keep the text", "tomorrow #Math 25m", "tomorrow #Math 25m", tomorrow, 25, some("Math"), none);
        row("bangs alone", "!!!", "!!!", none, noMinutes, none, high);
        row("hash alone", "#", "#", none, noMinutes, none, none);
        // The combining mark joins the hash into one visible character, so the word does not start
        // with a plain hash; a check of single code units would find a subject here.
        row("hash with a combining mark is one character", QString::fromUtf8("Plan #\u0301"),
            QString::fromUtf8("Plan #\u0301"), none, noMinutes, none, none);
        row("non-ASCII subject", QString::fromUtf8("Lesen #Französisch"), "Lesen", none, noMinutes,
            some(QString::fromUtf8("Französisch")), none);
        row("blank", "   \t\n ", "", none, noMinutes, none, none);
        row("empty", "", "", none, noMinutes, none, none);
        row("tabs and line breaks", "Read\t\tch.\n\n 2", "Read ch. 2", none, noMinutes, none, none);
        row("no-break space separates", QString::fromUtf8("Read\u00a0ch.\u20032"), "Read ch. 2", none, noMinutes, none,
            none);
        row("numeric date is a title word", "Exam 2025-05-01", "Exam 2025-05-01", none, noMinutes, none, none);
        row("full-width digits are no number", QString::fromUtf8("Read \uff13\uff10m"),
            QString::fromUtf8("Read \uff13\uff10m"), none, noMinutes, none, none);
        // About 1e20, beyond qint64: the word stays in the title instead of wrapping into some
        // valid estimate.
        row("huge number", "Read 99999999999999999999m", "Read 99999999999999999999m", none, noMinutes, none, none);
    }

    void parse()
    {
        QFETCH(QString, input);
        QFETCH(QString, title);
        QFETCH(std::optional<QString>, due);
        QFETCH(std::optional<qint64>, estimate);
        QFETCH(std::optional<QString>, subject);
        QFETCH(std::optional<QString>, priority);

        const ParsedQuickTask parsed = QuickTaskParser::parse(input, fixedNow(), DayCalendar(berlin));
        QCOMPARE(parsed.title, title);
        QCOMPARE(parsed.dueDate, due);
        QCOMPARE(parsed.estimatedMinutes, estimate);
        QCOMPARE(parsed.project, subject);
        QCOMPARE(parsed.priority, priority);
    }

    void tomorrowIsACalendarDay_data()
    {
        QTest::addColumn<QDateTime>("local");
        QTest::addColumn<QString>("todayKey");
        QTest::addColumn<QString>("tomorrowKey");
        const QTimeZone newYork("America/New_York");
        // 23:30 the evening before the spring change: a day of 23 hours follows.
        QTest::newRow("before spring forward") << QDateTime(QDate(2025, 3, 8), QTime(23, 30), newYork) << "2025-03-08"
                                               << "2025-03-09";
        // The same clock time tomorrow falls into the skipped hour.
        QTest::newRow("into the skipped hour") << QDateTime(QDate(2025, 3, 8), QTime(2, 30), newYork) << "2025-03-08"
                                               << "2025-03-09";
        // 00:30 on the day of 25 hours: adding 24 hours would stay on the same day.
        QTest::newRow("fall back") << QDateTime(QDate(2025, 11, 2), QTime(0, 30), newYork) << "2025-11-02"
                                   << "2025-11-03";
        // Day, month and year all roll over in the key.
        QTest::newRow("year end") << QDateTime(QDate(2024, 12, 31), QTime(23, 59), newYork) << "2024-12-31"
                                  << "2025-01-01";
    }

    void tomorrowIsACalendarDay()
    {
        QFETCH(QDateTime, local);
        QFETCH(QString, todayKey);
        QFETCH(QString, tomorrowKey);
        const DayCalendar calendar(QTimeZone("America/New_York"));
        const Instant now = Instant::fromDateTime(local);
        QCOMPARE(QuickTaskParser::parse("a today", now, calendar).dueDate, some(todayKey));
        QCOMPARE(QuickTaskParser::parse("a tomorrow", now, calendar).dueDate, some(tomorrowKey));
    }

    void dayFollowsTheZone()
    {
        // 23:30 UTC is already the next day in Berlin.
        const Instant now = Instant::fromDateTime(QDateTime(QDate(2025, 6, 1), QTime(23, 30), Qt::UTC));
        // Summer time puts Berlin two hours ahead, which makes this 01:30 on 2 June.
        QCOMPARE(QuickTaskParser::parse("x today", now, DayCalendar(berlin)).dueDate, some("2025-06-02"));
        QCOMPARE(QuickTaskParser::parse("x today", now, DayCalendar(QTimeZone("UTC"))).dueDate, some("2025-06-01"));
    }

    void outOfRangeNowLeavesDueDateOpen()
    {
        // Far outside the dates a calendar can give. The date words are still taken out of the
        // title, but no due date is set.
        const ParsedQuickTask parsed
            = QuickTaskParser::parse("x today tomorrow", Instant { 1e300 }, DayCalendar(berlin));
        QCOMPARE(parsed.title, QStringLiteral("x"));
        QCOMPARE(parsed.dueDate, none);
    }

    void integer_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<qint64>>("value");
        // The whole text must be an optional sign and ASCII digits; nothing is trimmed and no
        // grouping is accepted.
        QTest::newRow("plain") << "42" << minutes(42);
        QTest::newRow("plus") << "+7" << minutes(7);
        QTest::newRow("minus") << "-5" << minutes(-5);
        QTest::newRow("leading zeros") << "0007" << minutes(7);
        QTest::newRow("max") << "9223372036854775807" << minutes(std::numeric_limits<qint64>::max());
        // The magnitude of the minimum is one above the maximum, so negating after reading the
        // digits as a positive qint64 would overflow.
        QTest::newRow("min") << "-9223372036854775808" << minutes(std::numeric_limits<qint64>::min());
        // One past either end yields nothing rather than a clamped or wrapped number.
        QTest::newRow("too big") << "9223372036854775808" << noMinutes;
        QTest::newRow("too small") << "-9223372036854775809" << noMinutes;
        QTest::newRow("empty") << "" << noMinutes;
        QTest::newRow("sign only") << "-" << noMinutes;
        QTest::newRow("two signs") << "+-1" << noMinutes;
        QTest::newRow("space") << " 1" << noMinutes;
        QTest::newRow("trailing space") << "1 " << noMinutes;
        QTest::newRow("fraction") << "1.5" << noMinutes;
        QTest::newRow("grouping") << "1,000" << noMinutes;
        QTest::newRow("arabic-indic") << QString::fromUtf8("\u0663") << noMinutes;
        QTest::newRow("hex") << "0x10" << noMinutes;
    }

    void integer()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<qint64>, value);
        QCOMPARE(QuickTaskParser::parseInteger(text), value);
    }
};

// Runs without a GUI application, so no display is needed. The moc file must be included because
// the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestQuickTaskParser)
#include "TestQuickTaskParser.moc"
