#pragma once

#include "ProgressFigures.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace kavori {

class AccountSession;
class FocusScoreBadge;
class FreezeBanner;
class MonthModeView;
class PillSegments;
class StreakFreezeFlow;
class StreakFreezePill;
class WeekModeView;
class Workspace;

// The Progress destination: the header (title, week/month switch, focus score, streak and
// freezes), the freeze banner, and week or month mode below, in one scrolling column at most
// 1100 points wide. Every figure is read from the workspace at each refresh; the only change
// the screen makes is spending a streak freeze. Its view state lasts while it is shown.
class ProgressView : public QWidget {
    Q_OBJECT
public:
    enum class Mode { week, month };

    // session: the application's account session (null: freezes are spent locally only).
    ProgressView(Workspace& workspace, AccountSession* session, QWidget* parent = nullptr);
    ~ProgressView() override;

    Mode mode() const { return m_mode; }
    void setMode(Mode mode);
    const progress::WidthClass& widthClass() const { return m_widthClass; }

    PillSegments* modeSwitch() const { return m_modeSwitch; }
    FocusScoreBadge* scoreBadge() const { return m_badge; }
    StreakFreezePill* freezePill() const { return m_pill; }
    FreezeBanner* banner() const { return m_banner; }
    WeekModeView* weekMode() const { return m_week; }
    MonthModeView* monthMode() const { return m_month; }
    StreakFreezeFlow* freezeFlow() const { return m_flow; }
    // The open freeze confirmation, if any.
    QMessageBox* freezeConfirmation() const { return m_confirm; }
    // Whether the header stands in two rows.
    bool headerIsCompact() const;
    // Whether the badge and the pill stand each on a row of their own below the title.
    bool headerIsStacked() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void arrangeHeader(bool compact, bool stacked);
    // The header in one row or two, whichever the width and the header's words allow.
    void fitHeader();
    void applyWidth();
    void showConfirmation();

    Workspace& m_workspace;
    StreakFreezeFlow* m_flow;
    Mode m_mode = Mode::week;
    progress::WidthClass m_widthClass;
    bool m_headerArranged = false;
    bool m_stale = true;

    QScrollArea* m_scroll;
    QWidget* m_column;
    QVBoxLayout* m_columnLayout;
    QVBoxLayout* m_header;
    QHBoxLayout* m_headerFirst;
    QHBoxLayout* m_headerSecond;
    QLabel* m_title;
    PillSegments* m_modeSwitch;
    FocusScoreBadge* m_badge;
    StreakFreezePill* m_pill;
    FreezeBanner* m_banner;
    WeekModeView* m_week;
    MonthModeView* m_month;
    QPointer<QMessageBox> m_confirm;
};

} // namespace kavori
