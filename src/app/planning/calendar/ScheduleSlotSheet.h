#pragma once

#include "ScheduleSlotRules.h"
#include "app/ui/KavoriAccent.h"

#include <QWidget>
#include <functional>

class QLineEdit;
class QListView;

namespace kavori {

class AccountSession;
class DayTaskListModel;
class DayTaskRowDelegate;
class DurationChips;
class KavoriButton;
class PillSegments;
class TokenLabel;
class Workspace;

// "Schedule focus block": a modal sheet laid over the calendar tab that places one task in the
// chosen hour — an open task without a start picked from the list, or a new one typed into the
// field — with a start offset (":00" or ":30") and a length. Confirming writes through the
// workspace and, for a task the service knows, asks the account service to put the block in the
// calendar without waiting (see scheduleSlot::confirm); then the sheet closes through onClose.
// Escape, "Cancel" and the close button close it without a change.
class ScheduleSlotSheet final : public QWidget {
    Q_OBJECT
public:
    struct Context {
        Workspace* workspace = nullptr;
        // None (or the sample preview): no calendar call.
        AccountSession* session = nullptr;
        KavoriAccent accent = KavoriAccent::pomodoro;
        DayCalendar calendar;
        QLocale locale;
        std::function<void()> onClose;
    };

    // Covers its parent (the window) and follows its size; the panel stands in the middle.
    ScheduleSlotSheet(Instant slotDate, Context context, QWidget* parent);
    ~ScheduleSlotSheet() override;

    const scheduleSlot::SheetState& state() const { return m_state; }
    Instant slotDate() const { return m_slotDate; }
    // Runs "Schedule"; false when there was nothing to schedule (the sheet stays open).
    bool confirmSchedule();
    void dismiss();

    // --- parts, for tests and screenshots -------------------------------------------------------
    QWidget* panel() const { return m_panel; }
    TokenLabel* dateLine() const { return m_dateLine; }
    PillSegments* offsetControl() const { return m_offset; }
    DurationChips* durationChips() const { return m_durations; }
    QListView* taskList() const { return m_list; }
    DayTaskListModel* taskModel() const { return m_model; }
    TokenLabel* emptyText() const { return m_empty; }
    QLineEdit* quickField() const { return m_quick; }
    KavoriButton* scheduleButton() const { return m_schedule; }
    KavoriButton* cancelButton() const { return m_cancel; }
    KavoriButton* closeButton() const { return m_closeButton; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void pick(const QUuid& id);
    QColor accentColor() const;

    Instant m_slotDate;
    Context m_context;
    scheduleSlot::SheetState m_state;
    bool m_closed = false;

    QWidget* m_panel;
    TokenLabel* m_dateLine;
    KavoriButton* m_closeButton;
    PillSegments* m_offset;
    DurationChips* m_durations;
    TokenLabel* m_empty;
    QListView* m_list;
    DayTaskListModel* m_model;
    DayTaskRowDelegate* m_delegate;
    QLineEdit* m_quick;
    KavoriButton* m_cancel;
    KavoriButton* m_schedule;
};

} // namespace kavori
