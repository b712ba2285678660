// The service against callers that mean it harm, on loopback: requests framed to slip past the
// size guard, requests that never finish arriving, readers of large notebooks crowding others out,
// live timer streams that outlive their session or stop reading, a model that answers without
// end, and guesses at codes and passwords. Where memory is the fault, the service runs as a
// program of its own and its memory is read from /proc.
#include "core/kit/Clock.h"
#include "core/platform/SocketOwners.h"
#include "service/host/Passwords.h"
#include "service/host/Totp.h"
#include "service/http/OwnAccountGate.h"
#include "service/server/LocalService.h"
#include "tests/support/HeavyNotebook.h"
#include "tests/support/OtherAccountProcess.h"
#include "tests/support/RawModelServer.h"
#include "tests/support/Sanitizers.h"
#include "tests/support/ServiceFixture.h"
#include "tests/support/ServingThreadTurns.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QProcess>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrlQuery>
#include <algorithm>
#include <ctime>
#include <limits>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

using kavori::SocketOwners;
using kavori::service::LocalService;
using kavori::test::OtherAccountProcess;
using kavori::test::ServiceTestClient;

namespace {

const QString password = QStringLiteral("correct horse");
constexpr qint64 megabyte = 1024 * 1024;
// Time limits here guard against a service held up by one caller, not against a slow build.
constexpr int slowdown = kavori::test::sanitizerSlowdown;

// A line of /proc/<pid>/status in bytes ("VmRSS", "VmHWM").
qint64 statusBytes(qint64 pid, QByteArrayView key)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key) && line.size() > key.size() && line[key.size()] == ':')
            return line.mid(key.size() + 1).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return -1;
}

// The kavori-service program on a folder of its own, with accounts made before it starts.
class ServiceProgram {
public:
    ~ServiceProgram()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    bool start(const QStringList& emails, const QStringList& extraArguments, QString* error)
    {
        {
            // Made through the service's own code, which the program then opens.
            LocalService setup({ m_dir.path(), 0, {} });
            for (const QString& email : emails) {
                if (!setup.addPasswordUser(email, password, QStringLiteral("User"), false, error))
                    return false;
            }
            m_caPath = setup.caCertificatePath();
        }
        return launch(extraArguments, error);
    }

    // Stops the program and starts it again on the same folder, on another port; it comes back
    // holding only what it needs.
    bool restart(QString* error)
    {
        m_process.terminate();
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
        return launch(m_arguments, error);
    }

    // The open-file limit the program starts under; 0: this process's own.
    void setFileLimit(int files) { m_fileLimit = files; }
    qint64 pid() const { return m_process.processId(); }
    QString dataDir() const { return m_dir.path(); }
    QUrl baseUrl() const { return QUrl(QStringLiteral("https://localhost:%1").arg(m_port)); }
    quint16 port() const { return m_port; }
    std::unique_ptr<ServiceTestClient> client() const
    {
        return std::make_unique<ServiceTestClient>(baseUrl(), m_caPath);
    }
    QSslConfiguration trusting() const
    {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setCaCertificates(QSslCertificate::fromPath(m_caPath));
        return tls;
    }
    qint64 resident() const { return statusBytes(pid(), "VmRSS"); }
    // Whether the program held under 200 MB at its most: in a sanitized build, 200 MB more than
    // `before`, since the sanitizer's shadow and bookkeeping make even an idle program large.
    static bool peakIsSmall(qint64 peak, qint64 before)
    {
        return peak > 0 && peak - (kavori::test::addressSanitizerOn ? before : 0) < 200 * megabyte;
    }
    // The most the program has held since the last reset (or its start).
    qint64 peak() const { return statusBytes(pid(), "VmHWM"); }
    void resetPeak() const
    {
        QFile refs(QStringLiteral("/proc/%1/clear_refs").arg(pid()));
        if (refs.open(QIODevice::WriteOnly))
            refs.write("5");
    }

private:
    bool launch(const QStringList& extraArguments, QString* error)
    {
        m_arguments = extraArguments;
        QTcpServer probe; // a free port, given back for the program to take
        if (!probe.listen(QHostAddress::LocalHost)) {
            *error = probe.errorString();
            return false;
        }
        m_port = probe.serverPort();
        probe.close();
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        if (m_fileLimit > 0) {
            const rlim_t files = m_fileLimit;
            m_process.setChildProcessModifier([files] {
                rlimit limit {};
                ::getrlimit(RLIMIT_NOFILE, &limit);
                limit.rlim_cur = files;
                ::setrlimit(RLIMIT_NOFILE, &limit);
            });
        }
        if (kavori::test::addressSanitizerOn) {
            // The sanitizer holds up to 256 MB of freed blocks back to catch late uses of them; a
            // small hold keeps the program's memory its own.
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("ASAN_OPTIONS"),
                env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":quarantine_size_mb=16"));
            m_process.setProcessEnvironment(env);
        }
        m_process.start(QStringLiteral(KAVORI_SERVICE_PROGRAM),
            QStringList { QStringLiteral("--data"), m_dir.path(), QStringLiteral("--port"), QString::number(m_port) }
                + extraArguments);
        if (!m_process.waitForStarted(10000)) {
            *error = m_process.errorString();
            return false;
        }
        QByteArray output;
        QElapsedTimer waited;
        waited.start();
        while (!output.contains("CA to trust") && waited.elapsed() < 30000 && m_process.state() == QProcess::Running) {
            m_process.waitForReadyRead(200);
            output += m_process.readAll();
        }
        if (!output.contains("CA to trust")) {
            *error = QString::fromUtf8(output);
            return false;
        }
        return true;
    }

    kavori::test::TempDir m_dir;
    QProcess m_process;
    QString m_caPath;
    quint16 m_port = 0;
    int m_fileLimit = 0;
    QStringList m_arguments;
};

// A TLS connection to the service, sent to and read from a piece at a time.
std::unique_ptr<QSslSocket> connectTls(const QSslConfiguration& tls, quint16 port)
{
    auto socket = std::make_unique<QSslSocket>();
    socket->setSslConfiguration(tls);
    socket->connectToHostEncrypted(QStringLiteral("127.0.0.1"), port, QStringLiteral("localhost"));
    return socket;
}

