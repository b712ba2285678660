/*
 * Plays a vault whose reads stay open until the test ends them: the calls set counters and flags,
 * and answer() and failLastWrite() then run the handlers the client registered.
 */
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
    // An empty optional is a removal: it goes through while documents are refused, and clears the
    // refusal finishWrites() would report.
    m_lastRefused = refusesDocuments && bytes;
    if (!m_lastRefused)
        stored = bytes;
    return {};
}

std::optional<CloudResult<void>> LateSessionVault::finishWrites(std::chrono::milliseconds wait)
{
    (void)wait;
    if (m_lastRefused)
        return CloudResult<void> { CloudFailure { 0, QStringLiteral("Couldn’t save your sign-in securely.") } };
    return CloudResult<void> {};
}

bool LateSessionVault::answer(const CloudResult<std::optional<QByteArray>>& result)
{
    // Cleared before the handler runs, so a readAgain() made inside it stays pending.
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
