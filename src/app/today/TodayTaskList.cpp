#include "TodayTaskList.h"

#include "TodayTaskDelegate.h"
#include "TodayTaskListModel.h"
#include "app/ui/ActivationLook.h"
#include "app/ui/Appearance.h"
#include "app/ui/TaskRowAnimations.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>

namespace kavori {

TodayTaskList::TodayTaskList(bool canShowSelection, QWidget* parent)
    : QListView(parent)
    , m_model(new TodayTaskListModel(this))
    , m_canShowSelection(canShowSelection)
{
    setModel(m_model);
    setItemDelegate(new TodayTaskDelegate(this));
    // Titles wrap to two lines: rows differ in height and follow the list's width.
    setUniformItemSizes(false);
    setResizeMode(QListView::Adjust);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(0);
    connect(&Appearance::shared(), &Appearance::changed, viewport(), qOverload<>(&QWidget::update));
}

namespace {

// Rows measured per turn of the event loop once the list has painted: a few milliseconds of
// shaping, so input and animation go on between batches.
constexpr int rowsPerBatch = 128;
// A list's first batch waits a moment after its first paint: the work the window left for after
// its first frame, and the frames that follow, go first.
constexpr int firstBatchDelayMs = 100;

} // namespace

void TodayTaskList::setTasks(std::vector<TaskRow> tasks)
{
    const int before = m_model->rowCount();
    // Rows measured before are measured again at once: an unchanged row's height is a look-up,
    // and an edit leaves the rows and sections below where they are.
    const int measured = measuredRowCount();
    m_model->setTasks(std::move(tasks));
    m_heights.clear();
    m_measuredHeight = 0;
    if (m_model->rowCount() != before)
        m_hoveredRow = -1;
    fitHeight(measured);
}

TaskRowContent TodayTaskList::contentOf(const TaskRow& task)
{
    return { task.title, task.project, task.estimatedMinutes, task.completed };
}

int TodayTaskList::rowHeightAt(int row, int width) const
{
    if (row < 0 || row >= m_model->rowCount())
        return rowHeight;
    // Every row but the last keeps one pixel for its hairline.
    const int hairline = row + 1 < m_model->rowCount() ? 1 : 0;
    return TaskRowPainter::height(contentOf(m_model->task(row)), width) + hairline;
}

int TodayTaskList::shownRowHeight(int row) const
{
    if (row >= 0 && row < measuredRowCount())
        return m_heights[size_t(row)];
    // Not measured yet: a one-line row.
    return rowHeight + (row + 1 < m_model->rowCount() ? 1 : 0);
}

bool TodayTaskList::measureThrough(int bottom, int lastRow)
{
    const int rows = m_model->rowCount();
    const int before = measuredRowCount();
    while (measuredRowCount() < rows && (m_measuredHeight < bottom || measuredRowCount() <= lastRow)) {
        const int height = rowHeightAt(measuredRowCount(), m_measureWidth);
        m_heights.push_back(height);
        m_measuredHeight += height;
    }
    return measuredRowCount() > before;
}

void TodayTaskList::fitHeight(int measureRows)
{
    // Before a layout has given the list its width, the width of its size hint: the layout asks
    // that one anyway, and no rows are measured for a width the list never has.
    const int width = !testAttribute(Qt::WA_Resized) ? sizeHint().width()
        : viewport()->width() > 0                    ? viewport()->width()
                                                     : this->width();
    if (width != m_measureWidth) {
        measureRows = std::max(measureRows, measuredRowCount());
        m_measureWidth = width;
        m_heights.clear();
        m_measuredHeight = 0;
    }
    // No list shows more rows at once than a screen holds: those are measured before it paints.
    const int screenHeight = isHidden() ? 0 : screen() ? screen()->geometry().height() : 1080;
    if (measureThrough(screenHeight, measureRows - 1))
        scheduleDelayedItemsLayout();
    int wanted = m_measuredHeight;
    for (int row = measuredRowCount(); row < m_model->rowCount(); ++row)
        wanted += shownRowHeight(row);
    if (height() != wanted)
        setFixedHeight(wanted);
}

void TodayTaskList::measureLater()
{
    if (m_batchQueued || measuredRowCount() >= m_model->rowCount())
        return;
    m_batchQueued = true;
    QTimer::singleShot(m_batchesStarted ? 0 : firstBatchDelayMs, this, &TodayTaskList::measureBatch);
    m_batchesStarted = true;
}

void TodayTaskList::measureBatch()
{
    m_batchQueued = false;
    // A list out of sight waits for its next paint.
    if (!isVisible())
        return;
    measureThrough(0, measuredRowCount() + rowsPerBatch - 1);
    if (measuredRowCount() < m_model->rowCount()) {
        measureLater();
        return;
    }
    // All rows measured: they take their places, and the list its height, once.
    scheduleDelayedItemsLayout();
    fitHeight();
}

void TodayTaskList::resizeEvent(QResizeEvent* event)
{
    QListView::resizeEvent(event);
    fitHeight();
}

void TodayTaskList::showEvent(QShowEvent* event)
{
    QListView::showEvent(event);
    fitHeight();
}

void TodayTaskList::paintEvent(QPaintEvent* event)
{
    // Rows scrolled into view before their batch came are measured before they are drawn; rows
    // above them are measured already, so nothing in view moves.
    if (measureThrough(event->rect().bottom() + 1, -1)) {
        scheduleDelayedItemsLayout();
        executeDelayedItemsLayout();
        QMetaObject::invokeMethod(
            this, [this] { fitHeight(); }, Qt::QueuedConnection);
    }
    QListView::paintEvent(event);
    measureLater();
}

void TodayTaskList::revealRow(int row)
{
    if (measureThrough(0, row)) {
        scheduleDelayedItemsLayout();
        executeDelayedItemsLayout();
        fitHeight();
    }
    QScrollArea* page = nullptr;
    for (QWidget* w = parentWidget(); w && !page; w = w->parentWidget())
        page = qobject_cast<QScrollArea*>(w);
    if (!page || !page->widget() || !page->widget()->isAncestorOf(this))
        return;
    // The page takes the list's height before it scrolls (a change from above or from the last
    // batch may still wait for its turn of the event loop): each layout from the list up passes
    // it on to the next.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (QLayout* layout = w->layout())
            layout->activate();
        if (w == page->widget())
            break;
    }
    QEvent request(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(page, &request);
    const QRect rect = visualRect(m_model->index(row));
    const QPoint centre = viewport()->mapTo(page->widget(), rect.center());
    page->ensureVisible(centre.x(), centre.y(), 0, rect.height() / 2 + 1);
}

void TodayTaskList::setSelectedID(std::optional<QUuid> id)
{
    if (id == m_selectedID)
        return;
    m_selectedID = id;
    viewport()->update();
}

void TodayTaskList::setAccent(KavoriAccent accent)
{
    if (accent == m_accent)
        return;
    m_accent = accent;
    viewport()->update();
}

QColor TodayTaskList::accentColor() const
{
    return accent::color(m_accent, Appearance::shared().scheme());
}

bool TodayTaskList::isRowSelected(int row) const
{
    return m_canShowSelection && m_selectedID && row >= 0 && row < m_model->rowCount()
        && m_model->task(row).id == *m_selectedID;
}

void TodayTaskList::setAnimations(TaskRowAnimations* animations)
{
    m_animations = animations;
    animations->attach(this,
        { [this](int row) { return m_model->task(row).id; }, [this](int row) { return m_model->task(row).completed; },
            [](const QRect& row, int) { return band(row); } });
}

QRectF TodayTaskList::band(const QRect& row)
{
    // Every row keeps the hairline's pixel, so its content sits the same way.
    return QRectF(row).adjusted(0, 0, 0, -1);
}

QRectF TodayTaskList::checkRect(const QRect& row)
{
    return TaskRowPainter::checkRect(band(row));
}

QRectF TodayTaskList::startRect(const QRect& row)
{
    return TaskRowPainter::startRect(band(row));
}

QSize TodayTaskList::sizeHint() const
{
    return { 360, height() };
}

QSize TodayTaskList::minimumSizeHint() const
{
    return { 160, height() };
}

void TodayTaskList::setHoveredRow(int row)
{
    if (row == m_hoveredRow)
        return;
    // Without shared row motion the two rows show the change at once; with it, they repaint as
    // their motion runs.
    if (!m_animations) {
        for (const int changed : { m_hoveredRow, row }) {
            if (changed >= 0 && changed < m_model->rowCount())
                viewport()->update(visualRect(m_model->index(changed)));
        }
    }
    m_hoveredRow = row;
}

void TodayTaskList::mouseMoveEvent(QMouseEvent* event)
{
    setHoveredRow(indexAt(event->position().toPoint()).row());
}

void TodayTaskList::leaveEvent(QEvent* event)
{
    setHoveredRow(-1);
    QListView::leaveEvent(event);
}

void TodayTaskList::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    m_pressedRow = event->button() == Qt::LeftButton ? index.row() : -1;
    if (index.isValid())
        setCurrentIndex(index);
    event->accept();
}

