// Starts a program with the monotonic clock's reading taken just before exec, in
// KAVORI_BENCH_EXEC_NS, so that the program can time its start from outside itself (see
// ExecClock.h). Links nothing but the C library, so its own start is not in the figure.
//
//   bench_exec PROGRAM [ARGUMENTS...]
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs("usage: bench_exec PROGRAM [ARGUMENTS...]\n", stderr);
        return 2;
    }
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    char value[32];
    std::snprintf(value, sizeof value, "%lld", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    setenv("KAVORI_BENCH_EXEC_NS", value, 1);
    execv(argv[1], argv + 1);
    std::perror(argv[1]);
    return 127;
}
