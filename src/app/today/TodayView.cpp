#include "TodayView.h"

#include "ArrangeTodayPopover.h"
#include "BrainDumpCard.h"
#include "ComingUpCard.h"
#include "CountdownCard.h"
#include "FocusFigures.h"
#include "HabitsCard.h"
#include "NoteToSelfCard.h"
#include "NoteToSelfDraft.h"
#include "RecentNotebookCard.h"
#include "SubjectsCard.h"
#include "TodayFormulas.h"
#include "TodayHeader.h"
#include "TodayPieces.h"
#include "TodayTaskColumn.h"
#include "UpNextCard.h"
#include "WeekCard.h"
#include "WeeklyReviewCard.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/TaskUndoToast.h"
#include "core/account/AccountSession.h"
#include "core/tasks/DayCalendar.h"
#include "core/workspace/Workspace.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace kavori {

namespace {

void clearLayout(QWidget* w)
{
    // Deleting the layout leaves its widgets where they are; the next layout takes them.
    delete w->layout();
}

} // namespace

TodayView::TodayView(Workspace& workspace, AccountSession& session, std::function<void()> onOpenFocus,
    std::function<void(const QString&, int)> onOpenNotebook, QWidget* parent)
    : QWidget(parent)
    , m_workspace(workspace)
    , m_session(session)
    , m_onOpenFocus(std::move(onOpenFocus))
    , m_onOpenNotebook(std::move(onOpenNotebook))
    , m_note(new NoteToSelfDraft(workspace, this))
    , m_figures(&FocusFigures::of(workspace))
{
    setObjectName(QStringLiteral("todayView"));
    todaypieces::ensureResources();
    setFocusPolicy(Qt::StrongFocus);
    m_note->load();

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->viewport()->setAutoFillBackground(false);
    outer->addWidget(m_scroll);

    auto* content = new QWidget;
    content->setAutoFillBackground(false);
    auto* centred = new QHBoxLayout(content);
    centred->setContentsMargins(44, 32, 44, 32);
    m_page = new QWidget(content);
    m_page->setMaximumWidth(1120);
    centred->addWidget(m_page, 1, Qt::AlignTop | Qt::AlignHCenter);
    auto* page = new QVBoxLayout(m_page);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(28);
    m_header = new TodayHeader(workspace, session, *m_figures, m_page);
    page->addWidget(m_header);
    m_body = new QWidget(m_page);
    page->addWidget(m_body);
    page->addStretch();
    m_scroll->setWidget(content);
    // The scroll area fills its page with the window colour; the window behind is the backdrop.
    content->setAutoFillBackground(false);

    m_column = new TodayTaskColumn(workspace, m_onOpenFocus, m_body);
    m_rail = new QWidget(m_body);
    m_rail->setFixedWidth(340);

    m_toast = new TaskUndoToast(workspace, this);
    connect(m_header->arrangeButton(), &QAbstractButton::clicked, this, &TodayView::toggleArrangePopover);

    connect(&workspace, &Workspace::dataChanged, this, &TodayView::changed);
    connect(&workspace, &Workspace::activeTaskIDChanged, this, &TodayView::changed);
    // The greeting follows today's rounds.
    connect(&workspace, &Workspace::completedRoundsTodayChanged, this, &TodayView::changed);
    connect(&session, &AccountSession::userChanged, this, &TodayView::changed);
    // Cards built with colours of the old appearance are built again.
    connect(&Appearance::shared(), &Appearance::changed, this, &TodayView::changed);
    refresh();
}

TodayView::~TodayView()
{
    // The main window deletes the screen it leaves; the note must not wait for its delayed save.
    // The screen being torn down does not redraw from that write.
    disconnect(&m_workspace, nullptr, this, nullptr);
    m_note->flush();
}

ArrangeTodayPopover* TodayView::arrangePopover()
{
    if (!m_popover) {
        m_popover = new ArrangeTodayPopover(m_workspace, this);
        m_popover->hide();
        connect(m_popover, &ArrangeTodayPopover::hidden, this,
            [this] { m_popoverHiddenAt = m_workspace.clock().monotonicMs(); });
    }
    return m_popover;
}

QWidget* TodayView::card(TodayCardKind kind) const
{
    const auto it = m_cards.find(kind);
    return it == m_cards.end() ? nullptr : it->second;
}

