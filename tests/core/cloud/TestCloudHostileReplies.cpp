// The client against a hostile HTTPS server on loopback: replies that are too large, never end,
// trickle in or cannot be decoded each end in a clear failure within the deadline, with memory
// bounded and nothing from them kept.
#include "FakeClock.h"
#include "RunTask.h"
#include "ScriptedServer.h"
#include "TempDir.h"
#include "cloud/CloudAPI.h"
#include "cloud/InMemorySessionVault.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

using namespace kavori;
using namespace std::chrono_literals;
using kavori::test::run;

namespace {

constexpr qint64 smallLimit = 256 * 1024;
constexpr qint64 notebookLimit = 1024 * 1024;
constexpr std::chrono::milliseconds deadline = 1500ms;

const QByteArray cookieLine = "Set-Cookie: planted=1; Path=/; Secure; HttpOnly\r\n";

// The resident memory of this process, in bytes.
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

// Writes more to the connection every few milliseconds for as long as it is open, never
// queueing more than a little: the server side must not be what grows.
void keepWriting(QTcpSocket* socket, std::chrono::milliseconds every, std::function<QByteArray()> piece)
{
    auto* timer = new QTimer(socket);
    QObject::connect(timer, &QTimer::timeout, socket, [socket, piece = std::move(piece)] {
        if (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < 512 * 1024)
            socket->write(piece());
    });
    timer->start(every);
}

} // namespace

class TestCloudHostileReplies : public QObject {
    Q_OBJECT

    test::ScriptedServer m_server;
    test::FakeClock m_clock;

    std::unique_ptr<CloudAPI> makeApi()
    {
        CloudEnvironment environment { &m_clock, nullptr, m_server.authorities(), QStringLiteral("1.0.0") };
        environment.maxReplyBytes = smallLimit;
        environment.maxNotebookReplyBytes = notebookLimit;
        environment.requestDeadline = deadline;
        return std::make_unique<CloudAPI>(
            m_server.origin(), nullptr, std::make_shared<InMemorySessionVault>(), environment);
    }

private Q_SLOTS:
    void initTestCase()
    {
        test::useIsolatedStandardPaths();
        QString error;
        QVERIFY2(m_server.start(&error), qPrintable(error));
    }

    void cleanup() { m_server.rawHandler = nullptr; }

