// The client against a hostile HTTPS server on loopback: replies that are too large, never end,
// trickle in or cannot be decoded each end in a clear failure within the deadline, with memory
// bounded and nothing from them kept.
#include "core/cloud/CloudAPI.h"
#include "tests/support/FakeClock.h"
#include "tests/support/HeldMemory.h"
#include "tests/support/InMemorySessionVault.h"
#include "tests/support/RunTask.h"
#include "tests/support/ScriptedServer.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QPointer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <zlib.h>

using namespace kavori;
using namespace std::chrono_literals;
using kavori::test::run;

namespace {

// The three reply limits rise in steps so that one body can fall between two of them: twice this
// one is exactly the 512 KiB limit below, and one and a half times that is 768 KiB, still under
// the notebook limit.
constexpr qint64 smallLimit = 256 * 1024;
constexpr qint64 oneNotebookLimit = 512 * 1024;
constexpr qint64 notebookLimit = 1024 * 1024;
// The export goes to its file as it arrives: its bound is not the in-memory one.
constexpr qint64 exportLimit = 8 * notebookLimit;
// Five times longer under AddressSanitizer, whose allocator slows the TLS on both ends as much.
constexpr std::chrono::milliseconds deadline = test::addressSanitizerOn ? 7500ms : 1500ms;

// Path=/ and Secure let this cookie match any later HTTPS request to the same host, so a client
// that stored it would show it on its next request whatever the route.
const QByteArray cookieLine = "Set-Cookie: planted=1; Path=/; Secure; HttpOnly\r\n";

// Writes more to the connection every few milliseconds for as long as it is open, never
// queueing more than a little: the server side must not be what grows.
void keepWriting(QTcpSocket* socket, std::chrono::milliseconds every, std::function<QByteArray()> piece)
{
    // The timer is a child of the socket and the socket is also the context of the connection, so
    // the writing stops and the timer is freed when the socket is destroyed.
    auto* timer = new QTimer(socket);
    QObject::connect(timer, &QTimer::timeout, socket, [socket, piece = std::move(piece)] {
        // The backlog is checked before each piece, so it can pass 512 KiB by one piece at most.
        // With 64 KiB pieces it stays below about 576 KiB however slowly the client reads.
        if (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < 512 * 1024)
            socket->write(piece());
    });
    timer->start(every);
}

// The gzip form of count bytes of fill after prefix, made a megabyte at a time: a gigabyte of
// one byte packs into about a megabyte.
QByteArray gzipOf(const QByteArray& prefix, qint64 count = 0, char fill = ' ')
{
    // Zeroing the structure leaves the allocator fields null, which tells zlib to use its own.
    z_stream z {};
    // Adding 16 to the window bits of 15 makes zlib write a gzip header and trailer instead of its
    // own. Level 1 favours speed, which matters when a gigabyte is fed through. On failure the
    // result is an empty array.
    if (deflateInit2(&z, 1, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    QByteArray out;
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    const QByteArray block(1 << 20, fill);
    // Compresses one input completely before returning. The stream state lives in z between calls,
    // so the order of the calls is the order of the bytes in the unpacked result.
    const auto feed = [&](const QByteArray& in, int flush) {
        // The cast is there because next_in is not declared const by default; deflate only reads
        // from it.
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
        z.avail_in = uInt(in.size());
        // A full output buffer means deflate may have more waiting, so the call repeats until some
        // room is left over. If the output ends exactly at the buffer's end, one more call adds
        // nothing and ends the loop.
        do {
            z.next_out = reinterpret_cast<Bytef*>(buffer.data());
            z.avail_out = uInt(buffer.size());
            deflate(&z, flush);
            out.append(buffer.constData(), buffer.size() - qsizetype(z.avail_out));
        } while (z.avail_out == 0);
    };
    feed(prefix, Z_NO_FLUSH);
    // A count of 1 << 30 takes 1024 full blocks, 200000 takes a single partial one, and 0 skips
    // the loop so that only the prefix is packed.
    for (qint64 left = count; left > 0; left -= block.size())
        feed(left >= block.size() ? block : block.left(left), Z_NO_FLUSH);
    // Finishing with no input flushes what deflate still holds and writes the trailer. Without it
    // the stream would lack its end and no result of this function would be a valid gzip file.
    feed(QByteArray(), Z_FINISH);
    deflateEnd(&z);
    return out;
}

} // namespace

// One server serves all the tests. A test installs a rawHandler to write the reply byte by byte,
// or clears it and registers a normal answer with onJson, then drives a fresh CloudAPI through
// run() and checks both the result and what the client kept afterwards.
class TestCloudHostileReplies : public QObject {
    Q_OBJECT

    test::ScriptedServer m_server;
    // Passed by address to each environment, so it has to outlive every CloudAPI made here. Those
    // are all locals of the test functions.
    test::FakeClock m_clock;

    // Builds a client with the lowered limits and the short deadline, and with a new vault, so no
    // sign-in or cookie passes from one test row to the next through it.
    std::unique_ptr<CloudAPI> makeApi()
    {
        CloudEnvironment environment { &m_clock, nullptr, m_server.authorities(), QStringLiteral("1.0.0") };
        environment.maxReplyBytes = smallLimit;
        environment.maxOneNotebookReplyBytes = oneNotebookLimit;
        environment.maxNotebookReplyBytes = notebookLimit;
        environment.maxExportBytes = exportLimit;
        environment.requestDeadline = deadline;
        return std::make_unique<CloudAPI>(
            m_server.origin(), nullptr, std::make_shared<test::InMemorySessionVault>(), environment);
    }

private Q_SLOTS:
    void initTestCase()
    {
        test::useIsolatedStandardPaths();
        QString error;
        // A failure here makes Qt Test skip the test functions, which could do nothing useful
        // without a listening server.
        QVERIFY2(m_server.start(&error), qPrintable(error));
    }

    // Qt Test calls this after every data row, also when a check returned early. Some handlers
    // capture the test's locals by reference, so one left installed would refer to variables that
    // are gone.
    void cleanup() { m_server.rawHandler = nullptr; }

    void hostileRepliesFailClearlyAndInTime_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("kind");
        // True where the deadline has to end the request. The other rows have to fail for their
        // content or size, before the deadline has any part in it.
        QTest::addColumn<bool>("timedOut");
        QTest::newRow("announced too large") << "/api/tasks"
                                             << "announced" << false;
        QTest::newRow("endless stream") << "/api/tasks"
                                        << "flood" << false;
        QTest::newRow("endless notebook page") << "/api/notes?page=1"
                                               << "flood" << false;
        QTest::newRow("endless reading places") << "/api/notes/places"
                                                << "flood" << false;
        // One byte every 100 ms gives about 15 bytes in a 1500 ms deadline, far from any size
        // limit. Since data keeps arriving, a timeout that restarts with each byte would not end
        // this request.
        QTest::newRow("dripping") << "/api/tasks"
                                  << "drip" << true;
        QTest::newRow("undecodable") << "/api/tasks"
                                     << "garbled" << false;
    }

    void hostileRepliesFailClearlyAndInTime()
    {
        QFETCH(QString, path);
        QFETCH(QString, kind);
        QFETCH(bool, timedOut);
        // kind is captured by value because the handler is stored in the server and called later,
        // from the event loop.
        m_server.rawHandler = [kind](const test::ScriptedServer::Seen&, QTcpSocket* socket) {
            QPointer<QTcpSocket> guarded(socket);
            if (kind == u"announced") {
                // The body opens an array and goes on with spaces, which JSON allows there, so
                // what has arrived is never wrong JSON, only unfinished. The announced length of
                // 4000000000 is far past the limit, and the client may refuse on that or on the
                // bytes that follow.
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n" + cookieLine
                    + "Content-Length: 4000000000\r\n\r\n[");
                keepWriting(socket, 5ms, [] { return QByteArray(64 * 1024, ' '); });
            } else if (kind == u"flood") {
                // With chunked encoding no length is announced, so the client can only find out by
                // counting what arrives.
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n" + cookieLine
                    + "Transfer-Encoding: chunked\r\n\r\n1\r\n[\r\n");
                keepWriting(socket, 2ms, [] {
                    const QByteArray piece(64 * 1024, ' ');
                    // A chunk is its size in hexadecimal, a line break, the data and another line
                    // break. For 65536 bytes the size line reads 10000.
                    return QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n";
                });
            } else if (kind == u"drip") {
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n" + cookieLine
                    + "Content-Length: 100000\r\n\r\n[");
                keepWriting(socket, 100ms, [] { return QByteArray(" "); });
            } else {
                // The explicit 48 covers the 4 escaped bytes and the 44 characters after them.
                // Without it the array would end at the zero byte, which is the fourth.
                const QByteArray garbage("\x1f\x8b\x08\x00this is not a gzip stream at all, only noise", 48);
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Encoding: gzip\r\n"
                    + cookieLine + "Content-Length: " + QByteArray::number(garbage.size()) + "\r\n\r\n" + garbage);
            }
        };
        const std::unique_ptr<CloudAPI> api = makeApi();
        // Taken after the client is built, so that only what the request itself adds is measured.
        const qint64 before = test::heldBytes();
        QElapsedTimer clock;
        clock.start();
        const CloudResult<QJsonValue> answer = run(api->json(path, "GET", std::nullopt));
        const qint64 took = clock.elapsed();

        QVERIFY2(!answer.ok(), "a hostile reply must never read as a success");
        const QString message = errorDescription(answer.error());
        QVERIFY(!message.isEmpty());
        const TransferError* transfer = std::get_if<TransferError>(&answer.error());
        // With a 1500 ms deadline a timed-out request has to take from 1325 ms (95% of it, less
        // 100) to just under 3500 ms. The other kinds have only the upper bound.
        if (timedOut) {
            QVERIFY(transfer);
            QCOMPARE(transfer->code, QNetworkReply::TimeoutError);
            // Not before the deadline, which a coarse timer may reach up to 5% early.
            QVERIFY2(took >= deadline.count() * 95 / 100 - 100, qPrintable(QString::number(took)));
        } else if (kind == u"garbled") {
            QVERIFY(transfer);
        } else {
            // Going past a size limit is reported as a CloudFailure with its own message, not as a
            // TransferError, so a caller can tell it from a network fault.
            const CloudFailure* failure = cloudFailure(answer.error());
            QVERIFY2(failure, qPrintable(message));
            QCOMPARE(failure->message, QStringLiteral("The Kavori service sent a reply that is too large."));
        }
        // Within the deadline, with room for a loaded machine.
        QVERIFY2(took < deadline.count() + 2000, qPrintable(QString::number(took)));
        // The allowance of 64 MiB is wide beside limits of at most 1 MiB for these routes, yet an
        // endless stream held in memory without a limit would run past it.
        const qint64 grown = test::heldBytes() - before;
        QVERIFY2(grown < 64 * 1024 * 1024, qPrintable(QString::number(grown)));

        // Nothing of the reply was kept: the next request carries no planted cookie.
        m_server.rawHandler = nullptr;
        m_server.onJson(QStringLiteral("/api/tasks"), 200, "{}");
        // Cleared so that the single entry expected below is the request that follows. It has to
        // be sent by the same api object, since a new one would have no cookies to show.
        m_server.seen.clear();
        QVERIFY(run(api->json(QStringLiteral("/api/tasks"), "GET", std::nullopt)).ok());
        QCOMPARE(m_server.seen.size(), 1);
        QVERIFY(!m_server.seen.first().header("cookie").contains("planted"));
    }

    void aNotebookPageMayBeLargerThanOtherReplies()
    {
        // Past the small limit, within the notebook one.
        const QByteArray page = "{\"notes\":[],\"pad\":\"" + QByteArray(smallLimit * 2, 'x') + "\"}";
        // Both routes answer with the same 524309 bytes, so a difference in outcome can only come
        // from the limit the client picks for the path.
        m_server.onJson(QStringLiteral("/api/notes"), 200, page);
        m_server.onJson(QStringLiteral("/api/tasks"), 200, page);
        const std::unique_ptr<CloudAPI> api = makeApi();
        QVERIFY(run(api->json(QStringLiteral("/api/notes?page=1"), "GET", std::nullopt)).ok());
        const CloudResult<QJsonValue> tasks = run(api->json(QStringLiteral("/api/tasks"), "GET", std::nullopt));
        QVERIFY(!tasks.ok());
        QVERIFY(cloudFailure(tasks.error()));
    }

    // A 2xx reply that is not the object the route promises is a failure the user sees, and
    // nothing kept here is dropped on it: an account deletion so answered keeps the sign-in.
    void unreadableSuccessIsAFailure_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("encoding");
        // The text is never closed, but the row does not depend on that: half of the compressed
        // bytes are cut away, so the stream ends before its data does.
        const QByteArray padded = gzipOf("{\"ok\":true,\"note\":\"", 200000, 'x');
        QTest::newRow("truncated gzip") << 200 << padded.left(padded.size() / 2) << QByteArray("gzip");
        // A gzip trailer is 8 bytes, so removing 12 also takes the last 4 bytes of compressed
        // data. The document inside would be a proper success if it were whole.
        QTest::newRow("gzip without its end")
            << 200 << gzipOf("{\"ok\":true,\"deleted\":true}").chopped(12) << QByteArray("gzip");
        // Unpacks to a gigabyte of spaces inside a JSON text, from a body of about a megabyte. The
        // size on the wire says little here, so the memory check below is what matters.
        QTest::newRow("gzip bomb") << 200 << gzipOf("{\"ok\":\"", qint64(1) << 30) << QByteArray("gzip");
        // From here on the bodies are plain and arrive complete, so the transfer itself succeeds
        // and the failure has to come from reading the content.
        QTest::newRow("proxy page") << 200 << QByteArray("<html><body>Signed out</body></html>") << QByteArray();
        QTest::newRow("empty 200") << 200 << QByteArray() << QByteArray();
        QTest::newRow("only spaces") << 200 << QByteArray("   \n") << QByteArray();
        QTest::newRow("array") << 200 << QByteArray("[]") << QByteArray();
        QTest::newRow("scalar") << 200 << QByteArray("true") << QByteArray();
        // Status 201 shows that the rule is not tied to 200 alone.
        QTest::newRow("text scalar") << 201 << QByteArray("\"ok\"") << QByteArray();
        QTest::newRow("object cut short") << 200 << QByteArray("{\"ok\":tr") << QByteArray();
    }
    void unreadableSuccessIsAFailure()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, encoding);
        // Capturing by reference is enough because each request finishes inside this function and
        // cleanup() removes the handler afterwards.
        m_server.rawHandler = [&](const test::ScriptedServer::Seen&, QTcpSocket* socket) {
            QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + " OK\r\nContent-Type: application/json\r\n";
            if (!encoding.isEmpty())
                head += "Content-Encoding: " + encoding + "\r\n";
            // The length matches the body as sent, even for a truncated gzip, so the client sees a
            // complete HTTP reply with damaged content and not a dropped connection.
            socket->write(head + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        };
        const auto vault = std::make_shared<test::InMemorySessionVault>();
        CloudEnvironment environment { &m_clock, nullptr, m_server.authorities(), QStringLiteral("1.0.0") };
        // Only the deadline is set; the size limits keep the defaults of CloudEnvironment.
        environment.requestDeadline = 10s;
        CloudAPI api(m_server.origin(), nullptr, vault, environment);
        const CloudUser user { QStringLiteral("u1"), QStringLiteral("Ada"), QStringLiteral("a@b.c"), {}, true };
        // Gives the client a signed-in user, without which the checks below that the sign-in
        // survives would prove nothing.
        QVERIFY(api.remember(user));
        const qint64 before = test::heldBytes();

        const CloudResult<void> deleted = run(api.deleteAccount(QStringLiteral("DELETE")));
        QVERIFY2(!deleted.ok(), "an unreadable reply must never read as the account deleted");
        QVERIFY(!errorDescription(deleted.error()).isEmpty());
        // Plain bodies must give exactly this message. The compressed ones may fail at different
        // stages, so for them any failure with a description will do.
        if (encoding.isEmpty()) {
            QVERIFY(deleted.failure());
            QCOMPARE(deleted.failure()->message,
                QStringLiteral("The Kavori service sent a reply that could not be decoded."));
        }
        // The sign-in is held in two places, the client's cached user and the vault, and a failed
        // deletion must leave both.
        QCOMPARE(api.cachedUser(), std::optional<CloudUser>(user));
        QVERIFY(vault->read().value().has_value());
        const qint64 grown = test::heldBytes() - before;
        QVERIFY2(grown < 128 * 1024 * 1024, qPrintable(QString::number(grown)));

        // The same reply to a read fails as well, rather than handing an empty record on.
        QVERIFY(!run(api.fetchAccountProfile()).ok());
    }

    // Nothing to read is a success only where the status says so.
    void noContentStillSucceeds()
    {
        // The reply has no body and no length, just like the "empty 200" row above apart from the
        // status and headers, yet here the deletion counts as done and the cached user is dropped.
        m_server.rawHandler = [](const test::ScriptedServer::Seen&, QTcpSocket* socket) {
            socket->write("HTTP/1.1 204 No Content\r\n\r\n");
        };
        const auto vault = std::make_shared<test::InMemorySessionVault>();
        CloudEnvironment environment { &m_clock, nullptr, m_server.authorities(), QStringLiteral("1.0.0") };
        CloudAPI api(m_server.origin(), nullptr, vault, environment);
        QVERIFY(api.remember(CloudUser { QStringLiteral("u1"), QStringLiteral("Ada"), {}, {}, true }));
        QVERIFY(run(api.deleteAccount(QStringLiteral("DELETE"))).ok());
        QVERIFY(!api.cachedUser());
    }

    // Each route takes what it can honestly carry, and no more.
    void replyCapsFollowTheRoute_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("taken");
        QTest::newRow("reading places past the small cap")
            << "/api/notes/places" << QByteArray("GET") << smallLimit * 2 << false;
        QTest::newRow("page history past the small cap")
            << "/api/notes/history?id=n&page=p1" << QByteArray("GET") << smallLimit * 2 << false;
        QTest::newRow("shared list past the small cap")
            << "/api/notes/shared" << QByteArray("GET") << smallLimit * 2 << false;
        // The path alone does not decide the limit. The same /api/notes takes 512 KiB with an id
        // and 1 MiB with a page, and a PUT to it may bring back a whole notebook.
        QTest::newRow("one notebook") << "/api/notes?id=n1" << QByteArray("GET") << smallLimit * 2 << true;
        QTest::newRow("one notebook past its cap")
            << "/api/notes?id=n1" << QByteArray("GET") << oneNotebookLimit * 3 / 2 << false;
        QTest::newRow("a refused save's copy") << "/api/notes" << QByteArray("PUT") << smallLimit * 2 << true;
        QTest::newRow("a shared notebook")
            << "/api/notes/shared?owner=o&id=n1" << QByteArray("GET") << smallLimit * 2 << true;
        // 768 KiB is past the limit for one notebook but within the one for a page, so this row
        // fails if the two are mixed up.
        QTest::newRow("a notebook list page")
            << "/api/notes?page=1" << QByteArray("GET") << oneNotebookLimit * 3 / 2 << true;
        QTest::newRow("a notebook list page past its cap")
            << "/api/notes?page=1" << QByteArray("GET") << notebookLimit * 2 << false;
        QTest::newRow("a trash move") << "/api/notes/trash" << QByteArray("POST") << smallLimit * 2 << false;
    }
    void replyCapsFollowTheRoute()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, method);
        QFETCH(qint64, size);
        QFETCH(bool, taken);
        // The text around the padding is 10 bytes long, so the body is exactly size bytes. At
        // smallLimit * 2 that equals the one-notebook limit, and the rows that expect it to be
        // taken show that the limit itself is still allowed.
        const QByteArray body = "{\"pad\":\"" + QByteArray(size - 10, 'x') + "\"}";
        m_server.rawHandler = [&body](const test::ScriptedServer::Seen&, QTcpSocket* socket) {
            // Chunked, so no length is announced and the limit has to hold on the bytes received.
            // A body of 512 KiB goes out as 8 chunks.
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n");
            for (qsizetype at = 0; at < body.size(); at += 64 * 1024) {
                const QByteArray piece = body.mid(at, 64 * 1024);
                socket->write(QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n");
            }
            // The chunk of size zero ends the body; without it the client would go on waiting for
            // more.
            socket->write("0\r\n\r\n");
        };
        const std::unique_ptr<CloudAPI> api = makeApi();
        // A GET goes out with no body, other methods with an empty object.
        const std::optional<QJsonObject> sent
            = method == "GET" ? std::nullopt : std::optional<QJsonObject>(QJsonObject());
        const CloudResult<QJsonValue> answer = run(api->json(path, method, sent));
        QCOMPARE(answer.ok(), taken);
        if (!taken) {
            QVERIFY(answer.failure());
            QCOMPARE(answer.failure()->message, QStringLiteral("The Kavori service sent a reply that is too large."));
        }
    }

    // The export is written to its file as it arrives: one several times the in-memory bound is
    // taken whole, and anything that is not a whole export, past the export's own bound or cut
    // off part-way, leaves the earlier file as it was and no temporary beside it.
    void aLargeExportIsWrittenAndAnUnreadableOneRefused_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("kind"); // "whole" or "cut off" after half the body
        QTest::addColumn<QString>("failure"); // empty when the export is written
        const QString refused = QStringLiteral("Couldn’t export your account data right now.");
        QTest::newRow("export past one notebook") << "{\"notebooks\":[\"" + QByteArray(oneNotebookLimit, 'x') + "\"]}"
                                                  << "whole" << QString();
        // The line break at the end is part of the test: the file is compared byte for byte, so an
        // export that was parsed and written out again would not match.
        QTest::newRow("export four times the in-memory bound")
            << "{\"notebooks\":[\"" + QByteArray(4 * notebookLimit, 'x') + "\"]}\n"
            << "whole" << QString();
        // The wrapping adds 18 bytes to the 8 MiB of padding, so the body is just past the bound.
        QTest::newRow("past the export's bound")
            << "{\"notebooks\":[\"" + QByteArray(exportLimit, 'x') + "\"]}"
            << "whole" << QStringLiteral("The Kavori service sent a reply that is too large.");
        QTest::newRow("proxy page") << QByteArray("<html>Please sign in</html>") << "whole" << refused;
        QTest::newRow("cut short") << QByteArray("{\"notebooks\":[") << "whole" << refused;
        QTest::newRow("array") << QByteArray("[]") << "whole" << refused;
        // The star stands for any failure, as the wording for a lost connection is not fixed here.
        QTest::newRow("broken download") << "{\"notebooks\":[\"" + QByteArray(2 * notebookLimit, 'x') + "\"]}"
                                         << "cut off" << QString("*");
    }
    void aLargeExportIsWrittenAndAnUnreadableOneRefused()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, kind);
        QFETCH(QString, failure);
        m_server.rawHandler = [body, kind](const test::ScriptedServer::Seen&, QTcpSocket* socket) {
            // The length announced is that of the whole body even when half is sent, which is how
            // the client can tell that the download broke off.
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: "
                + QByteArray::number(body.size()) + "\r\n\r\n"
                + (kind == u"whole" ? body : body.left(body.size() / 2)));
            if (kind != u"whole")
                QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [socket] {
                    // Closing waits until the queue is empty, so the client gets the full first
                    // half, over 1 MiB, and the break comes while the file is being written.
                    if (socket->bytesToWrite() == 0)
                        socket->disconnectFromHost();
                });
        };
        const test::TempDir dir;
        const QByteArray earlier = "{\"earlier\":true}";
        const QString path = dir.write(QStringLiteral("export.json"), earlier);
        const std::unique_ptr<CloudAPI> api = makeApi();
        const CloudResult<CloudAPI::ExportFileError> exported = run(api->exportAccountJSON(path));
        QCOMPARE(exported.ok(), failure.isEmpty());
        if (failure.isEmpty()) {
            // A result can be ok and still carry a file error as its value, so that value is
            // compared with the default one as well.
            QCOMPARE(*exported, CloudAPI::ExportFileError());
            QCOMPARE(test::TempDir::read(path), body);
        } else {
            if (failure != u"*")
                QCOMPARE(errorDescription(exported.error()), failure);
            QCOMPARE(test::TempDir::read(path), earlier);
        }
        // Checked after success and failure alike: the directory must hold the one file under its
        // own name.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { QStringLiteral("export.json") });
    }

    // A header block the network stack refuses (too many lines, a malformed name) ends the
    // request at once with a clear failure, and nothing of it is kept; a long but sound one is
    // read as usual.
    void refusedHeaderBlocksEndAtOnce_data()
    {
        QTest::addColumn<QByteArray>("headers");
        QTest::addColumn<bool>("taken");
        QByteArray cookies;
        // The names run from c0 to c599 and so include c89, the last name in the block of ninety.
        // That lets one check at the end serve both.
        for (int n = 0; n < 600; ++n)
            cookies += "Set-Cookie: c" + QByteArray::number(n) + "=v; Path=/; Secure\r\n";
        QByteArray someCookies;
        for (int n = 0; n < 90; ++n)
            someCookies += "Set-Cookie: c" + QByteArray::number(n) + "=v; Path=/; Secure\r\n";
        QTest::newRow("hundreds of cookies") << cookies << false;
        // The space makes the name invalid. The cookie line after it is sound by itself, and must
        // be dropped with the rest of the block.
        QTest::newRow("a malformed header name") << "Bad Name: x\r\n" + cookieLine << false;
        QTest::newRow("ninety cookies") << someCookies << true;
    }
    void refusedHeaderBlocksEndAtOnce()
    {
        QFETCH(QByteArray, headers);
        QFETCH(bool, taken);
        m_server.rawHandler = [headers](const test::ScriptedServer::Seen&, QTcpSocket* socket) {
            // The 11 is the length of the small JSON object, so the body is sound and only the
            // headers can cause a failure.
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n" + headers
                + "Content-Length: 11\r\n\r\n{\"ok\":true}");
        };
        const std::unique_ptr<CloudAPI> api = makeApi();
        QElapsedTimer clock;
        clock.start();
        const CloudResult<QJsonValue> answer = run(api->json(QStringLiteral("/api/tasks"), "GET", std::nullopt));
        const qint64 took = clock.elapsed();
        // Taken or refused, the answer comes at once: waiting out the deadline is the fault.
        QVERIFY2(took < deadline.count() / 2, qPrintable(QString::number(took)));
        QCOMPARE(answer.ok(), taken);
        if (!taken) {
            const TransferError* transfer = std::get_if<TransferError>(&answer.error());
            QVERIFY2(transfer, qPrintable(errorDescription(answer.error())));
            // Refused headers arrive as a transfer error, but the user reads the same text as for
            // a body that cannot be decoded.
            QCOMPARE(transfer->code, QNetworkReply::ProtocolFailure);
            QCOMPARE(errorDescription(answer.error()),
                QStringLiteral("The Kavori service sent a reply that could not be decoded."));
        }

        // The next request carries the reply's cookies only when the reply was taken.
        m_server.rawHandler = nullptr;
        m_server.onJson(QStringLiteral("/api/tasks"), 200, "{}");
        m_server.seen.clear();
        QVERIFY(run(api->json(QStringLiteral("/api/tasks"), "GET", std::nullopt)).ok());
        QCOMPARE(m_server.seen.size(), 1);
        const QByteArray sent = m_server.seen.first().header("cookie");
        QVERIFY(!sent.contains("planted"));
        // When the ninety cookies were taken, the last of them must come back, which shows the
        // block was read to its end. In the refused rows it must be absent.
        QCOMPARE(sent.contains("c89=v"), taken);
    }
};

// The main function it makes sets up a QCoreApplication, enough for sockets and timers, so the
// test runs without a display.
QTEST_GUILESS_MAIN(TestCloudHostileReplies)
#include "TestCloudHostileReplies.moc"
