#include "AnimatedValue.h"

#include <QSignalBlocker>
#include <QVariantAnimation>

namespace kavori {

AnimatedValue::AnimatedValue(qreal initial, QObject* parent)
    : QObject(parent)
    , m_value(initial)
    , m_target(initial)
    , m_animation(new QVariantAnimation(this))
{
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { apply(v.toReal()); });
    connect(m_animation, &QAbstractAnimation::finished, this, &AnimatedValue::settled);
}

bool AnimatedValue::isAnimating() const
{
    return m_animation->state() == QAbstractAnimation::Running;
}

void AnimatedValue::animateTo(qreal to, const Motion& motion, bool reduceMotion)
{
    if (reduceMotion || motion.durationMs() <= 0 || to == m_value) {
        setImmediately(to);
        return;
    }
    if (to == m_target && (isAnimating() || m_value == to))
        return;
    m_animation->stop();
    m_target = to;
    {
        // A finished animation reports its value at its old end time while it is set up again:
        // the value would jump to the new target and back before the motion starts.
        const QSignalBlocker quiet(m_animation);
        m_animation->setStartValue(m_value);
        m_animation->setEndValue(to);
        m_animation->setDuration(motion.durationMs());
        m_animation->setEasingCurve(motion.curve());
    }
    m_animation->start();
}

void AnimatedValue::setImmediately(qreal to)
{
    m_animation->stop();
    m_target = to;
    apply(to);
    Q_EMIT settled();
}

void AnimatedValue::apply(qreal value)
{
    if (value == m_value)
        return;
    m_value = value;
    Q_EMIT valueChanged();
}

} // namespace kavori
