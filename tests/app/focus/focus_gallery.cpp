// Renders the focus surfaces to PNG files for looking at them, and measures the idle cost of a
// running round: focus_gallery [out-dir] | focus_gallery --power seconds.
#include "FakeAmbientBackend.h"
#include "app/focus/AmbientAudioEngine.h"
#include "app/focus/AmbientPopover.h"
#include "app/focus/DeskDisplayView.h"
#include "app/focus/FocusBloom.h"
#include "app/focus/FocusDial.h"
#include "app/focus/FocusView.h"
#include "app/focus/ParkingLotPopover.h"
#include "app/focus/RoundDoneView.h"
#include "app/focus/TrayTimerView.h"
#include "app/ui/AnimatedValue.h"
#include "app/ui/Appearance.h"
#include "app/ui/ApplicationTheme.h"
#include "app/ui/DigitRoll.h"
#include "app/ui/DigitRollClock.h"
#include "app/ui/KavoriFont.h"
#include "tests/app/ui/DrivenRolls.h"
#include "tests/app/ui/FakeDesktopAppearance.h"
#include "tests/support/WorkspaceProbe.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QScreen>
#include <QTimer>
#include <QVariantAnimation>
#include <cstdio>
#include <sys/resource.h>

using namespace kavori;
using namespace kavori::test;
using namespace std::chrono_literals;

