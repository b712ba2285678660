#pragma once

#include "TasksRules.h"
#include "app/ui/KavoriAccent.h"

#include <QUuid>
#include <QWidget>
#include <functional>
#include <optional>

class QLineEdit;
class QListView;
class QMessageBox;
class QScrollArea;
class QStackedWidget;

class QHBoxLayout;

namespace kavori {

class AccountSession;
class HabitsSection;
class KavoriButton;
class MotionTransition;
class PillSegments;
class PillStrip;
class SubjectsSection;
class SyncConflictBanner;
class TaskInspectorView;
class TaskListModel;
class TaskReminderScheduler;
class TaskRowAnimations;
class TaskRowDelegate;
class TokenLabel;
class Workspace;

// What the main window hands the Tasks screen besides the workspace and the session.
struct TasksViewHooks {
    KavoriAccent accent = KavoriAccent::pomodoro;
    // A new-task request not yet served: read when the screen first shows, then cleared.
    std::function<bool()> pendingNewTaskFocus;
    std::function<void()> clearPendingNewTaskFocus;
    // Shows the Focus destination (after the screen has started the round).
    std::function<void()> onOpenFocus;
    // Opens a notebook at a zero-based page in the Notes screen.
    std::function<void(const QString& noteId, int page)> onOpenNotebookPage;
    // Keeps the reminders' notifications; none: reminders are stored only.
    TaskReminderScheduler* reminders = nullptr;
    // Lays the task undo toast over the screen, where the application has one.
    std::function<void(QWidget* screen)> attachUndoToast;
    // The planning tools: the Review and Brain dump tabs and the import and exam sheets. Unset,
    // a tab or sheet stays a titled placeholder. A sheet calls onClose to be dismissed.
    std::function<QWidget*()> buildReviewPage;
    std::function<QWidget*()> buildBrainDumpPage;
    std::function<QWidget*(std::function<void()> onClose)> buildImportSheet;
    std::function<QWidget*(const QString& initialSubject, const QStringList& subjects, std::function<void()> onClose)>
        buildExamSheet;
    // Builds the Calendar tab's page (the day timeline); none: a titled empty page.
    std::function<QWidget*(QWidget* parent)> buildCalendarPage;
};

// The Tasks destination: eight tabs (Today, Later and Done lists; Calendar, Review, Habits,
// Subjects, Brain dump), the conflict banner, a keyboard-driven list with quick add, and the
// task inspector beside the list while a task is selected. Built afresh each time the
// destination is selected; every derived list is recomputed from the workspace on each change.
class TasksView : public QWidget {
    Q_OBJECT
public:
    TasksView(Workspace& workspace, AccountSession& session, TasksViewHooks hooks, QWidget* parent = nullptr);
    ~TasksView() override;

    TasksFilter filter() const { return m_filter; }
    void setFilter(TasksFilter filter);
    const std::optional<QUuid>& selectedTaskID() const { return m_selectedID; }
    void setSelectedTask(std::optional<QUuid> id);
    std::optional<FocusTask> selectedTask() const;
    std::vector<FocusTask> filteredTasks() const;
    bool inspectorShown() const;
    MotionTransition* inspectorMotion() const { return m_inspectorMotion; }

    // The quick-add field was submitted.
    void submitQuickAdd();
    // The list's keys; each returns whether it used the key.
    bool moveSelection(int delta);
    bool pressReturn();
    // Ctrl+Delete: asks to delete the selected task.
    void requestDeleteSelected();
    const std::optional<FocusTask>& taskPendingDelete() const { return m_pendingDelete; }
    // The application asked for the new-task field (a new focus token).
    void serveNewTaskRequest();

    bool showsImportSheet() const { return m_importSheet != nullptr; }
    bool showsExamSheet() const { return m_examSheet != nullptr; }
    const QString& examInitialSubject() const { return m_examInitialSubject; }
    void showExamSheet(const QString& initialSubject);
    void showImportSheet();

