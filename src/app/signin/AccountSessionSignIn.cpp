/*
 * Passes what the sign-in screen asks for on to the one AccountSession it was built with and keeps
 * no state of its own. Reads go straight to the session, and its change signals come out again as
 * the base class's signals, so a caller that reads again after a signal gets the session's current
 * value. The request methods are plain functions, not coroutines: they move their arguments on and
 * return the session's task as it is.
 */
#include "AccountSessionSignIn.h"

#include "core/account/AccountSession.h"

namespace kavori {

AccountSessionSignIn::AccountSessionSignIn(AccountSession& session, QObject* parent)
    : SignInBackend(parent)
    , m_session(session)
{
    // Signal to signal, with no slot between: listeners of the backend hear a change whichever
    // code caused it in the session.
    connect(&session, &AccountSession::authErrorChanged, this, &SignInBackend::authErrorChanged);
    connect(&session, &AccountSession::lastAuthFailureChanged, this, &SignInBackend::lastAuthFailureChanged);
    connect(&session, &AccountSession::isBusyChanged, this, &SignInBackend::isBusyChanged);
}

std::optional<QString> AccountSessionSignIn::authError() const
{
    return m_session.authError();
}

void AccountSessionSignIn::setAuthError(std::optional<QString> error)
{
    m_session.setAuthError(std::move(error));
}

std::optional<CloudFailure> AccountSessionSignIn::lastAuthFailure() const
{
    return m_session.lastAuthFailure();
}

bool AccountSessionSignIn::isBusy() const
{
    return m_session.isBusy();
}

QCoro::Task<bool> AccountSessionSignIn::sendCode(QString email)
{
    return m_session.sendCode(std::move(email));
}

bool AccountSessionSignIn::earlierCodeStillWorks() const
{
    return m_session.earlierCodeStillWorks();
}

QCoro::Task<bool> AccountSessionSignIn::signInWithCode(QString email, QString code, QString totpCode)
{
    return m_session.signInWithCode(std::move(email), std::move(code), std::move(totpCode));
}

QCoro::Task<bool> AccountSessionSignIn::signInWithPassword(QString email, QString password, QString totpCode)
{
    return m_session.signInWithPassword(std::move(email), std::move(password), std::move(totpCode));
}

QCoro::Task<bool> AccountSessionSignIn::signUp(QString name, QString email)
{
    return m_session.signUp(std::move(name), std::move(email));
}

QCoro::Task<bool> AccountSessionSignIn::completeDiscordSignIn(
    QString code, QString state, QString proof, QString totpCode, bool confirmLink)
{
    return m_session.completeDiscordSignIn(
        std::move(code), std::move(state), std::move(proof), std::move(totpCode), confirmLink);
}

QCoro::Task<CloudResult<DiscordStart>> AccountSessionSignIn::startDiscordAuth(QString challenge)
{
    // Goes to the session's api() object instead of the session itself, and returns a CloudResult
    // where the other requests return a bool.
    return m_session.api().startDiscordAuth(std::move(challenge));
}

} // namespace kavori
