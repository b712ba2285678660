/*
 * Joins a text editor and a list into one flow: typed text is split into rows of the model, and a
 * row leaves either as a task in the workspace or by being dropped. Clicks on the painted row
 * buttons and key presses on the list end in the same sendToToday, sendToLater and remove methods,
 * so both routes behave alike. Splitting and sending follow the brainDump functions, while this
 * class looks after the widgets. A change in the number of rows has to be followed by updateList,
 * which shows, hides and sizes the list.
 */
#include "BrainDumpView.h"

#include "BrainDumpItemModel.h"
#include "BrainDumpRowDelegate.h"
#include "BrainDumpRules.h"
#include "ToolPaint.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriCard.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriInsetDivider.h"
#include "app/ui/KavoriWell.h"
#include "app/ui/PaintedList.h"
#include "app/ui/TokenLabel.h"
#include "core/workspace/Workspace.h"

#include <QKeyEvent>
#include <QListView>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <algorithm>

namespace kavori {

// The order matters towards the end: updateList uses the divider, the list and the model, so it
// runs once all three exist.
BrainDumpView::BrainDumpView(Workspace& workspace, KavoriAccent accent, DayCalendar calendar, QWidget* parent)
    : QWidget(parent)
    , m_workspace(workspace)
    , m_calendar(std::move(calendar))
{
    setObjectName(QStringLiteral("brainDump"));
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    auto* card = new KavoriCard(this);
    page->addWidget(card, 1);

    card->addWidget(new TokenLabel(tr("Brain dump"), KavoriFont::titleMedium(), kavoriInk, card));
    auto* hint
        = new TokenLabel(tr("Type everything on your mind — one thought per line — then sort into Today or Later."),
            KavoriFont::bodyMedium(), kavoriInkSoft, card);
    hint->setWordWrap(true);
    card->contentLayout()->addWidget(hint);

    auto* well = new KavoriWell(12, card);
    auto* wellLayout = new QVBoxLayout(well);
    wellLayout->setContentsMargins(10, 10, 10, 10);
    m_editor = new QPlainTextEdit(well);
    m_editor->setObjectName(QStringLiteral("brainDumpEditor"));
    m_editor->setFrameShape(QFrame::NoFrame);
    m_editor->setFont(KavoriFont::bodyMedium());
    // The editor and its viewport both give up their own background so that the rounded well
    // behind them shows through.
    m_editor->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; }"));
    m_editor->viewport()->setAutoFillBackground(false);
    // Tab moves on to the next widget instead of typing a tab character, so keyboard users can
    // leave the editor.
    m_editor->setTabChangesFocus(true);
    m_editor->setAccessibleName(tr("Brain dump"));
    toolPaint::followInk(m_editor);
    wellLayout->addWidget(m_editor);
    well->setMinimumHeight(110);
    well->setMaximumHeight(180);
    card->contentLayout()->addWidget(well);

    m_prepare = KavoriButton::primary(tr("Prepare to sort"), accent, false, std::nullopt, card);
    // The editor starts empty and has not reported a change yet, so the button's first state is
    // set by hand; after that textChanged keeps it right.
    m_prepare->setEnabled(false);
    card->contentLayout()->addWidget(m_prepare, 0, Qt::AlignLeading);

    m_rule = new KavoriInsetDivider(0, card);
    card->contentLayout()->addWidget(m_rule);
    m_model = new BrainDumpItemModel(this);
    m_delegate = new BrainDumpRowDelegate;
    m_list = paintedList(m_model, m_delegate, card);
    m_list->setObjectName(QStringLiteral("brainDumpItems"));
    m_list->setAccessibleName(tr("Thoughts to sort"));
    // Lets this view see the list's key presses first, without a list subclass of its own.
    m_list->installEventFilter(this);
    card->contentLayout()->addWidget(m_list, 1);
    page->addStretch(0);

