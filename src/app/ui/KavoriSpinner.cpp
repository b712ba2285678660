/*
 * Draws an arc whose angle a timer advances while the widget is visible and motion is not reduced.
 * Show events and appearance changes decide through updateTurning() whether the timer runs;
 * hiding, or a tick that finds the widget off screen, stops it. The angle survives a stop, so
 * turning resumes where it left off. Pinning works by filtering the parent's resize events.
 */
#include "KavoriSpinner.h"

#include "Appearance.h"
#include "OnScreen.h"

#include <QEvent>
#include <QPainter>
#include <QTimer>

namespace kavori {

KavoriSpinner::KavoriSpinner(int side, QWidget* parent)
    : QWidget(parent)
    , m_timer(new QTimer(this))
{
    setFixedSize(side, side);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(tr("Working…"));
    m_timer->setTimerType(Qt::CoarseTimer);
    m_timer->setInterval(80);
    connect(m_timer, &QTimer::timeout, this, [this] {
        // A minimised window hides nothing from Qt's point of view: stop here instead.
        if (!onScreen::isShowing(*this)) {
            m_timer->stop();
            return;
        }
        // Twelve steps of 30 degrees at 80 ms each make a turn in about 960 ms.
        m_angle = (m_angle + 30) % 360;
        update();
    });
    connect(&Appearance::shared(), &Appearance::changed, this, [this] {
        // The reduced-motion setting may have changed along with the colours, so the timer is
        // checked again before the repaint.
        updateTurning();
        update();
    });
}

void KavoriSpinner::setLook(Look look)
{
    m_look = look;
    update();
}

void KavoriSpinner::setColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

void KavoriSpinner::pinInParent(int leading)
{
    // Set before the filter is called below, because the filter ignores a negative inset.
    m_pinnedLeading = leading;
    if (QWidget* parent = parentWidget()) {
        parent->installEventFilter(this);
        // The null event stands for "place it now", without waiting for the parent's first resize.
        eventFilter(parent, nullptr);
    }
}

bool KavoriSpinner::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && m_pinnedLeading >= 0 && (!event || event->type() == QEvent::Resize)) {
        const QWidget* parent = parentWidget();
        // Right to left, a 16-pixel spinner pinned 10 in from the edge of a 200-pixel parent lands
        // at x = 174.
        const int x = parent->layoutDirection() == Qt::RightToLeft ? parent->width() - m_pinnedLeading - width()
                                                                   : m_pinnedLeading;
        move(x, (parent->height() - height()) / 2);
    }
    return QWidget::eventFilter(watched, event);
}

bool KavoriSpinner::isTurning() const
{
    return m_timer->isActive();
}

void KavoriSpinner::updateTurning()
{
    const bool turn = isVisible() && !Appearance::shared().reduceMotion();
    // Starting a running QTimer would restart its interval, so an active one is left alone.
    if (turn && !m_timer->isActive())
        m_timer->start();
    else if (!turn)
        m_timer->stop();
}

void KavoriSpinner::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    updateTurning();
}

void KavoriSpinner::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_timer->stop();
}

void KavoriSpinner::paintEvent(QPaintEvent*)
{
    const QColor ink = m_color.isValid() ? m_color : kavoriInkSoft(Appearance::shared().scheme());
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (m_look == Look::openArc) {
        // One pixel of inset holds the outer half of the 1.8 pen, 0.9, inside the widget.
        const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
        p.setPen(QPen(ink, 1.8, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock; negating the
        // angle makes the arc turn clockwise.
        p.drawArc(box, -m_angle * 16, 270 * 16);
        return;
    }
    const qreal pen = width() <= 12 ? 1.5 : 2;
    const QRectF box = QRectF(rect()).adjusted(pen, pen, -pen, -pen);
    p.setPen(QPen(withOpacity(ink, 0.25), pen));
    p.drawEllipse(box);
    p.setPen(QPen(ink, pen, Qt::SolidLine, Qt::RoundCap));
    // Starts at twelve o'clock and sweeps a quarter clockwise: at angle 30 it runs from 60 to -30
    // degrees.
    p.drawArc(box, (90 - m_angle) * 16, -90 * 16);
}

} // namespace kavori
