#include "SystemClock.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <ctime>
#include <sys/timerfd.h>
#include <unistd.h>

namespace kavori {

namespace {

// Waits of this length and more count the time the computer spends suspended, and are coarse
// enough to share one timer.
constexpr std::chrono::milliseconds longWait { 2000 };

// The boot-time clock keeps counting while the computer is suspended; the monotonic clock that
// QTimer waits on stands still meanwhile, so a wait spanning a suspend would still wait out all
// of its time after the resume.
qint64 bootTimeNs()
{
    timespec t {};
    clock_gettime(CLOCK_BOOTTIME, &t);
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// A long wait's call, parented to its context so that it dies with it.
class LongWait final : public QObject {
public:
    LongWait(qint64 endNs, QObject* context, std::function<void()> fn)
        : QObject(context)
        , endNs(endNs)
        , fn(std::move(fn))
    {
    }
    const qint64 endNs;
    std::function<void()> fn;
};

} // namespace

Clock& Clock::system()
{
    static SystemClock clock;
    return clock;
}

SystemClock::SystemClock()
{
    m_elapsed.start();
}

SystemClock::~SystemClock()
{
    delete m_bootTimerReady.data();
    if (m_bootTimer >= 0)
        ::close(m_bootTimer);
}

Instant SystemClock::now() const
{
    return Instant::systemNow();
}

qint64 SystemClock::monotonicMs() const
{
    return m_elapsed.elapsed();
}

bool SystemClock::startBootTimer()
{
    if (m_bootTimer < 0)
        m_bootTimer = timerfd_create(CLOCK_BOOTTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_bootTimer < 0 || !QCoreApplication::instance())
        return false;
    if (!m_bootTimerReady) {
        // Owned by the application, so it goes before the event loop it is registered with.
        m_bootTimerReady
            = new QSocketNotifier(qintptr(m_bootTimer), QSocketNotifier::Read, QCoreApplication::instance());
        QObject::connect(m_bootTimerReady, &QSocketNotifier::activated, m_bootTimerReady, [this] {
            quint64 expirations = 0;
            (void)::read(m_bootTimer, &expirations, sizeof expirations);
            runDueLongWaits();
        });
    }
    return true;
}

void SystemClock::armBootTimer()
{
    if (m_bootTimer < 0)
        return;
    itimerspec spec {}; // all zero: disarmed
    if (!m_longWaits.empty()) {
        // Never zero, which would disarm it: an end already passed is due at once.
        const qint64 end = std::max<qint64>(m_longWaits.begin()->first, 1);
        spec.it_value.tv_sec = time_t(end / 1'000'000'000);
        spec.it_value.tv_nsec = long(end % 1'000'000'000);
    }
    timerfd_settime(m_bootTimer, TFD_TIMER_ABSTIME, &spec, nullptr);
}

void SystemClock::runDueLongWaits()
{
    const qint64 now = bootTimeNs();
    // A call may schedule or cancel others: the first entry is read afresh each time.
    while (!m_longWaits.empty() && m_longWaits.begin()->first <= now) {
        const TimerId id = m_longWaits.begin()->second;
        m_longWaits.erase(m_longWaits.begin());
        const QPointer<QObject> waiting = m_timers.take(id);
        auto* wait = static_cast<LongWait*>(waiting.data());
        if (!wait)
            continue; // its context is gone
        const std::function<void()> fn = std::move(wait->fn);
        wait->deleteLater();
        fn();
    }
    armBootTimer();
}

Clock::TimerId SystemClock::schedule(std::chrono::milliseconds delay, QObject* context, std::function<void()> fn)
{
    const TimerId id = m_nextId++;
    if (delay >= longWait && startBootTimer()) {
        const qint64 end = bootTimeNs() + qint64(delay.count()) * 1'000'000;
        m_timers.insert(id, new LongWait(end, context, std::move(fn)));
        const bool first = m_longWaits.empty() || end < m_longWaits.begin()->first;
        m_longWaits.emplace(end, id);
        if (first)
            armBootTimer();
        return id;
    }
    // Parented to the context, so the timer dies with it and never calls into a destroyed owner.
    auto* timer = new QTimer(context);
    timer->setSingleShot(true);
    timer->setTimerType(delay < longWait ? Qt::PreciseTimer : Qt::CoarseTimer);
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
    const QPointer<QObject> waiting = m_timers.take(id);
    if (!waiting)
        return;
    if (auto* timer = qobject_cast<QTimer*>(waiting)) {
        timer->stop();
    } else {
        auto* wait = static_cast<LongWait*>(waiting.data());
        const bool wasFirst = !m_longWaits.empty() && m_longWaits.begin()->second == id;
        m_longWaits.erase({ wait->endNs, id });
        wait->fn = nullptr;
        // Set for the next end instead, so the process does not wake for nothing.
        if (wasFirst)
            armBootTimer();
    }
    waiting->deleteLater();
}

} // namespace kavori
