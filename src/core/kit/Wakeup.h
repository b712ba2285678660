#pragma once

#include <coroutine>
#include <utility>
#include <vector>

namespace kavori {

// Something coroutines can wait on. fire() resumes the waiters directly, so whoever fires decides
// when the waiting work runs on: a fake clock drives sleeps to their end without an event loop.
class Wakeup {
public:
    bool fired() const { return m_fired; }

    // Resumes every waiter; the object may be gone once a waiter has run.
    void fire()
    {
        m_fired = true;
        const std::vector<std::coroutine_handle<>> waiters = std::exchange(m_waiters, {});
        for (const std::coroutine_handle<> waiter : waiters)
            waiter.resume();
    }

    auto operator co_await()
    {
        struct Awaiter {
            Wakeup& wakeup;
            bool await_ready() const noexcept { return wakeup.m_fired; }
            void await_suspend(std::coroutine_handle<> waiter) { wakeup.m_waiters.push_back(waiter); }
            void await_resume() const noexcept { }
        };
        return Awaiter { *this };
    }

private:
    bool m_fired = false;
    std::vector<std::coroutine_handle<>> m_waiters;
};

} // namespace kavori
