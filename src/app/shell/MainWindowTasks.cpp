// The main window's Tasks destination and the task reminders behind it.
#include "AppNavigation.h"
#include "MainWindowView.h"
#include "NotificationCenter.h"
#include "app/planning/calendar/CalendarWeekView.h"
#include "app/planning/tools/BrainDumpView.h"
#include "app/planning/tools/DialogCsvFilePicker.h"
#include "app/planning/tools/ExamEditorSheet.h"
#include "app/planning/tools/TaskImportSheet.h"
#include "app/planning/tools/WeeklyReviewView.h"
#include "app/platform/ReminderDelivery.h"
#include "app/tasks/TaskReminderScheduler.h"
#include "app/tasks/TasksView.h"
#include "app/ui/TaskUndoToast.h"
#include "core/account/AccountSession.h"
#include "core/workspace/Workspace.h"

namespace kavori {

namespace {

// The reminders live with the workspace, so they keep arriving whatever screen is shown (and
// while the window sits in the tray); one scheduler per workspace. Where the user's systemd runs,
// its timers carry them, so they arrive while Kavori is closed too.
TaskReminderScheduler* reminderScheduler(Workspace& workspace)
{
    if (auto* existing = workspace.findChild<TaskReminderScheduler*>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new TaskReminderScheduler(
        workspace, ReminderDelivery::shared(), TaskReminderScheduler::defaultLedgerPath(), &workspace);
}

} // namespace

void MainWindowView::startTaskReminders()
{
    TaskReminderScheduler* reminders = reminderScheduler(m_workspace);
    // Deferred: the start-up path waits for nothing, and the heavy parts of the file come later.
    QMetaObject::invokeMethod(
        reminders, [reminders] { reminders->rebuild(); }, Qt::QueuedConnection);
}

QWidget* MainWindowView::buildTasksScreen()
{
    TasksViewHooks hooks;
    hooks.accent = accent::resolve(m_workspace.data().accentName);
    hooks.pendingNewTaskFocus = [this] { return m_pendingNewTaskFocus; };
    hooks.clearPendingNewTaskFocus = [this] { m_pendingNewTaskFocus = false; };
    hooks.onOpenFocus = [this] { m_navigation.setSelectedTab(Destination::focus); };
    hooks.onOpenNotebookPage = [](const QString& noteId, int page) {
        Q_EMIT NotificationCenter::defaultCenter().openNotebookPage(noteId, page);
    };
    hooks.reminders = reminderScheduler(m_workspace);
    // The same undo toast as on Today: a completed or deleted task can be brought back for 5 s.
    hooks.attachUndoToast = [this](QWidget* screen) { new TaskUndoToast(m_workspace, screen); };
    const KavoriAccent accent = hooks.accent;
    hooks.buildReviewPage = [this, accent] {
        return new WeeklyReviewView(m_workspace, accent, [this] { m_navigation.setSelectedTab(Destination::focus); });
    };
    hooks.buildBrainDumpPage = [this, accent] { return new BrainDumpView(m_workspace, accent); };
    hooks.buildImportSheet = [this, accent](std::function<void()> onClose) {
        // The desktop's file dialog holds no state of its own: one serves every sheet.
        static DialogCsvFilePicker picker;
        return new TaskImportSheet(m_workspace, accent, picker, std::move(onClose));
    };
    hooks.buildExamSheet
        = [this, accent](const QString& subject, const QStringList& subjects, std::function<void()> onClose) {
              return new ExamEditorSheet(m_workspace, accent, subject, subjects, std::move(onClose));
          };
    hooks.buildCalendarPage = [this, accent](QWidget* parent) -> QWidget* {
        CalendarWeekView::Options options;
        options.accent = accent;
        options.onOpenFocus = [this] { m_navigation.setSelectedTab(Destination::focus); };
        return new CalendarWeekView(m_workspace, &m_session, std::move(options), parent);
    };
    auto* screen = new TasksView(m_workspace, m_session, std::move(hooks));
    // A new request while the screen is shown; the one raised before it showed is served on
    // its first appearance.
    connect(&m_navigation, &AppNavigation::newTaskFocusTokenChanged, screen, &TasksView::serveNewTaskRequest);
    return screen;
}

} // namespace kavori
