// Not a test: frames of the overlays' entrances and of the undo toast's exit, held at moments of
// their springs, light and dark, at a wide and a narrow window, as PNG files for looking at them.
// Usage: motion_shots [folder] (default /tmp/motion-shots).
#include "ShellFixture.h"
#include "app/focus/FocusView.h"
#include "app/settings/SettingsPanel.h"
#include "app/shell/AppNavigation.h"
#include "app/shell/AppWindow.h"
#include "app/shell/MainWindowView.h"
#include "app/today/TodayTaskColumn.h"
#include "app/today/TodayTaskList.h"
#include "app/ui/Appearance.h"
#include "app/ui/ApplicationTheme.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/MotionTransition.h"
#include "app/ui/TaskUndoToast.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QStackedLayout>
#include <QTest>
#include <QVariantAnimation>

using namespace kavori;
using namespace kavori::test;

namespace {

// On a real display (under xvfb-run) the frames come from the screen, as a user sees them;
// offscreen they are rendered with grab().
bool fromScreen()
{
    // The name is that of the Qt platform plugin in use. The answer decides two things that must
    // agree: how capture() gets its pixels and whether main() really maps the window.
    return QGuiApplication::platformName() == u"xcb";
}

// Takes one frame of the window. The screen path needs a window that is mapped, since it reads the
// pixels the display holds; the other path has the widgets paint into a pixmap.
QPixmap capture(QWidget& window)
{
    if (!fromScreen())
        return window.grab();
    // repaint() paints at once instead of queueing an update, and the short wait gives the display
    // time to take the new pixels. Inside frames() the animation is paused, so these 30 ms do not
    // move it on.
    window.repaint();
    QTest::qWait(30);
    return window.screen()->grabWindow(window.winId());
}

// Grabs the window with the transition held at each moment, then lets it finish.
void frames(QWidget& window, MotionTransition* motion, const QString& stem, std::initializer_list<int> moments)
{
    // A null transition writes no pictures and the run goes on, so a missing file can mean that
    // there was nothing to hold.
    if (!motion)
        return;
    // The clock of the transition is a QVariantAnimation among its children. While it is paused,
    // setCurrentTime() still moves it and sends out the value for that time, which is what lets a
    // frame be held.
    auto* animation = motion->findChild<QVariantAnimation*>();
    animation->pause();
    for (int ms : moments) {
        // Moments count from the start of the animation, not from the previous moment: { 40, 90 }
        // gives the states at 40 ms and 90 ms. A time past the end is cut to the duration.
        animation->setCurrentTime(ms);
        QApplication::processEvents();
        // The time is padded to three digits so that the files sort in order: 40 gives
        // "-040ms.png", which comes before "-420ms.png".
        capture(window).save(stem + QStringLiteral("-%1ms.png").arg(ms, 3, 10, QLatin1Char('0')));
    }
    // Plays on from the last held moment. The wait lets the motion end before the caller starts
    // the next one.
    animation->resume();
    QTest::qWait(500);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    KavoriFont::installBundledFonts();
    Appearance appearance;
    Appearance::setShared(&appearance);
    ApplicationTheme theme(appearance);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/motion-shots");
    QDir().mkpath(folder);

    for (ThemeMode mode : { ThemeMode::light, ThemeMode::dark }) {
        for (int width : { 1120, 900 }) {
            ShellFixture fixture;
            auto app = fixture.make(WorkspaceSnapshot {}, std::nullopt);
            app->session().enterSamplePreview();
            WorkspaceSnapshot data = app->workspace().data();
            data.themeMode = themeMode::rawValue(mode);
            app->workspace().setData(data);
            AppWindow& window = app->window();
            window.resize(width, width == 1120 ? 740 : 620);
            // A screen grab can only show a window that is mapped, so the attribute is left off
            // when capture() reads from the display.
            if (!fromScreen())
                window.setAttribute(Qt::WA_DontShowOnScreen);
            window.show();
            QTest::qWait(300);
            auto* main = qobject_cast<MainWindowView*>(window.contentWidget());
            if (!main)
                return 1;
            const QString tag = QStringLiteral("%1-%2").arg(mode == ThemeMode::light ? "light" : "dark").arg(width);

            // The pattern for the overlays below: show, hold frames at once, hide, wait. No event
            // loop runs between showing and frames(), so the entrance has hardly begun when it is
            // paused.
            main->setShowSettingsModal(true);
            // Any value counts, even an empty one, because only the presence of the variable is
            // tested. The pane is chosen before the frames, so the entrance is pictured with it.
            if (qEnvironmentVariableIsSet("SHOTS_PANE"))
                main->findChild<SettingsPanel*>()->state().selectTab(SettingsTab::appearance);
            frames(
                window, main->settingsMotion(), folder + QStringLiteral("/settings-%1").arg(tag), { 0, 40, 90, 420 });
            main->setShowSettingsModal(false);
            // Time for the card to leave, so that it does not show through in the frames of the
            // next overlay.
            QTest::qWait(500);

            main->setShowAccountMenu(true);
            frames(window, main->accountMenuMotion(), folder + QStringLiteral("/menu-%1").arg(tag), { 40, 90 });
            main->setShowAccountMenu(false);
            QTest::qWait(500);

            app->navigation().setShowSearch(true);
            frames(window, main->paletteMotion(), folder + QStringLiteral("/palette-%1").arg(tag), { 40, 90, 420 });
            app->navigation().setShowSearch(false);
            QTest::qWait(500);

            app->navigation().setShowDeskDisplay(true);
            frames(window, main->deskMotion(), folder + QStringLiteral("/desk-%1").arg(tag), { 40, 90 });
            app->navigation().setShowDeskDisplay(false);
            QTest::qWait(500);

            // The undo toast on Today: up, then on its way out.
            app->navigation().setSelectedTab(Destination::today);
            QTest::qWait(200);
            // Completes the first open task to bring up the toast. The break follows the toggle
            // directly, so the loop does not read on in a list that the call may have changed.
            // With no open task nothing is toggled.
            for (const FocusTask& task : app->workspace().data().tasks) {
                if (!task.completed) {
                    app->workspace().toggleTaskWithUndo(task.id);
                    break;
                }
            }
            // Lets the entrance finish, so the toast is pictured at rest and its exit starts from
            // there.
            QTest::qWait(500);
            auto* toast = main->findChild<TaskUndoToast*>();
            if (toast && toast->isShown()) {
                capture(window).save(folder + QStringLiteral("/toast-up-%1.png").arg(tag));
                // Clearing the task held for undo sends the toast away, and frames() then holds
                // that exit.
                app->workspace().setLastCompletedTaskForUndo(std::nullopt);
                frames(window, toast->motion(), folder + QStringLiteral("/toast-exit-%1").arg(tag), { 40, 90, 160 });
            }

            // Today's Completed rows coming in under their expander.
            if (auto* column = main->findChild<TodayTaskColumn*>()) {
                // The first click unfolds the rows and the second folds them back. Only direct
                // children of the list are searched, so a transition deeper inside a row is not
                // taken for the list's own.
                column->completedExpander()->click();
                frames(window,
                    column->completedList()->findChild<MotionTransition*>(QString(), Qt::FindDirectChildrenOnly),
                    folder + QStringLiteral("/completed-rows-%1").arg(tag), { 60 });
                column->completedExpander()->click();
                QTest::qWait(500);
            }

            // Notes: the library, then a notebook coming in.
            app->navigation().setSelectedTab(Destination::notes);
            QTest::qWait(400);
            if (!app->workspace().data().notebooks.empty()) {
                main->openNotebook(app->workspace().data().notebooks.front().id, 0);
                // Lets events posted by openNotebook() run before the stack is asked for its
                // current page.
                QApplication::processEvents();
                // The notebook is whatever page the screen's stack now shows. Without a stack the
                // page is null and these frames are left out.
                QWidget* page = main->detailScreen()->findChild<QStackedLayout*>()
                    ? main->detailScreen()->findChild<QStackedLayout*>()->currentWidget()
                    : nullptr;
                if (page)
                    frames(window, page->findChild<MotionTransition*>(QString(), Qt::FindDirectChildrenOnly),
                        folder + QStringLiteral("/notebook-%1").arg(tag), { 40, 90 });
            }

            // Focus: a round ended by hand brings the round-done card.
            app->navigation().setSelectedTab(Destination::focus);
            QTest::qWait(300);
            app->workspace().start();
            // Gives the round over a second of running time before it is ended at the present
            // moment.
            QTest::qWait(1200);
            app->workspace().finishCurrentRound(Clock::system().now());
            // Handles pending events first, so that the transition is asked for after the screen
            // has had a chance to react to the ended round.
            QApplication::processEvents();
            if (auto* focus = qobject_cast<FocusView*>(main->detailScreen()))
                frames(
                    window, focus->roundDoneMotion(), folder + QStringLiteral("/round-done-%1").arg(tag), { 60, 150 });
            // Clears the finished round's draft before leaving Focus, so the card does not stay
            // for what follows.
            app->workspace().discardCompletedDraft();
            app->navigation().setSelectedTab(Destination::today);
            QTest::qWait(300);

            main->setSidebarVisible(false);
            frames(window, main->sidebarMotion(), folder + QStringLiteral("/sidebar-out-%1").arg(tag), { 60 });
            main->setSidebarVisible(true);
            // The sidebar can come straight back: frames() has already waited for the way out to
            // finish.
            frames(window, main->sidebarMotion(), folder + QStringLiteral("/sidebar-in-%1").arg(tag), { 60 });
            window.close();
        }
    }
    return 0;
}
