#pragma once

#include <QDateTime>
#include <compare>

namespace kavori {

// A moment in time as the exact double of seconds since 1 January 2001 00:00:00 UTC,
// the form the workspace file stores; kept as a double so a round trip loses nothing.
struct Instant {
    double seconds = 0;

    auto operator<=>(const Instant&) const = default;

    static constexpr double unixOffset = 978307200.0; // seconds from 1970 to 2001

    static Instant fromUnixSeconds(double unix) { return { unix - unixOffset }; }
    static Instant fromUnixMs(double ms) { return { ms / 1000.0 - unixOffset }; }
    static Instant fromDateTime(const QDateTime& dt);
    // The system's wall clock with sub-millisecond precision.
    static Instant systemNow();

    double unixSeconds() const { return seconds + unixOffset; }
    double unixMs() const { return unixSeconds() * 1000.0; }
    QDateTime toDateTime() const; // millisecond precision, UTC
    Instant addingSeconds(double s) const { return { seconds + s }; }
};

} // namespace kavori
