// The service under heavy input on loopback: bodies far above any route's limit are refused
// unread, and connections that never speak TLS neither pile up nor hold back other callers.
#include "tests/support/HeavyNotebook.h"
#include "tests/support/HeldMemory.h"
#include "tests/support/ServiceFixture.h"
#include "tests/support/ServingThreadTurns.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QScopeGuard>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <memory>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

using kavori::service::LocalService;
using kavori::test::ServiceTestClient;

using kavori::test::ServingThreadTurns;

namespace {

// How long this thread and the process's threads of the name have waited for a processor while
// ready to run, in milliseconds: the shared machine's scheduling, which the service cannot help.
qint64 waitedForProcessorMs(const QByteArray& threadName)
{
    const QString own = QString::number(::gettid());
    qint64 waitedNs = 0;
    for (const QString& task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        if (task != own && (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != threadName))
            continue;
        QFile schedule(QStringLiteral("/proc/self/task/%1/schedstat").arg(task));
        if (schedule.open(QIODevice::ReadOnly))
            waitedNs += schedule.readAll().split(' ').value(1).toLongLong();
    }
    return waitedNs / 1000000;
}

} // namespace

class TestServiceLoad : public QObject {
    Q_OBJECT

    kavori::test::ServiceFixture m_f;
    QByteArray m_clientHello;

    QSslConfiguration trustingTheService() const { return m_f.trustingTls(); }

private Q_SLOTS:
    void initTestCase()
    {
        kavori::test::useIsolatedStandardPaths();
        LocalService::Options options = m_f.options();
        options.clock = nullptr; // real time: the service's deadlines are waited out here
        options.handshakeTimeoutMs = 2000; // the stalled connections' test waits it out
        QString error;
        QVERIFY2(m_f.start(options, &error), qPrintable(error));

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
        const qint64 before = kavori::test::heldBytes();
        QSslSocket socket;
        socket.setSslConfiguration(trustingTheService());
        socket.connectToHostEncrypted(QStringLiteral("127.0.0.1"), m_f.service->port(), QStringLiteral("localhost"));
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
        const qint64 grown = kavori::test::heldBytes() - before;
        QVERIFY2(grown < 100LL * 1024 * 1024, qPrintable(QString::number(grown)));
        // The service goes on answering.
        ServiceTestClient other(*m_f.service);
        QCOMPARE(other.get(QStringLiteral("/api/status")).status, 200);
    }

