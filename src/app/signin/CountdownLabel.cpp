#include "CountdownLabel.h"

#include "app/ui/AnimatedValue.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriMotion.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

namespace kavori {

CountdownLabel::CountdownLabel(const QFont& font, QWidget* parent)
    : QWidget(parent)
    , m_roll(new AnimatedValue(1, this))
{
    setFont(font);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(m_roll, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
    connect(m_roll, &AnimatedValue::settled, this, [this] {
        if (m_roll->value() >= 1)
            m_previous.clear();
    });
}

qreal CountdownLabel::rollProgress() const
{
    return m_roll->value();
}

bool CountdownLabel::isRolling() const
{
    return m_roll->isAnimating();
}

void CountdownLabel::setText(const QString& text)
{
    if (text == m_text)
        return;
    const QString old = std::exchange(m_text, text);
    setAccessibleName(text);
    const bool grows = fixedDigitsWidth(font(), text) != fixedDigitsWidth(font(), old);
    // Only a change in place rolls: a new length or an unseen label simply shows the new text.
    if (old.isEmpty() || old.size() != text.size() || !isVisible() || Appearance::shared().reduceMotion()) {
        m_previous.clear();
        m_roll->setImmediately(1);
    } else {
        m_previous = old;
        m_roll->setImmediately(0);
        m_roll->animateTo(1, KavoriMotion::quick(), false);
    }
    if (grows)
        updateGeometry();
    update();
}

void CountdownLabel::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Nothing rolls out of sight: the label is simply at its text when it shows again.
    if (m_roll->isAnimating()) {
        m_previous.clear();
        m_roll->setImmediately(1);
    }
}

QSize CountdownLabel::sizeHint() const
{
    const QFontMetricsF metrics(font());
    return QSize(int(std::ceil(fixedDigitsWidth(font(), m_text))) + 1, int(std::ceil(metrics.height())));
}

void CountdownLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    p.setClipRect(rect());
    const QFontMetricsF metrics(font());
    const qreal progress = std::clamp(m_roll->value(), 0.0, 1.5);
    // How far a rolling character travels: most of a line, so it leaves the label as it fades.
    const qreal travel = metrics.height() * 0.7;
    const qreal lineHeight = metrics.height();
    qreal x = 0;
    for (qsizetype i = 0; i < m_text.size(); ++i) {
        const QString now(m_text.at(i));
        const qreal advance = fixedDigitsWidth(font(), now);
        const bool rolls = !m_previous.isEmpty() && i < m_previous.size() && m_previous.at(i) != m_text.at(i);
        if (!rolls) {
            drawFixedDigits(p, QRectF(x, 0, advance, lineHeight), Qt::AlignLeft | Qt::AlignVCenter, now);
        } else {
            const qreal shown = std::clamp(progress, 0.0, 1.0);
            p.save();
            p.setOpacity(1 - shown);
            drawFixedDigits(p, QRectF(x, travel * progress, advance, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                QString(m_previous.at(i)));
            p.setOpacity(shown);
            drawFixedDigits(
                p, QRectF(x, -travel * (1 - progress), advance, lineHeight), Qt::AlignLeft | Qt::AlignVCenter, now);
            p.restore();
        }
        x += advance;
    }
}

} // namespace kavori
