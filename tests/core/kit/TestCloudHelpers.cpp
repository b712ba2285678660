/*
 * Checks the small conversions between local values and what the service uses: ids to UUIDs,
 * priorities to wire words, instants to and from date text, and the shape of object ids. Most
 * slots are table-driven, each _data() slot feeding the slot of the same name. The date cases work
 * in both directions, since text that is parsed and written again must come back unchanged.
 */
#include "core/kit/CloudHelpers.h"
#include "core/kit/Uuid.h"

#include <QTest>

using namespace kavori;

class TestCloudHelpers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void stableUuid_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("uuid");
        // A fixed result pins the derivation itself. Comparing two calls, as the slot also does,
        // would still pass if every id began to map to a different UUID.
        QTest::newRow("abc") << "abc"
                             << "1909B167-D284-50B8-ABCD-0E581ACC6C57";
    }

    void stableUuid()
    {
        QFETCH(QString, id);
        QFETCH(QString, uuid);
        QCOMPARE(uuidText(stableCloudUUID(id)), uuid);
        const QUuid other = stableCloudUUID(QStringLiteral("habit:42"));
        QCOMPARE(other, stableCloudUUID(QStringLiteral("habit:42")));
        // Version 5 is the name-based kind, computed from the input alone, which is what makes the
        // same id give the same UUID each time.
        QCOMPARE(int(other.version()), 5);
        QCOMPARE(int(other.variant()), int(QUuid::DCE));
    }

    // Case and surrounding whitespace, line breaks included, do not matter. Whatever is neither
    // high nor low, an absent value among it, becomes medium.
    void serverPriority_data()
    {
        QTest::addColumn<std::optional<QString>>("given");
        QTest::addColumn<QString>("wire");
        using OS = std::optional<QString>;
        QTest::newRow("High") << OS(QStringLiteral("High")) << "high";
        QTest::newRow(" LOW ") << OS(QStringLiteral(" LOW \n")) << "low";
        QTest::newRow("Normal") << OS(QStringLiteral("Normal")) << "medium";
        QTest::newRow("absent") << OS() << "medium";
        QTest::newRow("urgent") << OS(QStringLiteral("urgent")) << "medium";
    }

    void serverPriority()
    {
        QFETCH(std::optional<QString>, given);
        QFETCH(QString, wire);
        // Qualified because the slot has the same name and would otherwise hide the function under
        // test.
        QCOMPARE(kavori::serverPriority(given), wire);
    }

    void cloudDates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("unixMs");
        QTest::newRow("plain Z") << "2024-05-01T08:30:00Z" << true << 1714552200000.0;
        QTest::newRow("fraction Z") << "2024-05-01T08:30:00.250Z" << true << 1714552200250.0;
        // 10:30 at two hours ahead of UTC is 08:30Z, the same instant as the plain row.
        QTest::newRow("offset") << "2024-05-01T10:30:00+02:00" << true << 1714552200000.0;
        QTest::newRow("bare date") << "2024-05-01" << false << 0.0;
        QTest::newRow("no zone") << "2024-05-01T08:30:00" << false << 0.0;
        QTest::newRow("offset without colon") << "2024-05-01T08:30:00+0200" << false << 0.0;
        QTest::newRow("month 13") << "2024-13-01T08:30:00Z" << false << 0.0;
        // Unicode counts these as digits too, so a check by QChar::isDigit() would let them
        // through; only ASCII digits are accepted.
        QTest::newRow("non-ascii digits") << QString::fromUtf8("٢٠٢٤-05-01T08:30:00Z") << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
    }

    void cloudDates()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, unixMs);
        const std::optional<Instant> parsed = parseCloudDate(text);
        // Rejected rows carry 0.0 merely as a filler, so the instant is compared only when parsing
        // should succeed.
        QCOMPARE(parsed.has_value(), ok);
        if (ok)
            QCOMPARE(parsed->unixMs(), unixMs);
    }

    void cloudDateWritesMilliseconds()
    {
        const Instant at = Instant::fromUnixMs(1714552200250.0);
        QCOMPARE(cloudDate(at), QStringLiteral("2024-05-01T08:30:00.250Z"));
        QCOMPARE(parseCloudDate(cloudDate(at))->unixMs(), 1714552200250.0);
    }

    // cloudDate(parseCloudDate(t)) gives t back for every millisecond text the service may send.
    void everyMillisecondTextReadsBackUnchanged_data()
    {
        QTest::addColumn<QString>("text");
        // One millisecond before the epoch is a negative count, where rounding toward zero instead
        // of down would land on the wrong second.
        QTest::newRow("last millisecond before 1970") << "1969-12-31T23:59:59.999Z";
        QTest::newRow("first millisecond after 1970") << "1970-01-01T00:00:00.001Z";
        QTest::newRow("last millisecond before 2001") << "2000-12-31T23:59:59.999Z";
        QTest::newRow("2001") << "2001-01-01T00:00:00.000Z";
        QTest::newRow("just after 2001") << "2001-01-01T00:00:00.001Z";
        QTest::newRow("1900") << "1900-03-01T12:00:00.123Z";
        QTest::newRow("year 1") << "0001-01-01T00:00:00.000Z";
        QTest::newRow("year 9999") << "9999-12-31T23:59:59.999Z";
        QTest::newRow("recent") << "2024-05-01T08:30:00.250Z";
    }

    void everyMillisecondTextReadsBackUnchanged()
    {
        QFETCH(QString, text);
        const std::optional<Instant> parsed = parseCloudDate(text);
        QVERIFY(parsed);
        QCOMPARE(cloudDate(*parsed), text);
    }

    void millisecondsReadBackAcrossTheRange()
    {
        // Every millisecond of a stretch around 1970 and 2001, and a sweep of years 1 to 9999.
        const qint64 first = QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
        const qint64 last = QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999), Qt::UTC).toMSecsSinceEpoch();
        std::vector<qint64> samples;
        for (qint64 around : { qint64(0), qint64(978307200000) })
            for (qint64 d = -20'000; d <= 20'000; ++d)
                samples.push_back(around + d);
        // About 90 days a step. The odd length also shifts the milliseconds by 777 each time,
        // which shares no factor with 1000, so the sweep passes through every possible fraction of
        // a second.
        for (qint64 ms = first; ms < last; ms += 7'777'777'777)
            samples.push_back(ms);
        // The loop stops short of the upper end, so the last millisecond of year 9999 is added by
        // hand.
        samples.push_back(last);
        for (qint64 ms : samples) {
            const QString text
                = QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
            const std::optional<Instant> parsed = parseCloudDate(text);
            // Stops at the first bad sample and names its text, and keeps an empty result from
            // being dereferenced.
            if (!parsed || cloudDate(*parsed) != text)
                QFAIL(qPrintable(text));
            // Writes from the millisecond count directly, without the parser in between. Counts up
            // to year 9999 stay well below 2^53, so the conversion to double loses nothing.
            QCOMPARE(cloudDate(Instant::fromUnixMs(double(ms))), text);
        }
    }

    // An object id is exactly 24 hex digits in either case. The last three rows have the right
    // length and fail on a single character, so a length check alone would not do.
    void objectIds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::newRow("lower") << "65a1b2c3d4e5f60718293a4b" << true;
        QTest::newRow("upper") << "65A1B2C3D4E5F60718293A4B" << true;
        QTest::newRow("23") << "65a1b2c3d4e5f60718293a4" << false;
        QTest::newRow("25") << "65a1b2c3d4e5f60718293a4bc" << false;
        QTest::newRow("g") << "65a1b2c3d4e5f60718293a4g" << false;
        QTest::newRow("full-width digit") << QString::fromUtf8("６5a1b2c3d4e5f60718293a4b") << false;
        QTest::newRow("slash") << "65a1b2c3d4e5f6071829/a4b" << false;
    }

    void objectIds()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QCOMPARE(isObjectID(text), ok);
    }
};

// Needs only a QCoreApplication, as nothing here touches a window.
QTEST_GUILESS_MAIN(TestCloudHelpers)
#include "TestCloudHelpers.moc"
