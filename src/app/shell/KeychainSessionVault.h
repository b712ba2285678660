#pragma once

#include "cloud/SessionVault.h"

#include <QString>
#include <memory>

namespace kavori {

// Keeps the saved session as one item of the desktop's keyring (the Secret Service), one item
// per account service: its attributes name the service and the account, its secret is the
// session document. Calls block for the D-Bus round trip (and for an unlock prompt the keyring
// may show), like the file vault's disk access.
class KeychainSessionVault final : public SessionVault {
public:
    // service: the account service's address; account: the item's second attribute.
    explicit KeychainSessionVault(QString service, QString account = QStringLiteral("session"));

    const QString& service() const { return m_service; }
    const QString& account() const { return m_account; }

    CloudResult<std::optional<QByteArray>> read() override;
    CloudResult<void> write(const std::optional<QByteArray>& bytes) override;

    // The three failures, in the desktop's words.
    static QString unlockMessage();
    static QString saveMessage();
    static QString removeMessage();

    // Whether a Secret Service is on the session bus or can be started there.
    static bool isServiceAvailable();

    // The vault the app keeps its sign-in in: the keyring when a Secret Service answers, the
    // file vault otherwise. A session saved in the file moves into the keyring once and the file
    // is removed; when the keyring cannot take it, the file vault is kept.
    static std::shared_ptr<SessionVault> chooseDefault(const QString& service, const QString& filePath = {});
    // Moves a session from one vault to another: written to `to` unless `to` already holds one,
    // then removed from `from`. False, with both left as they were, when `to` fails.
    static bool moveSession(SessionVault& from, SessionVault& to);

private:
    QString m_service;
    QString m_account;
};

} // namespace kavori
