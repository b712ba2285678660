#pragma once

#include "core/cloud/CloudAPI.h"
#include "core/kit/CloudFailure.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <optional>

namespace kavori {

// What the sign-in screen needs of the account session: its observable outcome of the last
// sign-in call, the calls themselves and the start of a Discord attempt. Each call returns true
// on success; on failure it has already set lastAuthFailure and authError.
class SignInBackend : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual std::optional<QString> authError() const = 0;
    virtual void setAuthError(std::optional<QString> error) = 0;
    virtual std::optional<CloudFailure> lastAuthFailure() const = 0;
    virtual bool isBusy() const = 0;

    virtual QCoro::Task<bool> sendCode(QString email) = 0;
    // True when the last sendCode that succeeded mailed nothing new, as the code mailed before it
    // still works.
    virtual bool earlierCodeStillWorks() const = 0;
    virtual QCoro::Task<bool> signInWithCode(QString email, QString code, QString totpCode) = 0;
    virtual QCoro::Task<bool> signInWithPassword(QString email, QString password, QString totpCode) = 0;
    virtual QCoro::Task<bool> signUp(QString name, QString email) = 0;
    virtual QCoro::Task<bool> completeDiscordSignIn(
        QString code, QString state, QString proof, QString totpCode, bool confirmLink)
        = 0;
    // The service's authorize address and the attempt's state for a PKCE challenge.
    virtual QCoro::Task<CloudResult<DiscordStart>> startDiscordAuth(QString challenge) = 0;

Q_SIGNALS:
    void authErrorChanged();
    void lastAuthFailureChanged();
    void isBusyChanged();
};

} // namespace kavori
