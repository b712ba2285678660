/*
 * Turns doubles into 64-bit integers and does integer arithmetic with range checks made before
 * each cast, since casting an out-of-range double is undefined behaviour.
 */
#include "Numbers.h"

namespace kavori::numbers {

// 2^63 as a double: every double below it in magnitude fits in qint64.
static constexpr double twoTo63 = 9223372036854775808.0;

std::optional<qint64> roundHalfAway(double v)
{
    if (!std::isfinite(v))
        return std::nullopt;
    const double r = std::round(v); // std::round rounds halves away from zero
    // The bounds differ because -2^63 fits in qint64 while 2^63 is one past its maximum.
    if (r >= twoTo63 || r < -twoTo63)
        return std::nullopt;
    return qint64(r);
}

qint64 roundHalfAwaySaturating(double v)
{
    if (std::isnan(v))
        return 0;
    // Rounding keeps NaN and infinities as they are, so the callee handles them.
    return truncatedSaturating(std::round(v));
}

double clamped(double v, double lo, double hi)
{
    if (std::isnan(v))
        return lo;
    return v < lo ? lo : (v > hi ? hi : v);
}

qint64 clamped(qint64 v, qint64 lo, qint64 hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

qint64 saturatingMul(qint64 a, qint64 b)
{
    qint64 r = 0;
    // An overflowing product has no zero factor, so differing signs mean it was negative.
    if (__builtin_mul_overflow(a, b, &r))
        return (a < 0) != (b < 0) ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    return r;
}

qint64 saturatingAdd(qint64 a, qint64 b)
{
    qint64 r = 0;
    // Only operands of equal sign can overflow, so b alone tells the direction.
    if (__builtin_add_overflow(a, b, &r))
        return b < 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    return r;
}

qint64 truncatedSaturating(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= twoTo63)
        return std::numeric_limits<qint64>::max();
    if (v < -twoTo63)
        return std::numeric_limits<qint64>::min();
    return qint64(v);
}

} // namespace kavori::numbers