    connect(m_editor, &QPlainTextEdit::textChanged, this,
        [this] { m_prepare->setEnabled(brainDump::canPrepare(m_editor->toPlainText())); });
    connect(m_prepare, &QAbstractButton::clicked, this, &BrainDumpView::prepare);
    connect(m_delegate, &BrainDumpRowDelegate::todayRequested, this, &BrainDumpView::sendToToday);
    connect(m_delegate, &BrainDumpRowDelegate::laterRequested, this, &BrainDumpView::sendToLater);
    connect(m_delegate, &BrainDumpRowDelegate::removeRequested, this, &BrainDumpView::remove);
    // The delegate reads the colour scheme each time it paints, so a repaint of the viewport is
    // enough to show a new one.
    connect(&Appearance::shared(), &Appearance::changed, m_list->viewport(), qOverload<>(&QWidget::update));
    updateList();
}

// Checks the text again because this can be called without the button. Clearing the editor fires
// textChanged, which disables the button. New rows go after those still waiting, so several rounds
// of typing add up.
void BrainDumpView::prepare()
{
    const QString text = m_editor->toPlainText();
    if (!brainDump::canPrepare(text))
        return;
    m_model->append(brainDump::splitThoughts(text));
    m_editor->clear();
    updateList();
}

void BrainDumpView::sendToToday(int row)
{
    send(row, false);
}

void BrainDumpView::sendToLater(int row)
{
    send(row, true);
}

void BrainDumpView::send(int row, bool later)
{
    // The row comes from outside, and reading the item list with a row out of range is not
    // allowed, so such a row is ignored here.
    if (row < 0 || row >= m_model->rowCount())
        return;
    const auto to = later ? brainDump::SendTo::later : brainDump::SendTo::today;
    // A line of quick-add words alone ("#Math 30m") makes no task; it stays so the thought is kept.
    if (!brainDump::send(m_workspace, m_model->items().at(row), to, m_workspace.clock().now(), m_calendar))
        return;
    remove(row);
}

// With three rows, removing row 1 makes the former row 2 current, now at row 1; removing the last
// row, 2, falls back to row 1, as min(2, 1) gives. When the list becomes empty no row is made
// current and updateList hides it.
void BrainDumpView::remove(int row)
{
    m_model->removeAt(row);
    // The next thought takes the sorted one's place, so sorting by keyboard runs down the list
    // (left alone, the list would step back up a row).
    if (const int rows = m_model->rowCount(); rows > 0)
        m_list->setCurrentIndex(m_model->index(std::min(row, rows - 1)));
    updateList();
}

void BrainDumpView::updateList()
{
    const int rows = m_model->rowCount();
    m_rule->setVisible(rows > 0);
    m_list->setVisible(rows > 0);
    // As tall as its rows up to the space the page offers; then it scrolls.
    m_list->setMinimumHeight(std::min(rows, 4) * BrainDumpRowDelegate::rowHeight);
    // Two rows give a minimum of 72 and a maximum of 74; six rows give 144, as the minimum stops
    // growing at four rows, and 218. Between the two the layout decides.
    m_list->setMaximumHeight(rows * BrainDumpRowDelegate::rowHeight + 2);
    // Makes the first row current when none is, so that the list's keys have a row to act on.
    if (rows > 0 && !m_list->currentIndex().isValid())
        m_list->setCurrentIndex(m_model->index(0));
}

// Returning true keeps a handled key from the list's own key handling. Keys and modifier
// combinations not matched here go on to the list as usual.
bool BrainDumpView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // An invalid current index gives row -1, and the key is then left to the list.
        const int row = m_list->currentIndex().row();
        // Enter on the number pad carries the keypad modifier; masking it out lets that key count
        // as plain Enter.
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if (row < 0)
            return false;
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && mods == Qt::NoModifier) {
            sendToToday(row);
            return true;
        }
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && mods == Qt::ShiftModifier) {
            sendToLater(row);
            return true;
        }
        if ((key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace) && mods == Qt::NoModifier) {
            remove(row);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace kavori