QWidget* TodayView::makeCard(TodayCardKind kind)
{
    const TodayCardContext context { m_workspace, m_onOpenFocus, m_onOpenNotebook, *m_figures };
    switch (kind) {
    case TodayCardKind::upNext:
        return new UpNextCard(context, m_body);
    case TodayCardKind::thisWeek:
        return new WeekCard(context, m_body);
    case TodayCardKind::comingUp:
        return new ComingUpCard(context, m_body);
    case TodayCardKind::habits:
        return new HabitsCard(context, m_body);
    case TodayCardKind::countdown:
        return new CountdownCard(context, m_body);
    case TodayCardKind::noteToSelf:
        return new NoteToSelfCard(m_workspace, *m_note, m_body);
    case TodayCardKind::notebook:
        return new RecentNotebookCard(context, m_body);
    case TodayCardKind::subjects:
        return new SubjectsCard(context, m_body);
    case TodayCardKind::brainDump:
        return new BrainDumpCard(context, m_body);
    case TodayCardKind::weeklyReview:
        return new WeeklyReviewCard(context, m_body);
    }
    return nullptr;
}

void TodayView::changed()
{
    // A hidden screen (kept while another destination shows) reads it all once, as it shows.
    if (isVisible())
        refresh();
    else
        m_outOfDate = true;
}

TodayView::Reading TodayView::readingNow() const
{
    const QDateTime local = DayCalendar().dateTime(m_workspace.clock().now());
    return { QDateTime(local.date(), QTime(local.time().hour(), 0)), m_figures->stamp() };
}

void TodayView::refresh()
{
    ++m_refreshes;
    m_outOfDate = false;
    m_column->refresh();
    m_header->refresh(m_column->doneCount(), m_column->todayCount());
    syncRail();
    m_readAt = readingNow();
}

void TodayView::startAfresh()
{
    // A layout asked to follow its widgets just before the screen went (a click that changed the
    // workspace and left for Focus) is skipped while hidden and would stay as it was; all are
    // worked out again as the screen shows.
    for (QLayout* layout : findChildren<QLayout*>())
        layout->invalidate();
    // The view state goes back as it shows, with its layouts live.
    m_startAfresh = true;
}

void TodayView::resetViewState()
{
    m_startAfresh = false;
    if (m_popover)
        m_popover->hide();
    m_scroll->verticalScrollBar()->setValue(0);
    m_column->startAfresh();
    if (auto* week = qobject_cast<WeekCard*>(card(TodayCardKind::thisWeek)))
        week->growAgain();
    if (auto* dump = qobject_cast<BrainDumpCard*>(card(TodayCardKind::brainDump)))
        dump->field()->clear();
}

void TodayView::syncRail()
{
    const std::vector<TodayCardKind> ordered = m_workspace.orderedTodayCards();
    // Cards keep their widget (and a field's text and cursor) while they stay in the rail.
    for (auto it = m_cards.begin(); it != m_cards.end();) {
        if (std::find(ordered.begin(), ordered.end(), it->first) == ordered.end()) {
            it->second->hide();
            it->second->deleteLater();
            it = m_cards.erase(it);
        } else {
            ++it;
        }
    }
    for (const TodayCardKind kind : ordered) {
        auto it = m_cards.find(kind);
        if (it == m_cards.end()) {
            m_cards.emplace(kind, makeCard(kind));
            continue;
        }
        if (auto* card = qobject_cast<TodayCard*>(it->second))
            card->refresh();
        else if (auto* note = qobject_cast<NoteToSelfCard*>(it->second))
            note->refresh();
    }
    if (ordered != m_laidOut || m_wide != m_laidOutWide || !m_body->layout())
        relayout();
    else
        orderTabs(); // a card may have added rows
}

void TodayView::relayout()
{
    const std::vector<TodayCardKind> ordered = m_workspace.orderedTodayCards();
    clearLayout(m_rail);
    clearLayout(m_body);
    auto* content = static_cast<QHBoxLayout*>(m_scroll->widget()->layout());
    const int inset = m_wide ? 44 : 28;
    content->setContentsMargins(inset, 32, inset, 32);
    if (m_wide) {
        auto* row = new QHBoxLayout(m_body);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(32);
        m_column->setMinimumWidth(420);
        row->addWidget(m_column, 1, Qt::AlignTop);
        auto* rail = new QVBoxLayout(m_rail);
        rail->setContentsMargins(0, 0, 0, 0);
        rail->setSpacing(18);
        for (const TodayCardKind kind : ordered) {
            QWidget* card = m_cards.at(kind);
            card->setParent(m_rail);
            rail->addWidget(card);
            card->show();
        }
        rail->addStretch();
        m_rail->show();
        row->addWidget(m_rail, 0, Qt::AlignTop);
    } else {
        auto* stack = new QVBoxLayout(m_body);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->setSpacing(24);
        m_column->setMinimumWidth(0);
        m_rail->hide();
        const today::NarrowRail narrow = today::narrowRail(ordered);
        auto place = [this, stack](TodayCardKind kind) {
            QWidget* card = m_cards.at(kind);
            card->setParent(m_body);
            stack->addWidget(card);
            card->show();
        };
        if (narrow.upNextAbove)
            place(TodayCardKind::upNext);
        stack->addWidget(m_column);
        for (const TodayCardKind kind : narrow.below)
            place(kind);
    }
    m_laidOut = ordered;
    m_laidOutWide = m_wide;
    // Moved between layouts, the cards may sit elsewhere in the window's chain.
    m_tabChain.clear();
    orderTabs();
}

