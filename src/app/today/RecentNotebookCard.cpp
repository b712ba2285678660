/*
 * Shows one notebook with its cover, title and page count, or a sentence when there is none. The
 * constructor builds both forms once; refresh() copies the most recently updated notebook into
 * m_shown, then shows one form and hides the other. The swatch's painter and the button's handler
 * read m_shown when they run, so they follow a refresh without being set up again.
 */
#include "RecentNotebookCard.h"

#include "TodayFormulas.h"
#include "TodayLabel.h"
#include "TodayPieces.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "core/workspace/Workspace.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kavori {

RecentNotebookCard::RecentNotebookCard(const TodayCardContext& context, QWidget* parent)
    : TodayCard(context, tr("Recent notebook"), parent)
{
    setObjectName(QStringLiteral("card:notebook"));
    QWidget* body = addBody();
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    m_empty = new TodayLabel(
        tr("Create a notebook in Notes to jump back in here."), KavoriFont::ui(13, QFont::Normal), kavoriInkSoft, body);
    m_empty->setWordWrap(true);
    row->addWidget(m_empty, 1);
    // The cover is read when the swatch paints.
    m_swatch = todaypieces::well(
        7, [this](ColorScheme) { return notebookCover(m_shown && m_shown->book ? m_shown->book->cover : QString()); },
        kavoriOutline, body);
    m_swatch->setFixedSize(34, 42);
    row->addWidget(m_swatch);
    // The two lines share a widget so that one setVisible() call hides both.
    m_text = new QWidget(body);
    auto* lines = new QVBoxLayout(m_text);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(2);
    m_title = new TodayLabel(QString(), KavoriFont::ui(14, QFont::DemiBold), kavoriInk, m_text);
    m_title->setObjectName(QStringLiteral("notebookTitle"));
    lines->addWidget(m_title);
    m_pages = new TodayLabel(QString(), KavoriFont::ui(12, QFont::Normal), kavoriInkSoft, m_text);
    lines->addWidget(m_pages);
    row->addWidget(m_text, 1);
    m_open = KavoriButton::secondary(tr("Open"), true, body);
    m_open->setObjectName(QStringLiteral("openNotebook"));
    connect(m_open, &QAbstractButton::clicked, this, [this] {
        // Calling an empty std::function throws, so an unset callback is checked for first.
        if (m_shown && m_shown->book && this->context().openNotebook)
            this->context().openNotebook(m_shown->book->id, 0);
    });
    row->addWidget(m_open);
    refresh();
}

void RecentNotebookCard::refresh()
{
    Shown now { lookNow() };
    // The fields are copied because the returned pointer leads into the workspace's own list and
    // cannot be kept across changes.
    if (const Notebook* notebook = today::mostRecentNotebook(workspace().data().notebooks))
        now.book = Book { notebook->id, notebook->title, notebook->cover, qint64(notebook->pages.size()) };
    if (showsAlready(m_shown, std::move(now)))
        return;
    // showsAlready() has just stored the new value, so m_shown is set here even on the first
    // refresh.
    const std::optional<Book>& notebook = m_shown->book;
    m_empty->setVisible(!notebook);
    for (QWidget* w : { m_swatch, m_text, static_cast<QWidget*>(m_open) })
        w->setVisible(notebook.has_value());
    if (!notebook)
        return;
    m_title->setText(notebook->title);
    m_pages->setText(today::pageCountText(notebook->pages));
    // The cover is not passed to the swatch; a repaint makes it read the new one.
    m_swatch->update();
}

} // namespace kavori
