#include "WeekModeView.h"

#include "DayBarsChart.h"
#include "DayDetailPanel.h"
#include "HeatmapCard.h"
#include "ProgressFigures.h"
#include "ProgressPaint.h"
#include "RecentSessionsCard.h"
#include "FocusBySubjectCard.h"
#include "WeekDeltaPill.h"
#include "ui/KavoriButton.h"
#include "ui/KavoriCard.h"
#include "ui/KavoriFont.h"
#include "ui/KavoriInsetDivider.h"
#include "ui/Painting.h"
#include "workspace/Workspace.h"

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
    static const QFont f = [] {
        QFont font = KavoriFont::ui(34, QFont::Bold);
        font.setLetterSpacing(QFont::AbsoluteSpacing, -0.8);
        return font;
    }();
    return f;
}

} // namespace

WeekModeView::WeekModeView(const Workspace& workspace, QWidget* parent)
    : QWidget(parent)
    , m_workspace(workspace)
{
    setObjectName(QStringLiteral("weekMode"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(24);

    // Navigation.
    auto* nav = new QHBoxLayout;
    nav->setSpacing(12);
    m_previous = KavoriButton::icon(QStringLiteral("chevron.left"), 32, 13, this);
    m_previous->setAccessibleName(tr("Previous week"));
    m_previous->setToolTip(tr("Previous week"));
    m_next = KavoriButton::icon(QStringLiteral("chevron.right"), 32, 13, this);
    m_next->setAccessibleName(tr("Next week"));
    m_next->setToolTip(tr("Next week"));
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    m_title = progressui::label(KavoriFont::titleLarge(), this);
    m_title->setObjectName(QStringLiteral("weekTitle"));
    m_range = progressui::label(KavoriFont::caption(), this);
    titles->addWidget(m_title);
    titles->addWidget(m_range);
    m_thisWeek = KavoriButton::quiet(tr("This week"), 12.5, this);
    m_thisWeek->setObjectName(QStringLiteral("thisWeek"));
    nav->addWidget(m_previous, 0, Qt::AlignVCenter);
    nav->addLayout(titles);
    nav->addWidget(m_next, 0, Qt::AlignVCenter);
    nav->addStretch();
    nav->addWidget(m_thisWeek, 0, Qt::AlignVCenter);
    column->addLayout(nav);
    connect(m_previous, &QAbstractButton::clicked, this, &WeekModeView::showPreviousWeek);
    connect(m_next, &QAbstractButton::clicked, this, &WeekModeView::showNextWeek);
    connect(m_thisWeek, &QAbstractButton::clicked, this, &WeekModeView::showThisWeek);

    // The week card.
    auto* card = new KavoriCard(this);
    card->setObjectName(QStringLiteral("weekCard"));
    auto* summary = new QHBoxLayout;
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
    figures->addLayout(totals);
    figures->addWidget(m_caption);
    summary->addLayout(figures, 1);
    m_delta = new WeekDeltaPill(card);
    summary->addWidget(m_delta, 0, Qt::AlignTop);
    card->contentLayout()->addLayout(summary);
    m_goalBar = new GoalBar(card);
    card->contentLayout()->addWidget(m_goalBar);
    m_bars = new DayBarsChart(card);
    card->contentLayout()->addWidget(m_bars);
    connect(m_bars, &DayBarsChart::dayClicked, this, &WeekModeView::toggleDay);
    m_divider = new KavoriInsetDivider(0, card);
    card->contentLayout()->addWidget(m_divider);
    m_detail = new DayDetailPanel(workspace, card);
    card->contentLayout()->addWidget(m_detail);
    connect(m_detail, &DayDetailPanel::closeRequested, this, &WeekModeView::closeDay);
    m_hint = progressui::label(KavoriFont::ui(11.5, QFont::Normal), card);
    m_hint->setObjectName(QStringLiteral("weekHint"));
    m_hint->setText(tr("Click any day bar to inspect that day’s sessions."));
    card->contentLayout()->addWidget(m_hint);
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

void WeekModeView::refresh(KavoriAccent accent, bool isWide, int heatmapWeekCount)
{
    m_accent = accent;
    m_isWide = isWide;
    m_heatmapWeekCount = heatmapWeekCount;
    const ColorScheme s = progressui::scheme();
    const WorkspaceSnapshot& data = m_workspace.data();
    const Instant now = m_workspace.clock().now();

    const std::vector<WeekDayMinutes> days = weekDaysMinutes(data, m_cursor.offset, now);
    const std::vector<WeekDayMinutes> previous = weekDaysMinutes(data, m_cursor.offset - 1, now);
    const progress::WeekFigures f = progress::weekFigures(days, previous, data.weeklyGoalMinutes);

    m_title->setText(progress::weekTitle(m_cursor.offset));
    m_range->setText(progress::weekRangeLabel(days));
    m_next->setEnabled(m_cursor.offset < 0);
    m_thisWeek->setVisible(m_cursor.offset < 0);
    m_total->setText(QString::number(f.total));
    m_goal->setText(QStringLiteral("/ ") + QString::number(f.goal) + QStringLiteral(" min"));
    m_caption->setText(progress::weekCaption(f));
    for (QLabel* l : { m_title, m_total })
        progressui::setColor(l, kavoriInk(s));
    for (QLabel* l : { m_range, m_goal, m_caption, m_hint })
        progressui::setColor(l, kavoriInkSoft(s));
    m_delta->setDelta(f.delta);
    static_cast<GoalBar*>(m_goalBar)->set(f.goalFraction, accent);

    const auto selected = std::find_if(
        days.begin(), days.end(), [this](const WeekDayMinutes& d) { return m_cursor.selectedDay == d.dateKey; });
    const bool showDetail = selected != days.end();
    if (showDetail)
        m_detail->showDay(selected->dateKey, selected->minutes, selected->isToday, accent);
    m_divider->setVisible(showDetail);
    m_detail->setVisible(showDetail);
    m_hint->setVisible(!showDetail);
    m_bars->setDays(days, f.barScale, m_cursor.selectedDay, accent);

    m_cardsRow->setDirection(isWide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    m_cardsRow->setSpacing(isWide ? 20 : 24);
    if (isWide) {
        m_recent->setFixedWidth(360);
    } else {
        m_recent->setMinimumWidth(0);
        m_recent->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    m_subjects->setSubjects(focusMinutesBySubject(data, 30, now), accent);
    m_recent->setSnapshot(data);
    m_heatmap->setWeeks(progress::heatmapWeeks(data, heatmapWeekCount, now), heatmapWeekCount, accent);
}

void WeekModeView::refreshAgain()
{
    refresh(m_accent, m_isWide, m_heatmapWeekCount);
}

void WeekModeView::showPreviousWeek()
{
    m_cursor.previous();
    refreshAgain();
}

void WeekModeView::showNextWeek()
{
    if (m_cursor.next())
        refreshAgain();
}

void WeekModeView::showThisWeek()
{
    m_cursor.current();
    refreshAgain();
}

void WeekModeView::toggleDay(const QString& dayKey)
{
    m_cursor.toggleDay(dayKey);
    refreshAgain();
}

void WeekModeView::closeDay()
{
    m_cursor.selectedDay.reset();
    refreshAgain();
    m_bars->setFocus(Qt::OtherFocusReason);
}

} // namespace kavori
