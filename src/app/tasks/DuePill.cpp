/*
 * Paints a capsule-shaped button whose look depends on its active, enabled and focus states. The
 * active flag is set from outside through setActive; a click does not change it here. Label
 * weight, fill and text colour follow that flag, while the size does not.
 */
#include "DuePill.h"

#include "app/ui/Appearance.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/Painting.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace kavori {

DuePill::DuePill(const QString& title, QWidget* parent)
    : QAbstractButton(parent)
{
    setText(title);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void DuePill::setActive(bool active)
{
    // Setting the same state again costs neither a layout pass nor a repaint.
    if (m_active == active)
        return;
    m_active = active;
    updateGeometry();
    update();
}

QFont DuePill::labelFont() const
{
    return KavoriFont::ui(11.5, m_active ? QFont::DemiBold : QFont::Medium);
}

QSize DuePill::sizeHint() const
{
    // Measured in the semibold weight even while inactive, so the pill keeps its width when it is
    // switched and its neighbours stay put.
    const QFontMetricsF fm(KavoriFont::ui(11.5, QFont::DemiBold));
    // Rounded up before the padding of 8 per side: a text 40.2 wide gives 41 + 16 = 57.
    return { int(std::ceil(fm.horizontalAdvance(text()))) + 16, int(std::ceil(fm.height())) + 10 };
}

void DuePill::paintEvent(QPaintEvent*)
{
    const ColorScheme scheme = Appearance::shared().scheme();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Applies to everything painted after it, so fill, focus ring and text dim together.
    p.setOpacity(isEnabled() ? 1.0 : 0.45);
    const QColor fill = m_active ? withOpacity(kavoriInk(scheme), scheme == ColorScheme::dark ? 0.1 : 0.075)
                                 : kavoriContainerHigh(scheme);
    p.fillPath(painting::capsule(QRectF(rect())), fill);
    if (hasFocus()) {
        p.setPen(QPen(withOpacity(kavoriInk(scheme), 0.4), 1));
        // Half a unit inwards, so the 1-wide line lies wholly inside the widget and is not cut
        // off.
        p.drawPath(painting::capsule(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5)));
    }
    p.setFont(labelFont());
    p.setPen(m_active ? kavoriInk(scheme) : kavoriInkSoft(scheme));
    p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
}

} // namespace kavori
