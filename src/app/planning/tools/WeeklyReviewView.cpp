/*
 * Builds two cards once, then refills them from the workspace through a single refresh. Button,
 * row and key actions only call the workspace; the view does not patch its own widgets afterwards
 * but follows the workspace's change signal. Refresh also runs at construction and on every show.
 * Starting a focus round additionally calls the owner's callback, which may be empty.
 */
#include "WeeklyReviewView.h"

#include "OverdueRowDelegate.h"
#include "OverdueTaskModel.h"
#include "ReviewDayBars.h"
#include "WeeklyReviewRules.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriCard.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriInsetDivider.h"
#include "app/ui/PaintedList.h"
#include "app/ui/TokenLabel.h"
#include "core/workspace/Workspace.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListView>
#include <QVBoxLayout>

namespace kavori {

namespace {

// A title over its subtitle, as both cards open.
QVBoxLayout* titleStack(QWidget* parent, const QString& title, TokenLabel* subtitle)
{
    // The stack has no parent here; the caller hands it to a header layout, which takes ownership.
    auto* stack = new QVBoxLayout;
    stack->setSpacing(2);
    stack->addWidget(new TokenLabel(title, KavoriFont::titleMedium(), kavoriInk, parent));
    stack->addWidget(subtitle);
    return stack;
}

} // namespace

WeeklyReviewView::WeeklyReviewView(
    Workspace& workspace, KavoriAccent accent, std::function<void()> onOpenFocus, DayCalendar calendar, QWidget* parent)
    : QWidget(parent)
    , m_workspace(workspace)
    , m_accent(accent)
    , m_onOpenFocus(std::move(onOpenFocus))
    , m_calendar(std::move(calendar))
{
    setObjectName(QStringLiteral("weeklyReview"));
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(20);

    // Review card.
    auto* review = new KavoriCard(this);
    auto* header = new QHBoxLayout;
    header->addLayout(titleStack(review, tr("Weekly review"),
        new TokenLabel(
            tr("Your last 7 days of focus and finished work."), KavoriFont::bodyMedium(), kavoriInkSoft, review)));
    header->addStretch(1);
    m_best = new TokenLabel(QString(), KavoriFont::caption(), kavoriInkSoft, review);
    header->addWidget(m_best);
    review->contentLayout()->addLayout(header);

    auto* figures = new QHBoxLayout;
    figures->setSpacing(24);
    // The count must match the number of tiles the rules return, because refresh pairs labels and
    // tiles by index.
    for (int i = 0; i < 4; ++i) {
        auto* tile = new QVBoxLayout;
        tile->setSpacing(2);
        auto* value = new TokenLabel(QString(), KavoriFont::ui(22, QFont::DemiBold), kavoriInk, review);
        auto* label = new TokenLabel(QString(), KavoriFont::caption(), kavoriInkSoft, review);
        tile->addWidget(value);
        tile->addWidget(label);
        figures->addLayout(tile);
        m_tileValues << value;
        m_tileLabels << label;
    }
    figures->addStretch(1);
    review->contentLayout()->addLayout(figures);
    review->contentLayout()->addWidget(new KavoriInsetDivider(0, review));
    // A callable is passed rather than a colour, because the accent depends on the scheme in force
    // when it is asked for.
    m_bars = new ReviewDayBars([this] { return accentColor(); }, review);
    review->contentLayout()->addWidget(m_bars);
    page->addWidget(review);

    // Overdue card.
    auto* overdue = new KavoriCard(this);
    auto* overdueHeader = new QHBoxLayout;
    m_overdueSubtitle = new TokenLabel(QString(), KavoriFont::bodyMedium(), kavoriInkSoft, overdue);
    overdueHeader->addLayout(titleStack(overdue, tr("Overdue cleanup"), m_overdueSubtitle));
    overdueHeader->addStretch(1);
    m_move = KavoriButton::primary(tr("Move overdue to Today"), accent, true, 0.0, overdue);
    overdueHeader->addWidget(m_move);
    overdue->contentLayout()->addLayout(overdueHeader);
    m_overdueRule = new KavoriInsetDivider(0, overdue);
    overdue->contentLayout()->addWidget(m_overdueRule);
    m_model = new OverdueTaskModel(this);
    m_delegate = new OverdueRowDelegate(*m_model, [this] { return accentColor(); });
    m_list = paintedList(m_model, m_delegate, overdue);
    m_list->setObjectName(QStringLiteral("overdueTasks"));
    m_list->setAccessibleName(tr("Overdue tasks"));
    // Lets eventFilter see the list's key presses before the list handles them itself.
    m_list->installEventFilter(this);
    overdue->contentLayout()->addWidget(m_list, 1);
    page->addWidget(overdue, 1);
    page->addStretch(0);

    connect(m_move, &QAbstractButton::clicked, this, [this] { m_workspace.moveOverdueToToday(); });
    connect(m_delegate, &OverdueRowDelegate::toggleRequested, this,
        [this](const QUuid& id) { m_workspace.toggleTaskWithUndo(id); });
    connect(m_delegate, &OverdueRowDelegate::focusRequested, this, &WeeklyReviewView::focusOn);
    connect(&workspace, &Workspace::dataChanged, this, &WeeklyReviewView::refresh);
    // The rows are painted on the viewport, so that is the widget to update; updating the list's
    // frame would not redraw them.
    connect(&Appearance::shared(), &Appearance::changed, m_list->viewport(), qOverload<>(&QWidget::update));
    // Comes last because it writes to the labels, bars, model and list created above.
    refresh();
}

QColor WeeklyReviewView::accentColor() const
{
    return accent::color(m_accent, Appearance::shared().scheme());
}

// Recomputes everything instead of applying differences, so it can be called at any time and
// repeated calls do no harm.
void WeeklyReviewView::refresh()
{
    const WeeklyReviewSummary summary = m_workspace.last7DaysSummary(m_calendar);
    const std::vector<weeklyReview::Tile> tiles = weeklyReview::tiles(summary);
    // Runs over the labels, not the tiles, so the tile list must be at least as long.
    for (qsizetype i = 0; i < m_tileValues.size(); ++i) {
        m_tileValues[i]->setText(tiles[size_t(i)].value);
        m_tileLabels[i]->setText(tiles[size_t(i)].label);
    }
    const std::optional<QString> best = weeklyReview::bestDayText(summary);
    m_best->setText(best.value_or(QString()));
    m_best->setVisible(best.has_value());
    m_bars->setDays(summary.days);

    std::vector<FocusTask> overdue = m_workspace.overdueTasks();
    // Counted now because the vector is moved into the model further down.
    const qsizetype n = qsizetype(overdue.size());
    m_overdueSubtitle->setText(weeklyReview::overdueSubtitle(n));
    m_move->setVisible(n > 0);
    m_overdueRule->setVisible(n > 0);
    m_list->setVisible(n > 0);
    // Up to three rows are kept visible: two tasks reserve two rows, ten reserve three and the
    // rest can scroll.
    m_list->setMinimumHeight(int(std::min<qsizetype>(n, 3)) * OverdueRowDelegate::rowHeight);
    // The list may grow to fit all its rows but no further; the row count is capped at 10000 so a
    // huge list cannot inflate the pixel height without bound.
    m_list->setMaximumHeight(int(std::min<qsizetype>(n, 10000)) * OverdueRowDelegate::rowHeight + 2);
    // Read before the model is refilled, since replacing the tasks can lose the current index.
    const int current = m_list->currentIndex().row();
    m_model->setTasks(std::move(overdue));
    // Keeps the keyboard position by row number, not by task. If row 4 was current and three tasks
    // remain, row 2 becomes current; with no current row, -1 becomes 0. The check on n matters
    // because clamping between 0 and -1 is undefined.
    if (n > 0)
        m_list->setCurrentIndex(m_model->index(std::clamp(current, 0, int(n) - 1)));
}

void WeeklyReviewView::focusOn(const QUuid& id)
{
    // The round is started before the callback runs, so whatever the callback opens finds the
    // workspace already updated.
    weeklyReview::startFocus(m_workspace, id);
    if (m_onOpenFocus)
        m_onOpenFocus();
}

bool WeeklyReviewView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const FocusTask* task = m_model->taskAt(m_list->currentIndex().row());
        // The keypad flag is ignored because the keypad's Enter carries it. With any other
        // modifier, such as Ctrl+Space, or with no current task, the key goes on to the list
        // untouched.
        if (!task || (key->modifiers() & ~Qt::KeypadModifier))
            return false;
        // Copied because the task belongs to the model, and toggling it can trigger a refresh that
        // replaces the model's tasks while the id is still in use.
        const QUuid id = task->id;
        if (key->key() == Qt::Key_Space) {
            m_workspace.toggleTaskWithUndo(id);
            // Returning true consumes the key, so the list does not also act on it.
            return true;
        }
        // Qt reports the main key as Return and the keypad's as Enter, so both are accepted.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            focusOn(id);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void WeeklyReviewView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The days move on while the view is hidden.
    refresh();
}

} // namespace kavori
