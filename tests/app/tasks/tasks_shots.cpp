// Not a test: renders the Tasks screen of the sample workspace (each tab, the inspector open,
// the delete confirmation, a reminder change refused on a full disk) in light and dark to PNG
// files for looking at them.
// Usage: tasks_shots [folder] (default /tmp/tasks-shots).
#include "app/platform/ReminderDelivery.h"
#include "app/shell/AppWindow.h"
#include "app/shell/MainWindowView.h"
#include "app/tasks/HabitRow.h"
#include "app/tasks/HabitsSection.h"
#include "app/tasks/SubjectCard.h"
#include "app/tasks/SubjectsSection.h"
#include "app/tasks/TaskInspectorView.h"
#include "app/tasks/TaskListModel.h"
#include "app/tasks/TaskReminderScheduler.h"
#include "app/tasks/TaskRowDelegate.h"
#include "app/tasks/TasksView.h"
#include "app/ui/AnimatedValue.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/MotionTransition.h"
#include "app/ui/TaskRowAnimations.h"
#include "app/ui/TokenLabel.h"
#include "core/workspace/Workspace.h"
#include "tests/app/shell/ShellFixture.h"
#include "tests/support/FakeSystemctl.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/RecordingNotifier.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QDir>
#include <QListView>
#include <QScrollArea>
#include <QTest>
#include <QVariantAnimation>

using namespace kavori;
using namespace kavori::test;

