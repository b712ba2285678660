#include "KavoriCheckCircle.h"

#include "AnimatedValue.h"
#include "Appearance.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace kavori {
namespace {

constexpr qreal side = 19;
constexpr qreal ring = 1.6;

} // namespace

KavoriCheckCircle::KavoriCheckCircle(bool done, const QColor& accent, QWidget* parent)
    : QAbstractButton(parent)
    , m_done(done)
    , m_accent(accent)
    , m_hover(new AnimatedValue(0, this))
    , m_doneProgress(new AnimatedValue(done ? 1 : 0, this))
{
    setFixedSize(int(side), int(side));
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    connect(m_hover, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
    connect(m_doneProgress, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
    connect(&Appearance::shared(), &Appearance::changed, this, qOverload<>(&QWidget::update));
    updateAccessibleName();
}

void KavoriCheckCircle::setDone(bool done)
{
    if (done == m_done)
        return;
    m_done = done;
    m_doneProgress->animateTo(done ? 1 : 0, KavoriMotion::quick(), Appearance::shared().reduceMotion());
    updateAccessibleName();
    update();
}

void KavoriCheckCircle::setAccent(const QColor& accent)
{
    m_accent = accent;
    update();
}

qreal KavoriCheckCircle::doneProgress() const
{
    return m_doneProgress->value();
}

void KavoriCheckCircle::updateAccessibleName()
{
    setAccessibleName(m_done ? tr("Mark as not done") : tr("Mark as done"));
}

void KavoriCheckCircle::paintEvent(QPaintEvent*)
{
    const ColorScheme scheme = Appearance::shared().scheme();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(0, 0, side, side);

    QColor stroke;
    if (m_done) {
        stroke = m_accent;
    } else {
        const QColor idle = withOpacity(kavoriInkSoft(scheme), 0.45);
        const QColor hot = withOpacity(m_accent, 0.7);
        const float h = float(m_hover->value());
        stroke = QColor::fromRgbF(idle.redF() + (hot.redF() - idle.redF()) * h,
            idle.greenF() + (hot.greenF() - idle.greenF()) * h, idle.blueF() + (hot.blueF() - idle.blueF()) * h,
            idle.alphaF() + (hot.alphaF() - idle.alphaF()) * h);
    }
    QPen pen(stroke, ring, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(box.adjusted(ring / 2, ring / 2, -ring / 2, -ring / 2));

    // The disc grows in from 0.4 of its size while it fades in; the checkmark from nothing.
    const qreal progress = std::clamp(m_doneProgress->value(), 0.0, 1.2);
    if (progress > 0.001) {
        const qreal fade = std::clamp(progress, 0.0, 1.0);
        p.save();
        p.setOpacity(fade);
        const qreal discScale = 0.4 + 0.6 * progress;
        QRectF disc(0, 0, side * discScale, side * discScale);
        disc.moveCenter(box.center());
        p.setPen(Qt::NoPen);
        p.setBrush(m_accent);
        p.drawEllipse(disc);
        // A bold tick about the size of a 10-point glyph, drawn as a path so it stays crisp.
        const qreal mark = 9 * progress;
        const QPointF c = box.center();
        QPainterPath tick;
        tick.moveTo(c + QPointF(-0.42, 0.02) * mark);
        tick.lineTo(c + QPointF(-0.12, 0.32) * mark);
        tick.lineTo(c + QPointF(0.45, -0.30) * mark);
        p.setPen(QPen(onAccent(scheme), 1.9 * std::min(progress, 1.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
        p.restore();
    }
    if (hasFocus()) {
        p.setPen(QPen(withOpacity(m_accent, 0.6), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(box.adjusted(0.6, 0.6, -0.6, -0.6));
    }
}

void KavoriCheckCircle::enterEvent(QEnterEvent* event)
{
    m_hovered = true;
    m_hover->animateTo(1, KavoriMotion::hover(), Appearance::shared().reduceMotion());
    QAbstractButton::enterEvent(event);
}

void KavoriCheckCircle::leaveEvent(QEvent* event)
{
    m_hovered = false;
    m_hover->animateTo(0, KavoriMotion::hover(), Appearance::shared().reduceMotion());
    QAbstractButton::leaveEvent(event);
}

bool KavoriCheckCircle::hitButton(const QPoint& pos) const
{
    const QPointF d = QPointF(pos) + QPointF(0.5, 0.5) - QRectF(0, 0, side, side).center();
    return d.x() * d.x() + d.y() * d.y() <= (side / 2) * (side / 2);
}

} // namespace kavori