    // Connections that never finish their TLS handshake: silent ones, ones whose hello stops
    // part-way, and ones that send a whole hello and never answer the service's reply. None keeps
    // a fresh caller waiting, and the service closes each once the handshake time has passed.
    void stalledHandshakesTimeOut_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QByteArray>("sent");
        // A tenth of the crowd under AddressSanitizer: its allocator makes the service's TLS set-up of
        // each connection several times slower, and this test measures time.
        const int share = kavori::test::addressSanitizerOn ? 10 : 1;
        QTest::newRow("silent") << 200 / share << QByteArray();
        // A handshake record announcing 512 bytes of which a few arrive.
        QTest::newRow("hello cut short") << 50 / share
                                         << QByteArray::fromHex("1603010200010001fc0303") + QByteArray(20, 'x');
        QTest::newRow("whole hello, then silence") << 50 / share << m_clientHello;
    }

    void stalledHandshakesTimeOut()
    {
        QFETCH(int, count);
        QFETCH(QByteArray, sent);
        const int timeoutMs = m_f.service->options().handshakeTimeoutMs;
        // Plain sockets, watched by a thread that sleeps until one of them closes: when each closes
        // is then the service's doing, not how soon this thread, busy with the other caller's
        // handshakes on a loaded machine, gets round to noticing.
        std::vector<int> stalled;
        const auto closeStalled = qScopeGuard([&] {
            for (int fd : stalled)
                ::close(fd);
        });
        sockaddr_in service {};
        service.sin_family = AF_INET;
        service.sin_port = htons(m_f.service->port());
        service.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The service accepts on this thread and shakes hands on one of its own.
        const QByteArray handshakes = "TLS handshakes";
        const qint64 waitedBefore = waitedForProcessorMs(handshakes);
        QElapsedTimer since;
        since.start();
        for (int n = 0; n < count; ++n) {
            const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            QVERIFY(fd >= 0);
            stalled.push_back(fd);
            // Taken by the system at once, before the service accepts it.
            QVERIFY(::connect(fd, reinterpret_cast<const sockaddr*>(&service), sizeof service) == 0);
            if (!sent.isEmpty())
                QCOMPARE(::send(fd, sent.constData(), size_t(sent.size()), MSG_NOSIGNAL), ssize_t(sent.size()));
        }
        std::vector<qint64> closedAt(count, -1); // the watcher's alone until it is joined
        std::atomic<int> closedCount = 0;
        std::thread watcher([&] {
            std::vector<pollfd> watched;
            for (int fd : stalled)
                watched.push_back({ fd, POLLIN, 0 });
            char sink[4096];
            while (closedCount < count && since.elapsed() < timeoutMs + 6000) {
                if (::poll(watched.data(), watched.size(), 100) <= 0)
                    continue;
                for (size_t n = 0; n < watched.size(); ++n) {
                    if (watched[n].fd < 0 || watched[n].revents == 0)
                        continue;
                    // What the service says to a whole hello is read and dropped; the end of the
                    // stream or a reset is the close.
                    const ssize_t got = ::recv(watched[n].fd, sink, sizeof sink, MSG_DONTWAIT);
                    if (got > 0 || (got < 0 && (errno == EAGAIN || errno == EINTR)))
                        continue;
                    closedAt[n] = since.elapsed();
                    watched[n].fd = -1;
                    ++closedCount;
                }
            }
        });
        const auto joinWatcher = qScopeGuard([&] {
            if (watcher.joinable())
                watcher.join();
        });
        // What the crowd costs the serving thread (this one) while it arrives and shakes hands:
        // CPU time, which the shared machine's scheduling does not stretch.
        const qint64 cpuBefore = ServingThreadTurns::threadCpuMicroseconds();
        QTest::qWait(400);
        const qint64 crowdCpuMs = (ServingThreadTurns::threadCpuMicroseconds() - cpuBefore) / 1000;
        const auto allClosed = [&] { return closedCount == count; };

        // A caller keeps asking, each time on a fresh connection as a new caller would, until the
        // service has closed every stalled one, and a little after.
        ServiceTestClient other(*m_f.service);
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
        watcher.join();
        const qint64 waitedMs = waitedForProcessorMs(handshakes) - waitedBefore;
        std::sort(latencies.begin(), latencies.end());
        const qint64 typical = latencies[latencies.size() / 2];
        const qint64 slowest = latencies.back();
        const auto [first, last] = std::minmax_element(closedAt.begin(), closedAt.end());
        qInfo("%d stalled connections took %lld ms of the serving thread; %zu requests beside them: half within %lld "
              "ms, slowest %lld ms; closed from %lld ms to %lld ms, the service's threads waiting %lld ms for a "
              "processor",
            count, crowdCpuMs, latencies.size(), typical, slowest, *first, allClosed() ? *last : -1, waitedMs);
        QVERIFY2(allClosed(), "the service left stalled connections open");
        // Closed by the handshake time (a coarse timer may fire up to 5% early), not long before
        // it: until then a slow but honest client may still finish. Not long after it either, but
        // for the time a loaded machine kept the service's threads from running at all.
        QVERIFY2(*first >= timeoutMs * 9 / 10, qPrintable(QString::number(*first)));
        QVERIFY2(*last <= timeoutMs + 1000 + waitedMs, qPrintable(QString::number(*last)));
        // The stalled ones cost the serving thread next to nothing, so fresh callers are answered at
        // once throughout. A slower answer now and then is the shared machine's scheduling (allowed
        // for by the time the service's threads waited for a processor), never a wait behind the
        // stalled connections. Under AddressSanitizer a fresh connection alone takes a few hundred
        // milliseconds.
        if (kavori::test::addressSanitizerOn)
            return;
        QVERIFY2(crowdCpuMs < 50, qPrintable(QString::number(crowdCpuMs)));
        QVERIFY2(typical < 100, qPrintable(QString::number(typical)));
        QVERIFY2(slowest < 1500 + waitedMs, qPrintable(QString::number(slowest)));
    }

    // A large notebook (28 MB of ink and page pictures) is read, checked and stored while another
    // account's requests go on being answered: reading, checking and writing it happen off the
    // serving thread. Measured as the serving thread's CPU time between two turns of its event
    // loop, which the shared machine's scheduling does not stretch. What stays on that thread is
    // the HTTP layer taking in the body (its last step copies it whole: up to a few hundred
    // milliseconds here); reading and storing took seconds there.
    void largeNotebookUploadDoesNotHoldOthersBack()
    {
        QString error;
        QVERIFY2(m_f.service->addPasswordUser(QStringLiteral("writer@example.com"), QStringLiteral("correct horse"),
                     QStringLiteral("Writer"), false, &error),
            qPrintable(error));
        QVERIFY2(m_f.service->addPasswordUser(QStringLiteral("reader@example.com"), QStringLiteral("correct horse"),
                     QStringLiteral("Reader"), false, &error),
            qPrintable(error));
        ServiceTestClient writer(*m_f.service);
        QCOMPARE(
            writer.signInWithPassword(QStringLiteral("writer@example.com"), QStringLiteral("correct horse")).status,
            200);
        ServiceTestClient reader(*m_f.service);
        QCOMPARE(
            reader.signInWithPassword(QStringLiteral("reader@example.com"), QStringLiteral("correct horse")).status,
            200);
        QCOMPARE(reader
                     .json("PUT", QStringLiteral("/api/notes"),
                         { { "noteId", "small" }, { "baseRevision", 0 },
                             { "document", QJsonObject { { "title", "Small" } } } })
                     .status,
            200);

        const QJsonObject document = kavori::test::heavyNotebook(QStringLiteral("Heavy notebook"));
        const QByteArray body
            = QJsonDocument(QJsonObject { { "noteId", "heavy" }, { "baseRevision", 0 }, { "document", document } })
                  .toJson(QJsonDocument::Compact);
        QVERIFY2(
            body.size() > 27 * 1024 * 1024 && body.size() < 30 * 1024 * 1024, qPrintable(QString::number(body.size())));

        ServingThreadTurns turns;
        std::unique_ptr<QNetworkReply> upload(
            writer.start("PUT", QStringLiteral("/api/notes"), body, "application/json"));
        turns.start();
        std::vector<qint64> latencies;
        QElapsedTimer overall;
        overall.start();
        // AddressSanitizer makes reading and checking the notebook several times slower.
        const qint64 uploadLimitMs = kavori::test::addressSanitizerOn ? 180000 : 60000;
        while (!upload->isFinished() && overall.elapsed() < uploadLimitMs) {
            QElapsedTimer clock;
            clock.start();
            const auto answer = reader.get(QStringLiteral("/api/notes?id=small"));
            latencies.push_back(clock.elapsed());
            QCOMPARE(answer.status, 200);
            QCOMPARE(answer.json["note"]["document"]["title"].toString(), QStringLiteral("Small"));
            QTest::qWait(10);
        }
        turns.stop();
        const qint64 longestTurn = turns.longestMicroseconds();
        QVERIFY(upload->isFinished());
        QCOMPARE(upload->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        const QJsonObject saved = QJsonDocument::fromJson(upload->readAll()).object()["note"].toObject();
        QCOMPARE(saved["noteId"].toString(), QStringLiteral("heavy"));
        QCOMPARE(saved["revision"].toInt(), 1);
        QCOMPARE(saved["title"].toString(), QStringLiteral("Heavy notebook"));

        std::sort(latencies.begin(), latencies.end());
        qInfo("%.1f MB notebook stored in %lld ms; the serving thread's longest turn %lld ms; %zu requests of another "
              "account meanwhile: half within %lld ms, slowest %lld ms",
            body.size() / 1048576.0, overall.elapsed(), longestTurn / 1000, latencies.size(),
            latencies.empty() ? 0 : latencies[latencies.size() / 2], latencies.empty() ? 0 : latencies.back());
        QVERIFY(latencies.size() >= 3);
        // Under AddressSanitizer the times say how slow its checks are, not how the service works.
        if (!kavori::test::addressSanitizerOn) {
            QVERIFY2(longestTurn < 1000000, qPrintable(QString::number(longestTurn)));
            QVERIFY2(
                latencies[latencies.size() / 2] < 100, qPrintable(QString::number(latencies[latencies.size() / 2])));
            QVERIFY2(latencies.back() < 1500, qPrintable(QString::number(latencies.back())));
        }

        // Stored as sent, and its pages' history kept.
        const auto stored = writer.get(QStringLiteral("/api/notes?id=heavy"));
        QCOMPARE(stored.status, 200);
        QCOMPARE(stored.json["note"]["document"].toObject(), document);
        const auto history = writer.get(QStringLiteral("/api/notes/history?id=heavy&page=page-7"));
        QCOMPARE(history.status, 200);
        const QJsonArray versions = history.json["versions"].toArray();
        QCOMPARE(versions.size(), 1);
        QCOMPARE(versions[0]["summary"].toString(), QStringLiteral("40 strokes · 4 words · picture"));
        QCOMPARE(versions[0]["revision"].toInt(), 1);
    }
};

QTEST_GUILESS_MAIN(TestServiceLoad)
#include "TestServiceLoad.moc"
