#pragma once

#include <QWidget>
#include <functional>

class QAbstractButton;
class QLineEdit;

namespace kavori {

class KavoriButton;
class TodayLabel;
class TodayTaskList;
class Workspace;

// The left column of Today: the quick-add bar, the open tasks of the day (or the empty-day card),
// and the Completed and Later sections behind their expanders. Rows act on the workspace: the
// circle completes with undo or re-opens, a click makes the task active, the start button starts
// a round on it and opens Focus. The expanders keep their state while their section is away.
class TodayTaskColumn : public QWidget {
    Q_OBJECT
public:
    TodayTaskColumn(Workspace& workspace, std::function<void()> onOpenFocus, QWidget* parent = nullptr);

    void refresh();
    // Back to how a new column starts: the quick-add field empty, both sections closed.
    void startAfresh();
    qint64 doneCount() const { return m_doneCount; }
    qint64 todayCount() const { return m_todayCount; }
    // Return in the field and the "Add" button.
    void addQuickTask();

    QLineEdit* quickField() const { return m_field; }
    KavoriButton* addButton() const { return m_add; }
    TodayTaskList* openList() const { return m_open; }
    TodayTaskList* completedList() const { return m_completed; }
    TodayTaskList* laterList() const { return m_later; }
    QAbstractButton* completedExpander() const;
    QAbstractButton* laterExpander() const;
    QWidget* emptyDayCard() const { return m_emptyCard; }
    QWidget* completedSection() const { return m_completedSection; }
    QWidget* laterSection() const { return m_laterSection; }
    TodayLabel* leftCount() const { return m_leftCount; }
    TodayLabel* emptyTitle() const { return m_emptyTitle; }
    TodayLabel* emptyLine() const { return m_emptyLine; }
    bool completedExpanded() const { return m_completedExpanded; }
    bool laterExpanded() const { return m_laterExpanded; }

private:
    void wire(TodayTaskList* list);
    void updateAddButton();

    Workspace& m_workspace;
    std::function<void()> m_onOpenFocus;
    QLineEdit* m_field;
    KavoriButton* m_add;
    TodayLabel* m_leftCount;
    QWidget* m_emptyCard;
    TodayLabel* m_emptyTitle;
    TodayLabel* m_emptyLine;
    QWidget* m_emptyIcon;
    TodayTaskList* m_open;
    QWidget* m_completedSection;
    QWidget* m_completedHeader;
    TodayTaskList* m_completed;
    QWidget* m_laterSection;
    QWidget* m_laterHeader;
    TodayTaskList* m_later;
    bool m_completedExpanded = false;
    bool m_laterExpanded = false;
    qint64 m_doneCount = 0;
    qint64 m_todayCount = 0;
};

} // namespace kavori
