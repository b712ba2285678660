#pragma once

#include <QtGlobal>
#include <cmath>
#include <limits>
#include <optional>

// Guarded arithmetic for numbers that come from files, the service or the user.
namespace kavori::numbers {

// Rounds to the nearest whole number with halves away from zero; no value when the result
// is not finite or does not fit in 64 bits.
std::optional<qint64> roundHalfAway(double v);
// The same, saturating at the 64-bit range; NaN gives 0.
qint64 roundHalfAwaySaturating(double v);
// Clamps into [lo, hi]; NaN gives lo.
double clamped(double v, double lo, double hi);
qint64 clamped(qint64 v, qint64 lo, qint64 hi);
// a × b, saturating at the 64-bit range instead of overflowing.
qint64 saturatingMul(qint64 a, qint64 b);
qint64 saturatingAdd(qint64 a, qint64 b);
// A double converted to qint64 by truncation toward zero, saturating; NaN gives 0.
qint64 truncatedSaturating(double v);

} // namespace kavori::numbers