// Keeps the event loop turning until the socket has handed all it was given to the system.
void drain(QSslSocket& socket)
{
    QElapsedTimer waited;
    waited.start();
    while ((socket.bytesToWrite() > 0 || socket.encryptedBytesToWrite() > 0) && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

QByteArray sessionCookie(ServiceTestClient& client)
{
    for (const QNetworkCookie& c : client.manager().cookieJar()->cookiesForUrl(client.baseUrl())) {
        if (c.name() == "__Host-kavori-session")
            return c.name() + '=' + c.value();
    }
    return {};
}

// The save of a notebook of a million small values (ink points) in 2 MB: reading it whole takes
// this machine over half a second of processor time, however few bytes it has.
QByteArray manyValuesNotebookSave(const QByteArray& noteId, const QByteArray& title)
{
    return "{\"noteId\":\"" + noteId + "\",\"baseRevision\":0,\"document\":{\"title\":\"" + title
        + "\",\"coverColor\":\"sage\",\"pages\":[{\"id\":\"p0\",\"strokes\":[{\"points\":["
        + QByteArray("[1,2,3],").repeated(250000) + "[0,0,0]]}]}]}}";
}

// A notebook save of `count` empty objects: some thirty times its size once read into values.
QByteArray emptyObjectsSave(const QByteArray& noteId, qint64 count)
{
    return "{\"noteId\":\"" + noteId
        + "\",\"baseRevision\":0,\"document\":{\"title\":\"Empty\",\"pages\":[{\"id\":\"p0\","
          "\"strokes\":["
        + QByteArray("{},").repeated(count - 1) + "{}]}]}}";
}

// A term of lecture pages in ink, written as the app writes a notebook save: 38 pages of 400
// strokes of 40 points, each point an object, some 25 MB and millions of values.
QByteArray lectureNotebookSave(const QByteArray& noteId)
{
    QByteArray out = "{\"baseRevision\":0,\"document\":{\"coverColor\":\"olive\",\"pages\":[";
    out.reserve(26 * megabyte);
    for (int p = 0; p < 38; ++p) {
        out += (p ? ",{\"id\":\"lecture-page-" : "{\"id\":\"lecture-page-") + QByteArray::number(p)
            + "\",\"paper\":\"ruled\",\"strokes\":[";
        for (int k = 0; k < 400; ++k) {
            out += (k ? ",{\"color\":\"#1F2A44\",\"id\":\"s-" : "{\"color\":\"#1F2A44\",\"id\":\"s-")
                + QByteArray::number(p) + '-' + QByteArray::number(k) + "\",\"points\":[";
            for (int q = 0; q < 40; ++q) {
                out += (q ? ",{\"pressure\":0.5,\"x\":" : "{\"pressure\":0.5,\"x\":")
                    + QByteArray::number(0.05 + (k % 20) * 0.045 + q * 0.001, 'g', 15)
                    + ",\"y\":" + QByteArray::number(0.05 + (k / 20) * 0.045 + (q % 7) * 0.002, 'g', 15) + '}';
            }
            out += "],\"tool\":\"pen\",\"width\":0.002}";
        }
        out += "]}";
    }
    return out + "],\"title\":\"Lectures\"},\"noteId\":\"" + noteId + "\"}";
}

// A model server on loopback whose answer never ends: it sends as fast as the service takes it,
// up to `total` bytes, without announcing a length.
class FloodingModel {
public:
    explicit FloodingModel(qint64 total)
        : m_server([this, total](QTcpSocket* socket) {
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n"
                          "{\"choices\":[{\"message\":{\"content\":\"");
            const auto more = [this, socket, total] {
                const QByteArray piece(256 * 1024, 'a');
                while (socket->bytesToWrite() < 1024 * 1024 && m_sent < total
                    && socket->state() == QAbstractSocket::ConnectedState) {
                    socket->write(piece);
                    m_sent += piece.size();
                }
                if (m_sent >= total)
                    socket->disconnectFromHost();
            };
            QObject::connect(socket, &QTcpSocket::bytesWritten, socket, more);
            more();
        })
    {
    }
    QUrl url() const { return m_server.url(); }
    qint64 sent() const { return m_sent; }

private:
    qint64 m_sent = 0;
    kavori::test::RawModelServer m_server;
};

// Password sign-ins for e-mail addresses that have no account, each for an address never tried
// before, sent without pause from loopback addresses of their own over one kept-alive connection
// each: the next goes out as soon as the last is answered, at most `perAddress` from each.
class SignInFlood {
public:
    SignInFlood(const QSslConfiguration& tls, quint16 port, int addresses, int perAddress)
        : m_perAddress(perAddress)
    {
        for (int n = 0; n < addresses; ++n) {
            auto sender = std::make_unique<Sender>();
            Sender* s = sender.get();
            s->socket.setSslConfiguration(tls);
            if (!s->socket.bind(QHostAddress(QStringLiteral("127.0.1.%1").arg(n + 1))))
                continue;
            QObject::connect(&s->socket, &QSslSocket::encrypted, [this, s] { sendNext(*s); });
            QObject::connect(&s->socket, &QSslSocket::readyRead, [this, s] { read(*s); });
            s->socket.connectToHostEncrypted(QStringLiteral("127.0.0.1"), port, QStringLiteral("localhost"));
            m_senders.push_back(std::move(sender));
        }
    }
    // Sends nothing more; answers still on their way are counted.
    void stop() { m_stopped = true; }
    int answered() const { return m_answered; }
    // How many answers named each callback error ("CredentialsSignin", "rate_limited", …).
    const QMap<QString, int>& heard() const { return m_heard; }

private:
    struct Sender {
        QSslSocket socket;
        QByteArray received;
        int sent = 0;
    };

    void sendNext(Sender& s)
    {
        if (m_stopped || s.sent >= m_perAddress)
            return;
        // The CSRF check wants the form's token to match its cookie, whatever the token.
        const QByteArray token(43, 'f');
        const QByteArray body = "email=nobody-" + QByteArray::number(m_next++) + "%40example.com&password=Summer2026%21"
            + "&csrfToken=" + token;
        s.socket.write("POST /api/auth/callback/credentials HTTP/1.1\r\nHost: localhost\r\nContent-Type: "
                       "application/x-www-form-urlencoded\r\nCookie: __Host-kavori-csrf="
            + token + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        ++s.sent;
    }

    void read(Sender& s)
    {
        s.received += s.socket.readAll();
        for (;;) {
            const qsizetype headEnd = s.received.indexOf("\r\n\r\n");
            if (headEnd < 0)
                return;
            const QByteArray head = s.received.left(headEnd).toLower();
            const qsizetype at = head.indexOf("\r\ncontent-length:");
            const qint64 length = at < 0 ? 0 : head.mid(at + 17).split('\r').first().trimmed().toLongLong();
            if (s.received.size() < headEnd + 4 + length)
                return;
            const QJsonObject answer = QJsonDocument::fromJson(s.received.mid(headEnd + 4, length)).object();
            ++m_heard[QUrlQuery(QUrl(answer.value(QStringLiteral("url")).toString()))
                          .queryItemValue(QStringLiteral("error"))];
            ++m_answered;
            s.received.remove(0, headEnd + 4 + length);
            sendNext(s);
        }
    }

    int m_perAddress;
    bool m_stopped = false;
    int m_answered = 0;
    qint64 m_next = 0;
    QMap<QString, int> m_heard;
    std::vector<std::unique_ptr<Sender>> m_senders;
};

// The first flight of a TLS client, caught by a plain listener: what a caller sends before the
// service may say a word.
QByteArray clientHello()
{
    QTcpServer catcher;
    if (!catcher.listen(QHostAddress::LocalHost))
        return {};
    QSslSocket client;
    client.connectToHostEncrypted(QStringLiteral("127.0.0.1"), catcher.serverPort(), QStringLiteral("localhost"));
    if (!catcher.waitForNewConnection(5000))
        return {};
    QTcpSocket* caught = catcher.nextPendingConnection();
    QByteArray hello;
    QElapsedTimer waited;
    waited.start();
    // A record's head (5 bytes) names its length.
    const auto whole
        = [&hello] { return hello.size() >= 5 && hello.size() >= 5 + ((uchar(hello[3]) << 8) | uchar(hello[4])); };
    while (!whole() && waited.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        hello += caught->readAll();
    }
    return whole() ? hello : QByteArray();
}

// The service's word about the callers it refused, gathered while it lives.
class CallerLog {
public:
    CallerLog() { s_previous = qInstallMessageHandler(&CallerLog::take); }
    ~CallerLog()
    {
        qInstallMessageHandler(s_previous);
        s_lines.clear();
    }
    // The lines that name the account.
    int count(uid_t account) const
    {
        const QString named = QStringLiteral("account %1;").arg(account);
        return int(std::count_if(s_lines.begin(), s_lines.end(), [&](const QString& l) { return l.contains(named); }));
    }
    int size() const { return int(s_lines.size()); }

private:
    static void take(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (context.category && QByteArrayView(context.category) == "kavori.service.callers")
            s_lines.append(message);
        else if (s_previous)
            s_previous(type, context, message);
    }
    static inline QtMessageHandler s_previous = nullptr;
    static inline QStringList s_lines;
};

} // namespace

class TestServiceHostile : public QObject {
    Q_OBJECT

    // The in-process service of the tests that time or count, and one with a short request
    // deadline and idle time for the tests of half-sent requests and idle connections.
    kavori::test::ServiceFixture m_f;
    kavori::test::ServiceFixture m_quickFixture;
    static constexpr int requestDeadlineMs = 1000;
    static constexpr int idleTimeoutMs = 3000;

    std::unique_ptr<ServiceTestClient> signedIn(const QString& email)
    {
        QString error;
        if (!m_f.service->userId(email)
            && !m_f.service->addPasswordUser(email, password, QStringLiteral("User"), false, &error))
            return nullptr;
        auto client = std::make_unique<ServiceTestClient>(*m_f.service);
        if (client->signInWithPassword(email, password).status != 200)
            return nullptr;
        return client;
    }

    // Sends `opening` piece by piece, a pause between each, then more of the same kind until the
    // service answers or closes (at most `total` bytes, at most 60 s). What it answered; `sent`
    // counts what went out.
    QByteArray sendUntilAnswered(QSslSocket& socket, const QList<QByteArray>& opening, const QByteArray& more,
        const QByteArray& until, qint64 total, qint64& sent)
    {
        sent = 0;
        QByteArray answer;
        for (const QByteArray& piece : opening) {
            socket.write(piece);
            sent += piece.size();
            drain(socket);
            QTest::qWait(300);
            answer += socket.readAll();
        }
        QElapsedTimer clock;
        clock.start();
        while (socket.state() == QAbstractSocket::ConnectedState && sent < total && !answer.contains(until)
            && clock.elapsed() < 60000) {
            if (socket.bytesToWrite() + socket.encryptedBytesToWrite() < megabyte) {
                socket.write(more);
                sent += more.size();
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            answer += socket.readAll();
        }
        for (int n = 0; n < 100 && answer.indexOf("\r\n\r\n{", std::max<qsizetype>(answer.indexOf(until), 0)) < 0;
             ++n) {
            QTest::qWait(20);
            answer += socket.readAll();
        }
        return answer;
    }

    // Waits for the replies while another signed-in caller asks for the service's status again and
    // again. The serving thread's longest turn of its event loop is measured as its CPU time
    // between two turns (which the shared machine's scheduling does not stretch), the other
    // caller's wait on the wall clock; both stay short.
    void othersAreAnsweredWhile(
        ServiceTestClient& other, const std::vector<std::unique_ptr<QNetworkReply>>& replies, const QString& what)
    {
        kavori::test::ServingThreadTurns turns;
        turns.start();
        const auto allDone = [&] {
            return std::all_of(replies.begin(), replies.end(), [](const auto& r) { return r->isFinished(); });
        };
        std::vector<qint64> latencies;
        QElapsedTimer overall;
        overall.start();
        while (!allDone() && overall.elapsed() < 60000 * slowdown) {
            QElapsedTimer clock;
            clock.start();
            const int status = other.get(QStringLiteral("/api/status")).status;
            latencies.push_back(clock.elapsed());
            QCOMPARE(status, 200);
            QTest::qWait(10);
        }
        turns.stop();
        const qint64 longestTurn = turns.longestMicroseconds();
        QVERIFY(allDone());
        std::sort(latencies.begin(), latencies.end());
        qInfo("%zu calls of %s done in %lld ms; the serving thread's longest turn %lld ms; %zu requests of another "
              "caller meanwhile: half within %lld ms, slowest %lld ms",
            replies.size(), qPrintable(what), overall.elapsed(), longestTurn / 1000, latencies.size(),
            latencies.empty() ? 0 : latencies[latencies.size() / 2], latencies.empty() ? 0 : latencies.back());
        QVERIFY2(longestTurn < 200000 * slowdown, qPrintable(QString::number(longestTurn)));
        if (!latencies.empty())
            QVERIFY2(latencies[latencies.size() / 2] < 200 * slowdown,
                qPrintable(QString::number(latencies[latencies.size() / 2])));
    }

private Q_SLOTS:
    void initTestCase()
    {
        kavori::test::useIsolatedStandardPaths();
        QString error;
        // Handshakes and the heavy notebook's upload take many times longer in a sanitized build.
        LocalService::Options main = m_f.options();
        main.handshakeTimeoutMs *= slowdown;
        main.requestDeadlineMs *= slowdown;
        QVERIFY2(m_f.start(main, &error), qPrintable(error));
        LocalService::Options quick = m_quickFixture.options();
        quick.clock = &m_f.clock;
        quick.handshakeTimeoutMs *= slowdown;
        quick.requestDeadlineMs = requestDeadlineMs;
        quick.idleTimeoutMs = idleTimeoutMs;
        QVERIFY2(m_quickFixture.start(quick, &error), qPrintable(error));
    }

    // The kernel's word on who owns a socket at either end of a loopback connection, and who owns
    // a listener, asked either way it can be asked: this account's own sockets, and where the test
    // may switch accounts, another's.
    void socketOwnersAreTheKernels_data()
    {
        QTest::addColumn<QHostAddress>("address");
        QTest::addColumn<int>("via");
        for (const auto& [name, address] : { std::pair { "IPv4", QHostAddress(QHostAddress::LocalHost) },
                 std::pair { "IPv6", QHostAddress(QHostAddress::LocalHostIPv6) } }) {
            QTest::addRow("%s, socket diagnostics", name) << address << int(SocketOwners::Via::diagnostics);
            QTest::addRow("%s, /proc tables", name) << address << int(SocketOwners::Via::tables);
        }
    }

    void socketOwnersAreTheKernels()
    {
        QFETCH(QHostAddress, address);
        QFETCH(int, via);
        const auto how = SocketOwners::Via(via);
        const std::optional<uid_t> me = ::getuid();
        QTcpServer server;
        if (!server.listen(address))
            QSKIP("This machine has no such loopback address.");
        const quint16 port = server.serverPort();
        QTcpSocket client;
        client.connectToHost(address, port);
        QVERIFY(client.waitForConnected(5000));
        QVERIFY(server.waitForNewConnection(5000));
        std::unique_ptr<QTcpSocket> accepted(server.nextPendingConnection());
        QCOMPARE(SocketOwners::peerOf(int(accepted->socketDescriptor()), how), me);
        QCOMPARE(SocketOwners::peerOf(int(client.socketDescriptor()), how), me);
        QCOMPARE(SocketOwners::listenerOn(port, how), me);
        // A listener has no other end.
        QCOMPARE(SocketOwners::peerOf(int(server.socketDescriptor()), how), std::nullopt);

        if (OtherAccountProcess::canSwitch()) {
            const std::optional<uid_t> other = OtherAccountProcess::account;
            OtherAccountProcess caller;
            QVERIFY(caller.startCalling(address, port, {}, 1, 10000));
            QVERIFY(server.waitForNewConnection(5000));
            std::unique_ptr<QTcpSocket> stranger(server.nextPendingConnection());
            QCOMPARE(SocketOwners::peerOf(int(stranger->socketDescriptor()), how), other);
            stranger->abort();
            QVERIFY(caller.tally(15000));
            OtherAccountProcess listener;
            const quint16 theirs = listener.startListening(address);
            QVERIFY(theirs != 0);
            QCOMPARE(SocketOwners::listenerOn(theirs, how), other);
        }
        server.close();
        QCOMPARE(SocketOwners::listenerOn(port, how), std::nullopt);
    }

    // Each caller the gate refuses is logged once per account, one whose account cannot be told
    // once too; the service's own account is let through without a word.
    void refusedAccountsAreLoggedOnce()
    {
        QList<std::optional<uid_t>> owners { 1001, 1001, 1002, std::nullopt, 1001, std::nullopt, 1000, 1002 };
        kavori::service::OwnAccountGate gate(1000, [&owners](int) { return owners.takeFirst(); });
        CallerLog log;
        QList<bool> admitted;
        while (!owners.isEmpty())
            admitted << gate.admits(-1);
        QCOMPARE(admitted, (QList<bool> { false, false, false, false, false, false, true, false }));
        QCOMPARE(log.count(1001), 1);
        QCOMPARE(log.count(1002), 1);
        QCOMPARE(log.size(), 3);
    }

    // A caller of another computer account gets no byte back, however often it calls, while one
    // of the service's own account is served; its account is logged once. Over IPv4 and IPv6.
    void anotherAccountGetsNoByteWhileTheOwnerIsServed_data()
    {
        QTest::addColumn<QHostAddress>("address");
        QTest::newRow("IPv4") << QHostAddress(QHostAddress::LocalHost);
        QTest::newRow("IPv6") << QHostAddress(QHostAddress::LocalHostIPv6);
    }

    void anotherAccountGetsNoByteWhileTheOwnerIsServed()
    {
        QFETCH(QHostAddress, address);
        if (!OtherAccountProcess::canSwitch())
            QSKIP("Calling as another computer account needs a test run as root.");
        if (QTcpServer probe; !probe.listen(address))
            QSKIP("This machine has no such loopback address.");
        kavori::test::ServiceFixture fixture;
        QString error;
        QVERIFY2(fixture.start(&error), qPrintable(error));
        const quint16 port = fixture.service->port();
        const QByteArray hello = clientHello();
        QVERIFY(!hello.isEmpty());
        CallerLog log;

        QTcpSocket own;
        own.connectToHost(address, port);
        QVERIFY(own.waitForConnected(5000));
        own.write(hello);
        QTRY_VERIFY_WITH_TIMEOUT(own.bytesAvailable() > 0, 5000 * slowdown); // the server's hello

        OtherAccountProcess stranger;
        QVERIFY(stranger.startCalling(address, port, hello, 2, 5000 * slowdown));
        const std::optional<OtherAccountProcess::Tally> tally = stranger.tally(30000 * slowdown);
        QVERIFY(tally);
        QCOMPARE(tally->connected, 2);
        QCOMPARE(tally->received, 0);
        QCOMPARE(tally->closed, 2);
        QCOMPARE(log.count(OtherAccountProcess::account), 1);
        QCOMPARE(log.size(), 1);

        ServiceTestClient client(*fixture.service);
        QCOMPARE(client.get(QStringLiteral("/api/status")).status, 200);
    }

    // However a 400 MB request is framed, the service refuses it from its head and never reads
    // its body: its memory stays small throughout.
    void oversizedRequestsAreRefusedUnread_data()
    {
        QTest::addColumn<QList<QByteArray>>("opening");
        QTest::addColumn<QByteArray>("more");
        QTest::addColumn<QByteArray>("status");
        const QByteArray length = "Content-Length: " + QByteArray::number(400 * megabyte) + "\r\n";
        const QByteArray json = "Content-Type: application/json\r\n";
        const QByteArray body(256 * 1024, ' ');
        const QByteArray chunk = QByteArray::number(body.size(), 16) + "\r\n" + body + "\r\n";
        QTest::newRow("first byte alone, then the rest")
            << QList<QByteArray> { "P", "UT /api/notes HTTP/1.1\r\nHost: localhost\r\n" + json + length + "\r\n" }
            << body << QByteArray("413");
        QTest::newRow("headers padded past 16 KB")
            << QList<QByteArray> { "PUT /api/notes HTTP/1.1\r\nHost: localhost\r\nX-Padding: " + QByteArray(20000, 'p')
                   + "\r\n" + json + length + "\r\n" }
            << body << QByteArray("413");
        QTest::newRow("a method no route takes")
            << QList<QByteArray> { "PROPFIND /api/notes HTTP/1.1\r\nHost: localhost\r\n" + length + "\r\n" } << body
            << QByteArray("413");
        QTest::newRow("chunked, first byte alone") << QList<QByteArray> { "P",
            "ROPFIND /api/notes HTTP/1.1\r\nHost: localhost\r\nTransfer-Encoding: chunked\r\n\r\n" }
                                                   << chunk << QByteArray("413");
        QTest::newRow("behind a request already answered")
            << QList<QByteArray> { "GET /api/status HTTP/1.1\r\nHost: localhost\r\n\r\n",
                   "PUT /api/notes HTTP/1.1\r\nHost: localhost\r\n" + json + length + "\r\n" }
            << body << QByteArray("413");
        // Framing the HTTP server could read otherwise than the size guard: refused at once.
        const QByteArray chunkedHead
            = "PUT /api/notes HTTP/1.1\r\nHost: localhost\r\n" + json + "Transfer-Encoding: chunked\r\n\r\n";
        QByteArray lines;
        while (lines.size() < 256 * 1024)
            lines += QByteArray(1000, 'a') + "\n\n";
        QTest::newRow("a chunk extension with a lone line feed") << QList<QByteArray> { chunkedHead,
            "1;\nZ\r\nA\r\n0FFFFFFF\r\n\r\n0\r\n\r\n" } << lines << QByteArray("400");
        QTest::newRow("a lone carriage return in a size line")
            << QList<QByteArray> { chunkedHead, "1\rZ\r\n0FFFFFFF\r\n" } << lines << QByteArray("400");
        QTest::newRow("a folded line hiding the chunks") << QList<QByteArray> {
            "PUT /api/notes HTTP/1.1\r\nHost: localhost\r\n" + json + "X-Note: a\r\n Transfer-Encoding: chunked\r\n\r\n"
        } << chunk << QByteArray("400");
        QTest::newRow("a length beside chunks") << QList<QByteArray> { "PUT /api/notes HTTP/1.1\r\nHost: localhost\r\n"
            + json + "Content-Length: 10\r\nTransfer-Encoding: chunked\r\n\r\n" }
                                                << chunk << QByteArray("400");
        // The body of a request sent behind an answered one holds, where a reader that framed the
        // first piece twice would look, a head whose body hides the next head, announcing 300 MB
        // and followed by line ends such a reader would skip as blank lines.
        const QByteArray putHead
            = "PUT /api/notes HTTP/1.1\r\nHost: localhost\r\n" + json + "Content-Length: 2000\r\n\r\n";
        const QByteArray hugeHead = "PUT /api/notes HTTP/1.1\r\nHost: localhost\r\n" + json
            + "Content-Length: " + QByteArray::number(300 * megabyte) + "\r\n\r\n";
        const qsizetype firstPiece = putHead.size() + 10;
        QByteArray rest(2000 - 10, 'x');
        const QByteArray phantom = "PUT /api/notes HTTP/1.1\r\nContent-Length: "
            + QByteArray::number(firstPiece + hugeHead.size() + 64) + "\r\n\r\n";
        rest.replace(rest.size() - firstPiece, phantom.size(), phantom);
        QTest::newRow("behind a request answered, a head hidden in a body") << QList<QByteArray> {
            "GET /api/status HTTP/1.1\r\nHost: localhost\r\n\r\n" + putHead + QByteArray(10, 'x'), rest + hugeHead
        } << QByteArray("\r\n").repeated(128 * 1024) << QByteArray("413");
        QTest::newRow("a head without end")
            << QList<QByteArray> { "GET /api/status HTTP/1.1\r\nHost: localhost\r\nX-Padding: " } << body
            << QByteArray("431");
    }

    void oversizedRequestsAreRefusedUnread()
    {
        QFETCH(QList<QByteArray>, opening);
        QFETCH(QByteArray, more);
        QFETCH(QByteArray, status);
        ServiceProgram program;
        QString error;
        QVERIFY2(program.start({}, {}, &error), qPrintable(error));
        const qint64 before = program.resident();
        program.resetPeak();

        auto other = program.client();
        QCOMPARE(other->get(QStringLiteral("/api/status")).status, 200);
        auto socket = connectTls(program.trusting(), program.port());
        QTRY_VERIFY_WITH_TIMEOUT(socket->isEncrypted(), 10000);
        qint64 sent = 0;
        const QByteArray answer
            = sendUntilAnswered(*socket, opening, more, "HTTP/1.1 " + status + ' ', 400 * megabyte, sent);
        const qint64 peak = program.peak();
        qInfo("answered “%s” after %.1f MB sent; the service held %.1f MB before, %.1f MB at most",
            answer.left(answer.indexOf('\r')).constData(), sent / double(megabyte), before / double(megabyte),
            peak / double(megabyte));
        QVERIFY2(answer.contains("HTTP/1.1 " + status + ' '), answer.left(300).constData());
        QVERIFY2(sent < 60 * megabyte, qPrintable(QString::number(sent)));
        QVERIFY2(ServiceProgram::peakIsSmall(peak, before), qPrintable(QString::number(peak)));
        // Another caller is answered at once while the refused connection goes; half of its
        // requests within the bound, the shared machine's load making a single one a poor measure.
        std::vector<qint64> latencies;
        for (int n = 0; n < 5; ++n) {
            QElapsedTimer waited;
            waited.start();
            QCOMPARE(other->get(QStringLiteral("/api/status")).status, 200);
            latencies.push_back(waited.elapsed());
        }
        std::sort(latencies.begin(), latencies.end());
        qInfo("another caller answered: half within %lld ms, slowest %lld ms", latencies[2], latencies.back());
        QVERIFY2(latencies[2] < 200 * slowdown, qPrintable(QString::number(latencies[2])));
        QCOMPARE(program.client()->get(QStringLiteral("/api/status")).status, 200);
    }

    // Connections that send part of a request, or nothing, after the handshake are answered 408
    // and closed once the request deadline has passed, and others are answered meanwhile.
    void halfSentRequestsAreClosed_data()
    {
        QTest::addColumn<QByteArray>("part");
        QTest::newRow("nothing") << QByteArray();
        QTest::newRow("head cut short") << QByteArray("GET /api/status HTTP/1.1\r\nHost: localhost\r\n");
        QTest::newRow("body cut short") << QByteArray("PUT /api/notes HTTP/1.1\r\nHost: localhost\r\nContent-Type: "
                                                      "application/json\r\nContent-Length: 1000\r\n\r\n{\"noteId\":");
    }

    void halfSentRequestsAreClosed()
    {
        QFETCH(QByteArray, part);
        // Fewer in a sanitized build: there a hundred handshakes at once outlast the handshake limit.
        constexpr int count = kavori::test::addressSanitizerOn ? 20 : 100;
        QElapsedTimer since;
        since.start();
        // Each connection's deadline runs from its handshake: on a busy machine the last of a
        // hundred handshakes ends seconds after the first.
        std::vector<qint64> encryptedAt(count, -1);
        std::vector<qint64> closedAt(count, -1);
        std::vector<QByteArray> answers(count);
        std::vector<std::unique_ptr<QSslSocket>> sockets;
        const QSslConfiguration tls = m_quickFixture.trustingTls();
        for (int n = 0; n < count; ++n) {
            auto socket = connectTls(tls, m_quickFixture.service->port());
            QSslSocket* s = socket.get();
            connect(s, &QSslSocket::encrypted, s, [s, part, &encryptedAt, &since, n] {
                encryptedAt[n] = since.elapsed();
                if (!part.isEmpty())
                    s->write(part);
            });
            connect(s, &QSslSocket::readyRead, s, [s, &answers, n] { answers[n] += s->readAll(); });
            connect(s, &QSslSocket::stateChanged, s, [&closedAt, &since, n](QAbstractSocket::SocketState state) {
                if (state == QAbstractSocket::UnconnectedState && closedAt[n] < 0)
                    closedAt[n] = since.elapsed();
            });
            sockets.push_back(std::move(socket));
        }
        ServiceTestClient other(*m_quickFixture.service);
        std::vector<qint64> latencies;
        const auto allClosed
            = [&] { return std::none_of(closedAt.begin(), closedAt.end(), [](qint64 t) { return t < 0; }); };
        while (!allClosed() && since.elapsed() < requestDeadlineMs + 10000 * slowdown) {
            QElapsedTimer clock;
            clock.start();
            QCOMPARE(other.get(QStringLiteral("/api/status")).status, 200);
            latencies.push_back(clock.elapsed());
            QTest::qWait(20);
        }
        QVERIFY2(allClosed(), "the service left half-sent requests open");
        qint64 first = std::numeric_limits<qint64>::max();
        qint64 last = 0;
        for (int n = 0; n < count; ++n) {
            QVERIFY2(encryptedAt[n] >= 0, qPrintable(QString::number(n)));
            first = std::min(first, closedAt[n] - encryptedAt[n]);
            last = std::max(last, closedAt[n] - encryptedAt[n]);
        }
        std::sort(latencies.begin(), latencies.end());
        qInfo("%d connections closed %lld to %lld ms after their handshakes; %zu requests beside them, slowest %lld ms",
            count, first, last, latencies.size(), latencies.empty() ? 0 : latencies.back());
        QVERIFY2(first >= requestDeadlineMs * 9 / 10, qPrintable(QString::number(first)));
        QVERIFY2(last <= requestDeadlineMs + 3000 * slowdown, qPrintable(QString::number(last)));
        for (const QByteArray& answer : answers)
            QVERIFY2(answer.startsWith("HTTP/1.1 408 "), answer.left(100).constData());
        QVERIFY(!latencies.empty());
        QVERIFY2(latencies[latencies.size() / 2] < 200 * slowdown,
            qPrintable(QString::number(latencies[latencies.size() / 2])));
    }

    // A request that arrives slowly but whole within the deadline is answered as any other.
    void slowWholeRequestsAreAnswered()
    {
        const QSslConfiguration tls = m_quickFixture.trustingTls();
        auto socket = connectTls(tls, m_quickFixture.service->port());
        QTRY_VERIFY_WITH_TIMEOUT(socket->isEncrypted(), 10000);
        for (const QByteArray& piece :
            { QByteArray("G"), QByteArray("ET /api/status HTTP/1.1\r\n"), QByteArray("Host: localhost\r\n\r\n") }) {
            socket->write(piece);
            drain(*socket);
            QTest::qWait(requestDeadlineMs / 8);
        }
        QByteArray answer;
        QTRY_VERIFY_WITH_TIMEOUT((answer += socket->readAll()).contains("\"overall\""), 5000);
        QVERIFY2(answer.startsWith("HTTP/1.1 200 "), answer.left(100).constData());
        // The connection then waits for a next request; the deadline starts with its first byte.
        QTest::qWait(requestDeadlineMs + 300);
        QCOMPARE(socket->state(), QAbstractSocket::ConnectedState);
    }

    // A connection that has had its answer and then says nothing is closed once the idle time has
    // passed; one that goes on asking within it stays open.
    void idleConnectionsAreClosed()
    {
        constexpr int count = 20;
        const QSslConfiguration tls = m_quickFixture.trustingTls();
        QElapsedTimer since;
        since.start();
        std::vector<qint64> answeredAt(count, -1);
        std::vector<qint64> closedAt(count, -1);
        std::vector<std::unique_ptr<QSslSocket>> sockets;
        for (int n = 0; n < count; ++n) {
            auto socket = connectTls(tls, m_quickFixture.service->port());
            QSslSocket* s = socket.get();
            connect(
                s, &QSslSocket::encrypted, s, [s] { s->write("GET /api/status HTTP/1.1\r\nHost: localhost\r\n\r\n"); });
            connect(s, &QSslSocket::readyRead, s, [s, &answeredAt, &since, n] {
                if (s->readAll().contains("\"overall\"") && answeredAt[n] < 0)
                    answeredAt[n] = since.elapsed();
            });
            connect(s, &QSslSocket::disconnected, s, [&closedAt, &since, n] { closedAt[n] = since.elapsed(); });
            sockets.push_back(std::move(socket));
        }
        // And one that asks again every half of the idle time.
        auto asking = connectTls(tls, m_quickFixture.service->port());
        QTRY_VERIFY_WITH_TIMEOUT(asking->isEncrypted(), 10000);
        int askingAnswers = 0;
        connect(asking.get(), &QSslSocket::readyRead, asking.get(),
            [&] { askingAnswers += int(asking->readAll().count("\"overall\"")); });
        const auto allClosed
            = [&] { return std::none_of(closedAt.begin(), closedAt.end(), [](qint64 t) { return t < 0; }); };
        int asked = 0;
        while (!allClosed() && since.elapsed() < idleTimeoutMs + 10000 * slowdown) {
            if (since.elapsed() >= asked * idleTimeoutMs / 2) {
                asking->write("GET /api/status HTTP/1.1\r\nHost: localhost\r\n\r\n");
                ++asked;
            }
            QTest::qWait(20);
        }
        QVERIFY2(allClosed(), "the service left idle connections open");
        qint64 soonest = std::numeric_limits<qint64>::max();
        qint64 latest = 0;
        for (int n = 0; n < count; ++n) {
            QVERIFY2(answeredAt[n] >= 0, qPrintable(QString::number(n)));
            soonest = std::min(soonest, closedAt[n] - answeredAt[n]);
            latest = std::max(latest, closedAt[n] - answeredAt[n]);
        }
        qInfo("%d idle connections closed %lld to %lld ms after their answers", count, soonest, latest);
        QVERIFY2(soonest >= idleTimeoutMs * 9 / 10, qPrintable(QString::number(soonest)));
        QVERIFY2(latest <= idleTimeoutMs + 3000 * slowdown, qPrintable(QString::number(latest)));
        QTRY_COMPARE_WITH_TIMEOUT(askingAnswers, asked, 5000);
        QCOMPARE(asking->state(), QAbstractSocket::ConnectedState);
    }

    // No address holds more than its share of connections, and when all are taken the one idle
    // the longest makes room: a new caller is always answered.
    void connectionsAreCappedPerAddressAndInAll()
    {
        kavori::test::ServiceFixture capped;
        LocalService::Options options = capped.options();
        options.clock = &m_f.clock;
        options.handshakeTimeoutMs *= slowdown;
        options.maxConnectionsPerAddress = 4;
        options.maxConnections = 10;
        QString error;
        QVERIFY2(capped.start(options, &error), qPrintable(error));
        const QSslConfiguration tls = capped.trustingTls();
        struct Caller {
            std::unique_ptr<QSslSocket> socket;
            bool answered = false;
            bool closed = false;
        };
        std::vector<std::unique_ptr<Caller>> callers;
        const auto open = [&](const QString& from) {
            auto caller = std::make_unique<Caller>();
            caller->socket = std::make_unique<QSslSocket>();
            QSslSocket* s = caller->socket.get();
            Caller* c = caller.get();
            s->setSslConfiguration(tls);
            connect(
                s, &QSslSocket::encrypted, s, [s] { s->write("GET /api/status HTTP/1.1\r\nHost: localhost\r\n\r\n"); });
            connect(s, &QSslSocket::readyRead, s, [s, c] { c->answered |= s->readAll().contains("\"overall\""); });
            connect(s, &QSslSocket::disconnected, s, [c] { c->closed = true; });
            s->bind(QHostAddress(from));
            s->connectToHostEncrypted(QStringLiteral("127.0.0.1"), capped.service->port(), QStringLiteral("localhost"));
            callers.push_back(std::move(caller));
            return c;
        };
        // Six from one address: four are answered, two closed unanswered.
        for (int n = 0; n < 6; ++n)
            open(QStringLiteral("127.0.0.2"));
        QTRY_VERIFY_WITH_TIMEOUT(
            std::all_of(callers.begin(), callers.end(), [](const auto& c) { return c->answered || c->closed; }), 10000);
        QTest::qWait(200);
        QCOMPARE(std::count_if(callers.begin(), callers.end(), [](const auto& c) { return c->answered; }), 4);
        QCOMPARE(std::count_if(callers.begin(), callers.end(), [](const auto& c) { return c->closed; }), 2);
        // Twelve more from three other addresses, one after another: each is answered, the
        // longest idle making room once all ten are taken.
        for (int n = 0; n < 12; ++n) {
            Caller* c = open(QStringLiteral("127.0.0.%1").arg(3 + n % 3));
            QTRY_VERIFY_WITH_TIMEOUT(c->answered, 10000);
        }
        QTest::qWait(200);
        const auto stillOpen
            = std::count_if(callers.begin(), callers.end(), [](const auto& c) { return c->answered && !c->closed; });
        QVERIFY2(stillOpen <= 10, qPrintable(QString::number(stillOpen)));
        QVERIFY(callers[0]->closed);
        QVERIFY(!callers.back()->closed);
        ServiceTestClient other(*capped.service);
        QCOMPARE(other.get(QStringLiteral("/api/status")).status, 200);
    }

    // 1,010 connections that each ask once and then stay idle, from a few loopback addresses,
    // against the program under the common 1,024-file limit: another caller is answered
    // throughout, and the crowd is closed within the minute.
    void idleCrowdUnderTheFileLimit()
    {
        constexpr int crowd = 1010;
        rlimit own {};
        ::getrlimit(RLIMIT_NOFILE, &own);
        if (own.rlim_cur < 4096) {
            own.rlim_cur = std::min<rlim_t>(own.rlim_max, 4096);
            ::setrlimit(RLIMIT_NOFILE, &own);
        }
        if (own.rlim_cur < crowd + 512)
            QSKIP("This test process may not open enough files.");
        ServiceProgram program;
        program.setFileLimit(1024);
        QString error;
        QVERIFY2(
            program.start({}, { QStringLiteral("--idle-timeout"), QStringLiteral("2") }, &error), qPrintable(error));
        auto other = program.client();
        QCOMPARE(other->get(QStringLiteral("/api/status")).status, 200);
        QElapsedTimer since;
        since.start();
        std::vector<qint64> closedAt(crowd, -1);
        // The crowd's handshakes under way at once are bounded: the test's own side of each takes a
        // few milliseconds of this one thread, and a thousand started together on a loaded machine
        // would outlast the service's handshake time, so the crowd would be dropped before it asked.
        constexpr int maxShaking = 64;
        int shaking = 0;
        std::vector<bool> shaken(crowd, false);
        const auto handshakeEnded = [&](int n) {
            if (!shaken[n]) {
                shaken[n] = true;
                --shaking;
            }
        };
        int answered = 0;
        std::vector<std::unique_ptr<QSslSocket>> sockets;
        std::vector<qint64> latencies;
        qint64 mostFiles = 0;
        const auto ask = [&] {
            QElapsedTimer clock;
            clock.start();
            QCOMPARE(other->get(QStringLiteral("/api/status")).status, 200);
            latencies.push_back(clock.elapsed());
            mostFiles = std::max<qint64>(mostFiles, QDir(QStringLiteral("/proc/%1/fd").arg(program.pid())).count());
        };
        for (int n = 0; n < crowd; ++n) {
            auto socket = std::make_unique<QSslSocket>();
            QSslSocket* s = socket.get();
            s->setSslConfiguration(program.trusting());
            connect(s, &QSslSocket::encrypted, s, [s, n, &handshakeEnded] {
                handshakeEnded(n);
                s->write("GET /api/status HTTP/1.1\r\nHost: localhost\r\n\r\n");
            });
            connect(s, &QSslSocket::readyRead, s,
                [s, &answered] { answered += int(s->readAll().contains("\"overall\"")); });
            connect(s, &QSslSocket::stateChanged, s,
                [&closedAt, &since, n, &handshakeEnded](QAbstractSocket::SocketState state) {
                    if (state == QAbstractSocket::UnconnectedState && closedAt[n] < 0) {
                        closedAt[n] = since.elapsed();
                        handshakeEnded(n);
                    }
                });
            while (shaking >= maxShaking && since.elapsed() < 60000)
                QTest::qWait(1);
            ++shaking;
            s->bind(QHostAddress(QStringLiteral("127.0.0.%1").arg(2 + n % 9)));
            s->connectToHostEncrypted(QStringLiteral("127.0.0.1"), program.port(), QStringLiteral("localhost"));
            sockets.push_back(std::move(socket));
            if (n % 100 == 99)
                ask();
        }
        const auto allClosed
            = [&] { return std::none_of(closedAt.begin(), closedAt.end(), [](qint64 t) { return t < 0; }); };
        while (!allClosed() && since.elapsed() < 60000) {
            ask();
            QTest::qWait(100);
        }
        const qint64 files = QDir(QStringLiteral("/proc/%1/fd").arg(program.pid())).count();
        std::sort(latencies.begin(), latencies.end());
        qInfo("%d idle connections, %d answered, all closed after %lld ms, the service holding at most %lld files and "
              "then %lld; %zu requests of another caller meanwhile: half within %lld ms, slowest %lld ms",
            crowd, answered, *std::max_element(closedAt.begin(), closedAt.end()), mostFiles, files, latencies.size(),
            latencies[latencies.size() / 2], latencies.back());
        QVERIFY2(allClosed(), "the service left idle connections open for a minute");
        QVERIFY2(answered > crowd / 2, qPrintable(QString::number(answered)));
        QVERIFY2(latencies[latencies.size() / 2] < 200 * slowdown,
            qPrintable(QString::number(latencies[latencies.size() / 2])));
        QVERIFY2(files < 200, qPrintable(QString::number(files)));
        QElapsedTimer waited;
        waited.start();
        QCOMPARE(program.client()->get(QStringLiteral("/api/status")).status, 200);
        QVERIFY2(waited.elapsed() < 1000 * slowdown, qPrintable(QString::number(waited.elapsed())));
    }

    // Bodies held at once share one budget: a body that would take it past is answered 503 with
    // a time to try again, while requests without bodies go on, and once the held body's answer
    // has gone out the budget has room again.
    void bodiesInFlightShareOneBudget()
    {
        kavori::test::ServiceFixture budgeted;
        LocalService::Options options = budgeted.options();
        options.clock = &m_f.clock;
        options.handshakeTimeoutMs *= slowdown;
        options.requestDeadlineMs *= slowdown;
        options.bodyBudgetBytes = 4 * megabyte;
        QString error;
        QVERIFY2(budgeted.start(options, &error), qPrintable(error));
        const QSslConfiguration tls = budgeted.trustingTls();
        const qint64 length = 3 * megabyte;
        const QByteArray head = "PUT /api/notes HTTP/1.1\r\nHost: localhost\r\nContent-Type: application/json\r\n"
                                "Content-Length: "
            + QByteArray::number(length) + "\r\n\r\n";
        const auto answerOf = [](QSslSocket& socket) {
            QByteArray answer;
            QElapsedTimer waited;
            waited.start();
            while (!answer.contains("\r\n\r\n{") && waited.elapsed() < 10000) {
                QTest::qWait(20);
                answer += socket.readAll();
            }
            return answer;
        };

        // The bytes that have arrived count, not the lengths announced.
        auto first = connectTls(tls, budgeted.service->port());
        QTRY_VERIFY_WITH_TIMEOUT(first->isEncrypted(), 10000);
        first->write(head + QByteArray(length - 1, ' '));
        drain(*first);
        QTest::qWait(200);

        auto second = connectTls(tls, budgeted.service->port());
        QTRY_VERIFY_WITH_TIMEOUT(second->isEncrypted(), 10000);
        second->write(head + QByteArray(2 * megabyte, ' '));
        const QByteArray refused = answerOf(*second);
        QVERIFY2(refused.startsWith("HTTP/1.1 503 "), refused.left(200).constData());
        QVERIFY2(refused.contains("\r\nRetry-After: "), refused.left(300).constData());
        QTRY_COMPARE_WITH_TIMEOUT(second->state(), QAbstractSocket::UnconnectedState, 5000);
        ServiceTestClient other(*budgeted.service);
        QCOMPARE(other.get(QStringLiteral("/api/status")).status, 200);

        // The first body arrives whole and is answered (it names no session): its share is free.
        first->write(QByteArray(1, ' '));
        const QByteArray answered = answerOf(*first);
        QVERIFY2(answered.startsWith("HTTP/1.1 401 "), answered.left(200).constData());
        auto third = connectTls(tls, budgeted.service->port());
        QTRY_VERIFY_WITH_TIMEOUT(third->isEncrypted(), 10000);
        third->write(head + QByteArray(length, ' '));
        const QByteArray taken = answerOf(*third);
        QVERIFY2(taken.startsWith("HTTP/1.1 401 "), taken.left(200).constData());
    }

    // Heads that announce bodies and send nothing hold none of the budget: a signed-in caller's
    // small writes go on being answered.
    void headsAloneDoNotHoldTheBudget()
    {
        kavori::test::ServiceFixture budgeted;
        LocalService::Options options = budgeted.options();
        options.clock = &m_f.clock;
        options.handshakeTimeoutMs *= slowdown;
        options.requestDeadlineMs *= slowdown;
        options.bodyBudgetBytes = 4 * megabyte;
        QString error;
        QVERIFY2(budgeted.start(options, &error), qPrintable(error));
        const QSslConfiguration tls = budgeted.trustingTls();
        const QByteArray head = "PUT /api/notes HTTP/1.1\r\nHost: localhost\r\nContent-Type: application/json\r\n"
                                "Content-Length: "
            + QByteArray::number(megabyte) + "\r\n\r\n";
        std::vector<std::unique_ptr<QSslSocket>> heads;
        for (int n = 0; n < 4; ++n) {
            heads.push_back(connectTls(tls, budgeted.service->port()));
            QTRY_VERIFY_WITH_TIMEOUT(heads.back()->isEncrypted(), 10000);
            heads.back()->write(head);
            drain(*heads.back());
        }
        QTest::qWait(200);
        auto writer = budgeted.signedIn(QStringLiteral("writer@example.com"));
        QVERIFY(writer);
        for (int n = 0; n < 10; ++n) {
            const auto saved = writer->json("PUT", QStringLiteral("/api/focus-runtime"),
                { { "deviceId", "writer" },
                    { "runtime", QJsonObject { { "status", "running" }, { "mode", QStringLiteral("w%1").arg(n) } } } });
            QCOMPARE(saved.status, 200);
        }
        for (const auto& socket : heads)
            QCOMPARE(socket->state(), QAbstractSocket::ConnectedState);
    }

    // Requests sent one behind another, in bursts that cut them anywhere, are each answered once
    // and in order, and the connection stays open for more.
    void pipelinedRequestsAreAnsweredInOrder_data()
    {
        QTest::addColumn<int>("burst");
        for (int size : { 1, 120, 400, 443, 2000, 1 << 20 })
            QTest::addRow("bursts of %d bytes", size) << size;
    }

    void pipelinedRequestsAreAnsweredInOrder()
    {
        QFETCH(int, burst);
        QByteArray stream;
        QByteArray expected;
        for (int n = 0; n < 40; ++n) {
            const bool found = n % 3 != 2;
            stream += found
                ? QByteArray("GET /api/status HTTP/1.1\r\nHost: localhost\r\n\r\n")
                : "GET /api/no-such-route-" + QByteArray::number(n) + " HTTP/1.1\r\nHost: localhost\r\n\r\n";
            expected += found ? "200 " : "404 ";
        }
        auto socket = connectTls(m_quickFixture.trustingTls(), m_quickFixture.service->port());
        QTRY_VERIFY_WITH_TIMEOUT(socket->isEncrypted(), 10000);
        QByteArray answers;
        connect(socket.get(), &QSslSocket::readyRead, socket.get(), [&] { answers += socket->readAll(); });
        for (qsizetype at = 0; at < stream.size(); at += burst) {
            socket->write(stream.mid(at, burst));
            socket->flush();
            QCoreApplication::processEvents();
        }
        const auto statuses = [&] {
            QByteArray seen;
            for (qsizetype at = answers.indexOf("HTTP/1.1 "); at >= 0; at = answers.indexOf("HTTP/1.1 ", at + 1))
                seen += answers.mid(at + 9, 4);
            return seen;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(statuses().size() >= expected.size(), statuses().constData(), 10000);
        QTest::qWait(100);
        QCOMPARE(statuses(), expected);
        QCOMPARE(socket->state(), QAbstractSocket::ConnectedState);
        socket->write("GET /api/status HTTP/1.1\r\nHost: localhost\r\n\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(statuses().size(), expected.size() + 4, 5000);
    }

    // One reader decides where each request starts and ends: bytes that only look like blank lines,
    // a head of more fields than the HTTP server takes, a head past the limit, and a request that
    // asks to close the connection. Each sequence is sent whole and cut in two at each of its cuts,
    // on connections of their own: each answers exactly the statuses given, in order, and is then
    // closed, or stays open for more.
    void everyRequestIsReadOnce_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<qsizetype>>("cuts");
        QTest::addColumn<QByteArray>("statuses");
        QTest::addColumn<bool>("closed");
        const QByteArray get = "GET /api/status HTTP/1.1\r\nHost: localhost\r\n\r\n";
        const auto everyByte = [](const QByteArray& bytes) {
            QList<qsizetype> cuts;
            for (qsizetype cut = 1; cut < bytes.size(); ++cut)
                cuts << cut;
            return cuts;
        };
        for (const char* blankLooking : { " \n\n", "\t\r\n\r\n", " \r\n\r\n", "\r\n \n\n" }) {
            const QByteArray bytes = blankLooking + get;
            QTest::addRow("%s, then a request", QByteArray(blankLooking).toPercentEncoding().constData())
                << bytes << everyByte(bytes) << QByteArray("400 ") << true;
        }
        // A POST whose body is a request, behind as many fields as the server takes, and one more.
        const auto manyFields = [&](int fields) {
            QByteArray head = "POST /api/no-such-route HTTP/1.1\r\nHost: localhost\r\nContent-Length: "
                + QByteArray::number(get.size()) + "\r\n";
            for (int n = 2; n < fields; ++n)
                head += "F" + QByteArray::number(n) + ": v\r\n";
            return head + "\r\n" + get;
        };
        // About twenty cuts, at the end of the head and before the last byte among them.
        const auto someCuts = [](const QByteArray& bytes) {
            QList<qsizetype> cuts;
            for (qsizetype cut = 1; cut < bytes.size(); cut += std::max<qsizetype>(37, bytes.size() / 20))
                cuts << cut;
            return cuts << bytes.indexOf("\r\n\r\n") + 4 << bytes.size() - 1;
        };
        QTest::newRow("100 fields, a request in the body")
            << manyFields(100) << someCuts(manyFields(100)) << QByteArray("404 ") << false;
        QTest::newRow("101 fields, a request in the body")
            << manyFields(101) << someCuts(manyFields(101)) << QByteArray("431 ") << true;
        // The longest head taken is 64 KB.
        const QByteArray padded = "GET /api/status HTTP/1.1\r\nHost: localhost\r\nX-Padding: ";
        const QByteArray longest = padded + QByteArray(64 * 1024 - padded.size() - 4, 'p') + "\r\n\r\n";
        QTest::newRow("a head of 65,536 bytes") << longest << someCuts(longest) << QByteArray("200 ") << false;
        const QByteArray tooLong = padded + QByteArray(64 * 1024 - padded.size() - 3, 'p') + "\r\n\r\n";
        QTest::newRow("a head of 65,537 bytes") << tooLong << someCuts(tooLong) << QByteArray("431 ") << true;
        const QByteArray closing = "GET /api/status HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n" + get;
        QTest::newRow("asked to close, then a request") << closing << everyByte(closing) << QByteArray("200 ") << true;
        const QByteArray old = "GET /api/status HTTP/1.0\r\nHost: localhost\r\n\r\n" + get;
        QTest::newRow("HTTP/1.0, then a request") << old << everyByte(old) << QByteArray("200 ") << true;
        QTest::newRow("two requests") << get + get << everyByte(get + get) << QByteArray("200 200 ") << false;
    }

    void everyRequestIsReadOnce()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<qsizetype>, cuts);
        QFETCH(QByteArray, statuses);
        QFETCH(bool, closed);
        cuts.prepend(bytes.size()); // whole
        struct Caller {
            std::unique_ptr<QSslSocket> socket;
            qsizetype cut = 0;
            QByteArray answers;
        };
        std::vector<Caller> callers;
        callers.reserve(cuts.size()); // each reader keeps its caller's place
        const QSslConfiguration tls = m_quickFixture.trustingTls();
        for (qsizetype cut : std::as_const(cuts)) {
            callers.push_back({ connectTls(tls, m_quickFixture.service->port()), cut, {} });
            QSslSocket* s = callers.back().socket.get();
            QByteArray* answers = &callers.back().answers;
            connect(s, &QSslSocket::readyRead, s, [s, answers] { *answers += s->readAll(); });
        }
        QTRY_VERIFY_WITH_TIMEOUT(
            std::all_of(callers.begin(), callers.end(), [](const Caller& c) { return c.socket->isEncrypted(); }),
            10000 * slowdown);
        // The first parts, and once the service has read them, the rest.
        for (Caller& c : callers)
            c.socket->write(bytes.first(c.cut));
        for (Caller& c : callers)
            drain(*c.socket);
        QTest::qWait(300);
        for (Caller& c : callers) {
            if (c.cut < bytes.size())
                c.socket->write(bytes.sliced(c.cut));
        }
        const auto statusesOf = [](const QByteArray& answers) {
            QByteArray seen;
            for (qsizetype at = answers.indexOf("HTTP/1.1 "); at >= 0; at = answers.indexOf("HTTP/1.1 ", at + 1))
                seen += answers.mid(at + 9, 4);
            return seen;
        };
        const auto settled = [&](const Caller& c) {
            return statusesOf(c.answers).size() >= statuses.size()
                && (!closed || c.socket->state() == QAbstractSocket::UnconnectedState);
        };
        // Judged below, caller by caller, whether or not all settled in time.
        (void)QTest::qWaitFor([&] { return std::all_of(callers.begin(), callers.end(), settled); }, 10000 * slowdown);
        QTest::qWait(200); // anything more that was coming
        for (const Caller& c : callers) {
            const QByteArray what = "cut at " + QByteArray::number(c.cut) + ": " + c.answers.left(300);
            QVERIFY2(statusesOf(c.answers) == statuses, what.constData());
            QVERIFY2((c.socket->state() == QAbstractSocket::UnconnectedState) == closed, what.constData());
        }
    }

    // Callers that ask for a large notebook and stop reading its answer are closed once they have
    // made no progress for the idle time, and the service lets go of what they held.
    void stalledReadersAreClosed()
    {
        const QString email = QStringLiteral("stalled@example.com");
        ServiceProgram program;
        QString error;
        QVERIFY2(program.start({ email }, { QStringLiteral("--idle-timeout"), QStringLiteral("2") }, &error),
            qPrintable(error));
        auto owner = program.client();
        QCOMPARE(owner->signInWithPassword(email, password).status, 200);
        const QByteArray body
            = QJsonDocument(QJsonObject { { "noteId", "heavy" }, { "baseRevision", 0 },
                                { "document", kavori::test::heavyNotebook(QStringLiteral("Heavy")) } })
                  .toJson(QJsonDocument::Compact);
        QCOMPARE(owner->send("PUT", QStringLiteral("/api/notes"), body, "application/json").status, 200);
        const QByteArray cookie = sessionCookie(*owner);
        QVERIFY(!cookie.isEmpty());
        // The connections the program holds: its open files that are sockets (its database readers
        // open files of their own meanwhile).
        const auto sockets = [&] {
            const QDir fds(QStringLiteral("/proc/%1/fd").arg(program.pid()));
            const QStringList names = fds.entryList(QDir::System | QDir::NoDotAndDotDot);
            return std::count_if(names.begin(), names.end(),
                [&](const QString& n) { return QFile::symLinkTarget(fds.filePath(n)).contains(u"socket:"); });
        };
        const qint64 socketsBefore = sockets();

        constexpr int readers = 6;
        std::vector<std::unique_ptr<QSslSocket>> stalled;
        for (int n = 0; n < readers; ++n) {
            auto socket = std::make_unique<QSslSocket>();
            socket->setReadBufferSize(16 * 1024); // and never read: the service's writes back up
            socket->setSslConfiguration(program.trusting());
            QSslSocket* s = socket.get();
            connect(s, &QSslSocket::connected, s,
                [s] { s->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096); });
            connect(s, &QSslSocket::encrypted, s, [s, cookie] {
                s->write("GET /api/notes?id=heavy HTTP/1.1\r\nHost: localhost\r\nCookie: " + cookie + "\r\n\r\n");
            });
            socket->connectToHostEncrypted(QStringLiteral("127.0.0.1"), program.port(), QStringLiteral("localhost"));
            stalled.push_back(std::move(socket));
        }
        // The idle time counts from when the last answer has begun; making the answers is the
        // service's own time.
        QElapsedTimer since;
        since.start();
        qint64 lastBegan = -1;
        qint64 mostSockets = 0;
        qint64 held = 0;
        while (since.elapsed() < 90000 * slowdown) {
            const qint64 open = sockets();
            mostSockets = std::max(mostSockets, open);
            const bool allBegan
                = std::all_of(stalled.begin(), stalled.end(), [](const auto& s) { return s->bytesAvailable() > 0; });
            if (allBegan && lastBegan < 0) {
                lastBegan = since.elapsed();
                held = program.resident();
            }
            if (lastBegan >= 0 && open <= socketsBefore)
                break;
            QTest::qWait(100);
        }
        QVERIFY2(lastBegan >= 0, "the answers never began");
        const qint64 closedAfter = since.elapsed() - lastBegan;
        QTest::qWait(200);
        qInfo("%d stalled readers of a %.1f MB notebook closed %lld ms after the last answer began; the service held "
              "%lld sockets and %.1f MB with them, %.1f MB after",
            readers, body.size() / double(megabyte), closedAfter, mostSockets, held / double(megabyte),
            program.resident() / double(megabyte));
        QVERIFY2(mostSockets >= socketsBefore + readers, qPrintable(QString::number(mostSockets)));
        QVERIFY2(closedAfter < (2000 + 5000) * slowdown, qPrintable(QString::number(closedAfter)));
        QCOMPARE(program.client()->get(QStringLiteral("/api/status")).status, 200);
    }

    // A download holds its connection and its open file, both counted in its address's share; once
    // it stops reading it is closed after the idle time, and both are given back.
    void downloadsCountTheirOpenFiles()
    {
        kavori::test::TempDir releases;
        QByteArray archive(12 * megabyte, 'k');
        {
            QFile file(releases.filePath(QStringLiteral("Kavori-2.1.0.tar.gz")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(archive), archive.size());
        }
        kavori::test::ServiceFixture capped;
        LocalService::Options options = capped.options();
        options.clock = &m_f.clock;
        options.releasesDir = releases.path();
        options.handshakeTimeoutMs *= slowdown;
        options.idleTimeoutMs = 2000;
        options.maxConnectionsPerAddress = 4;
        QString error;
        QVERIFY2(capped.start(options, &error), qPrintable(error));
        const auto open = [&](const QString& from, const QByteArray& request, bool stall) {
            auto socket = std::make_unique<QSslSocket>();
            QSslSocket* s = socket.get();
            if (stall) {
                s->setReadBufferSize(16 * 1024); // and never read
                connect(s, &QSslSocket::connected, s,
                    [s] { s->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096); });
            }
            connect(s, &QSslSocket::encrypted, s, [s, request] { s->write(request); });
            s->setSslConfiguration(capped.trustingTls());
            s->bind(QHostAddress(from));
            s->connectToHostEncrypted(QStringLiteral("127.0.0.1"), capped.service->port(), QStringLiteral("localhost"));
            return socket;
        };
        const QByteArray download = "GET /api/mac/releases/Kavori-2.1.0.tar.gz HTTP/1.1\r\nHost: localhost\r\n\r\n";
        const QByteArray status = "GET /api/status HTTP/1.1\r\nHost: localhost\r\n\r\n";
        std::vector<std::unique_ptr<QSslSocket>> downloads;
        for (int n = 0; n < 2; ++n) {
            downloads.push_back(open(QStringLiteral("127.0.0.2"), download, true));
            QSslSocket* s = downloads.back().get();
            QTRY_VERIFY_WITH_TIMEOUT(s->bytesAvailable() > 0, 10000);
        }
        QElapsedTimer since;
        since.start();
        // Two connections and two open files: the address holds its share.
        auto third = open(QStringLiteral("127.0.0.2"), status, false);
        QTRY_COMPARE_WITH_TIMEOUT(third->state(), QAbstractSocket::UnconnectedState, 1000);
        auto other = open(QStringLiteral("127.0.0.3"), status, false);
        QByteArray answer;
        QTRY_VERIFY2_WITH_TIMEOUT((answer += other->readAll()).contains("HTTP/1.1 200 "), answer.constData(), 5000);
        // Stalled, the downloads are closed after the idle time, and the share is free again.
        bool answered = false;
        while (!answered && since.elapsed() < (2000 + 5000) * slowdown) {
            auto next = open(QStringLiteral("127.0.0.2"), status, false);
            answer.clear();
            answered
                = QTest::qWaitFor(
                      [&] {
                          answer += next->readAll();
                          return answer.contains("HTTP/1.1 200 ") || next->state() == QAbstractSocket::UnconnectedState;
                      },
                      5000)
                && answer.contains("HTTP/1.1 200 ");
            if (!answered)
                QTest::qWait(200);
        }
        qInfo("a caller from the downloads' address answered %lld ms after the first was turned away", since.elapsed());
        QVERIFY(answered);
        QVERIFY2(since.elapsed() >= 1500, qPrintable(QString::number(since.elapsed())));
    }

    // When an address holds its share, the new caller from it is taken and the connection idle the
    // longest gives way; when the table is full of connections that never start TLS, one of them
    // gives way to the new caller.
    void idleConnectionsAndSilentHandshakesGiveWay()
    {
        kavori::test::ServiceFixture capped;
        LocalService::Options options = capped.options();
        options.clock = &m_f.clock;
        options.handshakeTimeoutMs = 20000;
        options.maxConnectionsPerAddress = 4;
        options.maxConnections = 10;
        QString error;
        QVERIFY2(capped.start(options, &error), qPrintable(error));
        const QSslConfiguration tls = capped.trustingTls();
        // Connects from the address and asks once; what it was answered. The service runs on this
        // thread, so the waits turn the event loop.
        const auto ask = [&](const QString& from, QSslSocket& socket) {
            socket.setSslConfiguration(tls);
            socket.bind(QHostAddress(from));
            socket.connectToHostEncrypted(
                QStringLiteral("127.0.0.1"), capped.service->port(), QStringLiteral("localhost"));
            if (!QTest::qWaitFor([&] { return socket.isEncrypted(); }, 10000))
                return QByteArray();
            socket.write("GET /api/status HTTP/1.1\r\nHost: localhost\r\n\r\n");
            QByteArray answer;
            if (!QTest::qWaitFor([&] { return (answer += socket.readAll()).contains("\"overall\""); }, 5000))
                qWarning("no answer from %s", qPrintable(from));
            return answer;
        };
        // Four kept alive from one address, then a fifth from it.
        std::vector<std::unique_ptr<QSslSocket>> kept;
        for (int n = 0; n < 4; ++n) {
            kept.push_back(std::make_unique<QSslSocket>());
            QVERIFY(ask(QStringLiteral("127.0.0.2"), *kept.back()).startsWith("HTTP/1.1 200 "));
        }
        QSslSocket fifth;
        QVERIFY(ask(QStringLiteral("127.0.0.2"), fifth).startsWith("HTTP/1.1 200 "));
        QTRY_COMPARE_WITH_TIMEOUT(kept.front()->state(), QAbstractSocket::UnconnectedState, 5000);
        for (qsizetype n = 1; n < qsizetype(kept.size()); ++n)
            QCOMPARE(kept[n]->state(), QAbstractSocket::ConnectedState);

        // Ten that connect and never begin their handshakes fill the table (four of them taking
        // the places of the kept-alive ones).
        std::vector<std::unique_ptr<QTcpSocket>> silent;
        for (int n = 0; n < 10; ++n) {
            auto socket = std::make_unique<QTcpSocket>();
            socket->bind(QHostAddress(QStringLiteral("127.0.0.%1").arg(3 + n % 3)));
            socket->connectToHost(QStringLiteral("127.0.0.1"), capped.service->port());
            QVERIFY(socket->waitForConnected(5000));
            silent.push_back(std::move(socket));
            QTest::qWait(20);
        }
        QTest::qWait(200);
        QSslSocket newcomer;
        const QByteArray answer = ask(QStringLiteral("127.0.0.6"), newcomer);
        QVERIFY2(answer.startsWith("HTTP/1.1 200 "), answer.left(100).constData());
        QTRY_COMPARE_WITH_TIMEOUT(silent.front()->state(), QAbstractSocket::UnconnectedState, 5000);
    }

    // A large notebook read by its owner, listed, exported, measured, or shown by its share link
    // to anonymous readers: another caller's requests go on being answered meanwhile. Measured as
    // the serving thread's CPU time between two turns of its event loop (which the shared
    // machine's scheduling does not stretch) and as the other caller's wall-clock wait.
    void largeNotebookReadsDoNotHoldOthersBack_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("anonymous");
        QTest::addColumn<int>("readers");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("share link page, three anonymous readers")
            << QStringLiteral("/invite/%1") << true << 3 << QByteArray("<h1>Heavy notebook</h1>");
        QTest::newRow("the notebook read back")
            << QStringLiteral("/api/notes?id=heavy") << false << 3 << QByteArray("\"title\":\"Heavy notebook\"");
        QTest::newRow("the list page") << QStringLiteral("/api/notes") << false << 3
                                       << QByteArray("\"title\":\"Heavy notebook\"");
        QTest::newRow("the export") << QStringLiteral("/api/account/export") << false << 2
                                    << QByteArray("\"title\":\"Heavy notebook\"");
        QTest::newRow("storage") << QStringLiteral("/api/storage") << false << 3 << QByteArray("\"noteId\":\"heavy\"");
    }

    void largeNotebookReadsDoNotHoldOthersBack()
    {
        QFETCH(QString, path);
        QFETCH(bool, anonymous);
        QFETCH(int, readers);
        QFETCH(QByteArray, expected);
        static QString shareToken; // the heavy notebook is stored once for every row
        auto owner = signedIn(QStringLiteral("heavy@example.com"));
        QVERIFY(owner);
        if (shareToken.isEmpty()) {
            const QByteArray body
                = QJsonDocument(QJsonObject { { "noteId", "heavy" }, { "baseRevision", 0 },
                                    { "document", kavori::test::heavyNotebook(QStringLiteral("Heavy notebook")) } })
                      .toJson(QJsonDocument::Compact);
            QVERIFY(body.size() > 25 * megabyte);
            QCOMPARE(owner->send("PUT", QStringLiteral("/api/notes"), body, "application/json").status, 200);
            const auto link = owner->json(
                "POST", QStringLiteral("/api/notes/share"), { { "action", "link" }, { "noteId", "heavy" } });
            QCOMPARE(link.status, 200);
            shareToken = link.json.value(QStringLiteral("token")).toString();
        }
        auto other = signedIn(QStringLiteral("bystander@example.com"));
        QVERIFY(other);
        const QString target = path.contains(QLatin1String("%1")) ? path.arg(shareToken) : path;
        std::vector<std::unique_ptr<ServiceTestClient>> clients;
        for (int n = 0; n < readers; ++n) {
            clients.push_back(anonymous ? std::make_unique<ServiceTestClient>(*m_f.service)
                                        : signedIn(QStringLiteral("heavy@example.com")));
            QVERIFY(clients.back());
        }
        std::vector<std::unique_ptr<QNetworkReply>> replies;
        for (const auto& client : clients)
            replies.emplace_back(client->start("GET", target));
        othersAreAnsweredWhile(*other, replies, path);
        if (QTest::currentTestFailed())
            return;
        for (const auto& reply : replies) {
            QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
            QVERIFY(reply->readAll().contains(expected));
        }
    }

    // Sharing a notebook of millions of small values, previewing and accepting its link, trashing
    // it, listing the trash and restoring it: another caller goes on being answered meanwhile. Each
    // of these once read and parsed the whole notebook on the serving thread.
    void notebookSharingAndTrashDoNotHoldOthersBack_data()
    {
        QTest::addColumn<bool>("byOwner");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body"); // %1 stands for the share link's token
        QTest::addColumn<int>("callers");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("share link") << true << QByteArray("POST") << QStringLiteral("/api/notes/share")
                                    << QByteArray(R"({"action":"link","noteId":"many"})") << 1
                                    << QByteArray("\"token\":");
        QTest::newRow("preview, three times")
            << false << QByteArray("POST") << QStringLiteral("/api/notes/share")
            << QByteArray(R"({"action":"preview","token":"%1"})") << 3 << QByteArray("\"title\":\"Many values\"");
        QTest::newRow("accept") << false << QByteArray("POST") << QStringLiteral("/api/notes/share")
                                << QByteArray(R"({"action":"accept","token":"%1"})") << 1
                                << QByteArray("\"coverColor\":\"sage\"");
        QTest::newRow("trash") << true << QByteArray("DELETE") << QStringLiteral("/api/notes")
                               << QByteArray(R"({"noteId":"many"})") << 1 << QByteArray("\"ok\":true");
        QTest::newRow("trash list") << true << QByteArray("GET") << QStringLiteral("/api/notes/trash") << QByteArray()
                                    << 3 << QByteArray("\"title\":\"Many values\"");
        QTest::newRow("restore") << true << QByteArray("POST") << QStringLiteral("/api/notes/trash")
                                 << QByteArray(R"({"action":"restore","noteId":"many"})") << 1
                                 << QByteArray("\"ok\":true");
    }

    void notebookSharingAndTrashDoNotHoldOthersBack()
    {
        QFETCH(bool, byOwner);
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(int, callers);
        QFETCH(QByteArray, expected);
        const QString ownerEmail = QStringLiteral("many@example.com");
        const QString guestEmail = QStringLiteral("guest-of-many@example.com");
        static QByteArray shareToken; // the notebook is stored once for every row
        if (shareToken.isEmpty()) {
            auto owner = signedIn(ownerEmail);
            QVERIFY(owner);
            const QByteArray upload = manyValuesNotebookSave("many", "Many values");
            // Read and checked off the serving thread: on a loaded machine that can take a while.
            const std::unique_ptr<QNetworkReply> saved(
                owner->start("PUT", QStringLiteral("/api/notes"), upload, "application/json"));
            QVERIFY(QTest::qWaitFor([&] { return saved->isFinished(); }, 120000 * slowdown));
            QCOMPARE(saved->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
            const auto link = owner->json(
                "POST", QStringLiteral("/api/notes/share"), { { "action", "link" }, { "noteId", "many" } });
            QCOMPARE(link.status, 200);
            shareToken = link.json.value(QStringLiteral("token")).toString().toLatin1();
        }
        auto other = signedIn(QStringLiteral("bystander@example.com"));
        QVERIFY(other);
        std::vector<std::unique_ptr<ServiceTestClient>> clients;
        for (int n = 0; n < callers; ++n) {
            clients.push_back(signedIn(byOwner ? ownerEmail : guestEmail));
            QVERIFY(clients.back());
        }
        const QByteArray sent = QByteArray(body).replace("%1", shareToken);
        std::vector<std::unique_ptr<QNetworkReply>> replies;
        for (const auto& client : clients)
            replies.emplace_back(client->start(method, path, sent, sent.isEmpty() ? QByteArray() : "application/json"));
        othersAreAnsweredWhile(*other, replies, QString::fromLatin1(QTest::currentDataTag()));
        if (QTest::currentTestFailed())
            return;
        for (const auto& reply : replies) {
            QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
            QVERIFY(reply->readAll().contains(expected));
        }
    }

    // A share link's page is made once per revision and kept; a save shows on it at once, and a
    // notebook of endless text gives a page of bounded size.
    void sharePageFollowsTheRevisionAndIsBounded()
    {
        auto owner = signedIn(QStringLiteral("sharer@example.com"));
        QVERIFY(owner);
        QJsonArray pages;
        const QString words = QString(1000, u'w');
        for (int p = 0; p < 2000; ++p)
            pages.append(QJsonObject { { "id", QStringLiteral("p%1").arg(p) }, { "text", words } });
        QCOMPARE(owner
                     ->json("PUT", QStringLiteral("/api/notes"),
                         { { "noteId", "wordy" }, { "baseRevision", 0 },
                             { "document", QJsonObject { { "title", "First title" }, { "pages", pages } } } })
                     .status,
            200);
        const auto link
            = owner->json("POST", QStringLiteral("/api/notes/share"), { { "action", "link" }, { "noteId", "wordy" } });
        QCOMPARE(link.status, 200);
        const QString page = QStringLiteral("/invite/") + link.json.value(QStringLiteral("token")).toString();
        ServiceTestClient reader(*m_f.service);
        const auto first = reader.get(page);
        QCOMPARE(first.status, 200);
        QVERIFY(first.body.contains("<h1>First title</h1>"));
        QVERIFY(first.body.contains("The rest of this notebook is shown in the Kavori app."));
        QVERIFY2(first.body.size() < 1024 * 1024, qPrintable(QString::number(first.body.size())));
        QCOMPARE(reader.get(page).body, first.body);

        QCOMPARE(owner
                     ->json("PUT", QStringLiteral("/api/notes"),
                         { { "noteId", "wordy" }, { "baseRevision", 1 },
                             { "document", QJsonObject { { "title", "Second title" } } } })
                     .status,
            200);
        const auto second = reader.get(page);
        QCOMPARE(second.status, 200);
        QVERIFY(second.body.contains("<h1>Second title</h1>"));
        QVERIFY(!second.body.contains("The rest of this notebook"));
    }

    // An open live timer stream ends with its session and hears nothing sent after.
    void timerStreamEndsWithItsSession_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("signed out") << QStringLiteral("signout");
        QTest::newRow("device removed") << QStringLiteral("device");
        QTest::newRow("every device signed out") << QStringLiteral("revoke-all");
    }

    void timerStreamEndsWithItsSession()
    {
        QFETCH(QString, ending);
        const QString email = QStringLiteral("streamer@example.com");
        auto device = signedIn(email);
        auto other = signedIn(email);
        QVERIFY(device && other);
        std::unique_ptr<QNetworkReply> stream(device->start("GET", QStringLiteral("/api/focus-runtime/stream")));
        QByteArray heard;
        connect(stream.get(), &QNetworkReply::readyRead, stream.get(), [&] { heard += stream->readAll(); });
        QTRY_VERIFY_WITH_TIMEOUT(heard.contains("data:"), 5000);

        if (ending == u"signout") {
            const QString token = device->csrfToken();
            QCOMPARE(device->form(QStringLiteral("/api/auth/signout"), { { "csrfToken", token } }).status, 200);
        } else if (ending == u"device") {
            QString id;
            for (const QJsonValue& d :
                device->get(QStringLiteral("/api/account/devices")).json.value(QStringLiteral("devices")).toArray()) {
                if (d[QStringLiteral("current")].toBool())
                    id = d[QStringLiteral("id")].toString();
            }
            QVERIFY(!id.isEmpty());
            QCOMPARE(other->send("DELETE", QStringLiteral("/api/account/devices?id=") + id).status, 200);
        } else {
            QCOMPARE(other->json("POST", QStringLiteral("/api/account/sessions/revoke-all"), {}).status, 200);
            other = signedIn(email);
            QVERIFY(other);
        }
        QCOMPARE(other
                     ->json("PUT", QStringLiteral("/api/focus-runtime"),
                         { { "deviceId", "other" },
                             { "runtime", QJsonObject { { "status", "running" }, { "mode", "after-" + ending } } } })
                     .status,
            200);
        QTRY_VERIFY_WITH_TIMEOUT(stream->isFinished(), 5000);
        heard += stream->readAll();
        QVERIFY2(!heard.contains("after-" + ending.toLatin1()), heard.constData());
    }

    // A live timer stream is being answered, never idle: its address opening 260 kept-alive
    // connections, more than its share, closes idle ones and never the stream, which goes on
    // hearing updates. A request sent behind the stream on its connection waits for the stream's
    // end: it is never answered inside the stream's body, and as the stream's answer runs until
    // the connection closes (and says so), nothing is answered after it on that connection.
    void aLiveStreamIsNeverTakenForIdle()
    {
        rlimit own {};
        ::getrlimit(RLIMIT_NOFILE, &own);
        if (own.rlim_cur < 2048) {
            own.rlim_cur = std::min<rlim_t>(own.rlim_max, 2048);
            ::setrlimit(RLIMIT_NOFILE, &own);
        }
        if (own.rlim_cur < 1024)
            QSKIP("This test process may not open enough files.");
        const QString email = QStringLiteral("live@example.com");
        auto owner = signedIn(email);
        auto writer = signedIn(email);
        QVERIFY(owner && writer);
        const QByteArray cookie = sessionCookie(*owner);
        QVERIFY(!cookie.isEmpty());
        const QHostAddress from(QStringLiteral("127.0.0.7"));
        const QSslConfiguration tls = m_f.trustingTls();
        const QByteArray status = "GET /api/status HTTP/1.1\r\nHost: localhost\r\n\r\n";

        QSslSocket stream;
        stream.setSslConfiguration(tls);
        stream.bind(from);
        stream.connectToHostEncrypted(QStringLiteral("127.0.0.1"), m_f.service->port(), QStringLiteral("localhost"));
        QTRY_VERIFY_WITH_TIMEOUT(stream.isEncrypted(), 10000 * slowdown);
        QByteArray heard;
        connect(&stream, &QSslSocket::readyRead, &stream, [&] { heard += stream.readAll(); });
        stream.write(
            "GET /api/focus-runtime/stream HTTP/1.1\r\nHost: localhost\r\nCookie: " + cookie + "\r\n\r\n" + status);
        QTRY_VERIFY_WITH_TIMEOUT(heard.contains("data:"), 5000 * slowdown);
        QTest::qWait(200); // time enough for the request behind it, were it handed over
        QVERIFY2(heard.count("HTTP/1.1 ") == 1, heard.constData());

        constexpr int crowd = 260;
        constexpr int maxShaking = 32; // handshakes under way at once, so none outlasts its time
        std::vector<std::unique_ptr<QSslSocket>> kept;
        int answered = 0;
        int shaking = 0;
        for (int n = 0; n < crowd; ++n) {
            QVERIFY(QTest::qWaitFor([&] { return shaking < maxShaking; }, 10000 * slowdown));
            ++shaking;
            auto socket = std::make_unique<QSslSocket>();
            QSslSocket* s = socket.get();
            auto done = std::make_shared<bool>(false);
            const auto ended = [&shaking, done] {
                if (!std::exchange(*done, true))
                    --shaking;
            };
            s->setSslConfiguration(tls);
            connect(s, &QSslSocket::encrypted, s, [s, &status] { s->write(status); });
            connect(s, &QSslSocket::readyRead, s, [s, &answered, ended] {
                if (s->readAll().contains("\"overall\"")) {
                    ++answered;
                    ended();
                }
            });
            connect(s, &QSslSocket::disconnected, s, ended);
            s->bind(from);
            s->connectToHostEncrypted(QStringLiteral("127.0.0.1"), m_f.service->port(), QStringLiteral("localhost"));
            kept.push_back(std::move(socket));
        }
        QVERIFY(QTest::qWaitFor([&] { return shaking == 0; }, 30000 * slowdown));
        QTest::qWait(200);
        qInfo("a stream and %d connections from its address: %d answered, %lld still open, the stream %s", crowd,
            answered,
            qint64(std::count_if(
                kept.begin(), kept.end(), [](const auto& s) { return s->state() == QAbstractSocket::ConnectedState; })),
            stream.state() == QAbstractSocket::ConnectedState ? "open" : "closed");
        QCOMPARE(answered, crowd);
        QCOMPARE(stream.state(), QAbstractSocket::ConnectedState);
        // Live: it hears the next update.
        QCOMPARE(writer
                     ->json("PUT", QStringLiteral("/api/focus-runtime"),
                         { { "deviceId", "writer" },
                             { "runtime", QJsonObject { { "status", "running" }, { "mode", "after-the-crowd" } } } })
                     .status,
            200);
        QTRY_VERIFY_WITH_TIMEOUT(heard.contains("after-the-crowd"), 5000 * slowdown);
        // Ended with its session: the connection closes, and the request behind it was never answered.
        const QString token = owner->csrfToken();
        QCOMPARE(owner->form(QStringLiteral("/api/auth/signout"), { { "csrfToken", token } }).status, 200);
        QTRY_COMPARE_WITH_TIMEOUT(stream.state(), QAbstractSocket::UnconnectedState, 5000 * slowdown);
        heard += stream.readAll();
        QVERIFY2(heard.startsWith("HTTP/1.1 200 "), heard.left(200).constData());
        QVERIFY2(heard.count("HTTP/1.1 ") == 1, heard.constData());
        QVERIFY2(!heard.contains("\"overall\""), heard.constData());
    }

    // Thirty streams that stop reading while large timer updates go out: the service holds no
    // more than the latest update for each, so its memory stays small, and a stream that reads
    // hears the latest state.
    void slowTimerStreamReadersDoNotGrowTheService()
    {
        const QString email = QStringLiteral("slow@example.com");
        ServiceProgram program;
        QString error;
        QVERIFY2(program.start({ email }, {}, &error), qPrintable(error));
        auto writer = program.client();
        auto reader = program.client();
        auto silent = program.client();
        QCOMPARE(writer->signInWithPassword(email, password).status, 200);
        QCOMPARE(reader->signInWithPassword(email, password).status, 200);
        QCOMPARE(silent->signInWithPassword(email, password).status, 200);
        const QByteArray cookie = sessionCookie(*silent);
        QVERIFY(!cookie.isEmpty());

        std::vector<std::unique_ptr<QSslSocket>> stalled;
        for (int n = 0; n < 30; ++n) {
            auto socket = std::make_unique<QSslSocket>();
            socket->setReadBufferSize(16 * 1024); // and never read: the service's writes back up
            socket->setSslConfiguration(program.trusting());
            socket->connectToHostEncrypted(QStringLiteral("127.0.0.1"), program.port(), QStringLiteral("localhost"));
            QSslSocket* s = socket.get();
            connect(s, &QSslSocket::connected, s,
                [s] { s->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096); });
            connect(s, &QSslSocket::encrypted, s, [s, cookie] {
                s->write("GET /api/focus-runtime/stream HTTP/1.1\r\nHost: localhost\r\nCookie: " + cookie + "\r\n\r\n");
            });
            stalled.push_back(std::move(socket));
        }
        QTRY_VERIFY_WITH_TIMEOUT(std::all_of(stalled.begin(), stalled.end(),
                                     [](const auto& s) { return s->isEncrypted() && s->bytesToWrite() == 0; }),
            20000);
        std::unique_ptr<QNetworkReply> stream(reader->start("GET", QStringLiteral("/api/focus-runtime/stream")));
        QByteArray heard;
        connect(stream.get(), &QNetworkReply::readyRead, stream.get(), [&] { heard += stream->readAll(); });
        QTRY_VERIFY_WITH_TIMEOUT(heard.contains("data:"), 5000);
        QTest::qWait(500);
        const qint64 before = program.resident();
        program.resetPeak();

        constexpr int updates = 15;
        const QString note(900 * 1024, u'n');
        for (int n = 0; n < updates; ++n) {
            QCOMPARE(writer
                         ->json("PUT", QStringLiteral("/api/focus-runtime"),
                             { { "deviceId", "writer" },
                                 { "runtime",
                                     QJsonObject { { "status", "running" },
                                         { "mode", QStringLiteral("update-%1").arg(n) }, { "note", note } } } })
                         .status,
                200);
            QTest::qWait(50);
        }
        QTRY_VERIFY_WITH_TIMEOUT(heard.contains(QStringLiteral("update-%1").arg(updates - 1).toLatin1()), 20000);
        const qint64 peak = program.peak();
        qInfo("%d updates of %.1f MB to 30 stalled streams and one reader: the service held %.1f MB before, %.1f MB "
              "at most",
            updates, note.size() / double(megabyte), before / double(megabyte), peak / double(megabyte));
        QVERIFY2(ServiceProgram::peakIsSmall(peak, before), qPrintable(QString::number(peak)));
    }

    // A model that answers without end is cut off at the reply cap, and the service never holds
    // much more than the cap while reading.
    void endlessModelAnswersAreCutWhileReading()
    {
        const QString email = QStringLiteral("asker@example.com");
        FloodingModel model(600 * megabyte);
        ServiceProgram program;
        QString error;
        QVERIFY2(program.start({ email }, { QStringLiteral("--ai-endpoint"), model.url().toString() }, &error),
            qPrintable(error));
        auto client = program.client();
        QCOMPARE(client->signInWithPassword(email, password).status, 200);
        const qint64 before = program.resident();
        program.resetPeak();
        std::unique_ptr<QNetworkReply> reply(client->start(
            "POST", QStringLiteral("/api/ai/breakdown-task"), R"({"title":"Essay"})", "application/json"));
        QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 90000);
        const qint64 peak = program.peak();
        qInfo("the model sent %.1f MB before the service stopped reading; the service held %.1f MB before, %.1f MB "
              "at most",
            model.sent() / double(megabyte), before / double(megabyte), peak / double(megabyte));
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 502);
        QVERIFY2(model.sent() < 100 * megabyte, qPrintable(QString::number(model.sent())));
        QVERIFY2(ServiceProgram::peakIsSmall(peak, before), qPrintable(QString::number(peak)));
    }

    // An export of heavy notebooks, tens of megabytes each, holds about one notebook in the
    // service's memory at a time, however many values each holds: four of ink and pictures (over
    // a hundred megabytes), or two of eight million small values each, which a parse of the whole
    // text would hold several times over. Its text is still the whole export written compactly,
    // every notebook whole, as the client reads it.
    void largeExportHoldsOneNotebookAtATime_data()
    {
        QTest::addColumn<int>("notebooks");
        QTest::addColumn<int>("smallValues");
        QTest::newRow("ink and pictures") << 4 << 0;
        QTest::newRow("millions of small values") << 2 << 8'000'000;
    }
    void largeExportHoldsOneNotebookAtATime()
    {
        QFETCH(int, notebooks);
        QFETCH(int, smallValues);
        const QString email = QStringLiteral("exporter@example.com");
        ServiceProgram program;
        QString error;
        QVERIFY2(program.start({ email }, {}, &error), qPrintable(error));
        auto client = program.client();
        QCOMPARE(client->signInWithPassword(email, password).status, 200);
        // Each save and the export take seconds; on a loaded machine, many.
        const auto answered = [](QNetworkReply* started) {
            std::unique_ptr<QNetworkReply> reply(started);
            QElapsedTimer waited;
            waited.start();
            while (!reply->isFinished() && waited.elapsed() < 180000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            return std::pair { reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll() };
        };
        const auto title = [](int n) { return QStringLiteral("Heavy notebook %1").arg(n); };
        qint64 saved = 0;
        // A save of millions of values in one array is refused, as no notebook of the app holds
        // one: such notebooks are stored as an older service would have kept them.
        QSqlDatabase stored = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("export-test"));
        const auto closeStored = qScopeGuard([&stored] {
            stored.close();
            stored = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("export-test"));
        });
        stored.setDatabaseName(QDir(program.dataDir()).filePath(QStringLiteral("kavori.sqlite")));
        QVERIFY(stored.open());
        QSqlQuery q(stored);
        QVERIFY(q.exec(QStringLiteral("PRAGMA busy_timeout=5000")));
        for (int n = 0; n < notebooks; ++n) {
            const QByteArray noteId = "heavy-" + QByteArray::number(n);
            // Small values written as text: built as values here, they would take this process
            // gigabytes.
            const QByteArray body = smallValues > 0
                ? "{\"noteId\":\"" + noteId + "\",\"baseRevision\":0,\"document\":{\"pages\":[{\"id\":\"p0\","
                    + "\"strokes\":[{\"points\":[" + QByteArray("0,").repeated(smallValues - 1) + "0]}]}],\"title\":\""
                    + title(n).toUtf8() + "\"}}"
                : QJsonDocument(QJsonObject { { "noteId", QString::fromLatin1(noteId) }, { "baseRevision", 0 },
                                    { "document", kavori::test::heavyNotebook(title(n)) } })
                      .toJson(QJsonDocument::Compact);
            saved += body.size();
            if (smallValues == 0) {
                QCOMPARE(
                    answered(client->start("PUT", QStringLiteral("/api/notes"), body, "application/json")).first, 200);
                continue;
            }
            const QByteArray documentText = "{\"pages\":[{\"id\":\"p0\",\"strokes\":[{\"points\":["
                + QByteArray("0,").repeated(smallValues - 1) + "0]}]}],\"title\":\"" + title(n).toUtf8() + "\"}";
            QVERIFY(q.prepare(
                QStringLiteral("INSERT INTO notes (user_id, note_id, doc, revision, updated_at, updated_ms) "
                               "SELECT id, ?, ?, 1, '2026-12-01T10:00:00.000Z', ? FROM users WHERE email = ?")));
            q.addBindValue(QString::fromLatin1(noteId));
            q.addBindValue(QString::fromLatin1(documentText));
            q.addBindValue(1'796'112'000'000LL + n);
            q.addBindValue(email);
            QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
            QCOMPARE(q.numRowsAffected(), 1);
        }
        q.finish();
        // The saves leave the program's heap large; started again, it holds what the export takes.
        QVERIFY2(program.restart(&error), qPrintable(error));
        client = program.client();
        QCOMPARE(client->signInWithPassword(email, password).status, 200);
        const qint64 before = program.resident();
        program.resetPeak();
        const auto [status, exported] = answered(client->start("GET", QStringLiteral("/api/account/export")));
        const qint64 peak = program.peak();
        qInfo("an export of %.1f MB: the service held %.1f MB before, %.1f MB at most",
            exported.size() / double(megabyte), before / double(megabyte), peak / double(megabyte));
        QCOMPARE(status, 200);
        QVERIFY2(exported.size() > saved - notebooks * 100, qPrintable(QString::number(exported.size())));
        const QJsonDocument whole = QJsonDocument::fromJson(exported);
        QVERIFY(whole.isObject());
        QVERIFY(whole.toJson(QJsonDocument::Compact) == exported);
        const QJsonArray listed = whole.object().value(QStringLiteral("notebooks")).toArray();
        QCOMPARE(listed.size(), notebooks);
        for (int n = 0; n < notebooks; ++n) {
            // The latest saved first.
            const QJsonObject notebook = listed.at(n).toObject();
            QCOMPARE(notebook.value(QStringLiteral("title")).toString(), title(notebooks - 1 - n));
            const QJsonArray pages
                = notebook.value(QStringLiteral("document")).toObject().value(QStringLiteral("pages")).toArray();
            QCOMPARE(pages.size(), smallValues > 0 ? 1 : 34);
            if (smallValues > 0) {
                const QJsonObject stroke
                    = pages.at(0).toObject().value(QStringLiteral("strokes")).toArray().at(0).toObject();
                QCOMPARE(stroke.value(QStringLiteral("points")).toArray().size(), smallValues);
            }
        }
        QCOMPARE(whole.object().value(QStringLiteral("profile")).toObject().value(QStringLiteral("email")).toString(),
            email);
        QVERIFY2(peak > 0 && peak - (kavori::test::addressSanitizerOn ? before : 0) < 300 * megabyte,
            qPrintable(QString::number(peak)));
    }

    // Request bodies within their budgets keep the service's memory under its 400 MB bound, and
    // it gives back what they held once they are answered: notebook saves of millions of empty
    // objects (refused unread into values), alone and four at once; four saves past the size bound
    // and four sign-up forms of 33 MB, sent again after each refusal (each refused from its head);
    // and saves it takes, however their bodies are made: real notebooks, a title that is most of
    // the save, millions of numbers, four or eight at once from as many accounts. A save the
    // service has no room for yet is answered 503 and sent again, as the app does.
    void requestBodiesKeepTheServiceWithinItsBound_data()
    {
        QTest::addColumn<QByteArray>("request"); // method and path
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QString>("body"); // how it is made
        QTest::addColumn<int>("callers");
        QTest::addColumn<int>("accounts"); // the callers are signed in to, in turn
        QTest::addColumn<int>("rounds");
        // Each answer's status, one of these; four bodies of tens of megabytes at once may outlast
        // the time a request has to arrive on a loaded machine, and be refused for that.
        QTest::addColumn<QList<QByteArray>>("statuses");
        const QByteArray notes = "PUT /api/notes";
        const QList<QByteArray> saved { "200" };
        const QList<QByteArray> tooLarge { "413" };
        const QList<QByteArray> refused { "413", "408" };
        QTest::newRow("ten million empty objects") << notes << true << "empty" << 1 << 1 << 1 << tooLarge;
        QTest::newRow("four of them at once") << notes << true << "empty" << 4 << 1 << 1 << refused;
        QTest::newRow("four of 37 MB at once") << notes << true << "37 MB" << 4 << 1 << 1 << tooLarge;
        QTest::newRow("four sign-ups of 33 MB, three times")
            << QByteArray("POST /api/auth/signup") << false << "33 MB" << 4 << 1 << 3 << tooLarge;
        QTest::newRow("eight million small values in one array") << notes << true << "small" << 1 << 1 << 1 << tooLarge;
        QTest::newRow("a term of lecture pages in ink") << notes << true << "lectures" << 1 << 1 << 1 << saved;
        QTest::newRow("two heavy notebooks at once") << notes << true << "heavy" << 2 << 1 << 1 << saved;
        QTest::newRow("four saves of one long title at once") << notes << true << "title" << 4 << 1 << 1 << saved;
        QTest::newRow("four saves of 6.4 million numbers at once")
            << notes << true << "numbers" << 4 << 1 << 1 << saved;
        QTest::newRow("eight heavy notebooks from eight accounts at once")
            << notes << true << "heavy" << 8 << 8 << 1 << saved;
    }

    void requestBodiesKeepTheServiceWithinItsBound()
    {
        QFETCH(QByteArray, request);
        QFETCH(bool, signedIn);
        QFETCH(QString, body);
        QFETCH(int, callers);
        QFETCH(int, accounts);
        QFETCH(int, rounds);
        QFETCH(QList<QByteArray>, statuses);
        QStringList emails;
        for (int n = 0; n < accounts; ++n)
            emails.append(
                n == 0 ? QStringLiteral("bodies@example.com") : QStringLiteral("bodies%1@example.com").arg(n));
        ServiceProgram program;
        QString error;
        QVERIFY2(program.start(emails, {}, &error), qPrintable(error));
        QList<QByteArray> cookies;
        for (const QString& email : std::as_const(emails)) {
            auto client = program.client();
            QCOMPARE(client->signInWithPassword(email, password).status, 200);
            cookies.append(sessionCookie(*client));
            QVERIFY(!cookies.back().isEmpty());
        }
        // Each caller's body, told apart by the last character of its notebook's id.
        QByteArray sent;
        if (body == u"empty")
            sent = emptyObjectsSave("empty-0", 10'000'000);
        else if (body == u"small")
            sent = "{\"noteId\":\"small-0\",\"baseRevision\":0,\"document\":{\"pages\":[{\"id\":\"p0\","
                   "\"strokes\":[{\"points\":["
                + QByteArray("0,").repeated(8'000'000 - 1) + "0]}]}],\"title\":\"Small\"}}";
        else if (body == u"lectures")
            sent = lectureNotebookSave("lectures-0");
        else if (body == u"heavy")
            sent = QJsonDocument(QJsonObject { { "noteId", "heavy-0" }, { "baseRevision", 0 },
                                     { "document", kavori::test::heavyNotebook(QStringLiteral("Heavy")) } })
                       .toJson(QJsonDocument::Compact);
        else if (body == u"title") // 31.9 MB, nearly all of it the title
            sent = "{\"noteId\":\"title-0\",\"baseRevision\":0,\"document\":{\"title\":\"" + QByteArray(31'900'000, 't')
                + "\"}}";
        else if (body == u"numbers") // five pages of 1.28 million numbers each, 25.6 MB
            sent = "{\"noteId\":\"numbers-0\",\"baseRevision\":0,\"document\":{\"title\":\"Numbers\",\"pages\":["
                + QByteArray("{\"id\":\"p\",\"points\":[" + QByteArray("123,").repeated(1'280'000 - 1) + "123]},")
                      .repeated(5)
                      .chopped(1)
                + "]}}";
        else
            sent = QByteArray(body.section(u' ', 0, 0).toLongLong() * megabyte, ' ');
        const qsizetype idAt = sent.indexOf("-0\"", std::max<qsizetype>(sent.indexOf("\"noteId\":\""), 0)) + 1;
        const auto head = [&](int caller) {
            return request + " HTTP/1.1\r\nHost: localhost\r\nContent-Type: application/json\r\n"
                + (signedIn ? "Cookie: " + cookies[caller % accounts] + "\r\n" : QByteArray())
                + "Content-Length: " + QByteArray::number(sent.size()) + "\r\n\r\n";
        };
        const qint64 before = program.resident();
        program.resetPeak();
        QList<QByteArray> heard;
        int sentAgain = 0;
        for (int round = 0; round < rounds; ++round) {
            struct Caller {
                std::unique_ptr<QSslSocket> socket;
                QByteArray body;
                qint64 at = -1; // the head not sent yet
                QByteArray answer;
                QElapsedTimer waited; // since a 503
            };
            std::vector<Caller> sending(callers);
            for (int n = 0; n < callers; ++n) {
                sending[n].socket = connectTls(program.trusting(), program.port());
                sending[n].body = sent;
                if (idAt > 0)
                    sending[n].body[idAt] = char('0' + round * callers + n);
            }
            const auto encrypted = [](const Caller& c) { return c.socket->isEncrypted(); };
            QVERIFY(QTest::qWaitFor(
                [&] { return std::all_of(sending.begin(), sending.end(), encrypted); }, 10000 * slowdown));
            // Each body a piece at a time, as the service takes it, until it answers or closes;
            // sent again on a new connection when it has no room for it yet.
            const auto answered = [](const Caller& c) {
                return c.answer.contains("\r\n\r\n") || c.socket->state() != QAbstractSocket::ConnectedState;
            };
            const auto deferred = [](const Caller& c) { return c.answer.startsWith("HTTP/1.1 503"); };
            const auto retryAfter = [](const QByteArray& answer) {
                const qsizetype at = answer.indexOf("Retry-After: ");
                return at < 0 ? 1 : std::max(1, answer.mid(at + 13, answer.indexOf('\r', at) - at - 13).toInt());
            };
            QElapsedTimer clock;
            clock.start();
            while (clock.elapsed() < 180000 * slowdown) {
                bool done = true;
                for (int n = 0; n < callers; ++n) {
                    Caller& c = sending[n];
                    c.answer += c.socket->readAll();
                    // After the time the service asks for, as the app waits.
                    if (answered(c) && deferred(c) && signedIn && sentAgain < 200 && c.waited.isValid()
                        && c.waited.elapsed() >= retryAfter(c.answer) * 1000) {
                        ++sentAgain;
                        c.waited.invalidate();
                        c.socket = connectTls(program.trusting(), program.port());
                        QVERIFY(QTest::qWaitFor([&] { return encrypted(c); }, 10000 * slowdown));
                        c.at = -1;
                        c.answer.clear();
                    }
                    if (answered(c) && deferred(c) && signedIn && !c.waited.isValid())
                        c.waited.start();
                    done = done && answered(c) && !(deferred(c) && signedIn && sentAgain < 200);
                    if (answered(c))
                        continue;
                    if (c.at < 0) {
                        c.socket->write(head(n));
                        c.at = 0;
                    }
                    if (c.at >= c.body.size()
                        || c.socket->bytesToWrite() + c.socket->encryptedBytesToWrite() >= megabyte)
                        continue;
                    const qint64 piece = std::min<qint64>(megabyte, c.body.size() - c.at);
                    c.socket->write(c.body.constData() + c.at, piece);
                    c.at += piece;
                }
                if (done)
                    break;
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            }
            for (Caller& c : sending) {
                c.answer += c.socket->readAll();
                heard.append(c.answer.mid(9, 3));
            }
        }
        const qint64 peak = program.peak();
        // Given back once answered: the service's work after its answers (freeing, trimming) and
        // the refused connections' last second have time to end.
        QTest::qWait(3000);
        const qint64 after = program.resident();
        qInfo("%d × %d bodies of %.1f MB (%d sent again): answered %s; the service held %.1f MB before, %.1f MB at "
              "most, %.1f MB after",
            rounds, callers, sent.size() / double(megabyte), sentAgain, heard.join(' ').constData(),
            before / double(megabyte), peak / double(megabyte), after / double(megabyte));
        QCOMPARE(heard.size(), callers * rounds);
        for (const QByteArray& status : std::as_const(heard))
            QVERIFY2(statuses.contains(status), heard.join(' ').constData());
        const qint64 sanitizer = kavori::test::addressSanitizerOn ? before : 0;
        QVERIFY2(peak > 0 && peak - sanitizer < 400 * megabyte, qPrintable(QString::number(peak)));
        QVERIFY2(after - before < 100 * megabyte, qPrintable(QString::number(after)));
        QCOMPARE(program.client()->get(QStringLiteral("/api/status")).status, 200);
        // What was saved reads back whole.
        if (statuses == QList<QByteArray> { "200" }) {
            auto reader = program.client();
            QCOMPARE(reader->signInWithPassword(emails.front(), password).status, 200);
            const QByteArray id
                = QJsonDocument::fromJson(sent).object().value(QStringLiteral("noteId")).toString().toUtf8();
            const auto back = reader->get(QStringLiteral("/api/notes?id=") + QString::fromUtf8(id));
            QCOMPARE(back.status, 200);
            QCOMPARE(back.json["note"].toObject()["document"].toObject(),
                QJsonDocument::fromJson(sent).object().value(QStringLiteral("document")).toObject());
        }
    }

    // Wrong authenticator codes from a stolen session lock that session out, never the owner's
    // own sign-in with the right code.
    void stolenSessionCannotLockTheOwnerOut()
    {
        const QString email = QStringLiteral("owner2fa@example.com");
        const QString secret = QStringLiteral("JBSWY3DPEHPK3PXP");
        QString error;
        QVERIFY2(
            m_f.service->addPasswordUser(email, password, QStringLiteral("Owner"), false, &error), qPrintable(error));
        QVERIFY(m_f.service->setAuthenticatorSecret(email, secret));
        const auto codeNow = [&] { return kavori::service::totp::code(secret, qint64(m_f.clock.now().unixSeconds())); };
        const auto wrong = [&] { return codeNow() == u"123456" ? QStringLiteral("654321") : QStringLiteral("123456"); };

        ServiceTestClient thief(*m_f.service);
        QCOMPARE(thief.signInWithPassword(email, password, codeNow()).status, 200);
        int lastStatus = 0;
        for (int n = 0; n < 15; ++n)
            lastStatus = thief.json("DELETE", QStringLiteral("/api/account/totp"), { { "code", wrong() } }).status;
        QCOMPARE(lastStatus, 429);
        m_f.clock.advance(std::chrono::seconds(31));
        // The stolen session stays locked, even with the right code.
        QCOMPARE(thief.json("DELETE", QStringLiteral("/api/account/totp"), { { "code", codeNow() } }).status, 429);

        m_f.clock.advance(std::chrono::seconds(31));
        ServiceTestClient owner(*m_f.service);
        QCOMPARE(owner.signInWithPassword(email, password, codeNow()).status, 200);
        // And the owner's own session may still change its settings.
        m_f.clock.advance(std::chrono::seconds(31));
        QCOMPARE(owner.json("DELETE", QStringLiteral("/api/account/totp"), { { "code", codeNow() } }).status, 200);
    }

    // Wrong passwords at other accounts, forty of them from the owner's own address (every caller
    // of this service may share the loopback address), never hold back the owner's right password
    // or a fresh e-mailed code.
    void guessesAtOtherAccountsNeverLockOutTheOwner_data()
    {
        QTest::addColumn<QString>("ownerWay");
        QTest::newRow("right password") << "password";
        QTest::newRow("fresh code") << "code";
    }

    void guessesAtOtherAccountsNeverLockOutTheOwner()
    {
        QFETCH(QString, ownerWay);
        const QString email = QStringLiteral("sprayed-%1@example.com").arg(ownerWay);
        QString error;
        QVERIFY2(
            m_f.service->addPasswordUser(email, password, QStringLiteral("Sprayed"), false, &error), qPrintable(error));
        ServiceTestClient sprayer(*m_f.service);
        const auto errorOf = [](const ServiceTestClient::Reply& r) {
            return QUrlQuery(QUrl(r.json.value(QStringLiteral("url")).toString()))
                .queryItemValue(QStringLiteral("error"));
        };
        QStringList heard;
        for (int n = 0; n < 40; ++n)
            heard << errorOf(sprayer.signInWithPassword(
                QStringLiteral("victim%1-%2@example.com").arg(n).arg(ownerWay), QStringLiteral("Summer2026!")));
        ServiceTestClient owner(*m_f.service);
        if (ownerWay == u"password") {
            QCOMPARE(owner.signInWithPassword(email, password).status, 200);
        } else {
            QCOMPARE(
                owner.json("POST", QStringLiteral("/api/auth/send-login-otp"), { { "email", email } }).status, 200);
            QCOMPARE(owner.signInWithCode(email, m_f.service->lastEmailCode(email)).status, 200);
        }
        // Each wrong password was simply wrong.
        QCOMPARE(heard, QStringList(40, QStringLiteral("CredentialsSignin")));
    }

    // A flood of anonymous password sign-ins, for addresses without accounts, never holds another
    // caller: the passwords are checked off the serving thread, so the serving thread spends far
    // less than the flood's hashing (each check, a decoy's too, costs what one hash here costs),
    // and past a caller's share a try hears "rate_limited" at once, unhashed.
    void anonymousSignInFloodsNeverHoldOthers()
    {
        auto other = signedIn(QStringLiteral("waiting@example.com"));
        QVERIFY(other);
        qint64 cpu = kavori::test::ServingThreadTurns::threadCpuMicroseconds();
        (void)kavori::service::passwords::hash(QStringLiteral("correct horse"));
        const qint64 oneHash = kavori::test::ServingThreadTurns::threadCpuMicroseconds() - cpu;
        constexpr int sprayers = 4;
        constexpr int triesEach = 10;
        std::vector<std::unique_ptr<ServiceTestClient>> clients;
        std::vector<QString> tokens;
        for (int n = 0; n < sprayers; ++n) {
            clients.push_back(std::make_unique<ServiceTestClient>(*m_f.service));
            tokens.push_back(clients.back()->csrfToken());
            QVERIFY(!tokens.back().isEmpty());
        }
        cpu = kavori::test::ServingThreadTurns::threadCpuMicroseconds();
        std::vector<std::unique_ptr<QNetworkReply>> replies;
        for (int n = 0; n < sprayers * triesEach; ++n) {
            QUrlQuery form;
            form.addQueryItem(QStringLiteral("email"), QStringLiteral("nobody%1@example.com").arg(n));
            form.addQueryItem(QStringLiteral("password"), QStringLiteral("Summer2026!"));
            form.addQueryItem(QStringLiteral("csrfToken"), tokens[n % sprayers]);
            replies.emplace_back(clients[n % sprayers]->start("POST", QStringLiteral("/api/auth/callback/credentials"),
                form.toString(QUrl::FullyEncoded).toUtf8(), "application/x-www-form-urlencoded"));
        }
        othersAreAnsweredWhile(*other, replies, QStringLiteral("anonymous sign-ins"));
        if (QTest::currentTestFailed())
            return;
        const qint64 serving = kavori::test::ServingThreadTurns::threadCpuMicroseconds() - cpu;
        QMap<QString, int> heard;
        for (const auto& reply : replies) {
            QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 401);
            const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
            ++heard[QUrlQuery(QUrl(answer.value(QStringLiteral("url")).toString()))
                        .queryItemValue(QStringLiteral("error"))];
        }
        qInfo("one hash takes %lld ms; %zu anonymous sign-ins took the serving thread %lld ms; %d wrong, %d held back",
            oneHash / 1000, replies.size(), serving / 1000, heard.value(QStringLiteral("CredentialsSignin")),
            heard.value(QStringLiteral("rate_limited")));
        QCOMPARE(heard.value(QStringLiteral("CredentialsSignin")) + heard.value(QStringLiteral("rate_limited")),
            int(replies.size()));
        QVERIFY(heard.value(QStringLiteral("CredentialsSignin")) > 0);
        QVERIFY(heard.value(QStringLiteral("rate_limited")) > 0);
        QVERIFY2(serving < qint64(replies.size()) * oneHash / 2, qPrintable(QString::number(serving)));
    }

    // Twenty loopback addresses send password sign-ins for e-mail addresses without accounts
    // without pause, one kept-alive connection each; meanwhile the owner's device, which signed in
    // before and sends its token, signs in every time: its checks have a lane of their own, ahead
    // of every stranger's. Past their bound the flood's decoys are no longer hashed, so the
    // owner's right password from a new device signs in too. The flood hears what any wrong
    // password hears, or "rate_limited".
    void aKnownDeviceSignsInThroughAFloodOfSignInsForAddressesWithoutAccounts()
    {
        const QString email = QStringLiteral("flooded-owner@example.com");
        QString error;
        QVERIFY2(
            m_f.service->addPasswordUser(email, password, QStringLiteral("Owner"), false, &error), qPrintable(error));
        ServiceTestClient owner(*m_f.service);
        const auto signIn = [&](const QString& deviceToken) {
            QMap<QString, QString> fields { { QStringLiteral("email"), email },
                { QStringLiteral("password"), password }, { QStringLiteral("csrfToken"), owner.csrfToken() },
                { QStringLiteral("json"), QStringLiteral("true") } };
            if (!deviceToken.isEmpty())
                fields.insert(QStringLiteral("deviceToken"), deviceToken);
            return owner.form(QStringLiteral("/api/auth/callback/credentials"), fields);
        };
        const QString deviceToken = signIn({}).json.value(QStringLiteral("deviceToken")).toString();
        QVERIFY(!deviceToken.isEmpty());

        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setCaCertificates(QSslCertificate::fromPath(m_f.service->caCertificatePath()));
        SignInFlood flood(tls, m_f.service->port(), 20, 400);
        // The flood in full swing: its addresses have heard sixty wrong passwords.
        QTRY_VERIFY_WITH_TIMEOUT(flood.heard().value(QStringLiteral("CredentialsSignin")) >= 60, 60000 * slowdown);
        const QMap<QString, int> before = flood.heard();
        constexpr int ownerTries = 8;
        const auto outcome = [](const ServiceTestClient::Reply& reply) {
            return reply.status == 200 ? QStringLiteral("signed in")
                                       : QUrlQuery(QUrl(reply.json.value(QStringLiteral("url")).toString()))
                                             .queryItemValue(QStringLiteral("error"));
        };
        QStringList ownerHeard;
        QStringList newDeviceHeard;
        for (int n = 0; n < ownerTries; ++n) {
            ownerHeard << outcome(signIn(deviceToken));
            // A new device of the owner's is no stranger's flood either: its check waits behind none.
            if (n % 2 == 0)
                newDeviceHeard << outcome(signIn({}));
        }
        const int duringOwner = flood.answered();
        flood.stop();
        const auto during = [&](const QString& error) { return flood.heard().value(error) - before.value(error); };
        qInfo("the flood had %d answers; while the owner signed in, %d wrong and %d held back; the owner's device "
              "heard %s; a new device %s",
            duringOwner, during(QStringLiteral("CredentialsSignin")), during(QStringLiteral("rate_limited")),
            qPrintable(ownerHeard.join(QStringLiteral(", "))), qPrintable(newDeviceHeard.join(QStringLiteral(", "))));
        QCOMPARE(ownerHeard, QStringList(ownerTries, QStringLiteral("signed in")));
        QCOMPARE(newDeviceHeard, QStringList(ownerTries / 2, QStringLiteral("signed in")));
        QCOMPARE(flood.heard().value(QStringLiteral("CredentialsSignin"))
                + flood.heard().value(QStringLiteral("rate_limited")),
            flood.answered());
    }

    // Sign-ins for e-mail addresses without accounts from one address are checked against a decoy
    // hash a few times in the quarter hour; past that they are answered as wrong passwords are,
    // without hashing, so forty of them cost the service far less than forty hashes. Each heard
    // what a wrong password for a real account hears, and the owner's right password from the
    // same address still signs in.
    void signInsForAddressesWithoutAccountsHashBoundedly()
    {
        const QString email = QStringLiteral("bounded-owner@example.com");
        QString error;
        QVERIFY2(
            m_f.service->addPasswordUser(email, password, QStringLiteral("Owner"), false, &error), qPrintable(error));
        const auto processCpu = [] {
            timespec t {};
            clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
            return qint64(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
        };
        qint64 cpu = kavori::test::ServingThreadTurns::threadCpuMicroseconds();
        (void)kavori::service::passwords::hash(QStringLiteral("correct horse"));
        const qint64 oneHash = kavori::test::ServingThreadTurns::threadCpuMicroseconds() - cpu;
        ServiceTestClient stranger(*m_f.service);
        const auto errorOf = [](const ServiceTestClient::Reply& r) {
            return QUrlQuery(QUrl(r.json.value(QStringLiteral("url")).toString()))
                .queryItemValue(QStringLiteral("error"));
        };
        QCOMPARE(errorOf(stranger.signInWithPassword(email, QStringLiteral("Summer2026!"))),
            QStringLiteral("CredentialsSignin"));
        constexpr int tries = 40;
        QStringList heard;
        cpu = processCpu();
        for (int n = 0; n < tries; ++n)
            heard << errorOf(stranger.signInWithPassword(
                QStringLiteral("nobody-bounded%1@example.com").arg(n), QStringLiteral("Summer2026!")));
        const qint64 spent = processCpu() - cpu;
        qInfo("one hash takes %lld ms; %d sign-ins for addresses without accounts took %lld ms of processor time",
            oneHash / 1000, tries, spent / 1000);
        QCOMPARE(heard, QStringList(tries, QStringLiteral("CredentialsSignin")));
        QVERIFY2(spent < tries / 2 * oneHash, qPrintable(QString::number(spent)));
        QCOMPARE(stranger.signInWithPassword(email, password).status, 200);
    }
};

QTEST_GUILESS_MAIN(TestServiceHostile)
#include "TestServiceHostile.moc"
