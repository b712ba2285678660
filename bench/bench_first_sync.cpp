// The first sync as a user meets it: the account service in a process of its own (the
// kavori-service program), the workspace read from its file as the app reads it, and the time from
// "Sign in" to the end of the first pass, the save that ends it included. One process is one
// sample, so a script can run the build before and the build after in turn.
//
//   bench_first_sync --prepare DIR
//       fills an account (1,000 tasks, 2,000 focus rounds, the heavy workspace's notebooks) in
//       DIR/service and writes the heavy workspace file DIR/heavy.json as the app saves it.
//   bench_first_sync --run held|fresh DIR SERVICE_PROGRAM
//       copies DIR/service, starts SERVICE_PROGRAM on the copy and signs in: `held` on a device
//       holding the heavy workspace, `fresh` on a device with no workspace file. Prints one line of
//       name=value pairs: the whole sign-in (total_ms), the password check and profile before the
//       first pass (signed_in_ms), the first tasks in the workspace (first_tasks_ms), the pass
//       itself (pass_ms) and the main thread's CPU time (cpu_ms).
#include "HeavyWorkspace.h"
#include "ThreadCpuClock.h"
#include "core/account/AccountSession.h"
#include "core/cloud/CloudAPI.h"
#include "core/kit/CloudHelpers.h"
#include "core/notes/CloudNotePayload.h"
#include "core/workspace/Workspace.h"
#include "service/server/LocalService.h"
#include "tests/support/InMemorySessionVault.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

using namespace kavori;

namespace {

const QString email = QStringLiteral("bench@example.com");
const QString password = QStringLiteral("correct horse battery");

template <class T> QCoro::Task<std::optional<T>> optionally(QCoro::Task<T> task)
{
    co_return co_await std::move(task);
}

template <class T> T run(QCoro::Task<T>&& task)
{
    return *QCoro::waitFor(optionally(std::move(task)));
}

// With KAVORI_BENCH_TRACE set, each request's start and end on stderr, in ms from the first.
class TracingNetwork final : public QNetworkAccessManager {
protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* outgoingData) override
    {
        QNetworkReply* reply = QNetworkAccessManager::createRequest(op, request, outgoingData);
        if (!qEnvironmentVariableIsSet("KAVORI_BENCH_TRACE"))
            return reply;
        if (!m_clock.isValid())
            m_clock.start();
        const double began = double(m_clock.nsecsElapsed()) / 1e6;
        const QString what = request.url().toString(QUrl::RemoveScheme | QUrl::RemoveAuthority);
        connect(reply, &QNetworkReply::finished, this, [this, reply, began, what] {
            std::fprintf(stderr, "%8.1f %8.1f %9lld %s\n", began, double(m_clock.nsecsElapsed()) / 1e6,
                reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(), qPrintable(what));
        });
        return reply;
    }

private:
    QElapsedTimer m_clock;
};

bool copyFolder(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(source));
        QDir().mkpath(QFileInfo(target).path());
        if (!QFile::copy(source, target))
            return false;
    }
    return true;
}

