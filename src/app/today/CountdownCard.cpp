/*
 * Shows the nearest upcoming exam with its subject and days left, or a quiet message when there is
 * none. The constructor builds the widgets once; refresh() reduces the workspace to a Shown value
 * and, when it has changed, switches the same labels between the two states.
 */
#include "CountdownCard.h"

#include "TodayFormulas.h"
#include "TodayLabel.h"
#include "TodayPieces.h"
#include "app/ui/KavoriFont.h"
#include "core/workspace/Workspace.h"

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
    QWidget* body = addBody();
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    // Both symbols sit in the row, and refresh() shows one at a time; a hidden widget takes no
    // room in the layout.
    m_examSymbol = todaypieces::symbol(QStringLiteral("calendar.badge.clock"), 16, accentToken(), body);
    row->addWidget(m_examSymbol);
    m_idleSymbol = todaypieces::symbol(QStringLiteral("graduationcap"), 16, kavoriInkSoft, body);
    row->addWidget(m_idleSymbol);
    auto* text = new QWidget(body);
    auto* lines = new QVBoxLayout(text);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(2);
    m_first = new TodayLabel(QString(), KavoriFont::ui(14, QFont::DemiBold), kavoriInk, text);
    lines->addWidget(m_first);
    m_second = new TodayLabel(QString(), KavoriFont::ui(12, QFont::Normal), kavoriInkSoft, text);
    lines->addWidget(m_second);
    row->addWidget(text, 1);
    m_days = new TodayLabel(QString(), KavoriFont::ui(12.5, QFont::DemiBold), accentToken(), body);
    m_days->setObjectName(QStringLiteral("examDays"));
    m_days->setFixedDigits(true);
    row->addWidget(m_days);
    refresh();
}

void CountdownCard::refresh()
{
    const std::optional<Exam> exam = workspace().nextUpcomingExam();
    const std::optional<qint64> days = exam ? exam->daysRemaining(workspace().clock().now()) : std::nullopt;
    Shown now { lookNow() };
    // An exam without a day count is treated as no exam. The values follow the order of Shown's
    // fields, so a field added in between must be added here as well.
    if (exam && days)
        now = { now.look, true, exam->title, exam->subject, *days };
    // The day count is part of the comparison, so the same exam going from 5 days to 4 still
    // updates the card.
    if (showsAlready(m_shown, std::move(now)))
        return;
    const Shown& shown = *m_shown;
    m_examSymbol->setVisible(shown.hasExam);
    m_idleSymbol->setVisible(!shown.hasExam);
    m_days->setVisible(shown.hasExam);
    if (shown.hasExam) {
        // The labels serve both states, so each branch sets every font and colour that differs:
        // the first line is 14 here and 12 when idle. The second line's colour is the same in both
        // and stays as built.
        m_first->setTextFont(KavoriFont::ui(14, QFont::DemiBold));
        m_first->setColor(kavoriInk);
        m_first->setText(shown.title);
        m_second->setTextFont(KavoriFont::ui(12, QFont::Normal));
        m_second->setText(shown.subject);
        m_days->setText(today::examDayText(shown.days));
        return;
    }
    // Without an exam the emphasis turns round: the first line shrinks to a soft heading and the
    // second, at 13, carries the message.
    m_first->setTextFont(KavoriFont::ui(12, QFont::DemiBold));
    m_first->setColor(kavoriInkSoft);
    m_first->setText(tr("Exam countdown"));
    m_second->setTextFont(KavoriFont::ui(13, QFont::Normal));
    m_second->setText(tr("No upcoming exams scheduled."));
    m_days->setText(QString());
}

} // namespace kavori
