#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace kavori {
class Clock;
}

namespace kavori::service {

class Database;

// One account as stored.
struct Account {
    QString id;
    QString email;
    std::optional<QString> name;
    std::optional<QString> image;
    std::optional<QString> country;
    QString passwordHash; // empty: no password sign-in
    bool verified = false;
    bool isAdmin = false;
    QString totpSecret; // empty: no authenticator
    QString discordId;
    int tier = 0;
    QString tierExpiresAt;
};

// Who sent an authorised request.
struct Caller {
    QString userId;
    QString sessionId;
    bool isAdmin = false;
};

// Accounts, their signed-in sessions and e-mail codes. Session tokens are stored only as SHA-256
// digests and codes as HMACs under the service's secret, so the database never holds a usable secret.
class AccountStore {
public:
    AccountStore(Database& db, Clock& clock);

    std::optional<Account> byId(const QString& id);
    std::optional<Account> byEmail(const QString& email);
    std::optional<Account> byDiscord(const QString& discordId);

    // Creates an account with a welcome notification; none when the e-mail address is taken.
    std::optional<Account> create(const QString& email, const std::optional<QString>& name, bool verified);
    bool setPassword(const QString& userId, const QString& password);
    bool setVerified(const QString& userId);
    bool setAdmin(const QString& userId, bool admin);
    bool setTotpSecret(const QString& userId, const QString& secret);
    bool linkDiscord(const QString& userId, const QString& discordId);
    enum class CodeCheck { Accepted, Invalid, Expired, TooManyAttempts };
    // Checks an authenticator code (or a backup code) of the account; a code is accepted once only,
    // so one seen over someone's shoulder cannot be replayed. A wrong code counts against the
    // account: after proofFailuresAllowed of them within proofFailureWindowMs
    // every code is refused, right or wrong, until the oldest has aged out. Wrong codes are counted
    // where they came from: sign-in tries (no sessionId) together, and each signed-in session's
    // alone, so a stolen session's guesses cannot lock the owner out of signing in.
    CodeCheck checkAuthenticatorCode(const Account& account, const QString& code, const QString& sessionId = {});
    // Checks the account's password for a signed-in change, counted like an authenticator code.
    CodeCheck checkPassword(const Account& account, const QString& password, const QString& sessionId);
    // Drops expired sessions, codes, attempts, proofs and devices' sign-in tokens.
    void purgeExpired();

    // Notes that the session proved its account just now (password, e-mailed or authenticator code).
    void recordProof(const QString& sessionId);
    // Whether the session proved its account within freshProofMs.
    bool hasFreshProof(const QString& sessionId);
    // Uses up the session's fresh proof: each one allows a single security change.
    void spendProof(const QString& sessionId);

    struct OpenedSession {
        QString id;
        QByteArray token; // goes to the cookie only
    };
    std::optional<OpenedSession> openSession(const QString& userId, const QString& userAgent);
    // The caller of a session token that is known and not expired; touches its last-seen time.
    std::optional<Caller> sessionFor(const QByteArray& token);
    bool closeSession(const QByteArray& token);
    // Calls `ended` whenever sessions may have ended (signed out, removed, expired, their account
    // deleted), so what belongs to a session can end with it.
    void whenSessionsEnd(std::function<void()> ended) { m_whenSessionsEnd.push_back(std::move(ended)); }
    // Tells those who asked that sessions may have ended; whoever removes sessions calls this.
    void sessionsEnded();

    enum class CodeMail { Send, AlreadySent, Failed };
    // The code a request for one mails to the address, in `code`. While the code that is out still
    // works it is kept until it expires or is used, so that a request, whoever sends it, never
    // takes away the code its owner is typing: AlreadySent when it went out within resendMs or
    // has gone out mailsPerCode times (nothing to mail), else Send to mail it again. Otherwise a
    // fresh code (Send), or Failed when none can be stored. A stranger asking without pause thus
    // has the owner mailed a few times per code's lifetime, never a new code every resendMs.
    CodeMail codeToMail(const QString& email, qint64 resendMs, QString& code);
    // Who tries an e-mailed code: a key of its own (an address, a device the account knows, a
    // signed-in session) and whether it is a stranger to the account (an address).
    struct CodeGuesser {
        QString key;
        bool stranger = true;
    };
    // A code is used once (consume). A wrong code counts against its guesser, and a stranger's
    // against strangers together: past wrongCodesPerHour of the guesser's own, or
    // strangerCodeFailuresPerHour of all strangers', within the hour, the guesser's tries are
    // refused unchecked (TooManyAttempts), the right code too. So no one's guesses use up the
    // tries of the owner's known device, and strangers from any number of addresses try a few
    // codes an hour in all.
    CodeCheck checkCode(const QString& email, const QString& code, const CodeGuesser& guesser, bool consume);
    // Counts a failed step that came with a right code (a wrong authenticator code) against its guesser.
    void countCodeFailure(const QString& email, const CodeGuesser& guesser);

    static constexpr qint64 sessionLifetimeSeconds = 30LL * 24 * 3600;
    static constexpr qint64 codeLifetimeSeconds = 10 * 60;
    static constexpr int mailsPerCode = 3;
    static constexpr int wrongCodesPerHour = 10;
    static constexpr int strangerCodeFailuresPerHour = 20;
    static constexpr int proofFailuresAllowed = 10;
    static constexpr qint64 proofFailureWindowMs = 15 * 60 * 1000;
    static constexpr qint64 freshProofMs = 10 * 60 * 1000;
    // A device that has not signed in for this long is no longer known by its sign-in token.
    static constexpr qint64 signInDeviceLifetimeMs = 60LL * 24 * 3600 * 1000;

private:
    qint64 nowMs() const;
    bool proofsLocked(const QString& userId, const QString& sessionId);
    bool codeGuesserHeld(const QString& email, const CodeGuesser& guesser);
    void countProofFailure(const QString& userId, const QString& sessionId);
    // The code's stored form: an HMAC under the service's own secret, so the six digits cannot
    // be found from the database by trying all million of them.
    QString codeDigest(const QString& email, const QString& code);
    QByteArray codeKey();
    QString nowText() const;
    // A fresh six-digit code for the address, replacing an earlier one; empty when it cannot be stored.
    QString issueCode(const QString& email);

    // The codes that are out, as mailed, with when each expires: only the digests are stored, and a
    // code asked for again is mailed again as it was. Lost with a restart, when a fresh one goes.
    struct LiveCode {
        QString code;
        qint64 expiresMs = 0;
    };

    Database& m_db;
    Clock& m_clock;
    QByteArray m_codeKey;
    std::vector<std::function<void()>> m_whenSessionsEnd;
    QHash<QString, LiveCode> m_liveCodes;
};

} // namespace kavori::service
