#pragma once

#include "core/kit/CloudError.h"

#include <QByteArray>
#include <chrono>
#include <functional>
#include <optional>

namespace kavori {

// Where the saved session's document is kept: the desktop's keyring or a file of its own.
class SessionVault {
public:
    // The answer of a read that read() stopped waiting for.
    using LateRead = std::function<void(CloudResult<std::optional<QByteArray>>)>;
    // The failure of a write that write() accepted without waiting for it.
    using LateWriteFailure = std::function<void(CloudError)>;

    virtual ~SessionVault() = default;
    // The stored bytes, or none when nothing is stored.
    virtual CloudResult<std::optional<QByteArray>> read() = 0;
    // Stores bytes in place of what was stored; none deletes it (deleting nothing is fine).
    // A vault that stores later (a keyring waiting for its unlock prompt) accepts the write at
    // once; what it was last given is what it reads meanwhile, and a failure to store that goes
    // to the late-write handler on the vault's thread.
    virtual CloudResult<void> write(const std::optional<QByteArray>& bytes) = 0;
    virtual void setLateWriteHandler(LateWriteFailure handler) { (void)handler; }
    // Waits at most `wait` for the writes accepted so far to reach the storage: the outcome of
    // the last one, or none when they have not yet.
    virtual std::optional<CloudResult<void>> finishWrites(std::chrono::milliseconds wait)
    {
        (void)wait;
        return CloudResult<void> {};
    }

    // Whether the last read() failed only because it stopped waiting (a keyring waiting for the
    // user to unlock it) and its answer is still to come. That answer goes to the late-read
    // handler on the vault's thread, unless a write or another read came first: what is written
    // meanwhile is newer than anything the read could find.
    virtual bool isReadPending() const { return false; }
    virtual void setLateReadHandler(LateRead handler) { (void)handler; }

    // Whether a failed read may succeed when asked again (a keyring unlocked since).
    virtual bool canReadAgain() const { return false; }
    // Asks again without waiting; the answer goes to the late-read handler. False when the vault
    // cannot.
    virtual bool readAgain() { return false; }
};

} // namespace kavori