void TodayTaskList::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

void TodayTaskList::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const QModelIndex index = indexAt(pos);
    const bool click = event->button() == Qt::LeftButton && index.isValid() && index.row() == m_pressedRow;
    m_pressedRow = -1;
    event->accept();
    if (!click)
        return;
    const TaskRow task = m_model->task(index.row());
    switch (TaskRowPainter::partAt(band(visualRect(index)), pos, task.completed)) {
    case TaskRowPainter::Part::check:
        Q_EMIT toggleRequested(task.id);
        break;
    case TaskRowPainter::Part::start:
        Q_EMIT startRequested(task.id);
        break;
    case TaskRowPainter::Part::row:
        Q_EMIT selectRequested(task.id);
        break;
    }
}

void TodayTaskList::keyPressEvent(QKeyEvent* event)
{
    const QModelIndex current = currentIndex();
    switch (event->key()) {
    case Qt::Key_Space:
        if (current.isValid())
            Q_EMIT toggleRequested(m_model->task(current.row()).id);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (current.isValid())
            Q_EMIT selectRequested(m_model->task(current.row()).id);
        return;
    default: {
        const QModelIndex before = current;
        QListView::keyPressEvent(event);
        if (currentIndex().isValid() && currentIndex() != before)
            revealRow(currentIndex().row());
    }
    }
}

bool TodayTaskList::viewportEvent(QEvent* event)
{
    // Rows look the same in an inactive window (the focus ring follows focus, which has events of
    // its own): the window's activation, mostly just after its first frame, draws nothing again.
    if (activationLook::changesNothing(this, event))
        return QAbstractScrollArea::viewportEvent(event);
    return QListView::viewportEvent(event);
}

void TodayTaskList::focusInEvent(QFocusEvent* event)
{
    QListView::focusInEvent(event);
    if (!currentIndex().isValid() && m_model->rowCount() > 0)
        setCurrentIndex(m_model->index(0));
    viewport()->update();
}

} // namespace kavori
