/*
 * Shows the trashed notebooks as rows in a popup, each with a button that asks the shared
 * NotesViewState to restore it. The state's changed signal leads back to refresh, which rebuilds
 * the rows from the workspace data, so a click never edits the list itself.
 */
#include "TrashPopover.h"

#include "NotesViewState.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/Painting.h"
#include "app/ui/TokenLabel.h"
#include "core/workspace/Workspace.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace kavori {

TrashPopover::TrashPopover(NotesViewState& state, QWidget* parent)
    : QFrame(parent, Qt::Popup)
    , m_state(state)
{
    // Whatever the sheet drawn in paintEvent leaves unpainted shows what lies behind the popup.
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedWidth(280);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(10);
    column->addWidget(new TokenLabel(tr("Trash"), KavoriFont::titleMedium(), kavoriInk, this));
    m_rows = new QWidget(this);
    auto* rows = new QVBoxLayout(m_rows);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(10);
    column->addWidget(m_rows);
    connect(&state, &NotesViewState::changed, this, &TrashPopover::refresh);
    refresh();
}

void TrashPopover::refresh()
{
    const auto& trashed = m_state.workspace().data().trashedNotebooks;
    QStringList keys;
    // The title is part of the key, so a rename rebuilds the rows as a new order does, while
    // unrelated state changes leave them alone.
    for (const Notebook& n : trashed)
        keys << n.id + u'\x1f' + n.title;
    if (keys == m_keys)
        return;
    m_keys = keys;
    QLayout* rows = m_rows->layout();
    // takeAt hands over the layout item but not its widget, so both are deleted.
    while (QLayoutItem* item = rows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const Notebook& n : trashed) {
        auto* row = new QWidget(m_rows);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(12);
        auto* title = new TokenLabel(n.title, KavoriFont::bodyMedium(), kavoriInk, row);
        title->setElided(true);
        line->addWidget(title, 1);
        auto* restore = KavoriButton::quiet(tr("Restore"), 12.5, row);
        restore->setObjectName(QStringLiteral("restore:") + n.id);
        // Copied for the click handler, which outlives this loop's reference into the list.
        const QString id = n.id;
        connect(restore, &QAbstractButton::clicked, this, [this, id] { m_state.restoreNotebook(id); });
        line->addWidget(restore);
        rows->addWidget(row);
    }
    adjustSize();
}

KavoriButton* TrashPopover::restoreButton(const QString& notebookID) const
{
    // Finds the button by the name refresh gave it; the pointer lasts only until the next rebuild.
    return m_rows->findChild<KavoriButton*>(QStringLiteral("restore:") + notebookID);
}

int TrashPopover::rowCount() const
{
    return m_rows->layout()->count();
}

void TrashPopover::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    painting::paintSheet(p, rect(), 12, Appearance::shared().scheme());
}

void TrashPopover::hideEvent(QHideEvent* event)
{
    QFrame::hideEvent(event);
    // A popup also closes on a click outside it, so the state is told here, however it was hidden.
    m_state.setShowingTrash(false);
}

} // namespace kavori
