#include "WorkBudget.h"

#include <algorithm>
#include <utility>

namespace kavori::service {

WorkBudget::WorkBudget(qint64 bytes)
    : m_bytes(bytes)
{
}

void WorkBudget::whenRoom(qint64 bytes, std::function<void()> start)
{
    // Behind work already waiting, even when these bytes would fit: a large save is not passed
    // over for ever by small ones.
    if (m_waiting.empty() && fits(bytes)) {
        m_held += bytes;
        start();
        return;
    }
    m_waiting.push_back({ bytes, std::move(start) });
}

void WorkBudget::release(qint64 bytes)
{
    m_held = std::max<qint64>(0, m_held - bytes);
    startWaiting();
}

void WorkBudget::startWaiting()
{
    if (m_starting)
        return;
    m_starting = true;
    while (!m_waiting.empty() && fits(m_waiting.front().bytes)) {
        Waiting next = std::move(m_waiting.front());
        m_waiting.pop_front();
        m_held += next.bytes;
        next.start();
    }
    m_starting = false;
}

} // namespace kavori::service
