#include "WeeklyReviewCard.h"

#include "FocusFigures.h"
#include "TodayFormulas.h"
#include "TodayLabel.h"
#include "app/ui/KavoriFont.h"
#include "core/workspace/Workspace.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kavori {

WeeklyReviewCard::WeeklyReviewCard(const TodayCardContext& context, QWidget* parent)
    : TodayCard(context, tr("Weekly review"), parent)
{
    setObjectName(QStringLiteral("card:weeklyReview"));
    QWidget* body = addBody();
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // Labels are shown as they are, not looked up as translations.
    const QString labels[]
        = { QStringLiteral("Focus"), QStringLiteral("Rounds"), QStringLiteral("Done"), QStringLiteral("Days") };
    for (size_t i = 0; i < m_values.size(); ++i) {
        auto* metric = new QWidget(body);
        metric->setObjectName(QStringLiteral("metric:") + labels[i]);
        auto* lines = new QVBoxLayout(metric);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(2);
        m_values[i] = new TodayLabel(QString(), KavoriFont::ui(16, QFont::DemiBold), kavoriInk, metric);
        m_values[i]->setObjectName(QStringLiteral("value"));
        m_values[i]->setFixedDigits(true);
        lines->addWidget(m_values[i]);
        lines->addWidget(new TodayLabel(labels[i], KavoriFont::ui(11, QFont::Normal), kavoriInkSoft, metric));
        row->addWidget(metric, 1);
    }
    refresh();
}

void WeeklyReviewCard::refresh()
{
    WeeklyReviewSummary summary = context().figures.current().review;
    // Ticking a task changes this figure only; it counts every completed task in the list.
    summary.completedTasksCount = 0;
    for (const FocusTask& task : workspace().data().tasks)
        summary.completedTasksCount += task.completed ? 1 : 0;
    // The figures are built, not translated, like their labels: plain decimal digits without
    // grouping and "m" after the minutes, in every language ("1250m" under "Focus").
    Shown now { lookNow(),
        { QString::number(summary.totalFocusMinutes) + u'm', QString::number(summary.completedRounds),
            QString::number(summary.completedTasksCount),
            QString::number(summary.activeDaysCount) + QStringLiteral("/7") },
        today::bestDayText(summary).value_or(QString()) };
    if (showsAlready(m_shown, std::move(now)))
        return;
    setTrailing(m_shown->bestDay);
    for (size_t i = 0; i < m_values.size(); ++i)
        m_values[i]->setText(m_shown->values[i]);
}

} // namespace kavori
