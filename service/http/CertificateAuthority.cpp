/*
 * Keeps a CA and a localhost server certificate in one folder, made by running openssl, and holds
 * them parsed in memory. ensure() drives it all: it reuses or remakes the CA, then reuses or
 * remakes the server certificate, and last reads the server certificate and key back from disk.
 * m_ca has to be set before the server certificate is judged, because the judgement compares
 * against it. A step that fails stops the ones after it and leaves its reason in *error, when
 * error is not null.
 */
#include "CertificateAuthority.h"

#include "core/kit/AtomicFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <sys/stat.h>

namespace kavori::service {

namespace {

constexpr int caLifetimeDays = 3650;
// Browsers refuse leaf certificates that live longer than 825 days.
constexpr int serverLifetimeDays = 825;
// A server certificate this close to its end is issued again at start.
constexpr qint64 renewBeforeSeconds = 7 * 24 * 3600;

// A file that is missing or cannot be opened reads as empty, which parses to no certificate, so
// callers handle both like a certificate not made yet.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs openssl with fixed arguments (no shell, nothing from outside the service in them) and a
// umask that keeps every file it writes private to the owner.
bool runOpenssl(const QStringList& arguments, const QString& workingFolder, QString* error)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (program.isEmpty()) {
        if (error)
            *error = QStringLiteral(
                "The openssl command is not installed; it is needed to create the service's certificates.");
        return false;
    }
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(workingFolder);
    // Runs in the child process only, so the service's own umask stays as it is. With 077 a file
    // asked for as 0666 is created as 0600.
    process.setChildProcessModifier([] { ::umask(077); });
    process.start();
    // Blocks the caller for up to a minute. A false result also covers a program that did not
    // start; one still running after that time is killed as `process` is destroyed.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        if (error) {
            *error = QStringLiteral("openssl %1 failed: %2")
                         .arg(arguments.value(0), QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
        }
        return false;
    }
    return true;
}

// Needed beside the umask, which shapes only newly created files: a key file overwritten in place
// would keep the mode it had.
bool makePrivate(const QString& path, QString* error)
{
    if (QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner))
        return true;
    if (error)
        *error = QStringLiteral("Couldn’t restrict the permissions of %1.").arg(path);
    return false;
}

} // namespace

CertificateAuthority::CertificateAuthority(QString folder)
    : m_folder(std::move(folder))
{
}

QString CertificateAuthority::caCertificatePath() const
{
    return QDir(m_folder).filePath(QStringLiteral("ca.pem"));
}
QString CertificateAuthority::serverCertificatePath() const
{
    return QDir(m_folder).filePath(QStringLiteral("server.pem"));
}
QString CertificateAuthority::serverKeyPath() const
{
    return QDir(m_folder).filePath(QStringLiteral("server.key"));
}

bool CertificateAuthority::ensure(QString* error)
{
    if (!QDir().mkpath(m_folder)) {
        if (error)
            *error = QStringLiteral("Couldn’t create the certificate folder %1.").arg(m_folder);
        return false;
    }
    QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    const QString caKey = QDir(m_folder).filePath(QStringLiteral("ca.key"));
    const QList<QSslCertificate> cas = QSslCertificate::fromData(readAll(caCertificatePath()), QSsl::Pem);
    // The CA key is needed to sign later server certificates, so a certificate without its key
    // counts as unusable. The margin is seven days: a CA with five days left is made again, one
    // with eight is kept.
    const bool caUsable = QFileInfo::exists(caKey) && !cas.isEmpty() && !cas.first().isNull()
        && cas.first().expiryDate() > QDateTime::currentDateTimeUtc().addSecs(renewBeforeSeconds);
    // A new CA has a new key, so a server certificate signed by the old one no longer verifies and
    // is issued again without being checked.
    if (!caUsable) {
        if (!createAuthority(error) || !issueServerCertificate(error))
            return false;
    } else {
        // Set first: serverCertificateUsable() compares the server certificate with m_ca.
        m_ca = cas.first();
        if (!serverCertificateUsable() && !issueServerCertificate(error))
            return false;
    }
    return load(error);
}

bool CertificateAuthority::createAuthority(QString* error)
{
    // The file names are relative and resolve because openssl runs in m_folder. -nodes leaves the
    // key unencrypted, so no passphrase is asked for, and pathlen:0 lets this CA sign server
    // certificates but no further CAs.
    const QStringList args = {
        QStringLiteral("req"),
        QStringLiteral("-x509"),
        QStringLiteral("-newkey"),
        QStringLiteral("ec"),
        QStringLiteral("-pkeyopt"),
        QStringLiteral("ec_paramgen_curve:prime256v1"),
        QStringLiteral("-nodes"),
        QStringLiteral("-keyout"),
        QStringLiteral("ca.key"),
        QStringLiteral("-out"),
        QStringLiteral("ca.pem"),
        QStringLiteral("-days"),
        QString::number(caLifetimeDays),
        QStringLiteral("-subj"),
        QStringLiteral("/O=Kavori/CN=Kavori Local Service CA"),
        QStringLiteral("-addext"),
        QStringLiteral("basicConstraints=critical,CA:TRUE,pathlen:0"),
        QStringLiteral("-addext"),
        QStringLiteral("keyUsage=critical,keyCertSign,cRLSign"),
    };
    if (!runOpenssl(args, m_folder, error))
        return false;
    // Read back instead of relying on the exit code, since m_ca must hold a certificate that
    // parses.
    const QList<QSslCertificate> cas = QSslCertificate::fromData(readAll(caCertificatePath()), QSsl::Pem);
    if (cas.isEmpty() || cas.first().isNull()) {
        if (error)
            *error = QStringLiteral("openssl wrote no readable CA certificate.");
        return false;
    }
    m_ca = cas.first();
    return makePrivate(QDir(m_folder).filePath(QStringLiteral("ca.key")), error);
}

