#pragma once

// Several devices of one user, each with its own workspace file, saved session and account
// session, against one in-process local service. Every device reaches the service through its
// own network, where a seeded fault injector can fail requests the way real connections do; all
// devices share one controllable clock. After a run the fleet is brought to rest with faults off
// and checked for convergence: every device and the service hold the same data, nothing lost and
// nothing doubled.
#include "FakeClock.h"
#include "FaultyNetwork.h"
#include "LocalService.h"
#include "SessionHarness.h"
#include "TempDir.h"
#include "account/AccountSession.h"
#include "cloud/CloudHelpers.h"
#include "cloud/FileSessionVault.h"
#include "cloud/RecordConversion.h"
#include "workspace/Workspace.h"

#include <QFile>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <memory>
#include <vector>

namespace kavori::test {

// Faults between one device and the service, chosen by a seeded generator: refused connections,
// 500s, connections reset before the answer, answers lost after the service applied the write,
// time-outs and late answers. The live event stream is left alone (it reconnects by itself).
class FaultInjector {
public:
    FaultInjector(double share, quint32 seed)
        : m_share(share)
        , m_random(seed)
    {
    }

    void setShare(double share) { m_share = share; }
    double share() const { return m_share; }
    int injected = 0;
    int lostAfterApplied = 0;

    FaultyNetwork::Fault next(const QByteArray& method, const QString& path)
    {
        using Fault = FaultyNetwork::Fault;
        if (path.startsWith(QLatin1String("/api/focus-runtime/stream")) || path.startsWith(QLatin1String("/api/auth")))
            return Fault::none;
        if (m_share <= 0 || m_random.generateDouble() >= m_share)
            return Fault::none;
        ++injected;
        const bool write = method != "GET";
        static constexpr Fault kinds[]
            = { Fault::refused, Fault::serverError, Fault::dropped, Fault::timeout, Fault::delayed, Fault::lostReply };
        const Fault fault = kinds[m_random.bounded(write ? 6 : 5)];
        if (fault == Fault::lostReply)
            ++lostAfterApplied;
        return fault;
    }

private:
    double m_share;
    QRandomGenerator m_random;
};

// One installation of the application: its saved session and workspace file survive restart().
class SyncDevice {
public:
    SyncDevice(service::LocalService& service, const QList<QSslCertificate>& authorities, const QString& folder,
        FakeClock& clock, quint32 seed)
        : injector(0, seed)
        , clock(clock)
        , m_service(service)
        , m_authorities(authorities)
        , m_folder(folder)
    {
        network.policy = [this](const QByteArray& method, const QString& path) {
            if (hook)
                hook(method, path);
            return injector.next(method, path);
        };
        open();
    }

    ~SyncDevice()
    {
        if (session)
            SessionHarness::stopTasks(*session);
    }

    FaultyNetwork network;
    FaultInjector injector;
    FakeClock& clock;
    // Called for every request before the injector decides its fault.
    std::function<void(const QByteArray& method, const QString& path)> hook;
    std::unique_ptr<CloudAPI> api;
    std::unique_ptr<Workspace> ws;
    std::unique_ptr<AccountSession> session;

    // Quits and starts again on the same files.
    void restart()
    {
        SessionHarness::stopTasks(*session);
        session.reset();
        ws.reset();
        api.reset();
        open();
    }

    bool signIn(const QString& email, const QString& password)
    {
        return run(session->signInWithPassword(email, password, {}));
    }

    // One whole pass of this device's own, after any pass already under way has ended (a pass
    // asked for meanwhile is folded into the running one).
    bool sync()
    {
        const auto idle = [&] { return !session->isSyncInFlight(); };
        if (!QTest::qWaitFor(idle, 30000))
            return false;
        run(session->syncAll());
        return QTest::qWaitFor(idle, 30000);
    }

