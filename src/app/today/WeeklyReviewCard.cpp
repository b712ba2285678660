#include "WeeklyReviewCard.h"

#include "FocusFigures.h"
#include "TodayFormulas.h"
#include "TodayLabel.h"
#include "ui/KavoriFont.h"
#include "workspace/Workspace.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kavori {

WeeklyReviewCard::WeeklyReviewCard(const TodayCardContext& context, QWidget* parent)
    : TodayCard(context, tr("Weekly review"), parent)
{
    setObjectName(QStringLiteral("card:weeklyReview"));
    refresh();
}

void WeeklyReviewCard::refresh()
{
    WeeklyReviewSummary summary = context().figures.current().review;
    // Ticking a task changes this figure only; it counts every completed task in the list.
    summary.completedTasksCount = 0;
    for (const FocusTask& task : workspace().data().tasks)
        summary.completedTasksCount += task.completed ? 1 : 0;
    Shown now { lookNow(),
        { QString::number(summary.totalFocusMinutes) + QStringLiteral("m"), QString::number(summary.completedRounds),
            QString::number(summary.completedTasksCount),
            QString::number(summary.activeDaysCount) + QStringLiteral("/7") },
        today::bestDayText(summary).value_or(QString()) };
    if (showsAlready(m_shown, std::move(now)))
        return;
    setTrailing(m_shown->bestDay);
    QWidget* body = freshBody();
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // Values and labels are shown as they are, not looked up as translations.
    const std::pair<QString, QString> metrics[] = {
        { m_shown->values[0], QStringLiteral("Focus") },
        { m_shown->values[1], QStringLiteral("Rounds") },
        { m_shown->values[2], QStringLiteral("Done") },
        { m_shown->values[3], QStringLiteral("Days") },
    };
    for (const auto& [value, label] : metrics) {
        auto* metric = new QWidget(body);
        metric->setObjectName(QStringLiteral("metric:") + label);
        auto* lines = new QVBoxLayout(metric);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(2);
        auto* v = new TodayLabel(value, KavoriFont::ui(16, QFont::DemiBold), kavoriInk, metric);
        v->setObjectName(QStringLiteral("value"));
        v->setFixedDigits(true);
        lines->addWidget(v);
        lines->addWidget(new TodayLabel(label, KavoriFont::ui(11, QFont::Normal), kavoriInkSoft, metric));
        row->addWidget(metric, 1);
    }
}

} // namespace kavori