    void hostileRepliesFailClearlyAndInTime_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("timedOut");
        QTest::newRow("announced too large") << "/api/tasks" << "announced" << false;
        QTest::newRow("endless stream") << "/api/tasks" << "flood" << false;
        QTest::newRow("endless notebook page") << "/api/notes?page=1" << "flood" << false;
        QTest::newRow("dripping") << "/api/tasks" << "drip" << true;
        QTest::newRow("undecodable") << "/api/tasks" << "garbled" << false;
    }

    void hostileRepliesFailClearlyAndInTime()
    {
        QFETCH(QString, path);
        QFETCH(QString, kind);
        QFETCH(bool, timedOut);
        m_server.rawHandler = [kind](const test::ScriptedServer::Seen&, QTcpSocket* socket) {
            QPointer<QTcpSocket> guarded(socket);
            if (kind == u"announced") {
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n" + cookieLine
                    + "Content-Length: 4000000000\r\n\r\n[");
                keepWriting(socket, 5ms, [] { return QByteArray(64 * 1024, ' '); });
            } else if (kind == u"flood") {
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n" + cookieLine
                    + "Transfer-Encoding: chunked\r\n\r\n1\r\n[\r\n");
                keepWriting(socket, 2ms, [] {
                    const QByteArray piece(64 * 1024, ' ');
                    return QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n";
                });
            } else if (kind == u"drip") {
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n" + cookieLine
                    + "Content-Length: 100000\r\n\r\n[");
                keepWriting(socket, 100ms, [] { return QByteArray(" "); });
            } else {
                const QByteArray garbage("\x1f\x8b\x08\x00this is not a gzip stream at all, only noise", 48);
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Encoding: gzip\r\n"
                    + cookieLine + "Content-Length: " + QByteArray::number(garbage.size()) + "\r\n\r\n" + garbage);
            }
        };
        const std::unique_ptr<CloudAPI> api = makeApi();
        const qint64 before = residentBytes();
        QElapsedTimer clock;
        clock.start();
        const CloudResult<QJsonValue> answer = run(api->json(path, "GET", std::nullopt));
        const qint64 took = clock.elapsed();

        QVERIFY2(!answer.ok(), "a hostile reply must never read as a success");
        const QString message = errorDescription(answer.error());
        QVERIFY(!message.isEmpty());
        const TransferError* transfer = std::get_if<TransferError>(&answer.error());
        if (timedOut) {
            QVERIFY(transfer);
            QCOMPARE(transfer->code, QNetworkReply::TimeoutError);
            QVERIFY2(took >= deadline.count() - 100, qPrintable(QString::number(took)));
        } else if (kind == u"garbled") {
            QVERIFY(transfer);
        } else {
            const CloudFailure* failure = cloudFailure(answer.error());
            QVERIFY2(failure, qPrintable(message));
            QCOMPARE(failure->message, QStringLiteral("The Kavori service sent a reply that is too large."));
        }
        // Within the deadline, with room for a loaded machine.
        QVERIFY2(took < deadline.count() + 2000, qPrintable(QString::number(took)));
        const qint64 grown = residentBytes() - before;
        QVERIFY2(grown < 64 * 1024 * 1024, qPrintable(QString::number(grown)));

        // Nothing of the reply was kept: the next request carries no planted cookie.
        m_server.rawHandler = nullptr;
        m_server.onJson(QStringLiteral("/api/tasks"), 200, "[]");
        m_server.seen.clear();
        QVERIFY(run(api->json(QStringLiteral("/api/tasks"), "GET", std::nullopt)).ok());
        QCOMPARE(m_server.seen.size(), 1);
        QVERIFY(!m_server.seen.first().header("cookie").contains("planted"));
    }

    void aNotebookPageMayBeLargerThanOtherReplies()
    {
        // Past the small limit, within the notebook one.
        const QByteArray page = "{\"notes\":[],\"pad\":\"" + QByteArray(smallLimit * 2, 'x') + "\"}";
        m_server.onJson(QStringLiteral("/api/notes"), 200, page);
        m_server.onJson(QStringLiteral("/api/tasks"), 200, page);
        const std::unique_ptr<CloudAPI> api = makeApi();
        QVERIFY(run(api->json(QStringLiteral("/api/notes?page=1"), "GET", std::nullopt)).ok());
        const CloudResult<QJsonValue> tasks = run(api->json(QStringLiteral("/api/tasks"), "GET", std::nullopt));
        QVERIFY(!tasks.ok());
        QVERIFY(cloudFailure(tasks.error()));
    }

    void hundredsOfCookiesDoNotStall()
    {
        QByteArray headers;
        for (int n = 0; n < 600; ++n)
            headers += "Set-Cookie: c" + QByteArray::number(n) + "=v; Path=/; Secure\r\n";
        m_server.rawHandler = [headers](const test::ScriptedServer::Seen&, QTcpSocket* socket) {
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n" + headers
                + "Content-Length: 2\r\n\r\n[]");
        };
        const std::unique_ptr<CloudAPI> api = makeApi();
        QElapsedTimer clock;
        clock.start();
        // The network stack may refuse so many header lines; either way the call ends at once.
        const CloudResult<QJsonValue> answer = run(api->json(QStringLiteral("/api/tasks"), "GET", std::nullopt));
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
        if (!answer.ok())
            QVERIFY(!errorDescription(answer.error()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCloudHostileReplies)
#include "TestCloudHostileReplies.moc"
