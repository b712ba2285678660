/*
 * Stands in for the account service in sign-in tests, so that a test decides how each call ends
 * and can stop one midway. The calls that answer a bool go through run(), which records the call,
 * clears the old error, turns busy on, waits if told to, and then takes one outcome from the front
 * of the script. Starting Discord sign-in goes its own way: it answers from its own fields and
 * leaves the call list, script, busy flag and errors alone. Both ways share the hold flag and the
 * signal that ends the wait.
 */
#pragma once

#include "app/signin/SignInBackend.h"

#include <QCoroSignal>
#include <QList>
#include <QStringList>

namespace kavori::test {

// A scripted account session: every call is recorded and ends with the next scripted outcome
// (success when none is left). While `hold` is set, calls wait until release().
class FakeSignInBackend final : public SignInBackend {
    Q_OBJECT
public:
    struct Call {
        QString name;
        QStringList args;
        bool confirmLink = false;
    };
    struct Outcome {
        bool ok = true;
        // Left empty in a failed outcome, it makes run() show otherError instead.
        std::optional<CloudFailure> failure;
        // The message of a failure of another kind (no CloudFailure).
        QString otherError;
        // A code request's: false when the service mailed nothing new.
        bool mailed = true;
    };

    QList<Call> calls;
    QList<Outcome> script;
    bool hold = false;
    // What startDiscordAuth answers; the challenge it was given is kept.
    std::optional<DiscordStart> discordStart
        = DiscordStart { QUrl(QStringLiteral("https://localhost:8443/api/discord/authorize?id=S1")),
              QStringLiteral("S1") };
    CloudFailure discordStartFailure { 502, QStringLiteral("Couldn’t start Discord sign-in.") };
    QString lastChallenge;

    // The status is 401 in each of these; for another status or a failure without a CloudFailure,
    // build the Outcome by hand.
    static Outcome fail(QString message, bool authenticatorRequired = false, bool linkSuggested = false,
        std::optional<QString> maskedEmail = {})
    {
        return Outcome { false, CloudFailure { 401, message, authenticatorRequired, linkSuggested, maskedEmail }, {} };
    }

    // Wakes the calls waiting at this moment. It does not clear `hold`, so the next call waits
    // again.
    void release() { Q_EMIT released(); }

    std::optional<QString> authError() const override { return m_authError; }
    void setAuthError(std::optional<QString> error) override
    {
        // An unchanged error emits nothing, so a test counting signals sees real changes only.
        if (m_authError == error)
            return;
        m_authError = std::move(error);
        Q_EMIT authErrorChanged();
    }
    std::optional<CloudFailure> lastAuthFailure() const override { return m_lastAuthFailure; }
    bool isBusy() const override { return m_busy; }

    QCoro::Task<bool> sendCode(QString email) override { return run({ QStringLiteral("sendCode"), { email } }); }
    bool earlierCodeStillWorks() const override { return m_earlierCodeStillWorks; }
    QCoro::Task<bool> signInWithCode(QString email, QString code, QString totpCode) override
    {
        return run({ QStringLiteral("signInWithCode"), { email, code, totpCode } });
    }
    QCoro::Task<bool> signInWithPassword(QString email, QString password, QString totpCode) override
    {
        return run({ QStringLiteral("signInWithPassword"), { email, password, totpCode } });
    }
    QCoro::Task<bool> signUp(QString name, QString email) override
    {
        return run({ QStringLiteral("signUp"), { name, email } });
    }
    QCoro::Task<bool> completeDiscordSignIn(
        QString code, QString state, QString proof, QString totpCode, bool confirmLink) override
    {
        return run({ QStringLiteral("completeDiscordSignIn"), { code, state, proof, totpCode }, confirmLink });
    }
    QCoro::Task<CloudResult<DiscordStart>> startDiscordAuth(QString challenge) override
    {
        lastChallenge = challenge;
        if (hold)
            co_await qCoro(this, &FakeSignInBackend::released);
        if (discordStart)
            co_return DiscordStart(*discordStart); // a copy: the next attempt answers the same
        co_return discordStartFailure;
    }

    QStringList callNames() const
    {
        QStringList names;
        for (const Call& c : calls)
            names.append(c.name);
        return names;
    }

Q_SIGNALS:
    void released();

private:
    // The call is taken by value because the coroutine reads its name again after the wait, when
    // the caller's temporary is gone.
    QCoro::Task<bool> run(Call call)
    {
        // Recorded before the wait, so a test can see a held call.
        calls.append(call);
        setAuthError(std::nullopt);
        m_lastAuthFailure.reset();
        setBusy(true);
        if (hold)
            co_await qCoro(this, &FakeSignInBackend::released);
        // Taken after the wait, so a test may still add the outcome while the call is held.
        const Outcome outcome = script.isEmpty() ? Outcome {} : script.takeFirst();
        // Other calls leave the flag as it was. A send with ok true and mailed false sets it; a
        // failed send clears it.
        if (call.name == u"sendCode")
            m_earlierCodeStillWorks = outcome.ok && !outcome.mailed;
        if (!outcome.ok) {
            // Stored before the error is announced, so a listener to authErrorChanged already
            // finds the matching failure.
            m_lastAuthFailure = outcome.failure;
            Q_EMIT lastAuthFailureChanged();
            setAuthError(outcome.failure ? outcome.failure->message : outcome.otherError);
        }
        // Busy ends last, so whoever reacts to it sees the final error.
        setBusy(false);
        co_return outcome.ok;
    }
    void setBusy(bool busy)
    {
        if (m_busy == busy)
            return;
        m_busy = busy;
        Q_EMIT isBusyChanged();
    }

    std::optional<QString> m_authError;
    std::optional<CloudFailure> m_lastAuthFailure;
    bool m_busy = false;
    bool m_earlierCodeStillWorks = false;
};

} // namespace kavori::test
