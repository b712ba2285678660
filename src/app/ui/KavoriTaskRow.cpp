/*
 * Shows one task as a row. TaskRowPainter measures and paints the text from the stored task, while
 * the check circle and the start button are child widgets that relayout() places by the same
 * layout. Hover passes through setHovered(), which drives two animated values: one for the
 * highlight painted here, one for the start button's opacity. Clicks, Space and Return emit
 * signals and leave the stored task and selection as they are; those change through setTask() and
 * setSelected().
 */
#include "KavoriTaskRow.h"

#include "AnimatedValue.h"
#include "Appearance.h"
#include "KavoriButton.h"
#include "KavoriCheckCircle.h"
#include "KavoriFont.h"
#include "Painting.h"
#include "TaskRowPainter.h"
#include "PlainText.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace kavori {

namespace {

// Built anew from the task on each call, so measuring, painting and the text getters agree without
// a cached copy to refresh.
TaskRowContent contentOf(const FocusTask& task)
{
    return { task.title, task.project, task.estimatedMinutes, task.completed };
}

} // namespace

KavoriTaskRow::KavoriTaskRow(const FocusTask& task, const QColor& accent, bool isSelected, QWidget* parent)
    : QWidget(parent)
    , m_task(task)
    , m_accent(accent)
    , m_selected(isSelected)
    , m_check(new KavoriCheckCircle(task.completed, accent, this))
    , m_start(KavoriButton::icon(QStringLiteral("play.fill"), int(TaskRowPainter::startSide), 11, this))
    , m_hover(new AnimatedValue(0, this))
    , m_startReveal(new AnimatedValue(0, this))
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    plainText::setToolTip(m_start, TaskRowPainter::startToolTip());
    m_start->setAccessibleName(TaskRowPainter::startToolTip());
    // Hidden and fully faded to match m_startReveal, which begins at 0; the first hover over an
    // open task shows it.
    m_start->hide();
    m_start->setFadeOpacity(0);

    connect(m_check, &QAbstractButton::clicked, this, &KavoriTaskRow::toggleRequested);
    connect(m_start, &QAbstractButton::clicked, this, &KavoriTaskRow::startRequested);
    connect(m_hover, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
    connect(m_startReveal, &AnimatedValue::valueChanged, this, [this] {
        m_start->setFadeOpacity(m_startReveal->value());
        // Hidden once faded out, so it neither paints nor takes clicks.
        if (m_startReveal->value() <= 0 && !showsStart())
            m_start->hide();
    });
    connect(&Appearance::shared(), &Appearance::changed, this, qOverload<>(&QWidget::update));
}

void KavoriTaskRow::setTask(const FocusTask& task)
{
    m_task = task;
    m_check->setDone(task.completed);
    setHovered(m_hovered); // a completed task hides the start button
    updateGeometry();
    relayout();
    update();
}

void KavoriTaskRow::setAccent(const QColor& accent)
{
    m_accent = accent;
    m_check->setAccent(accent);
    update();
}

void KavoriTaskRow::setSelected(bool selected)
{
    m_selected = selected;
    update();
}

bool KavoriTaskRow::showsStart() const
{
    return m_hovered && !m_task.completed;
}

std::optional<QString> KavoriTaskRow::chipText() const
{
    return TaskRowPainter::chipText(contentOf(m_task));
}

std::optional<QString> KavoriTaskRow::estimateText() const
{
    return TaskRowPainter::estimateText(contentOf(m_task));
}

TaskRowPainter::Layout KavoriTaskRow::layoutFor(qreal width, bool withStart) const
{
    return TaskRowPainter::layout(contentOf(m_task), width, withStart);
}

QStringList KavoriTaskRow::titleLines() const
{
    return layoutFor(width(), showsStart()).titleLines;
}

int KavoriTaskRow::heightForWidth(int width) const
{
    // Measured as if the start button were showing, whatever the hover state, so the row asks for
    // the same height as the pointer comes and goes.
    return int(layoutFor(width, true).height);
}

