// A running round repaints the shell's live marks once a second at most, animates only what can
// be seen, and paints nothing while the window is hidden or minimised. The round is driven by the
// fake clock; paints are counted as the widgets receive them.
#include "ShellFixture.h"
#include "app/focus/DeskDisplayView.h"
#include "app/focus/FocusDial.h"
#include "app/focus/FocusFormulas.h"
#include "app/focus/FocusView.h"
#include "app/notes/library/NotebookCoverCache.h"
#include "app/settings/SettingsPanel.h"
#include "app/shell/AccountFooter.h"
#include "app/shell/AppWindow.h"
#include "app/shell/HeaderTimerButton.h"
#include "app/shell/MainWindowView.h"
#include "app/shell/SidebarNavRow.h"
#include "app/shell/SidebarView.h"
#include "app/shell/TopHeaderView.h"
#include "app/shell/UpdatePill.h"
#include "app/signin/SignInView.h"
#include "app/ui/DigitRoll.h"
#include "app/ui/DigitRollClock.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/MotionTransition.h"
#include "core/notes/Notebook.h"
#include "tests/app/ui/CountingPaintDevice.h"
#include "tests/app/ui/DrivenRolls.h"
#include "tests/app/ui/FakeDesktopAppearance.h"
#include "tests/app/ui/PaintCounts.h"
#include "tests/app/ui/ScreenPixels.h"
#include "tests/support/FakeClock.h"
#include "tests/support/RunTask.h"
#include "tests/support/WorkspaceProbe.h"

#include <QAbstractEventDispatcher>
#include <QAnimationDriver>
#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <algorithm>
#include <cmath>

Q_DECLARE_METATYPE(kavori::ColorScheme)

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

// The timer events an object receives: each is a wake-up of the process.
class TimerEvents final : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Timer)
            ++count;
        return false;
    }
};

// The updates a window sends to the display (each a flush of what changed in it), and the ticks
// of the animation driver, which runs at the display's rate while any animation does.
class WindowFrames final : public QObject {
public:
    explicit WindowFrames(QWidget& window)
        : m_window(window)
    {
        qApp->installEventFilter(this);
    }
    ~WindowFrames() override { qApp->removeEventFilter(this); }
    int updates = 0;
    int driverTicks = 0;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest && watched == &m_window)
            ++updates;
        if (event->type() == QEvent::Timer && qobject_cast<QAnimationDriver*>(watched))
            ++driverTicks;
        return false;
    }

private:
    QWidget& m_window;
};

// The rectangles of the paint events a widget receives.
class PaintRegions final : public QObject {
public:
    QList<QRect> rects;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            rects << static_cast<QPaintEvent*>(event)->rect();
        return false;
    }
};

// The area a widget is asked to paint, event by event.
class PaintedAreas final : public QObject {
public:
    QList<QRegion> regions;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            regions << static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

// Qt blinks a focused line edit's caret on a timer of the field's own, at half the cursor flash
// time. While this lives, that timer is held off (a flash time of days) and the caret blinks on
// cue: the blink timer's own event, sent to the object that keeps it, turns the caret off or on as
// the timer would. A test then sees what one blink repaints, however busy the machine.
class CaretOnCue final {
public:
    explicit CaretOnCue(QLineEdit* field)
        : m_field(field)
        , m_flashTime(QApplication::cursorFlashTime())
    {
        QApplication::setCursorFlashTime(heldOff);
    }
    ~CaretOnCue() { QApplication::setCursorFlashTime(m_flashTime); }
    CaretOnCue(const CaretOnCue&) = delete;
    CaretOnCue& operator=(const CaretOnCue&) = delete;

    // One blink; false when the field keeps no blink timer (its caret does not blink).
    bool blink() const
    {
        QList<QObject*> keepers = m_field->findChildren<QObject*>();
        keepers.prepend(m_field);
        for (QObject* keeper : keepers) {
            for (const auto& timer : QAbstractEventDispatcher::instance()->registeredTimers(keeper)) {
                // A timer this long runs to whole seconds.
                if (std::abs(timer.interval - heldOff / 2) < 1000) {
                    QTimerEvent blink(timer.timerId);
                    QCoreApplication::sendEvent(keeper, &blink);
                    return true;
                }
            }
        }
        return false;
    }

private:
    static constexpr int heldOff = 1 << 30;
    QLineEdit* m_field;
    int m_flashTime;
};

qint64 pixelArea(const QRegion& region)
{
    qint64 area = 0;
    for (const QRect& r : region)
        area += qint64(r.width()) * r.height();
    return area;
}

// Paint events received by every widget of the application, and what the workspace showed as
// the remaining time when the watched widgets last painted.
class ShellPaints final : public QObject {
public:
    explicit ShellPaints(const Workspace& workspace)
        : m_workspace(workspace)
    {
        qApp->installEventFilter(this);
    }
    ~ShellPaints() override { qApp->removeEventFilter(this); }

    QHash<QWidget*, int> byWidget;
    QHash<QWidget*, QString> timeAtLastPaint;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            ++byWidget[widget];
            timeAtLastPaint[widget] = m_workspace.formattedRemaining();
        }
        return false;
    }
    int total() const { return test::paintTotal(byWidget); }
    // The painted widgets, for a failure message.
    QString painted() const { return test::paintedWidgets(byWidget); }

private:
    const Workspace& m_workspace;
};

// The signed-in main window on a fake clock, on the screen asked for, with a round running.
struct RunningShell {
    test::FakeClock clock;
    test::ShellFixture fixture;
    std::unique_ptr<KavoriApp> app;
    MainWindowView* main = nullptr;

    explicit RunningShell(Destination screen)
    {
        app = fixture.make(std::make_unique<Workspace>(WorkspaceSnapshot {}, clock), test::testUser());
        app->window().show();
        main = qobject_cast<MainWindowView*>(app->window().contentWidget());
        app->navigation().setSelectedTab(screen);
        app->workspace().start();
    }
    ~RunningShell() { app->window().hide(); }
    Workspace& ws() { return app->workspace(); }
    SidebarNavRow* focusRow() const
    {
        for (SidebarNavRow* row : main->sidebar()->navRows()) {
            if (row->destination() == Destination::focus)
                return row;
        }
        return nullptr;
    }
    // The widgets that show the time on this screen.
    QList<QWidget*> clocks(Destination screen) const
    {
        QWidget* shown = screen == Destination::focus
            ? static_cast<QWidget*>(main->detailScreen()->findChild<FocusDial*>())
            : static_cast<QWidget*>(main->header()->timerButton());
        return { shown, focusRow() };
    }
};

