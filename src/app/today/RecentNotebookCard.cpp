#include "RecentNotebookCard.h"

#include "TodayFormulas.h"
#include "TodayLabel.h"
#include "TodayPieces.h"
#include "ui/KavoriButton.h"
#include "ui/KavoriFont.h"
#include "workspace/Workspace.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kavori {

RecentNotebookCard::RecentNotebookCard(const TodayCardContext& context, QWidget* parent)
    : TodayCard(context, tr("Recent notebook"), parent)
{
    setObjectName(QStringLiteral("card:notebook"));
    refresh();
}

void RecentNotebookCard::refresh()
{
    Shown now { lookNow() };
    if (const Notebook* notebook = today::mostRecentNotebook(workspace().data().notebooks))
        now.book = Book { notebook->id, notebook->title, notebook->cover, qint64(notebook->pages.size()) };
    if (showsAlready(m_shown, std::move(now)))
        return;
    QWidget* body = freshBody();
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    const std::optional<Book>& notebook = m_shown->book;
    if (!notebook) {
        auto* empty = new TodayLabel(tr("Create a notebook in Notes to jump back in here."),
            KavoriFont::ui(13, QFont::Normal), kavoriInkSoft, body);
        empty->setWordWrap(true);
        row->addWidget(empty, 1);
        return;
    }
    const QString cover = notebook->cover;
    QWidget* swatch = todaypieces::well(
        7, [cover](ColorScheme) { return notebookCover(cover); }, kavoriOutline, body);
    swatch->setFixedSize(34, 42);
    row->addWidget(swatch);
    auto* text = new QWidget(body);
    auto* lines = new QVBoxLayout(text);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(2);
    auto* title = new TodayLabel(notebook->title, KavoriFont::ui(14, QFont::DemiBold), kavoriInk, text);
    title->setObjectName(QStringLiteral("notebookTitle"));
    lines->addWidget(title);
    lines->addWidget(
        new TodayLabel(today::pageCountText(notebook->pages), KavoriFont::ui(12, QFont::Normal), kavoriInkSoft, text));
    row->addWidget(text, 1);
    KavoriButton* open = KavoriButton::secondary(tr("Open"), true, body);
    open->setObjectName(QStringLiteral("openNotebook"));
    const QString id = notebook->id;
    connect(open, &QAbstractButton::clicked, this, [this, id] {
        if (context().openNotebook)
            context().openNotebook(id, 0);
    });
    row->addWidget(open);
}

} // namespace kavori
