/*
 * Shows the recent focus rounds of a snapshot with their total, or an explanation when there are
 * none. The constructor builds the list and the empty state alike, and setSnapshot shows one of
 * the two. The snapshot isn't kept, so the colours too are renewed only by calling setSnapshot
 * again.
 */
#include "RecentSessionsCard.h"

#include "ProgressFigures.h"
#include "ProgressPaint.h"
#include "SessionListView.h"
#include "app/ui/KavoriFont.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kavori {

RecentSessionsCard::RecentSessionsCard(QWidget* parent)
    : KavoriCard(parent)
{
    setObjectName(QStringLiteral("recentSessionsCard"));
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    m_title = progressui::label(KavoriFont::caption(), header);
    m_title->setText(tr("Recent sessions"));
    m_total = progressui::label(KavoriFont::caption(), header);
    row->addWidget(m_title);
    row->addStretch();
    row->addWidget(m_total);
    contentLayout()->addWidget(header);

    m_list = new SessionListView(SessionListView::Look::recent, this);
    m_list->setMinimumHeight(150);
    contentLayout()->addWidget(m_list);
    m_empty = progressui::emptyState(tr("No completed rounds yet."),
        tr("Finish a focus round and it will show up here along with your streak."), m_emptyTitle, m_emptyText, this);
    contentLayout()->addWidget(m_empty);
}

void RecentSessionsCard::setSnapshot(const WorkspaceSnapshot& snapshot)
{
    const ColorScheme s = progressui::scheme();
    progress::RecentSessions recent = progress::recentSessions(snapshot);
    for (QLabel* l : { m_title, m_total, m_emptyText })
        progressui::setColor(l, kavoriInkSoft(s));
    progressui::setColor(m_emptyTitle, kavoriInk(s));
    m_total->setVisible(recent.total > 0);
    m_total->setText(tr("%n total", nullptr, int(recent.total)));
    m_list->setVisible(!recent.rows.empty());
    m_empty->setVisible(recent.rows.empty());
    // Moves the rows away, so the checks for empty have to come before it.
    m_list->setRows(std::move(recent.rows));
    // setRows returns early when the rows are equal, so a changed colour scheme needs this
    // repaint.
    m_list->update();
}

QString RecentSessionsCard::totalText() const
{
    // isVisibleTo ignores whether the card itself is on screen, so a hidden card still gives its
    // total.
    return m_total->isVisibleTo(this) ? m_total->text() : QString();
}

} // namespace kavori
