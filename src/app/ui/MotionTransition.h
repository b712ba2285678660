#pragma once

#include "KavoriMotion.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <functional>

class QWidget;

namespace kavori {

class AnimatedValue;
class MotionEffect;

// Brings a widget in and takes it out along a motion: from hidden (transparent, scaled about an
// origin, shifted) to shown and back. The widget sits at its final place and takes input from
// the first frame; only its drawing moves, through a MotionEffect that also draws its shadow.
// Under reduce motion every change is instant. Nothing runs once it has settled.
class MotionTransition : public QObject {
    Q_OBJECT
public:
    struct Hidden {
        qreal scale = 1;
        QPointF origin { 0.5, 0.5 }; // fraction of the widget's size the scale keeps in place
        QPointF shift; // pixels
        qreal opacity = 0;
    };

    // Starts shown when the widget is on screen, hidden otherwise (jumpTo() sets it). Owned by the widget. It takes
    // over the widget's drop shadow, if any: change the shadow through effect() from then on.
    MotionTransition(QWidget* target, Hidden hidden, const Motion& motion = KavoriMotion::quick());
    ~MotionTransition() override;

    // Whether any transition of the app is moving now: work that can wait (a card built ahead)
    // waits for it rather than stalling its frames.
    static bool anyRunning();

    QWidget* target() const { return m_target; }
    MotionEffect* effect() const { return m_effect; }
    // 0 hidden … 1 shown (a spring may pass 1 on the way).
    qreal progress() const;
    bool isRunning() const;
    bool isLeaving() const { return m_leaving; }
    void setMotion(const Motion& motion) { m_motion = &motion; }
    void setHidden(Hidden hidden);
    // For a widget without a shadow that paints every pixel of its rectangle
    // (Qt::WA_OpaquePaintEvent): at rest it is drawn without the effect, so the window takes it
    // as covering what lies under it and its repaints repaint nothing beneath; each motion puts
    // the effect back on. effect() is then a fresh one after each motion. Having come to rest
    // quietly (MotionEffect::setQuietRest()), the effect is taken off without a repaint.
    void setOpaqueAtRest(bool opaque);
    // An entrance ends at the first step that shows the widget as at rest would
    // (MotionEffect::looksAtRest()), drawn live from then on: the rest of a spring's tail draws
    // the same pixels frame after frame, and its end one more time live.
    void setEndsWhenItLooksAtRest(bool ends) { m_endsWhenItLooksAtRest = ends; }
    // A widget inside the target that paints every pixel of its rectangle is taken as opaque
    // (Qt::WA_OpaquePaintEvent) only while the target rests shown: then its repaints (a caret's
    // blink) repaint it alone instead of everything under it down to the window. While the target
    // moves, a widget repainted alone would land unfaded and unscaled on the motion's picture.
    void addOpaqueInside(QWidget* inside);
    // For a card whose shadow what lies beneath it draws while it rests (from
    // MotionEffect::cardStyle(), where the card has no graphics effect): at rest it is drawn
    // without the effect, as with setOpaqueAtRest(), so that a widget inside it can repaint
    // alone; Qt draws everything under a widget whose ancestor has an effect. Having come to rest
    // quietly, the effect is taken off without a repaint: the screen shows the same pixels. For a
    // card (MotionEffect::setCardShape()) the exit's picture is copied from the screen when it
    // can be, which costs a fraction of drawing the card again.
    void setEffectOffAtRest(bool off);

    // Shows the widget now and animates it in from wherever it is.
    void enter();
    // Animates it out; then hides it and calls done (unless enter() came first). It takes no
    // pointer clicks on the way out. Hiding it repaints nothing where its last frame showed
    // nothing of it.
    void leave(std::function<void()> done = {});
    // Plays the entrance again on a widget that is already shown (a page brought to the front).
    void replay();
    // Shown or hidden at once, as under reduce motion.
    void jumpTo(bool shown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    void progressChanged();
    // The motion has come to rest, shown or hidden.
    void settled();

private:
    // From `shown` where it holds the widget's pixels (see MotionEffect::prepareFrom()).
    void prepareFrame(QImage shown = {});
    // The widget as the screen shows it, where it rests without its effect and can be copied.
    QImage takeShown();
    void apply();
    void settle();
    // The effect on the widget for a motion, or off it at rest (see setOpaqueAtRest()).
    void putEffectOn(bool quietly = false);
    void takeEffectOff();
    // While it comes in, a key, click or wheel aimed inside the widget brings it in at once, so
    // what that input changes shows straight away rather than when the motion settles.
    void watchInput(bool watch);
    void updateOpaqueInside();

    QWidget* m_target;
    MotionEffect* m_effect;
    AnimatedValue* m_progress;
    const Motion* m_motion;
    Hidden m_hidden;
    bool m_leaving = false;
    bool m_watchingInput = false;
    bool m_opaqueAtRest = false;
    bool m_effectOffAtRest = false;
    bool m_endsWhenItLooksAtRest = false;
    std::function<void()> m_done;
    QList<QPointer<QWidget>> m_opaqueInside;
};

} // namespace kavori
