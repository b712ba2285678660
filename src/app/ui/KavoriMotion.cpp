/*
 * Turns spring, ease-out and linear motions into eased values and Qt easing curves. Each shared
 * motion is built once, on first request, and a spring's duration is its settling time, so
 * progress times duration gives the elapsed seconds that the position formula needs. For a shared
 * spring, curve() installs a plain function that fetches the same motion again and calls its
 * value().
 */
#include "KavoriMotion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kavori {

double springSettlingTime(double response, double damping)
{
    // The swing is at most exp(−ζωt)/√(1−ζ²); wait until that is below 0.001.
    const double omega = 2 * std::numbers::pi / response;
    // At a damping of 1 the square root below would be 0 and the division infinite, hence the cap.
    // A response of 0.30 with damping 0.86 settles in about 0.42 s.
    const double zeta = std::min(damping, 0.999);
    return std::log(1000.0 / std::sqrt(1 - zeta * zeta)) / (zeta * omega);
}

double springPosition(double response, double damping, double t)
{
    const double omega = 2 * std::numbers::pi / response;
    if (damping >= 1) {
        // Critically damped: no oscillation.
        return 1 - std::exp(-omega * t) * (1 + omega * t);
    }
    // Damping below 1 leaves a real, nonzero omegaD to divide by. The sine term makes the spring
    // start from rest: at t = 0 both position and speed are 0.
    const double decay = damping * omega;
    const double omegaD = omega * std::sqrt(1 - damping * damping);
    return 1 - std::exp(-decay * t) * (std::cos(omegaD * t) + decay / omegaD * std::sin(omegaD * t));
}

namespace {

// The standard ease-out: a cubic Bézier from (0,0) through control points (0,0) and (0.58,1).
QEasingCurve easeOutCurve()
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0, 0), QPointF(0.58, 1), QPointF(1, 1));
    return curve;
}

} // namespace

double Motion::value(double progress) const
{
    const double p = std::clamp(progress, 0.0, 1.0);
    switch (kind) {
    case Kind::spring:
        // The run ends exactly on the target although the spring is then only within 0.1 % of it.
        return p >= 1 ? 1.0 : springPosition(response, damping, p * duration);
    case Kind::easeOut:
        return easeOutCurve().valueForProgress(p);
    case Kind::linear:
        return p;
    }
    return p;
}

namespace {

// QEasingCurve takes a plain function, so each spring of the vocabulary gets its own.
qreal quickEase(qreal p)
{
    return KavoriMotion::quick().value(p);
}
qreal pressEase(qreal p)
{
    return KavoriMotion::press().value(p);
}
qreal gentleEase(qreal p)
{
    return KavoriMotion::gentle().value(p);
}

Motion spring(double response, double damping)
{
    return Motion { Motion::Kind::spring, response, damping, springSettlingTime(response, damping) };
}

} // namespace

QEasingCurve Motion::curve() const
{
    QEasingCurve curve;
    switch (kind) {
    case Kind::spring:
        // Springs are recognised by address, not by their parameters: a copy of quick() gets
        // OutCubic here, although its value() still follows the spring.
        if (this == &KavoriMotion::quick())
            curve.setCustomType(quickEase);
        else if (this == &KavoriMotion::press())
            curve.setCustomType(pressEase);
        else if (this == &KavoriMotion::gentle())
            curve.setCustomType(gentleEase);
        else
            curve = QEasingCurve(QEasingCurve::OutCubic);
        break;
    case Kind::easeOut:
        curve = easeOutCurve();
        break;
    case Kind::linear:
        curve = QEasingCurve(QEasingCurve::Linear);
        break;
    }
    return curve;
}

int Motion::durationMs() const
{
    // Rounded to the nearest millisecond, so quick() gives 421.
    return int(std::lround(duration * 1000));
}

const Motion& KavoriMotion::quick()
{
    static const Motion m = spring(0.30, 0.86);
    return m;
}
const Motion& KavoriMotion::press()
{
    static const Motion m = spring(0.22, 0.72);
    return m;
}
const Motion& KavoriMotion::gentle()
{
    static const Motion m = spring(0.45, 0.90);
    return m;
}
const Motion& KavoriMotion::hover()
{
    // Response and damping are read only for springs; here just the duration counts.
    static const Motion m { Motion::Kind::easeOut, 0, 1, 0.12 };
    return m;
}
const Motion& KavoriMotion::tick()
{
    static const Motion m { Motion::Kind::linear, 0, 1, 1.0 };
    return m;
}

} // namespace kavori
