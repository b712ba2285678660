/*
 * Turns the typed text and the workspace's state into one flat list of headings and pickable rows,
 * shown in a centred panel over a dimmed parent. Typing and workspace signals both lead to
 * updateResults, which refills the model, mends the keyboard's row and then sizes and centres the
 * panel. Clicks and list keys meet in pick, which runs one callback and then asks the owner to
 * close the palette. One event filter serves the parent, the panel, the list and its viewport, so
 * none of them needs a subclass here. List positions count headings while the public row numbers
 * do not, and rowIndex and currentRow translate between the two.
 */
#include "CommandPaletteView.h"

#include "PaletteRowDelegate.h"
#include "app/ui/Appearance.h"
#include "app/ui/Colors.h"
#include "app/ui/KavoriAccent.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriIcons.h"
#include "app/ui/Painting.h"
#include "core/workspace/Workspace.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

namespace kavori {

namespace {

// The backdrop's darkness once the palette is in.
constexpr qreal backdropAlpha = 0.28;

constexpr qreal panelWidth = 520;
// Longer results scroll inside this height instead of making the panel taller.
constexpr int resultsMaxHeight = 320;

ColorScheme currentScheme()
{
    return Appearance::shared().scheme();
}

} // namespace

// Every widget made here hangs under the panel, and the model and the shortcut under the view, so
// all go with it. The workspace is held by reference and has to outlive the view.
CommandPaletteView::CommandPaletteView(Workspace& workspace, Callbacks callbacks, QWidget* parent)
    : QWidget(parent)
    , m_workspace(workspace)
    , m_callbacks(std::move(callbacks))
    // The panel's filter sees its children come before the list is made.
    , m_results(nullptr)
    , m_list(nullptr)
{
    setAttribute(Qt::WA_StyledBackground, false);
    if (parent) {
        setGeometry(parent->rect());
        // No layout holds this view, so the filter has to see the parent's resizes for the
        // backdrop to go on covering it.
        parent->installEventFilter(this);
    }

    m_panel = new QWidget(this);
    m_panel->setFixedWidth(int(panelWidth));
    m_panel->installEventFilter(this);
    auto* shadow = new QGraphicsDropShadowEffect(m_panel);
    // The alpha is cut, not rounded: 0.22 × 255 is 56.1 and gives 56.
    shadow->setColor(QColor(0, 0, 0, int(0.22 * 255)));
    shadow->setBlurRadius(28);
    shadow->setOffset(0, 12);
    m_panel->setGraphicsEffect(shadow);

    auto* column = new QVBoxLayout(m_panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The panel takes its size from its contents, so the fixed height that updateResults gives the
    // list also decides how tall the panel is.
    column->setSizeConstraint(QLayout::SetFixedSize);

    auto* searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(16, 16, 16, 16);
    searchRow->setSpacing(10);
    auto* glass = new QLabel(m_panel);
    glass->setObjectName(QStringLiteral("magnifier"));
    glass->setFixedSize(18, 18);
    searchRow->addWidget(glass);
    m_field = new QLineEdit(m_panel);
    m_field->setFrame(false);
    m_field->setPlaceholderText(tr("Search tasks, notebooks or jump to a view…"));
    m_field->setFont(KavoriFont::bodyLarge());
    // The row's other parts are taken off the panel's width: 32 for the side margins, 18 for the
    // magnifier, 20 for the two gaps and 40 left for the button, so 520 gives 410.
    m_field->setMinimumWidth(int(panelWidth) - 32 - 18 - 20 - 40);
    searchRow->addWidget(m_field, 1);
    m_esc = KavoriButton::quiet(QStringLiteral("Esc"), 12, m_panel);
    // Without focus of its own the button leaves the keyboard in the field when clicked, and Tab
    // goes past it straight to the list.
    m_esc->setFocusPolicy(Qt::NoFocus);
    connect(m_esc, &QAbstractButton::clicked, this, &CommandPaletteView::dismiss);
    searchRow->addWidget(m_esc);
    column->addLayout(searchRow);

    auto* divider = new QWidget(m_panel);
    divider->setObjectName(QStringLiteral("divider"));
    divider->setFixedHeight(1);
    // Drawn by the panel under it: an opaque child would be painted apart from the panel while
    // its entrance scales and fades it.
    column->addWidget(divider);

    m_results = new PaletteResultsModel(this);
    m_list = new QListView(m_panel);
    m_list->setModel(m_results);
    m_list->setItemDelegate(new PaletteRowDelegate(m_list));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The keyboard's row is the view's current index alone; nothing is ever selected, so code that
    // needs the row must not ask the selection.
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Reached with Tab like the rows it lists; a click picks a row without taking the field's focus.
    m_list->setFocusPolicy(Qt::TabFocus);
    m_list->setFixedWidth(int(panelWidth));
    // Without tracking, moves would arrive only while a button is held, and the filter could not
    // change the cursor over a row.
    m_list->setMouseTracking(true);
    m_list->viewport()->setAttribute(Qt::WA_Hover);
    // The panel's own surface shows through.
    m_list->setAutoFillBackground(false);
    m_list->viewport()->setAutoFillBackground(false);
    // Keys and focus changes reach the list itself but mouse moves reach its viewport, so both are
    // watched.
    m_list->installEventFilter(this);
    m_list->viewport()->installEventFilter(this);
    connect(m_list, &QAbstractItemView::clicked, this, &CommandPaletteView::pick);
    column->addWidget(m_list);
    setTabOrder(m_field, m_list);

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape works while the focus is on this view or anything inside it, such as the field or the
    // list, and not from elsewhere in the window.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &CommandPaletteView::dismiss);

    connect(m_field, &QLineEdit::textChanged, this, &CommandPaletteView::updateResults);
    connect(&m_workspace, &Workspace::dataChanged, this, &CommandPaletteView::updateResults);
    // A round that starts or ends while the palette is open adds or removes the "End round" row.
    connect(&m_workspace, &Workspace::midSessionChanged, this, &CommandPaletteView::updateResults);
    connect(&Appearance::shared(), &Appearance::changed, this, &CommandPaletteView::applyColors);
    // Has to follow the making of the magnifier and the divider, which it finds by object name and
    // uses at once.
    applyColors();
    updateResults();
}

QString CommandPaletteView::query() const
{
    return m_field->text();
}

QList<PaletteItem> CommandPaletteView::rows() const
{
    QList<PaletteItem> out;
    for (const PaletteItem& line : m_results->items()) {
        if (line.isPickable())
            out << line;
    }
    return out;
}

QStringList CommandPaletteView::headings() const
{
    QStringList out;
    for (const PaletteItem& line : m_results->items()) {
        if (!line.isPickable())
            out << line.title;
    }
    return out;
}

QModelIndex CommandPaletteView::rowIndex(int row) const
{
    for (int i = 0; i < m_results->rowCount(); ++i) {
        if (m_results->item(i).isPickable() && row-- == 0)
            return m_results->index(i);
    }
    return {};
}

int CommandPaletteView::currentRow() const
{
    const QModelIndex current = m_list->currentIndex();
    if (!current.isValid() || !m_results->item(current.row()).isPickable())
        return -1;
    int row = 0;
    for (int i = 0; i < current.row(); ++i)
        row += m_results->item(i).isPickable() ? 1 : 0;
    return row;
}

// Rebuilds all lines from scratch on every call. A section's heading is added only when the
// section has matches, so no heading is left without a reason, and the order of the blocks below
// is the order on screen.
void CommandPaletteView::updateResults()
{
    const PaletteMatches matches = palette::match(m_field->text(), m_workspace);
    std::vector<PaletteItem> lines;
    auto heading = [&lines](const QString& text) {
        PaletteItem line;
        line.kind = PaletteItem::Kind::heading;
        line.title = text;
        lines.push_back(std::move(line));
    };

    // The one command: a keyboard user's way to end a round from anywhere.
    const QString endRound = tr("End round");
    const QString query = m_field->text().trimmed();
    // Spaces alone count as nothing typed. The text is compared with the translated title, so in
    // English "ROUND" finds it. The check of onEndRound also serves pick, which calls it without
    // checking again.
    if (m_workspace.midSession() && m_callbacks.onEndRound
        && (query.isEmpty() || endRound.contains(query, Qt::CaseInsensitive))) {
        heading(tr("Timer"));
        PaletteItem line;
        line.kind = PaletteItem::Kind::command;
        line.title = endRound;
        line.symbol = QStringLiteral("stop.fill");
        lines.push_back(std::move(line));
    }
    if (!matches.tasks.empty()) {
        heading(tr("Tasks"));
        // However many tasks match, no more than shownTasks become rows.
        for (std::size_t i = 0; i < std::min(palette::shownTasks, matches.tasks.size()); ++i) {
            const FocusTask& task = matches.tasks[i];
            PaletteItem line;
            line.kind = PaletteItem::Kind::task;
            line.title = task.title;
            line.trailing = tr("Focus");
            line.completed = task.completed;
            // The id travels as text because a line has one key for tasks and notebooks alike;
            // pick turns it back into a QUuid.
            line.key = task.id.toString(QUuid::WithoutBraces);
            lines.push_back(std::move(line));
        }
    }
    if (!matches.notebooks.empty()) {
        heading(tr("Notebooks"));
        for (std::size_t i = 0; i < std::min(palette::shownNotebooks, matches.notebooks.size()); ++i) {
            const Notebook& notebook = matches.notebooks[i];
            PaletteItem line;
            line.kind = PaletteItem::Kind::notebook;
            line.title = notebook.title;
            line.trailing = tr("%n pages", nullptr, int(notebook.pages.size()));
            line.cover = notebook.cover;
            line.key = notebook.id;
            lines.push_back(std::move(line));
        }
    }
    // Worked out before the lines are moved into the model, as they can't be read here afterwards.
    const bool anyRow = std::any_of(lines.begin(), lines.end(), [](const PaletteItem& l) { return l.isPickable(); });
    m_results->setAccentName(m_workspace.data().accentName);
    m_results->setItems(std::move(lines));
    // The keyboard stays on its row when the row is still listed; where it was taken away it
    // moves to a row nearby, never onto a heading.
    const QModelIndex current = m_list->currentIndex();
    if (current.isValid() && !m_results->item(current.row()).isPickable()) {
        int row = nextPickable(current.row(), 1);
        if (row < 0)
            row = nextPickable(current.row(), -1);
        m_list->setCurrentIndex(row < 0 ? QModelIndex() : m_results->index(row));
    }
    // With nothing to pick, Tab stays with the field.
    m_list->setFocusPolicy(anyRow ? Qt::TabFocus : Qt::NoFocus);
    m_list->setFixedHeight(std::min(resultsMaxHeight, PaletteRowDelegate::listHeight(*m_results)));
    // Sized before it is centred, because the move reads the new size: a panel 520 wide in a view
    // 1120 wide starts at 300.
    m_panel->adjustSize();
    m_panel->move((width() - m_panel->width()) / 2, (height() - m_panel->height()) / 2);
}

// The line at from is not looked at itself, so it may lie just outside the list: -1 with step 1
// finds the first row, and the line count with step -1 finds the last. The step must not be 0, or
// the loop would stay on one heading for good.
int CommandPaletteView::nextPickable(int from, int step) const
{
    for (int row = from + step; row >= 0 && row < m_results->rowCount(); row += step) {
        if (m_results->item(row).isPickable())
            return row;
    }
    return -1;
}

void CommandPaletteView::pick(const QModelIndex& index)
{
    // The list reports clicks on headings too, and Return may come with no current row; neither
    // may close the palette.
    if (!index.isValid() || !m_results->item(index.row()).isPickable())
        return;
    // Copied, because a callback can change the workspace and so refill the model while the line
    // is still in use.
    const PaletteItem line = m_results->item(index.row());
    switch (line.kind) {
    case PaletteItem::Kind::command:
        m_callbacks.onEndRound();
        break;
    case PaletteItem::Kind::task:
        if (m_callbacks.onStartTask)
            m_callbacks.onStartTask(QUuid::fromString(line.key));
        break;
    case PaletteItem::Kind::notebook:
        if (m_callbacks.onOpenNotebook)
            m_callbacks.onOpenNotebook(line.key);
        else if (m_callbacks.onSelectTab)
            m_callbacks.onSelectTab(Destination::notes);
        break;
    case PaletteItem::Kind::heading:
        return;
    }
    // Runs after the callback, which therefore has to leave this view alive.
    dismiss();
}

// The result goes straight back from the event filter: true ends the key here, false lets the list
// handle it as usual. With no current row the position is -1, so Down or Tab goes to the first row
// and Up finds nothing.
bool CommandPaletteView::handleListKey(QKeyEvent* event)
{
    const int current = m_list->currentIndex().row();
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        pick(m_list->currentIndex());
        return true;
    case Qt::Key_Down:
        step = 1;
        break;
    case Qt::Key_Up:
        step = -1;
        break;
    case Qt::Key_Tab:
        // Past the last row Tab leaves the list as it would leave the last row.
        step = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier) ? 0 : 1;
        // Tab with Ctrl or Alt is never a step between rows, so it is passed on just like Tab on
        // the last row.
        if (step == 0 || nextPickable(current, 1) < 0)
            return false;
        break;
    case Qt::Key_Backtab:
        if (nextPickable(current, -1) < 0)
            return false;
        step = -1;
        break;
    default:
        return false;
    }
    const int row = nextPickable(current, step);
    // At either end an arrow key leaves the keyboard where it is, yet still counts as handled, so
    // the list's own key handling doesn't run as well.
    if (row >= 0)
        m_list->setCurrentIndex(m_results->index(row));
    return true;
}

