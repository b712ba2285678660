/*
 * Checks the seven-day summary against a fixed week and the image loader against a temporary
 * folder. Small helpers build instants and focus records, kavoriLast7Days turns them into day
 * entries ordered oldest first with today last, and the assertions mostly compare just the minutes
 * of each day. "Now" is passed in as an argument, so the summary cases do not depend on the date
 * they run. Cases share no state, so they can run in any order.
 */
#include "app/ui/KavoriImages.h"
#include "app/ui/WeekSummary.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QTest>
#include <QTimeZone>

using namespace kavori;

namespace {

// Local wall-clock time on a fixed week: Monday 2026-03-09 … Sunday 2026-03-15.
Instant at(int day, int hour, int minute)
{
    // The system zone matters for times near midnight: 23:59 must fall on the same local day that
    // the summary uses.
    return Instant::fromDateTime(QDateTime(QDate(2026, 3, day), QTime(hour, minute), QTimeZone::systemTimeZone()));
}

// The end time alone places a record on a day; no start is stored here. The length is in seconds,
// so 25 minutes is passed as 25 * 60.
FocusRecord record(Instant endedAt, qint64 seconds, bool abandoned = false)
{
    FocusRecord r;
    r.id = QUuid::createUuid();
    r.endedAt = endedAt;
    r.seconds = seconds;
    r.task = QStringLiteral("Essay");
    r.abandoned = abandoned;
    return r;
}

std::vector<qint64> minutes(const std::vector<DayEntry>& days)
{
    std::vector<qint64> m;
    for (const DayEntry& d : days)
        m.push_back(d.minutes);
    return m;
}

} // namespace

class TestWeekSummary : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void emptyWeek()
    {
        const auto days = kavoriLast7Days({}, std::nullopt, at(15, 12, 0), QLocale(QLocale::English));
        // QCOMPARE leaves the function on a mismatch, so the indexing below never runs on a
        // shorter list.
        QCOMPARE(days.size(), size_t(7));
        QCOMPARE(minutes(days), (std::vector<qint64>(7, 0)));
        for (size_t i = 0; i < 6; ++i)
            QVERIFY(!days[i].isToday);
        QVERIFY(days[6].isToday);
        QCOMPARE(days[0].label, QStringLiteral("Mon"));
        QCOMPARE(days[6].label, QStringLiteral("Sun"));
    }

    // Qt Test pairs this with the slot of the same name without _data and runs that slot once per
    // row.
    void dayNamesInTheLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("wednesday");
        QTest::addColumn<QString>("initial");
        QTest::newRow("English") << "en_US"
                                 << "Wed"
                                 << "W";
        QTest::newRow("Arabic") << "ar"
                                << "الأربعاء"
                                << "ر";
        // The Hindi initial is a consonant plus a vowel sign, two code points, so a single QChar
        // could not hold it.
        QTest::newRow("Hindi") << "hi"
                               << "बुध"
                               << "बु";
    }

    // The bar's letter is the locale's narrow name, not the short name's first letter: every
    // Arabic short name starts with the same article.
    void dayNamesInTheLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, wednesday);
        QFETCH(QString, initial);
        const auto days = kavoriLast7Days({}, std::nullopt, at(15, 12, 0), QLocale(locale));
        // Index 2 is Wednesday the 11th, two days after Monday the 9th at index 0.
        QCOMPARE(days[2].label, wednesday);
        QCOMPARE(days[2].initial, initial);
    }

    void localRecords()
    {
        const std::vector<FocusRecord> records {
            record(at(15, 9, 0), 90), record(at(15, 10, 0), 90), // 180 s: 3 minutes, not 1 + 1
            record(at(15, 11, 0), 1500, true), // abandoned rounds do not count
            record(at(14, 23, 59), 600), // late last night: yesterday only
            record(at(8, 12, 0), 6000), // before the week
        };
        const auto days = kavoriLast7Days(records, std::nullopt, at(15, 12, 0));
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(minutes(days), (std::vector<qint64> { 0, 0, 0, 0, 0, 10, 3 }));
    }

    void serviceCountsWhenLarger()
    {
        CloudStats stats;
        stats.days = QMap<QString, qint64> { { QStringLiteral("2026-03-13"), 40 }, { QStringLiteral("2026-03-14"), 10 },
            { QStringLiteral("2026-03-01"), 99 } };
        const std::vector<FocusRecord> records { record(at(13, 9, 0), 25 * 60), record(at(14, 9, 0), 25 * 60) };
        const auto days = kavoriLast7Days(records, stats, at(15, 8, 0));
        // The larger count wins day by day and the two are never added: the 13th gives max(25, 40)
        // = 40, the 14th max(25, 10) = 25. The 99 minutes of 1 March lie outside the week.
        QCOMPARE(minutes(days), (std::vector<qint64> { 0, 0, 0, 0, 40, 25, 0 }));

        CloudStats noTable;
        QCOMPARE(
            minutes(kavoriLast7Days(records, noTable, at(15, 8, 0))), (std::vector<qint64> { 0, 0, 0, 0, 25, 25, 0 }));
    }

    void imagesLoadTheFirstReadable()
    {
        test::TempDir dir;
        // Unequal sides let the size check below catch swapped dimensions as well as a wrong file.
        QImage picture(4, 3, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(dir.path() + QStringLiteral("/kavori_logo.png")));
        QFile empty(dir.path() + QStringLiteral("/logo-3x.png"));
        QVERIFY(empty.open(QIODevice::WriteOnly)); // present but unreadable
        empty.close();
        const QStringList names { QStringLiteral("logo-3x.png"), QStringLiteral("kavori_logo.png") };
        QCOMPARE(KavoriImages::load(names, dir.path()).size(), QSize(4, 3));
        // When no name yields a picture, the result is a null image.
        QVERIFY(
            KavoriImages::load({ QStringLiteral("logo-3x.png"), QStringLiteral("missing.png") }, dir.path()).isNull());
        // No pictures are bundled yet: the screens draw the mark instead, and later reads agree.
        QVERIFY(KavoriImages::logo().isNull());
        // Equal addresses show that repeated calls return a reference to one stored image.
        QCOMPARE(&KavoriImages::logo(), &KavoriImages::logo());
    }
};

QTEST_MAIN(TestWeekSummary)
#include "TestWeekSummary.moc"
