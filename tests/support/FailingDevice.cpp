/*
 * Takes bytes until the limit: with a limit of 10 and 8 stored, writing 5 stores 2 and returns 2;
 * the next write returns -1.
 */
#include "FailingDevice.h"

namespace kavori::test {

FailingDevice::FailingDevice(qint64 failAfter, QObject* parent)
    : QIODevice(parent)
    , m_failAfter(failAfter)
{
}

qint64 FailingDevice::writeData(const char* data, qint64 len)
{
    const qint64 room = m_failAfter - m_data.size();
    if (room <= 0) {
        setErrorString(m_failureText);
        return -1;
    }
    const qint64 n = std::min(room, len);
    m_data.append(data, n);
    return n;
}

} // namespace kavori::test
