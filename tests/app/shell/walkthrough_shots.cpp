// Not a test: walks the screens a new user meets first — Today with its Arrange panel, the Tasks
// lists with the inspector open, Habits, the calendar's week list, the notes library in a nested
// folder, Settings › Security and the sign-in card with an error — in light and dark, 1120 and
// 900 points wide, and saves each as a PNG for looking at it.
// Usage: walkthrough_shots [folder] (default /tmp/walkthrough-shots).
#include "ShellFixture.h"
#include "app/notes/library/NotesView.h"
#include "app/notes/library/NotesViewState.h"
#include "app/settings/SettingsPanel.h"
#include "app/settings/SettingsState.h"
#include "app/shell/AppWindow.h"
#include "app/shell/MainWindowView.h"
#include "app/signin/SignInView.h"
#include "app/tasks/TasksView.h"
#include "app/today/ArrangeTodayPopover.h"
#include "app/today/TodayView.h"
#include "app/ui/Appearance.h"
#include "app/ui/ApplicationTheme.h"
#include "app/ui/KavoriFont.h"
#include "core/workspace/Workspace.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QTest>

using namespace kavori;
using namespace kavori::test;

namespace {

void shoot(QWidget& widget, const QString& path)
{
    QTest::qWait(800); // let springs and fades settle, and the window come back from under an overlay
    widget.grab().save(path);
}

// The window with the popup drawn where it stands over it.
void shootWithPopup(QWidget& window, QWidget* popup, const QString& path)
{
    QTest::qWait(400);
    QPixmap shot = window.grab();
    if (popup && popup->isVisible()) {
        QPainter p(&shot);
        p.drawPixmap(popup->mapToGlobal(QPoint()) - window.mapToGlobal(QPoint()), popup->grab());
    }
    shot.save(path);
}

FocusTask longTask(const QString& title, const QString& project, std::optional<qint64> estimate)
{
    FocusTask t;
    t.id = QUuid::createUuid();
    t.title = title;
    t.project = project;
    t.priority = QStringLiteral("Normal");
    t.estimatedMinutes = estimate;
    return t;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    KavoriFont::installBundledFonts();
    Appearance appearance;
    Appearance::setShared(&appearance);
    // The application palette and style, as the app installs them.
    ApplicationTheme theme(appearance);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/walkthrough-shots");
    QDir().mkpath(folder);

    for (const ThemeMode mode : { ThemeMode::light, ThemeMode::dark }) {
        for (const int width : { 1120, 900 }) {
            const QString tag = QStringLiteral("%1-%2").arg(width).arg(mode == ThemeMode::light ? "light" : "dark");
            ShellFixture fixture;
            auto app = fixture.make(WorkspaceSnapshot {}, std::nullopt);
            app->session().enterSamplePreview();
            WorkspaceSnapshot data = app->workspace().data();
            data.themeMode = themeMode::rawValue(mode);
            data.accentName = QStringLiteral("ocean");
            // Long titles, an empty subject and a subject-less estimate: the rows' two lines and chips.
            data.tasks.insert(data.tasks.begin(),
                longTask(QStringLiteral("Write the lab report on enzyme kinetics with all four graphs and the "
                                        "error analysis the tutor asked for"),
                    QStringLiteral("Biology"), 45));
            data.tasks.insert(data.tasks.begin() + 1, longTask(QStringLiteral("Call the library"), QString(), 10));
            for (int i = 0; i < 14; ++i) {
                Habit h;
                h.id = QUuid::createUuid();
                h.title = QStringLiteral("Habit %1").arg(i + 1);
                data.habits.push_back(h);
            }
            data.folders = { { "sci", "Science", std::nullopt }, { "bio", "Biology", QString("sci") } };
            app->workspace().setData(data);
            AppWindow& window = app->window();
            window.resize(width, width == 900 ? 600 : 740);
            window.setAttribute(Qt::WA_DontShowOnScreen);
            window.show();
            QTest::qWait(300);
            auto* main = qobject_cast<MainWindowView*>(window.contentWidget());
            if (!main)
                return 1;

            app->navigation().setSelectedTab(Destination::today);
            shoot(window, folder + QStringLiteral("/today-%1.png").arg(tag));
            if (auto* today = qobject_cast<TodayView*>(main->detailScreen())) {
                today->toggleArrangePopover();
                shootWithPopup(
                    window, today->arrangePopover(), folder + QStringLiteral("/today-arrange-%1.png").arg(tag));
                today->toggleArrangePopover();
            }

            app->navigation().setSelectedTab(Destination::tasks);
            if (auto* tasks = qobject_cast<TasksView*>(main->detailScreen())) {
                tasks->setFilter(TasksFilter::today);
                tasks->moveSelection(1);
                // A row under the pointer shows its start button.
                if (QWidget* viewport = tasks->listView()->viewport())
                    QTest::mouseMove(viewport, QPoint(viewport->width() / 2, 70));
                shoot(window, folder + QStringLiteral("/tasks-inspector-%1.png").arg(tag));
                tasks->setFilter(TasksFilter::habits);
                shoot(window, folder + QStringLiteral("/tasks-habits-%1.png").arg(tag));
                tasks->setSelectedTask(std::nullopt);
                tasks->setFilter(TasksFilter::calendar);
                shoot(window, folder + QStringLiteral("/tasks-calendar-%1.png").arg(tag));
            }

            app->navigation().setSelectedTab(Destination::notes);
            if (auto* notes = qobject_cast<NotesView*>(main->detailScreen())) {
                notes->state().setSelectedFolderID(QStringLiteral("bio"));
                shoot(window, folder + QStringLiteral("/notes-library-%1.png").arg(tag));
            }

            main->setShowSettingsModal(true);
            if (auto* panel = main->settingsPanel() ? main->settingsPanel()->findChild<SettingsPanel*>() : nullptr) {
                panel->state().selectTab(SettingsTab::security);
                shoot(window, folder + QStringLiteral("/settings-security-%1.png").arg(tag));
            }
            main->setShowSettingsModal(false);

            // Signed out: the sign-in card, its e-mail step after a failed request.
            QCoro::waitFor(app->session().signOut());
            QTest::qWait(200);
            if (auto* signIn = window.contentWidget()->findChild<SignInView*>()) {
                shoot(window, folder + QStringLiteral("/signin-%1.png").arg(tag));
                if (auto* email = signIn->findChild<QLineEdit*>()) {
                    email->setFocus();
                    QTest::keyClicks(email, QStringLiteral("ada@example.org"));
                    QTest::keyClick(email, Qt::Key_Return);
                    QTest::qWait(1500); // nothing listens at the test address: the request fails
                    if (QWidget* focused = QApplication::focusWidget())
                        QTest::keyClick(focused, Qt::Key_Tab);
                    shoot(window, folder + QStringLiteral("/signin-error-%1.png").arg(tag));
                }
            }
            window.hide();
        }
    }
    Appearance::setShared(nullptr);
    return 0;
}
