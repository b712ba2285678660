// The service under heavy input on loopback: bodies far above any route's limit are refused
// unread, and connections that never speak TLS neither pile up nor hold back other callers.
#include "LocalService.h"
#include "ServiceTestClient.h"
#include "TempDir.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <algorithm>
#include <ctime>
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

qint64 threadCpuMicroseconds()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

} // namespace

class TestServiceLoad : public QObject {
    Q_OBJECT

    kavori::test::TempDir m_dir;
    std::unique_ptr<LocalService> m_service;
    QByteArray m_clientHello;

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
        LocalService::Options options { m_dir.path(), 0, {}, nullptr };
        options.handshakeTimeoutMs = 2000; // the stalled connections' test waits it out
        m_service = std::make_unique<LocalService>(options);
        QString error;
        QVERIFY2(m_service->start(&error), qPrintable(error));

        // A real client's opening hello, caught by a plain listener that never answers it.
        QTcpServer catcher;
        QVERIFY(catcher.listen(QHostAddress::LocalHost));
        QSslSocket client;
        client.connectToHostEncrypted(QStringLiteral("127.0.0.1"), catcher.serverPort(), QStringLiteral("localhost"));
        QTRY_VERIFY(catcher.hasPendingConnections());
        std::unique_ptr<QTcpSocket> caught(catcher.nextPendingConnection());
        // A handshake record's length is in its fourth and fifth bytes.
        const auto whole = [&] {
            return m_clientHello.size() >= 5
                && m_clientHello.size() >= 5 + (quint8(m_clientHello[3]) << 8 | quint8(m_clientHello[4]));
        };
        QTRY_VERIFY((m_clientHello += caught->readAll(), whole()));
        QCOMPARE(m_clientHello.at(0), char(0x16));
        client.abort();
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

    // Connections that never finish their TLS handshake: silent ones, ones whose hello stops
    // part-way, and ones that send a whole hello and never answer the service's reply. None keeps
    // a fresh caller waiting, and the service closes each once the handshake time has passed.
    void stalledHandshakesTimeOut_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("silent") << 200 << QByteArray();
        // A handshake record announcing 512 bytes of which a few arrive.
        QTest::newRow("hello cut short") << 50 << QByteArray::fromHex("1603010200010001fc0303") + QByteArray(20, 'x');
        QTest::newRow("whole hello, then silence") << 50 << m_clientHello;
    }

    void stalledHandshakesTimeOut()
    {
        QFETCH(int, count);
        QFETCH(QByteArray, sent);
        const int timeoutMs = m_service->options().handshakeTimeoutMs;
        QElapsedTimer since;
        since.start();
        std::vector<qint64> closedAt(count, -1); // before the sockets: they report as they go
        std::vector<std::unique_ptr<QTcpSocket>> stalled;
        for (int n = 0; n < count; ++n) {
            auto socket = std::make_unique<QTcpSocket>();
            QTcpSocket* s = socket.get();
            connect(s, &QTcpSocket::connected, s, [s, sent] {
                if (!sent.isEmpty())
                    s->write(sent);
            });
            connect(s, &QTcpSocket::stateChanged, s, [&closedAt, &since, n](QAbstractSocket::SocketState state) {
                if (state == QAbstractSocket::UnconnectedState && closedAt[n] < 0)
                    closedAt[n] = since.elapsed();
            });
            socket->connectToHost(QHostAddress::LocalHost, m_service->port());
            stalled.push_back(std::move(socket));
        }
        // What the crowd costs the serving thread (this one) while it arrives and shakes hands:
        // CPU time, which the shared machine's scheduling does not stretch.
        const qint64 cpuBefore = threadCpuMicroseconds();
        QTest::qWait(400);
        const qint64 crowdCpuMs = (threadCpuMicroseconds() - cpuBefore) / 1000;
        const auto allClosed
            = [&] { return std::none_of(closedAt.begin(), closedAt.end(), [](qint64 t) { return t < 0; }); };

        // A caller keeps asking, each time on a fresh connection as a new caller would, until the
        // service has closed every stalled one, and a little after.
        ServiceTestClient other(*m_service);
        std::vector<qint64> latencies;
        qint64 closedAll = -1;
        while (since.elapsed() < timeoutMs + 4000 && (closedAll < 0 || since.elapsed() < closedAll + 500)) {
            QElapsedTimer clock;
            clock.start();
            const int status = other.get(QStringLiteral("/api/status")).status;
            latencies.push_back(clock.elapsed());
            QCOMPARE(status, 200);
            other.manager().clearConnectionCache();
            if (closedAll < 0 && allClosed())
                closedAll = since.elapsed();
            QTest::qWait(20);
        }
        std::sort(latencies.begin(), latencies.end());
        const qint64 typical = latencies[latencies.size() / 2];
        const qint64 slowest = latencies.back();
        qInfo("%d stalled connections took %lld ms of the serving thread; %zu requests beside them: half within %lld "
              "ms, slowest %lld ms; all closed after %lld ms",
            count, crowdCpuMs, latencies.size(), typical, slowest, closedAll);
        QVERIFY2(closedAll >= 0, "the service left stalled connections open");
        // Closed by the handshake time (a coarse timer may fire up to 5% early), not long before
        // it: until then a slow but honest client may still finish.
        const auto [first, last] = std::minmax_element(closedAt.begin(), closedAt.end());
        QVERIFY2(*first >= timeoutMs * 9 / 10, qPrintable(QString::number(*first)));
        QVERIFY2(*last <= timeoutMs + 1000, qPrintable(QString::number(*last)));
        // The stalled ones cost the serving thread next to nothing (the test's own sockets live on
        // it too), so fresh callers are answered at once throughout. A slower answer now and then
        // is the shared machine's scheduling, never a wait behind the stalled connections.
        QVERIFY2(crowdCpuMs < 50, qPrintable(QString::number(crowdCpuMs)));
        QVERIFY2(typical < 100, qPrintable(QString::number(typical)));
        QVERIFY2(slowest < 1000, qPrintable(QString::number(slowest)));
    }
};

QTEST_GUILESS_MAIN(TestServiceLoad)
#include "TestServiceLoad.moc"