    // --- parts, for tests and screenshots -------------------------------------------------------
    PillSegments* tabs() const { return m_tabs; }
    PillStrip* tabStrip() const { return m_tabStrip; }
    KavoriButton* importButton() const { return m_import; }
    QLineEdit* quickAddField() const { return m_quickAdd; }
    QListView* listView() const { return m_list; }
    TaskListModel* listModel() const { return m_model; }
    TaskRowDelegate* rowDelegate() const { return m_delegate; }
    TaskRowAnimations* rowAnimations() const { return m_rowAnimations; }
    TokenLabel* emptyLabel() const { return m_empty; }
    // The task inspector, once a task has been selected on a list tab (else null).
    TaskInspectorView* inspector() const { return m_inspector; }
    HabitsSection* habits() const { return m_habits; }
    SubjectsSection* subjectsSection() const { return m_subjects; }
    SyncConflictBanner* conflictBanner() const { return m_banner; }
    QMessageBox* deleteConfirmation() const { return m_confirm; }
    QWidget* currentTabPage() const;
    QWidget* examSheet() const { return m_examSheet; }
    QWidget* importSheet() const { return m_importSheet; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void fitImportButton();
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The screen's parts, each with its own connections.
    QHBoxLayout* buildTabRow(QWidget* content);
    QStackedWidget* buildTabPages(QWidget* content);
    QWidget* buildListPage();
    QWidget* buildInspectorColumn();

    void refresh();
    TaskInspectorView* ensureInspector();
    void startFocus(const QUuid& id);
    QWidget* makeSheet(const QString& title, std::function<void()> onClose);
    QWidget* placeholderPage(const QString& title);
    QScrollArea* scrollingPage(QWidget* content);
    // A built sheet over the dimmed screen.
    QWidget* presentSheet(QWidget* sheet);
    // Puts fresh where page stood in the tab pages and lets page go; returns fresh.
    QWidget* replacePage(QWidget* page, QWidget* fresh);
    // Brain dump starts empty on every visit to its tab.
    void renewBrainDumpPage();
    QColor accentColor() const;

    Workspace& m_workspace;
    AccountSession& m_session;
    TasksViewHooks m_hooks;

    TasksFilter m_filter = TasksFilter::today;
    std::optional<QUuid> m_selectedID;
    // The selected task's service id: at its first sync a task takes an id derived from it, and
    // the selection follows the task there.
    std::optional<QString> m_selectedRemoteID;
    std::optional<FocusTask> m_pendingDelete;
    QString m_examInitialSubject;
    bool m_appeared = false;
    bool m_subjectsAhead = false;

    SyncConflictBanner* m_banner;
    PillSegments* m_tabs;
    PillStrip* m_tabStrip;
    KavoriButton* m_import;
    QHBoxLayout* m_tabRow = nullptr;
    int m_importFullWidth = 0;
    bool m_importCompact = false;
    QStackedWidget* m_pages;
    QWidget* m_listPage;
    QLineEdit* m_quickAdd;
    QListView* m_list;
    TaskListModel* m_model;
    TaskRowDelegate* m_delegate;
    TaskRowAnimations* m_rowAnimations;
    TokenLabel* m_empty;
    HabitsSection* m_habits;
    SubjectsSection* m_subjects;
    QWidget* m_calendarPage;
    QWidget* m_reviewPage;
    QWidget* m_brainDumpPage;
    bool m_calendarBuilt = false;
    bool m_reviewBuilt = false;
    QWidget* m_inspectorColumn;
    MotionTransition* m_inspectorMotion;
    QScrollArea* m_inspectorScroll;
    TaskInspectorView* m_inspector = nullptr;
    QMessageBox* m_confirm = nullptr;
    QWidget* m_importSheet = nullptr;
    QWidget* m_examSheet = nullptr;
};

} // namespace kavori
