/*
 * Builds the form for a new notebook over a draft held by the notes state. Edits are written
 * straight to that draft, and sync() marks the cover and template the draft names, so a choice
 * takes the path from click to state to selection. Create and Return hand over to the state, which
 * reads its own draft; nothing is passed along.
 */
#include "NewNotebookSheet.h"

#include "CoverSwatchButton.h"
#include "NotesViewState.h"
#include "TextFieldWell.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/Painting.h"
#include "app/ui/PillSegments.h"
#include "app/ui/TokenLabel.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace kavori {

NewNotebookSheet::NewNotebookSheet(NotesViewState& state, KavoriAccent accent, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
{
    setFixedWidth(420);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(18);
    column->addWidget(new TokenLabel(tr("New notebook"), KavoriFont::titleLarge(), kavoriInk, this));

    auto* well = new TextFieldWell(10, QMargins(12, 10, 12, 10), KavoriFont::ui(14.5, QFont::Normal), this);
    m_title = well->field();
    m_title->setPlaceholderText(tr("Notebook title"));
    m_title->setText(state.draftTitle());
    // No sync() here, since the title affects neither the swatches nor the segments.
    connect(m_title, &QLineEdit::textChanged, this, [this](const QString& text) { m_state.setDraftTitle(text); });
    // The well is repainted on every change of text; qOverload picks the update() without
    // arguments, as QWidget has several.
    connect(m_title, &QLineEdit::textChanged, well, qOverload<>(&QWidget::update));
    column->addWidget(well);

    auto label = [this](const QString& text) { return new TokenLabel(text, 12, QFont::Medium, kavoriInkSoft, this); };
    auto* coverGroup = new QVBoxLayout;
    coverGroup->setSpacing(8);
    coverGroup->addWidget(label(tr("Cover")));
    auto* swatchRow = new QHBoxLayout;
    swatchRow->setSpacing(8); // the swatches hold room round them for growth and rings: the same pitch as ever
    for (const QString& cover : NotesViewState::covers()) {
        auto* swatch = new CoverSwatchButton(cover, this);
        // The cover is captured by value because the loop's reference is gone by the time a click
        // comes.
        connect(swatch, &QAbstractButton::clicked, this, [this, cover] {
            m_state.setDraftCover(cover);
            sync();
        });
        m_swatches.push_back(swatch);
        swatchRow->addWidget(swatch);
    }
    swatchRow->addStretch(1);
    coverGroup->addLayout(swatchRow);
    column->addLayout(coverGroup);

    auto* templateGroup = new QVBoxLayout;
    templateGroup->setSpacing(8);
    templateGroup->addWidget(label(tr("Page template")));
    m_templates = new PillSegments(this);
    QStringList labels;
    // Capitalises just the first letter for display, so "abc" shows as "Abc". The order stays that
    // of templates(), which lets an index stand for the name in both directions.
    for (const QString& name : NotesViewState::templates())
        labels << name.left(1).toUpper() + name.mid(1);
    m_templates->setOptions(labels);
    connect(m_templates, &PillSegments::activated, this, [this](int index) {
        // The stored name comes from templates(), not from the capitalised label; an index out of
        // range gives an empty string.
        m_state.setDraftTemplate(NotesViewState::templates().value(index));
        sync();
    });
    auto* templateRow = new QHBoxLayout;
    templateRow->addWidget(m_templates);
    templateRow->addStretch(1);
    templateGroup->addLayout(templateRow);
    column->addLayout(templateGroup);

    auto* buttons = new QHBoxLayout;
    // The 4 on top adds to the column's spacing of 18, setting the buttons 22 below the templates.
    buttons->setContentsMargins(0, 4, 0, 0);
    buttons->addStretch(1);
    m_cancel = KavoriButton::secondary(tr("Cancel"), false, this);
    connect(m_cancel, &QAbstractButton::clicked, this, [this] { m_state.setShowingNewNotebook(false); });
    buttons->addWidget(m_cancel);
    m_create = KavoriButton::primary(tr("Create"), accent, false, 0.0, this);
    connect(m_create, &QAbstractButton::clicked, this, [this] { m_state.createNotebookFromDraft(); });
    buttons->addWidget(m_create);
    column->addLayout(buttons);

    // Runs once the swatches and segments exist, so a draft kept from before shows its choices at
    // once.
    sync();
    m_title->setFocus();
}

void NewNotebookSheet::sync()
{
    // Every swatch is set, not just the clicked one, which clears the former choice; a draft cover
    // that matches no key leaves none selected.
    for (CoverSwatchButton* swatch : m_swatches)
        swatch->setSelected(swatch->key() == m_state.draftCover());
    // A template not in the list passes -1 as the index.
    m_templates->setSelectedIndex(int(NotesViewState::templates().indexOf(m_state.draftTemplate())));
}

// QLineEdit leaves Return and Escape unaccepted, so they travel up from the title field to this
// handler, and the field needs no returnPressed connection of its own. Handled keys return without
// calling the base class, which would ignore them and let them go on to the parent.
void NewNotebookSheet::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        m_state.createNotebookFromDraft();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        m_state.setShowingNewNotebook(false);
        return;
    }
    QWidget::keyPressEvent(event);
}

void NewNotebookSheet::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    painting::paintSheet(p, rect(), 16, Appearance::shared().scheme());
}

} // namespace kavori
