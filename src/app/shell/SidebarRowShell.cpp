/*
 * Gives a flat button its size, background, focus outline and hover state, and leaves the content
 * to the subclass's paintContent(). Pointer enter and leave go through setHovering(), which
 * animates m_hover; its value changes schedule repaints, and paintEvent() reads the current value
 * for the wash. Opaque painting depends on m_onSidebar and m_seeThrough together, so either setter
 * may be called first.
 */
#include "SidebarRowShell.h"

#include "app/ui/AnimatedValue.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriMotion.h"
#include "app/ui/Painting.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

namespace kavori {

SidebarRowShell::SidebarRowShell(qreal padding, qreal height, qreal radius, QWidget* parent)
    : QAbstractButton(parent)
    , m_padding(padding)
    , m_height(height)
    , m_radius(radius)
    , m_hover(new AnimatedValue(0, this))
{
    setCursor(Qt::PointingHandCursor);
    // Tab reaches the row, but a click does not move the keyboard focus to it.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
    setFixedHeight(qRound(height));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(m_hover, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
    connect(&Appearance::shared(), &Appearance::changed, this, qOverload<>(&QWidget::update));
}

void SidebarRowShell::setSelectedRow(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    update();
}

void SidebarRowShell::setOnSidebar(bool onSidebar)
{
    m_onSidebar = onSidebar;
    // The attribute promises Qt that every pixel gets painted. Only the fill in paintEvent() keeps
    // that promise, and it runs only with m_onSidebar set.
    setAttribute(Qt::WA_OpaquePaintEvent, onSidebar && !m_seeThrough);
}

void SidebarRowShell::setSeeThrough(bool seeThrough)
{
    m_seeThrough = seeThrough;
    setAttribute(Qt::WA_OpaquePaintEvent, m_onSidebar && !seeThrough);
}

bool SidebarRowShell::event(QEvent* event)
{
    const bool handled = QAbstractButton::event(event);
    // The style's polish turns opaque painting off for buttons; it is set again after it.
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
        setAttribute(Qt::WA_OpaquePaintEvent, m_onSidebar && !m_seeThrough);
    return handled;
}

QSize SidebarRowShell::sizeHint() const
{
    return QSize(qRound(2 * m_padding + contentMinimumWidth()), qRound(m_height));
}

QSize SidebarRowShell::minimumSizeHint() const
{
    return QSize(qRound(2 * m_padding + symbolFrame), qRound(m_height));
}

QColor SidebarRowShell::foreground(ColorScheme scheme) const
{
    return (m_hovering || m_selected) ? kavoriInk(scheme) : kavoriInkSoft(scheme);
}

void SidebarRowShell::paintEvent(QPaintEvent* event)
{
    // Stored before any drawing, because exposed() and exposedArea() answer from it during
    // paintContent().
    m_exposed = event->rect();
    const ColorScheme scheme = Appearance::shared().scheme();
    QPainter painter(this);
    if (m_onSidebar)
        painter.fillRect(rect(), kavoriSidebar(scheme));
    painter.setRenderHint(QPainter::Antialiasing);
    painting::paintRowHighlight(painter, QRectF(rect()), m_radius, m_selected, m_hover->value(), scheme, m_exposed);
    if (hasFocus()) {
        painter.setPen(QPen(withOpacity(kavoriInkSoft(scheme), 0.5), 1));
        // The half-pixel inset keeps the 1-wide pen inside the widget; on the edge itself, half of
        // the line would be clipped.
        painter.drawPath(painting::roundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), m_radius));
    }
    paintContent(painter, contentRect(), scheme);
}

void SidebarRowShell::enterEvent(QEnterEvent* event)
{
    setHovering(true);
    QAbstractButton::enterEvent(event);
}

void SidebarRowShell::leaveEvent(QEvent* event)
{
    setHovering(false);
    QAbstractButton::leaveEvent(event);
}

void SidebarRowShell::setHovering(bool hovering)
{
    if (m_hovering == hovering)
        return;
    m_hovering = hovering;
    m_hover->animateTo(hovering ? 1 : 0, KavoriMotion::hover(), Appearance::shared().reduceMotion());
    // foreground() switches with m_hovering at once, not with the animated value, so the change
    // needs its own repaint.
    update();
}

QRectF SidebarRowShell::visual(const QRectF& logical) const
{
    if (layoutDirection() != Qt::RightToLeft)
        return logical;
    // In a row 212 wide, a rectangle from 14 to 24 moves to 212 - 24 = 188, which again leaves 14
    // to the leading edge, now on the right.
    return QRectF(width() - logical.right(), logical.top(), logical.width(), logical.height());
}

} // namespace kavori
