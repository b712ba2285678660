/*
 * Draws a checkable button as a capsule track with a round knob. QAbstractButton supplies the
 * checked state, the toggling and the signals; the accent is the one thing stored here. Each paint
 * reads the scheme and the checked, enabled and focus states afresh, so a change needs no more
 * than a repaint.
 */
#include "KavoriSwitch.h"

#include "app/ui/Appearance.h"
#include "app/ui/Colors.h"

#include <QPainter>

namespace kavori {

KavoriSwitch::KavoriSwitch(KavoriAccent accent, QWidget* parent)
    : QAbstractButton(parent)
    , m_accent(accent)
{
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(sizeHint());
}

void KavoriSwitch::setAccent(KavoriAccent accent)
{
    if (m_accent == accent)
        return;
    m_accent = accent;
    update();
}

void KavoriSwitch::paintEvent(QPaintEvent*)
{
    const ColorScheme scheme = Appearance::shared().scheme();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(rect()).adjusted(1, 1, -1, -1);
    QColor fill = isChecked() ? accent::color(m_accent, scheme) : kavoriContainerHigh(scheme);
    if (!isEnabled())
        fill = withOpacity(fill, 0.5);
    p.setPen(QPen(kavoriOutline(scheme), 1));
    p.setBrush(fill);
    p.drawRoundedRect(track, track.height() / 2, track.height() / 2);
    const qreal d = track.height() - 4;
    // At 38 by 22 the track is 36 by 20 and the knob 16 across, its left edge at 3 when off and 19
    // when on.
    const QRectF knob(isChecked() ? track.right() - d - 2 : track.left() + 2, track.top() + 2, d, d);
    p.setPen(Qt::NoPen);
    p.setBrush(isChecked() ? onAccent(scheme) : kavoriSurface(scheme));
    p.drawEllipse(knob);
    if (hasFocus()) {
        p.setPen(QPen(withOpacity(accent::color(m_accent, scheme), 0.6), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), height() / 2.0, height() / 2.0);
    }
}

} // namespace kavori
