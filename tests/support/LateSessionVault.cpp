#include "LateSessionVault.h"

namespace kavori::test {

CloudResult<std::optional<QByteArray>> LateSessionVault::read()
{
    m_pending = true;
    return CloudFailure { 0, waitingMessage() };
}

CloudResult<void> LateSessionVault::write(const std::optional<QByteArray>& bytes)
{
    ++writes;
    stored = bytes;
    return {};
}

bool LateSessionVault::answer(const CloudResult<std::optional<QByteArray>>& result)
{
    m_pending = false;
    if (!m_handler)
        return false;
    m_handler(result);
    return true;
}

} // namespace kavori::test
