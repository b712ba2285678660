/*
 * Samples the thread's CPU clock on each timer tick and keeps the largest gap.
 */
#include "ServingThreadTurns.h"

#include <algorithm>
#include <ctime>

namespace kavori::test {

ServingThreadTurns::ServingThreadTurns()
{
    m_ticks.setTimerType(Qt::PreciseTimer);
    m_ticks.setInterval(1);
    QObject::connect(&m_ticks, &QTimer::timeout, &m_ticks, [this] {
        const qint64 now = threadCpuMicroseconds();
        // Readings of 500, 900 and 4900 give gaps of 400 and 4000, so the longest is 4000. It must
        // run on the measured thread.
        m_longest = std::max(m_longest, now - m_lastCpu);
        m_lastCpu = now;
    });
}

void ServingThreadTurns::start()
{
    m_longest = 0;
    m_lastCpu = threadCpuMicroseconds();
    m_ticks.start();
}

qint64 ServingThreadTurns::threadCpuMicroseconds()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

} // namespace kavori::test
