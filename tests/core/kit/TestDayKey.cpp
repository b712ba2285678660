/*
 * Checks that a day key, a text such as 2024-03-05, names the local calendar day of an instant and
 * that keys, dates and instants convert into one another. The zone is fixed before the first case
 * runs, because the conversions to and from instants depend on it. Each _data method fills the
 * rows that QTest feeds, one at a time, to the method of the same name without that suffix.
 */
#include "core/kit/DayKey.h"

#include <QTest>
#include <ctime>

using namespace kavori;

class TestDayKey : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // A zone with DST, so day arithmetic across the switch is exercised.
        qputenv("TZ", "America/New_York");
        // The C library goes on using the zone it read earlier until tzset reads TZ again.
        tzset();
    }

    void localDayOfInstant_data()
    {
        QTest::addColumn<QDateTime>("local");
        QTest::addColumn<QString>("key");
        QTest::newRow("late evening") << QDateTime(QDate(2024, 3, 5), QTime(23, 30)) << "2024-03-05";
        QTest::newRow("last minute of year") << QDateTime(QDate(2024, 12, 31), QTime(23, 59)) << "2024-12-31";
        QTest::newRow("first minute of year") << QDateTime(QDate(2025, 1, 1), QTime(0, 0)) << "2025-01-01";
        // This Monday lies in ISO week 1 of 2025, so a key built from the week-based year would
        // read 2025-12-30.
        QTest::newRow("week-year differs") << QDateTime(QDate(2024, 12, 30), QTime(12, 0)) << "2024-12-30";
        QTest::newRow("year 9") << QDateTime(QDate(9, 2, 3), QTime(12, 0)) << "0009-02-03";
    }

    void localDayOfInstant()
    {
        QFETCH(QDateTime, local);
        QFETCH(QString, key);
        QCOMPARE(daykey::fromInstant(Instant::fromDateTime(local)), key);
    }

    void parse_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("valid");
        QTest::newRow("ok") << "2025-02-28" << true;
        QTest::newRow("leap day") << "2024-02-29" << true;
        QTest::newRow("not a leap day") << "2025-02-29" << false;
        QTest::newRow("single digit month") << "2025-2-28" << false;
        QTest::newRow("arabic-indic digits") << QString::fromUtf8("٢٠٢٥-٠٢-٢٨") << false;
        QTest::newRow("trailing text") << "2025-02-28x" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("month 13") << "2025-13-01" << false;
    }

    void parse()
    {
        QFETCH(QString, key);
        QFETCH(bool, valid);
        QCOMPARE(daykey::toDate(key).has_value(), valid);
        if (valid)
            QCOMPARE(daykey::fromDate(*daykey::toDate(key)), key);
    }

    void startOfDayIsLocalMidnight()
    {
        const Instant start = *daykey::startOfDay(u"2025-03-09"); // DST starts this day in New York
        QCOMPARE(start.toDateTime().toLocalTime(), QDateTime(QDate(2025, 3, 9), QTime(0, 0)));
        QCOMPARE(daykey::fromInstant(start), QStringLiteral("2025-03-09"));
    }

    void addingDaysAcrossDst_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("to");
        QTest::newRow("spring forward") << "2025-03-08" << 1 << "2025-03-09";
        // The clocks go back on 2 November: 48 hours after midnight of the 1st is 23:00 on the
        // 2nd, so counting hours would land a day short.
        QTest::newRow("fall back") << "2025-11-01" << 2 << "2025-11-03";
        QTest::newRow("backwards over year") << "2025-01-01" << -1 << "2024-12-31";
        QTest::newRow("two weeks") << "2025-03-01" << 14 << "2025-03-15";
    }

    void addingDaysAcrossDst()
    {
        QFETCH(QString, from);
        QFETCH(int, days);
        QFETCH(QString, to);
        // A missing result becomes a null string, which fails the comparison instead of
        // dereferencing an empty optional.
        QCOMPARE(daykey::addingDays(from, days).value_or(QString()), to);
    }
};

QTEST_GUILESS_MAIN(TestDayKey)
#include "TestDayKey.moc"
