/*
 * Runs a modal sheet for editing one text box's text and its bold, italic and underline flags. The
 * constructor fills the widgets from a copy of the box; after that, edits live only in the
 * widgets, so text() and the style getters read them directly, while box() still returns the
 * values the sheet opened with. The buttons and Ctrl+Return end in finish(), which records the
 * choice and closes the dialog. A caller reads choice() first and then takes the edited values
 * from the getters.
 */
#include "app/notes/page/TextBoxEditorSheet.h"

#include "app/notes/page/NotebookPageRules.h"
#include "app/notes/page/PageIcons.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/PlainText.h"
#include "app/ui/TokenLabel.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

namespace kavori {

namespace {

// The label is drawn in the style it switches, and active sets the starting state. Tab-only focus
// means a mouse click on a toggle leaves the keyboard in the editor, so typing can go on at once.
QPushButton* styleToggle(const QString& label, QFont::Weight weight, bool italic, bool underline, const QString& help,
    bool active, QWidget* parent)
{
    auto* button = new QPushButton(label, parent);
    QFont font = KavoriFont::ui(12.5, weight);
    font.setItalic(italic);
    font.setUnderline(underline);
    button->setFont(font);
    button->setCheckable(true);
    button->setChecked(active);
    button->setFixedSize(28, 26);
    button->setFocusPolicy(Qt::TabFocus);
    plainText::setToolTip(button, help);
    return button;
}

} // namespace

// The style flags of the box are optional, and an unset one opens as an unchecked toggle.
// isBold(), isItalic() and isUnderline() therefore answer false for it, and only box() still tells
// unset from false.
TextBoxEditorSheet::TextBoxEditorSheet(const TextBox& box, KavoriAccent accent, QWidget* parent)
    : QDialog(parent)
    , m_box(box)
    , m_accent(accent)
    , m_editor(new QPlainTextEdit(this))
    , m_bold(styleToggle(QStringLiteral("B"), QFont::Bold, false, false, tr("Bold"), box.isBold.value_or(false), this))
    , m_italic(styleToggle(
          QStringLiteral("I"), QFont::Medium, true, false, tr("Italic"), box.isItalic.value_or(false), this))
    , m_underline(styleToggle(
          QStringLiteral("U"), QFont::Medium, false, true, tr("Underline"), box.isUnderline.value_or(false), this))
    , m_bullet(KavoriButton::icon(QStringLiteral("list.bullet"), 26, 12, this))
    , m_number(KavoriButton::icon(QStringLiteral("list.number"), 26, 12, this))
    , m_delete(KavoriButton::quiet(tr("Delete box"), 13, this))
    , m_cancel(KavoriButton::secondary(tr("Cancel"), false, this))
    , m_save(KavoriButton::primary(tr("Save"), accent, false, 0, this))
{
    ensurePageIcons();
    setWindowTitle(tr("Edit text box"));
    setModal(true);
    setFixedWidth(440);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(14);

    auto* title = new QLabel(tr("Edit text box"), this);
    title->setFont(KavoriFont::titleLarge());
    title->setObjectName(QStringLiteral("sheetTitle"));
    column->addWidget(title);

    auto* format = new QHBoxLayout;
    format->setSpacing(6);
    format->addWidget(m_bold);
    format->addWidget(m_italic);
    format->addWidget(m_underline);
    format->addSpacing(4 + 1 + 4); // the separator, painted
    format->addWidget(m_bullet);
    format->addWidget(m_number);
    format->addStretch(1);
    column->addLayout(format);
    plainText::setToolTip(m_bullet, tr("Insert bullet item"));
    plainText::setToolTip(m_number, tr("Insert numbered item"));

    // Set as plain text, so anything in the box that looks like markup is shown and edited
    // literally.
    m_editor->setPlainText(box.text);
    m_editor->setFont(KavoriFont::bodyMedium());
    // The 20 makes room for the 10px padding above and below the text that applyAppearance() sets,
    // which leaves 120 for the text itself.
    m_editor->setMinimumHeight(120 + 20);
    m_editor->setFrameShape(QFrame::NoFrame);
    column->addWidget(m_editor, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_delete);
    buttons->addStretch(1);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_save);
    column->addLayout(buttons);
    // A text box holds several lines, so Return stays in the text and saving takes Ctrl+Return.
    m_keysHint = new TokenLabel(tr("Return starts a new line · %1 saves · %2 cancels")
                                    .arg(QKeySequence(Qt::CTRL | Qt::Key_Return).toString(QKeySequence::NativeText),
                                        QKeySequence(Qt::Key_Escape).toString(QKeySequence::NativeText)),
        KavoriFont::caption(), kavoriInkSoft, this);
    m_keysHint->setObjectName(QStringLiteral("keysHint"));
    column->addWidget(m_keysHint);

