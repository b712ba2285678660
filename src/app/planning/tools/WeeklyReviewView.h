#pragma once

#include "app/ui/KavoriAccent.h"
#include "core/tasks/DayCalendar.h"

#include <QUuid>
#include <QWidget>
#include <functional>

class QListView;

namespace kavori {

class KavoriButton;
class KavoriInsetDivider;
class OverdueRowDelegate;
class OverdueTaskModel;
class ReviewDayBars;
class TokenLabel;
class Workspace;

// The Tasks screen's review tab: the last seven days in four figures and seven day bars, and a
// clean-up card listing the overdue tasks with "Move overdue to Today". Everything shown is
// recomputed from the workspace whenever it changes. Keys on the overdue list: Space completes
// the current task, Return starts its focus round.
class WeeklyReviewView : public QWidget {
    Q_OBJECT
public:
    WeeklyReviewView(Workspace& workspace, KavoriAccent accent, std::function<void()> onOpenFocus,
        DayCalendar calendar = DayCalendar(), QWidget* parent = nullptr);

    void refresh();
    // "Focus" on an overdue task: saves a waiting finished round, starts this one, opens Focus.
    void focusOn(const QUuid& id);

    // Parts, for tests and screenshots.
    QList<TokenLabel*> tileValues() const { return m_tileValues; }
    TokenLabel* bestDayLabel() const { return m_best; }
    ReviewDayBars* dayBars() const { return m_bars; }
    TokenLabel* overdueSubtitle() const { return m_overdueSubtitle; }
    KavoriButton* moveButton() const { return m_move; }
    QListView* overdueList() const { return m_list; }
    OverdueTaskModel* overdueModel() const { return m_model; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QColor accentColor() const;

    Workspace& m_workspace;
    KavoriAccent m_accent;
    std::function<void()> m_onOpenFocus;
    DayCalendar m_calendar;
    QList<TokenLabel*> m_tileValues;
    QList<TokenLabel*> m_tileLabels;
    TokenLabel* m_best;
    ReviewDayBars* m_bars;
    TokenLabel* m_overdueSubtitle;
    KavoriButton* m_move;
    KavoriInsetDivider* m_overdueRule;
    QListView* m_list;
    OverdueTaskModel* m_model;
    OverdueRowDelegate* m_delegate;
};

} // namespace kavori
