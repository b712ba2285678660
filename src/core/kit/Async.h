#pragma once

#include "Clock.h"

#include <QCoroTask>
#include <chrono>
#include <functional>
#include <memory>
#include <stop_token>

// The small asynchronous layer shared by the service client and the sync engine: cancellable
// work and sleeps on the injectable clock.
//
// Cancellation is cooperative and explicit: work receives a std::stop_token and hands it to
// everything it waits on. A service request or a sleep given a stopped token ends at once
// (within the current event-loop turn), and every one started with it afterwards ends without
// waiting, so cancelled work runs its remaining steps quickly with failures.
namespace kavori {

// A handle on a running coroutine that can be cancelled. Copies share the same work.
class TaskHandle {
public:
    using Work = std::function<QCoro::Task<>(std::stop_token)>;

    // An empty handle: nothing runs, cancel() does nothing, finished() completes at once.
    TaskHandle() = default;

    // Starts work at once with a fresh stop token. The callable is kept alive until the work
    // returns, so a capturing lambda coroutine is safe here.
    static TaskHandle start(Work work);

    // Asks the work to stop; it still runs to its end, with its waits ending at once.
    void cancel() const;
    bool isCancelled() const;
    // True from start() until the work has returned.
    bool isRunning() const;
    // Completes when the work has returned; at once when it already has or nothing was started.
    QCoro::Task<> finished() const;

private:
    struct State;
    std::shared_ptr<State> d;
};

// Waits for delay on the clock. True when the time passed, false when the token stopped first
// (at once, without waiting, when it is already stopped).
QCoro::Task<bool> sleepFor(Clock& clock, std::chrono::milliseconds delay, std::stop_token stop = {});

} // namespace kavori
