#pragma once

#include "SessionVault.h"

#include <QString>
#include <functional>
#include <memory>

namespace kavori {

// The vault the app keeps its sign-in in: the desktop's keyring when it has one, the file vault
// otherwise (see SecretServiceSessionVault::chooseDefault). Asking the bus and the keyring may take
// a while, so the choice is made off the main thread and the start never waits for it.
//
// Until the choice is made, the first read answers a session already known without the bus (the
// one in the file, read at once) or is pending: its answer, the chosen vault's first read, goes
// to the late-read handler once it is known. Writes meanwhile are held and handed to the
// chosen vault (a write ends the pending read, as with any vault); finishWrites() waits for the
// choice within its wait.
class DesktopSessionVault final : public SessionVault {
public:
    // What the choice found: the vault, its first read, and whether that read is still to answer
    // (through the vault's own late-read handler).
    struct Choice {
        std::shared_ptr<SessionVault> vault;
        CloudResult<std::optional<QByteArray>> firstRead = std::optional<QByteArray> {};
        bool firstReadPending = false;
    };
    // Runs on a thread of its own; the vault it returns is used on the thread that made this one.
    using Choose = std::function<Choice(QThread* home)>;

    // service: the account service's address; filePath: the file vault's file (its default place
    // when empty).
    explicit DesktopSessionVault(const QString& service, const QString& filePath = {});
    // known: a saved session known without asking the bus, which the first read answers at once.
    explicit DesktopSessionVault(Choose choose, std::optional<QByteArray> known = std::nullopt);
    DesktopSessionVault(const DesktopSessionVault&) = delete;
    DesktopSessionVault& operator=(const DesktopSessionVault&) = delete;
    ~DesktopSessionVault() override;

    // The chosen vault; none while the choice is under way.
    SessionVault* chosen() const { return m_chosen.get(); }

    CloudResult<std::optional<QByteArray>> read() override;
    CloudResult<void> write(const std::optional<QByteArray>& bytes) override;
    void setLateWriteHandler(LateWriteFailure handler) override { m_lateWrite = std::move(handler); }
    std::optional<CloudResult<void>> finishWrites(std::chrono::milliseconds wait) override;
    bool isReadPending() const override;
    void setLateReadHandler(LateRead handler) override { m_lateRead = std::move(handler); }
    bool canReadAgain() const override;
    bool readAgain() override;

private:
    struct Pending;
    void adopt(Choice choice);

    std::shared_ptr<Pending> m_pending;
    std::shared_ptr<SessionVault> m_chosen;
    // What was written while the choice was under way, for the chosen vault.
    std::optional<std::optional<QByteArray>> m_held;
    std::optional<QByteArray> m_known;
    bool m_readPending = false;
    LateRead m_lateRead;
    LateWriteFailure m_lateWrite;
};

} // namespace kavori
