/*
 * Runs the HTTPS service on the loopback addresses and offers helpers for managing its accounts.
 * The constructor only builds the parts; start opens the database, readies the certificates,
 * installs routes and binds a TLS listener for IPv4 and, where possible, IPv6. Both listeners feed
 * one QHttpServer and share the same connection, body and caller limits. m_port is the link
 * between listening and addressing: start fills it, baseUrl reads it and stop clears it. The
 * account lookups don't open the database themselves, so openData must have succeeded before they
 * are used.
 */
#include "LocalService.h"

#include "core/kit/Clock.h"
#include "service/admin/ReleaseFeed.h"
#include "service/assist/AssistRoutes.h"
#include "service/host/Passwords.h"
#include "service/host/Routes.h"
#include "service/host/ServiceContext.h"
#include "service/http/BodyBudget.h"
#include "service/http/CertificateAuthority.h"
#include "service/http/ConnectionLimits.h"
#include "service/http/GuardedTlsServer.h"
#include "service/http/Http.h"
#include "service/http/OwnAccountGate.h"

#include <QDir>
#include <QHostAddress>
#include <QHttpServer>
#include <QSslConfiguration>
#include <QTcpServer>
#include <algorithm>

namespace kavori::service {

LocalService::LocalService(Options options, QObject* parent)
    : QObject(parent)
    , m_options(std::move(options))
{
    // Made absolute once, so a later change of working directory can't move the database or the
    // certificates.
    m_options.dataDir = QDir(m_options.dataDir).absolutePath();
    Clock& clock = m_options.clock ? *m_options.clock : Clock::system();
    m_ca = std::make_unique<CertificateAuthority>(QDir(m_options.dataDir).filePath(QStringLiteral("tls")));
    m_context = std::make_unique<ServiceContext>(m_options.dataDir, clock);
    // A negative number of days counts as 0. The widening to qint64 comes before the
    // multiplication because 30 days are already 2,592,000,000 ms, more than a 32-bit int holds.
    m_context->setShareLinkLifetimeMs(qint64(std::max(m_options.shareLinkDays, 0)) * 24 * 3600 * 1000);
    m_server = std::make_unique<QHttpServer>();
    // Shared by both listeners: the limits are the process's, whichever address a caller used.
    m_connections = std::make_shared<ConnectionLimits>(m_options.maxConnectionsPerAddress, m_options.maxConnections);
    m_bodies = std::make_shared<BodyBudget>(m_options.bodyBudgetBytes);
    m_callers = std::make_shared<OwnAccountGate>();
}

// The routes were installed with a reference to the context, so the server holding them is
// destroyed first, whatever the order of the members.
LocalService::~LocalService()
{
    stop();
    m_server.reset();
}

bool LocalService::start(QString* error)
{
    if (isRunning())
        return true;
    const bool firstStart = !m_databaseOpen;
    if (!openData(error) || !m_ca->ensure(error))
        return false;
    if (firstStart) {
        // Needs the database opened just above. This clears what expired while the service was
        // down; schedulePurge then repeats it.
        m_context->accounts().purgeExpired();
        installAuthRoutes(*m_server, *m_context);
        installDiscordRoutes(*m_server, *m_context);
        installAccountRoutes(*m_server, *m_context);
        installTaskRoutes(*m_server, *m_context);
        installFocusSessionRoutes(*m_server, *m_context);
        installRuntimeRoutes(*m_server, *m_context);
        installNotesRoutes(*m_server, *m_context);
        installHubRoutes(*m_server, *m_context);
        installInsightsRoutes(*m_server, *m_context);
        installWebPageRoutes(*m_server, *m_context);
        installStreakRoutes(*m_server, *m_context);
        installAdminRoutes(*m_server, *m_context);
        installAssistRoutes(*m_server, *m_context,
            { m_options.aiEndpoint, m_options.aiModel, m_options.aiDeadlineMs, m_options.aiMaxReplyBytes });
        installSettingsRoutes(*m_server, *m_context);
        installNotesShareRoutes(*m_server, *m_context);
        installCalendarRoutes(*m_server, *m_context);
        schedulePurge();
    }

    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    // The server's own certificate comes first and its issuer after it, the order in which TLS
    // presents a chain.
    tls.setLocalCertificateChain({ m_ca->serverCertificate(), m_ca->caCertificate() });
    tls.setPrivateKey(m_ca->serverKey());
    tls.setPeerVerifyMode(QSslSocket::VerifyNone); // clients are not asked for certificates
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    // Returns the port actually bound, or 0 on failure. The two can't be confused, since a
    // listening socket never has port 0.
    const auto listenOn = [this, &tls](const QHostAddress& address, quint16 wanted) -> quint16 {
        const GuardedTlsServer::Settings settings { http::maxRequestBytes, m_options.handshakeTimeoutMs,
            m_options.requestDeadlineMs, m_options.idleTimeoutMs, &largestRequestBody };
        // m_server is the parent and would keep a listener that failed to listen until its own
        // end, so that one is deleted at once.
        auto* listener = new GuardedTlsServer(settings, m_callers, m_connections, m_bodies, m_server.get());
        listener->setSslConfiguration(tls);
        if (!listener->listen(address, wanted)) {
            delete listener;
            return 0;
        }
        // QHttpServer expects a server that is already listening, so binding comes after listen
        // has succeeded.
        m_server->bind(listener);
        return listener->serverPort();
    };
    // A configured port of 0 lets the system choose one. The IPv6 listener is then given the port
    // that came back, not the configured 0, so both share one number. Failure here ends start,
    // while the IPv6 result is ignored so that a machine without IPv6 still works.
    const quint16 port = listenOn(QHostAddress::LocalHost, m_options.port);
    if (port == 0) {
        if (error)
            *error = QStringLiteral("Couldn’t listen on 127.0.0.1 port %1 (is it in use?).").arg(m_options.port);
        return false;
    }
    // Same port on ::1 where the machine has IPv6, so "localhost" works whichever it resolves to first.
    listenOn(QHostAddress::LocalHostIPv6, port);
    // Must be set before the two baseUrl calls below, which build the address from it.
    m_port = port;
    m_context->setBaseUrl(baseUrl());
    // The update feed's download links name the address, so it is installed once listening.
    if (!m_releasesInstalled) {
        ReleaseFeed::install(*m_server, m_options.releasesDir, baseUrl());
        m_releasesInstalled = true;
    }
    return true;
}

// Does nothing once the database is open. The flag is set only at the very end, so after a failure
// the next call tries again from the folder check.
bool LocalService::openData(QString* error)
{
    if (m_databaseOpen)
        return true;
    if (!QDir(m_options.dataDir).exists()) {
        if (!QDir().mkpath(m_options.dataDir)) {
            if (error)
                *error = QStringLiteral("Couldn’t create the data folder %1.").arg(m_options.dataDir);
            return false;
        }
        // Only a folder made here is narrowed: a folder the user named keeps its permissions.
        QFile::setPermissions(m_options.dataDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    if (!m_context->db().open(QDir(m_options.dataDir).filePath(QStringLiteral("kavori.sqlite")), error))
        return false;
    m_databaseOpen = true;
    return true;
}

// Each run books the next one, so at most one purge of this chain is waiting. stop doesn't cancel
// it, and expired accounts go on being purged while no listener is open.
void LocalService::schedulePurge()
{
    constexpr std::chrono::minutes purgeEvery { 10 };
    m_context->clock().schedule(purgeEvery, this, [this] {
        m_context->accounts().purgeExpired();
        schedulePurge();
    });
}

// Closes the listeners and nothing more: the database stays open and the installed routes stay on
// m_server.
void LocalService::stop()
{
    if (!m_server)
        return;
    for (QTcpServer* s : m_server->servers())
        s->close();
    m_port = 0;
}

// Names localhost and not an address, so it suits both listeners. The port is only meaningful
// between a successful start and stop.
QUrl LocalService::baseUrl() const
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(QStringLiteral("localhost"));
    url.setPort(m_port);
    return url;
}

QString LocalService::caCertificatePath() const
{
    return m_ca->caCertificatePath();
}

QString LocalService::mailboxPath() const
{
    return m_context->mailboxPath();
}

// Normalised as in addPasswordUser, so another spelling of the same address finds the same entry.
QString LocalService::lastEmailCode(const QString& email) const
{
    return m_context->lastEmailCode(http::normalizedEmail(email));
}

// Creates the account or updates the one already at this address. An existing account gets the new
// password and is marked verified, but its name is left alone and the name argument is ignored.
bool LocalService::addPasswordUser(
    const QString& email, const QString& password, const QString& name, bool admin, QString* error)
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (QString why; !openData(&why))
        return fail(why);
    const QString address = http::normalizedEmail(email);
    if (address.isEmpty())
        return fail(QStringLiteral("“%1” is not a valid e-mail address.").arg(email));
    // Counts UTF-16 units, so a character outside the basic plane, such as most emoji, counts as
    // two. Both limits are themselves allowed.
    if (password.size() < passwords::minimumLength || password.size() > passwords::maximumLength) {
        return fail(QStringLiteral("The password needs %1 to %2 characters.")
                        .arg(passwords::minimumLength)
                        .arg(passwords::maximumLength));
    }
    AccountStore& accounts = m_context->accounts();
    std::optional<Account> account = accounts.byEmail(address);
    if (!account) {
        const QString trimmed = name.trimmed();
        account = accounts.create(address, trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed), true);
    }
    if (!account)
        return fail(QStringLiteral("Couldn’t create the account."));
    // The steps stop at the first failure, and earlier ones aren't undone here: the account may
    // remain, and a repeated call finds it by its address. Admin rights are only ever added, since
    // passing false for an existing admin keeps them.
    if (!accounts.setPassword(account->id, password) || !accounts.setVerified(account->id)
        || !accounts.setAdmin(account->id, admin || account->isAdmin))
        return fail(QStringLiteral("Couldn’t store the password."));
    return true;
}

bool LocalService::setAuthenticatorSecret(const QString& email, const QString& base32Secret)
{
    const std::optional<Account> account = m_context->accounts().byEmail(http::normalizedEmail(email));
    // The account is tested first, so an unknown address gives false without reading an empty
    // optional.
    return account && m_context->accounts().setTotpSecret(account->id, base32Secret);
}

std::optional<QString> LocalService::userId(const QString& email) const
{
    const std::optional<Account> account = m_context->accounts().byEmail(http::normalizedEmail(email));
    if (!account)
        return std::nullopt;
    return account->id;
}

QHttpServer& LocalService::httpServer()
{
    return *m_server;
}

ServiceContext& LocalService::context()
{
    return *m_context;
}

} // namespace kavori::service
