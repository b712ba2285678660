#pragma once

#include "DeviceOwnerAuthenticator.h"

#include <QStringList>
#include <functional>
#include <optional>

namespace kavori {

// Where the Linux owner check looks.
struct LinuxOwnerCheckOptions {
    QString actionId = QStringLiteral("org.kavori.app.unlock");
    QString pkcheck = QStringLiteral("pkcheck");
    QString pkaction = QStringLiteral("pkaction");
    // The PAM service whose rules check the password.
    QString pamService = QStringLiteral("login");
};

// The owner check on Linux: polkit asks the session's authentication agent to confirm the
// user's own password for the application's unlock action (auth_self); where no agent runs, or
// the action is not installed, the user's password is checked through PAM instead, typed into
// the lock screen itself.
class LinuxDeviceOwnerAuthenticator final : public DeviceOwnerAuthenticator {
    Q_OBJECT
public:
    // Asks the user for their password; none when they cancel.
    using PasswordPrompt = std::function<QCoro::Task<std::optional<QString>>()>;

    using Options = LinuxOwnerCheckOptions;

    explicit LinuxDeviceOwnerAuthenticator(Options options = {}, QObject* parent = nullptr);

    void setPasswordPrompt(PasswordPrompt prompt) { m_prompt = std::move(prompt); }
    // Compiled with PAM support.
    static bool hasPam();

    QCoro::Task<bool> isAvailable() override;
    QCoro::Task<AppLockAuthResult> evaluate(QString reason) override;

private:
    QCoro::Task<bool> polkitActionInstalled();
    QCoro::Task<AppLockAuthResult> checkPassword();

    Options m_options;
    PasswordPrompt m_prompt;
};

} // namespace kavori
