#pragma once

#include "InspectorDraft.h"
#include "TasksRules.h"
#include "app/ui/KavoriAccent.h"
#include "core/workspace/FocusTask.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>
#include <optional>

class QHBoxLayout;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QVBoxLayout;

namespace kavori {

class CloudAPI;
class DuePill;
class KavoriWell;
class KavoriButton;
class PillSegments;
class TaskReminderScheduler;
class TokenLabel;
class Workspace;

// The side panel that edits one task. Title, notes, subject, priority and estimate are a working
// copy saved by Return in the title or subject field, "Save" or "Start focus"; due date, steps,
// step suggestions, reminder, page link and deletion act on the workspace at once.
class TaskInspectorView : public QWidget {
    Q_OBJECT
public:
    TaskInspectorView(Workspace& workspace, CloudAPI& api, KavoriAccent accent, TaskReminderScheduler* reminders,
        QWidget* parent = nullptr);

    // The task as stored now. Another task loads the working copy afresh and clears the opt-in
    // card and the message line; the same task changed from outside mends the untouched fields.
    void setTask(const FocusTask& task);
    const FocusTask& task() const { return m_task; }
    const InspectorDraft& draft() const { return m_draft; }
    // Puts the keyboard focus in the title field.
    void focusTitle();

    void save();
    // The step-suggestion button's action: asks for consent first, else sends.
    void handleSuggestStepsTap();
    void enableAIHelp();
    void setReminder(std::optional<Instant> at);
    void setPageLink(std::optional<TaskPageLink> link);
    void openLinkedPage();

    bool isSuggestingSteps() const { return m_suggesting; }
    bool showsAIOptIn() const;

    // --- parts, for tests and screenshots -------------------------------------------------------
    QLineEdit* titleField() const { return m_title; }
    QPlainTextEdit* notesField() const { return m_notes; }
    QLineEdit* subjectField() const { return m_subject; }
    QLineEdit* stepField() const { return m_newStep; }
    PillSegments* priorityPills() const { return m_priority; }
    TokenLabel* estimateLabel() const { return m_estimateLabel; }
    KavoriButton* estimateDown() const { return m_estimateDown; }
    KavoriButton* estimateUp() const { return m_estimateUp; }
    KavoriButton* saveButton() const { return m_save; }
    KavoriButton* startButton() const { return m_start; }
    KavoriButton* deleteButton() const { return m_delete; }
    KavoriButton* closeButton() const { return m_close; }
    KavoriButton* suggestButton() const { return m_suggest; }
    KavoriButton* enableAIButton() const { return m_enableAI; }
    KavoriButton* notNowButton() const { return m_notNow; }
    TokenLabel* aiMessageLabel() const { return m_aiMessage; }
    TokenLabel* dueLabel() const { return m_dueLabel; }
    const std::vector<DuePill*>& duePills() const { return m_duePills; }
    TokenLabel* reminderLabel() const { return m_reminderLabel; }
    const std::vector<DuePill*>& reminderPills() const { return m_reminderPills; }
    // Tells that a change of the reminder was refused; hidden otherwise.
    TokenLabel* reminderMessageLabel() const { return m_reminderMessage; }
    TokenLabel* linkNotebookLabel() const { return m_linkNotebook; }
    TokenLabel* linkPageLabel() const { return m_linkPage; }
    QWidget* linkCard() const { return m_linkCard; }
    KavoriButton* linkMenuButton() const { return m_linkMenuButton; }
    TokenLabel* linkHint() const { return m_linkHint; }
    // The page-link menu as it would open now.
    QMenu* buildLinkMenu(QWidget* parent);
    // The step rows' titles in order, and the check and delete controls of a row.
    QStringList stepTitles() const;
    QWidget* stepRow(int index) const;

    // Steps of the estimate stepper: 5 to 180 in fives; a value outside first moves into range.
    static qint64 steppedEstimate(qint64 minutes, int direction);

Q_SIGNALS:
    void closeRequested();
    // "Start focus" after saving: start a round on the task and show the Focus screen.
    void focusRequested(const QUuid& id);
    // "Open linked page": the notebook and the zero-based page position.
    void openNotebookPageRequested(const QString& noteId, int page);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The panel's sections, top to bottom, each with its own connections.
    QHBoxLayout* buildHeader();
    void buildTitleAndNotes(QVBoxLayout* column);
    QVBoxLayout* buildSteps();
    KavoriWell* buildAIOptIn();
    void buildSubject(QVBoxLayout* column);
    QVBoxLayout* buildDueDate();
    QVBoxLayout* buildReminder();
    QVBoxLayout* buildPageLink();
    void buildPriorityAndEstimate(QVBoxLayout* column);
    void buildActions(QVBoxLayout* column);

    void showDraft();
    void refreshSections();
    void refreshSteps();
    void refreshReminderMessage();
    void refreshSuggestState();
    void setSuggesting(bool suggesting);
    void runSuggestSteps();
    static QCoro::Task<> suggestSteps(
        QPointer<TaskInspectorView> view, Workspace& workspace, CloudAPI& api, QString title, QUuid taskID);
    QColor accentColor() const;

    Workspace& m_workspace;
    CloudAPI& m_api;
    KavoriAccent m_accent;
    TaskReminderScheduler* m_reminders;
    FocusTask m_task;
    bool m_hasTask = false;
    InspectorDraft m_draft;
    bool m_suggesting = false;
    bool m_showAIOptIn = false;
    std::optional<QString> m_aiStepError;
    // The last change of this task's reminder was refused: the earlier one stays.
    bool m_reminderRefused = false;
    bool m_showingDraft = false;

    QLineEdit* m_title;
    QPlainTextEdit* m_notes;
    QLineEdit* m_subject;
    KavoriButton* m_suggest;
    KavoriWell* m_optIn;
    KavoriButton* m_enableAI;
    KavoriButton* m_notNow;
    TokenLabel* m_aiMessage;
    QVBoxLayout* m_stepRows;
    std::vector<QWidget*> m_stepWidgets;
    QLineEdit* m_newStep;
    TokenLabel* m_dueLabel;
    std::vector<DuePill*> m_duePills;
    TokenLabel* m_reminderLabel;
    std::vector<DuePill*> m_reminderPills;
    TokenLabel* m_reminderMessage;
    QWidget* m_linkCard;
    TokenLabel* m_linkNotebook;
    TokenLabel* m_linkPage;
    KavoriButton* m_linkMenuButton;
    TokenLabel* m_linkHint;
    PillSegments* m_priority;
    TokenLabel* m_estimateLabel;
    KavoriButton* m_estimateDown;
    KavoriButton* m_estimateUp;
    KavoriButton* m_save;
    KavoriButton* m_start;
    KavoriButton* m_delete;
    KavoriButton* m_close;
};

} // namespace kavori