    std::optional<FocusTask> taskTitled(const QString& title) const
    {
        for (const FocusTask& t : ws->data().tasks) {
            if (t.title == title)
                return t;
        }
        return std::nullopt;
    }

private:
    void open()
    {
        api = std::make_unique<CloudAPI>(m_service.baseUrl(), &network,
            std::make_shared<FileSessionVault>(m_folder + QStringLiteral("/session.vault")),
            CloudEnvironment { &clock, std::make_shared<FixedDevice>(), m_authorities, QStringLiteral("1.0.0") });
        ws = std::make_unique<Workspace>(m_folder + QStringLiteral("/workspace.json"), clock);
        session = std::make_unique<AccountSession>(*api, *ws);
    }

    service::LocalService& m_service;
    QList<QSslCertificate> m_authorities;
    QString m_folder;
};

// What one device or the service holds, in a form that compares across them.
struct Holdings {
    QStringList tasks; // "service id|title|completed|project", sorted
    QStringList records; // service ids, sorted
    qint64 focusMinutes = 0;
    QStringList notebooks; // "id|title", sorted
    QStringList folders; // "id|name|parent", sorted
    QStringList habits; // names, sorted
    QStringList exams; // "subject|date", sorted
    QString timer; // the shared timer's status

    bool operator==(const Holdings&) const = default;
    QString describe() const
    {
        return QStringLiteral("tasks %1\nrecords %2 (%3 min)\nnotebooks %4\nfolders %5\nhabits %6\nexams %7\ntimer %8")
            .arg(tasks.join(u", "))
            .arg(records.size())
            .arg(focusMinutes)
            .arg(notebooks.join(u", "), folders.join(u", "), habits.join(u", "), exams.join(u", "), timer);
    }
};

class Fleet {
public:
    static QString email() { return QStringLiteral("ada@example.com"); }
    static QString password() { return QStringLiteral("correct horse battery"); }

    TempDir dir;
    // Starts at the real time, like the service's own clock, so time stamps of both compare.
    FakeClock clock { Instant::fromUnixSeconds(double(QDateTime::currentSecsSinceEpoch())) };
    std::unique_ptr<service::LocalService> service;
    QList<QSslCertificate> authorities;
    std::vector<std::unique_ptr<SyncDevice>> devices;
    // A plain client that reads what the service holds; never faulted.
    std::unique_ptr<SyncDevice> reader;

    ~Fleet()
    {
        devices.clear();
        reader.reset();
    }

    // The service with one account and count devices signed in to it, faults off.
    bool start(int count, quint32 seed = 1)
    {
        useIsolatedStandardPaths();
        service = std::make_unique<service::LocalService>(
            service::LocalService::Options { dir.filePath(QStringLiteral("service")), 0, {}, nullptr });
        QString error;
        if (!service->start(&error)) {
            qWarning() << error;
            return false;
        }
        QFile ca(service->caCertificatePath());
        if (!ca.open(QIODevice::ReadOnly))
            return false;
        authorities = QSslCertificate::fromData(ca.readAll(), QSsl::Pem);
        if (!service->addPasswordUser(email(), password(), QStringLiteral("Ada"), false, &error)) {
            qWarning() << error;
            return false;
        }
        reader = std::make_unique<SyncDevice>(
            *service, authorities, dir.filePath(QStringLiteral("reader")), clock, seed + 1000);
        if (!reader->signIn(email(), password()))
            return false;
        SessionHarness::stopTasks(*reader->session);
        for (int i = 0; i < count; ++i) {
            devices.push_back(std::make_unique<SyncDevice>(
                *service, authorities, dir.filePath(QStringLiteral("device-%1").arg(i)), clock, seed * 31 + quint32(i)));
            if (!devices.back()->signIn(email(), password()))
                return false;
        }
        return true;
    }

    SyncDevice& operator[](size_t i) { return *devices[i]; }

    void setFaultShare(double share)
    {
        for (auto& d : devices)
            d->injector.setShare(share);
    }
    int faultsInjected() const
    {
        int n = 0;
        for (const auto& d : devices)
            n += d->injector.injected;
        return n;
    }

