/*
 * Draws the active task as a capsule and, while a choice is allowed, opens a popup menu that
 * writes the chosen task to the workspace. The only state kept here is the hover flag; title,
 * interactivity and colours are read from Workspace and Appearance whenever they are needed.
 * Workspace signals end in refresh(), which settles visibility, size and paint together. The menu
 * handler only sets the active task and leaves the redraw to those signals.
 */
#include "ActiveTaskPill.h"

#include "app/ui/Appearance.h"
#include "app/ui/KavoriAccent.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriIcons.h"
#include "app/ui/Painting.h"
#include "app/ui/PlainText.h"
#include "app/ui/PopupPlacement.h"
#include "core/workspace/Workspace.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>

namespace kavori {

namespace {

// Must agree with hasOpenTodayTask(), which decides whether the menu is offered: if the two tests
// drifted apart, a press could open an empty menu.
std::vector<FocusTask> openTodayTasks(const Workspace& workspace)
{
    std::vector<FocusTask> open;
    for (const FocusTask& task : workspace.todayTasks()) {
        if (!task.completed)
            open.push_back(task);
    }
    return open;
}

// Whether any task is open and due today or earlier (or has no due day). Asked on every layout
// and paint, so it scans the list in place instead of copying today's tasks.
bool hasOpenTodayTask(const Workspace& workspace)
{
    const QString today = workspace.todayKey();
    const std::vector<FocusTask>& tasks = workspace.data().tasks;
    return std::any_of(tasks.begin(), tasks.end(), [&](const FocusTask& task) { return task.isOpenBy(today); });
}

QFont titleFont()
{
    return KavoriFont::ui(13.5, QFont::Medium);
}

} // namespace

ActiveTaskPill::ActiveTaskPill(Workspace& workspace, QWidget* parent)
    : QWidget(parent)
    , m_workspace(workspace)
{
    setCursor(Qt::ArrowCursor);
    // Running and mid-session decide interactivity, the break flag decides the dot's colour, and
    // the data and active task decide title and accent, so one slot serves them all.
    for (auto signal : { &Workspace::runningChanged, &Workspace::midSessionChanged, &Workspace::isBreakChanged,
             &Workspace::dataChanged, &Workspace::activeTaskIDChanged })
        connect(&workspace, signal, this, &ActiveTaskPill::refresh);
    connect(&Appearance::shared(), &Appearance::changed, this, qOverload<>(&QWidget::update));
    refresh();
}

bool ActiveTaskPill::isInteractive() const
{
    return !m_workspace.running() && !m_workspace.midSession() && hasOpenTodayTask(m_workspace);
}

QString ActiveTaskPill::title() const
{
    const std::optional<FocusTask> task = m_workspace.activeTask();
    return task ? task->title : tr("Choose a task");
}

void ActiveTaskPill::refresh()
{
    // Without an active task the pill still shows while idle with open tasks, as "Choose a task";
    // once a round runs there is nothing to name and it hides.
    setVisible(isInteractive() || m_workspace.activeTask().has_value());
    updateGeometry();
    update();
}

QSize ActiveTaskPill::sizeHint() const
{
    const QFontMetricsF metrics(titleFont());
    // Left margin 14, dot 8, gap 8, the title capped at 360, right margin 14. A title 100 wide
    // gives 144, or 158 with the chevron. paintEvent() uses the same numbers, so change both
    // together.
    qreal width = 14 + 8 + 8 + std::min<qreal>(metrics.horizontalAdvance(title()), 360) + 14;
    if (isInteractive())
        width += 5 + 9;
    return QSize(int(std::ceil(width)), int(std::ceil(metrics.height() + 14)));
}

void ActiveTaskPill::paintEvent(QPaintEvent*)
{
    const ColorScheme scheme = Appearance::shared().scheme();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect());
    p.setPen(Qt::NoPen);
    p.setBrush(kavoriContainerHigh(scheme));
    p.drawPath(painting::capsule(r));
    // Hover is tracked even when the pill is not interactive, so the wash appears as soon as it
    // becomes so under a resting pointer.
    if (m_hovered && isInteractive()) {
        p.setBrush(withOpacity(kavoriInk(scheme), painting::hoverWashOpacity(scheme)));
        p.drawPath(painting::capsule(r));
    }
    const QColor dot = m_workspace.isBreak() ? kavoriBreak(scheme)
                                             : accent::color(accent::resolve(m_workspace.data().accentName), scheme);
    p.setBrush(dot);
    p.drawEllipse(QRectF(14, r.center().y() - 4, 8, 8));
    p.setFont(titleFont());
    p.setPen(kavoriInk(scheme));
    // At a width of 158 this is 144: the chevron takes 135 to 144, the text ends at 130, and the
    // title gets the 100 that sizeHint() allowed for.
    qreal right = r.right() - 14;
    if (isInteractive()) {
        icons::paint(p, QRectF(right - 9, r.center().y() - 5, 9, 10), QStringLiteral("chevron.up.chevron.down"),
            kavoriInkSoft(scheme));
        right -= 14;
    }
    const QRectF textRect(30, 0, right - 30, r.height());
    const QString elided = QFontMetricsF(titleFont()).elidedText(title(), Qt::ElideRight, textRect.width());
    p.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, elided);
}

QMenu* ActiveTaskPill::buildMenu(QWidget* parent) const
{
    auto* menu = new QMenu(parent);
    const std::optional<FocusTask> active = m_workspace.activeTask();
    for (const FocusTask& task : openTodayTasks(m_workspace)) {
        QAction* action = menu->addAction(plainText::forMenu(task.title));
        // The active task carries a check mark, not a check box: choosing is not toggling.
        if (active && active->id == task.id)
            action->setIcon(icons::icon(QStringLiteral("checkmark"),
                accent::color(accent::resolve(m_workspace.data().accentName), Appearance::shared().scheme())));
        // The task belongs to a temporary list that is gone when the item is triggered, so the
        // handler keeps its own copy of the id.
        const QUuid id = task.id;
        Workspace* workspace = &m_workspace;
        connect(action, &QAction::triggered, menu, [workspace, id] { workspace->setActiveTaskID(id); });
    }
    return menu;
}

void ActiveTaskPill::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !isInteractive())
        return;
    QMenu* menu = buildMenu(this);
    // The pill is the menu's parent, so without this each press would leave another menu alive
    // until the pill itself is destroyed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Below the pill when it fits, else above it; always inside the window and the screen.
    const QRect pill(mapToGlobal(QPoint(0, 0)), size());
    QRect bounds = window()->geometry();
    if (const QScreen* screen = this->screen())
        bounds = bounds.intersected(screen->availableGeometry());
    menu->popup(popupPlacement::place(pill, menu->sizeHint(), bounds, popupPlacement::Side::below, 4, true));
}

void ActiveTaskPill::enterEvent(QEnterEvent*)
{
    m_hovered = true;
    update();
}

void ActiveTaskPill::leaveEvent(QEvent*)
{
    m_hovered = false;
    update();
}

} // namespace kavori
