#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <ctime>

// The start of a process as seen from outside it: bench_exec reads the monotonic clock just before
// it replaces itself with the measured program and leaves the reading in KAVORI_BENCH_EXEC_NS, so
// the dynamic loading of every library the program links and their initialisers are counted.
namespace kavori::bench {

inline qint64 monotonicNs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Milliseconds since the launcher's exec, or -1 when the process was not started through it.
inline double msSinceExec()
{
    bool ok = false;
    const qint64 execNs = qgetenv("KAVORI_BENCH_EXEC_NS").toLongLong(&ok);
    return ok && execNs > 0 ? (monotonicNs() - execNs) / 1e6 : -1;
}

} // namespace kavori::bench