namespace {

WorkspaceSnapshot sample()
{
    WorkspaceSnapshot s;
    FocusTask essay = makeTask(QStringLiteral("Essay: the causes of the 1848 revolutions"));
    essay.project = QStringLiteral("History");
    essay.priority = QStringLiteral("High");
    essay.estimatedMinutes = 50;
    FocusTask reading = makeTask(QStringLiteral("Read chapter 4"));
    reading.scheduledAt = Instant { WorkspaceProbe::noon + 2 * 3600 };
    s.tasks = { essay, reading };
    s.ambientSound = QStringLiteral("rain");
    s.parkingLot.push_back(ParkingLotItem { QUuid::createUuid(), QStringLiteral("email the tutor"), Instant {} });
    return s;
}

void save(QWidget& w, const QString& dir, const QString& name)
{
    w.grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    std::printf("%s/%s.png\n", qPrintable(dir), qPrintable(name));
}

double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// A round on the real clock with the screen, the desk display and the panel alive, the window
// minimised: reports the process's CPU share over the given seconds.
int measurePower(QApplication& app, int seconds)
{
    Workspace ws(sample(), Clock::system());
    AmbientAudioEngine ambient(std::make_unique<FakeAmbientBackend>());
    FocusView view(ws, ambient, {});
    TrayTimerView panel(ws, ambient, {}, {});
    view.resize(700, 900);
    view.show();
    panel.hide(); // the tray popup is closed while the user works elsewhere
    ws.start();
    app.processEvents();
    view.showMinimized();
    QTimer::singleShot(2000, &app, [&] {
        const double before = cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        QTimer::singleShot(seconds * 1000, &app, [&, before, wall] {
            const double used = cpuSeconds() - before;
            const double elapsed = double(wall.elapsed()) / 1000.0;
            std::printf("platform %s, %.1f s wall, %.4f s CPU, %.3f %% of one core, remaining %s\n",
                qPrintable(QGuiApplication::platformName()), elapsed, used, 100.0 * used / elapsed,
                qPrintable(ws.formattedRemaining()));
            app.quit();
        });
    });
    return app.exec();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    KavoriFont::installBundledFonts();
    const QStringList args = app.arguments();
    if (args.size() >= 3 && args.at(1) == QStringLiteral("--power"))
        return measurePower(app, args.at(2).toInt());

    const QString dir = args.size() > 1 ? args.at(1) : QStringLiteral("/tmp/focus-shots");
    // The app's style and palette, so standard widgets (the volume slider) look as in the app.
    ApplicationTheme theme(Appearance::shared());
    QDir().mkpath(dir);
    WorkspaceProbe::pinTimeZoneToUtc();
    WorkspaceProbe probe(sample());
    Workspace& ws = probe.ws();
    AmbientAudioEngine ambient(std::make_unique<FakeAmbientBackend>());

    FocusView view(ws, ambient, {});
    view.resize(700, 900);
    view.show();
    app.processEvents();
    save(view, dir, QStringLiteral("focus-idle"));

    view.toggleAmbientPopover();
    app.processEvents();
    save(*view.ambientPopover(), dir, QStringLiteral("ambient-popover"));
    view.toggleAmbientPopover();
    view.toggleParkingLot();
    app.processEvents();
    save(*view.parkingLotPopover(), dir, QStringLiteral("parking-lot"));
    view.toggleParkingLot();

    ws.start();
    probe.clock().advance(7min + 12s);
    app.processEvents();
    save(view, dir, QStringLiteral("focus-running"));

    TrayTimerView panel(ws, ambient, {}, {});
    panel.adjustSize();
    panel.show();
    app.processEvents();
    save(panel, dir, QStringLiteral("tray-panel"));

    DeskDisplayView desk(ws, {});
    desk.resize(1100, 700);
    desk.show();
    app.processEvents();
    save(desk, dir, QStringLiteral("desk-day"));
    desk.setDarkScheme(true);
    save(desk, dir, QStringLiteral("desk-night"));
    desk.resize(520, 700);
    desk.setDarkScheme(false);
    app.processEvents();
    save(desk, dir, QStringLiteral("desk-narrow"));

    probe.clock().advance(19min);
    app.processEvents();
    view.roundDone()->bloom()->restart();
    save(view, dir, QStringLiteral("focus-round-done"));

    // A new round's draft on the shown card: the check mark's bounce, held at moments of its run.
    std::optional<CompletedRoundDraft> next = ws.completedDraft();
    next->startedAt = next->startedAt.addingSeconds(1800);
    ws.setCompletedDraft(next);
    if (auto* bounce = view.roundDone()->iconBounce()->findChild<QVariantAnimation*>()) {
        bounce->pause();
        for (int ms : { 0, 80, 250 }) {
            bounce->setCurrentTime(ms);
            app.processEvents();
            save(*view.roundDone(), dir, QStringLiteral("motion-bounce-%1ms").arg(ms, 3, 10, QLatin1Char('0')));
        }
        bounce->resume();
    }

    // The dial's motion held half-way, light and dark: a new length springing the arc with the
    // knob on its end, then a second of a five-minute round ticking with its digits rolling.
    for (const bool dark : { false, true }) {
        Appearance::shared().setThemeMode(dark ? ThemeMode::dark : ThemeMode::light);
        const QString look = dark ? QStringLiteral("dark") : QStringLiteral("light");
        WorkspaceProbe dialProbe(sample());
        Workspace& dialWs = dialProbe.ws();
        FocusDial dial(dialWs);
        dial.show();
        app.processEvents();
        dialWs.setFocusPreset(45);
        if (auto* press = dial.arcMotion()->findChild<QVariantAnimation*>()) {
            press->pause();
            press->setCurrentTime(45);
            app.processEvents();
            save(dial, dir, QStringLiteral("motion-dial-press-") + look);
        }
        dialWs.setFocusPreset(5);
        dialWs.start();
        app.processEvents();
        dialProbe.clock().advance(1s);
        for (auto [motion, ms] : { std::pair<QObject*, int>(dial.arcMotion(), 500), { dial.timeRoll(), 90 } }) {
            if (auto* animation = motion->findChild<QVariantAnimation*>()) {
                animation->pause();
                animation->setCurrentTime(ms);
            }
        }
        app.processEvents();
        save(dial, dir, QStringLiteral("motion-dial-tick-") + look);
        // The next second's roll, frame by frame as the rolls' clock steps it: the time's line alone.
        dialProbe.clock().advance(1s);
        if (auto* roll = dial.timeRoll()->findChild<QVariantAnimation*>()) {
            roll->pause();
            const int rows = dial.height() / 3;
            for (int frame = 1; frame <= DigitRollClock::framesPerRoll; ++frame) {
                const int ms = frame == DigitRollClock::framesPerRoll ? 199 : frame * DigitRollClock::frameMs;
                roll->setCurrentTime(ms);
                app.processEvents();
                dial.grab(QRect(0, rows, dial.width(), rows))
                    .save(dir + QStringLiteral("/motion-dial-roll-%1-%2.png").arg(frame).arg(look));
            }
            roll->resume();
        }
    }
    Appearance::shared().setThemeMode(ThemeMode::light);

    // The tray panel as the screen shows it after a second's own repaints (the ring's end and the
    // time alone), light and dark: a five-minute round's tick half-way with its digits rolling,
    // then the roll frame by frame on the rolls' clock, and a 25-minute round's second settled.
    for (const bool dark : { false, true }) {
        FakeDesktopAppearance desktop;
        desktop.set(dark ? ColorScheme::dark : ColorScheme::light, false);
        Appearance look(&desktop);
        Appearance::setShared(&look);
        const QString name = dark ? QStringLiteral("dark") : QStringLiteral("light");
        const auto onScreen = [&](QWidget& w, const QString& file) {
            app.processEvents();
            w.screen()->grabWindow(w.winId()).save(dir + QLatin1Char('/') + file + QStringLiteral(".png"));
        };
        for (const qint64 minutes : { 5, 25 }) {
            WorkspaceProbe trayProbe(sample());
            Workspace& trayWs = trayProbe.ws();
            trayWs.setFocusPreset(minutes);
            TrayTimerView tray(trayWs, ambient, {}, {});
            tray.adjustSize();
            tray.show();
            trayWs.start();
            trayProbe.clock().advance(std::chrono::seconds(minutes * 60 / 3));
            app.processEvents();
            DrivenRolls rolls;
            trayProbe.clock().advance(1s);
            const QString round = QStringLiteral("motion-tray-%1min-").arg(minutes);
            if (auto* tick = tray.ringMotion()->findChild<QVariantAnimation*>();
                tick && tray.ringMotion()->isAnimating()) {
                tick->pause();
                tick->setCurrentTime(500);
            }
            for (int frame = 1; frame <= DigitRollClock::framesPerRoll; ++frame) {
                rolls.frame();
                if (minutes == 5 || frame == DigitRollClock::framesPerRoll)
                    onScreen(tray, round + QStringLiteral("roll-%1-%2").arg(frame).arg(name));
            }
            if (auto* tick = tray.ringMotion()->findChild<QVariantAnimation*>())
                tick->setCurrentTime(1000);
            onScreen(tray, round + QStringLiteral("settled-") + name);
            tray.hide();
        }
        Appearance::setShared(nullptr);
    }
    return 0;
}
