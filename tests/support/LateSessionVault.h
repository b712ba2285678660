#pragma once

#include "cloud/SessionVault.h"

#include <QString>

namespace kavori::test {

// A vault whose reads do not answer in time, like a keyring waiting for its unlock prompt:
// read() fails with waitingMessage() and answer() hands over the late answer. It hands it over
// whatever was written meanwhile, so the client must tell a stale answer itself. Writes go to
// memory.
class LateSessionVault final : public SessionVault {
public:
    static QString waitingMessage() { return QStringLiteral("Unlock the keyring."); }

    std::optional<QByteArray> stored;
    int writes = 0;

    CloudResult<std::optional<QByteArray>> read() override;
    CloudResult<void> write(const std::optional<QByteArray>& bytes) override;
    bool isReadPending() const override { return m_pending; }
    void setLateReadHandler(LateRead handler) override { m_handler = std::move(handler); }

    // The late answer to the last read; false when no one was listening for it.
    bool answer(const CloudResult<std::optional<QByteArray>>& result);

private:
    bool m_pending = false;
    LateRead m_handler;
};

} // namespace kavori::test
