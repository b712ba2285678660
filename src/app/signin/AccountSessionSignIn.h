/*
 * Declares a sign-in backend that holds nothing but a reference to an AccountSession, so code
 * written against SignInBackend can work on that session without knowing its type.
 */
#pragma once

#include "SignInBackend.h"

namespace kavori {

class AccountSession;

// The sign-in screen's view of the application's account session.
class AccountSessionSignIn final : public SignInBackend {
    Q_OBJECT
public:
    explicit AccountSessionSignIn(AccountSession& session, QObject* parent = nullptr);

    std::optional<QString> authError() const override;
    void setAuthError(std::optional<QString> error) override;
    std::optional<CloudFailure> lastAuthFailure() const override;
    bool isBusy() const override;

    QCoro::Task<bool> sendCode(QString email) override;
    bool earlierCodeStillWorks() const override;
    QCoro::Task<bool> signInWithCode(QString email, QString code, QString totpCode) override;
    QCoro::Task<bool> signInWithPassword(QString email, QString password, QString totpCode) override;
    QCoro::Task<bool> signUp(QString name, QString email) override;
    QCoro::Task<bool> completeDiscordSignIn(
        QString code, QString state, QString proof, QString totpCode, bool confirmLink) override;
    QCoro::Task<CloudResult<DiscordStart>> startDiscordAuth(QString challenge) override;

private:
    // Borrowed, not owned: the session must outlive this object, since every override reaches
    // through the reference. It cannot be changed later, so another session needs another backend.
    AccountSession& m_session;
};

} // namespace kavori
