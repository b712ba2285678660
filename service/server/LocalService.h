#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <memory>
#include <optional>

class QHttpServer;

namespace kavori {
class Clock;
}

namespace kavori::service {

class BodyBudget;
class CertificateAuthority;
class ConnectionLimits;
class OwnAccountGate;
class ServiceContext;

// The local account service: HTTPS on loopback with its own CA, data in SQLite under dataDir.
// It serves only the computer account that runs it.
// Used by the kavori-service program and, on port 0, in-process by tests.
class LocalService : public QObject {
    Q_OBJECT
public:
    struct Options {
        QString dataDir;
        quint16 port = 0; // 0: any free port
        QString releasesDir;
        Clock* clock = nullptr; // the system clock when none
        // The OpenAI-compatible chat-completions endpoint of the AI routes; none: they answer 503.
        QUrl aiEndpoint;
        QString aiModel;
        // Days a new share link works; 0: until the owner revokes it.
        int shareLinkDays = 0;
        // The longest the AI routes wait for the model's whole answer, and the most they read of it.
        int aiDeadlineMs = 90000;
        qint64 aiMaxReplyBytes = 4 * 1024 * 1024;
        // The longest a connection may take to finish its TLS handshake before it is closed.
        int handshakeTimeoutMs = 5000;
        // The longest a request may take to arrive whole, from its first byte.
        int requestDeadlineMs = 20000;
        // The longest a connection may go without progress, idle between requests or not reading
        // its answer, before it is closed.
        int idleTimeoutMs = 20000;
        // The most connections held from one address, and in all (0: as many as the open-file
        // limit leaves room for).
        int maxConnectionsPerAddress = 256;
        int maxConnections = 0;
        // The most request body bytes held at once over all connections, counted as they arrive
        // (an announced length takes nothing); past it callers are asked to try again later.
        // Each route takes no more body than it can use; a body is held twice while it arrives
        // (the HTTP server keeps the request as read beside the body it reads from it), so this
        // is about 128 MB held; and notebook saves under way are bounded by their own budget, read
        // into values one at a time, a page at a time, so this keeps the service's peak under
        // 400 MB.
        qint64 bodyBudgetBytes = 64LL * 1024 * 1024;
    };

    explicit LocalService(Options options, QObject* parent = nullptr);
    ~LocalService() override;

    // Makes or loads the certificates, opens the database and listens on 127.0.0.1 (and ::1
    // when the machine has it). False with a readable reason.
    bool start(QString* error);
    void stop();
    bool isRunning() const { return m_port != 0; }

    const Options& options() const { return m_options; }
    quint16 port() const { return m_port; }
    QUrl baseUrl() const; // https://localhost:PORT
    QString caCertificatePath() const;
    QString mailboxPath() const;

    // The last e-mail code sent to the address since this service started; empty when none.
    QString lastEmailCode(const QString& email) const;
    // Creates a verified account that signs in with a password (the --add-user flag, and tests).
    bool addPasswordUser(
        const QString& email, const QString& password, const QString& name, bool admin, QString* error);
    // Turns on authenticator two-step sign-in for the account (tests); an empty secret turns it off.
    bool setAuthenticatorSecret(const QString& email, const QString& base32Secret);
    // The account id of an e-mail address, when there is such an account.
    std::optional<QString> userId(const QString& email) const;

    // Further endpoint groups install their routes here.
    QHttpServer& httpServer();
    ServiceContext& context();

private:
    bool openData(QString* error);
    // Drops expired sessions, codes and attempts now and then while the service runs.
    void schedulePurge();

    Options m_options;
    std::unique_ptr<CertificateAuthority> m_ca;
    std::unique_ptr<ServiceContext> m_context;
    std::unique_ptr<QHttpServer> m_server;
    std::shared_ptr<ConnectionLimits> m_connections;
    std::shared_ptr<BodyBudget> m_bodies;
    // Only the computer account that runs the service is served, on either listener.
    std::shared_ptr<OwnAccountGate> m_callers;
    quint16 m_port = 0;
    bool m_databaseOpen = false;
    bool m_releasesInstalled = false;
};

} // namespace kavori::service