QSize KavoriTaskRow::sizeHint() const
{
    // A narrow row still hints at 360: a width of 200 gives 360, a width of 500 stays 500.
    const int w = std::max(width(), 360);
    return { w, heightForWidth(w) };
}

QSize KavoriTaskRow::minimumSizeHint() const
{
    return { 160, heightForWidth(160) };
}

void KavoriTaskRow::relayout()
{
    const TaskRowPainter::Layout l = layoutFor(width(), showsStart());
    m_check->move(l.check.topLeft().toPoint());
    // The start button keeps its place while it fades out.
    const TaskRowPainter::Layout shown = layoutFor(width(), true);
    // Dereferencing start relies on the layout filling it whenever it is asked for with the
    // button, which is why this uses shown and not l.
    m_start->setGeometry(shown.start->toAlignedRect());
}

void KavoriTaskRow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void KavoriTaskRow::paintEvent(QPaintEvent*)
{
    const ColorScheme scheme = Appearance::shared().scheme();
    const TaskRowPainter::Layout l = layoutFor(width(), showsStart());
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    painting::paintRowHighlight(p, rect(), 8, m_selected, m_hover->value(), scheme);
    if (hasFocus()) {
        p.setPen(QPen(withOpacity(m_accent, 0.55), 1.5));
        p.setBrush(Qt::NoBrush);
        // The inset of 0.75 is half the 1.5 pen, which keeps the whole ring inside the widget.
        p.drawPath(painting::roundedRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), 8));
    }

    TaskRowPainter::paintContent(p, QPointF(0, 0), l, contentOf(m_task), scheme);
}

void KavoriTaskRow::setHovered(bool hovered)
{
    // Read before m_hovered changes, because showsStart() depends on it.
    const bool wasShowing = showsStart();
    m_hovered = hovered;
    const bool reduce = Appearance::shared().reduceMotion();
    m_hover->animateTo(hovered ? 1 : 0, KavoriMotion::hover(), reduce);
    // The second test serves setTask(), which stores the new task before calling here: when a task
    // is reopened under the pointer, both readings of showsStart() are already true, and only the
    // hidden button tells that it must be shown.
    if (showsStart() != wasShowing || (showsStart() && m_start->isHidden())) {
        relayout();
        if (showsStart()) {
            m_start->show();
            m_start->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        } else {
            // While it fades out the button is still on screen; a press on it now falls through to
            // the row.
            m_start->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        }
        m_startReveal->animateTo(showsStart() ? 1 : 0, KavoriMotion::hover(), reduce);
        // If nothing is animating after animateTo(), no later value change may come to trigger the
        // hide in the constructor's handler, so it is done here.
        if (!showsStart() && !m_startReveal->isAnimating())
            m_start->hide();
    }
    update();
}

void KavoriTaskRow::enterEvent(QEnterEvent* event)
{
    setHovered(true);
    QWidget::enterEvent(event);
}

void KavoriTaskRow::leaveEvent(QEvent* event)
{
    setHovered(false);
    QWidget::leaveEvent(event);
}

void KavoriTaskRow::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    // Accepted for any button, so the press does not go on to the parent; only a left press arms
    // m_pressed.
    event->accept();
}

void KavoriTaskRow::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt sends the release to the widget that took the press even when the pointer has left it, so
    // the position is tested: dragging off the row before letting go cancels the click.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // Cleared before the signal, since a directly connected slot runs inside the emit.
    m_pressed = false;
    if (click)
        Q_EMIT selectRequested();
}

void KavoriTaskRow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
        Q_EMIT toggleRequested();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Q_EMIT selectRequested();
        break;
    default:
        // The base class leaves keys it does not use unaccepted, so a parent can still act on
        // them.
        QWidget::keyPressEvent(event);
    }
}

void KavoriTaskRow::focusInEvent(QFocusEvent* event)
{
    update();
    QWidget::focusInEvent(event);
}

void KavoriTaskRow::focusOutEvent(QFocusEvent* event)
{
    update();
    QWidget::focusOutEvent(event);
}

} // namespace kavori
