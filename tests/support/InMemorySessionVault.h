#pragma once

#include "core/platform/SessionVault.h"

#include <QMutex>

namespace kavori::test {

// A vault that keeps the document in memory; never fails.
class InMemorySessionVault final : public SessionVault {
public:
    CloudResult<std::optional<QByteArray>> read() override;
    CloudResult<void> write(const std::optional<QByteArray>& bytes) override;

private:
    QMutex m_lock; // callable from any thread
    std::optional<QByteArray> m_storage;
};

} // namespace kavori::test
