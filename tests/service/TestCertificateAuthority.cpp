/*
 * Checks that ensure() sets up a certificate authority and a server certificate in a directory,
 * and that later instances on that directory take them up again. Each test works in its own
 * temporary directory and must call ensure() before it reads certificates or keys. A second
 * instance stands in for a restart, since it shares only the files with the first.
 */
#include "service/http/CertificateAuthority.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QSslCertificateExtension>
#include <QTest>

using kavori::service::CertificateAuthority;

class TestCertificateAuthority : public QObject {
    Q_OBJECT

private slots:
    void firstStartCreatesCaAndServerCertificateForLoopback()
    {
        kavori::test::TempDir dir;
        CertificateAuthority ca(dir.filePath(QStringLiteral("tls")));
        QString error;
        QVERIFY2(ca.ensure(&error), qPrintable(error));

        const QSslCertificate& server = ca.serverCertificate();
        const auto names = server.subjectAlternativeNames();
        QVERIFY(names.values(QSsl::DnsEntry).contains(QStringLiteral("localhost")));
        QVERIFY(names.values(QSsl::IpAddressEntry).contains(QStringLiteral("127.0.0.1")));
        // The IPv6 loopback address may be written in full or shortened, so either spelling is
        // accepted.
        QVERIFY(names.values(QSsl::IpAddressEntry).contains(QStringLiteral("0:0:0:0:0:0:0:1"))
            || names.values(QSsl::IpAddressEntry).contains(QStringLiteral("::1")));
        // Links the two certificates by name: the server's issuer must be the CA's subject.
        QCOMPARE(server.issuerDisplayName(), ca.caCertificate().subjectDisplayName());
        QVERIFY(!ca.serverKey().isNull());
        QVERIFY(QFile::exists(ca.caCertificatePath()));

        // Private keys are the owner's alone.
        for (const QString& key : { ca.serverKeyPath(), dir.filePath(QStringLiteral("tls/ca.key")) })
            QCOMPARE(QFile::permissions(key) & 0x0077, QFileDevice::Permissions());
    }

    // Equality here means nothing was issued anew; a fresh certificate would differ from the
    // first.
    void laterStartsReuseTheCertificates()
    {
        kavori::test::TempDir dir;
        QString error;
        CertificateAuthority first(dir.filePath(QStringLiteral("tls")));
        QVERIFY2(first.ensure(&error), qPrintable(error));
        CertificateAuthority second(dir.filePath(QStringLiteral("tls")));
        QVERIFY2(second.ensure(&error), qPrintable(error));
        QCOMPARE(second.caCertificate(), first.caCertificate());
        QCOMPARE(second.serverCertificate(), first.serverCertificate());
    }

    void missingServerCertificateIsIssuedAgainByTheSameCa()
    {
        kavori::test::TempDir dir;
        QString error;
        CertificateAuthority first(dir.filePath(QStringLiteral("tls")));
        QVERIFY2(first.ensure(&error), qPrintable(error));
        // Only the server certificate is removed; the CA's files stay, so the second instance can
        // issue from the same authority.
        QVERIFY(QFile::remove(first.serverCertificatePath()));

        CertificateAuthority second(dir.filePath(QStringLiteral("tls")));
        QVERIFY2(second.ensure(&error), qPrintable(error));
        QCOMPARE(second.caCertificate(), first.caCertificate());
        // The first instance still holds the deleted certificate in memory, which makes it
        // possible to tell a new one apart.
        QVERIFY(second.serverCertificate() != first.serverCertificate());
        QCOMPARE(second.serverCertificate().issuerDisplayName(), first.caCertificate().subjectDisplayName());
    }
};

QTEST_GUILESS_MAIN(TestCertificateAuthority)
#include "TestCertificateAuthority.moc"
