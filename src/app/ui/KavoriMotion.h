#pragma once

#include <QEasingCurve>
#include <QPointF>

namespace kavori {

// One animation of the motion vocabulary: a spring (response and damping fraction, run until it
// has settled), an ease-out or a linear curve over a fixed duration.
struct Motion {
    enum class Kind { spring, easeOut, linear };
    Kind kind = Kind::linear;
    double response = 0; // springs: seconds per undamped oscillation
    double damping = 1; // springs: damping fraction, 1 = critically damped
    double duration = 0; // seconds; for springs the settling time

    // Progress 0…1 of the run to its eased value (a spring may overshoot 1 on the way).
    double value(double progress) const;
    QEasingCurve curve() const;
    int durationMs() const;
};

// Settling time of a spring: until its swing stays within 0.1 % of the target.
double springSettlingTime(double response, double damping);
// Position of a spring released at 0 towards 1, after t seconds.
double springPosition(double response, double damping, double t);

struct KavoriMotion {
    static const Motion& quick(); // spring 0.30 s, 0.86
    static const Motion& press(); // spring 0.22 s, 0.72
    static const Motion& gentle(); // spring 0.45 s, 0.90
    static const Motion& hover(); // ease-out 0.12 s
    static const Motion& tick(); // linear 1 s
};

} // namespace kavori
