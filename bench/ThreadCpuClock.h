#pragma once

#include <ctime>

namespace kavori::bench {

// The calling thread's processor time, in ms: what work on the main thread costs, which a loaded
// machine stretches far less than wall time.
inline double threadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

} // namespace kavori::bench
