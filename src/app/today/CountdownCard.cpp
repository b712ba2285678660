#include "CountdownCard.h"

#include "TodayFormulas.h"
#include "TodayLabel.h"
#include "TodayPieces.h"
#include "ui/KavoriFont.h"
#include "workspace/Workspace.h"

#include <QHBoxLayout>
#include <QLayout>
#include <QVBoxLayout>

namespace kavori {

CountdownCard::CountdownCard(const TodayCardContext& context, QWidget* parent)
    : TodayCard(context, QString(), parent)
{
    setObjectName(QStringLiteral("card:countdown"));
    // This card draws its own two lines beside the symbol instead of the heading row.
    headingRow()->hide();
    refresh();
}

void CountdownCard::refresh()
{
    const std::optional<Exam> exam = workspace().nextUpcomingExam();
    const std::optional<qint64> days = exam ? exam->daysRemaining(workspace().clock().now()) : std::nullopt;
    Shown now { lookNow() };
    if (exam && days)
        now = { now.look, true, exam->title, exam->subject, *days };
    if (showsAlready(m_shown, std::move(now)))
        return;
    const Shown& shown = *m_shown;
    QWidget* body = freshBody();
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    auto* text = new QWidget(body);
    auto* lines = new QVBoxLayout(text);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(2);
    if (shown.hasExam) {
        row->addWidget(todaypieces::symbol(QStringLiteral("calendar.badge.clock"), 16, accentToken(), body));
        lines->addWidget(new TodayLabel(shown.title, KavoriFont::ui(14, QFont::DemiBold), kavoriInk, text));
        lines->addWidget(new TodayLabel(shown.subject, KavoriFont::ui(12, QFont::Normal), kavoriInkSoft, text));
        row->addWidget(text, 1);
        auto* dayText = new TodayLabel(
            today::examDayText(shown.days), KavoriFont::ui(12.5, QFont::DemiBold), accentToken(), body);
        dayText->setObjectName(QStringLiteral("examDays"));
        dayText->setFixedDigits(true);
        row->addWidget(dayText);
        return;
    }
    row->addWidget(todaypieces::symbol(QStringLiteral("graduationcap"), 16, kavoriInkSoft, body));
    lines->addWidget(new TodayLabel(tr("Exam countdown"), KavoriFont::ui(12, QFont::DemiBold), kavoriInkSoft, text));
    lines->addWidget(
        new TodayLabel(tr("No upcoming exams scheduled."), KavoriFont::ui(13, QFont::Normal), kavoriInkSoft, text));
    row->addWidget(text, 1);
}

} // namespace kavori
