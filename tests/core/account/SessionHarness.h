#pragma once

#include "core/account/AccountSession.h"
#include "core/cloud/CloudAPI.h"
#include "core/workspace/Workspace.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FaultyNetwork.h"
#include "tests/support/FixedDeviceInfo.h"
#include "tests/support/InMemorySessionVault.h"
#include "tests/support/ScriptedServer.h"
#include "tests/support/TempDir.h"

#include <QCoroTask>
#include <QJsonDocument>
#include <QTest>
#include <memory>

namespace kavori::test {

template <class T> QCoro::Task<std::optional<T>> optionally(QCoro::Task<T> task)
{
    co_return co_await std::move(task);
}

// Runs a coroutine to its end in a local event loop.
template <class T> T run(QCoro::Task<T>&& task)
{
    if constexpr (std::is_void_v<T>) {
        QCoro::waitFor(std::move(task));
    } else {
        return *QCoro::waitFor(optionally(std::move(task)));
    }
}

// Starts a coroutine and lets it run on its own (as a callback's task would).
inline TaskHandle detach(std::function<QCoro::Task<>()> work)
{
    return TaskHandle::start([work = std::move(work)](std::stop_token) -> QCoro::Task<> { co_await work(); });
}

inline CloudUser testUser()
{
    return CloudUser { QStringLiteral("u1"), QStringLiteral("Ada"), QStringLiteral("ada@example.com"), std::nullopt,
        std::nullopt };
}

inline QByteArray jsonText(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// A service task in wire form with a 24-digit id made from n.
inline QJsonObject wireTask(
    int n, const QString& title, const QString& updatedAt = QStringLiteral("2025-01-01T00:00:00.000Z"))
{
    return QJsonObject { { QStringLiteral("_id"), QStringLiteral("%1").arg(n, 24, 10, QLatin1Char('0')) },
        { QStringLiteral("title"), title }, { QStringLiteral("project"), QStringLiteral("Inbox") },
        { QStringLiteral("priority"), QStringLiteral("medium") }, { QStringLiteral("completed"), false },
        { QStringLiteral("updatedAt"), updatedAt } };
}

inline QString objectId(int n)
{
    return QStringLiteral("%1").arg(n, 24, 10, QLatin1Char('0'));
}

// A session against a scripted server: a workspace on a temporary file, a fake clock, an
// in-memory saved session and the client going through a network that can be made to fail.
class SessionHarness {
public:
    TempDir dir;
    ScriptedServer server;
    FakeClock clock;
    FaultyNetwork network;
    std::shared_ptr<test::InMemorySessionVault> vault = std::make_shared<test::InMemorySessionVault>();
    // The vault the client reads when a test sets one before start(); the in-memory one otherwise.
    std::shared_ptr<SessionVault> clientVault;
    std::unique_ptr<CloudAPI> api;
    std::unique_ptr<Workspace> ws;
    std::unique_ptr<AccountSession> session;

    // The workspace file's path, once the saves under way are in it: whoever asks reads the file.
    QString workspacePath() const
    {
        if (ws)
            ws->waitForSaves();
        return dir.filePath(QStringLiteral("workspace.json"));
    }

    // The session's tasks sleep on this harness's clock: they end before it goes.
    ~SessionHarness()
    {
        if (session)
            stopTasks(*session);
    }

    static void stopTasks(AccountSession& s)
    {
        const TaskHandle tasks[] = { s.syncLoopTask(), s.runtimeStreamTask(), s.debouncedSyncTask() };
        for (const TaskHandle& t : tasks)
            t.cancel();
        const bool ended = QTest::qWaitFor(
            [&] {
                return std::none_of(
                    std::begin(tasks), std::end(tasks), [](const TaskHandle& t) { return t.isRunning(); });
            },
            5000);
        if (!ended)
            qWarning("a session task did not end after cancellation");
    }

    // Starts the server; then the client, workspace and session with a saved user or without.
    bool start(bool savedUser, const WorkspaceSnapshot& initial = WorkspaceSnapshot())
    {
        QString error;
        if (!server.start(&error)) {
            qWarning() << error;
            return false;
        }
        if (!api)
            makeApi();
        if (savedUser && !api->remember(testUser()))
            return false;
        {
            Workspace seed(workspacePath(), clock);
            seed.setData(initial);
            seed.persist();
        }
        ws = std::make_unique<Workspace>(workspacePath(), clock);
        session = std::make_unique<AccountSession>(*api, *ws);
        return true;
    }

    void makeApi()
    {
        api = std::make_unique<CloudAPI>(server.origin(), &network, clientVault ? clientVault : vault,
            CloudEnvironment {
                &clock, std::make_shared<FixedDeviceInfo>(), server.authorities(), QStringLiteral("1.0.0") });
    }

    // Paths the server saw, with their queries.
    QStringList targets() const
    {
        QStringList list;
        for (const auto& s : server.seen)
            list << QString::fromLatin1(s.method) + QLatin1Char(' ') + s.target;
        return list;
    }

    // A plain service: empty task list at version "v1", no statistics, a session that is valid.
    void serveEmptyAccount()
    {
        server.onJson(
            QStringLiteral("/api/auth/session"), 200, R"({"user":{"id":"u1","name":"Ada","email":"ada@example.com"}})");
        server.onJson(QStringLiteral("/api/tasks/version"), 200, R"({"version":"v1"})");
        server.onJson(QStringLiteral("/api/tasks"), 200, R"({"tasks":[],"version":"v1"})");
        server.onJson(QStringLiteral("/api/focus-sessions"), 200, R"({"sessions":[]})");
        server.onJson(QStringLiteral("/api/focus-sessions/stats"), 200, R"({"focusToday":0,"streak":0})");
        server.onJson(QStringLiteral("/api/account"), 200, R"({"user":{"name":"Ada"}})");
        server.onJson(QStringLiteral("/api/premium/status"), 200, R"({"plan":"free"})");
        server.onJson(QStringLiteral("/api/account/devices"), 200, R"({"ok":true})");
        server.onJson(QStringLiteral("/api/auth/csrf"), 200, R"({"csrfToken":"t"})");
        server.onJson(QStringLiteral("/api/auth/signout"), 200, R"({"url":"https://localhost/"})");
    }

    // Lets queued and network events run until cond holds or the time is up.
    template <class Cond> bool waitFor(Cond cond, int ms = 5000) { return QTest::qWaitFor(cond, ms); }
};

} // namespace kavori::test
