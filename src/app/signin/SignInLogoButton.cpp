/*
 * Paints a capsule button from two animated values, one for hover and one for press, whose changes
 * trigger repaints. Hover raises the capsule, deepens its shadow and tints its fill; press shrinks
 * it slightly. With reduced motion the raise and the shrink are left out, while the shadow and
 * tint still answer the pointer. The mark is drawn by a function handed in by the caller.
 */
#include "SignInLogoButton.h"

#include "SignInPaint.h"
#include "app/ui/AnimatedValue.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/Painting.h"

#include <QPainter>

namespace kavori {

// The mark function must not be empty, since painting calls it without a check.
SignInLogoButton::SignInLogoButton(const QString& title, MarkPainter mark, QWidget* parent)
    : QAbstractButton(parent)
    , m_mark(std::move(mark))
    , m_lift(new AnimatedValue(0, this))
    , m_press(new AnimatedValue(0, this))
{
    signin::ensureResources();
    setText(title);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(44);
    connect(m_lift, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
    connect(m_press, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
    // Qt also emits these signals for keyboard presses, and emits released when a held pointer
    // leaves the hit area, so the shrink follows those too.
    connect(this, &QAbstractButton::pressed, this,
        [this] { m_press->animateTo(1, KavoriMotion::press(), Appearance::shared().reduceMotion()); });
    connect(this, &QAbstractButton::released, this,
        [this] { m_press->animateTo(0, KavoriMotion::press(), Appearance::shared().reduceMotion()); });
    connect(&Appearance::shared(), &Appearance::changed, this, qOverload<>(&QWidget::update));
}

QSize SignInLogoButton::sizeHint() const
{
    const QFontMetricsF fm(KavoriFont::ui(14, QFont::Medium));
    return QSize(int(32 + 18 + 10 + fm.horizontalAdvance(text())), 44);
}

void SignInLogoButton::enterEvent(QEnterEvent* event)
{
    m_lift->animateTo(1, KavoriMotion::hover(), Appearance::shared().reduceMotion());
    QAbstractButton::enterEvent(event);
}

void SignInLogoButton::leaveEvent(QEvent* event)
{
    m_lift->animateTo(0, KavoriMotion::hover(), Appearance::shared().reduceMotion());
    QAbstractButton::leaveEvent(event);
}

// The corners outside the capsule take no clicks. The test uses the full widget rectangle, so the
// margin kept for the shadow still counts within the capsule's outline.
bool SignInLogoButton::hitButton(const QPoint& pos) const
{
    return painting::capsule(QRectF(rect())).contains(pos);
}

void SignInLogoButton::paintEvent(QPaintEvent*)
{
    const Appearance& appearance = Appearance::shared();
    const ColorScheme scheme = appearance.scheme();
    const bool dark = scheme == ColorScheme::dark;
    const bool reduce = appearance.reduceMotion();
    // A button disabled under the pointer may still hold a hover value, so it is drawn as if at
    // rest.
    const qreal lift = isEnabled() ? m_lift->value() : 0;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(isEnabled() ? 1 : 0.65);
    // The margins hold what is drawn outside the capsule. The widest shadow layer reaches 6 below
    // it, a shift of 3 plus a growth of 3, which is just the bottom margin.
    QRectF bounds = QRectF(rect()).adjusted(4, 4, -4, -6);
    if (!reduce) {
        bounds.translate(0, -lift);
        const qreal scale = isEnabled() ? 1 - 0.02 * m_press->value() : 1;
        // Scaling happens about the capsule's centre, so it shrinks in place; a full press gives
        // 0.98.
        p.translate(bounds.center());
        p.scale(scale, scale);
        p.translate(-bounds.center());
    }
    // A soft shadow under the capsule.
    const qreal shadow = (dark ? 0.14 : 0.03) + lift * (dark ? 0.10 : 0.05);
    // Three nested layers, widest first, add up towards the middle and leave a soft rim. In dark
    // at full lift the strength is 0.24, so each layer has alpha 20.
    for (int i = 3; i >= 1; --i)
        p.fillPath(painting::capsule(bounds.translated(0, 3).adjusted(-i, -i + 1, i, i)),
            QColor(0, 0, 0, int(255 * shadow / 3)));
    const QPainterPath shape = painting::capsule(bounds);
    const QColor fill = kavoriSurface(scheme);
    const QColor high = kavoriContainerHigh(scheme);
    p.fillPath(shape, fill);
    p.fillPath(shape, withOpacity(high, lift));
    p.setPen(QPen(kavoriOutline(scheme), 1));
    p.drawPath(painting::capsule(bounds.adjusted(0.5, 0.5, -0.5, -0.5)));

    const QFont font = KavoriFont::ui(14, QFont::Medium);
    const qreal textWidth = QFontMetricsF(font).horizontalAdvance(text());
    const qreal total = 18 + 10 + textWidth;
    // Mark, gap and title are centred as one row: with a title 150 wide and a centre at 200, the
    // row is 178 wide, the mark starts at 111 and the title at 139.
    const qreal x = bounds.center().x() - total / 2;
    // Font and pen are set again afterwards, but a transform, clip or opacity left changed by the
    // mark function would carry into the title and ring.
    m_mark(p, QRectF(x, bounds.center().y() - 9, 18, 18));
    p.setFont(font);
    p.setPen(kavoriInk(scheme));
    p.drawText(QRectF(x + 28, bounds.top(), textWidth + 2, bounds.height()), Qt::AlignVCenter | Qt::AlignLeft, text());
    if (hasFocus()) {
        // The keyboard's place, as the other buttons of the card show it.
        p.setPen(QPen(withOpacity(signin::pomodoroRed(scheme), 0.7), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(painting::capsule(bounds.adjusted(-1.5, -1.5, 1.5, 1.5)));
    }
}

} // namespace kavori
