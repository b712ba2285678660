#include "LateSessionVault.h"

namespace kavori::test {

CloudResult<std::optional<QByteArray>> LateSessionVault::read()
{
    ++readsAsked;
    m_pending = !readFailsAtOnce;
    return CloudFailure { 0, waitingMessage() };
}

bool LateSessionVault::readAgain()
{
    if (!readsAgain)
        return false;
    ++readsAsked;
    m_pending = true;
    return true;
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

bool LateSessionVault::failLastWrite(const CloudError& error)
{
    if (!m_writeHandler)
        return false;
    m_writeHandler(error);
    return true;
}

} // namespace kavori::test
