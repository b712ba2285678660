#include "Async.h"

#include "Wakeup.h"

#include <QObject>
#include <utility>
#include <vector>

namespace kavori {

struct TaskHandle::State {
    std::stop_source stop;
    Wakeup done;
};

namespace {

// Owns the callable for the whole run: a lambda coroutine's captures live in the callable, so
// it must outlive the coroutine it returned.
QCoro::Task<> runWork(TaskHandle::Work work, std::shared_ptr<void> keep, std::stop_token stop, Wakeup* done)
{
    try {
        co_await work(stop);
    } catch (...) {
        // Work reports failures through its results; a stray exception still ends the handle.
        qWarning("A cancellable task ended with an exception");
    }
    done->fire();
    (void)keep; // holds the wake-up alive until here
}

} // namespace

TaskHandle TaskHandle::start(Work work)
{
    TaskHandle handle;
    handle.d = std::make_shared<State>();
    // The returned task is not kept: the coroutine runs to its end on its own.
    runWork(std::move(work), handle.d, handle.d->stop.get_token(), &handle.d->done);
    return handle;
}

void TaskHandle::cancel() const
{
    if (d)
        d->stop.request_stop();
}

bool TaskHandle::isCancelled() const
{
    return d && d->stop.stop_requested();
}

bool TaskHandle::isRunning() const
{
    return d && !d->done.fired();
}

QCoro::Task<> TaskHandle::finished() const
{
    const std::shared_ptr<State> state = d; // the handle may be gone before the work ends
    if (state)
        co_await state->done;
}

QCoro::Task<bool> sleepFor(Clock& clock, std::chrono::milliseconds delay, std::stop_token stop)
{
    if (stop.stop_requested())
        co_return false;
    Wakeup wake;
    QObject guard; // drops the timer and a queued wake-up if this frame goes first
    bool elapsed = false;
    const Clock::TimerId timer = clock.schedule(delay, &guard, [&] {
        elapsed = true;
        wake.fire();
    });
    // Woken on the next turn of the event loop rather than inside request_stop(), so whoever
    // cancels is never re-entered by the work it cancelled. The timer goes at once: whoever
    // cancels may take the clock away before that turn comes.
    bool cancelled = false;
    std::stop_callback onStop(stop, [&] {
        clock.cancel(timer);
        cancelled = true;
        QMetaObject::invokeMethod(
            &guard, [&] { wake.fire(); }, Qt::QueuedConnection);
    });
    co_await wake;
    if (!cancelled)
        clock.cancel(timer);
    co_return elapsed;
}

} // namespace kavori
