#include "MotionTransition.h"

#include "AnimatedValue.h"
#include "Appearance.h"
#include "MotionEffect.h"
#include "OnScreen.h"
#include "ShownPixels.h"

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

// Whether an opaque sibling stacked above the widget covers it (a screen that came in over a
// picture of the one that left): nothing of it shows.
bool coveredAbove(const QWidget& widget)
{
    const QWidget* parent = widget.parentWidget();
    if (!parent)
        return false;
    const QObjectList& siblings = parent->children();
    for (qsizetype i = siblings.indexOf(&widget) + 1; i < siblings.size(); ++i) {
        const auto* above = qobject_cast<const QWidget*>(siblings.at(i));
        if (above && !above->isWindow() && above->isVisible() && !above->graphicsEffect()
            && (above->testAttribute(Qt::WA_OpaquePaintEvent) || above->autoFillBackground())
            && above->geometry().contains(widget.geometry()))
            return true;
    }
    return false;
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

void MotionTransition::setEffectOffAtRest(bool off)
{
    m_effectOffAtRest = off;
    if (!off)
        putEffectOn();
    else if (!isRunning())
        takeEffectOff();
}

void MotionTransition::addOpaqueInside(QWidget* inside)
{
    if (!inside || !m_target->isAncestorOf(inside))
        return;
    m_opaqueInside.append(inside);
    updateOpaqueInside();
}

void MotionTransition::updateOpaqueInside()
{
    const bool atRest = !isRunning() && !m_leaving && m_effect->isAtRest();
    for (const QPointer<QWidget>& inside : std::as_const(m_opaqueInside)) {
        if (inside && inside->testAttribute(Qt::WA_OpaquePaintEvent) != atRest)
            inside->setAttribute(Qt::WA_OpaquePaintEvent, atRest);
    }
}

void MotionTransition::putEffectOn(bool quietly)
{
    if (m_target->graphicsEffect() == m_effect)
        return;
    // Quietly where the screen shows the widget as the effect draws it at rest: Qt would repaint
    // the widget, its shadow's reach and all beneath before the motion's first frame.
    onScreen::withRepaintsHeld(quietly ? m_target : nullptr, [this] { m_target->setGraphicsEffect(m_effect); });
}

void MotionTransition::takeEffectOff()
{
    // Only shown at rest; hidden, nothing of it is drawn anyway.
    if (m_target->graphicsEffect() != m_effect || m_leaving || m_progress->value() < 1)
        return;
    // A widget deletes the effect it lets go of: a fresh one, set for the same travel and at rest,
    // waits for the next motion.
    auto* fresh = new MotionEffect(m_target);
    fresh->takeLookOf(*m_effect);
    fresh->setTravel(m_hidden.scale, m_hidden.origin, m_hidden.shift);
    // Come to rest quietly, the screen shows the widget as drawn without the effect already:
    // taking it off repaints nothing (Qt would repaint the widget and its shadow's reach).
    const bool quietly = (m_effectOffAtRest || m_opaqueAtRest) && m_effect->restedQuietly();
    onScreen::withRepaintsHeld(quietly ? m_target : nullptr, [this] { m_target->setGraphicsEffect(nullptr); });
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
    updateOpaqueInside();
    watchInput(isRunning());
}

void MotionTransition::prepareFrame(QImage shown)
{
    // The widget's first full drawing (with its shadow) is made before the clock starts, so the
    // motion's first frame only places it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (!m_effect->prepareFrom(std::move(shown)))
        m_effect->prepare();
}

QImage MotionTransition::takeShown()
{
    if (!m_effectOffAtRest || m_target->graphicsEffect() == m_effect || m_leaving || isRunning()
        || !m_target->isVisible() || !m_effect->hasCardShape() || Appearance::shared().reduceMotion())
        return {};
    // What is still to be drawn is drawn first, the widget still without its effect: only the
    // parts that changed (a field that just lost the keyboard).
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(m_target->window(), QEvent::UpdateRequest);
    return shownPixels(m_target);
}

void MotionTransition::leave(std::function<void()> done)
{
    // Resting without its effect, the widget is on the screen as drawn live: the motion's picture
    // is copied from there before the effect goes on, rather than drawn again part by part.
    QImage shown = takeShown();
    putEffectOn(!shown.isNull());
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
        prepareFrame(std::move(shown));
    m_leaving = true;
    m_target->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    m_progress->animateTo(0, *m_motion, instant);
    updateOpaqueInside();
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
    updateOpaqueInside();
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
    updateOpaqueInside();
}

void MotionTransition::apply()
{
    const qreal p = m_progress->value();
    const qreal opacity = m_hidden.opacity + (1 - m_hidden.opacity) * p;
    const qreal scale = m_hidden.scale + (1 - m_hidden.scale) * p;
    m_effect->setState(opacity, scale, m_hidden.shift * (1 - p));
    updateOpaqueInside();
    Q_EMIT progressChanged();
    if (m_endsWhenItLooksAtRest && !m_leaving && m_progress->target() == 1 && p != 1 && m_effect->looksAtRest())
        m_progress->setImmediately(1);
}

void MotionTransition::settle()
{
    watchInput(false);
    if (m_opaqueAtRest || m_effectOffAtRest)
        takeEffectOff();
    updateOpaqueInside();
    Q_EMIT settled();
    if (m_progress->value() > 0 || !m_leaving)
        return;
    m_leaving = false;
    // Its last frame showed nothing of it, or nothing of it shows under what covers it: the screen
    // shows what lies beneath already, and hiding it repaints nothing there.
    const bool quietly = m_target->graphicsEffect() == m_effect
        && (m_effect->lastFrameShowedNothing() || (!m_effect->hasShadow() && coveredAbove(*m_target)));
    onScreen::withRepaintsHeld(quietly ? m_target : nullptr, [this] { m_target->hide(); });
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