void CommandPaletteView::applyColors()
{
    const ColorScheme scheme = currentScheme();
    auto* glass = m_panel->findChild<QLabel*>(QStringLiteral("magnifier"));
    // Drawn for the screen's pixel ratio, so that the icon stays sharp on a scaled display.
    glass->setPixmap(icons::icon(QStringLiteral("magnifyingglass"), kavoriInkSoft(scheme))
                         .pixmap(QSize(18, 18), devicePixelRatioF()));
    QPalette fieldPalette = m_field->palette();
    fieldPalette.setColor(QPalette::Base, Qt::transparent);
    fieldPalette.setColor(QPalette::Text, kavoriInk(scheme));
    fieldPalette.setColor(QPalette::PlaceholderText, kavoriInkSoft(scheme));
    m_field->setPalette(fieldPalette);
    auto* divider = m_panel->findChild<QWidget*>(QStringLiteral("divider"));
    QPalette dividerPalette = divider->palette();
    // The palette only stores the colour: the panel's paint in eventFilter reads it back and fills
    // the line.
    dividerPalette.setColor(QPalette::Window, kavoriOutline(scheme));
    divider->setPalette(dividerPalette);
    // A slim overlay-like bar in the ink colour, inside the panel's rounded corners.
    const QColor handle = withOpacity(kavoriInk(scheme), 0.25);
    m_list->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical { background: transparent; width: 10px; margin: 6px 3px 12px 0; }"
        "QScrollBar::handle:vertical { background: rgba(%1, %2, %3, %4); border-radius: 3px; min-height: 24px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }")
                              .arg(handle.red())
                              .arg(handle.green())
                              .arg(handle.blue())
                              .arg(handle.alpha()));
    m_list->viewport()->update();
    update();
}