    // Lets due debounces and loops run, then waits until no device has a pass under way.
    bool settle(std::chrono::milliseconds by = std::chrono::milliseconds(400))
    {
        clock.advance(by);
        return QTest::qWaitFor(
            [&] {
                return std::none_of(
                    devices.begin(), devices.end(), [](const auto& d) { return d->session->isSyncInFlight(); });
            },
            30000);
    }

    // Faults off; every device resolves what the user would and syncs until all agree. Open
    // conflicts are resolved the way given (the user's choice in the scenario).
    bool bringToRest(bool keepMine = true)
    {
        setFaultShare(0);
        for (auto& d : devices)
            d->hook = {};
        for (int round = 0; round < 4; ++round) {
            if (!settle())
                return false;
            for (auto& d : devices) {
                d->sync();
                while (!d->ws->conflicts().empty()) {
                    const QUuid id = d->ws->conflicts().front().id;
                    if (keepMine)
                        run(d->session->resolveConflictKeepMine(id));
                    else
                        run(d->session->resolveConflictKeepTheirs(id));
                }
                // The library and notebook exchanges run beside the pass; one more pass lets a
                // push that ran during the last one be read back.
                run(d->session->pushLibraryChanges());
                d->sync();
            }
        }
        return settle();
    }

    static QStringList sorted(QStringList list)
    {
        list.sort();
        return list;
    }

    static Holdings holdingsOf(const Workspace& ws)
    {
        Holdings h;
        const WorkspaceSnapshot& d = ws.data();
        for (const FocusTask& t : d.tasks) {
            h.tasks << QStringLiteral("%1|%2|%3|%4")
                           .arg(t.remoteID.value_or(QStringLiteral("local")), t.title)
                           .arg(t.completed)
                           .arg(t.project);
        }
        for (const FocusRecord& r : d.records) {
            h.records << r.remoteID.value_or(QStringLiteral("local"));
            h.focusMinutes += r.seconds / 60;
        }
        for (const Notebook& n : d.notebooks)
            h.notebooks << n.id + u'|' + n.title;
        for (const NoteFolder& f : d.folders)
            h.folders << f.id + u'|' + f.name + u'|' + f.parentID.value_or(QString());
        for (const Habit& habit : d.habits)
            h.habits << habit.title + u'|' + QString::number(habit.completedDays.size());
        for (const Exam& e : d.exams)
            h.exams << e.subject + u'|' + e.dateKey; // the service keeps no separate title
        h.tasks.sort();
        h.records.sort();
        h.notebooks.sort();
        h.folders.sort();
        h.habits.sort();
        h.exams.sort();
        h.timer = ws.midSession() ? (ws.running() ? QStringLiteral("running") : QStringLiteral("paused"))
                                  : QStringLiteral("idle");
        return h;
    }

    // What the service holds, read by the reader's full pass into its own workspace.
    Holdings serviceHoldings()
    {
        reader->ws->editData([](WorkspaceSnapshot& d) { d.lastTaskVersion.reset(); });
        reader->sync();
        return holdingsOf(*reader->ws);
    }

    // Every device and the service hold the same; the reason when not.
    QString divergence()
    {
        const Holdings service = serviceHoldings();
        for (size_t i = 0; i < devices.size(); ++i) {
            const Holdings mine = holdingsOf(*devices[i]->ws);
            if (!(mine == service))
                return QStringLiteral("device %1 differs from the service\n--- device:\n%2\n--- service:\n%3")
                    .arg(i)
                    .arg(mine.describe(), service.describe());
            if (!devices[i]->ws->data().pending.empty())
                return QStringLiteral("device %1 still has %2 writes queued").arg(i).arg(devices[i]->ws->data().pending.size());
            if (!devices[i]->session->syncState().isSynced())
                return QStringLiteral("device %1 is not synced").arg(i);
        }
        return {};
    }
};

} // namespace kavori::test
