#pragma once

#include "app/ui/KavoriAccent.h"
#include "core/tasks/DayCalendar.h"

#include <QWidget>

class QListView;
class QPlainTextEdit;

namespace kavori {

class BrainDumpItemModel;
class BrainDumpRowDelegate;
class KavoriButton;
class KavoriInsetDivider;
class Workspace;

// The brain-dump card: loose thoughts typed one per line become a list by "Prepare to sort";
// each item then goes to Today, to Later (due in two days) or away. The text and the items live
// only as long as the view. Keys on the list: Return sends the current item to Today,
// Shift+Return to Later, Delete removes it.
class BrainDumpView : public QWidget {
    Q_OBJECT
public:
    BrainDumpView(
        Workspace& workspace, KavoriAccent accent, DayCalendar calendar = DayCalendar(), QWidget* parent = nullptr);

    // Moves the typed lines to the end of the list and empties the text.
    void prepare();
    // Each makes a task of the item at row; the item leaves the list only when a task was made.
    void sendToToday(int row);
    void sendToLater(int row);
    void remove(int row);

    // Parts, for tests and screenshots.
    QPlainTextEdit* editor() const { return m_editor; }
    KavoriButton* prepareButton() const { return m_prepare; }
    QListView* listView() const { return m_list; }
    BrainDumpItemModel* model() const { return m_model; }
    BrainDumpRowDelegate* rowDelegate() const { return m_delegate; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void send(int row, bool later);
    void updateList();

    Workspace& m_workspace;
    DayCalendar m_calendar;
    QPlainTextEdit* m_editor;
    KavoriButton* m_prepare;
    KavoriInsetDivider* m_rule;
    QListView* m_list;
    BrainDumpItemModel* m_model;
    BrainDumpRowDelegate* m_delegate;
};

} // namespace kavori
