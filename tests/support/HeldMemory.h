#pragma once

#include "Sanitizers.h"

#include <QFile>
#include <cstddef>

#ifdef KAVORI_TEST_ADDRESS_SANITIZER
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace kavori::test {

// The memory this process holds, in bytes: to compare before and after a flood of input.
// Its resident size; under AddressSanitizer, the heap blocks in use instead, since the sanitizer
// keeps up to 256 MB of freed blocks resident to catch late uses of them, and their shadow.
inline qint64 heldBytes()
{
#ifdef KAVORI_TEST_ADDRESS_SANITIZER
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return 0;
#endif
}

} // namespace kavori::test
