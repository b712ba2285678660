/*
 * Tunes and trims the heap under glibc only, and moves costly frees to a pool thread.
 */
#include "Heap.h"

#include <QThreadPool>
#include <cstdlib> // defines __GLIBC__ where the C library is glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kavori::heap {

void configureForLargeDocuments()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    mallopt(M_ARENA_MAX, arenaLimit);
#endif
}

void releaseFreeMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void freeOnPool(std::shared_ptr<const void> held)
{
    // Mutable, so that reset() can drop the captured reference inside the job itself.
    QThreadPool::globalInstance()->start([held = std::move(held)]() mutable { held.reset(); });
}

} // namespace kavori::heap
