/*
 * Serves the endpoint groups with time, session cookies, off-thread reads and a mailbox file, all
 * resting on one database and one clock. An off-thread read takes only the database's path to a
 * worker, opens its own connection there, and its reply returns to the thread that made the
 * context, where the responder is used. Mail is appended as text entries, and forgetMail finds an
 * address's entries by the header lines that sendMail writes, so the two must change together.
 */
#include "ServiceContext.h"

#include "core/kit/AtomicFile.h"
#include "core/kit/Clock.h"
#include "service/http/Http.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QPointer>
#include <QTcpSocket>
#include <QTimeZone>
#include <cmath>

namespace kavori::service {

Q_LOGGING_CATEGORY(lcMail, "kavori.service.mail")
Q_LOGGING_CATEGORY(lcReads, "kavori.service.reads")

ServiceContext::ServiceContext(QString dataDir, Clock& clock)
    : m_dataDir(std::move(dataDir))
    , m_clock(clock)
    , m_accounts(m_db, clock)
{
}

QDateTime ServiceContext::now() const
{
    // Rounds down to a whole millisecond: 1500.7 becomes 1500, never a moment that has not come
    // yet.
    return QDateTime::fromMSecsSinceEpoch(qint64(std::floor(m_clock.now().unixMs())), Qt::UTC);
}

QString ServiceContext::nowText() const
{
    return http::cloudDate(now());
}

std::optional<Caller> ServiceContext::caller(const QHttpServerRequest& request)
{
    const std::optional<QByteArray> token = http::cookie(request, sessionCookie);
    if (!token)
        return std::nullopt;
    return m_accounts.sessionFor(*token);
}

QHttpServerResponse ServiceContext::unauthorised() const
{
    QHttpServerResponse response = http::error(
        QHttpServerResponse::StatusCode::Unauthorized, QStringLiteral("Your session has ended. Sign in again."));
    clearSessionCookie(response);
    return response;
}

void ServiceContext::addSessionCookie(QHttpServerResponse& response, const QByteArray& token)
{
    response.addHeader(
        QByteArrayLiteral("Set-Cookie"), http::setCookie(sessionCookie, token, AccountStore::sessionLifetimeSeconds));
}

void ServiceContext::clearSessionCookie(QHttpServerResponse& response)
{
    // The same name with an empty value and a lifetime of 0 makes the browser drop the cookie.
    response.addHeader(QByteArrayLiteral("Set-Cookie"), http::setCookie(sessionCookie, "", 0));
}

void ServiceContext::answerOffThread(OffThreadRead read, QHttpServerResponder&& responder)
{
    // The connection may close while the read runs; its answer then goes nowhere.
    QPointer<QTcpSocket> connection = responder.socket();
    // The callback below is not mutable, so a responder captured by value could not be moved out
    // of it; through the shared pointer it can.
    auto answer = std::make_shared<QHttpServerResponder>(std::move(responder));
    // Taken here, because a Qt SQL connection may be used only on the thread that made it.
    const QString path = m_db.connection().databaseName();
    m_reads.run(
        [path, read = std::move(read)] {
            Database db;
            QString error;
            if (!db.openExisting(path, &error)) {
                qCWarning(lcReads) << "Couldn’t read the database:" << error;
                return std::make_shared<http::Reply>(http::error(QHttpServerResponse::StatusCode::InternalServerError,
                    QStringLiteral("Couldn’t read that right now.")));
            }
            // The connection ends with this lambda, so the reply must hold everything it sends and
            // keep no reference to db.
            return std::make_shared<http::Reply>(read(db));
        },
        [connection, answer](std::shared_ptr<http::Reply> reply) {
            if (connection)
                http::send(std::move(*reply), std::move(*answer));
        });
}

QString ServiceContext::mailboxPath() const
{
    return QDir(m_dataDir).filePath(QStringLiteral("mailbox.log"));
}

void ServiceContext::sendMail(const QString& to, const QString& subject, const QString& text)
{
    // The four-argument arg fills all places in one pass, so a "%1" inside a subject or text stays
    // as written.
    const QString entry = QStringLiteral("--- %1\nTo: %2\nSubject: %3\n\n%4\n\n").arg(nowText(), to, subject, text);
    QFile mailbox(mailboxPath());
    if (mailbox.open(QIODevice::WriteOnly | QIODevice::Append)) {
        mailbox.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        mailbox.write(entry.toUtf8());
        mailbox.flush();
    }
    qCInfo(lcMail).noquote() << "Mail to" << to << "—" << subject << "—" << text;
}

void ServiceContext::forgetMail(const QString& address)
{
    // Done before the file is opened, so the code is forgotten even when there is no mailbox to
    // read.
    m_lastCodes.remove(address);
    QFile mailbox(mailboxPath());
    if (!mailbox.open(QIODevice::ReadOnly))
        return;
    const QList<QByteArray> lines = mailbox.readAll().split('\n');
    mailbox.close();
    // A message starts with a "--- <time>" line directly followed by its "To:" line.
    const QByteArray to = "To: " + address.toUtf8();
    QByteArray kept;
    // The flag holds from one message head to the next, and lines before the first head are kept.
    // With messages to a, b and a, forgetting a leaves just b's message, blank lines included.
    bool dropping = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].startsWith("--- ") && i + 1 < lines.size() && lines[i + 1].startsWith("To: "))
            dropping = lines[i + 1] == to;
        if (dropping)
            continue;
        kept += lines[i];
        // Newlines go back only between pieces: "x\ny\n" splits into "x", "y" and an empty piece,
        // and is rebuilt without an extra newline at the end.
        if (i + 1 < lines.size())
            kept += '\n';
    }
    // Checked to the disk: on a full disk the other addresses' messages stay as they were.
    AtomicFile::write(mailboxPath(), { kept }, AtomicFile::Access::ownerOnly);
}

} // namespace kavori::service
