#pragma once

#include "core/kit/Clock.h"

namespace kavori::fuzz {

// A clock that stands still, so every run of an input gives the same result.
class FixedClock final : public Clock {
public:
    Instant now() const override { return Instant { 757382400.0 }; } // 2025-01-01
    qint64 monotonicMs() const override { return 0; }
    TimerId schedule(std::chrono::milliseconds, QObject*, std::function<void()>) override { return 0; }
    void cancel(TimerId) override { }
};

} // namespace kavori::fuzz
