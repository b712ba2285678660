/*
 * Checks calendar-day arithmetic on instants within a time zone, where a day may last 23, 24 or 25
 * hours. Cases turn a zone, date and time into an Instant, pass it through a DayCalendar for that
 * zone, and read back a date, a clock time or a day key. Input without a representable day must
 * give an empty result instead of a wrong date. One test changes the process's TZ variable and
 * restores it at the end.
 */
#include "core/tasks/DayCalendar.h"

#include <QTest>
#include <ctime>

using namespace kavori;

namespace {

Instant at(const QTimeZone& zone, QDate date, QTime time)
{
    return Instant::fromDateTime(QDateTime(date, time, zone));
}

} // namespace

class TestDayCalendar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void addingDaysKeepsClockTime_data()
    {
        // The hours column is the real time elapsed, signed like days. Berlin's spring change
        // makes 09:30 to 09:30 last 23 hours, its autumn change 25. In New York, 10 March 08:00
        // back to 8 March 08:00 is 48 hours less the skipped one, hence -47.
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<int>("days");
        QTest::addColumn<QTime>("clock");
        QTest::addColumn<double>("hours");
        QTest::newRow("spring forward") << QByteArray("Europe/Berlin") << QDateTime(QDate(2025, 3, 29), QTime(9, 30))
                                        << 1 << QTime(9, 30) << 23.0;
        QTest::newRow("fall back") << QByteArray("Europe/Berlin") << QDateTime(QDate(2025, 10, 25), QTime(9, 30)) << 1
                                   << QTime(9, 30) << 25.0;
        QTest::newRow("backwards over the change")
            << QByteArray("America/New_York") << QDateTime(QDate(2025, 3, 10), QTime(8, 0)) << -2 << QTime(8, 0)
            << -47.0;
        QTest::newRow("a week without a change")
            << QByteArray("UTC") << QDateTime(QDate(2025, 1, 1), QTime(0, 0)) << 7 << QTime(0, 0) << 168.0;
    }

    void addingDaysKeepsClockTime()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, from);
        QFETCH(int, days);
        QFETCH(QTime, clock);
        QFETCH(double, hours);
        const QTimeZone tz(zone);
        const DayCalendar calendar(tz);
        // Only the date and clock time of the row are taken; the row's own zone is applied here.
        const Instant start = at(tz, from.date(), from.time()).addingSeconds(0.25); // keeps its fraction
        const std::optional<Instant> moved = calendar.addingDays(start, days);
        QVERIFY(moved);
        QCOMPARE(calendar.dateTime(*moved).time(), clock.addMSecs(250));
        QCOMPARE(calendar.date(*moved), from.date().addDays(days));
        QCOMPARE(moved->seconds - start.seconds, hours * 3600.0);
    }

    void startOfDayWhenMidnightIsSkipped()
    {
        // Chile moves its clocks at midnight: 8 September 2024 starts at 01:00.
        const QTimeZone santiago("America/Santiago");
        const DayCalendar calendar(santiago);
        const std::optional<Instant> start = calendar.startOfDay(QDate(2024, 9, 8));
        QVERIFY(start);
        QCOMPARE(calendar.dateTime(*start).time(), QTime(1, 0));
        QCOMPARE(calendar.dayKey(*start), QStringLiteral("2024-09-08"));
        // One millisecond earlier is still 7 September, so 01:00 is the first instant of the day.
        QCOMPARE(calendar.dayKey(start->addingSeconds(-0.001)), QStringLiteral("2024-09-07"));
    }

    void addingMonths()
    {
        const QTimeZone berlin("Europe/Berlin");
        const DayCalendar calendar(berlin);
        const Instant jan31 = at(berlin, QDate(2025, 1, 31), QTime(10, 0));
        // Neither February nor November has a 31st, so the result is the last day of the target
        // month: 28 and 30.
        QCOMPARE(calendar.date(*calendar.addingMonths(jan31, 1)), QDate(2025, 2, 28));
        QCOMPARE(calendar.date(*calendar.addingMonths(jan31, -2)), QDate(2024, 11, 30));
    }

    void outOfRange()
    {
        const DayCalendar calendar(QTimeZone("UTC"));
        QVERIFY(calendar.dayKey(Instant { 1e300 }).isEmpty());
        QVERIFY(calendar.dayKey(Instant { std::numeric_limits<double>::quiet_NaN() }).isEmpty());
        QVERIFY(!calendar.addingDays(Instant { 1e300 }, 1));
        QVERIFY(!calendar.addingDays(Instant { 0 }, std::numeric_limits<qint64>::max()));
        QVERIFY(!calendar.addingDays(Instant { 0 }, std::numeric_limits<qint64>::min()));
        QVERIFY(!DayCalendar::addingDays(QDate(2025, 1, 1), std::numeric_limits<qint64>::max()).isValid());
        QVERIFY(!calendar.startOfDay(QDate()));
        // Instants without a day share none, even when they are equal.
        QVERIFY(!calendar.isSameDay(Instant { 1e300 }, Instant { 1e300 }));
    }

    void defaultIsTheSystemZone()
    {
        const QByteArray saved = qgetenv("TZ");
        qputenv("TZ", "Pacific/Auckland");
        // Makes the C library read TZ again.
        tzset();
        // 2025-03-14 20:00 UTC is 09:00 on the 15th in Auckland.
        const Instant t = Instant::fromDateTime(QDateTime(QDate(2025, 3, 14), QTime(20, 0), Qt::UTC));
        QCOMPARE(DayCalendar().dayKey(t), QStringLiteral("2025-03-15"));
        QCOMPARE(DayCalendar(QTimeZone("UTC")).dayKey(t), QStringLiteral("2025-03-14"));
        // A null array means TZ was not set at all, which differs from set but empty, so it is
        // removed again.
        if (saved.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", saved);
        tzset();
    }
};

QTEST_GUILESS_MAIN(TestDayCalendar)
#include "TestDayCalendar.moc"
