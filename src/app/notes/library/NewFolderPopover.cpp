/*
 * Lays out a small popup form for naming a folder and keeps it in step with the notes state.
 * Typing goes to the state first and sync() then reads it back, so the labels and buttons follow
 * the state, not the field. The form creates nothing itself: buttons and Return ask the state to
 * commit.
 */
#include "NewFolderPopover.h"

#include "NotesViewState.h"
#include "TextFieldWell.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/Painting.h"
#include "app/ui/TokenLabel.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace kavori {

NewFolderPopover::NewFolderPopover(NotesViewState& state, KavoriAccent accent, QWidget* parent)
    : QFrame(parent, Qt::Popup)
    , m_state(state)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedWidth(260);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(12);

    auto* heading = new QVBoxLayout;
    heading->setSpacing(2);
    m_title = new TokenLabel(QString(), KavoriFont::titleMedium(), kavoriInk, this);
    m_subtitle = new TokenLabel(QString(), KavoriFont::caption(), kavoriInkSoft, this);
    // With 14 taken from each side of 260, 232 is left for this line, so a long parent name is cut
    // short.
    m_subtitle->setElided(true);
    heading->addWidget(m_title);
    heading->addWidget(m_subtitle);
    column->addLayout(heading);

    auto* well = new TextFieldWell(8, QMargins(10, 8, 10, 8), KavoriFont::bodyMedium(), this);
    m_name = well->field();
    m_name->setPlaceholderText(tr("Folder name"));
    // Filled in before textChanged is connected: the handler runs sync(), which uses both buttons,
    // and they are not made until further down.
    m_name->setText(state.newFolderName());
    connect(m_name, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_state.setNewFolderName(text);
        sync();
    });
    connect(m_name, &QLineEdit::returnPressed, this, [this] { m_state.commitNewFolder(); });
    column->addWidget(well);

    auto* buttons = new QHBoxLayout;
    m_topLevel = KavoriButton::quiet(tr("Top level"), 12, this);
    connect(m_topLevel, &QAbstractButton::clicked, this, [this] { m_state.commitNewFolder(true); });
    buttons->addWidget(m_topLevel);
    buttons->addStretch(1);
    m_create = KavoriButton::primary(tr("Create"), accent, true, 0.0, this);
    connect(m_create, &QAbstractButton::clicked, this, [this] { m_state.commitNewFolder(); });
    buttons->addWidget(m_create);
    column->addLayout(buttons);

    sync();
    m_name->setFocus();
}

// Safe to repeat, but m_title, m_subtitle and both buttons must exist before the first call.
void NewFolderPopover::sync()
{
    const std::optional<NoteFolder> parent = m_state.newFolderParent();
    m_title->setText(parent ? tr("New subfolder") : tr("New folder"));
    m_subtitle->setVisible(parent.has_value());
    m_subtitle->setText(parent ? tr("Inside “%1”").arg(parent->name) : QString());
    m_topLevel->setVisible(parent.has_value());
    // Trimming is for this test alone: "  " disables both buttons, while " a " enables them and
    // stays untrimmed in the state.
    const bool blank = m_state.newFolderName().trimmed().isEmpty();
    m_topLevel->setEnabled(!blank);
    m_create->setEnabled(!blank);
}

void NewFolderPopover::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    painting::paintSheet(p, rect(), 12, Appearance::shared().scheme());
}

void NewFolderPopover::hideEvent(QHideEvent* event)
{
    QFrame::hideEvent(event);
    // A click outside closes the popover: the flag follows, the typed name stays.
    if (m_state.showingNewFolder()) {
        // Copied before the flag changes and written back after it, so the name survives whatever
        // lowering the flag does to it.
        const QString name = m_state.newFolderName();
        m_state.setShowingNewFolder(false);
        m_state.setNewFolderName(name);
    }
}

} // namespace kavori
