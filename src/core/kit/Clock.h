#pragma once

#include "Instant.h"

#include <QObject>
#include <chrono>
#include <functional>

namespace kavori {

// The one source of time. Everything that reads the time, sleeps, debounces, loops or backs off
// goes through a Clock, so tests drive minutes of behaviour in milliseconds with a fake one.
class Clock {
public:
    using TimerId = quint64;

    virtual ~Clock() = default;

    // Wall-clock time.
    virtual Instant now() const = 0;
    // Milliseconds on a clock that never jumps; only differences mean anything.
    virtual qint64 monotonicMs() const = 0;
    // Calls fn once after delay on the main thread, unless cancelled or context is destroyed first.
    virtual TimerId schedule(std::chrono::milliseconds delay, QObject* context, std::function<void()> fn) = 0;
    virtual void cancel(TimerId id) = 0;

    // The process-wide real clock.
    static Clock& system();
};

} // namespace kavori
