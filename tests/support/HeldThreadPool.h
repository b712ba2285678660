#pragma once

#include <QSemaphore>
#include <QThreadPool>
#include <utility>

namespace kavori::test {

// Every thread of the global pool kept busy until letGo() (or the end of the scope): what is
// handed to the pool meanwhile waits, so a test sees what its caller does before the pool runs it.
class HeldThreadPool {
public:
    HeldThreadPool()
        : m_holding(QThreadPool::globalInstance()->maxThreadCount())
    {
        for (int i = 0; i < m_holding; ++i)
            QThreadPool::globalInstance()->start([this] { m_held.acquire(); });
    }
    ~HeldThreadPool() { letGo(); }
    HeldThreadPool(const HeldThreadPool&) = delete;
    HeldThreadPool& operator=(const HeldThreadPool&) = delete;

    // Frees the threads and waits until the pool has run everything handed to it.
    void letGo()
    {
        m_held.release(std::exchange(m_holding, 0));
        QThreadPool::globalInstance()->waitForDone();
    }

private:
    int m_holding;
    QSemaphore m_held;
};

} // namespace kavori::test
