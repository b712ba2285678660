#include "RecentSessionsCard.h"

#include "ProgressFigures.h"
#include "ProgressPaint.h"
#include "SessionListView.h"
#include "ui/KavoriFont.h"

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
    m_empty = new QWidget(this);
    m_empty->setMinimumHeight(150);
    auto* empty = new QVBoxLayout(m_empty);
    empty->setContentsMargins(0, 0, 0, 0);
    empty->setSpacing(6);
    m_emptyTitle = progressui::label(KavoriFont::bodyMedium(), m_empty);
    m_emptyTitle->setText(tr("No completed rounds yet."));
    m_emptyText = progressui::label(KavoriFont::caption(), m_empty);
    m_emptyText->setWordWrap(true);
    m_emptyText->setText(tr("Finish a focus round and it will show up here along with your streak."));
    empty->addWidget(m_emptyTitle);
    empty->addWidget(m_emptyText);
    empty->addStretch();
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
    m_total->setText(QString::number(recent.total) + QStringLiteral(" total"));
    m_list->setVisible(!recent.rows.empty());
    m_empty->setVisible(recent.rows.empty());
    m_list->setRows(std::move(recent.rows));
    m_list->update();
}

QString RecentSessionsCard::totalText() const
{
    return m_total->isVisibleTo(this) ? m_total->text() : QString();
}

} // namespace kavori
