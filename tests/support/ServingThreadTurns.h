#pragma once

#include <QTimer>

namespace kavori::test {

// The longest turn of this thread's event loop while the in-process service serves on it: the
// thread's CPU time between two ticks of a 1 ms timer, which the shared machine's scheduling does
// not stretch as it does wall time.
class ServingThreadTurns {
public:
    ServingThreadTurns();

    // Measures from now on, forgetting any earlier turn.
    void start();
    void stop() { m_ticks.stop(); }
    // The longest turn since start(), in microseconds.
    qint64 longestMicroseconds() const { return m_longest; }

    // The CPU time this thread has used, in microseconds.
    static qint64 threadCpuMicroseconds();

private:
    QTimer m_ticks;
    qint64 m_longest = 0;
    qint64 m_lastCpu = 0;
};

} // namespace kavori::test
