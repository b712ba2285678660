#pragma once

#include "SessionVault.h"

#include <QString>

namespace kavori {

// Keeps the saved session in a file readable only by its owner: where the desktop has no keyring.
class FileSessionVault final : public SessionVault {
public:
    // Without a path the file is Kavori/session.vault in the user's data folder. What a save
    // killed part-way left beside it goes here, and again whenever the session is deleted.
    explicit FileSessionVault(QString path = {});

    static QString defaultPath();
    QString path() const { return m_path; }

    CloudResult<std::optional<QByteArray>> read() override;
    // Creates missing folders owner-only (0700) and writes atomically; the file is 0600 from
    // its first byte on.
    CloudResult<void> write(const std::optional<QByteArray>& bytes) override;

private:
    QString m_path;
};

} // namespace kavori
