#include "SystemClock.h"

namespace kavori {

Clock& Clock::system()
{
    static SystemClock clock;
    return clock;
}

SystemClock::SystemClock()
{
    m_elapsed.start();
}

Instant SystemClock::now() const
{
    return Instant::systemNow();
}

qint64 SystemClock::monotonicMs() const
{
    return m_elapsed.elapsed();
}

Clock::TimerId SystemClock::schedule(std::chrono::milliseconds delay, QObject* context, std::function<void()> fn)
{
    const TimerId id = m_nextId++;
    // Parented to the context, so the timer dies with it and never calls into a destroyed owner.
    auto* timer = new QTimer(context);
    timer->setSingleShot(true);
    timer->setTimerType(delay < std::chrono::seconds(2) ? Qt::PreciseTimer : Qt::CoarseTimer);
    QObject::connect(timer, &QTimer::timeout, timer, [this, id, timer, fn = std::move(fn)] {
        m_timers.remove(id);
        timer->deleteLater();
        fn();
    });
    m_timers.insert(id, timer);
    timer->start(delay);
    return id;
}

void SystemClock::cancel(TimerId id)
{
    if (QPointer<QTimer> timer = m_timers.take(id))
        timer->deleteLater(), timer->stop();
}

} // namespace kavori
