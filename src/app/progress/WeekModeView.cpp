/*
 * Builds the week mode's widgets once and refills them from the workspace on each refresh.
 * refresh() takes the cursor's week and the one before it, derives the card's figures from the
 * pair, and hands the results to the labels, pill, goal bar and day chart. The subjects, recent
 * sessions and heatmap cards are filled from the same data but do not follow the cursor.
 * fitWidth() chooses the summary's direction from the current text widths, so refresh() runs it
 * again once a width is known.
 */
#include "WeekModeView.h"

#include "DayBarsChart.h"
#include "FocusBySubjectCard.h"
#include "HeatmapCard.h"
#include "ProgressFigures.h"
#include "ProgressPaint.h"
#include "RecentSessionsCard.h"
#include "WeekDeltaPill.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriCard.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/Painting.h"
#include "core/kit/Digits.h"
#include "core/workspace/Workspace.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>

namespace kavori {

namespace {

// The 6-point bar of the week's share of the goal.
class GoalBar : public QWidget {
public:
    explicit GoalBar(QWidget* parent)
        : QWidget(parent)
    {
        setFixedHeight(6);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    void set(double fraction, KavoriAccent accent)
    {
        m_fraction = fraction;
        m_accent = accent;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(painting::capsule(QRectF(rect())), kavoriContainerHigh(progressui::scheme()));
        // The width comes from the current widget width at each paint, so a resize needs no new
        // fraction. Nothing is drawn for a zero width, which leaves the bare track.
        const qreal filled = progress::goalBarWidth(m_fraction, width());
        if (filled > 0)
            p.fillPath(painting::capsule(QRectF(0, 0, filled, height())), progressui::accentColor(m_accent));
    }

private:
    double m_fraction = 0;
    KavoriAccent m_accent = KavoriAccent::pomodoro;
};

const QFont& totalFont()
{
    return KavoriFont::cached(34, QFont::Bold, -0.8);
}

} // namespace

// Creates the layout only: the labels stay without text until the first refresh(). The period
// texts and object names go to the base class, which also supplies the column that the cards are
// added to.
WeekModeView::WeekModeView(const Workspace& workspace, QWidget* parent)
    : PeriodModeView(workspace,
        { tr("Previous week"), tr("Next week"), tr("This week"), QStringLiteral("weekTitle"),
            QStringLiteral("thisWeek"), true },
        parent)
{
    setObjectName(QStringLiteral("weekMode"));
    QVBoxLayout* column = this->column();

    // The week card.
    auto* card = new KavoriCard(this);
    card->setObjectName(QStringLiteral("weekCard"));
    auto* summary = new QBoxLayout(QBoxLayout::LeftToRight);
    // Kept as a member because fitWidth() flips this layout between a row and a column.
    m_summary = summary;
    summary->setSpacing(16);
    auto* figures = new QVBoxLayout;
    figures->setSpacing(6);
    auto* totals = new QHBoxLayout;
    totals->setSpacing(6);
    m_total = progressui::label(totalFont(), card);
    m_total->setObjectName(QStringLiteral("weekTotal"));
    m_goal = progressui::label(KavoriFont::titleMedium(), card);
    totals->addWidget(m_total, 0, Qt::AlignBaseline);
    totals->addWidget(m_goal, 0, Qt::AlignBaseline);
    totals->addStretch();
    m_caption = progressui::label(KavoriFont::caption(), card);
    m_caption->setObjectName(QStringLiteral("weekCaption"));
    m_caption->setWordWrap(true);
    figures->addLayout(totals);
    figures->addWidget(m_caption);
    summary->addLayout(figures, 1);
    m_delta = new WeekDeltaPill(card);
    summary->addWidget(m_delta, 0, Qt::AlignTop | Qt::AlignLeading);
    card->contentLayout()->addLayout(summary);
    m_goalBar = new GoalBar(card);
    card->contentLayout()->addWidget(m_goalBar);
    m_bars = new DayBarsChart(card);
    card->contentLayout()->addWidget(m_bars);
    // A click on a bar goes to the base class's toggleDay(); the chart gets the selected day back
    // through setDays() in refresh().
    connect(m_bars, &DayBarsChart::dayClicked, this, &WeekModeView::toggleDay);
    addDayDetail(card, tr("Click any day bar to inspect that day’s sessions."), QStringLiteral("weekHint"));
    column->addWidget(card);

    // Subjects and recent sessions, then the heatmap.
    m_cardsRow = new QBoxLayout(QBoxLayout::TopToBottom);
    m_subjects = new FocusBySubjectCard(this);
    m_recent = new RecentSessionsCard(this);
    m_cardsRow->addWidget(m_subjects, 1, Qt::AlignTop);
    m_cardsRow->addWidget(m_recent, 0, Qt::AlignTop);
    column->addLayout(m_cardsRow);
    m_heatmap = new HeatmapCard(this);
    column->addWidget(m_heatmap);
}

bool WeekModeView::cardsSideBySide() const
{
    return m_cardsRow->direction() == QBoxLayout::LeftToRight;
}

// Remembers the width so that refresh() can repeat the choice when the texts change. The 6 is the
// spacing between the total and the goal set in the constructor, and must follow it. For example,
// with a column of 400 there are 360 points inside the card: a total of 90, a goal of 80 and a
// pill of 170 need 90 + 6 + 80 + 16 + 170 = 362, so the pill goes below.
void WeekModeView::fitWidth(int column)
{
    m_columnWidth = column;
    // Inside the card's 20-point padding on each side.
    const int beside = m_total->sizeHint().width() + 6 + m_goal->sizeHint().width() + m_summary->spacing()
        + m_delta->sizeHint().width();
    const auto direction = beside > column - 40 ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
    if (m_summary->direction() != direction)
        m_summary->setDirection(direction);
}

void WeekModeView::refresh(KavoriAccent accent, bool isWide, int heatmapWeekCount)
{
    // The three arguments are kept so that refreshAgain() can repeat the refresh without its
    // caller knowing them.
    m_accent = accent;
    m_isWide = isWide;
    m_heatmapWeekCount = heatmapWeekCount;
    const ColorScheme s = progressui::scheme();
    const WorkspaceSnapshot& data = m_workspace.data();
    // One reading of the clock serves every calculation below, so the figures agree even if
    // midnight passes during the refresh.
    const Instant now = m_workspace.clock().now();

    const std::vector<WeekDayMinutes> days = weekDaysMinutes(data, m_cursor.offset, now);
    // Offset minus one is the week before the one shown, not the week before today's: at offset -2
    // the comparison is with week -3.
    const std::vector<WeekDayMinutes> previous = weekDaysMinutes(data, m_cursor.offset - 1, now);
    const progress::WeekFigures f = progress::weekFigures(days, previous, data.weeklyGoalMinutes);

    showPeriod(progress::weekTitle(m_cursor.offset));
    rangeLabel()->setText(progress::weekRangeLabel(days));
    m_total->setText(text::shownNumber(f.total));
    m_goal->setText(tr("/ %1 min").arg(text::shownNumber(f.goal)));
    m_caption->setText(progress::weekCaption(f));
    progressui::setColor(m_total, kavoriInk(s));
    for (QLabel* l : { m_goal, m_caption })
        progressui::setColor(l, kavoriInkSoft(s));
    m_delta->setDelta(f.delta);
    // The member is a plain QWidget pointer because GoalBar is local to this source file. The cast
    // holds as long as the constructor puts nothing but a GoalBar there.
    static_cast<GoalBar*>(m_goalBar)->set(f.goalFraction, accent);

    showSelectedDay(days, accent);
    m_bars->setDays(days, f.barScale, m_cursor.selectedDay, accent);

    // The total, goal and delta texts set above may have changed width, so the direction is chosen
    // again. The width is 0 until fitWidth() is first called, and then there is nothing to fit to.
    if (m_columnWidth > 0)
        fitWidth(m_columnWidth);
    m_cardsRow->setDirection(isWide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    m_cardsRow->setSpacing(isWide ? 20 : 24);
    if (isWide) {
        // setFixedWidth() sets both the minimum and the maximum, so the stacked branch has to lift
        // both; otherwise the card would stay 360 wide after the window narrows.
        m_recent->setFixedWidth(360);
    } else {
        m_recent->setMinimumWidth(0);
        m_recent->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    // The subjects are counted back from now, not from the week shown, so moving between weeks
    // leaves this card's range alone.
    m_subjects->setSubjects(focusMinutesBySubject(data, 30, now), accent);
    m_recent->setSnapshot(data);
    m_heatmap->setWeeks(progress::heatmapWeeks(data, heatmapWeekCount, now), heatmapWeekCount, accent);
}

void WeekModeView::refreshAgain()
{
    refresh(m_accent, m_isWide, m_heatmapWeekCount);
}

QWidget* WeekModeView::dayChart() const
{
    return m_bars;
}

} // namespace kavori
