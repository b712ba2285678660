#pragma once

#include "AccountStore.h"
#include "Database.h"
#include "OffThreadWork.h"
#include "WorkBudget.h"
#include "service/http/Http.h"

#include <QDateTime>
#include <QHash>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

namespace kavori {
class Clock;
}

namespace kavori::service {

// What every endpoint group shares: the database, the accounts, the clock, the mailbox and the
// service's own address. Lives as long as the service.
class ServiceContext {
public:
    ServiceContext(QString dataDir, Clock& clock);

    Database& db() { return m_db; }
    AccountStore& accounts() { return m_accounts; }
    OffThreadWork& offThread() { return m_offThread; }
    // A read of the database made off the serving thread, on a connection of its own, and its answer.
    using OffThreadRead = std::function<http::Reply(Database&)>;
    // Makes the read on a worker thread and sends its answer: reading and writing out a large
    // notebook holds no other caller up. Reads have workers of their own, so a small read never
    // waits behind a large save.
    void answerOffThread(OffThreadRead read, QHttpServerResponder&& responder);
    // The worker of anonymous work (a share link's page): one, so that callers who need no
    // account neither hold up signed-in work nor take more than one core.
    OffThreadWork& anonymousWork() { return m_anonymousWork; }
    // The worker that reads notebook saves into values: one, so that the service holds one save's
    // values at a time, however many arrive together.
    OffThreadWork& uploadReads() { return m_uploadReads; }
    // The notebook saves under way, counted by their bodies' bytes from the read to the answer:
    // one at the size bound at a time, or many small ones, so that what saves hold beside the
    // bodies waiting keeps within the service's memory bound.
    WorkBudget& saves() { return m_saves; }
    Clock& clock() { return m_clock; }
    const QString& dataDir() const { return m_dataDir; }

    // https://localhost:PORT, known once the service listens.
    QUrl baseUrl() const { return m_baseUrl; }
    void setBaseUrl(const QUrl& url) { m_baseUrl = url; }
    QString origin() const { return m_baseUrl.toString(QUrl::RemoveUserInfo | QUrl::StripTrailingSlash); }

    QDateTime now() const;
    QString nowText() const; // the wire form

    // The signed-in caller of a request, from its session cookie; none for a missing, unknown or
    // expired session.
    std::optional<Caller> caller(const QHttpServerRequest& request);
    // The 401 reply of an authorised path, clearing the stale cookie.
    QHttpServerResponse unauthorised() const;
    // Adds the session cookie of a new sign-in to a reply.
    static void addSessionCookie(QHttpServerResponse& response, const QByteArray& token);
    static void clearSessionCookie(QHttpServerResponse& response);

    // The service sends no mail: a message goes to the console and to <data>/mailbox.log.
    void sendMail(const QString& to, const QString& subject, const QString& text);
    QString mailboxPath() const;
    // Removes every message to the address from the mailbox and the codes kept for it (a deleted account).
    void forgetMail(const QString& address);
    // The last sign-in code sent to the address in this run (for tests and the console).
    QString lastEmailCode(const QString& email) const { return m_lastCodes.value(email); }
    void rememberCode(const QString& email, const QString& code) { m_lastCodes.insert(email, code); }

    // How long a new share link works; 0: until it is revoked.
    qint64 shareLinkLifetimeMs() const { return m_shareLinkLifetimeMs; }
    void setShareLinkLifetimeMs(qint64 ms) { m_shareLinkLifetimeMs = ms; }

    static constexpr QByteArrayView sessionCookie = "__Host-kavori-session";
    static constexpr QByteArrayView csrfCookie = "__Host-kavori-csrf";

private:
    QString m_dataDir;
    Clock& m_clock;
    Database m_db;
    AccountStore m_accounts;
    QUrl m_baseUrl;
    QHash<QString, QString> m_lastCodes;
    WorkBudget m_saves { 32LL * 1024 * 1024 };
    qint64 m_shareLinkLifetimeMs = 0;
    // Declared last, so it goes first: work under way is waited for and its results dropped
    // while the database is still open.
    OffThreadWork m_offThread;
    OffThreadWork m_reads { 3 };
    OffThreadWork m_anonymousWork { 1 };
    OffThreadWork m_uploadReads { 1 };
};

} // namespace kavori::service
