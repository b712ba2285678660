#pragma once

#include "CloudError.h"

#include <QByteArray>
#include <functional>
#include <optional>

namespace kavori {

// Where the saved session's document is kept.
class SessionVault {
public:
    // The answer of a read that read() stopped waiting for.
    using LateRead = std::function<void(CloudResult<std::optional<QByteArray>>)>;

    virtual ~SessionVault() = default;
    // The stored bytes, or none when nothing is stored.
    virtual CloudResult<std::optional<QByteArray>> read() = 0;
    // Stores bytes in place of what was stored; none deletes it (deleting nothing is fine).
    virtual CloudResult<void> write(const std::optional<QByteArray>& bytes) = 0;

    // Whether the last read() failed only because it stopped waiting (a keyring waiting for the
    // user to unlock it) and its answer is still to come. That answer goes to the late-read
    // handler on the vault's thread, unless a write or another read came first: what is written
    // meanwhile is newer than anything the read could find.
    virtual bool isReadPending() const { return false; }
    virtual void setLateReadHandler(LateRead handler) { (void)handler; }
};

} // namespace kavori
