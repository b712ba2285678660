#pragma once

#include <QSslCertificate>
#include <QSslKey>
#include <QString>

namespace kavori::service {

// The service's own small certificate authority: a CA and a server certificate for localhost,
// 127.0.0.1 and ::1, made with the openssl command on first start and reused afterwards.
// Clients trust the CA file (caCertificatePath) instead of the system store.
class CertificateAuthority {
public:
    // folder holds ca.pem, ca.key, server.pem and server.key.
    explicit CertificateAuthority(QString folder);

    // Loads the certificates, creating what is missing or no longer valid. False with a
    // readable reason when openssl fails or the files cannot be read.
    bool ensure(QString* error);

    QString folder() const { return m_folder; }
    QString caCertificatePath() const;
    QString serverCertificatePath() const;
    QString serverKeyPath() const;

    // Valid after a successful ensure().
    const QSslCertificate& caCertificate() const { return m_ca; }
    const QSslCertificate& serverCertificate() const { return m_serverCertificate; }
    const QSslKey& serverKey() const { return m_serverKey; }

private:
    bool createAuthority(QString* error);
    bool issueServerCertificate(QString* error);
    bool load(QString* error);
    bool serverCertificateUsable() const;

    QString m_folder;
    QSslCertificate m_ca;
    QSslCertificate m_serverCertificate;
    QSslKey m_serverKey;
};

} // namespace kavori::service
