#pragma once

#include "SessionVault.h"

#include <QObject>
#include <QString>
#include <QThread>
#include <chrono>
#include <memory>

namespace kavori {

// Keeps the saved session as one item of the desktop's keyring (the Secret Service), one item
// per account service: its attributes name the service and the account, its secret is the
// session document.
//
// A keyring may wait for its unlock prompt (or for ever, with no one to show it), so this vault
// never holds its caller long: a read waits a short while at most and answers late through the
// late-read handler, and writes are accepted at once and stored in order.
//
// A read runs on a thread of its own and is waited for a short while only: a locked keyring
// waits for its unlock prompt (or for ever, with no one to show it), and the app's start must not.
// When the wait ends first, read() fails with the unlock message and the answer goes later to the
// late-read handler, on this vault's thread.
//
// Writes are never waited for, for the same reason: they go in order to a thread of this vault's,
// a write replacing one still waiting there, and what was written last is what this vault reads
// until it is stored. A failure to store (or remove) the last one goes to the late-write handler.
// A write drops the answer of a read still under way. The vault's end abandons what is still to
// be written: finishWrites() first gives it a while.
class SecretServiceSessionVault final : public SessionVault {
public:
    // An unlocked keyring answers well within it, even one the bus starts for the read.
    static constexpr std::chrono::milliseconds answerWait { 500 };
    // How long the app's end waits for the last writes: time to answer an unlock prompt that is
    // up, without the app lingering long after its window has gone.
    static constexpr std::chrono::milliseconds writesAtEndWait { 10000 };

    // The three failures, in the desktop's words.
    static QString unlockMessage();
    static QString saveMessage();
    static QString removeMessage();

    // service: the account service's address; account: the item's second attribute.
    explicit SecretServiceSessionVault(
        QString service, QString account = QStringLiteral("session"), std::chrono::milliseconds wait = answerWait);
    SecretServiceSessionVault(const SecretServiceSessionVault&) = delete;
    SecretServiceSessionVault& operator=(const SecretServiceSessionVault&) = delete;
    ~SecretServiceSessionVault() override;

    const QString& service() const { return m_service; }
    const QString& account() const { return m_account; }

    CloudResult<std::optional<QByteArray>> read() override;
    // Accepts at once (see the class's comment).
    CloudResult<void> write(const std::optional<QByteArray>& bytes) override;
    void setLateWriteHandler(LateWriteFailure handler) override { m_lateWrite = std::move(handler); }
    std::optional<CloudResult<void>> finishWrites(std::chrono::milliseconds wait) override;
    bool isReadPending() const override { return m_pending != nullptr; }
    void setLateReadHandler(LateRead handler) override { m_lateRead = std::move(handler); }
    bool canReadAgain() const override { return true; }
    bool readAgain() override;

    // Whether a Secret Service is on the session bus or can be started there; false when the bus
    // does not tell within the wait.
    static bool isServiceAvailable(std::chrono::milliseconds wait = answerWait);

    // The vault the app keeps its sign-in in: the keyring when a Secret Service answers, the
    // file vault otherwise. A session saved in the file moves into the keyring once and the file
    // is removed; when the keyring cannot take it (or has not answered within the wait), the file
    // vault is kept.
    // It waits on the bus and the keyring: DesktopSessionVault asks it off the start path. home:
    // the thread the chosen vault is used on (its late answers arrive there); this one when none.
    static std::shared_ptr<SessionVault> chooseDefault(
        const QString& service, const QString& filePath = {}, QThread* home = nullptr);
    // Moves a session from one vault to another: written to `to` unless `to` already holds one,
    // then removed from `from`. False when `to` fails or has not stored it within the wait; `from`
    // is then left as it was (and `to` too, once it is dropped).
    static bool moveSession(SessionVault& from, SessionVault& to, std::chrono::milliseconds wait = answerWait);

private:
    struct Lookup;
    struct Writer;
    enum class Outcome { stored, saveFailed, removeFailed };
    static CloudResult<void> resultOf(Outcome outcome);
    std::shared_ptr<Lookup> startLookup();
    void deliver(const std::shared_ptr<Lookup>& lookup);
    void dropPending();
    bool hasWritesUnderWay() const;
    void deliverWriteFailure(quint64 write, Outcome outcome);

    QString m_service;
    QString m_account;
    std::chrono::milliseconds m_wait;
    std::shared_ptr<Lookup> m_pending;
    LateRead m_lateRead;
    LateWriteFailure m_lateWrite;
    std::shared_ptr<Writer> m_writer;
    // What was written last: the stored session as far as this vault knows.
    std::optional<QByteArray> m_written;
    // Receives the late answers on this vault's thread; gone with the vault, and their posts with it.
    std::unique_ptr<QObject> m_mailbox;
};

} // namespace kavori