void TodayView::orderTabs()
{
    // Tab follows the page as it reads: the header (Arrange Today among it), quick add and the
    // lists, then the cards in rail order. Cards built later or moved between layouts would
    // otherwise sit in the chain where they were created.
    std::vector<QWidget*> sections { m_header, m_column };
    for (const TodayCardKind kind : m_laidOut)
        sections.push_back(m_cards.at(kind));
    std::vector<QWidget*> stops;
    for (QWidget* section : sections) {
        QList<QWidget*> widgets { section };
        widgets += section->findChildren<QWidget*>();
        for (QWidget* w : widgets) {
            if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
                stops.push_back(w);
        }
    }
    // Chaining walks the window's whole focus chain for each control: most changes add no control to a
    // card, and a control deleted since leaves its neighbours linked in order.
    auto kept = m_tabChain.begin();
    auto stop = stops.begin();
    for (; kept != m_tabChain.end(); ++kept) {
        if (kept->isNull())
            continue;
        if (stop == stops.end() || *stop != kept->data())
            break;
        ++stop;
    }
    if (kept == m_tabChain.end() && stop == stops.end())
        return;
    m_tabChain.assign(stops.begin(), stops.end());
    for (size_t i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1], stops[i]);
}

void TodayView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const bool wide = today::isWide(width());
    if (wide != m_wide) {
        m_wide = wide;
        relayout();
    }
}

void TodayView::showEvent(QShowEvent* event)
{
    if (m_startAfresh)
        resetViewState();
    if (!m_outOfDate) {
        // The hour, the day or today's rounds may have turned while the screen was away: the
        // figures are worked out again only if so, and a new stamp reads the screen again.
        m_figures->current();
        m_outOfDate = readingNow() != m_readAt;
    }
    if (m_outOfDate)
        refresh();
    QWidget::showEvent(event);
}

void TodayView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_note->flush();
}

// The screen holds the keyboard for the page and draws no focus of its own: a focus change
// (the window activated just after its first frame, most often) does not draw the whole page
// again, as a widget's focus change otherwise would.
void TodayView::focusInEvent(QFocusEvent*) { }

void TodayView::focusOutEvent(QFocusEvent*) { }

bool TodayView::showsArrangePopover() const
{
    return m_popover && m_popover->isVisible();
}

void TodayView::toggleArrangePopover()
{
    arrangePopover();
    if (m_popover->isVisible()) {
        m_popover->hide();
        return;
    }
    // The press that closed the panel from outside also lands on the button: do not reopen.
    if (m_popoverHiddenAt >= 0 && m_workspace.clock().monotonicMs() - m_popoverHiddenAt < 250
        && m_header->arrangeButton()->underMouse())
        return;
    m_popover->updateRows();
    QWidget* anchor = m_header->arrangeButton();
    const QPoint below = anchor->mapToGlobal(QPoint(anchor->width() / 2, anchor->height() + 6));
    QPoint at(below.x() - m_popover->width() / 2, below.y());
    // Inside the window, 8 points from its edges: the panel belongs to it, not to the screen.
    QWidget* window = this->window();
    QRect area(window->mapToGlobal(QPoint(0, 0)), window->size());
    area.adjust(8, 8, -8, -8);
    if (const QScreen* screen = anchor->screen())
        area &= screen->availableGeometry();
    at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - m_popover->width())));
    // A short window shortens the panel; its list scrolls.
    m_popover->setMaximumHeight(std::max(160, area.bottom() + 1 - at.y()));
    m_popover->adjustSize();
    m_popover->move(at);
    m_popover->show();
}

} // namespace kavori
