/*
 * Fills a rounded or capsule shape behind its children and can stroke it in two ways: at all
 * times, in a colour from a stored function, or while a watched field has focus. The setters store
 * the choice and request a repaint, and paintEvent() decides. A stored outline function comes
 * first, so with both set, focus alters nothing drawn.
 */
#include "KavoriWell.h"

#include "app/ui/Appearance.h"
#include "app/ui/Painting.h"

#include <QEvent>
#include <QPainter>

namespace kavori {

KavoriWell::KavoriWell(qreal radius, QWidget* parent, Fill fill)
    : QWidget(parent)
    , m_radius(radius)
    , m_fill(fill)
{
    connect(&Appearance::shared(), &Appearance::changed, this, qOverload<>(&QWidget::update));
}

KavoriWell* KavoriWell::capsule(QWidget* parent)
{
    // The radius of 0 goes unused: m_capsule makes shape() ignore it.
    auto* well = new KavoriWell(0, parent);
    well->m_capsule = true;
    return well;
}

QPainterPath KavoriWell::shape(const QRectF& rect) const
{
    return m_capsule ? painting::capsule(rect) : painting::roundedRect(rect, m_radius);
}

void KavoriWell::setOutline(std::function<QColor(ColorScheme)> outline)
{
    m_outline = std::move(outline);
    update();
}

void KavoriWell::outlineWhileFocused(QWidget* field)
{
    // Taken off the old field first, so one field at a time is watched; passing null ends the
    // watching.
    if (m_focusField)
        m_focusField->removeEventFilter(this);
    m_focusField = field;
    if (field)
        field->installEventFilter(this);
    update();
}

bool KavoriWell::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_focusField && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        update();
    return QWidget::eventFilter(watched, event);
}

void KavoriWell::paintEvent(QPaintEvent*)
{
    const ColorScheme scheme = Appearance::shared().scheme();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor fill = m_fill == Fill::surface ? kavoriSurface(scheme) : kavoriContainerHigh(scheme);
    const QRectF inset = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (m_outline) {
        const QPainterPath outlined = shape(inset);
        p.fillPath(outlined, fill);
        p.setPen(QPen(m_outline(scheme), 1));
        p.drawPath(outlined);
        return;
    }
    // The fill takes the full rectangle with or without focus; only the line is inset.
    p.fillPath(shape(QRectF(rect())), fill);
    if (m_focusField && m_focusField->hasFocus()) {
        p.setPen(QPen(kavoriOutline(scheme), 1));
        p.drawPath(shape(inset));
    }
}

} // namespace kavori
