// A running round repaints the shell's live marks once a second at most, animates only what can
// be seen, and paints nothing while the window is hidden or minimised. The round is driven by the
// fake clock; paints are counted as the widgets receive them.
#include "HeaderTimerButton.h"
#include "SidebarNavRow.h"
#include "WorkspaceProbe.h"

#include <QHBoxLayout>
#include <QTest>
#include <cmath>

using namespace kavori;

namespace {

class PaintCounter final : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// The focus row's values a given number of seconds into a round of `length` seconds.
SidebarNavRow::Values focusValues(qint64 length, qint64 elapsed)
{
    SidebarNavRow::Values v;
    v.accent = Qt::red;
    v.showFocusBadge = true;
    v.focusProgress = double(elapsed) / double(length);
    v.focusRemainingSeconds = length - elapsed;
    v.focusRemainingText = QStringLiteral("%1:%2").arg((length - elapsed) / 60).arg((length - elapsed) % 60, 2, 10,
        QLatin1Char('0'));
    return v;
}

} // namespace

class TestIdleRepaint : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void ringStepVisible_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<bool>("visible");
        // One second of a round: 25 minutes, 1 minute; a jump after a pause or a new round.
        QTest::newRow("25-minute round, one second") << 1.0 << 1.0 - 1.0 / 1500 << 1.0 << false;
        QTest::newRow("25-minute round, one second, 2x screen") << 1.0 << 1.0 - 1.0 / 1500 << 2.0 << false;
        QTest::newRow("1-minute round, one second") << 1.0 << 1.0 - 1.0 / 60 << 1.0 << false;
        QTest::newRow("10-second round, one second") << 1.0 << 0.9 << 1.0 << true;
        QTest::newRow("new round: empty to full") << 0.02 << 1.0 << 1.0 << true;
        QTest::newRow("no step") << 0.5 << 0.5 << 2.0 << false;
    }

    void ringStepVisible()
    {
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(double, ratio);
        QFETCH(bool, visible);
        QCOMPARE(SidebarNavRow::ringStepVisible(from, to, SidebarNavRow::ringDiameter, ratio), visible);
    }

    // The breath drawn from its own clock keeps the eased look: full, 0.4 at the turn, full again.
    void pulseOpacity_data()
    {
        QTest::addColumn<qint64>("elapsed");
        QTest::addColumn<double>("opacity");
        QTest::newRow("start") << qint64(0) << 1.0;
        QTest::newRow("half way down") << qint64(600) << 0.7;
        QTest::newRow("the turn") << qint64(1200) << 0.4;
        QTest::newRow("back up") << qint64(2400) << 1.0;
        QTest::newRow("a later breath") << qint64(2400 * 7 + 1200) << 0.4;
    }

    void pulseOpacity()
    {
        QFETCH(qint64, elapsed);
        QFETCH(double, opacity);
        QVERIFY(std::abs(HeaderTimerButton::pulseOpacity(elapsed) - opacity) < 1e-9);
    }

    // A long round's ring moves less than a pixel a second: each second is one paint, with no
    // animation frames between; hidden or minimised, the seconds paint nothing.
    void focusRowPaintsOncePerSecond_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("shown") << QStringLiteral("shown");
        QTest::newRow("hidden") << QStringLiteral("hidden");
        QTest::newRow("minimised") << QStringLiteral("minimised");
    }

    void focusRowPaintsOncePerSecond()
    {
        QFETCH(QString, state);
        QWidget window;
        auto* row = new SidebarNavRow(Destination::focus, &window);
        (new QHBoxLayout(&window))->addWidget(row);
        window.resize(240, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        row->setValues(focusValues(1500, 0));
        if (state == u"hidden")
            window.hide();
        else if (state == u"minimised")
            window.showMinimized();
        QTest::qWait(100);

        PaintCounter counter;
        row->installEventFilter(&counter);
        const int seconds = 3;
        for (int s = 1; s <= seconds; ++s) {
            row->setValues(focusValues(1500, s));
            QTest::qWait(250); // a quarter of the second's animation, were there one
        }
        if (state == u"shown")
            QVERIFY2(counter.paints <= seconds, qPrintable(QString::number(counter.paints)));
        else
            QCOMPARE(counter.paints, 0);
    }

    // The running dot breathes while it can be seen; hidden or minimised it stops within the
    // second and nothing paints.
    void headerPulseStopsWhenNotShown_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("hidden") << QStringLiteral("hidden");
        QTest::newRow("minimised") << QStringLiteral("minimised");
    }

    void headerPulseStopsWhenNotShown()
    {
        QFETCH(QString, state);
        test::WorkspaceProbe probe;
        Workspace& ws = probe.ws();
        QWidget window;
        auto* button = new HeaderTimerButton(ws, &window);
        (new QHBoxLayout(&window))->addWidget(button);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ws.start();
        QVERIFY(ws.running());

        PaintCounter shown;
        button->installEventFilter(&shown);
        QTest::qWait(300);
        button->removeEventFilter(&shown);
        QVERIFY2(shown.paints >= 3, "the dot breathes while it can be seen");

        if (state == u"hidden")
            window.hide();
        else
            window.showMinimized();
        probe.clock().advance(std::chrono::seconds(1)); // the next second refreshes the button
        QTest::qWait(50);
        PaintCounter away;
        button->installEventFilter(&away);
        for (int s = 0; s < 3; ++s) {
            probe.clock().advance(std::chrono::seconds(1));
            QTest::qWait(100);
        }
        QVERIFY(ws.running());
        QCOMPARE(away.paints, 0);
    }
};

QTEST_MAIN(TestIdleRepaint)
#include "TestIdleRepaint.moc"
