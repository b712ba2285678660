#include "MotionTransition.h"

#include "AnimatedValue.h"
#include "Appearance.h"
#include "MotionEffect.h"

#include <QCoreApplication>
#include <QList>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace kavori {

namespace {
QList<MotionTransition*>& everyTransition()
{
    static QList<MotionTransition*> all;
    return all;
}
} // namespace

MotionTransition::MotionTransition(QWidget* target, Hidden hidden, const Motion& motion)
    : QObject(target)
    , m_target(target)
    , m_effect(new MotionEffect(target))
    , m_progress(new AnimatedValue(target->isVisible() ? 1 : 0, this))
    , m_motion(&motion)
{
    // A shadow the widget already casts moves along with it.
    if (const auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(target->graphicsEffect())) {
        m_effect->setColor(shadow->color());
        m_effect->setBlurRadius(shadow->blurRadius());
        m_effect->setOffset(shadow->offset());
    }
    target->setGraphicsEffect(m_effect);
    setHidden(hidden);
    connect(m_progress, &AnimatedValue::valueChanged, this, &MotionTransition::apply);
    connect(m_progress, &AnimatedValue::settled, this, &MotionTransition::settle);
    everyTransition().append(this);
}

MotionTransition::~MotionTransition()
{
    everyTransition().removeOne(this);
}

bool MotionTransition::anyRunning()
{
    const QList<MotionTransition*>& all = everyTransition();
    return std::any_of(all.begin(), all.end(), [](const MotionTransition* t) { return t->isRunning(); });
}

void MotionTransition::setHidden(Hidden hidden)
{
    m_hidden = hidden;
    m_effect->setTravel(hidden.scale, hidden.origin, hidden.shift);
    apply();
}

qreal MotionTransition::progress() const
{
    return m_progress->value();
}

bool MotionTransition::isRunning() const
{
    return m_progress->isAnimating();
}

void MotionTransition::setOpaqueAtRest(bool opaque)
{
    m_opaqueAtRest = opaque;
    if (!opaque)
        putEffectOn();
    else if (!isRunning())
        takeEffectOff();
}

void MotionTransition::putEffectOn()
{
    if (m_target->graphicsEffect() == m_effect)
        return;
    m_target->setGraphicsEffect(m_effect);
}

void MotionTransition::takeEffectOff()
{
    // Only shown at rest; hidden, nothing of it is drawn anyway.
    if (m_target->graphicsEffect() != m_effect || m_leaving || m_progress->value() < 1)
        return;
    // A widget deletes the effect it lets go of: a fresh one, set for the same travel and at rest,
    // waits for the next motion.
    auto* fresh = new MotionEffect(m_target);
    fresh->setTravel(m_hidden.scale, m_hidden.origin, m_hidden.shift);
    m_target->setGraphicsEffect(nullptr);
    m_effect = fresh;
}

void MotionTransition::enter()
{
    putEffectOn();
    const bool wasHidden = m_target->isHidden();
    m_leaving = false;
    m_done = nullptr;
    m_target->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    if (wasHidden)
        m_progress->setImmediately(0);
    m_target->show();
    // Nothing to see while the window or a parent is hidden: it is simply there when they show.
    const bool seen = m_target->isVisible();
    const bool instant = Appearance::shared().reduceMotion() || !seen;
    if (!instant)
        prepareFrame();
    m_progress->animateTo(1, *m_motion, instant);
    watchInput(isRunning());
}

void MotionTransition::prepareFrame()
{
    // The widget's first full drawing (with its shadow) is made before the clock starts, so the
    // motion's first frame only places it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    m_effect->prepare();
}

void MotionTransition::leave(std::function<void()> done)
{
    putEffectOn();
    if (!m_target->isVisible()) {
        m_done = nullptr;
        m_leaving = false;
        m_target->hide();
        m_progress->setImmediately(0);
        if (done)
            done();
        return;
    }
    m_done = std::move(done);
    watchInput(false);
    const bool instant = Appearance::shared().reduceMotion();
    if (!instant && !m_leaving && !isRunning())
        prepareFrame();
    m_leaving = true;
    m_target->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    m_progress->animateTo(0, *m_motion, instant);
}

void MotionTransition::replay()
{
    if (!m_target->isVisible() || Appearance::shared().reduceMotion()) {
        jumpTo(true);
        return;
    }
    putEffectOn();
    m_leaving = false;
    m_done = nullptr;
    m_target->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    m_progress->setImmediately(0);
    // As for an entrance: a page brought to the front is often drawn for the first time here,
    // which in its first moving frame stalled the motion by as long.
    prepareFrame();
    m_progress->animateTo(1, *m_motion, false);
    watchInput(isRunning());
}

void MotionTransition::jumpTo(bool shown)
{
    watchInput(false);
    if (shown) {
        m_leaving = false;
        m_done = nullptr;
        m_target->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        m_target->show();
        m_progress->setImmediately(1);
    } else {
        m_leaving = true;
        m_progress->setImmediately(0);
    }
}

void MotionTransition::apply()
{
    const qreal p = m_progress->value();
    const qreal opacity = m_hidden.opacity + (1 - m_hidden.opacity) * p;
    const qreal scale = m_hidden.scale + (1 - m_hidden.scale) * p;
    m_effect->setState(opacity, scale, m_hidden.shift * (1 - p));
    Q_EMIT progressChanged();
}

void MotionTransition::settle()
{
    watchInput(false);
    if (m_opaqueAtRest)
        takeEffectOff();
    Q_EMIT settled();
    if (m_progress->value() > 0 || !m_leaving)
        return;
    m_leaving = false;
    m_target->hide();
    m_target->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    if (auto done = std::exchange(m_done, nullptr))
        done();
}

void MotionTransition::watchInput(bool watch)
{
    if (watch == m_watchingInput || !QCoreApplication::instance())
        return;
    m_watchingInput = watch;
    // Keys go to whichever child has focus: the application sees them all.
    if (watch)
        QCoreApplication::instance()->installEventFilter(this);
    else
        QCoreApplication::instance()->removeEventFilter(this);
}

bool MotionTransition::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::InputMethod: {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && !m_leaving && (widget == m_target || m_target->isAncestorOf(widget)))
            jumpTo(true);
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kavori
