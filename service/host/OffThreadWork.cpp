#include "OffThreadWork.h"

namespace kavori::service {

OffThreadWork::OffThreadWork(int threads)
    : m_back(std::make_unique<QObject>())
{
    // A few large notebooks read at once at most; more wait their turn rather than each holding
    // its copies in memory together.
    m_pool.setMaxThreadCount(threads);
}

OffThreadWork::~OffThreadWork()
{
    m_pool.waitForDone();
    m_back.reset(); // results still on their way back go with it
}

} // namespace kavori::service