int prepare(const QString& dir)
{
    QString error;
    service::LocalService service(service::LocalService::Options { QDir(dir).filePath("service") });
    if (!service.start(&error) || !service.addPasswordUser(email, password, "Bench", false, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    QNetworkAccessManager network;
    QFile ca(service.caCertificatePath());
    ca.open(QIODevice::ReadOnly);
    CloudAPI api(service.baseUrl(), &network, std::make_shared<test::InMemorySessionVault>(),
        CloudEnvironment { nullptr, nullptr, QSslCertificate::fromData(ca.readAll(), QSsl::Pem), "1.0.0" });
    if (!run(api.signInWithPassword(email, password, {}))) {
        std::fprintf(stderr, "sign-in failed\n");
        return 1;
    }
    auto post = [&](const QString& path, const char* method, const QJsonObject& body) {
        const CloudResult<QJsonValue> reply = run(api.json(path, method, body));
        if (!reply)
            std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(errorDescription(reply.error())));
        return bool(reply);
    };
    for (int i = 0; i < 1000; ++i) {
        if (!post("/api/tasks", "POST",
                QJsonObject { { "title", QStringLiteral("Task %1").arg(i) }, { "project", "Bench" } }))
            return 1;
    }
    const Instant start = Instant::fromUnixSeconds(QDateTime::currentSecsSinceEpoch() - 2000 * 3600.0);
    for (int i = 0; i < 2000; ++i) {
        const Instant began { start.seconds + i * 3600.0 };
        if (!post("/api/focus-sessions", "POST",
                QJsonObject {
                    { "startedAt", cloudDate(began) }, { "endedAt", cloudDate(Instant { began.seconds + 1500 }) } }))
            return 1;
    }
    const WorkspaceSnapshot heavy = bench::heavyWorkspace();
    for (const Notebook& notebook : heavy.notebooks) {
        if (!post("/api/notes", "PUT", buildCloudNotePayload(notebook, {})))
            return 1;
    }
    // The file as the app saves it.
    Workspace ws(QDir(dir).filePath("heavy.json"), Clock::system());
    ws.setData(heavy);
    ws.persist();
    ws.waitForSaves();
    return ws.saveError() ? 1 : 0;
}

int runOnce(const QString& kind, const QString& dir, const QString& serviceProgram)
{
    QTemporaryDir temp;
    const QString data = temp.filePath("service");
    if (!copyFolder(QDir(dir).filePath("service"), data)) {
        std::fprintf(stderr, "cannot copy the service's data\n");
        return 1;
    }
    // A free port: taken and let go at once, as the service binds it a moment later.
    quint16 port = 0;
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        port = probe.serverPort();
    }
    QProcess service;
    service.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    service.start(serviceProgram, { "--data", data, "--port", QString::number(port) });
    QByteArray banner;
    while (!banner.contains("CA to trust") && service.waitForReadyRead(20000))
        banner += service.readAllStandardOutput();
    if (!banner.contains("CA to trust")) {
        std::fprintf(stderr, "the service did not start\n");
        return 1;
    }
    QFile ca(QDir(data).filePath("tls/ca.pem"));
    ca.open(QIODevice::ReadOnly);

    QString path = temp.filePath("workspace.json");
    if (kind == QLatin1String("held"))
        QFile::copy(QDir(dir).filePath("heavy.json"), path);
    // As the app opens it: what comes before the heavy parts at once, the rest on a thread.
    Workspace ws(path, Workspace::Loading::heavyPartsLater, Clock::system());
    bool loaded = false;
    ws.finishLoadingInBackground([&] { loaded = true; });
    while (!loaded)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);

    TracingNetwork network;
    network.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    CloudAPI api(QUrl(QStringLiteral("https://localhost:%1").arg(port)), &network,
        std::make_shared<test::InMemorySessionVault>(),
        CloudEnvironment { nullptr, nullptr, QSslCertificate::fromData(ca.readAll(), QSsl::Pem), "1.0.0" });
    AccountSession session(api, ws);

    QElapsedTimer clock;
    double signedInMs = -1, firstTasksMs = -1;
    const std::size_t tasksBefore = ws.data().tasks.size();
    QObject::connect(&session, &AccountSession::userChanged, [&] {
        if (signedInMs < 0)
            signedInMs = double(clock.nsecsElapsed()) / 1e6;
    });
    QObject::connect(&ws, &Workspace::dataChanged, [&] {
        if (firstTasksMs < 0 && ws.data().tasks.size() > tasksBefore)
            firstTasksMs = double(clock.nsecsElapsed()) / 1e6;
    });
    double passStartedMs = -1;
    QObject::connect(&session, &AccountSession::syncStateChanged, [&] {
        if (passStartedMs < 0 && session.syncState().isSyncing())
            passStartedMs = double(clock.nsecsElapsed()) / 1e6;
    });
    const double cpu0 = bench::threadCpuMs();
    clock.start();
    const bool ok = run(session.signInWithPassword(email, password, {}));
    const double totalMs = double(clock.nsecsElapsed()) / 1e6;
    const double cpuMs = bench::threadCpuMs() - cpu0;
    service.terminate();
    service.waitForFinished(5000);
    if (!ok) {
        std::fprintf(stderr, "sign-in failed\n");
        return 1;
    }
    std::printf("kind=%s total_ms=%.1f signed_in_ms=%.1f first_tasks_ms=%.1f pass_ms=%.1f cpu_ms=%.1f tasks=%zu "
                "records=%zu notebooks=%zu\n",
        qPrintable(kind), totalMs, signedInMs, firstTasksMs, passStartedMs < 0 ? -1.0 : totalMs - passStartedMs, cpuMs,
        ws.data().tasks.size(), ws.data().records.size(), ws.data().notebooks.size());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QLatin1String("--prepare"))
        return prepare(args[2]);
    if (args.size() == 5 && args[1] == QLatin1String("--run"))
        return runOnce(args[2], args[3], args[4]);
    std::fprintf(stderr, "usage: bench_first_sync --prepare DIR | --run held|fresh DIR SERVICE_PROGRAM\n");
    return 2;
}
