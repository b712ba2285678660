#include "MonthModeView.h"

#include "DayDetailPanel.h"
#include "MonthRingGrid.h"
#include "ProgressFigures.h"
#include "ProgressPaint.h"
#include "SummaryTile.h"
#include "ui/KavoriButton.h"
#include "ui/KavoriCard.h"
#include "ui/KavoriFont.h"
#include "ui/KavoriInsetDivider.h"
#include "workspace/Workspace.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace kavori {

MonthModeView::MonthModeView(const Workspace& workspace, QWidget* parent)
    : QWidget(parent)
    , m_workspace(workspace)
{
    setObjectName(QStringLiteral("monthMode"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(24);

    auto* nav = new QHBoxLayout;
    nav->setSpacing(12);
    m_previous = KavoriButton::icon(QStringLiteral("chevron.left"), 32, 13, this);
    m_previous->setAccessibleName(tr("Previous month"));
    m_previous->setToolTip(tr("Previous month"));
    m_next = KavoriButton::icon(QStringLiteral("chevron.right"), 32, 13, this);
    m_next->setAccessibleName(tr("Next month"));
    m_next->setToolTip(tr("Next month"));
    m_title = progressui::label(KavoriFont::titleLarge(), this);
    m_title->setObjectName(QStringLiteral("monthTitle"));
    m_thisMonth = KavoriButton::quiet(tr("This month"), 12.5, this);
    m_thisMonth->setObjectName(QStringLiteral("thisMonth"));
    nav->addWidget(m_previous, 0, Qt::AlignVCenter);
    nav->addWidget(m_title, 0, Qt::AlignVCenter);
    nav->addWidget(m_next, 0, Qt::AlignVCenter);
    nav->addStretch();
    nav->addWidget(m_thisMonth, 0, Qt::AlignVCenter);
    column->addLayout(nav);
    connect(m_previous, &QAbstractButton::clicked, this, &MonthModeView::showPreviousMonth);
    connect(m_next, &QAbstractButton::clicked, this, &MonthModeView::showNextMonth);
    connect(m_thisMonth, &QAbstractButton::clicked, this, &MonthModeView::showThisMonth);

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
    connect(m_rings, &MonthRingGrid::dayClicked, this, &MonthModeView::toggleDay);
    m_divider = new KavoriInsetDivider(0, rings);
    rings->contentLayout()->addWidget(m_divider);
    m_detail = new DayDetailPanel(workspace, rings);
    rings->contentLayout()->addWidget(m_detail);
    connect(m_detail, &DayDetailPanel::closeRequested, this, &MonthModeView::closeDay);
    m_hint = progressui::label(KavoriFont::ui(11.5, QFont::Normal), rings);
    m_hint->setObjectName(QStringLiteral("monthHint"));
    m_hint->setText(tr("Select a day to view its focus minutes and sessions."));
    rings->contentLayout()->addWidget(m_hint);
    column->addWidget(rings);

    auto* summary = new KavoriCard(this);
    summary->setObjectName(QStringLiteral("summaryCard"));
    m_summaryTitle = progressui::label(KavoriFont::caption(), summary);
    m_summaryTitle->setText(tr("Monthly summary"));
    summary->addWidget(m_summaryTitle);
    m_summaryGrid = new QGridLayout;
    m_summaryGrid->setHorizontalSpacing(14);
    m_summaryGrid->setVerticalSpacing(14);
    for (auto*& tile : m_tiles)
        tile = new SummaryTile(summary);
    summary->contentLayout()->addLayout(m_summaryGrid);
    column->addWidget(summary);
}

void MonthModeView::refresh(KavoriAccent accent, bool isWide)
{
    m_accent = accent;
    m_isWide = isWide;
    const ColorScheme s = progressui::scheme();
    const WorkspaceSnapshot& data = m_workspace.data();
    const Instant now = m_workspace.clock().now();
    const std::vector<MonthDayMinutes> days = monthDaysMinutes(data, m_cursor.offset, now);
    const progress::MonthFigures f = progress::monthFigures(days, m_cursor.offset, now);
    const qint64 goal = progress::dailyGoal(data.weeklyGoalMinutes);

    m_title->setText(progress::monthTitle(m_cursor.offset, now));
    m_next->setEnabled(m_cursor.offset < 0);
    m_thisMonth->setVisible(m_cursor.offset < 0);
    m_goal->setText(progress::dailyGoalText(goal));
    progressui::setColor(m_title, kavoriInk(s));
    for (QLabel* l : { m_cardTitle, m_goal, m_hint, m_summaryTitle })
        progressui::setColor(l, kavoriInkSoft(s));

    const auto selected = std::find_if(
        days.begin(), days.end(), [this](const MonthDayMinutes& d) { return m_cursor.selectedDay == d.dateKey; });
    const bool showDetail = selected != days.end();
    if (showDetail)
        m_detail->showDay(selected->dateKey, selected->minutes, selected->isToday, accent);
    m_divider->setVisible(showDetail);
    m_detail->setVisible(showDetail);
    m_hint->setVisible(!showDetail);
    m_rings->setMonth(days, f.leadingBlanks, progress::rotatedWeekdaySymbols(QLocale()), goal, m_cursor.selectedDay, accent);

    const std::vector<progress::SummaryTile> tiles
        = progress::monthSummaryTiles(f, qint64(days.size()), progress::freezeBalance(data));
    for (int i = 0; i < 4; ++i)
        m_tiles[i]->setTile(tiles[size_t(i)]);
    const int columns = isWide ? 4 : 2;
    if (columns != m_summaryColumns) {
        for (SummaryTile* tile : m_tiles)
            m_summaryGrid->removeWidget(tile);
        for (int i = 0; i < 4; ++i)
            m_summaryGrid->addWidget(m_tiles[i], i / columns, i % columns);
        for (int c = 0; c < 4; ++c)
            m_summaryGrid->setColumnStretch(c, c < columns ? 1 : 0);
        m_summaryColumns = columns;
    }
}

void MonthModeView::refreshAgain()
{
    refresh(m_accent, m_isWide);
}

void MonthModeView::showPreviousMonth()
{
    m_cursor.previous();
    refreshAgain();
}

void MonthModeView::showNextMonth()
{
    if (m_cursor.next())
        refreshAgain();
}

void MonthModeView::showThisMonth()
{
    m_cursor.current();
    refreshAgain();
}

void MonthModeView::toggleDay(const QString& dayKey)
{
    m_cursor.toggleDay(dayKey);
    refreshAgain();
}

void MonthModeView::closeDay()
{
    m_cursor.selectedDay.reset();
    refreshAgain();
    m_rings->setFocus(Qt::OtherFocusReason);
}

} // namespace kavori