// The sidebar's focus row alone in a shown window.
struct FocusRowWindow {
    QWidget window;
    SidebarNavRow* row = nullptr;

    explicit FocusRowWindow(bool onSidebar, Qt::LayoutDirection direction = Qt::LeftToRight)
    {
        window.setLayoutDirection(direction);
        row = new SidebarNavRow(Destination::focus, &window);
        row->setOnSidebar(onSidebar);
        (new QHBoxLayout(&window))->addWidget(row);
        window.resize(240, 40);
        window.show();
    }
    bool exposed() { return QTest::qWaitForWindowExposed(&window); }
};

// The focus dial alone in a shown window, on a workspace with a fake clock.
struct DialWindow {
    test::WorkspaceProbe probe;
    QWidget window;
    FocusDial* dial = nullptr;

    explicit DialWindow(qint64 presetMinutes = 0)
    {
        if (presetMinutes > 0)
            ws().setFocusPreset(presetMinutes);
        dial = new FocusDial(ws(), &window);
        (new QHBoxLayout(&window))->addWidget(dial);
        window.show();
    }
    Workspace& ws() { return probe.ws(); }
    bool exposed() { return QTest::qWaitForWindowExposed(&window); }
};

// The focus row's values a given number of seconds into a round of `length` seconds.
SidebarNavRow::Values focusValues(qint64 length, qint64 elapsed)
{
    SidebarNavRow::Values v;
    v.accent = Qt::red;
    v.showFocusBadge = true;
    v.focusProgress = double(elapsed) / double(length);
    v.focusRemainingSeconds = length - elapsed;
    v.focusRemainingText
        = QStringLiteral("%1:%2").arg((length - elapsed) / 60).arg((length - elapsed) % 60, 2, 10, QLatin1Char('0'));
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

    // A step's repaint a little early or late, or a second's repaint between steps, draws the dot
    // of the nearest step; the turn and the full dot are steps of their own.
    void pulseStepOpacity_data()
    {
        QTest::addColumn<qint64>("elapsed");
        QTest::addColumn<qint64>("step");
        QTest::newRow("start") << qint64(0) << qint64(0);
        QTest::newRow("just before the first step")
            << qint64(HeaderTimerButton::pulseFrameMs - 20) << qint64(HeaderTimerButton::pulseFrameMs);
        QTest::newRow("a second between steps") << qint64(1000) << qint64(900);
        QTest::newRow("the turn, late") << qint64(1200 + 40) << qint64(1200);
        QTest::newRow("a later breath") << qint64(2400 * 3 + 10) << qint64(0);
    }

    void pulseStepOpacity()
    {
        QFETCH(qint64, elapsed);
        QFETCH(qint64, step);
        QCOMPARE(HeaderTimerButton::pulseStepOpacity(elapsed), HeaderTimerButton::pulseOpacity(step));
    }

    // While a round runs and no second passes, the breath alone repaints the button: at most four
    // times a second, each time only the dot. The workspace's clock, which the breath steps on, is
    // moved by the test.
    void headerPulseDrawsAtMostFourFramesASecond()
    {
        test::WorkspaceProbe probe;
        Workspace& ws = probe.ws();
        QWidget window;
        auto* button = new HeaderTimerButton(ws, &window);
        (new QHBoxLayout(&window))->addWidget(button);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ws.start();
        QVERIFY(button->isDotPulsing());
        QTest::qWait(100); // the start's own repaint

        class DotPaints final : public QObject {
        public:
            int paints = 0;
            int wholeButton = 0;
            QSize buttonSize;
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::Paint) {
                    ++paints;
                    if (static_cast<QPaintEvent*>(event)->rect().size() == buttonSize)
                        ++wholeButton;
                }
                return false;
            }
        } dot;
        dot.buttonSize = button->size();
        // The round's first second shows at the tick after half a second (0.75 s in), its digits
        // rolling; the next at 1.75 s.
        test::DrivenRolls rolls;
        probe.clock().advance(std::chrono::milliseconds(800));
        rolls.settle();
        test::DrivenRolls::deliver();
        const QString time = ws.formattedRemaining();
        button->installEventFilter(&dot);
        const qint64 ms = 800;
        for (qint64 t = 0; t < ms; t += 100) {
            probe.clock().advance(std::chrono::milliseconds(100));
            test::DrivenRolls::deliver();
        }
        button->removeEventFilter(&dot);
        QVERIFY(ws.running());
        QCOMPARE(ws.formattedRemaining(), time);
        QVERIFY2(dot.paints >= 2, qPrintable(QString::number(dot.paints)));
        QVERIFY2(dot.paints <= ms * 4 / 1000 + 1, qPrintable(QStringLiteral("%1 in %2 ms").arg(dot.paints).arg(ms)));
        QCOMPARE(dot.wholeButton, 0);
    }

    // A long round's ring moves less than a pixel a second: each second is one paint, and only
    // the time's digits roll for a moment after it, with no ring frames after them; hidden or
    // minimised, the seconds paint nothing.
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
        FocusRowWindow inWindow(false);
        QVERIFY(inWindow.exposed());
        QWidget& window = inWindow.window;
        SidebarNavRow* row = inWindow.row;
        row->setValues(focusValues(1500, 0));
        if (state == u"hidden")
            window.hide();
        else if (state == u"minimised")
            window.showMinimized();
        QTest::qWait(100);

        PaintCounter counter;
        row->installEventFilter(&counter);
        const int seconds = 3;
        int afterRolls = 0;
        for (int s = 1; s <= seconds; ++s) {
            row->setValues(focusValues(1500, s));
            QCOMPARE(row->badgeDigits()->isRolling(), state == u"shown");
            QTRY_VERIFY(!row->badgeDigits()->isRolling());
            QTest::qWait(50); // the roll's last frame
            const int settled = counter.paints;
            QTest::qWait(250); // a quarter of the second's ring animation, were there one
            afterRolls += counter.paints - settled;
        }
        if (state == u"shown")
            QCOMPARE(afterRolls, 0);
        else
            QCOMPARE(counter.paints, 0);
    }

    // A new second of the round repaints the focus row's badge alone, and the row on screen is
    // then what a whole repaint draws; a time of another width, a break or the selection
    // repaints the whole row.
    void focusRowRepaintsOnlyWhatChanged_data()
    {
        QTest::addColumn<qint64>("length");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("badgeOnly");
        QTest::newRow("a second") << qint64(1500) << false << QStringLiteral("second") << true;
        QTest::newRow("a second, row selected") << qint64(1500) << true << QStringLiteral("second") << true;
        QTest::newRow("10:00 to 9:59") << qint64(600) << true << QStringLiteral("second") << false;
        QTest::newRow("a break") << qint64(1500) << false << QStringLiteral("break") << false;
        QTest::newRow("selected") << qint64(1500) << false << QStringLiteral("select") << false;
    }

    void focusRowRepaintsOnlyWhatChanged()
    {
        QFETCH(qint64, length);
        QFETCH(bool, selected);
        QFETCH(QString, change);
        QFETCH(bool, badgeOnly);
        FocusRowWindow inWindow(true);
        QVERIFY(inWindow.exposed());
        QWidget& window = inWindow.window;
        SidebarNavRow* row = inWindow.row;
        SidebarNavRow::Values from = focusValues(length, 0);
        from.isSelected = selected;
        SidebarNavRow::Values to = change == u"second" ? focusValues(length, 1) : from;
        to.isSelected = change == u"select" ? !selected : selected;
        to.isBreak = change == u"break";
        row->setValues(from);
        QTest::qWait(50);

        PaintRegions painted;
        row->installEventFilter(&painted);
        row->setValues(to);
        QTRY_VERIFY(!row->badgeDigits()->isRolling());
        QTest::qWait(50);
        row->removeEventFilter(&painted);
        QVERIFY(!painted.rects.isEmpty());
        for (const QRect& r : std::as_const(painted.rects)) {
            if (badgeOnly) {
                // The second's badge, or a roll's frame of the digits that change within it.
                QVERIFY(row->badgeRect().contains(r));
                QVERIFY(r.width() < row->width() / 3);
            } else {
                QCOMPARE(r, row->rect());
            }
        }
        // What the window shows after the partial repaint is what a whole repaint draws.
        const QRect onWindow(row->mapTo(&window, QPoint(0, 0)), row->size());
        const qreal ratio = window.devicePixelRatioF();
        const QRect shown(onWindow.topLeft() * ratio, onWindow.size() * ratio);
        const QImage partial = window.screen()->grabWindow(window.winId()).toImage().copy(shown);
        row->repaint();
        const QImage whole = window.screen()->grabWindow(window.winId()).toImage().copy(shown);
        QVERIFY(!partial.isNull());
        QVERIFY(partial == whole);
    }

    void focusRowSecondDrawsOnlyTheBadge_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<bool>("wholeRow");
        QTest::newRow("a second") << Qt::LeftToRight << false;
        QTest::newRow("a second, right to left") << Qt::RightToLeft << false;
        QTest::newRow("the whole row") << Qt::LeftToRight << true;
        QTest::newRow("the whole row, right to left") << Qt::RightToLeft << true;
    }

    // A second of the round redraws the badge: the title and symbol beside it are not laid out
    // and drawn again under a clip that hides them.
    void focusRowSecondDrawsOnlyTheBadge()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(bool, wholeRow);
        FocusRowWindow inWindow(true, direction);
        QVERIFY(inWindow.exposed());
        SidebarNavRow* row = inWindow.row;
        SidebarNavRow::Values values = focusValues(1500, 61);
        values.isSelected = true;
        row->setValues(values);
        QTRY_VERIFY(!row->badgeDigits()->isRolling());
        QTest::qWait(50);

        QCOMPARE(row->badgeDigits()->text(), QStringLiteral("23:59"));
        const QRegion region = wholeRow ? QRegion(row->rect()) : QRegion(row->badgeRect());
        test::CountingPaintDevice drawn(row->size());
        row->render(&drawn, QPoint(), region);
        // The time's digits are drawn as shaped glyphs, which reach a paint engine without their
        // characters: something is drawn, and the title is drawn only with the whole row.
        QVERIFY(drawn.engine.texts > 0);
        QCOMPARE(drawn.engine.drawnTexts.contains(destination::title(Destination::focus)), wholeRow);
        // And by its pixels: within the badge the partial paint draws what a whole paint of the
        // row draws, the second's changed digits among them, and outside it nothing at all.
        const auto rendered = [row](const QRegion& only) {
            QImage image(row->size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            // render() puts the region's top-left at the target offset: where it lies in the row.
            row->render(&image, only.boundingRect().topLeft(), only);
            return image;
        };
        const QRect badge = row->badgeRect();
        QImage untouched(row->size(), QImage::Format_ARGB32_Premultiplied);
        untouched.fill(Qt::transparent);
        const auto outsideBadge = [&](QImage image) {
            QPainter p(&image);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.fillRect(badge, Qt::transparent);
            p.end();
            return image;
        };
        const QImage first = rendered(region);
        QVERIFY(first.copy(badge) == rendered(QRegion(row->rect())).copy(badge));
        if (!wholeRow)
            QVERIFY(outsideBadge(first) == untouched);

        SidebarNavRow::Values later = focusValues(1500, 62);
        later.isSelected = true;
        row->setValues(later);
        QTRY_VERIFY(!row->badgeDigits()->isRolling());
        QCOMPARE(row->badgeDigits()->text(), QStringLiteral("23:58"));
        QCOMPARE(row->badgeRect(), badge);
        const QImage second = rendered(region);
        QVERIFY(second.copy(badge) == rendered(QRegion(row->rect())).copy(badge));
        QVERIFY(second.copy(badge) != first.copy(badge));
        if (!wholeRow)
            QVERIFY(outsideBadge(second) == untouched);
    }

    // A frame of the badge's roll covers its rolling cells alone: the ring beside them is not
    // stroked again under a clip that hides it; the badge's own step draws it.
    void focusRowRollFrameDrawsOnlyTheCells()
    {
        MotionSettingScope motion(false);
        FocusRowWindow inWindow(false);
        QVERIFY(inWindow.exposed());
        SidebarNavRow* row = inWindow.row;
        row->setValues(focusValues(1500, 61));
        QTRY_VERIFY(!row->badgeDigits()->isRolling());
        QTest::qWait(50);
        row->setValues(focusValues(1500, 62));
        QVERIFY(row->badgeDigits()->isRolling());
        // What the row's frames repaint: the cells, within the badge.
        const QRect cells = row->badgeDigits()->rollingArea() & row->badgeRect();
        QVERIFY(!cells.isEmpty() && cells.width() < row->badgeRect().width() / 2);

        test::CountingPaintDevice frame(row->size());
        row->render(&frame, QPoint(), QRegion(cells));
        test::CountingPaintDevice step(row->size());
        row->render(&step, QPoint(), QRegion(row->badgeRect()));
        // Both draw the rolling characters' pictures; the badge's step also strokes the ring's
        // track and arc.
        QVERIFY(frame.engine.pictures > 0);
        QCOMPARE(frame.engine.pictures, step.engine.pictures);
        QCOMPARE(step.engine.shapes - frame.engine.shapes, 2);
    }

    // A second of a round draws the dial's time over its face: the phase under it is not laid
    // out and drawn again.
    void dialSecondDrawsOnlyTheTime()
    {
        DialWindow inWindow;
        QVERIFY(inWindow.exposed());
        Workspace& ws = inWindow.ws();
        FocusDial* dial = inWindow.dial;
        ws.start();
        inWindow.probe.clock().advance(std::chrono::seconds(1));
        QTest::qWait(50);

        test::CountingPaintDevice drawn(dial->size());
        dial->render(&drawn);
        const QString texts = drawn.engine.drawnTexts.join(u'|');
        // The time's digits are shaped glyphs, which reach a paint engine without their
        // characters: drawn, they leave a text run with none.
        QVERIFY2(drawn.engine.drawnTexts.contains(QString()), qPrintable(texts));
        QVERIFY2(!texts.contains(focus::statusSubtitle(true, true, false)), qPrintable(texts));
    }

    // The dial shows what a dial drawn afresh shows once the phase, the hint or the appearance
    // changes under it.
    void dialShowsItsPhaseAfterAChange_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("running, then paused") << QStringLiteral("pause");
        QTest::newRow("paused, then running again") << QStringLiteral("resume");
        QTest::newRow("idle, then running") << QStringLiteral("start");
        QTest::newRow("running, then reset") << QStringLiteral("reset");
        QTest::newRow("paused, then a break") << QStringLiteral("break");
        QTest::newRow("light, then dark") << QStringLiteral("dark");
    }

    void dialShowsItsPhaseAfterAChange()
    {
        QFETCH(QString, change);
        MotionSettingScope appearance(true, ColorScheme::light);
        DialWindow inWindow;
        QVERIFY(inWindow.exposed());
        Workspace& ws = inWindow.ws();
        FocusDial* dial = inWindow.dial;
        if (change != u"start")
            ws.start();
        if (change == u"resume")
            ws.pause();
        QTest::qWait(50);
        const QImage before = dial->grab().toImage();

        if (change == u"pause")
            ws.pause();
        else if (change == u"resume" || change == u"start")
            ws.start();
        else if (change == u"reset")
            ws.reset();
        else if (change == u"break") {
            ws.pause();
            ws.setIsBreak(true);
        } else
            appearance.desktop.set(ColorScheme::dark, true);
        QTest::qWait(50);
        const QImage after = dial->grab().toImage();
        FocusDial fresh(ws);
        QCOMPARE(fresh.size(), dial->size());
        QVERIFY(after != before);
        QVERIFY(after == fresh.grab().toImage());
    }

    // A second of a round repaints the rectangle around the dial's time and the arc's moving end,
    // not the whole face. With motion on, the time rolls in its own cells and the arc's end steps
    // with the roll's first frame: each frame repaints the rolling cells and, apart from them, at
    // most a small box where the arc ends (not a quarter of the ring, nor all between the end and
    // the time). After some seconds the screen shows what a whole drawing of the dial shows, also
    // where the end crossed from one piece of the drawn arc into the next.
    void dialSecondRepaintsTheTimeAndTheArcEnd_data()
    {
        QTest::addColumn<qint64>("minutes");
        QTest::addColumn<qint64>("secondsIn");
        QTest::addColumn<ColorScheme>("scheme");
        QTest::addColumn<bool>("rolls");
        QTest::newRow("5 minutes") << qint64(5) << qint64(0) << ColorScheme::light << false;
        QTest::newRow("5 minutes, past a quarter") << qint64(5) << qint64(72) << ColorScheme::light << false;
        QTest::newRow("5 minutes, past half") << qint64(5) << qint64(147) << ColorScheme::light << false;
        QTest::newRow("5 minutes, into the last quarter") << qint64(5) << qint64(222) << ColorScheme::dark << false;
        QTest::newRow("25 minutes") << qint64(25) << qint64(0) << ColorScheme::light << false;
        QTest::newRow("25 minutes, dark") << qint64(25) << qint64(0) << ColorScheme::dark << false;
        // A piece is a 64th of the ring: 23.4 s of a 25-minute round, its ends at 375, 750, 1125 s.
        QTest::newRow("rolling, 25 minutes") << qint64(25) << qint64(1) << ColorScheme::light << true;
        QTest::newRow("rolling, across a quarter") << qint64(25) << qint64(374) << ColorScheme::light << true;
        QTest::newRow("rolling, across half") << qint64(25) << qint64(749) << ColorScheme::dark << true;
        QTest::newRow("rolling, into the last quarter") << qint64(25) << qint64(1124) << ColorScheme::light << true;
        QTest::newRow("rolling, 60 minutes near the end") << qint64(60) << qint64(3571) << ColorScheme::light << true;
    }

    void dialSecondRepaintsTheTimeAndTheArcEnd()
    {
        QFETCH(qint64, minutes);
        QFETCH(qint64, secondsIn);
        QFETCH(ColorScheme, scheme);
        QFETCH(bool, rolls);
        MotionSettingScope appearance(!rolls, scheme);
        DialWindow inWindow(minutes);
        QVERIFY(inWindow.exposed());
        Workspace& ws = inWindow.ws();
        FocusDial* dial = inWindow.dial;
        ws.start();
        if (secondsIn > 0)
            inWindow.probe.clock().advance(std::chrono::seconds(secondsIn));
        QTRY_VERIFY(!dial->timeRoll()->isRolling());
        QTest::qWait(50);

        for (int s = 0; s < (rolls ? 4 : 7); ++s) {
            PaintedAreas painted;
            dial->installEventFilter(&painted);
            inWindow.probe.clock().advance(std::chrono::seconds(1));
            QCOMPARE(dial->timeRoll()->isRolling(), rolls);
            const QRegion cells = dial->timeRoll()->rollingArea();
            QTRY_VERIFY(!dial->timeRoll()->isRolling());
            QTest::qWait(30);
            dial->removeEventFilter(&painted);
            QVERIFY(painted.regions.size() >= (rolls ? 2 : 1));
            for (const QRegion& region : std::as_const(painted.regions)) {
                if (rolls) {
                    const QRect beside = (region - cells).boundingRect();
                    QVERIFY2(beside.width() <= 48 && beside.height() <= 48,
                        qPrintable(QStringLiteral("%1 beside the cells %2")
                                       .arg(QDebug::toString(region), QDebug::toString(cells.boundingRect()))));
                } else {
                    // One rectangle: the face under it is copied, not blended in bands.
                    QCOMPARE(painted.regions.size(), 1);
                    QCOMPARE(region.rectCount(), 1);
                    QVERIFY2(pixelArea(region) < dial->width() * dial->height() * 2 / 3,
                        qPrintable(QString::number(pixelArea(region))));
                }
            }
        }
        const ScreenPixels pixels = screenPixels(dial);
        QVERIFY(pixels.shown == pixels.fresh);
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
        for (int t = 0; t < 10; ++t) {
            probe.clock().advance(std::chrono::milliseconds(100));
            test::DrivenRolls::deliver();
        }
        button->removeEventFilter(&shown);
        QVERIFY2(shown.paints >= 2, "the dot breathes while it can be seen");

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

    // One second of a round repaints the widgets that show the time and nothing else: not the
    // sidebar's other rows, not the containers, the header or the window behind the clocks. And
    // since laying a line of text out costs far more than drawing it, it lays out the new time
    // once in each clock that shows it, and not for a clock nobody sees (the header's button is
    // hidden on Focus).
    void oneSecondRepaintsOnlyTheClocks_data()
    {
        QTest::addColumn<Destination>("screen");
        QTest::newRow("focus") << Destination::focus;
        QTest::newRow("today") << Destination::today;
    }

    void oneSecondRepaintsOnlyTheClocks()
    {
        QFETCH(Destination, screen);
        RunningShell shell(screen);
        QVERIFY(shell.main);
        QVERIFY(QTest::qWaitForWindowExposed(&shell.app->window()));
        QVERIFY(shell.ws().running());
        const QList<QWidget*> clocks = shell.clocks(screen);
        QVERIFY(clocks[0] && clocks[1] && clocks[0]->isVisible());
        // The screen's first paints and its entrance animations (some wait on the clock) settle.
        shell.clock.advance(std::chrono::seconds(1));
        QTest::qWait(1200);
        // Each digit's own cell is measured the first time it shows: ten seconds show them all.
        for (int s = 0; s < 10; ++s) {
            shell.clock.advance(std::chrono::seconds(1));
            QTest::qWait(250);
        }

        for (int s = 0; s < 3; ++s) {
            ShellPaints paints(shell.ws());
            const int laidOut = fixedDigitsLinesLaidOut();
            shell.clock.advance(std::chrono::seconds(1));
            // A rolling clock draws the second's own step with its roll's first frame.
            const auto allPainted = [&] {
                return std::all_of(
                    clocks.cbegin(), clocks.cend(), [&](QWidget* clock) { return paints.byWidget.value(clock) >= 1; });
            };
            QTRY_VERIFY_WITH_TIMEOUT(allPainted(), 200);
            for (QWidget* clock : clocks) {
                QVERIFY2(paints.byWidget.value(clock) >= 1, qPrintable(paints.painted()));
                QCOMPARE(paints.timeAtLastPaint.value(clock), shell.ws().formattedRemaining());
            }
            for (auto it = paints.byWidget.cbegin(); it != paints.byWidget.cend(); ++it)
                QVERIFY2(clocks.contains(it.key()), qPrintable(paints.painted()));
            QTest::qWait(250);
            QVERIFY2(fixedDigitsLinesLaidOut() - laidOut <= 2,
                qPrintable(QStringLiteral("%1 lines laid out").arg(fixedDigitsLinesLaidOut() - laidOut)));
        }
    }

    // The dial's time and the sidebar's roll on the same second and draw their frames together,
    // on the rolls' own clock: the window sends the display one update per frame of the roll,
    // which carries the second's own step of the rings, however many clocks roll; a long round's
    // second (its rings move less than a pixel) never wakes the animation driver that runs at the
    // display's rate. Afterwards the screen shows what a whole drawing of the window shows. The
    // rolls' clock is stepped by the test, frame by frame.
    void clocksRollInTheSameWindowUpdates()
    {
        MotionSettingScope motion(false);
        RunningShell shell(Destination::focus);
        QVERIFY(shell.main);
        QVERIFY(QTest::qWaitForWindowExposed(&shell.app->window()));
        const QList<QWidget*> clocks = shell.clocks(Destination::focus);
        auto* dial = qobject_cast<FocusDial*>(clocks[0]);
        QVERIFY(dial && clocks[1] && dial->isVisible());
        const QList<DigitRoll*> rolls { dial->timeRoll(), shell.focusRow()->badgeDigits() };
        shell.clock.advance(std::chrono::seconds(1));
        QTest::qWait(1200);
        test::DrivenRolls driven;
        test::DrivenRolls::deliver();

        const int framesPerRoll = DigitRollClock::framesPerRoll;
        for (int s = 0; s < 3; ++s) {
            ShellPaints paints(shell.ws());
            WindowFrames frames(shell.app->window());
            shell.clock.advance(std::chrono::seconds(1));
            for (DigitRoll* roll : rolls)
                QVERIFY(roll->isRolling());
            QCOMPARE(driven.settle(), framesPerRoll);
            QVERIFY(!rolls[0]->isRolling() && !rolls[1]->isRolling());
            for (QWidget* clock : clocks) {
                // The roll's frames.
                QVERIFY2(paints.byWidget.value(clock) >= framesPerRoll, qPrintable(paints.painted()));
                QCOMPARE(paints.timeAtLastPaint.value(clock), shell.ws().formattedRemaining());
            }
            // One per frame of the roll (30 a second: its easing shows), whatever else steps with
            // them; one more where the second's own step came apart from the first frame.
            QVERIFY2(frames.updates >= std::max(6, framesPerRoll) && frames.updates <= framesPerRoll + 1,
                qPrintable(QStringLiteral("%1 updates, %2").arg(frames.updates).arg(paints.painted())));
            QCOMPARE(frames.driverTicks, 0);
            for (QWidget* clock : clocks) {
                const ScreenPixels pixels = screenPixels(clock);
                QVERIFY(pixels.shown == pixels.fresh);
            }
        }
    }

    // With the desk display over the window, a second of the round repaints the desk display alone,
    // once (the screens under it, which nobody sees, not at all).
    void deskDisplaySecondRepaintsItAlone()
    {
        RunningShell shell(Destination::focus);
        QVERIFY(shell.main);
        QVERIFY(QTest::qWaitForWindowExposed(&shell.app->window()));
        shell.clock.advance(std::chrono::seconds(1));
        QTest::qWait(200);
        shell.app->navigation().setShowDeskDisplay(true);
        MotionTransition* motion = shell.main->deskMotion();
        QWidget* desk = shell.main->deskDisplay();
        QVERIFY(motion && desk);
        QVERIFY(motion->isRunning());
        QTRY_VERIFY(!motion->isRunning());
        QTRY_VERIFY(!shell.main->beneathSnapshot()->isVisible());
        QTest::qWait(100);

        // The clocks under it do not roll: each frame would have it draw itself again over them.
        auto* dial = qobject_cast<FocusDial*>(shell.clocks(Destination::focus).value(0));
        QVERIFY(dial);
        const QList<DigitRoll*> rolls { dial->timeRoll(), shell.focusRow()->badgeDigits() };
        for (int s = 0; s < 3; ++s) {
            ShellPaints paints(shell.ws());
            shell.clock.advance(std::chrono::seconds(1));
            for (DigitRoll* roll : rolls) {
                QCOMPARE(roll->text(), shell.ws().formattedRemaining());
                QVERIFY(!roll->isRolling());
            }
            QTest::qWait(60);
            QVERIFY2(paints.byWidget.value(desk) == 1, qPrintable(paints.painted()));
            QCOMPARE(paints.timeAtLastPaint.value(desk), shell.ws().formattedRemaining());
            for (auto it = paints.byWidget.cbegin(); it != paints.byWidget.cend(); ++it)
                QVERIFY2(it.key() == desk, qPrintable(paints.painted()));
        }
        // And the screen shows the desk display as a whole drawing of it does.
        const ScreenPixels pixels = screenPixels(desk);
        QCOMPARE(pixels.shown, pixels.fresh);

        // Paused, what it shows changes with the minute only: its own second's wake-up repaints
        // nothing until the wall clock shows another minute.
        shell.ws().pause();
        QVERIFY(!shell.ws().running());
        // Just into a later minute, and a minute untouched: it dims (over two seconds) first.
        const qint64 second = qint64(std::floor(shell.clock.now().unixSeconds()));
        shell.clock.advance(std::chrono::seconds(60 - second % 60 + 1 + 60));
        QTest::qWait(1300 + 2300);
        {
            ShellPaints paints(shell.ws());
            for (int s = 0; s < 2; ++s) {
                shell.clock.advance(std::chrono::seconds(1));
                QTest::qWait(1100); // one of its wake-ups
            }
            QVERIFY2(paints.total() == 0, qPrintable(paints.painted()));
            shell.clock.advance(std::chrono::seconds(60));
            QTRY_VERIFY2(paints.byWidget.value(desk) == 1, qPrintable(paints.painted()));
            QCOMPARE(paints.total(), 1);
        }
    }

    // Each second of the round repaints only the desk display's characters that changed and the
    // bar's new span; a pause repaints its status line and footer too. Each time the screen shows
    // what a whole drawing of it does, by day and by night.
    void deskDisplayRepaintsWhatChanged_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("day") << false;
        QTest::newRow("night") << true;
    }

    void deskDisplayRepaintsWhatChanged()
    {
        QFETCH(bool, dark);
        RunningShell shell(Destination::focus);
        QVERIFY(shell.main);
        QVERIFY(QTest::qWaitForWindowExposed(&shell.app->window()));
        shell.app->navigation().setShowDeskDisplay(true);
        auto* desk = qobject_cast<DeskDisplayView*>(shell.main->deskDisplay());
        QVERIFY(desk);
        desk->setDarkScheme(dark);
        QTRY_VERIFY(!shell.main->deskMotion()->isRunning());
        QTRY_VERIFY(!shell.main->beneathSnapshot()->isVisible());
        QTest::qWait(100);
        const qint64 whole = qint64(desk->width()) * desk->height();

        PaintedAreas painted;
        desk->installEventFilter(&painted);
        // 25:00 → 24:59 changes three of the large characters, then each second one.
        const QList<int> characters { 3, 1, 1 };
        for (int changed : characters) {
            painted.regions.clear();
            shell.clock.advance(std::chrono::seconds(1));
            // However late a busy machine paints it, the second is painted once.
            QTRY_COMPARE(painted.regions.size(), 1);
            QTest::qWait(60);
            QCOMPARE(painted.regions.size(), 1);
            const QRegion area = painted.regions.first();
            // A character's ink with its edge is about a twentieth of the window here.
            QVERIFY2(pixelArea(area) * 10 < whole * changed,
                qPrintable(QStringLiteral("%1 of %2").arg(pixelArea(area)).arg(whole)));
            // Not the status line at the top nor the footer at the bottom.
            QVERIFY(area.boundingRect().top() > 60);
            QVERIFY(area.boundingRect().bottom() < desk->height() - 60);
            const ScreenPixels pixels = screenPixels(desk);
            QCOMPARE(pixels.shown, pixels.fresh);
        }
        const qint64 oneSecond = pixelArea(painted.regions.first());

        // Paused: the status line and the hint change, the digits stay.
        painted.regions.clear();
        shell.ws().pause();
        QTRY_COMPARE(painted.regions.size(), 1);
        QVERIFY(pixelArea(painted.regions.first()) < whole);
        QVERIFY(pixelArea(painted.regions.first()) > oneSecond);
        const ScreenPixels paused = screenPixels(desk);
        QCOMPARE(paused.shown, paused.fresh);
        desk->removeEventFilter(&painted);
    }

    // A sync pass, an update check or a workspace edit that leaves the account pill and the
    // update pill as they were repaints nothing (each used to relayout and repaint the sidebar and
    // header behind them); a change they show still repaints them.
    void unchangedPillsPaintNothing()
    {
        RunningShell shell(Destination::focus);
        QVERIFY(shell.main);
        QVERIFY(QTest::qWaitForWindowExposed(&shell.app->window()));
        shell.ws().pause();
        shell.clock.advance(std::chrono::seconds(1));
        QTest::qWait(1200);

        ShellPaints paints(shell.ws());
        AccountSession& session = shell.app->session();
        Q_EMIT session.syncStateChanged();
        Q_EMIT session.userChanged();
        Q_EMIT session.planLabelChanged();
        Q_EMIT session.streamConnectedChanged();
        Q_EMIT shell.app->updater().stateChanged();
        Q_EMIT shell.app->updater().showStatusToastChanged();
        QTest::qWait(100);
        QVERIFY2(paints.total() == 0, qPrintable(paints.painted()));

        // An edit repaints the screen that shows it, not the pills, the sidebar or the header.
        shell.ws().addHabit(QStringLiteral("Read"));
        QTest::qWait(100);
        QCOMPARE(shell.ws().data().habits.size(), size_t(1));
        UpdatePill* pill = shell.main->header()->updatePill();
        QAbstractButton* account = shell.main->sidebar()->findChild<AccountFooter*>()->accountButton();
        for (QWidget* unchanged :
            std::initializer_list<QWidget*> { pill, account, shell.main->sidebar(), shell.main->header() })
            QVERIFY2(paints.byWidget.value(unchanged) == 0, qPrintable(paints.painted()));

        // A check the user asked for shows its outcome on the update pill, which is painted.
        QCOMPARE(pill->shown(), UpdatePill::Shown::none);
        test::runVoid(shell.app->updater().checkForUpdates(true));
        QTest::qWait(100);
        QVERIFY(pill->shown() != UpdatePill::Shown::none);
        QVERIFY(pill->isVisible());
        QVERIFY2(paints.byWidget.value(pill) >= 1, qPrintable(paints.painted()));
    }

    // Signed out, the sign-in card waits with the caret blinking in its e-mail field: each blink
    // repaints the caret's few pixels, never the whole card or the screen behind it.
    void signInScreenRepaintsOnlyTheCaret()
    {
        test::ShellFixture fixture;
        auto app = fixture.make(WorkspaceSnapshot {}, std::nullopt);
        AppWindow& window = app->window();
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* view = window.contentWidget()->findChild<SignInView*>();
        QVERIFY(view);
        QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        const CaretOnCue caret(field);
        QTest::qWait(600);
        // The card's entrance (the gentle spring) has settled.
        QTRY_VERIFY(!view->cardMotion()->isRunning() && !view->stepMotion()->isRunning());

        QHash<QWidget*, QRect> largest;
        int paints = 0;
        struct Watch final : QObject {
            std::function<void(QWidget*, const QRect&)> seen;
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                if (event->type() == QEvent::Paint && watched->isWidgetType())
                    seen(static_cast<QWidget*>(watched), static_cast<QPaintEvent*>(event)->rect());
                return false;
            }
        } watch;
        watch.seen = [&](QWidget* w, const QRect& r) {
            if (w == field)
                ++paints;
            if (r.width() * r.height() > largest.value(w).width() * largest.value(w).height())
                largest[w] = r;
        };
        qApp->installEventFilter(&watch);
        // Off, then on again: each blink's repaint has come once the field is painted.
        for (int blink = 0; blink < 2; ++blink) {
            const int before = paints;
            QVERIFY2(caret.blink(), "the caret blinks");
            QTRY_VERIFY(paints > before);
        }
        qApp->removeEventFilter(&watch);
        const int cardArea = view->card()->width() * view->card()->height();
        for (auto it = largest.cbegin(); it != largest.cend(); ++it) {
            QVERIFY2(it.value().width() * it.value().height() < cardArea / 20,
                qPrintable(QStringLiteral("%1 painted %2×%3")
                               .arg(QString::fromLatin1(it.key()->metaObject()->className()))
                               .arg(it.value().width())
                               .arg(it.value().height())));
        }
        window.hide();
    }

    // With Settings open, its search field has the keyboard and its caret blinks: each blink
    // repaints the field alone, nothing of the card around it, of the dim or of the screens
    // beneath. The screen still shows what a fresh drawing of the window shows: the card's shadow
    // as its entrance left it is the one drawn at rest.
    void settingsCaretRepaintsOnlyTheField_data()
    {
        QTest::addColumn<ColorScheme>("scheme");
        QTest::addColumn<int>("width");
        QTest::newRow("light") << ColorScheme::light << 1120;
        QTest::newRow("dark") << ColorScheme::dark << 1120;
        QTest::newRow("light, narrow") << ColorScheme::light << 900;
    }

    void settingsCaretRepaintsOnlyTheField()
    {
        QFETCH(ColorScheme, scheme);
        QFETCH(int, width);
        MotionSettingScope appearance(false, scheme);
        test::ShellFixture fixture;
        auto app = fixture.make(WorkspaceSnapshot {}, test::testUser());
        AppWindow& window = app->window();
        window.resize(width, 760);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* main = qobject_cast<MainWindowView*>(window.contentWidget());
        QVERIFY(main);
        main->setShowSettingsModal(true);
        QTRY_VERIFY(main->settingsMotion() && !main->settingsMotion()->isRunning());
        auto* panel = main->settingsPanel()->findChild<SettingsPanel*>();
        QVERIFY(panel);
        QLineEdit* field = panel->searchField();
        QTRY_COMPARE(QApplication::focusWidget(), field);
        const CaretOnCue caret(field);
        // The picture of the screens beneath, shown while the card came in, is theirs again.
        QTRY_VERIFY(!main->beneathSnapshot()->isVisible());
        QTest::qWait(300);

        // Off, then on again: each blink's repaint has come once the field is painted.
        ShellPaints paints(app->workspace());
        for (int blink = 0; blink < 2; ++blink) {
            const int before = paints.byWidget.value(field);
            QVERIFY2(caret.blink(), "the caret blinks");
            QTRY_VERIFY2(paints.byWidget.value(field) > before, qPrintable(paints.painted()));
        }
        QVERIFY2(paints.byWidget.size() == 1, qPrintable(paints.painted()));

        // The caret stays as the last blink left it, so the two drawings compare.
        const ScreenPixels pixels = screenPixels(main);
        QCOMPARE(pixels.shown, pixels.fresh);
        window.hide();
    }

    // With the window away the round still ends at its time and says so; the loop woke only a
    // few times on the way there.
    void roundEndsOnTimeWhileTheWindowIsAway_data()
    {
        QTest::addColumn<bool>("minimise");
        QTest::newRow("minimised") << true;
        QTest::newRow("hidden") << false;
    }

    void roundEndsOnTimeWhileTheWindowIsAway()
    {
        QFETCH(bool, minimise);
        RunningShell shell(Destination::focus);
        AppWindow& window = shell.app->window();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const Instant started = *shell.ws().currentRoundStartedAt();
        QStringList ended;
        shell.ws().onRoundCompleted = [&ended](const QString& line) { ended.append(line); };
        if (minimise) {
            window.showMinimized();
            QTRY_VERIFY(window.isMinimized());
        } else {
            window.hide();
        }
        QTRY_VERIFY(!shell.ws().isCountdownShown());
        QSignalSpy ticks(&shell.ws(), &Workspace::remainingSecondsChanged);
        shell.clock.advance(std::chrono::seconds(1499));
        QVERIFY(shell.ws().running());
        QVERIFY(ended.isEmpty());
        QCOMPARE(shell.ws().formattedRemaining(), QStringLiteral("00:01"));
        shell.clock.advance(std::chrono::milliseconds(750));
        QCOMPARE(ended, QStringList { QStringLiteral("Round done \u2014 Focus round") });
        QCOMPARE(shell.ws().completedDraft()->endedAt, started.addingSeconds(1499.75));
        // The one change: the end's zero.
        QCOMPARE(ticks.count(), 1);
    }

    // Minimised or hidden with a round running, the window paints nothing while the seconds pass;
    // restored or shown, it is painted at once with the time as it is then.
    void awayWindowPaintsNothingAndIsCurrentWhenBack_data()
    {
        QTest::addColumn<Destination>("screen");
        QTest::addColumn<bool>("minimise");
        QTest::newRow("focus, minimised") << Destination::focus << true;
        QTest::newRow("today, minimised") << Destination::today << true;
        QTest::newRow("focus, hidden") << Destination::focus << false;
        QTest::newRow("today, hidden") << Destination::today << false;
    }

    void awayWindowPaintsNothingAndIsCurrentWhenBack()
    {
        QFETCH(Destination, screen);
        QFETCH(bool, minimise);
        RunningShell shell(screen);
        QVERIFY(shell.main);
        AppWindow& window = shell.app->window();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Entrance animations that wait on the clock run and settle first.
        shell.clock.advance(std::chrono::seconds(1));
        QTest::qWait(1200);
        const QString before = shell.ws().formattedRemaining();

        if (minimise) {
            window.showMinimized();
            QTRY_VERIFY(window.isMinimized());
        } else {
            window.hide();
        }
        QTest::qWait(50);
        QVERIFY(!shell.ws().isCountdownShown());
        {
            ShellPaints paints(shell.ws());
            // Nothing ticks: the seconds are not stored while nothing shows them.
            QSignalSpy ticks(&shell.ws(), &Workspace::remainingSecondsChanged);
            for (int s = 0; s < 5; ++s) {
                shell.clock.advance(std::chrono::seconds(1));
                QTest::qWait(100); // five of them span more than a breath's step
            }
            QVERIFY(shell.ws().running());
            QVERIFY2(paints.total() == 0, qPrintable(paints.painted()));
            QCOMPARE(ticks.count(), 0);
        }
        QVERIFY(shell.ws().formattedRemaining() != before);

        ShellPaints paints(shell.ws());
        window.showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(shell.ws().isCountdownShown());
        for (QWidget* clock : shell.clocks(screen)) {
            QTRY_VERIFY2(paints.byWidget.value(clock) >= 1, qPrintable(paints.painted()));
            QCOMPARE(paints.timeAtLastPaint.value(clock), shell.ws().formattedRemaining());
        }
    }

    // Minimised with the desk display open, its once-a-second wake-ups stop (one finds the
    // window put away); brought back, they run again.
    void minimisedDeskDisplayStopsItsSeconds()
    {
        RunningShell shell(Destination::focus);
        QVERIFY(shell.main);
        AppWindow& window = shell.app->window();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        shell.app->navigation().setShowDeskDisplay(true);
        QTRY_VERIFY(shell.main->deskDisplay());
        auto* second = shell.main->deskDisplay()->findChild<QTimer*>(QStringLiteral("deskSecond"));
        QVERIFY(second);
        QTRY_VERIFY(second->isActive());
        TimerEvents wakeUps;
        second->installEventFilter(&wakeUps);

        window.showMinimized();
        QTRY_VERIFY(window.isMinimized());
        QTest::qWait(1300);
        const int minimisedWakeUps = wakeUps.count;
        QVERIFY(minimisedWakeUps <= 2);
        QTest::qWait(2500);
        QCOMPARE(wakeUps.count, minimisedWakeUps);

        window.showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY_WITH_TIMEOUT(wakeUps.count > minimisedWakeUps, 3000);
    }

    // The Notes tiles drawn ahead after a change wait while the window is minimised (they would
    // cost a busy second nobody sees) and are drawn once it is brought back.
    void minimisedWindowDrawsNotesAheadOnlyWhenBack()
    {
        WorkspaceSnapshot data;
        for (int i = 0; i < 3; ++i) {
            Notebook notebook;
            notebook.id = QStringLiteral("nb%1").arg(i);
            notebook.title = QStringLiteral("Notebook %1").arg(i);
            notebook.cover = QStringLiteral("blue");
            notebook.pages.push_back(NotePage::defaultPage());
            data.notebooks.push_back(notebook);
        }
        test::ShellFixture fixture;
        std::unique_ptr<KavoriApp> app = fixture.make(std::move(data), test::testUser());
        AppWindow& window = app->window();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        NotebookCoverCache& cache = NotebookCoverCache::shared();
        QTest::qWait(800);
        QTRY_VERIFY(!cache.preparing());
        cache.clear();
        const int drawn = cache.drawnCount();

        window.showMinimized();
        QTRY_VERIFY(window.isMinimized());
        app->workspace().addPage(QStringLiteral("nb0"), QStringLiteral("ruled"));
        QTest::qWait(1200);
        QCOMPARE(cache.drawnCount(), drawn);

        window.showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(cache.drawnCount() > drawn);
        window.hide();
    }
};

QTEST_MAIN(TestIdleRepaint)
#include "TestIdleRepaint.moc"