bool CertificateAuthority::issueServerCertificate(QString* error)
{
    const QDir dir(m_folder);
    // Checked to the disk: a cut-off file would give a certificate without its names.
    const QString extPath = dir.filePath(QStringLiteral("server.ext"));
    // A true result means the write failed. Clients check the host they connect to against
    // subjectAltName, so a local name or address missing here would be rejected.
    if (AtomicFile::write(extPath,
            { "basicConstraints=critical,CA:FALSE\n"
              "keyUsage=critical,digitalSignature,keyEncipherment\n"
              "extendedKeyUsage=serverAuth\n"
              "subjectAltName=DNS:localhost,IP:127.0.0.1,IP:::1\n" })) {
        if (error)
            *error = QStringLiteral("Couldn’t write %1.").arg(extPath);
        return false;
    }
    // Makes a new key each time, replacing server.key; the certificate signed next belongs to that
    // key alone.
    const QStringList request = {
        QStringLiteral("req"),
        QStringLiteral("-new"),
        QStringLiteral("-newkey"),
        QStringLiteral("ec"),
        QStringLiteral("-pkeyopt"),
        QStringLiteral("ec_paramgen_curve:prime256v1"),
        QStringLiteral("-nodes"),
        QStringLiteral("-keyout"),
        QStringLiteral("server.key"),
        QStringLiteral("-out"),
        QStringLiteral("server.csr"),
        QStringLiteral("-subj"),
        QStringLiteral("/O=Kavori/CN=localhost"),
    };
    // The extensions come from server.ext, as the request carries none. The serial is the current
    // time in seconds, so no serial file has to be kept between runs.
    const QStringList sign = {
        QStringLiteral("x509"),
        QStringLiteral("-req"),
        QStringLiteral("-in"),
        QStringLiteral("server.csr"),
        QStringLiteral("-CA"),
        QStringLiteral("ca.pem"),
        QStringLiteral("-CAkey"),
        QStringLiteral("ca.key"),
        QStringLiteral("-set_serial"),
        QString::number(QDateTime::currentSecsSinceEpoch()),
        QStringLiteral("-days"),
        QString::number(serverLifetimeDays),
        QStringLiteral("-sha256"),
        QStringLiteral("-extfile"),
        QStringLiteral("server.ext"),
        QStringLiteral("-out"),
        QStringLiteral("server.pem"),
    };
    // Signing needs the request file, so it is skipped when the first command fails. The two
    // working files are removed either way.
    const bool ok = runOpenssl(request, m_folder, error) && runOpenssl(sign, m_folder, error);
    QFile::remove(dir.filePath(QStringLiteral("server.csr")));
    QFile::remove(dir.filePath(QStringLiteral("server.ext")));
    return ok && makePrivate(serverKeyPath(), error);
}

bool CertificateAuthority::serverCertificateUsable() const
{
    const QList<QSslCertificate> certs = QSslCertificate::fromData(readAll(serverCertificatePath()), QSsl::Pem);
    if (certs.isEmpty() || certs.first().isNull() || !QFileInfo::exists(serverKeyPath()))
        return false;
    const QSslCertificate& cert = certs.first();
    // A leaf of another CA (the CA was made again) or near its end is issued again.
    return cert.issuerDisplayName() == m_ca.subjectDisplayName() && cert.effectiveDate() >= m_ca.effectiveDate()
        && cert.expiryDate() > QDateTime::currentDateTimeUtc().addSecs(renewBeforeSeconds);
}

bool CertificateAuthority::load(QString* error)
{
    const QList<QSslCertificate> certs = QSslCertificate::fromData(readAll(serverCertificatePath()), QSsl::Pem);
    const QByteArray keyPem = readAll(serverKeyPath());
    // The algorithm must agree with the prime256v1 key requested at issue; a key of another kind
    // gives a null key and fails below.
    QSslKey key(keyPem, QSsl::Ec, QSsl::Pem, QSsl::PrivateKey);
    if (certs.isEmpty() || certs.first().isNull() || key.isNull()) {
        if (error)
            *error = QStringLiteral("The server certificate or key in %1 cannot be read.").arg(m_folder);
        return false;
    }
    // Assigned only once both have parsed, so a failed load leaves the earlier pair in place.
    m_serverCertificate = certs.first();
    m_serverKey = key;
    return true;
}

} // namespace kavori::service