// Only asks: the view neither hides nor deletes itself, so without onDismiss it stays open.
void CommandPaletteView::dismiss()
{
    if (m_callbacks.onDismiss)
        m_callbacks.onDismiss();
}

void CommandPaletteView::setBackdropOpacity(qreal opacity)
{
    opacity = std::clamp(opacity, 0.0, 1.0);
    if (opacity == m_backdropOpacity)
        return;
    // The last steps of a spring change no pixel of the dim: no repaint of the whole window for them.
    const bool same = qRound(backdropAlpha * 255 * opacity) == qRound(backdropAlpha * 255 * m_backdropOpacity);
    // Stored even when nothing is repainted. Each skipped step rounds to the same alpha as the one
    // before, so small steps can't add up to a change that is never painted.
    m_backdropOpacity = opacity;
    if (!same)
        update();
}

void CommandPaletteView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), withOpacity(Qt::black, backdropAlpha * m_backdropOpacity));
}

void CommandPaletteView::mousePressEvent(QMouseEvent* event)
{
    // A click that reaches the backdrop itself landed outside the panel.
    event->accept();
    // The button isn't checked: a right or middle press closes the palette too.
    dismiss();
}

bool CommandPaletteView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        // The view takes its new size first, since the centring below reads it.
        setGeometry(parentWidget()->rect());
        m_panel->move((width() - m_panel->width()) / 2, (height() - m_panel->height()) / 2);
    } else if (watched == m_panel && event->type() == QEvent::Paint) {
        // Painted before the panel handles its own paint event, and the children come after that,
        // so this surface lies beneath them.
        QPainter p(m_panel);
        p.setRenderHint(QPainter::Antialiasing);
        painting::paintPanel(p, QRectF(m_panel->rect()), 18, currentScheme());
        if (const auto* divider = m_panel->findChild<QWidget*>(QStringLiteral("divider")))
            p.fillRect(divider->geometry(), divider->palette().color(QPalette::Window));
    } else if (watched == m_panel && event->type() == QEvent::MouseButtonPress) {
        return true; // clicks on the panel's own surface do not reach the backdrop
    } else if (watched == m_list && event->type() == QEvent::KeyPress) {
        return handleListKey(static_cast<QKeyEvent*>(event));
    } else if (watched == m_list && event->type() == QEvent::FocusIn) {
        // Tab lands on the first row, Shift-Tab on the last, as it did on separate rows.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Focus that returns for another reason, such as the window becoming active again, keeps
        // the row the keyboard was on if there is one.
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || !m_list->currentIndex().isValid()) {
            const int row
                = reason == Qt::BacktabFocusReason ? nextPickable(m_results->rowCount(), -1) : nextPickable(-1, 1);
            if (row >= 0)
                m_list->setCurrentIndex(m_results->index(row));
        }
    } else if (m_list && watched == m_list->viewport() && event->type() == QEvent::MouseMove) {
        const QModelIndex under = m_list->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        // Headings and the space below the last row keep the plain arrow, so the hand shows only
        // where a click does something.
        const bool pickable = under.isValid() && m_results->item(under.row()).isPickable();
        m_list->viewport()->setCursor(pickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    // For paints, focus changes, mouse moves and the parent's resizes the filter only adds to what
    // happens: the base returns false and the watched widget still gets the event.
    return QWidget::eventFilter(watched, event);
}

void CommandPaletteView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Siblings stacked above this view would otherwise cover the palette.
    raise();
    m_panel->move((width() - m_panel->width()) / 2, (height() - m_panel->height()) / 2);
    m_field->setFocus(Qt::OtherFocusReason);
}

} // namespace kavori
