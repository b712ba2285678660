// The application shell: which content the window shows for the sign-in and lock state, the
// sidebar's lists, the header and update pill, the account footer's texts and the avatar.
#include "ShellFixture.h"
#include "app/focus/FocusView.h"
#include "app/notes/library/NotebookCoverCache.h"
#include "app/notes/library/NotesView.h"
#include "app/planning/calendar/CalendarWeekView.h"
#include "app/planning/calendar/DayTaskListModel.h"
#include "app/planning/calendar/DayTaskRowDelegate.h"
#include "app/planning/calendar/DayTimelineGrid.h"
#include "app/planning/calendar/TimelineLayout.h"
#include "app/planning/tools/OverdueRowDelegate.h"
#include "app/planning/tools/OverdueTaskModel.h"
#include "app/planning/tools/WeeklyReviewView.h"
#include "app/platform/LinuxDeviceOwnerAuthenticator.h"
#include "app/settings/SettingsPanel.h"
#include "app/settings/SettingsState.h"
#include "app/shell/AccountFooter.h"
#include "app/shell/AccountMenuPopup.h"
#include "app/shell/AccountMenuRow.h"
#include "app/shell/AppWindow.h"
#include "app/shell/CommandPaletteView.h"
#include "app/shell/HeaderTimerButton.h"
#include "app/shell/MainWindowView.h"
#include "app/shell/PlaceholderScreen.h"
#include "app/shell/SidebarActionRow.h"
#include "app/shell/SidebarNavRow.h"
#include "app/shell/SidebarNotebookRow.h"
#include "app/shell/SidebarView.h"
#include "app/shell/TopHeaderView.h"
#include "app/shell/UpdatePill.h"
#include "app/signin/AppLockView.h"
#include "app/signin/OwnerPasswordDialog.h"
#include "app/signin/SignInView.h"
#include "app/tasks/SubjectCard.h"
#include "app/tasks/SubjectsSection.h"
#include "app/tasks/TaskInspectorView.h"
#include "app/tasks/TaskListModel.h"
#include "app/tasks/TaskRowDelegate.h"
#include "app/tasks/TasksView.h"
#include "app/today/TodayTaskColumn.h"
#include "app/today/TodayTaskList.h"
#include "app/today/TodayTaskListModel.h"
#include "app/today/TodayView.h"
#include "app/ui/AccountAvatarView.h"
#include "app/ui/AvatarImageLoader.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriCheckCircle.h"
#include "app/ui/KavoriIcons.h"
#include "app/ui/KavoriSwitch.h"
#include "app/ui/SignOutQuestion.h"
#include "core/cloud/ServicePage.h"
#include "core/workspace/TodayCardKind.h"
#include "tests/app/ui/PseudoTranslator.h"

#include <QBuffer>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <map>

using namespace kavori;
using namespace kavori::test;

namespace {

// Drives the shell from prepared workspace snapshots: a slot usually has the fixture make an
// application, then reads its window or builds a main window, sidebar or header over the same
// workspace, session and navigation. Input goes in as clicks, keys or workspace edits, and the
// outcome is read back from those shared objects and from the widgets. What must change within the
// call is compared at once; what needs the event loop is polled. Other slots need no application
// and check plain functions against tables. The helpers ahead of the class build the snapshots,
// programs and event filters.
template <class T> void drop(QCoro::Task<T>&&) { }

// Shown at the usual size and holding the keyboard, as a user meets it.
void showActive(QWidget& view)
{
    view.resize(1120, 760);
    view.show();
    view.activateWindow();
    // QVERIFY returns only from the function it stands in. A caller that must not go on without an
    // active window therefore asks QTest::currentTestFailed() after this helper.
    QVERIFY(QTest::qWaitForWindowActive(&view));
}

// Builds the workspace that nearly every slot starts from. Tasks come in a fixed order: the open
// ones, the completed ones, then one due in 2999. None of the first two groups has a due date,
// which is what makes them Today tasks.
WorkspaceSnapshot snapshot(bool lock = false, int notebooks = 0, int openToday = 0, int doneToday = 0)
{
    WorkspaceSnapshot s;
    // Off is stored as no value, not as false, so the tests also cover a workspace that never
    // saved the setting; comparisons of the lock go through value_or(false) for that reason.
    s.touchIDLockEnabled = lock ? std::optional<bool>(true) : std::nullopt;
    // The ids count from zero, and later slots rely on them: with two notebooks there are nb-0
    // with a white cover and nb-1 with a blue one.
    for (int i = 0; i < notebooks; ++i)
        s.notebooks.push_back(Notebook::make(QStringLiteral("nb-%1").arg(i), QStringLiteral("Notebook %1").arg(i),
            i == 0 ? QStringLiteral("white") : QStringLiteral("blue"), std::nullopt, std::nullopt, Instant(), {},
            std::nullopt, std::nullopt, 0, std::nullopt, false));
    for (int i = 0; i < openToday + doneToday; ++i) {
        FocusTask task;
        task.id = QUuid::createUuid();
        task.title = QStringLiteral("Task %1").arg(i);
        task.priority = QStringLiteral("Normal");
        // With openToday 3 and doneToday 2, the indexes 0 to 2 stay open and 3 and 4 are
        // completed.
        task.completed = i >= openToday;
        s.tasks.push_back(task);
    }
    // One task due far ahead: not a Today task.
    FocusTask later;
    later.id = QUuid::createUuid();
    later.title = QStringLiteral("Later");
    later.priority = QStringLiteral("Normal");
    later.dueDate = QStringLiteral("2999-01-01");
    s.tasks.push_back(later);
    return s;
}

// Encodes a real 8 by 4 picture, so a decoder that accepts the address gets an image. The prefix
// can be replaced to try other spellings in front of the same data.
QString pngDataURL(const QString& prefix = QStringLiteral("data:image/png;base64,"))
{
    QImage image(8, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return prefix + QString::fromLatin1(bytes.toBase64());
}

// A stand-in program that exits with a code.
QString program(TempDir& dir, const QString& name, int exitCode)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    // When the file cannot be created the result is an empty path, not a path to a missing
    // program.
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(QStringLiteral("#!/bin/sh\nexit %1\n").arg(exitCode).toUtf8());
    // Closed before it is run, because Linux refuses to execute a file that is still open for
    // writing.
    file.close();
    // Adds the owner's execute bit to the permissions the file already has; without it the script
    // could not be started by its path.
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    return path;
}

// Counts on what reaches a watched object.
class EventWatch final : public QObject {
public:
    explicit EventWatch(std::function<void(QObject*, QEvent*)> seen)
        : m_seen(std::move(seen))
    {
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        m_seen(watched, event);
        // Returning false passes the event on, so the watched object handles it as if there were
        // no filter. The callback runs before the object handles the event.
        return false;
    }

private:
    std::function<void(QObject*, QEvent*)> m_seen;
};

// Waits for a task from ordinary code and hands back its value. The task is wrapped in a coroutine
// without a result that stores the value here, and the nested event loop of waitFor runs until
// that wrapper ends.
template <class T> T await(QCoro::Task<T>&& task)
{
    std::optional<T> out;
    // The wrapper captures nothing and takes the task by value, so the task lives in the
    // coroutine's own frame while it is suspended and does not depend on the lambda object.
    auto wrap = [](QCoro::Task<T> t, std::optional<T>& o) -> QCoro::Task<> { o = co_await std::move(t); };
    QCoro::waitFor(wrap(std::move(task), out));
    // The optional is filled by now, as waitFor returns only after the wrapper has stored the
    // result.
    return *out;
}

// The controls inside a screen that send the window to another screen.
enum class SwitchControl {
    tasksRowStart,
    inspectorStart,
    inspectorPageLink,
    subjectFocus,
    calendarBlockFocus,
    calendarWeekFocus,
    reviewOverdueFocus,
    todayRowStart,
    upNextStart,
    comingUpPlay,
    recentNotebookOpen,
    paletteTaskRow,
};

// One task for each of those controls: a subject's task, an overdue one, one on today's timeline,
// one due in three days, one linked to a notebook page; the Today rail shows the cards that act.
struct SwitchingWorkspace {
    // The only task of the Biology project, the others being in Inbox. The subjects screen can
    // therefore be searched for the Biology card and its first Focus button belongs to this task.
    FocusTask subject;
    FocusTask overdue;
    FocusTask scheduled;
    FocusTask later;
    FocusTask linked;
    // Holds copies of the five tasks above with the same ids, so a test can look for a field's id
    // in the lists that the application builds from this snapshot.
    WorkspaceSnapshot data;

    SwitchingWorkspace()
    {
        // Every task starts undated, unscheduled and in Inbox; the lines below then change just
        // the field that brings it to one particular screen.
        const auto task = [](const QString& title) {
            FocusTask t;
            t.id = QUuid::createUuid();
            t.title = title;
            t.priority = QStringLiteral("Normal");
            t.project = QStringLiteral("Inbox");
            return t;
        };
        subject = task(QStringLiteral("Cell biology notes"));
        subject.project = QStringLiteral("Biology");
        overdue = task(QStringLiteral("Old reading"));
        overdue.dueDate = QStringLiteral("2020-01-06");
        scheduled = task(QStringLiteral("Lab report"));
        scheduled.dueDate = QDate::currentDate().toString(Qt::ISODate);
        // Ten o'clock local time today. With the 60 minutes set below, the timeline gets one block
        // from 10:00 to 11:00.
        scheduled.scheduledAt = Instant::fromDateTime(QDateTime(QDate::currentDate(), QTime(10, 0)));
        scheduled.estimatedMinutes = 60;
        later = task(QStringLiteral("Essay draft"));
        // Counted from the current date, because a fixed date would drift out of the coming days
        // and, in time, become overdue.
        later.dueDate = QDate::currentDate().addDays(3).toString(Qt::ISODate);
        linked = task(QStringLiteral("Revise chapter"));
        // Refers to nb-0, the id of the single notebook that snapshot(false, 1) makes below, so
        // following the link can be checked against a notebook that exists.
        linked.pageLink = TaskPageLink { QStringLiteral("nb-0"), QString(), 1 };
        data = snapshot(false, 1);
        // Replaces the tasks that snapshot() made, including the one due in 2999. The checks for
        // exactly one timeline block and exactly one overdue row depend on nothing else being in
        // the list.
        data.tasks = { subject, overdue, scheduled, later, linked };
        // An explicit order, so the three cards that the test presses do not depend on the default
        // selection of the Today rail.
        data.todayCardOrder = std::vector<QString> { todaycard::rawValue(TodayCardKind::upNext),
            todaycard::rawValue(TodayCardKind::comingUp), todaycard::rawValue(TodayCardKind::notebook) };
    }
};

// Activates a button by mouse or by keyboard. A null or hidden button fails the test here, but
// only this helper returns; the caller carries on to its own checks.
void clickOrPress(QAbstractButton* button, bool keyboard)
{
    QVERIFY(button);
    // Asks about visibility relative to the button's window, so a button inside a closed section
    // or page is refused even though it exists.
    QVERIFY(button->isVisibleTo(button->window()));
    if (keyboard) {
        // The key event is sent to the button itself, but focus is given first, as it would be for
        // a user who arrives with Tab. Space then works through a press and a release.
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Space);
    } else {
        QTest::mouseClick(button, Qt::LeftButton);
    }
}

} // namespace

// Lets QTest carry the enum through addColumn and QFETCH. It stands outside the unnamed namespace
// because the macro specialises a Qt template, which has to happen at global scope.
Q_DECLARE_METATYPE(SwitchControl)

