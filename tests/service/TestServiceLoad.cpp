// The service under heavy input on loopback: bodies far above any route's limit are refused
// unread, and connections that never speak TLS neither pile up nor hold back other callers.
#include "LocalService.h"
#include "ServiceTestClient.h"
#include "TempDir.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTest>
#include <algorithm>
#include <memory>
#include <vector>

using kavori::service::LocalService;
using kavori::test::ServiceTestClient;

namespace {

qint64 residentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return 0;
}

} // namespace

class TestServiceLoad : public QObject {
    Q_OBJECT

    kavori::test::TempDir m_dir;
    std::unique_ptr<LocalService> m_service;

    QSslConfiguration trustingTheService() const
    {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        QFile ca(m_service->caCertificatePath());
        if (ca.open(QIODevice::ReadOnly))
            tls.setCaCertificates(QSslCertificate::fromData(ca.readAll(), QSsl::Pem));
        return tls;
    }

private Q_SLOTS:
    void initTestCase()
    {
        kavori::test::useIsolatedStandardPaths();
        m_service = std::make_unique<LocalService>(LocalService::Options { m_dir.path(), 0, {}, nullptr });
        QString error;
        QVERIFY2(m_service->start(&error), qPrintable(error));
    }

    void hugeBodiesAreRefusedUnread_data()
    {
        QTest::addColumn<bool>("chunked");
        QTest::newRow("300 MB announced") << false;
        QTest::newRow("300 MB in chunks") << true;
    }

    void hugeBodiesAreRefusedUnread()
    {
        QFETCH(bool, chunked);
        constexpr qint64 total = 300LL * 1024 * 1024;
        const qint64 before = residentBytes();
        QSslSocket socket;
        socket.setSslConfiguration(trustingTheService());
        socket.connectToHostEncrypted(QStringLiteral("127.0.0.1"), m_service->port(), QStringLiteral("localhost"));
        // The service runs in this thread: every wait keeps the event loop turning.
        QTRY_VERIFY_WITH_TIMEOUT(socket.isEncrypted(), 10000);
        socket.write("PUT /api/notes HTTP/1.1\r\nHost: localhost\r\nContent-Type: application/json\r\n"
            + (chunked ? QByteArray("Transfer-Encoding: chunked\r\n")
                       : "Content-Length: " + QByteArray::number(total) + "\r\n")
            + "\r\n");
        const QByteArray piece(256 * 1024, ' ');
        qint64 sent = 0;
        QByteArray answer;
        QElapsedTimer clock;
        clock.start();
        // Keeps sending, a little at a time, until the service answers and closes or all is sent.
        while (socket.state() == QAbstractSocket::ConnectedState && sent < total && answer.isEmpty()
            && clock.elapsed() < 30000) {
            if (socket.bytesToWrite() + socket.encryptedBytesToWrite() < 1024 * 1024) {
                socket.write(chunked ? QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n" : piece);
                sent += piece.size();
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            answer += socket.readAll();
        }
        for (int n = 0; n < 200 && !answer.contains("\r\n\r\n{"); ++n) {
            QTest::qWait(20);
            answer += socket.readAll();
        }
        QVERIFY2(answer.startsWith("HTTP/1.1 413"), answer.left(200).constData());
        QVERIFY2(sent < total / 4, qPrintable(QString::number(sent)));
        const qint64 grown = residentBytes() - before;
        QVERIFY2(grown < 100LL * 1024 * 1024, qPrintable(QString::number(grown)));
        // The service goes on answering.
        ServiceTestClient other(*m_service);
        QCOMPARE(other.get(QStringLiteral("/api/status")).status, 200);
    }

    void idleConnectionsDoNotHoldOthersBack()
    {
        std::vector<std::unique_ptr<QTcpSocket>> idle;
        for (int n = 0; n < 200; ++n) {
            idle.push_back(std::make_unique<QTcpSocket>());
            idle.back()->connectToHost(QHostAddress::LocalHost, m_service->port());
        }
        QTRY_VERIFY_WITH_TIMEOUT(std::all_of(idle.begin(), idle.end(),
                                     [](const auto& s) { return s->state() == QAbstractSocket::ConnectedState; }),
            10000);

        ServiceTestClient other(*m_service);
        for (int n = 0; n < 10; ++n) {
            QElapsedTimer clock;
            clock.start();
            QCOMPARE(other.get(QStringLiteral("/api/status")).status, 200);
            // A fresh connection each time, as a new caller would make.
            other.manager().clearConnectionCache();
            QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
        }
    }
};

QTEST_GUILESS_MAIN(TestServiceLoad)
#include "TestServiceLoad.moc"
