#pragma once

#include "core/platform/SessionVault.h"

#include <QString>

namespace kavori::test {

// A vault whose reads do not answer in time, like a keyring waiting for its unlock prompt:
// read() fails with waitingMessage() and answer() hands over the late answer. It hands it over
// whatever was written meanwhile, so the client must tell a stale answer itself. Writes go to
// memory; failLastWrite() reports one failing later, as a keyring's write behind its prompt does.
class LateSessionVault final : public SessionVault {
public:
    static QString waitingMessage() { return QStringLiteral("Unlock the keyring."); }

    std::optional<QByteArray> stored;
    int writes = 0;
    // read() fails at once, as a locked keyring with no one to show its prompt does.
    bool readFailsAtOnce = false;
    // A failed read may be asked again: readAgain() counts and waits for answer() like a read.
    bool readsAgain = false;
    int readsAsked = 0;
    // Documents are accepted and then not stored, as a keyring on a full disk refuses them: what
    // was stored stays, and finishWrites() tells the failure. Removals still go through.
    bool refusesDocuments = false;

    CloudResult<std::optional<QByteArray>> read() override;
    CloudResult<void> write(const std::optional<QByteArray>& bytes) override;
    void setLateWriteHandler(LateWriteFailure handler) override { m_writeHandler = std::move(handler); }
    std::optional<CloudResult<void>> finishWrites(std::chrono::milliseconds wait) override;
    bool isReadPending() const override { return m_pending; }
    void setLateReadHandler(LateRead handler) override { m_handler = std::move(handler); }
    bool canReadAgain() const override { return readsAgain; }
    bool readAgain() override;

    // The late answer to the last read; false when no one was listening for it.
    bool answer(const CloudResult<std::optional<QByteArray>>& result);
    // The last write failed after all; false when no one was listening for it.
    bool failLastWrite(const CloudError& error);

private:
    bool m_pending = false;
    bool m_lastRefused = false;
    LateRead m_handler;
    LateWriteFailure m_writeHandler;
};

} // namespace kavori::test