namespace {

void shoot(QWidget& widget, const QString& path)
{
    QTest::qWait(450); // let springs and fades settle
    widget.grab().save(path);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    KavoriFont::installBundledFonts();
    Appearance appearance;
    Appearance::setShared(&appearance);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/tasks-shots");
    QDir().mkpath(folder);

    for (const ThemeMode mode : { ThemeMode::light, ThemeMode::dark }) {
        const QString scheme = mode == ThemeMode::light ? QStringLiteral("light") : QStringLiteral("dark");
        // Task reminders go to systemd timers in a folder of the shots' own (systemctl a stand-in),
        // so a change can be refused as on a full disk. Made before the app, they outlive it.
        TempDir units;
        FakeSystemctl systemctl;
        SystemdUserTimers timers(
            { units.filePath(QStringLiteral("systemd/user")), units.filePath(QStringLiteral("reminders")),
                QStringLiteral("/opt/kavori/kavori") },
            systemctl.runner());
        RecordingNotifier notifier;
        ReminderDelivery delivery(Clock::system(), notifier, &timers);
        ShellFixture fixture;
        auto app = fixture.make(WorkspaceSnapshot {}, std::nullopt);
        delete app->workspace().findChild<TaskReminderScheduler*>(QString(), Qt::FindDirectChildrenOnly);
        new TaskReminderScheduler(app->workspace(), delivery, {}, &app->workspace());
        app->session().enterSamplePreview();
        WorkspaceSnapshot data = app->workspace().data();
        data.themeMode = themeMode::rawValue(mode);
        data.accentName = QStringLiteral("ocean");
        app->workspace().setData(data);
        AppWindow& window = app->window();
        window.resize(1280, 800);
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.show();
        app->navigation().setSelectedTab(Destination::tasks);
        auto* main = qobject_cast<MainWindowView*>(window.contentWidget());
        auto* tasks = main ? qobject_cast<TasksView*>(main->detailScreen()) : nullptr;
        if (!tasks)
            return 1;
        for (TasksFilter f : tasksRules::allFilters()) {
            tasks->setFilter(f);
            shoot(window,
                folder
                    + QStringLiteral("/tasks-%1-%2.png")
                          .arg(tasksRules::filterTitle(f).toLower().replace(u' ', u'-'), scheme));
        }
        // Subjects at the two narrower window widths, then with the pointer over its first card
        // and keyboard focus on that card's add-exam button.
        tasks->setFilter(TasksFilter::subjects);
        for (int width : { 1120, 900 }) {
            window.resize(width, 800);
            shoot(window, folder + QStringLiteral("/tasks-subjects-%1-%2.png").arg(width).arg(scheme));
        }
        if (auto* grid = tasks->subjectsSection(); grid && !grid->cards().empty()) {
            SubjectCard* card = grid->cards().front();
            QTest::mouseMove(card, card->rect().center());
            QEnterEvent enter(
                QPointF(card->rect().center()), QPointF(card->rect().center()), QPointF(card->rect().center()));
            QApplication::sendEvent(card, &enter);
            card->addExamButton()->setFocus(Qt::TabFocusReason);
            shoot(window, folder + QStringLiteral("/tasks-subjects-hover-%1.png").arg(scheme));
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(card, &leave);
        }
        window.resize(1280, 800);
        // A habit row with its trash button part way through fading in under the pointer.
        tasks->setFilter(TasksFilter::habits);
        if (!tasks->habits()->rows().empty()) {
            HabitRow* row = tasks->habits()->rows().front();
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            QApplication::sendEvent(row, &enter);
            if (auto* fade = row->deleteMotion()->findChild<QVariantAnimation*>()) {
                fade->pause();
                for (int ms : { 30, 120 }) {
                    fade->setCurrentTime(ms);
                    QApplication::processEvents();
                    shoot(*row, folder + QStringLiteral("/motion-habit-trash-%1ms-%2.png").arg(ms).arg(scheme));
                }
                fade->resume();
            }
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(row, &leave);
        }
        // The task list: a row under the pointer with its start button lit, its wash halfway in,
        // then a completion's slide halfway.
        tasks->setFilter(TasksFilter::today);
        if (QListView* list = tasks->listView(); tasks->listModel()->rowCount() > 2) {
            QTest::qWait(450);
            // The list on the screen's paper, its top rows.
            const auto listShot = [&window, list](const QString& path) {
                const QRect area(list->mapTo(&window, QPoint(0, 0)), QSize(list->width(), 150));
                window.grab(area).save(path);
            };
            const QUuid id = tasks->listModel()->rowAt(1)->id;
            tasks->rowAnimations()->setPointer(list, id, TaskRowPainter::Part::start);
            if (AnimatedValue* wash = tasks->rowAnimations()->animation(id, TaskRowAnimations::Channel::wash)) {
                if (auto* fade = wash->findChild<QVariantAnimation*>()) {
                    fade->pause();
                    fade->setCurrentTime(30);
                    for (auto* other : tasks->rowAnimations()->findChildren<QVariantAnimation*>()) {
                        other->pause();
                        other->setCurrentTime(30);
                    }
                    QApplication::processEvents();
                    listShot(folder + QStringLiteral("/motion-task-row-hover-30ms-%1.png").arg(scheme));
                    for (auto* other : tasks->rowAnimations()->findChildren<QVariantAnimation*>())
                        other->resume();
                }
            }
            QTest::qWait(450);
            listShot(folder + QStringLiteral("/task-row-hovered-%1.png").arg(scheme));
            tasks->rowAnimations()->setPointer(list, std::nullopt, TaskRowPainter::Part::row);
            QTest::qWait(300);
            app->workspace().toggleTaskWithUndo(tasks->listModel()->rowAt(0)->id);
            if (AnimatedValue* slide = tasks->rowAnimations()->slide(list)) {
                if (auto* run = slide->findChild<QVariantAnimation*>()) {
                    run->pause();
                    run->setCurrentTime(60);
                    QApplication::processEvents();
                    listShot(folder + QStringLiteral("/motion-task-list-slide-60ms-%1.png").arg(scheme));
                    run->resume();
                }
            }
            QTest::qWait(450);
            app->workspace().undoLastTaskCompletion();
            QTest::qWait(450);
        }
        tasks->moveSelection(1);
        shoot(window, folder + QStringLiteral("/tasks-inspector-%1.png").arg(scheme));
        // The inspector's lower half.
        if (auto* scroll = tasks->inspector()->parentWidget()->parentWidget()) {
            if (auto* area = qobject_cast<QScrollArea*>(scroll)) {
                area->ensureVisible(0, tasks->inspector()->height());
                shoot(window, folder + QStringLiteral("/tasks-inspector-lower-%1.png").arg(scheme));
            }
        }
        tasks->inspector()->handleSuggestStepsTap();
        shoot(window, folder + QStringLiteral("/tasks-inspector-consent-%1.png").arg(scheme));
        // Steps (one done), a reminder and a page link.
        const QUuid id = tasks->inspector()->task().id;
        app->workspace().addSubtask(id, QStringLiteral("Re-read SN1 & SN2 notes"));
        app->workspace().addSubtask(id, QStringLiteral("Draw both mechanisms"));
        app->workspace().toggleSubtask(id, tasks->inspector()->task().subtasks->front().id);
        tasks->inspector()->setReminder(app->workspace().clock().now().addingSeconds(1800));
        const Notebook& nb = app->workspace().data().notebooks.front();
        tasks->inspector()->setPageLink(TaskPageLink { nb.id, nb.pages.front().id, 0 });
        if (auto* area = qobject_cast<QScrollArea*>(tasks->inspector()->parentWidget()->parentWidget()))
            area->ensureVisible(0, 420, 0, 200);
        shoot(window, folder + QStringLiteral("/tasks-inspector-filled-%1.png").arg(scheme));
        // The reminder changed while the disk is full: the earlier one stays, and the inspector
        // says so under the pills, at the two narrower window widths.
        {
            FileSizeLimit full(16);
            tasks->inspector()->setReminder(app->workspace().clock().now().addingSeconds(3600));
        }
        for (int width : { 1120, 900 }) {
            window.resize(width, 800);
            QTest::qWait(100);
            if (auto* area = qobject_cast<QScrollArea*>(tasks->inspector()->parentWidget()->parentWidget()))
                area->ensureWidgetVisible(tasks->inspector()->reminderMessageLabel(), 0, 160);
            shoot(
                window, folder + QStringLiteral("/tasks-inspector-reminder-refused-%1-%2.png").arg(width).arg(scheme));
        }
        window.resize(1280, 800);
        window.hide();
    }
    Appearance::setShared(nullptr);
    return 0;
}
