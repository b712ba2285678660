#pragma once

#include "CloudError.h"

#include <QByteArray>
#include <optional>

namespace kavori {

// Where the saved session's document is kept.
class SessionVault {
public:
    virtual ~SessionVault() = default;
    // The stored bytes, or none when nothing is stored.
    virtual CloudResult<std::optional<QByteArray>> read() = 0;
    // Stores bytes in place of what was stored; none deletes it (deleting nothing is fine).
    virtual CloudResult<void> write(const std::optional<QByteArray>& bytes) = 0;
};

} // namespace kavori