class TestShell : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // While another screen shows, the Notes library's first tiles are drawn ahead, again when a
    // notebook changes, so the first visit to Notes draws none.
    void notesTilesAreDrawnAhead()
    {
        ShellFixture fixture;
        auto app = fixture.make(snapshot(false, 3), testUser());
        MainWindowView view(
            app->workspace(), app->session(), app->documentLibrary(), app->updater(), app->navigation());
        view.resize(1120, 740);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // The cache is shared by the whole process and may hold drawings from other windows, so
        // the test compares its count before and after and never expects an absolute number.
        NotebookCoverCache& cache = NotebookCoverCache::shared();
        // Worked out afresh on each call from the current notebooks, the size of the screen on
        // show and the pixel ratio. A tile list kept from earlier would not notice that a changed
        // notebook needs a new drawing.
        const auto firstTiles = [&] {
            return NotesView::firstTiles(
                app->workspace().data(), view.detailScreen()->size(), view.devicePixelRatioF());
        };
        const auto allKept = [&] {
            const auto tiles = firstTiles();
            // All three tiles must be in the cache and no preparation may be running. The size
            // check keeps all_of from succeeding on an empty list.
            return tiles.size() == 3 && !cache.preparing()
                && std::all_of(tiles.begin(), tiles.end(), [&](const auto& t) { return cache.contains(t); });
        };
        QTRY_VERIFY_WITH_TIMEOUT(allKept(), 5000);

        app->workspace().addPage(QStringLiteral("nb-1"), QStringLiteral("ruled"));
        // Compared before the event loop runs again: the added page must already have made the
        // kept tile of nb-1 out of date, or the wait below would pass without any new drawing.
        QVERIFY(!allKept());
        QTRY_VERIFY_WITH_TIMEOUT(allKept(), 5000);

        const int drawn = cache.drawnCount();
        app->navigation().setSelectedTab(Destination::notes);
        QVERIFY(qobject_cast<NotesView*>(view.detailScreen()));
        // grab() paints the view right here, so the Notes screen really asks for its tiles before
        // the count is read again.
        view.grab();
        QCOMPARE(cache.drawnCount(), drawn);
    }

    // The raw names are matched by case, so "Today" yields nothing. The counts fit together: five
    // destinations for a user, admin added at the end for an administrator, and settings, which is
    // left out of the primary list, make seven.
    void destinationsFromRawValue()
    {
        QCOMPARE(destination::fromRawValue(QStringLiteral("today")), Destination::today);
        QCOMPARE(destination::fromRawValue(QStringLiteral("Today")), std::nullopt);
        QCOMPARE(destination::fromRawValue(QString()), std::nullopt);
        QCOMPARE(destination::allCases().size(), 7);
        QCOMPARE(destination::primaryDestinations(false).size(), 5);
        QCOMPARE(destination::primaryDestinations(true).last(), Destination::admin);
        QVERIFY(!destination::primaryDestinations(true).contains(Destination::settings));
    }

    // The rows show the order of precedence. Without a user the result is the sign-in screen
    // whatever the lock says; with a user the lock screen appears only if the lock is on and has
    // not been opened.
    void contentSwitchTable_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<bool>("lockEnabled");
        QTest::addColumn<bool>("unlocked");
        QTest::addColumn<WindowContent>("content");
        QTest::newRow("signed out") << false << false << false << WindowContent::signIn;
        QTest::newRow("signed out, lock on") << false << true << false << WindowContent::signIn;
        QTest::newRow("signed out, lock on, unlocked") << false << true << true << WindowContent::signIn;
        QTest::newRow("signed in, lock off") << true << false << false << WindowContent::main;
        QTest::newRow("signed in, lock on") << true << true << false << WindowContent::appLock;
        QTest::newRow("signed in, lock on, unlocked") << true << true << true << WindowContent::main;
    }
    void contentSwitchTable()
    {
        QFETCH(bool, signedIn);
        QFETCH(bool, lockEnabled);
        QFETCH(bool, unlocked);
        QFETCH(WindowContent, content);
        // The decision is a static function of three flags, so the table needs no window or
        // session.
        QCOMPARE(KavoriApp::contentFor(signedIn, lockEnabled, unlocked), content);
    }

    // The window follows the session and the lock through a whole round: signed out, signed in
    // behind the lock, unlocked, signed out again (which re-arms the lock), and the lock turned off.
    void windowContentFollowsSessionAndLock_data()
    {
        QTest::addColumn<bool>("savedUser");
        QTest::addColumn<bool>("lock");
        QTest::addColumn<WindowContent>("first");
        QTest::newRow("no saved session") << false << false << WindowContent::signIn;
        QTest::newRow("saved session, no lock") << true << false << WindowContent::main;
        QTest::newRow("saved session, lock") << true << true << WindowContent::appLock;
    }
    void windowContentFollowsSessionAndLock()
    {
        QFETCH(bool, savedUser);
        QFETCH(bool, lock);
        QFETCH(WindowContent, first);
        ShellFixture fixture;
        auto app = fixture.make(snapshot(lock), savedUser ? std::optional(testUser()) : std::nullopt);
        AppWindow& window = app->window();
        QCOMPARE(window.shownContent(), first);
        // At most one of the two answers is true: accessible goes with the main content, locked
        // with the lock screen. On the sign-in screen both are false.
        QCOMPARE(app->isWorkspaceAccessible(), first == WindowContent::main);
        QCOMPARE(app->isLockedByAppLock(), first == WindowContent::appLock);
        switch (first) {
        case WindowContent::signIn:
            QVERIFY(window.contentWidget()->findChild<SignInView*>());
            // Without a saved user there is no session to unlock or to end, so this row stops
            // here; the other two go on to the sign-out below.
            return;
        case WindowContent::appLock: {
            QVERIFY(qobject_cast<AppLockView*>(window.contentWidget()));
            // The next line compares straight away, so unlocking has to swap the window's content
            // within this call.
            app->unlock();
            QCOMPARE(window.shownContent(), WindowContent::main);
            auto* main = qobject_cast<MainWindowView*>(window.contentWidget());
            QVERIFY(main);
            QCOMPARE(app->navigation().selectedTab(), Destination::today);
            QVERIFY(app->isWorkspaceAccessible());
            break;
        }
        case WindowContent::main:
            QVERIFY(qobject_cast<MainWindowView*>(window.contentWidget()));
            break;
        }
        // Sign out: the sign-in screen, and the lock armed again.
        QCoro::waitFor(app->session().signOut());
        QCOMPARE(window.shownContent(), WindowContent::signIn);
        QVERIFY(!app->appUnlocked());
        QVERIFY(!app->isWorkspaceAccessible());
        // The lock is armed again but does not count as locking the application while nobody is
        // signed in, which is why this is false together with appUnlocked().
        QVERIFY(!app->isLockedByAppLock());
        QVERIFY(window.contentWidget()->findChild<SignInView*>());
    }

    void turningTheLockOnAndOffSwitchesAtOnce()
    {
        ShellFixture fixture;
        auto app = fixture.make(snapshot(false), testUser());
        AppWindow& window = app->window();
        QCOMPARE(window.shownContent(), WindowContent::main);
        // A copy of the workspace's data that is edited and set as a whole, once with the lock on
        // and once with it off. There is no waiting after setData, so the window must follow
        // inside the call.
        WorkspaceSnapshot data = app->workspace().data();
        data.touchIDLockEnabled = true;
        app->workspace().setData(data);
        QCOMPARE(window.shownContent(), WindowContent::appLock);
        data.touchIDLockEnabled = false;
        app->workspace().setData(data);
        QCOMPARE(window.shownContent(), WindowContent::main);
    }

    // Settings › Security offers the lock exactly where the application's own check can unlock:
    // with PAM the lock screen asks for the password itself, so no polkit action is needed.
    void lockSwitchFollowsTheApplicationsOwnerCheck_data()
    {
        QTest::addColumn<bool>("polkitAction");
        QTest::addColumn<bool>("available");
        QTest::newRow("polkit action installed") << true << true;
        // The expected value comes from the build itself: a build with PAM can ask on the lock
        // screen, one without it has no way left and must not offer the lock.
        QTest::newRow("password on the lock screen") << false << LinuxDeviceOwnerAuthenticator::hasPam();
    }
    void lockSwitchFollowsTheApplicationsOwnerCheck()
    {
        QFETCH(bool, polkitAction);
        QFETCH(bool, available);
        TempDir tools;
        LinuxOwnerCheckOptions options;
        options.pkaction = program(tools, QStringLiteral("pkaction"), polkitAction ? 0 : 1);
        options.pkcheck = program(tools, QStringLiteral("pkcheck"), 1);
        auto check = std::make_unique<LinuxDeviceOwnerAuthenticator>(options);
        // Ownership moves to the fixture two lines down. This plain pointer keeps the checker
        // within reach for the direct question below and is valid only while its owner lives.
        LinuxDeviceOwnerAuthenticator* ownerCheck = check.get();
        ShellFixture fixture;
        fixture.ownerCheck = std::move(check);
        auto app = fixture.make(snapshot(false), testUser());
        auto* main = qobject_cast<MainWindowView*>(app->window().contentWidget());
        QVERIFY(main);
        // The checker is asked directly before the panel is opened, so a wrong answer from the
        // check is told apart from a panel that shows it wrongly.
        QCOMPARE(await(ownerCheck->isAvailable()), available);
        main->setShowSettingsModal(true);
        auto* panel = main->settingsPanel()->findChild<SettingsPanel*>();
        QVERIFY(panel);
        panel->state().selectTab(SettingsTab::security);
        // The value stays empty until the check has answered, so it has to be awaited before it is
        // dereferenced below.
        QTRY_VERIFY(panel->state().appLockAvailable.has_value());
        QCOMPARE(*panel->state().appLockAvailable, available);
        QTRY_VERIFY(panel->findChild<KavoriSwitch*>());
        // The switch is looked up inside the polled expression, so each try reads the switch that
        // is in the panel at that moment.
        QTRY_COMPARE(panel->findChild<KavoriSwitch*>()->isEnabled(), available);
        // Both the exact text and the visibility count, as a label that exists but is hidden tells
        // the user nothing.
        const bool unavailableShown = [&] {
            for (const QLabel* label : panel->findChildren<QLabel*>())
                if (label->text() == DeviceOwnerAuthenticator::unavailableMessage() && label->isVisible())
                    return true;
            return false;
        }();
        QCOMPARE(unavailableShown, !available);
    }

    void lockScreenUsesStoredAccent()
    {
        ShellFixture fixture;
        WorkspaceSnapshot s = snapshot(true);
        // No accent has this name, and the stored text must not stop the lock screen from being
        // built.
        s.accentName = QStringLiteral("no-such-accent");
        auto app = fixture.make(s, testUser());
        QVERIFY(qobject_cast<AppLockView*>(app->window().contentWidget()));
        // An unknown accent name falls back to pomodoro; the lock view's button carries it.
        auto* lock = qobject_cast<AppLockView*>(app->window().contentWidget());
        QVERIFY(lock->unlockButton());
    }

    // The lock screen's way out: signing out keeps this computer's preferences (the lock among
    // them) and shows the sign-in screen, so an owner whose password cannot be checked is not shut
    // out of the application.
    void lockScreenSignsOut()
    {
        ShellFixture fixture;
        WorkspaceSnapshot s = snapshot(true);
        // One habit and one exam, so the comparison after signing out has content to lose; two
        // empty lists would match in any case.
        s.habits = { Habit { QUuid::createUuid(), QStringLiteral("Read"), {}, 1 } };
        s.exams = { Exam { QUuid::createUuid(), QStringLiteral("Final"), QStringLiteral("Biology"),
            QStringLiteral("2031-06-01"), 20, 1 } };
        auto app = fixture.make(s, testUser());
        auto* lock = qobject_cast<AppLockView*>(app->window().contentWidget());
        QVERIFY(lock);
        QVERIFY(lock->signOutButton());
        QCOMPARE(lock->signOutButton()->text(), QStringLiteral("Sign out"));
        // What it says it keeps, it keeps.
        QCOMPARE(lock->signOutButton()->accessibleDescription(),
            QStringLiteral("What has reached your account stays there. Habits, exams and settings stay on this "
                           "computer."));
        lock->signOutButton()->click();
        // Signing out finishes through the event loop, so the window is polled. The lock is still
        // on in the data at this point, yet the sign-in screen wins because no user is left.
        QTRY_COMPARE(app->window().shownContent(), WindowContent::signIn);
        QVERIFY(!app->session().user());
        QCOMPARE(app->workspace().data().habits, s.habits);
        QCOMPARE(app->workspace().data().exams, s.exams);
        QCOMPARE(app->workspace().data().touchIDLockEnabled, std::optional<bool>(true));
        // Leaving by way of sign-out must not ask for the password, as it is meant for an owner
        // who cannot give it.
        QCOMPARE(fixture.authenticator->evaluations, 0);
    }

    // Every way of signing out asks first when work has not reached the account, says what, and
    // keeps all of it when the user stays; with nothing unsent it signs out at once (the lock
    // screen's case is lockScreenSignsOut).
    void signOutAsksFirstWhenWorkIsUnsent_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("unsent");
        QTest::addColumn<QString>("answer"); // the button clicked in the question
        // Three ways in and two answers make six rows with unsent work. The two rows after the
        // loop have none and therefore no answer to click.
        for (const char* entry : { "account menu", "settings", "lock screen" }) {
            for (const char* answer : { "Stay Signed In", "Sign Out Anyway" })
                QTest::addRow("%s, %s", entry, answer) << entry << true << answer;
        }
        QTest::newRow("account menu, nothing unsent") << "account menu" << false << QString();
        QTest::newRow("settings, nothing unsent") << "settings" << false << QString();
    }
    void signOutAsksFirstWhenWorkIsUnsent()
    {
        QFETCH(QString, entry);
        QFETCH(bool, unsent);
        QFETCH(QString, answer);
        const bool locked = entry == u"lock screen";
        // Three queued writes and two notebooks that never reached the service.
        WorkspaceSnapshot s = snapshot(locked, unsent ? 2 : 0);
        // With nothing unsent the condition fails at once and no write is added. All writes name
        // the first task, which here is the one due in 2999, since snapshot() was asked for no
        // Today tasks.
        for (int i = 0; unsent && i < 3; ++i)
            s.pending.push_back(PendingWrite { QUuid::createUuid(), PendingWriteKind::updateTask, s.tasks.front().id });
        ShellFixture fixture;
        // Passed as a copy, so s stays as the record of what was there before and can be compared
        // after the user has chosen to stay.
        auto app = fixture.make(s, testUser());
        AppWindow& window = app->window();
        const WindowContent before = window.shownContent();
        QCOMPARE(before, locked ? WindowContent::appLock : WindowContent::main);
        if (locked) {
            qobject_cast<AppLockView*>(window.contentWidget())->signOutButton()->click();
        } else if (entry == u"account menu") {
            auto* main = qobject_cast<MainWindowView*>(window.contentWidget());
            main->setShowAccountMenu(true);
            main->accountMenu()->logOutRow()->click();
        } else {
            auto* main = qobject_cast<MainWindowView*>(window.contentWidget());
            main->setShowSettingsModal(true);
            auto* panel = main->settingsPanel()->findChild<SettingsPanel*>();
            QVERIFY(panel);
            panel->state().selectTab(SettingsTab::account);
            KavoriButton* logOut = nullptr;
            // The assignment sits inside the polled condition, so the account tab may take several
            // turns of the event loop to build its button and the pointer is kept once it is found
            // by its text.
            QTRY_VERIFY((logOut = [&]() -> KavoriButton* {
                for (KavoriButton* b : panel->findChildren<KavoriButton*>())
                    if (b->text() == u"Log out")
                        return b;
                return nullptr;
            }()));
            logOut->click();
        }
        if (!unsent) {
            // Read directly after the click: with nothing unsent no question may open, not even
            // for a moment before the window changes.
            QVERIFY(!SignOutQuestion::openQuestion(&window));
            QTRY_COMPARE(window.shownContent(), WindowContent::signIn);
            return;
        }
        QMessageBox* question = nullptr;
        QTRY_VERIFY((question = SignOutQuestion::openQuestion(&window)));
        // Three queued writes and two notebooks from the setup above give exactly this sentence.
        QCOMPARE(question->text(), QStringLiteral("3 changes and 2 notebooks haven’t reached your account yet."));
        // An open question must not have ended the session already; the decision is still to come.
        QVERIFY(app->session().user());
        QAbstractButton* chosen = nullptr;
        for (QAbstractButton* b : question->buttons())
            if (b->text() == answer)
                chosen = b;
        QVERIFY(chosen);
        chosen->click();
        if (answer == u"Stay Signed In") {
            QTRY_VERIFY(!SignOutQuestion::openQuestion(&window));
            // Gives a sign-out that went on in spite of the answer time to show itself; without
            // the pause the checks below could pass before it took effect.
            QTest::qWait(50);
            QVERIFY(app->session().user());
            QCOMPARE(window.shownContent(), before);
            // Staying keeps the queue itself, in content and order, and not just the number of
            // writes.
            QCOMPARE(app->workspace().data().pending, s.pending);
            QCOMPARE(app->workspace().data().notebooks.size(), size_t(2));
            QCOMPARE(app->workspace().data().tasks.size(), s.tasks.size());
            return;
        }
        QTRY_COMPARE(window.shownContent(), WindowContent::signIn);
        QVERIFY(!app->session().user());
        // After Sign Out Anyway the queued writes are gone, so they cannot be sent under whichever
        // account signs in next.
        QVERIFY(app->workspace().data().pending.empty());
    }

    // A sign-in to another account, while an ended session's work waits here, asks over the
    // window: what is unsent, and only "Sign In Anyway" lets it go.
    void anotherAccountAsksOverTheWindow_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("letGo");
        QTest::newRow("cancel") << "Cancel" << false;
        QTest::newRow("sign in anyway") << "Sign In Anyway" << true;
    }
    void anotherAccountAsksOverTheWindow()
    {
        QFETCH(QString, answer);
        QFETCH(bool, letGo);
        ShellFixture fixture;
        auto app = fixture.make(snapshot(false, 0), std::nullopt);
        AppWindow& window = app->window();
        // The application has to have installed its question in the session. The test then calls
        // that function itself and needs no second account.
        QVERIFY(app->session().askBeforeDroppingUnsent);
        // Held apart from this frame: the question may outlive a failed check.
        auto answered = std::make_shared<std::optional<bool>>();
        // Started as a task of its own and not waited for, because it stays suspended until a
        // button is clicked further down, and that click has to come from this function.
        TaskHandle::start([answered, ask = app->session().askBeforeDroppingUnsent](std::stop_token) -> QCoro::Task<> {
            *answered = co_await ask(UnsentWork { 3, 2 });
        });
        QMessageBox* question = nullptr;
        QTRY_VERIFY((question = SignOutQuestion::openQuestion(&window)));
        QCOMPARE(question->text(), QStringLiteral("3 changes and 2 notebooks haven’t reached your account yet."));
        QVERIFY(question->informativeText().contains(u"signing in to another account removes them"));
        QAbstractButton* chosen = nullptr;
        for (QAbstractButton* b : question->buttons())
            if (b->text() == answer)
                chosen = b;
        QVERIFY(chosen);
        // Nothing may be decided while the question is open, so the value that arrives later is
        // known to come from the click.
        QVERIFY(!answered->has_value());
        chosen->click();
        QTRY_VERIFY(answered->has_value());
        // The first star goes through the shared pointer and the second through the optional,
        // which the line above has found to be filled.
        QCOMPARE(**answered, letGo);
    }

    // A sentence for each mix of unsent work.
    void unsentWorkIsNamed_data()
    {
        QTest::addColumn<int>("changes");
        QTest::addColumn<int>("notebooks");
        QTest::addColumn<QString>("text");
        // A kind of work with a count of zero is left out of the sentence together with the word
        // "and"; the row with 4 and 5 names both.
        QTest::newRow("changes") << 3 << 0 << "3 changes haven’t reached your account yet.";
        QTest::newRow("notebooks") << 0 << 2 << "2 notebooks haven’t reached your account yet.";
        QTest::newRow("both") << 4 << 5 << "4 changes and 5 notebooks haven’t reached your account yet.";
    }
    void unsentWorkIsNamed()
    {
        QFETCH(int, changes);
        QFETCH(int, notebooks);
        QFETCH(QString, text);
        QCOMPARE(SignOutQuestion::describe(UnsentWork { changes, notebooks }), text);
    }

    // Settings › Security switches the lock on only after the owner proved who they are once;
    // a check that fails leaves it off with the reason under the switch.
    void turningTheLockOnChecksThePasswordOnce_data()
    {
        // The result kind travels as an int, a type QTest can store without a declared metatype,
        // and is cast back where the answer is set.
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("on");
        using Kind = AppLockAuthResult::Kind;
        QTest::newRow("verified") << int(Kind::success) << true;
        QTest::newRow("cancelled") << int(Kind::cancelled) << false;
        QTest::newRow("cannot be verified") << int(Kind::failure) << false;
    }
    void turningTheLockOnChecksThePasswordOnce()
    {
        QFETCH(int, kind);
        QFETCH(bool, on);
        ShellFixture fixture;
        auto app = fixture.make(snapshot(false), testUser());
        const QString reason = QStringLiteral("Password authentication is unavailable on this computer.");
        // Only a failure carries a message. A cancelled check has an empty one, so there is
        // nothing to report under the switch in that row.
        fixture.authenticator->answer
            = { AppLockAuthResult::Kind(kind), kind == int(AppLockAuthResult::Kind::failure) ? reason : QString() };
        auto* main = qobject_cast<MainWindowView*>(app->window().contentWidget());
        QVERIFY(main);
        main->setShowSettingsModal(true);
        auto* panel = main->settingsPanel()->findChild<SettingsPanel*>();
        QVERIFY(panel);
        panel->state().selectTab(SettingsTab::security);
        // The switch can be used only once the panel knows that a check is available, and that
        // answer arrives through the event loop.
        QTRY_COMPARE(panel->state().appLockAvailable, std::optional<bool>(true));
        QTRY_VERIFY(panel->findChild<KavoriSwitch*>());
        // Once the lock is on the window shows the lock screen, and the panel goes with the workspace.
        QPointer<SettingsPanel> shown(panel);
        panel->findChild<KavoriSwitch*>()->click();
        // Either end will do: the panel is gone because the lock took hold, or it is still there
        // and has finished confirming. Testing for null first keeps a deleted panel from being
        // read.
        QTRY_VERIFY(!shown || !shown->state().confirmingAppLock);
        // Exactly one check for one click. A second one would mean that the new lock asked again,
        // or that setting the switch started a check of its own.
        QCOMPARE(fixture.authenticator->evaluations, 1);
        QCOMPARE(app->workspace().data().touchIDLockEnabled.value_or(false), on);
        QCOMPARE(app->window().shownContent(), on ? WindowContent::appLock : WindowContent::main);
        if (kind == int(AppLockAuthResult::Kind::failure)) {
            const QString reported = QStringLiteral("The lock stays off: ") + reason;
            // In the failure row the main content stays, so the plain panel pointer used from here
            // on must still be valid; this line makes sure of it.
            QVERIFY(shown);
            QTRY_VERIFY([&] {
                for (const QLabel* label : panel->findChildren<QLabel*>())
                    if (label->text() == reported)
                        return true;
                return false;
            }());
            QVERIFY(!panel->findChild<KavoriSwitch*>()->isChecked());
        }
    }

    // On Linux without the desktop's own prompt the password is asked for in a dialog over the
    // workspace and checked through PAM. Cancelled, nothing changes and nothing is reported; a
    // password PAM does not accept keeps the lock off and says so. Either way the switch can be
    // used again at once.
    void turningTheLockOnRefusesAPasswordThatDoesNotCheckOut_data()
    {
        // An empty password stands for cancelling. The later lines branch on isEmpty(), both for
        // what is done in the dialog and for whether an error is expected.
        QTest::addColumn<QString>("password");
        QTest::newRow("cancelled") << QString();
        QTest::newRow("wrong password") << QStringLiteral("surely-not-the-password");
    }
    void turningTheLockOnRefusesAPasswordThatDoesNotCheckOut()
    {
        QFETCH(QString, password);
        // Without PAM and without the polkit action there is no check at all, so the switch would
        // never be enabled and no dialog could appear.
        if (!LinuxDeviceOwnerAuthenticator::hasPam())
            QSKIP("built without PAM");
        TempDir tools;
        LinuxOwnerCheckOptions options;
        options.pkaction = program(tools, QStringLiteral("pkaction"), 1); // no polkit action
        options.pkcheck = program(tools, QStringLiteral("pkcheck"), 1);
        ShellFixture fixture;
        fixture.ownerCheck = std::make_unique<LinuxDeviceOwnerAuthenticator>(options);
        auto app = fixture.make(snapshot(false), testUser());
        auto* main = qobject_cast<MainWindowView*>(app->window().contentWidget());
        QVERIFY(main);
        main->setShowSettingsModal(true);
        auto* panel = main->settingsPanel()->findChild<SettingsPanel*>();
        QVERIFY(panel);
        panel->state().selectTab(SettingsTab::security);
        QTRY_COMPARE(panel->state().appLockAvailable, std::optional<bool>(true));
        QTRY_VERIFY(panel->findChild<KavoriSwitch*>());

        panel->findChild<KavoriSwitch*>()->click();
        QTRY_VERIFY(app->window().findChild<OwnerPasswordDialog*>());
        // From the click until the answer the panel counts as confirming and its switch is
        // disabled, so a second click cannot start another check beside the first.
        QVERIFY(panel->state().confirmingAppLock);
        QVERIFY(!panel->findChild<KavoriSwitch*>()->isEnabled());
        auto* dialog = app->window().findChild<OwnerPasswordDialog*>();
        QCOMPARE(dialog->field()->echoMode(), QLineEdit::Password);
        // An empty field cannot be submitted. In the other row the typed text has to enable this
        // button before it is clicked.
        QVERIFY(!dialog->confirmButton()->isEnabled());
        if (password.isEmpty()) {
            QTest::keyClick(dialog->field(), Qt::Key_Escape);
        } else {
            QTest::keyClicks(dialog->field(), password);
            dialog->confirmButton()->click();
        }
        // PAM may hold a failed attempt back for a few seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!panel->state().confirmingAppLock, 20000);
        // The dialog is waited for separately, since the panel may stop confirming a little before
        // the dialog has been deleted.
        QTRY_VERIFY(!app->window().findChild<OwnerPasswordDialog*>());
        QVERIFY(!app->workspace().data().touchIDLockEnabled.value_or(false));
        QCOMPARE(app->window().shownContent(), WindowContent::main);
        auto* lockSwitch = panel->findChild<KavoriSwitch*>();
        QTRY_VERIFY(lockSwitch->isEnabled());
        QVERIFY(!lockSwitch->isChecked());
        const QString prefix = QStringLiteral("The lock stays off: ");
        // The error is set just when a password was refused. Cancelling is the user's own choice
        // and leaves no message.
        QCOMPARE(panel->state().appLockError.has_value(), !password.isEmpty());
        const auto reported = [&] {
            for (const QLabel* label : panel->findChildren<QLabel*>())
                if (label->isVisibleTo(panel) && label->text().startsWith(prefix))
                    return true;
            return false;
        };
        QTRY_COMPARE(reported(), !password.isEmpty());
    }

    void sidebarLists_data()
    {
        QTest::addColumn<bool>("admin");
        QTest::addColumn<int>("notebooks");
        QTest::addColumn<int>("navRows");
        QTest::addColumn<int>("notebookRows");
        // The first notebooks shared by another account: they are on the Notes screen's Shared
        // shelf, not among the user's own.
        QTest::addColumn<int>("shared");
        QTest::newRow("user, no notebooks") << false << 0 << 5 << 0 << 0;
        QTest::newRow("admin, two notebooks") << true << 2 << 6 << 2 << 0;
        QTest::newRow("user, seven notebooks") << false << 7 << 5 << 5 << 0;
        QTest::newRow("user, one shared and two own") << false << 3 << 5 << 2 << 1;
        QTest::newRow("user, only a shared one") << false << 1 << 5 << 0 << 1;
        // Two of the eight belong to another account, which leaves six own ones, and the sidebar
        // shows at most five of them.
        QTest::newRow("user, two shared and six own") << false << 8 << 5 << 5 << 2;
    }
    void sidebarLists()
    {
        QFETCH(bool, admin);
        QFETCH(int, notebooks);
        QFETCH(int, navRows);
        QFETCH(int, notebookRows);
        QFETCH(int, shared);
        ShellFixture fixture;
        WorkspaceSnapshot data = snapshot(false, notebooks, 3, 2);
        for (int i = 0; i < shared; ++i) {
            // An owner other than the signed-in user is what makes a notebook shared. It is given
            // to the first ones in the list, so skipping them shifts the titles that remain.
            data.notebooks[size_t(i)].ownerId = QStringLiteral("another-account");
            data.notebooks[size_t(i)].shareRole = QStringLiteral("read");
        }
        auto app = fixture.make(data, testUser(admin));
        SidebarView sidebar(app->workspace(), app->session(), app->navigation());
        QCOMPARE(sidebar.navRows().size(), navRows);
        QCOMPARE(sidebar.navRows().last()->destination(), admin ? Destination::admin : Destination::progress);
        QCOMPARE(sidebar.notebookRows().size(), notebookRows);
        // The heading goes when there is no row below it, also when notebooks exist but all of
        // them are shared.
        QCOMPARE(sidebar.notebooksLabel()->isHidden(), notebookRows == 0);
        for (int i = 0; i < sidebar.notebookRows().size(); ++i)
            QCOMPARE(sidebar.notebookRows()[i]->title(), QStringLiteral("Notebook %1").arg(i + shared));
        // Today carries its open-task count; no other row does.
        QCOMPARE(sidebar.navRows()[0]->values().openTodayCount, 3);
        QCOMPARE(sidebar.navRows()[0]->trailing(), SidebarNavRow::Trailing::count);
        QCOMPARE(sidebar.navRows()[2]->values().openTodayCount, 0);
        QVERIFY(sidebar.navRows()[0]->values().isSelected);
    }

    // The app opens its window before the notebooks and the focus history are read: the first
    // frame shows the rest of the workspace, and the notebooks follow right after it.
    void windowReadsTheHeavyPartsAfterItsFirstPaint()
    {
        ShellFixture fixture;
        WorkspaceSnapshot stored = snapshot(false, 2, 3, 0);
        // A focus record besides the two notebooks, so that both of the parts read late have
        // content in the file and the full comparison below covers them.
        stored.records.push_back({ QUuid::createUuid(), Instant(1000), 1500, QStringLiteral("Read") });
        const QString path = fixture.dir.write(QStringLiteral("workspace.json"), *json::encode(stored));
        // Here the application gets a workspace that reads its data from a file, in the mode that
        // leaves the heavy parts for later, and not one made from a snapshot in memory.
        auto app = fixture.make(
            std::make_unique<Workspace>(path, Workspace::Loading::heavyPartsLater, Clock::system()), testUser());
        Workspace& workspace = app->workspace();
        QVERIFY(!workspace.isLoaded());
        // The tasks are there before any event has run, which is what the sidebar's count needs in
        // the first frame.
        QCOMPARE(workspace.data().tasks, stored.tasks);

        AppWindow& window = app->window();
        window.setAttribute(Qt::WA_DontShowOnScreen);
        auto* sidebar = window.findChild<SidebarView*>();
        QVERIFY(sidebar);
        // The sidebar already exists with no notebook rows but with the right number of open
        // tasks, so a late part leaves a gap and does not hold up the rest.
        QCOMPARE(sidebar->notebookRows().size(), 0);
        QCOMPARE(sidebar->navRows()[0]->values().openTodayCount, 3);
        window.show();
        QTRY_VERIFY(workspace.isLoaded());
        // Comparing the whole snapshot shows that the second reading filled in what was missing
        // without changing what the first had already delivered.
        QCOMPARE(workspace.data(), stored);
        QTRY_COMPARE(sidebar->notebookRows().size(), 2);
        QCOMPARE(sidebar->notebookRows()[1]->title(), QStringLiteral("Notebook 1"));
        window.close();
    }

    // What start-up leaves for after the first frame (the window's icon) waits for that frame's
    // paint and runs once; asked for later, it runs at once.
    void workLeftForAfterTheFirstFrame()
    {
        ShellFixture fixture;
        auto app = fixture.make(snapshot(false, 2), testUser());
        AppWindow& window = app->window();
        // The window goes through show, layout and painting as usual but does not appear on the
        // display.
        window.setAttribute(Qt::WA_DontShowOnScreen);
        int paints = 0;
        // The filter is declared after the application, so it is destroyed first and the counter
        // it refers to outlives it.
        EventWatch watch([&](QObject*, QEvent* event) {
            if (event->type() == QEvent::Paint)
                ++paints;
        });
        window.installEventFilter(&watch);
        std::vector<int> ranAfterPaints;
        // Each run records how many paint events the window had received by then, which gives both
        // the number of runs and their place relative to the frames.
        window.afterFirstFrame([&] { ranAfterPaints.push_back(paints); });
        // A turn of the event loop before show(): the work must wait for a frame and not just for
        // the loop to come round.
        QCoreApplication::processEvents();
        QVERIFY(ranAfterPaints.empty());
        window.show();
        QTRY_COMPARE(ranAfterPaints.size(), size_t(1));
        // A count above zero means that a paint event had reached the window before the work ran.
        QVERIFY(ranAfterPaints[0] > 0);
        // Forces another frame. The work was meant for the first one only, so the list must not
        // grow after it.
        window.update();
        QTRY_VERIFY(paints > ranAfterPaints[0]);
        QCoreApplication::processEvents();
        QCOMPARE(ranAfterPaints.size(), size_t(1));
        window.afterFirstFrame([&] { ranAfterPaints.push_back(paints); });
        // No event is processed in between, so work handed over after the first frame must have
        // run inside the call.
        QCOMPARE(ranAfterPaints.size(), size_t(2));
        window.close();
    }

    // The window's first frame shows it laid out whole: nothing in it moves or changes size just
    // after that frame (which would draw the window again), although its widgets' layouts settle
    // one level per turn of the event loop and the display may show the window before they are done.
    void firstFrameDrawnLaidOut()
    {
        ShellFixture fixture;
        auto app = fixture.make(snapshot(false, 2), testUser());
        AppWindow& window = app->window();
        // Maps each widget to its geometry at the first paint event. An empty map doubles as the
        // sign that no frame has been seen, so later paints leave it alone.
        std::map<QWidget*, QRect> drawn;
        EventWatch watch([&](QObject*, QEvent* event) {
            if (event->type() != QEvent::Paint || !drawn.empty())
                return;
            // What the frame draws: the window's own widgets shown now, not those of a popup.
            for (QWidget* widget : window.findChildren<QWidget*>()) {
                if (widget->window() == &window && widget->isVisible())
                    drawn[widget] = widget->geometry();
            }
        });
        window.installEventFilter(&watch);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(!drawn.empty());
        // Time for layouts that settle late, which is the very movement the comparison is looking
        // for.
        QTest::qWait(50);
        QVERIFY(qobject_cast<MainWindowView*>(window.contentWidget()));
        int moved = 0;
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            // The search starts from the widgets that exist now. A pointer in the map whose widget
            // has been deleted is never followed, and a widget created after the frame is not
            // found and not counted.
            const auto at = drawn.find(widget);
            if (at != drawn.end() && at->second != widget->geometry()) {
                // Every widget that moved is logged with both rectangles before the test fails,
                // since the bare count would not tell which layout to look at.
                qWarning() << widget->metaObject()->className() << widget->objectName() << at->second << "->"
                           << widget->geometry();
                ++moved;
            }
        }
        QCOMPARE(moved, 0);
        window.close();
    }

    // The Today row counts the open tasks of todayTasks(): overdue, due today or undated, not done.
    void sidebarCountsTodaysOpenTasks()
    {
        ShellFixture fixture;
        WorkspaceSnapshot stored = snapshot(false, 0, 0, 0);
        auto app = fixture.make(std::move(stored), testUser());
        Workspace& workspace = app->workspace();
        // Today is taken from the workspace, and the other two days are counted from it, so the
        // test uses the same day boundary as the code it checks.
        const QString today = workspace.todayKey();
        const QString yesterday = QDate::fromString(today, Qt::ISODate).addDays(-1).toString(Qt::ISODate);
        const QString tomorrow = QDate::fromString(today, Qt::ISODate).addDays(1).toString(Qt::ISODate);
        workspace.editTasks([&](std::vector<FocusTask>& tasks) {
            for (const std::optional<QString>& due :
                { std::optional(yesterday), std::optional(today), std::optional(tomorrow), std::optional<QString>() }) {
                // Four due values, each open and completed, make eight tasks. The open ones dated
                // yesterday and today and the undated one count, which gives 3; tomorrow's and the
                // four completed ones do not.
                for (bool completed : { false, true }) {
                    FocusTask task;
                    task.id = QUuid::createUuid();
                    task.title = QStringLiteral("Task");
                    task.priority = QStringLiteral("Normal");
                    task.dueDate = due;
                    task.completed = completed;
                    tasks.push_back(task);
                }
            }
        });
        qint64 expected = 0;
        for (const FocusTask& task : workspace.todayTasks())
            expected += task.completed ? 0 : 1;
        // Pins the number derived from todayTasks() to 3, so the sidebar and the list cannot agree
        // on a wrong result.
        QCOMPARE(expected, 3);
        QCOMPARE(SidebarView::openTodayCount(workspace), expected);
    }

    void sidebarRowsAct()
    {
        ShellFixture fixture;
        auto app = fixture.make(snapshot(false, 2), testUser());
        MainWindowView view(
            app->workspace(), app->session(), app->documentLibrary(), app->updater(), app->navigation());
        SidebarView* sidebar = view.sidebar();
        // A fresh window starts on Today, the state from which the selection below moves away.
        QVERIFY(qobject_cast<TodayView*>(view.detailScreen()));

        sidebar->navRows()[1]->click();
        QCOMPARE(app->navigation().selectedTab(), Destination::focus);
        QVERIFY(qobject_cast<FocusView*>(view.detailScreen()));
        QVERIFY(sidebar->navRows()[1]->values().isSelected);
        QVERIFY(!sidebar->navRows()[0]->values().isSelected);

        // The request to focus the new-task field is a token that changes. Compared with the old
        // value, it also shows a request made while the Tasks screen is already open.
        const QUuid token = app->navigation().newTaskFocusToken();
        sidebar->newTaskRow()->click();
        QCOMPARE(app->navigation().selectedTab(), Destination::tasks);
        QVERIFY(app->navigation().newTaskFocusToken() != token);
        // The Tasks screen takes the request at once: Today tab, quick-add field focused.
        QVERIFY(!view.pendingNewTaskFocus());
        QCOMPARE(qobject_cast<TasksView*>(view.detailScreen())->filter(), TasksFilter::today);

        sidebar->notebookRows()[1]->click();
        QCOMPARE(app->navigation().selectedTab(), Destination::notes);
        // The Notes screen takes the request: the notebook opens and the request is spent.
        auto* notes = qobject_cast<NotesView*>(view.detailScreen());
        QVERIFY(notes);
        QCOMPARE(notes->state().openNotebookID(), std::optional<QString>("nb-1"));
        // Once the Notes screen has taken the request, nothing may be left over, or a later visit
        // to Notes would open the same notebook again.
        QCOMPARE(view.requestedNotebookID(), std::nullopt);
        QCOMPARE(view.requestedNotebookPage(), 0);

        sidebar->searchRow()->click();
        QVERIFY(app->navigation().showSearch());
        QVERIFY(view.commandPalette());

        sidebar->hideButton()->click();
        QVERIFY(!view.sidebarVisible());
        QVERIFY(sidebar->isHidden());
        // The header offers its button just while the sidebar is hidden, so there is a way back;
        // both directions are tried.
        QVERIFY(!view.header()->showSidebarButton()->isHidden());
        view.header()->showSidebarButton()->click();
        QVERIFY(view.sidebarVisible());
        QVERIFY(view.header()->showSidebarButton()->isHidden());
    }

    // Every control inside a screen that sends the window to another screen, clicked (or pressed)
    // as a user does: the screen that goes outlives the event that sent it away (its widget is
    // still handling it), is hidden at once and deleted once control is back in the event loop.
    // Today is only hidden. Deleted at once, the task list's start button crashed the app.
    void controlsThatSwitchScreensOutliveTheirEvent_data()
    {
        QTest::addColumn<SwitchControl>("control");
        QTest::addColumn<bool>("keyboard");
        QTest::addColumn<Destination>("from");
        QTest::addColumn<Destination>("to");
        const Destination tasks = Destination::tasks;
        const Destination today = Destination::today;
        const Destination focus = Destination::focus;
        const Destination notes = Destination::notes;
        QTest::newRow("Tasks: a row's start button") << SwitchControl::tasksRowStart << false << tasks << focus;
        QTest::newRow("Tasks: inspector's start, click") << SwitchControl::inspectorStart << false << tasks << focus;
        QTest::newRow("Tasks: inspector's start, Space") << SwitchControl::inspectorStart << true << tasks << focus;
        QTest::newRow("Tasks: inspector's page link") << SwitchControl::inspectorPageLink << false << tasks << notes;
        QTest::newRow("Tasks: subject's Focus, click") << SwitchControl::subjectFocus << false << tasks << focus;
        QTest::newRow("Tasks: subject's Focus, Space") << SwitchControl::subjectFocus << true << tasks << focus;
        QTest::newRow("Tasks: calendar block's Focus") << SwitchControl::calendarBlockFocus << false << tasks << focus;
        QTest::newRow("Tasks: calendar week's Focus") << SwitchControl::calendarWeekFocus << false << tasks << focus;
        QTest::newRow("Tasks: review's overdue Focus") << SwitchControl::reviewOverdueFocus << false << tasks << focus;
        QTest::newRow("Today: a row's start button") << SwitchControl::todayRowStart << false << today << focus;
        QTest::newRow("Today: up next's start, click") << SwitchControl::upNextStart << false << today << focus;
        QTest::newRow("Today: up next's start, Space") << SwitchControl::upNextStart << true << today << focus;
        QTest::newRow("Today: coming up's start") << SwitchControl::comingUpPlay << false << today << focus;
        QTest::newRow("Today: notebook card's Open") << SwitchControl::recentNotebookOpen << false << today << notes;
        QTest::newRow("palette over Tasks: task row, click")
            << SwitchControl::paletteTaskRow << false << tasks << focus;
        QTest::newRow("palette over Tasks: task row, Return")
            << SwitchControl::paletteTaskRow << true << tasks << focus;
    }
    void controlsThatSwitchScreensOutliveTheirEvent()
    {
        QFETCH(SwitchControl, control);
        QFETCH(bool, keyboard);
        QFETCH(Destination, from);
        QFETCH(Destination, to);
        // Declared first, because its task ids are used to find rows and to check which task was
        // started.
        const SwitchingWorkspace w;
        ShellFixture fixture;
        auto app = fixture.make(w.data, testUser());
        MainWindowView view(
            app->workspace(), app->session(), app->documentLibrary(), app->updater(), app->navigation());
        showActive(view);
        // Set after the window is active. The screen is replaced within the call, so the next line
        // already gets the one to leave.
        app->navigation().setSelectedTab(from);
        // This pointer turns null when the screen is deleted, which lets the end of the test tell
        // hidden from deleted without touching freed memory.
        QPointer<QWidget> screen = view.detailScreen();
        auto* tasks = qobject_cast<TasksView*>(screen.data());
        auto* todayScreen = qobject_cast<TodayView*>(screen.data());
        // One of the two casts has to fit the screen the row starts from; the switch below uses
        // the matching pointer without asking again.
        QVERIFY(from == Destination::tasks ? tasks != nullptr : todayScreen != nullptr);
        // Stays empty where the row names no task: the two controls that lead to Notes, and the
        // up-next card, which picks the task itself. For that card only the running timer is
        // checked.
        std::optional<QUuid> started;

        switch (control) {
        case SwitchControl::tasksRowStart: {
            QListView* list = tasks->listView();
            int row = 0;
            // Stops at the wanted id or at the end of the model; the check after the loop turns
            // the second case into a failure before the row is used.
            while (row < tasks->listModel()->rowCount() && tasks->listModel()->rowAt(row)->id != w.subject.id)
                ++row;
            QVERIFY(row < tasks->listModel()->rowCount());
            const QRect rect = list->visualRect(tasks->listModel()->index(row));
            // The start button is painted by the delegate and is no widget of its own, so the
            // click goes to the list's viewport at the place the delegate computes for it.
            QTest::mouseClick(
                list->viewport(), Qt::LeftButton, {}, TaskRowDelegate::startRect(rect).center().toPoint());
            started = w.subject.id;
            break;
        }
        case SwitchControl::inspectorStart:
            // Selecting a task is what opens the inspector, so the selection comes first and the
            // inspector is checked before its button is used.
            tasks->setSelectedTask(w.subject.id);
            QVERIFY(tasks->inspector());
            clickOrPress(tasks->inspector()->startButton(), keyboard);
            started = w.subject.id;
            break;
        case SwitchControl::inspectorPageLink: {
            tasks->setSelectedTask(w.linked.id);
            QVERIFY(tasks->inspector());
            QAbstractButton* open = nullptr;
            for (QAbstractButton* b : tasks->inspector()->findChildren<QAbstractButton*>()) {
                // Found by its text; if no button has it, the null pointer fails in clickOrPress.
                if (b->text() == QStringLiteral("Open linked page"))
                    open = b;
            }
            clickOrPress(open, keyboard);
            break;
        }
        case SwitchControl::subjectFocus: {
            tasks->setFilter(TasksFilter::subjects);
            SubjectsSection* section = tasks->subjectsSection();
            // Returns null until the Biology card has a Focus button that can be seen, so it can
            // be polled while the section builds its cards.
            const auto biologyFocus = [section]() -> QAbstractButton* {
                for (SubjectCard* card : section->cards()) {
                    if (card->subject() == QStringLiteral("Biology") && !card->focusButtons().empty()
                        && card->focusButtons().front()->isVisibleTo(card->window()))
                        return card->focusButtons().front();
                }
                return nullptr;
            };
            QTRY_VERIFY(biologyFocus());
            clickOrPress(biologyFocus(), keyboard);
            started = w.subject.id;
            break;
        }
        case SwitchControl::calendarBlockFocus: {
            tasks->setFilter(TasksFilter::calendar);
            auto* calendar = tasks->findChild<CalendarWeekView*>();
            QVERIFY(calendar);
            // Delivers the pending layout requests now. The click position is computed from the
            // grid's width, which would be out of date if the layout settled only later.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            DayTimelineGrid* grid = calendar->grid();
            // Only the task with a start time has a block on the day, so index 0 below is known to
            // be that task.
            QCOMPARE(grid->day().blocks.size(), size_t(1));
            // The same layout functions give first the block and then the Focus area inside it,
            // using the width of the button's text; the grid paints both and has no child button
            // to click.
            const QRectF block = timelineLayout::block(grid->day().blocks[0], grid->width());
            const QRectF button = timelineLayout::blockFocus(block, DayTimelineGrid::focusTextWidth());
            QTest::mouseClick(grid, Qt::LeftButton, {}, button.center().toPoint());
            started = w.scheduled.id;
            break;
        }
        case SwitchControl::calendarWeekFocus: {
            tasks->setFilter(TasksFilter::calendar);
            auto* calendar = tasks->findChild<CalendarWeekView*>();
            QVERIFY(calendar);
            // The week shows the same task as a row in a list, so from here it is searched by id
            // in the week model and not by a place on the timeline.
            calendar->setMode(calendarDay::CalendarMode::week);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QListView* list = calendar->weekList();
            int row = 0;
            while (row < calendar->weekModel()->rowCount() && calendar->weekModel()->rowAt(row)->id != w.scheduled.id)
                ++row;
            QVERIFY(row < calendar->weekModel()->rowCount());
            auto* delegate = qobject_cast<DayTaskRowDelegate*>(list->itemDelegate());
            QVERIFY(delegate);
            const QRect rect = list->visualRect(calendar->weekModel()->index(row)).adjusted(0, 0, 0, -1);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, delegate->buttonRect(rect).center().toPoint());
            started = w.scheduled.id;
            break;
        }
        case SwitchControl::reviewOverdueFocus: {
            tasks->setFilter(TasksFilter::weeklyReview);
            auto* review = tasks->findChild<WeeklyReviewView*>();
            QVERIFY(review);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QListView* list = review->overdueList();
            // One task lies in the past, the one from 2020, so row 0 is the overdue task.
            QCOMPARE(review->overdueModel()->rowCount(), 1);
            const QRect rect = list->visualRect(review->overdueModel()->index(0)).adjusted(0, 0, 0, -1);
            QTest::mouseClick(
                list->viewport(), Qt::LeftButton, {}, OverdueRowDelegate::focusRect(rect).center().toPoint());
            started = w.overdue.id;
            break;
        }
        case SwitchControl::todayRowStart: {
            TodayTaskList* list = todayScreen->taskColumn()->openList();
            const std::vector<TaskRow>& rows = list->taskModel()->tasks();
            const auto at
                = std::find_if(rows.begin(), rows.end(), [&](const TaskRow& r) { return r.id == w.subject.id; });
            QVERIFY(at != rows.end());
            const QRect rect = list->visualRect(list->taskModel()->index(int(at - rows.begin())));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, TodayTaskList::startRect(rect).center().toPoint());
            started = w.subject.id;
            break;
        }
        case SwitchControl::upNextStart:
            QVERIFY(todayScreen->card(TodayCardKind::upNext));
            clickOrPress(
                todayScreen->card(TodayCardKind::upNext)->findChild<QAbstractButton*>(QStringLiteral("upNextStart")),
                keyboard);
            break;
        case SwitchControl::comingUpPlay: {
            QVERIFY(todayScreen->card(TodayCardKind::comingUp));
            auto* row = todayScreen->card(TodayCardKind::comingUp)->findChild<QWidget*>(QStringLiteral("comingUpRow"));
            QVERIFY(row);
            QAbstractButton* play = nullptr;
            // The row holds a check circle as well, which is a button too and would complete the
            // task. Leaving it out yields the start button.
            for (QAbstractButton* b : row->findChildren<QAbstractButton*>()) {
                if (!qobject_cast<KavoriCheckCircle*>(b))
                    play = b;
            }
            clickOrPress(play, keyboard);
            started = w.later.id;
            break;
        }
        case SwitchControl::recentNotebookOpen:
            QVERIFY(todayScreen->card(TodayCardKind::notebook));
            clickOrPress(
                todayScreen->card(TodayCardKind::notebook)->findChild<QAbstractButton*>(QStringLiteral("openNotebook")),
                keyboard);
            break;
        case SwitchControl::paletteTaskRow: {
            // The palette lies over the Tasks screen, so that screen is still the one being left
            // when a row of the palette starts a task.
            app->navigation().setShowSearch(true);
            auto* palette = qobject_cast<CommandPaletteView*>(view.commandPalette());
            QVERIFY(palette);
            const QList<PaletteItem> rows = palette->rows();
            QVERIFY(!rows.isEmpty());
            QCOMPARE(rows.front().kind, PaletteItem::Kind::task);
            // For a task row the key is the task's id as text. It is read before the click, while
            // the palette is still open.
            started = QUuid::fromString(rows.front().key);
            QListView* list = palette->resultsView();
            if (keyboard) {
                list->setFocus(Qt::OtherFocusReason);
                // Return acts on the current row, so the row is made current first; a mouse click
                // brings its own position.
                list->setCurrentIndex(palette->rowIndex(0));
                QTest::keyClick(list, Qt::Key_Return);
            } else {
                QTest::mouseClick(
                    list->viewport(), Qt::LeftButton, {}, list->visualRect(palette->rowIndex(0)).center());
            }
            break;
        }
        }

        // Right after the event: the other screen shows, the one that went is hidden but still
        // there, as the widget that took the event still runs.
        QCOMPARE(app->navigation().selectedTab(), to);
        // Three separate facts about the old screen: it is no longer the detail screen, it has not
        // been deleted, and it is hidden. No event loop has run since the click, so this is the
        // state that the control's own handler returns into.
        QVERIFY(view.detailScreen() != screen.data());
        QVERIFY(screen);
        QVERIFY(screen->isHidden());
        if (to == Destination::focus) {
            QVERIFY(qobject_cast<FocusView*>(view.detailScreen()));
            QVERIFY(app->workspace().running());
            // The timer must run for the very task whose button was used and not for just any open
            // one.
            if (started)
                QCOMPARE(app->workspace().activeTaskID(), started);
        } else {
            auto* notes = qobject_cast<NotesView*>(view.detailScreen());
            QVERIFY(notes);
            QCOMPARE(notes->state().openNotebookID(), std::optional<QString>("nb-0"));
        }
        // Once the window has drawn the new screen, it is gone (Today is kept, hidden).
        if (from == Destination::today) {
            // A pause long enough for a deletion to happen if one had been scheduled; Today must
            // survive it.
            QTest::qWait(50);
            QVERIFY(screen);
        } else {
            QTRY_VERIFY(screen.isNull());
        }
        QVERIFY(view.detailScreen()->isVisible());
    }

    // A screen left is hidden at once and deleted only once the window's next frame, the one
    // that shows the new screen, is drawn: that frame never waits for the old screen's teardown.
    void aScreenLeftGoesAfterTheNewScreensFirstFrame()
    {
        ShellFixture fixture;
        auto app = fixture.make(snapshot(false, 2), testUser());
        MainWindowView view(
            app->workspace(), app->session(), app->documentLibrary(), app->updater(), app->navigation());
        view.resize(1120, 740);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        app->navigation().setSelectedTab(Destination::tasks);
        // Lets the first switch finish, so that the teardown of the Today screen and the first
        // frame of Tasks do not mix with the switch under test.
        QTest::qWait(50);
        const QPointer<QWidget> tasks = view.detailScreen();
        QVERIFY(qobject_cast<TasksView*>(tasks.data()));

        class FirstPaint final : public QObject {
        public:
            bool painted = false;
            bool eventFilter(QObject*, QEvent* event) override
            {
                // Once set the flag stays set, so it answers whether the new screen had been
                // painted at any time before the old one went.
                painted = painted || event->type() == QEvent::Paint;
                return false;
            }
        } newScreen;
        bool paintedBeforeGone = false;
        // The order is recorded at the moment of deletion. Reading both facts afterwards would
        // only show that both had happened.
        connect(tasks.data(), &QObject::destroyed, this, [&] { paintedBeforeGone = newScreen.painted; });
        app->navigation().setSelectedTab(Destination::focus);
        QWidget* focus = view.detailScreen();
        QVERIFY(qobject_cast<FocusView*>(focus));
        // Installed before control returns to the event loop, so the new screen's first paint
        // cannot slip by unseen.
        focus->installEventFilter(&newScreen);
        QVERIFY(tasks && tasks->isHidden());
        // Not deleted with the events the switch left behind.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(tasks);
        QTRY_VERIFY(!tasks);
        QVERIFY(paintedBeforeGone);
        focus->removeEventFilter(&newScreen);
    }

    void accountPillShowsKeyboardFocus_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::newRow("light") << QStringLiteral("light");
        QTest::newRow("dark") << QStringLiteral("dark");
    }

    // Tab through the sidebar reaches the account pill, and the pill shows it.
    void accountPillShowsKeyboardFocus()
    {
        QFETCH(QString, theme);
        ShellFixture fixture;
        WorkspaceSnapshot data = snapshot();
        data.themeMode = theme;
        auto app = fixture.make(data, testUser());
        MainWindowView view(
            app->workspace(), app->session(), app->documentLibrary(), app->updater(), app->navigation());
        showActive(view);
        // A failed wait for the window returned only from showActive(), and focus checks without
        // an active window would add misleading failures.
        if (QTest::currentTestFailed())
            return;
        QAbstractButton* pill = view.sidebar()->footer()->accountButton();
        // Focus is moved to the neighbouring button first, so the picture taken at rest cannot
        // already contain the focus mark.
        view.sidebar()->footer()->devicesButton()->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(!pill->hasFocus());
        const QImage rest = pill->grab().toImage();
        pill->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(pill->hasFocus());
        const QImage focused = pill->grab().toImage();
        // Equal sizes are what allows one loop over the first picture to read the same pixel in
        // the second.
        QCOMPARE(focused.size(), rest.size());
        int strongest = 0;
        for (int y = 0; y < rest.height(); ++y) {
            for (int x = 0; x < rest.width(); ++x) {
                const QColor a = rest.pixelColor(x, y);
                const QColor b = focused.pixelColor(x, y);
                // Takes the pixel that changed most, adding the differences of red, green and
                // blue. Changes of 30, 20 and 10 make 60 and just pass, so a thin ring is enough
                // while a barely changed tint is not.
                strongest = std::max(strongest,
                    std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()));
            }
        }
        QVERIFY2(strongest >= 60, qPrintable(QString::number(strongest)));
    }

    // Tab runs down the sidebar as it reads: the two action rows, the destinations, the
    // notebooks, then the account footer; also after the notebook rows are made afresh.
    void sidebarTabOrderRunsTopToBottom()
    {
        ShellFixture fixture;
        auto app = fixture.make(snapshot(false, 2), testUser());
        MainWindowView view(
            app->workspace(), app->session(), app->documentLibrary(), app->updater(), app->navigation());
        showActive(view);
        if (QTest::currentTestFailed())
            return;
        SidebarView* sidebar = view.sidebar();
        // The chain is built again on each call, as the set of notebook rows is different after
        // the new notebook.
        const auto expected = [sidebar] {
            QList<QWidget*> chain { sidebar->searchRow() };
            for (SidebarNavRow* row : sidebar->navRows())
                chain.append(row);
            for (SidebarNotebookRow* row : sidebar->notebookRows())
                chain.append(row);
            chain.append(sidebar->footer()->accountButton());
            chain.append(sidebar->footer()->devicesButton());
            return chain;
        };
        const auto tabbed = [sidebar](qsizetype count) {
            // Focus starts on the New Task row, which is why the expected chain begins with the
            // row after it.
            sidebar->newTaskRow()->setFocus(Qt::TabFocusReason);
            QList<QWidget*> reached;
            for (qsizetype i = 0; i < count; ++i) {
                // Each key goes to whatever has the focus by then, so the list records the path a
                // user would really take, wrong turns included.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                reached.append(QApplication::focusWidget());
            }
            return reached;
        };
        QCOMPARE(sidebar->notebookRows().size(), 2);
        QCOMPARE(tabbed(expected().size()), expected());

        app->workspace().createNotebook(QStringLiteral("Physics"), QStringLiteral("ocean"), QStringLiteral("blank"));
        QCOMPARE(sidebar->notebookRows().size(), 3);
        // Tab passes over a hidden widget, so the new row has to be shown before the order is
        // walked again with one more press.
        QTRY_VERIFY(sidebar->notebookRows().back()->isVisible());
        QCOMPARE(tabbed(expected().size()), expected());
    }

    // A change of the notebooks sets the rows in place: each row stays the same widget and the
    // one holding the keyboard focus keeps it; only a changed count adds or removes rows, and a
    // row opens the notebook it shows now.
    void sidebarRowsStayThroughChanges()
    {
        ShellFixture fixture;
        auto app = fixture.make(snapshot(false, 3), testUser());
        MainWindowView view(
            app->workspace(), app->session(), app->documentLibrary(), app->updater(), app->navigation());
        showActive(view);
        if (QTest::currentTestFailed())
            return;
        SidebarView* sidebar = view.sidebar();
        // Keeps the row pointers for a comparison at the end, which passes only if the very same
        // widgets are still there in the same order.
        const QList<SidebarNavRow*> navRows = sidebar->navRows();
        QPointer<SidebarNotebookRow> first = sidebar->notebookRows()[0];
        // The guarded pointers show whether a row was deleted, even if a new widget happened to
        // appear at the same address.
        QPointer<SidebarNotebookRow> second = sidebar->notebookRows()[1];
        second->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(second->hasFocus());

        app->workspace().editData([](WorkspaceSnapshot& d) {
            d.notebooks[1].title = QStringLiteral("Renamed");
            d.notebooks[1].cover = QStringLiteral("green");
            // Removing the last notebook together with the rename changes the count from three to
            // two, so one update has to take a row away and still leave the first two widgets
            // alone.
            d.notebooks.pop_back();
        });
        QCOMPARE(sidebar->notebookRows().size(), 2);
        QVERIFY(first && second);
        QCOMPARE(sidebar->notebookRows()[1], second.data());
        QCOMPARE(second->title(), QStringLiteral("Renamed"));
        QCOMPARE(second->cover(), QStringLiteral("green"));
        QCOMPARE(second->accessibleName(), QStringLiteral("Renamed"));
        QVERIFY(second->hasFocus());

        // The two notebooks trade places while the widgets stay, so each row shows the other's
        // title. The focus stays with the second position and does not follow the notebook.
        app->workspace().editData([](WorkspaceSnapshot& d) { std::swap(d.notebooks[0], d.notebooks[1]); });
        QCOMPARE(sidebar->notebookRows()[0], first.data());
        QCOMPARE(first->title(), QStringLiteral("Renamed"));
        QVERIFY(second->hasFocus());
        // The destinations never moved.
        QCOMPARE(sidebar->navRows(), navRows);
        QSignalSpy opened(sidebar, &SidebarView::notebookRequested);
        first->click();
        QCOMPARE(opened.size(), 1);
        // The first row was made for nb-0 but now shows nb-1, and that is what a click must ask
        // for; an id fixed when the row was created would open the wrong notebook.
        QCOMPARE(opened.first().first().toString(), QStringLiteral("nb-1"));
    }

    void accountMenuNeedsTheSidebar()
    {
        ShellFixture fixture;
        auto app = fixture.make(snapshot(), testUser());
        MainWindowView view(
            app->workspace(), app->session(), app->documentLibrary(), app->updater(), app->navigation());
        view.sidebar()->footer()->accountButton()->click();
        QVERIFY(view.showAccountMenu());
        QVERIFY(view.accountMenuShown());
        view.setSidebarVisible(false);
        // Hiding the sidebar takes the menu off the screen but leaves the wish to show it, so it
        // is back as soon as the sidebar returns.
        QVERIFY(view.showAccountMenu());
        QVERIFY(!view.accountMenuShown());
        view.setSidebarVisible(true);
        QVERIFY(view.accountMenuShown());
        QCOMPARE(view.accountMenu()->headerText(), QStringLiteral("ada@example.org"));
        // Every row draws a symbol of the bundled set (an unknown name would draw nothing).
        const QList<AccountMenuRow*> rows = view.accountMenu()->findChildren<AccountMenuRow*>();
        // Makes sure the loop below has rows to look at; with an empty list it would check
        // nothing.
        QVERIFY(rows.size() >= 5);
        for (const AccountMenuRow* row : rows) {
            QVERIFY2(icons::has(row->icon()), qPrintable(row->icon()));
            // The trailing symbol is optional, so a row without one passes and a row with one must
            // name a symbol that exists.
            QVERIFY2(!row->trailingIcon() || icons::has(*row->trailingIcon()), qPrintable(row->title()));
        }
        view.accountMenu()->settingsRow()->click();
        // Choosing a row closes the menu as well as opening its target; otherwise both would lie
        // over the window.
        QVERIFY(!view.showAccountMenu());
        QVERIFY(view.showSettingsModal());
        QVERIFY(view.settingsPanel());
    }

    void footerTexts_data()
    {
        QTest::addColumn<std::optional<QString>>("name");
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<QString>("initial");
        // A missing name and one of spaces only are treated alike: the word Account and its
        // initial.
        QTest::newRow("no name") << std::optional<QString>() << "Account"
                                 << "A";
        QTest::newRow("blank name") << std::optional<QString>(QStringLiteral("   ")) << "Account"
                                    << "A";
        // Outer spaces are dropped and the first word is taken as typed, so ada stays in lower
        // case while the initial becomes a capital.
        QTest::newRow("two words, spaces around") << std::optional<QString>(QStringLiteral("  ada  lovelace ")) << "ada"
                                                  << "A";
        // The initial is raised to a capital beyond plain ASCII too, with é turning into É.
        QTest::newRow("accented") << std::optional<QString>(QStringLiteral("élodie")) << "élodie"
                                  << "É";
    }
    void footerTexts()
    {
        QFETCH(std::optional<QString>, name);
        QFETCH(QString, firstName);
        QFETCH(QString, initial);
        CloudUser user = testUser();
        user.name = name;
        QCOMPARE(AccountFooter::firstName(user), firstName);
        QCOMPARE(AccountFooter::initial(user), initial);
        // With no user at all the text is the same as for a user without a name.
        QCOMPARE(AccountFooter::firstName(std::nullopt), QStringLiteral("Account"));
    }

    void syncTooltipAndDot()
    {
        const SyncState offline = SyncState::offline(QStringLiteral("Offline — using saved copy"));
        // When offline the state's own message is the whole tooltip, even though the live stream
        // flag is passed as true.
        QCOMPARE(AccountFooter::fullSyncTooltip(offline, true), QStringLiteral("Offline — using saved copy"));
        QCOMPARE(AccountFooter::syncDotColor(offline, ColorScheme::light, KavoriAccent::ocean),
            kavoriInkSoft(ColorScheme::light));
        QCOMPARE(AccountFooter::fullSyncTooltip(SyncState::signedOut(), false), QStringLiteral("Signed out"));
        QCOMPARE(
            AccountFooter::fullSyncTooltip(SyncState::syncing(), false), QStringLiteral("Syncing with Kavori Cloud…"));
        // While syncing the dot takes the accent in the shade for the current scheme. Offline and
        // synced use colours of their own.
        QCOMPARE(AccountFooter::syncDotColor(SyncState::syncing(), ColorScheme::dark, KavoriAccent::ocean),
            accent::color(KavoriAccent::ocean, ColorScheme::dark));
        const SyncState synced = SyncState::synced(Instant::systemNow());
        // Only the start is compared, because the text goes on with the time of the last update.
        QVERIFY(AccountFooter::fullSyncTooltip(synced, true)
                    .startsWith(QStringLiteral("Synced with Kavori Cloud (live stream active, last updated ")));
        QVERIFY(AccountFooter::fullSyncTooltip(synced, false)
                    .startsWith(QStringLiteral("Synced with Kavori Cloud (last updated ")));
        // The expected greens are fixed values for light and dark, so a chosen ocean accent must
        // not tint the dot of a synced workspace.
        QCOMPARE(AccountFooter::syncDotColor(synced, ColorScheme::light, KavoriAccent::ocean), QColor(66, 102, 73));
        QCOMPARE(AccountFooter::syncDotColor(synced, ColorScheme::dark, KavoriAccent::ocean), QColor(159, 202, 165));
    }

    void plansPage()
    {
        // The page is added to the service's address with host and port kept. An empty address
        // gives an invalid URL and not a bare path.
        QCOMPARE(servicePageURL(QUrl(QStringLiteral("https://localhost:8443")), ServicePage::plans),
            QUrl(QStringLiteral("https://localhost:8443/premium")));
        QVERIFY(!servicePageURL(QUrl(), ServicePage::plans).isValid());
    }

    // A restart into a version that could not start, rolled back by the install script: the
    // header says so from the start until dismissed, once; the next start says nothing.
    void aRolledBackUpdateIsToldOnce()
    {
        ShellFixture fixture;
        const QString running = Updater::defaultCurrentVersion();
        // Written before the application is made, because the note is read at start. It says that
        // 999.0.0 was tried from the version running now, which can only mean that the new one did
        // not stay.
        fixture.dir.write(QStringLiteral("update-attempts.json"),
            QStringLiteral("{\"attempted\":\"999.0.0\",\"from\":\"%1\"}").arg(running).toUtf8());
        const QString notice = QStringLiteral("Kavori v999.0.0 could not start, so v%1 was kept.").arg(running);
        // Both starts use the same fixture and so the same folder. The first application is
        // destroyed at the end of its turn, and the second finds whatever the first has left on
        // disk.
        for (const bool first : { true, false }) {
            auto app = fixture.make(snapshot(false), testUser());
            auto* main = qobject_cast<MainWindowView*>(app->window().contentWidget());
            QVERIFY(main);
            auto* pill = main->findChild<UpdatePill*>();
            QVERIFY(pill);
            if (!first) {
                // The second start must be silent without any dismissal of its own, which shows
                // that the note was used up earlier.
                QCOMPARE(pill->shown(), UpdatePill::Shown::none);
                break;
            }
            QCOMPARE(pill->shown(), UpdatePill::Shown::failed);
            QCOMPARE(pill->text(), notice);
            QTest::qWait(50);
            // Still there after the pause: the notice ends by a click and not by a timer or by the
            // regular update check.
            QCOMPARE(pill->shown(), UpdatePill::Shown::failed);
            {
                // A switch of language reaches the notice already up.
                test::PseudoTranslator pseudo;
                QCoreApplication::installTranslator(&pseudo);
                // Qt announces a new translator through events, so they are processed before the
                // text is read; the same goes for its removal.
                QCoreApplication::processEvents();
                QCOMPARE(pill->accessibleName(), test::PseudoTranslator::wrap(notice));
                // Taken out before the block ends, because the application keeps only a pointer to
                // the translator and the object dies with the block.
                QCoreApplication::removeTranslator(&pseudo);
                QCoreApplication::processEvents();
                QCOMPARE(pill->accessibleName(), notice);
            }
            pill->resize(pill->sizeHint()); // the window is not laid out on screen here
            QTest::mouseClick(pill, Qt::LeftButton, {}, pill->rect().center());
            QCOMPARE(pill->shown(), UpdatePill::Shown::none);
            // Dismissing the notice also puts the updater back to idle, so the failed state cannot
            // bring the pill up again.
            QCOMPARE(app->updater().state(), UpdateState::idle());
        }
    }

    void updatePillTable_data()
    {
        using Kind = UpdateState::Kind;
        using Shown = UpdatePill::Shown;
        // Both enums travel as ints and are cast back in the test, which saves declaring them as
        // metatypes.
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("toast");
        QTest::addColumn<bool>("dnd");
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("shown");
        QTest::newRow("idle, toast") << int(Kind::idle) << true << false << false << int(Shown::none);
        // The toast flag decides only for checking, up to date and failed. A download in progress
        // and a version ready to restart show without it, as the rows below demand.
        QTest::newRow("checking, toast") << int(Kind::checking) << true << false << false << int(Shown::checking);
        QTest::newRow("checking, no toast") << int(Kind::checking) << false << false << false << int(Shown::none);
        QTest::newRow("up to date, toast") << int(Kind::upToDate) << true << false << false << int(Shown::upToDate);
        QTest::newRow("up to date, no toast") << int(Kind::upToDate) << false << false << false << int(Shown::none);
        QTest::newRow("downloading, no toast")
            << int(Kind::downloading) << false << false << false << int(Shown::downloading);
        QTest::newRow("ready, no toast") << int(Kind::readyToRestart) << false << false << false << int(Shown::restart);
        QTest::newRow("failed, toast") << int(Kind::failed) << true << false << false << int(Shown::failed);
        QTest::newRow("failed, no toast") << int(Kind::failed) << false << false << false << int(Shown::none);
        // Do not disturb holds back the restart pill only while a focus session is running: the
        // same state shows when the timer is paused, and a running timer without the setting hides
        // nothing.
        QTest::newRow("ready, dnd, running") << int(Kind::readyToRestart) << true << true << true << int(Shown::none);
        QTest::newRow("ready, dnd, paused")
            << int(Kind::readyToRestart) << true << true << false << int(Shown::restart);
        QTest::newRow("ready, no dnd, running")
            << int(Kind::readyToRestart) << false << false << true << int(Shown::restart);
    }
    void updatePillTable()
    {
        QFETCH(int, kind);
        QFETCH(bool, toast);
        QFETCH(bool, dnd);
        QFETCH(bool, running);
        QFETCH(int, shown);
        UpdateState state;
        state.kind = UpdateState::Kind(kind);
        state.version = QStringLiteral("1.2.0");
        QCOMPARE(int(UpdatePill::decide(state, toast, dnd, running)), shown);
    }

    void headerTable_data()
    {
        QTest::addColumn<Destination>("tab");
        QTest::addColumn<bool>("sidebar");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("timerShown");
        QTest::newRow("today, sidebar") << Destination::today << true << "Today" << true;
        // The Focus screen is the one tab here without the header's timer button, as it has the
        // timer itself.
        QTest::newRow("focus, sidebar") << Destination::focus << true << "Focus" << false;
        QTest::newRow("settings, no sidebar") << Destination::settings << false << "Settings" << true;
        QTest::newRow("admin") << Destination::admin << true << "Admin" << true;
    }
    void headerTable()
    {
        QFETCH(Destination, tab);
        QFETCH(bool, sidebar);
        QFETCH(QString, title);
        QFETCH(bool, timerShown);
        ShellFixture fixture;
        WorkspaceSnapshot s = snapshot();
        s.focusMinutes = 50;
        auto app = fixture.make(s, testUser());
        // The tab is set before the header exists, so the header has to read the current state
        // when it is built and cannot rely on a later change signal.
        app->navigation().setSelectedTab(tab);
        TopHeaderView header(app->workspace(), app->updater(), app->navigation());
        header.setSidebarVisible(sidebar);
        QCOMPARE(header.titleText(), title);
        // The header is never shown in this test, so isVisible() would be false throughout;
        // isHidden() tells whether the button itself was switched off.
        QCOMPARE(!header.timerButton()->isHidden(), timerShown);
        QCOMPARE(!header.showSidebarButton()->isHidden(), !sidebar);
        QVERIFY(header.updatePill()->isHidden());
        QCOMPARE(header.timerButton()->form(), HeaderTimerButton::Form::idle);
        // The label takes its number from the 50 focus minutes set in the snapshot above.
        QCOMPARE(header.timerButton()->label(), QStringLiteral("Start 50 min"));
    }

    void headerTimerButtonStartsFocus()
    {
        ShellFixture fixture;
        auto app = fixture.make(snapshot(), testUser());
        TopHeaderView header(app->workspace(), app->updater(), app->navigation());
        // One click does two things, moving to the Focus tab and starting the timer, and both are
        // compared without waiting.
        header.timerButton()->click();
        QCOMPARE(app->navigation().selectedTab(), Destination::focus);
        QVERIFY(app->workspace().running());
        QCOMPARE(header.timerButton()->form(), HeaderTimerButton::Form::running);
        // The button has taken its running form but is hidden, because the click itself led to the
        // Focus tab.
        QVERIFY(header.timerButton()->isHidden());
        app->workspace().pause();
        // The form follows the workspace even while the button is hidden, so it is right the
        // moment another tab brings it back.
        QCOMPARE(header.timerButton()->form(), HeaderTimerButton::Form::paused);
        QCOMPARE(header.timerButton()->label(), app->workspace().formattedRemaining());
        header.deskButton()->click();
        QVERIFY(app->navigation().showDeskDisplay());
    }

    void navRowTrailing()
    {
        // The row is tested on its own, without a sidebar: what it draws follows only from the
        // values set on it.
        SidebarNavRow row(Destination::focus);
        SidebarNavRow::Values values;
        values.showFocusBadge = true;
        values.focusProgress = 0.25;
        row.setValues(values);
        QCOMPARE(row.trailing(), SidebarNavRow::Trailing::focusBadge);
        values.openTodayCount = 2;
        row.setValues(values);
        // The badge flag is still on here, so with both wanted the number of open tasks takes
        // precedence over the focus badge.
        QCOMPARE(row.trailing(), SidebarNavRow::Trailing::count);
        // The ring shows what is left: nothing done gives a full ring, half done gives half, and
        // at the end 0.02 remains so that it never vanishes completely.
        QCOMPARE(SidebarNavRow::ringFraction(0), 1.0);
        QCOMPARE(SidebarNavRow::ringFraction(1), 0.02);
        QCOMPARE(SidebarNavRow::ringFraction(0.5), 0.5);
        QCOMPARE(SidebarNotebookRow::swatchOutlineWidth(QStringLiteral("white")), 0.9);
        // The cover name is matched by case: only "white" gets the stronger outline, and "White"
        // is drawn like any other cover.
        QCOMPARE(SidebarNotebookRow::swatchOutlineWidth(QStringLiteral("White")), 0.4);
        QCOMPARE(SidebarNotebookRow::swatchOutlineWidth(QStringLiteral("terracotta")), 0.4);
    }

    void avatarSources_data()
    {
        QTest::addColumn<std::optional<QString>>("image");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<bool>("fetches");
        QTest::newRow("none") << std::optional<QString>() << false << false;
        QTest::newRow("png data") << std::optional<QString>(pngDataURL()) << true << false;
        // The part before the data is 22 characters long, so position 30 lies inside the encoded
        // picture. A line break and a space there are skipped and the picture still loads.
        QTest::newRow("data with stray characters")
            << std::optional<QString>(pngDataURL().insert(30, QStringLiteral("\n "))) << true << false;
        // The comma separates the header from the data, and without it nothing is decoded.
        QTest::newRow("data without comma")
            << std::optional<QString>(pngDataURL().remove(QLatin1Char(','))) << false << false;
        // The prefix is compared by case, so the same picture behind a capitalised one is refused;
        // the https rows at the end follow the same rule.
        QTest::newRow("data in capitals")
            << std::optional<QString>(pngDataURL(QStringLiteral("DATA:IMAGE/png;base64,"))) << false << false;
        QTest::newRow("data, not an image")
            << std::optional<QString>(QStringLiteral("data:image/png;base64,aGVsbG8=")) << false << false;
        // Addresses of other schemes are neither read nor fetched, so a stored avatar cannot make
        // the application open a local file.
        QTest::newRow("file address") << std::optional<QString>(QStringLiteral("file:///etc/passwd")) << false << false;
        QTest::newRow("ftp address") << std::optional<QString>(QStringLiteral("ftp://example.org/a.png")) << false
                                     << false;
        // Accepted for fetching but without a picture yet: the constructor only starts the
        // request, and the circle with the initial stands in meanwhile.
        QTest::newRow("https address") << std::optional<QString>(QStringLiteral("https://127.0.0.1:9/a.png")) << false
                                       << true;
        QTest::newRow("HTTPS in capitals")
            << std::optional<QString>(QStringLiteral("HTTPS://127.0.0.1:9/a.png")) << false << false;
    }
    void avatarSources()
    {
        QFETCH(std::optional<QString>, image);
        QFETCH(bool, picture);
        QFETCH(bool, fetches);
        AccountAvatarView avatar(image, QStringLiteral("A"), 24);
        QCOMPARE(!avatar.currentImage().isNull(), picture);
        QCOMPARE(avatar.showsFallback(), !picture);
        // The loader gets an address only if it may be fetched, so a valid URL here means that a
        // request was meant. The next line asks the rule itself and must agree.
        QCOMPARE(avatar.loader()->url().isValid(), fetches);
        QCOMPARE(AvatarImageLoader::isFetchableAddress(image.value_or(QString())), fetches);
    }

    void avatarRefusesOversizedData()
    {
        // A data address whose decoded size exceeds the cap is refused before decoding.
        const QString huge = QStringLiteral("data:image/png;base64,") + QString(AvatarImageLoader::maxBytes * 2, u'A');
        QVERIFY(AvatarImageLoader::decodeDataImage(huge).isNull());
        // A picture whose declared size needs more memory than the limit is refused.
        QImage big(20000, 20000, QImage::Format_Mono);
        big.fill(0);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        big.save(&buffer, "PNG");
        // Shows that the file is under the byte cap, so the refusal in the next line must come
        // from the picture's dimensions.
        QVERIFY(bytes.size() < AvatarImageLoader::maxBytes);
        QVERIFY(AvatarImageLoader::decodeBytes(bytes).isNull());
    }

    void avatarFetchFailureKeepsTheCircle()
    {
        AccountAvatarView avatar(QStringLiteral("https://127.0.0.1:9/a.png"), QStringLiteral("A"), 24);
        // The spy is connected before the event loop runs, so a connection that is refused quickly
        // is still recorded by the time wait() starts.
        QSignalSpy failed(avatar.loader(), &AvatarImageLoader::failed);
        QVERIFY(failed.wait(10000));
        QVERIFY(avatar.showsFallback());
    }

    void initialFontSize()
    {
        // 11.04 is 24 times 0.46. The same factor would give 9.2 for a circle of 20, but the
        // expected size is 11, so small circles keep a readable minimum.
        QCOMPARE(AccountAvatarView::initialFontSize(24), 11.04);
        QCOMPARE(AccountAvatarView::initialFontSize(20), 11.0);
    }
};

QTEST_MAIN(TestShell)
#include "TestShell.moc"
