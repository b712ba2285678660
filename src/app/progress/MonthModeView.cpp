/*
 * Fills the month view from the workspace: the constructor builds the widgets once, and refresh()
 * gives them new content each time. Navigation and day clicks change the cursor kept by the base
 * class, which then calls refreshAgain(), and that repeats refresh() with the last accent and
 * width. refresh() recomputes the figures from the workspace data and the clock and keeps none of
 * them. The summary tiles get their places in the grid at the first refresh(), so it must run
 * before the view is complete.
 */
#include "MonthModeView.h"

#include "MonthRingGrid.h"
#include "ProgressFigures.h"
#include "ProgressPaint.h"
#include "SummaryTile.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriCard.h"
#include "app/ui/KavoriFont.h"
#include "core/workspace/Workspace.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace kavori {

MonthModeView::MonthModeView(const Workspace& workspace, QWidget* parent)
    : PeriodModeView(workspace,
        { tr("Previous month"), tr("Next month"), tr("This month"), QStringLiteral("monthTitle"),
            QStringLiteral("thisMonth") },
        parent)
{
    setObjectName(QStringLiteral("monthMode"));
    QVBoxLayout* column = this->column();

    auto* rings = new KavoriCard(this);
    rings->setObjectName(QStringLiteral("ringsCard"));
    auto* header = new QHBoxLayout;
    m_cardTitle = progressui::label(KavoriFont::caption(), rings);
    m_cardTitle->setText(tr("Daily focus rings"));
    m_goal = progressui::label(KavoriFont::caption(), rings);
    m_goal->setObjectName(QStringLiteral("dailyGoal"));
    header->addWidget(m_cardTitle);
    header->addStretch();
    header->addWidget(m_goal);
    rings->contentLayout()->addLayout(header);
    m_rings = new MonthRingGrid(rings);
    rings->contentLayout()->addWidget(m_rings);
    // A click goes through toggleDay() and comes back as a full refresh(); clicking the chosen day
    // again clears it.
    connect(m_rings, &MonthRingGrid::dayClicked, this, &MonthModeView::toggleDay);
    // Appends to the card's layout, so calling it after the rings are added puts the detail below
    // them.
    addDayDetail(rings, tr("Select a day to view its focus minutes and sessions."), QStringLiteral("monthHint"));
    column->addWidget(rings);

    auto* summary = new KavoriCard(this);
    summary->setObjectName(QStringLiteral("summaryCard"));
    m_summaryTitle = progressui::label(KavoriFont::caption(), summary);
    m_summaryTitle->setText(tr("Monthly summary"));
    summary->addWidget(m_summaryTitle);
    m_summaryGrid = new QGridLayout;
    m_summaryGrid->setHorizontalSpacing(14);
    m_summaryGrid->setVerticalSpacing(14);
    // The tiles are created here but not yet placed. m_summaryColumns starts at 0, which differs
    // from both 2 and 4, so the first refresh() lays them out.
    for (auto*& tile : m_tiles)
        tile = new SummaryTile(summary);
    summary->contentLayout()->addLayout(m_summaryGrid);
    column->addWidget(summary);
}

void MonthModeView::refresh(KavoriAccent accent, bool isWide)
{
    // Kept for refreshAgain(), which has no arguments to pass on.
    m_accent = accent;
    m_isWide = isWide;
    const ColorScheme s = progressui::scheme();
    const WorkspaceSnapshot& data = m_workspace.data();
    // The time is read once, so the days, the figures and the title agree even if midnight passes
    // during the refresh.
    const Instant now = m_workspace.clock().now();
    const std::vector<MonthDayMinutes> days = monthDaysMinutes(data, m_cursor.offset, now);
    const progress::MonthFigures f = progress::monthFigures(days, m_cursor.offset, now);
    const qint64 goal = progress::dailyGoal(data.weeklyGoalMinutes);

    showPeriod(progress::monthTitle(m_cursor.offset, now));
    m_goal->setText(progress::dailyGoalText(goal));
    // The colours are set again at each refresh so that the labels follow a change of scheme.
    for (QLabel* l : { m_cardTitle, m_goal, m_summaryTitle })
        progressui::setColor(l, kavoriInkSoft(s));

    showSelectedDay(days, accent);
    m_rings->setMonth(
        days, f.leadingBlanks, progress::rotatedWeekdaySymbols(QLocale()), goal, m_cursor.selectedDay, accent);

    const std::vector<progress::SummaryTile> tiles
        = progress::monthSummaryTiles(f, qint64(days.size()), progress::freezeBalance(data));
    // Reads entries 0 to 3 without a check, so monthSummaryTiles() must return at least four.
    for (int i = 0; i < 4; ++i)
        m_tiles[i]->setTile(tiles[size_t(i)]);
    const int columns = isWide ? 4 : 2;
    // The grid is rearranged only when the number of columns changes; ordinary refreshes leave the
    // layout alone.
    if (columns != m_summaryColumns) {
        for (SummaryTile* tile : m_tiles)
            m_summaryGrid->removeWidget(tile);
        // Fills row by row: tile 3 lands in row 1, column 1 with two columns, and in row 0, column
        // 3 with four.
        for (int i = 0; i < 4; ++i)
            m_summaryGrid->addWidget(m_tiles[i], i / columns, i % columns);
        // Covers all four columns even when two are used. Otherwise columns 2 and 3 would keep
        // their stretch after a switch from wide to narrow and hold half the width empty.
        for (int c = 0; c < 4; ++c)
            m_summaryGrid->setColumnStretch(c, c < columns ? 1 : 0);
        m_summaryColumns = columns;
    }
}

void MonthModeView::refreshAgain()
{
    refresh(m_accent, m_isWide);
}

// Tells the base class which widget gets the keyboard focus when the day detail is closed.
QWidget* MonthModeView::dayChart() const
{
    return m_rings;
}

} // namespace kavori