    // Both list buttons share appendListLine() and differ only in the prefix; the number button
    // passes the same "1. " on each click.
    connect(m_bullet, &QAbstractButton::clicked, this, [this] { appendListLine(QStringLiteral("• ")); });
    connect(m_number, &QAbstractButton::clicked, this, [this] { appendListLine(QStringLiteral("1. ")); });
    connect(m_save, &QAbstractButton::clicked, this, [this] { finish(Choice::save); });
    connect(m_delete, &QAbstractButton::clicked, this, [this] { finish(Choice::deleteBox); });
    connect(m_cancel, &QAbstractButton::clicked, this, [this] { finish(Choice::cancel); });
    // Return writes a line break in the text; Ctrl+Return saves (see eventFilter).
    m_editor->installEventFilter(this);
    // The first applyAppearance() has to follow the building of the title, which it looks up by
    // object name.
    connect(&Appearance::shared(), &Appearance::changed, this, &TextBoxEditorSheet::applyAppearance);
    applyAppearance();
    m_editor->setFocus();
    m_editor->moveCursor(QTextCursor::End);
}

QString TextBoxEditorSheet::keysHintText() const
{
    return m_keysHint->text();
}

QString TextBoxEditorSheet::text() const
{
    return m_editor->toPlainText();
}

bool TextBoxEditorSheet::isBold() const
{
    return m_bold->isChecked();
}

bool TextBoxEditorSheet::isItalic() const
{
    return m_italic->isChecked();
}

bool TextBoxEditorSheet::isUnderline() const
{
    return m_underline->isChecked();
}

void TextBoxEditorSheet::appendListLine(const QString& prefix)
{
    // Always at the end of the text, wherever the insertion point is.
    m_editor->setPlainText(notebookPageRules::appendListLine(m_editor->toPlainText(), prefix));
    // setPlainText() replaces the whole document, which resets the cursor and the undo history.
    // The cursor is put back at the end so that typing continues on the new list line, and the
    // focus returns from the button to the editor.
    m_editor->moveCursor(QTextCursor::End);
    m_editor->setFocus();
}

bool TextBoxEditorSheet::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_editor && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Key_Enter is the keypad key. The modifiers are tested as a bit, so Ctrl+Shift+Return
        // saves as well. Returning true keeps the key from the editor, which would otherwise
        // handle it too; a plain Return falls through and breaks the line.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && (key->modifiers() & Qt::ControlModifier)) {
            finish(Choice::save);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TextBoxEditorSheet::finish(Choice choice)
{
    // Stored before accept() or reject(), because these emit the dialog's signals and a slot may
    // read choice() at once. Saving and deleting both accept, so the result code alone cannot tell
    // them apart. Escape reaches QDialog's own reject() without passing here, and m_choice then
    // keeps its initial cancel.
    m_choice = choice;
    if (choice == Choice::cancel)
        reject();
    else
        accept();
}

// The style sheets carry fixed colour values, so they are built again on each change of
// appearance. QColor::name() writes #rrggbb without alpha, so a translucent colour would come out
// opaque here.
void TextBoxEditorSheet::applyAppearance()
{
    const ColorScheme scheme = Appearance::shared().scheme();
    const QColor accent = accent::color(m_accent, scheme);
    const QString toggles
        = QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 7px; }"
                         "QPushButton:checked { background: %3; color: %4; }")
              .arg(
                  kavoriContainerHigh(scheme).name(), kavoriInk(scheme).name(), accent.name(), onAccent(scheme).name());
    for (QPushButton* b : { m_bold, m_italic, m_underline })
        b->setStyleSheet(toggles);
    m_editor->setStyleSheet(
        QStringLiteral("QPlainTextEdit { background: %1; color: %2; border-radius: 10px; padding: 10px; }")
            .arg(kavoriContainerHigh(scheme).name(), kavoriInk(scheme).name()));
    if (auto* title = findChild<QLabel*>(QStringLiteral("sheetTitle"))) {
        QPalette palette = title->palette();
        palette.setColor(QPalette::WindowText, kavoriInk(scheme));
        title->setPalette(palette);
    }
    // The paper and the separator are painted in paintEvent() from the current scheme, so they
    // need a repaint to follow the change.
    update();
}

void TextBoxEditorSheet::paintEvent(QPaintEvent*)
{
    const ColorScheme scheme = Appearance::shared().scheme();
    QPainter p(this);
    p.fillRect(rect(), kavoriPaper(scheme));
    // The separator between the style toggles and the list buttons.
    const QRect underline = m_underline->geometry();
    // The numbers repeat the format row: 6 is its spacing and 4 the first part of the 4 + 1 + 4
    // gap, so a change there must be made here too. With underline.right() at 119 the line is
    // drawn at x = 129, 18 high and centred on the toggle.
    p.fillRect(QRect(underline.right() + 6 + 4, underline.center().y() - 9, 1, 18), kavoriOutline(scheme));
}

} // namespace kavori
