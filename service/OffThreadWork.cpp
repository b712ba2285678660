#include "OffThreadWork.h"

namespace kavori::service {

OffThreadWork::OffThreadWork()
    : m_back(std::make_unique<QObject>())
{
    // Two large notebooks read at once at most; more wait their turn rather than each holding
    // its copies in memory together.
    m_pool.setMaxThreadCount(2);
}

OffThreadWork::~OffThreadWork()
{
    m_pool.waitForDone();
    m_back.reset(); // results still on their way back go with it
}

} // namespace kavori::service
