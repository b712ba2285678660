/*
 * Edits one note whose text lives in a NoteToSelfDraft that the card refers to but does not own.
 * Typing goes from the editor into the draft; clearing, or the draft's replaced signal, goes back
 * through showDraft(). The card paints its own rounded panel behind the transparent editor.
 */
#include "NoteToSelfCard.h"

#include "NoteToSelfDraft.h"
#include "TodayLabel.h"
#include "TodayPieces.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/Painting.h"
#include "core/workspace/Workspace.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace kavori {

NoteToSelfCard::NoteToSelfCard(Workspace& workspace, NoteToSelfDraft& draft, QWidget* parent)
    : QWidget(parent)
    , m_workspace(workspace)
    , m_draft(draft)
{
    setObjectName(QStringLiteral("card:noteToSelf"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(18, 18, 18, 18);
    column->setSpacing(10);
    auto* header = new QWidget(this);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(0, 0, 0, 0);
    headerRow->setSpacing(6);
    // The symbol's colour function keeps this pointer and reads the accent name at each call, so
    // the workspace must outlive the symbol.
    Workspace* w = &workspace;
    headerRow->addWidget(todaypieces::symbol(
        QStringLiteral("note.text"), 12,
        [w](ColorScheme s) { return accent::color(accent::resolve(w->data().accentName), s); }, header));
    headerRow->addWidget(
        new TodayLabel(tr("Note to self"), KavoriFont::ui(12, QFont::DemiBold), kavoriInkSoft, header));
    headerRow->addStretch();
    m_clear = KavoriButton::quiet(tr("Clear"), 11.5, header);
    headerRow->addWidget(m_clear);
    column->addWidget(header);

    m_editor = new QPlainTextEdit(this);
    m_editor->setObjectName(QStringLiteral("noteEditor"));
    m_editor->setFrameShape(QFrame::NoFrame);
    m_editor->setFont(KavoriFont::ui(13.5, QFont::Normal));
    m_editor->setPlaceholderText(tr("Jot a quiet reminder or intention for today…"));
    m_editor->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; }"));
    m_editor->viewport()->setAutoFillBackground(false);
    m_editor->setMinimumHeight(68);
    m_editor->setMaximumHeight(120);
    // Tab moves on to the next widget instead of typing a tab into the note.
    m_editor->setTabChangesFocus(true);
    todaypieces::followInk(m_editor);
    column->addWidget(m_editor);

    // The draft is updated first, since the button's visibility is read from it.
    connect(m_editor, &QPlainTextEdit::textChanged, this, [this] {
        m_draft.edit(m_editor->toPlainText());
        m_clear->setVisible(!m_draft.text().isEmpty());
    });
    connect(m_clear, &QAbstractButton::clicked, this, [this] {
        m_draft.clear();
        showDraft();
    });
    connect(&m_draft, &NoteToSelfDraft::replaced, this, &NoteToSelfCard::showDraft);
    // The panel's colours depend on the scheme, so a change of appearance has to repaint it.
    connect(&Appearance::shared(), &Appearance::changed, this, qOverload<>(&QWidget::update));
    showDraft();
}

void NoteToSelfCard::refresh()
{
    // The text arrives through the draft's signal, so only the painted panel, with its accent
    // outline, needs renewing here.
    update();
}

void NoteToSelfCard::showDraft()
{
    // Setting equal text would still throw away the cursor position and undo history, so the
    // editor is left alone when it already matches.
    if (m_editor->toPlainText() != m_draft.text()) {
        // Keeps textChanged from sending the draft's own text back to it as an edit. The handler
        // that sets the Clear button is silenced too, which is why its visibility is set again
        // below.
        const QSignalBlocker block(m_editor);
        m_editor->setPlainText(m_draft.text());
        m_editor->moveCursor(QTextCursor::End);
    }
    m_clear->setVisible(!m_draft.text().isEmpty());
}

void NoteToSelfCard::paintEvent(QPaintEvent*)
{
    const ColorScheme scheme = Appearance::shared().scheme();
    const bool dark = scheme == ColorScheme::dark;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset centres the one-pixel outline inside the widget: at a width of 300 the
    // path runs from 0.5 to 299.5 and the stroke covers 0 to 300.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QPainterPath path = painting::roundedRect(r, 16);
    p.fillPath(path, dark ? QColor(36, 32, 28) : QColor(250, 245, 232));
    const QColor accentColor = accent::color(accent::resolve(m_workspace.data().accentName), scheme);
    p.setPen(QPen(withOpacity(accentColor, dark ? 0.25 : 0.18), 1));
    p.drawPath(path);
}

} // namespace kavori
