#include "app/focus/AmbientSoundKind.h"
#include "app/focus/FocusFormulas.h"

#include <QTest>
#include <cmath>
#include <limits>
#include <numbers>

using namespace kavori;

namespace {

// A point on the 320-point dial at the given minute mark (fractions allowed), radius 140.
QPointF atMark(double mark)
{
    const double a = mark / 60.0 * 2 * std::numbers::pi;
    return QPointF(160 + 140 * std::sin(a), 160 - 140 * std::cos(a));
}

} // namespace

class TestFocusFormulas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dialAngleToMinutes_data()
    {
        QTest::addColumn<QPointF>("location");
        QTest::addColumn<qint64>("minutes");
        QTest::newRow("twelve o'clock") << QPointF(160, 20) << qint64(5);
        QTest::newRow("just left of twelve") << QPointF(159, 20) << qint64(60);
        QTest::newRow("three o'clock") << QPointF(300, 160) << qint64(15);
        QTest::newRow("six o'clock") << QPointF(160, 300) << qint64(30);
        QTest::newRow("nine o'clock") << QPointF(20, 160) << qint64(45);
        QTest::newRow("exact centre") << QPointF(160, 160) << qint64(15);
        QTest::newRow("outside the dial") << QPointF(1000, 160) << qint64(15);
        QTest::newRow("mark 7") << atMark(7) << qint64(5);
        QTest::newRow("mark 8") << atMark(8) << qint64(10);
        QTest::newRow("mark 12") << atMark(12) << qint64(10);
        QTest::newRow("mark 13") << atMark(13) << qint64(15);
        QTest::newRow("mark 7.49 rounds down") << atMark(7.49) << qint64(5);
        QTest::newRow("mark 7.5 rounds up") << atMark(7.5001) << qint64(10);
        QTest::newRow("mark 57") << atMark(57) << qint64(55);
        QTest::newRow("mark 58") << atMark(58) << qint64(60);
        QTest::newRow("mark 33") << atMark(33) << qint64(35);
    }

    void dialAngleToMinutes()
    {
        QFETCH(QPointF, location);
        QFETCH(qint64, minutes);
        QCOMPARE(focus::dialMinutes(location, QPointF(160, 160)), minutes);
    }

    void snapTable()
    {
        // Every minute mark 0…60 against the documented map.
        for (qint64 m = 0; m <= 60; ++m) {
            qint64 expected;
            if (m <= 7)
                expected = 5;
            else if (m <= 12)
                expected = 10;
            else if (m >= 58)
                expected = 60;
            else
                expected = ((m + 2) / 5) * 5;
            QCOMPARE(focus::snappedMinutes(m), expected);
            QVERIFY(expected >= 5 && expected <= 60);
            if (m >= 13 && m <= 57)
                QVERIFY(std::abs(expected - m) <= 2);
        }
    }

    void ringFraction_data()
    {
        QTest::addColumn<bool>("underway");
        QTest::addColumn<double>("progress");
        QTest::addColumn<qint64>("focusMinutes");
        QTest::addColumn<double>("fraction");
        QTest::newRow("idle 25") << false << 0.0 << qint64(25) << 25.0 / 60;
        QTest::newRow("idle 3 keeps 8%") << false << 0.0 << qint64(3) << 0.08;
        QTest::newRow("idle 90 full") << false << 0.0 << qint64(90) << 1.0;
        QTest::newRow("running quarter") << true << 0.25 << qint64(25) << 0.75;
        QTest::newRow("ended keeps sliver") << true << 1.0 << qint64(25) << 0.01;
    }

    void ringFraction()
    {
        QFETCH(bool, underway);
        QFETCH(double, progress);
        QFETCH(qint64, focusMinutes);
        QFETCH(double, fraction);
        QCOMPARE(focus::ringFraction(underway, progress, focusMinutes), fraction);
        QCOMPARE(focus::compactRingFraction(false, 0.4), 1.0);
        QCOMPARE(focus::compactRingFraction(true, 1.0), 0.01);
    }

    void statusSubtitleAndTitles_data()
    {
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("midSession");
        QTest::addColumn<bool>("isBreak");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<QString>("primary");
        QTest::newRow("idle focus") << false << false << false << "Focus · Ready"
                                    << "Start focus";
        QTest::newRow("idle break") << false << false << true << "Break · Ready"
                                    << "Start break";
        QTest::newRow("running") << true << true << false << "Focus · Running"
                                 << "Pause";
        QTest::newRow("paused") << false << true << false << "Focus · Paused"
                                << "Resume";
        QTest::newRow("break running") << true << true << true << "Break · Running"
                                       << "Pause";
        QTest::newRow("break paused") << false << true << true << "Break · Paused"
                                      << "Resume";
    }

    void statusSubtitleAndTitles()
    {
        QFETCH(bool, running);
        QFETCH(bool, midSession);
        QFETCH(bool, isBreak);
        QFETCH(QString, subtitle);
        QFETCH(QString, primary);
        QCOMPARE(focus::statusSubtitle(running, midSession, isBreak), subtitle);
        QCOMPARE(focus::primaryTitle(running, midSession, isBreak, QStringLiteral("Start focus")), primary);
    }

    void presetsAndSuggestion()
    {
        QCOMPARE(focus::selectedPreset(15), 15);
        QCOMPARE(focus::selectedPreset(50), 50);
        QCOMPARE(focus::selectedPreset(35), 25);
        SessionSuggestion none { 25, std::nullopt, QStringLiteral("Standard 25-minute focus round") };
        QCOMPARE(focus::suggestionText(none), QStringLiteral("Suggested: 25 min · Standard 25-minute focus round"));
        FocusTask task;
        task.title = QStringLiteral("Essay %1");
        SessionSuggestion withTask { 50, task, QStringLiteral("High priority for today") };
        QCOMPARE(focus::suggestionText(withTask), QStringLiteral("Suggested: 50 min · Essay %1"));
    }

    void roundDoneLine_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("line");
        QTest::newRow("25 min") << qint64(1500) << "Essay"
                                << "25 minutes on Essay";
        QTest::newRow("one minute") << qint64(60) << "Essay"
                                    << "1 minute on Essay";
        QTest::newRow("119 s") << qint64(119) << "Essay"
                               << "1 minute on Essay";
        QTest::newRow("120 s") << qint64(120) << "Essay"
                               << "2 minutes on Essay";
        QTest::newRow("no task") << qint64(1500) << "Focus round"
                                 << "25 minutes on Focus round";
    }

    void roundDoneLine()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, title);
        QFETCH(QString, line);
        CompletedRoundDraft draft;
        draft.durationSeconds = seconds;
        draft.taskTitle = title;
        QCOMPARE(focus::roundDoneLine(draft), line);
    }

    void ambientVolumePercent_data()
    {
        QTest::addColumn<double>("stored");
        QTest::addColumn<qint64>("percent");
        QTest::newRow("default") << 0.45 << qint64(45);
        QTest::newRow("half up") << 0.455 << qint64(46);
        QTest::newRow("slider low end") << 0.05 << qint64(5);
        QTest::newRow("full") << 1.0 << qint64(100);
        QTest::newRow("huge") << 1e300 << qint64(100);
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << qint64(100);
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << qint64(0);
        QTest::newRow("negative") << -3.0 << qint64(0);
    }

    void ambientVolumePercent()
    {
        QFETCH(double, stored);
        QFETCH(qint64, percent);
        QCOMPARE(focus::ambientVolumePercent(stored), percent);
    }

    void ambientKinds()
    {
        QCOMPARE(ambientKind::fromRaw(u"brown"), std::optional(AmbientSoundKind::brown));
        QCOMPARE(ambientKind::fromRaw(u"Rain"), std::nullopt);
        QCOMPARE(ambientKind::resolve(u"thunder"), AmbientSoundKind::off);
        QCOMPARE(ambientKind::label(AmbientSoundKind::brown), QStringLiteral("Warm hum"));
        QCOMPARE(ambientKind::label(AmbientSoundKind::wind), QStringLiteral("Quiet wind"));
    }
};

QTEST_GUILESS_MAIN(TestFocusFormulas)
#include "TestFocusFormulas.moc"
