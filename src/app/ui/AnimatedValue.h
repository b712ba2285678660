#pragma once

#include "KavoriMotion.h"

#include <QObject>

class QVariantAnimation;

namespace kavori {

// One number a painted widget animates (a hover wash, a pill position, a press scale). Under
// reduce motion every change lands at once.
class AnimatedValue : public QObject {
    Q_OBJECT
public:
    explicit AnimatedValue(qreal initial, QObject* parent = nullptr);

    qreal value() const { return m_value; }
    qreal target() const { return m_target; }
    bool isAnimating() const;

    // Moves towards `to` along the motion, from wherever the value is now.
    void animateTo(qreal to, const Motion& motion, bool reduceMotion);
    void setImmediately(qreal to);

Q_SIGNALS:
    void valueChanged();
    // The value has reached its target and nothing runs any more.
    void settled();

private:
    void apply(qreal value);

    qreal m_value;
    qreal m_target;
    QVariantAnimation* m_animation;
};

} // namespace kavori
