#pragma once

// Several devices of one user, each with its own workspace file, saved session and account
// session, against one in-process local service. Every device reaches the service through its
// own network, where a seeded fault injector can fail requests the way real connections do; all
// devices share one controllable clock. After a run the fleet is brought to rest with faults off
// and checked for convergence: every device and the service hold the same data, nothing lost and
// nothing doubled.
#include "SessionHarness.h"
#include "core/account/AccountSession.h"
#include "core/account/NotebookSync.h"
#include "core/cloud/RecordConversion.h"
#include "core/kit/CloudHelpers.h"
#include "core/notes/CloudNotePayload.h"
#include "core/platform/FileSessionVault.h"
#include "core/workspace/Workspace.h"
#include "service/server/LocalService.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FaultyNetwork.h"
#include "tests/support/Sanitizers.h"
#include "tests/support/ServiceFixture.h"
#include "tests/support/TempDir.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QSet>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <vector>

namespace kavori::test {

// Runs events until cond holds or ms pass. Unlike QTest::qWaitFor it never sleeps between
// events, so many short requests to the in-process service do not each wait out a poll.
inline bool waitUntil(const std::function<bool()>& cond, int ms)
{
    QDeadlineTimer deadline(ms);
    QTimer wake;
    wake.start(20); // something to wake for while nothing else happens
    while (!cond()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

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
        useInjector();
        open();
    }

    // Requests fail as the injector decides (the device's normal network).
    void useInjector()
    {
        network.policy = [this](const QByteArray& method, const QString& path) {
            const FaultyNetwork::Fault fault = injector.next(method, path);
            if (hook)
                hook(method, path, fault);
            return fault;
        };
    }

    ~SyncDevice()
    {
        if (session)
            SessionHarness::stopTasks(*session);
    }

    FaultyNetwork network;
    FaultInjector injector;
    FakeClock& clock;
    // Called for every request with the fault the injector chose for it.
    std::function<void(const QByteArray& method, const QString& path, FaultyNetwork::Fault fault)> hook;
    std::unique_ptr<CloudAPI> api;
    std::unique_ptr<Workspace> ws;
    std::unique_ptr<AccountSession> session;

    // The device's lecture recordings, as the application keeps them beside its workspace.
    QString recordingsFolder() const { return m_folder + QStringLiteral("/Recordings"); }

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
        if (!waitUntil(idle, 30000 * sanitizerSlowdown))
            return false;
        run(session->syncAll());
        return waitUntil(idle, 30000 * sanitizerSlowdown);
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
            CloudEnvironment {
                &clock, std::make_shared<test::FixedDeviceInfo>(), m_authorities, QStringLiteral("1.0.0") });
        ws = std::make_unique<Workspace>(m_folder + QStringLiteral("/workspace.json"), clock);
        session = std::make_unique<AccountSession>(*api, *ws);
        session->notebooks().setRecordingsFolder(recordingsFolder());
    }

    service::LocalService& m_service;
    QList<QSslCertificate> m_authorities;
    QString m_folder;
};

// What one device or the service holds, in a form that compares across them.
struct Holdings {
    QStringList tasks; // "service id|title|completed|project", sorted
    QStringList records; // "service id|subject", sorted
    qint64 focusMinutes = 0;
    QStringList notebooks; // "id|title|pages as the service keeps them", sorted
    QStringList folders; // "id|name|parent", sorted
    QStringList habits; // names, sorted
    QStringList exams; // "subject|title|date", sorted
    QString timer; // the shared timer's status

    bool operator==(const Holdings&) const = default;

    // What differs from the other side, field by field: entries only here and only there.
    QString differenceFrom(const Holdings& other) const
    {
        QStringList lines;
        const auto compare = [&](const char* name, const QStringList& mine, const QStringList& theirs) {
            QStringList onlyMine;
            QStringList onlyTheirs;
            for (const QString& e : mine) {
                if (!theirs.contains(e))
                    onlyMine << e;
            }
            for (const QString& e : theirs) {
                if (!mine.contains(e))
                    onlyTheirs << e;
            }
            if (mine.size() != theirs.size() || !onlyMine.isEmpty() || !onlyTheirs.isEmpty())
                lines << QStringLiteral("%1: %2 here, %3 there; only here: %4; only there: %5")
                             .arg(QLatin1String(name))
                             .arg(mine.size())
                             .arg(theirs.size())
                             .arg(onlyMine.mid(0, 8).join(u", "), onlyTheirs.mid(0, 8).join(u", "));
        };
        compare("tasks", tasks, other.tasks);
        compare("records", records, other.records);
        compare("notebooks", notebooks, other.notebooks);
        compare("folders", folders, other.folders);
        compare("habits", habits, other.habits);
        compare("exams", exams, other.exams);
        if (timer != other.timer)
            lines << QStringLiteral("timer: %1 here, %2 there").arg(timer, other.timer);
        return lines.join(u'\n');
    }
    QString describe() const
    {
        return QStringLiteral("tasks %1\nrecords %2 (%3 min)\nnotebooks %4\nfolders %5\nhabits %6\nexams %7\ntimer %8")
            .arg(tasks.join(u", "))
            .arg(records.size())
            .arg(focusMinutes)
            .arg(notebooks.join(u", "), folders.join(u", "), habits.join(u", "), exams.join(u", "), timer);
    }
};

class Fleet : public ServiceFixture {
public:
    static QString email() { return QStringLiteral("ada@example.com"); }

    QList<QSslCertificate> authorities;
    std::vector<std::unique_ptr<SyncDevice>> devices;
    // A plain client that reads what the service holds; never faulted.
    std::unique_ptr<SyncDevice> reader;

    // The devices' clock starts at the real time, like the service's own clock, so time stamps
    // of both compare.
    Fleet() { clock.setWallClock(Instant::fromUnixSeconds(double(QDateTime::currentSecsSinceEpoch()))); }
    ~Fleet()
    {
        devices.clear();
        reader.reset();
    }

    // The service with one account and count devices signed in to it, faults off.
    bool start(int count, quint32 seed = 1)
    {
        useIsolatedStandardPaths();
        if (!startBesideDevices())
            return false;
        authorities = caCertificates();
        if (authorities.isEmpty())
            return false;
        QString error;
        if (!service->addPasswordUser(email(), password, QStringLiteral("Ada"), false, &error)) {
            qWarning() << error;
            return false;
        }
        reader = std::make_unique<SyncDevice>(
            *service, authorities, dir.filePath(QStringLiteral("reader")), clock, seed + 1000);
        if (!reader->signIn(email(), password))
            return false;
        SessionHarness::stopTasks(*reader->session);
        for (int i = 0; i < count; ++i) {
            devices.push_back(std::make_unique<SyncDevice>(*service, authorities,
                dir.filePath(QStringLiteral("device-%1").arg(i)), clock, seed * 31 + quint32(i)));
            if (!devices.back()->signIn(email(), password))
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

    // Lets due debounces and loops run, then waits until the fleet is quiet: no device has a pass
    // under way, nor an exchange a change started (a timer push, an upload), however slowly the
    // machine runs them.
    bool settle(std::chrono::milliseconds by = std::chrono::milliseconds(400))
    {
        clock.advance(by);
        return waitUntil(
            [&] {
                return std::none_of(devices.begin(), devices.end(),
                    [](const auto& d) { return d->session->isSyncInFlight() || d->session->exchangesUnderWay(); });
            },
            30000 * sanitizerSlowdown);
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
            h.records << r.remoteID.value_or(QStringLiteral("local")) + u'|' + r.subject.value_or(QString());
            h.focusMinutes += r.seconds / 60;
        }
        for (const Notebook& n : d.notebooks) {
            const QJsonValue pages = buildCloudNotePayload(n, {})
                                         .value(QStringLiteral("document"))
                                         .toObject()
                                         .value(QStringLiteral("pages"));
            const QByteArray digest = QCryptographicHash::hash(
                QJsonDocument(pages.toArray()).toJson(QJsonDocument::Compact), QCryptographicHash::Sha1);
            h.notebooks << n.id + u'|' + n.title + u'|' + QString::fromLatin1(digest.toHex().left(12));
        }
        for (const NoteFolder& f : d.folders)
            h.folders << f.id + u'|' + f.name + u'|' + f.parentID.value_or(QString());
        for (const Habit& habit : d.habits)
            h.habits << habit.title + u'|' + QString::number(habit.completedDays.size());
        for (const Exam& e : d.exams)
            h.exams << e.subject + u'|' + e.title + u'|' + e.dateKey;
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
                return QStringLiteral("device %1 differs from the service\n%2")
                    .arg(i)
                    .arg(mine.differenceFrom(service));
            if (!devices[i]->ws->data().pending.empty())
                return QStringLiteral("device %1 still has %2 writes queued")
                    .arg(i)
                    .arg(devices[i]->ws->data().pending.size());
            if (!devices[i]->session->syncState().isSynced())
                return QStringLiteral("device %1 is not synced").arg(i);
        }
        return {};
    }
};

} // namespace kavori::test

namespace kavori::test {

// What a soak did, for its closing line.
struct SoakFigures {
    int operations = 0;
    int faultsInjected = 0;
    int answersLostAfterApplied = 0;
    int writesQueued = 0;
    int writeRequests = 0; // task and focus-session writes sent, first tries and replays
    int writesFaulted = 0; // of those, the ones that failed or lost their answer
    int writesReplayed = 0; // writes sent again after their last try failed
    int rounds = 0;
    double seconds = 0;
    QString problem; // empty when the fleet converged with nothing lost or doubled
    QString held; // what every device and the service ended with, once they agree

    QString describe() const
    {
        return QStringLiteral("%1 operations, %2 faults injected (%3 answers lost after the service applied the "
                              "write), %4 writes queued, %5 write requests (%6 faulted, %7 replays), %8 rounds, %9 s")
                   .arg(operations)
                   .arg(faultsInjected)
                   .arg(answersLostAfterApplied)
                   .arg(writesQueued)
                   .arg(writeRequests)
                   .arg(writesFaulted)
                   .arg(writesReplayed)
                   .arg(rounds)
                   .arg(seconds, 0, 'f', 1)
            + (held.isEmpty() ? QString() : QStringLiteral("; all identical: ") + held);
    }
};

// Random operations spread over the fleet's devices with a share of their requests faulted, then
// faults off, everything synced, and the checks: all hold the same, every task made and not
// deleted is there exactly once (under its latest title or another device's), every deleted one is
// gone, and every finished round is one record.
inline SoakFigures runSoak(Fleet& fleet, quint32 seed, int operations, double faultShare)
{
    SoakFigures figures;
    QElapsedTimer elapsed;
    elapsed.start();
    QRandomGenerator random(seed);
    fleet.setFaultShare(faultShare);
    // A write whose try failed stays queued and is sent again under the same method and path
    // (creates share theirs, and a queue sends its head first, so the next create is the retry).
    std::vector<QSet<QString>> failedWrites(fleet.devices.size());
    for (size_t i = 0; i < fleet.devices.size(); ++i) {
        fleet.devices[i]->hook = [&figures, &failed = failedWrites[i]](
                                     const QByteArray& method, const QString& path, FaultyNetwork::Fault fault) {
            if (method == "GET"
                || !(path.startsWith(QLatin1String("/api/tasks"))
                    || path.startsWith(QLatin1String("/api/focus-sessions"))))
                return;
            ++figures.writeRequests;
            const QString key = QString::fromLatin1(method) + u' ' + path.section(u'?', 0, 0);
            if (failed.remove(key))
                ++figures.writesReplayed;
            if (fault != FaultyNetwork::Fault::none && fault != FaultyNetwork::Fault::delayed) {
                ++figures.writesFaulted;
                failed.insert(key);
            }
        };
    }
    int nextTask = 0;
    int nextOther = 0;
    QSet<int> deleted;
    QSet<QString> texts; // every text written on a page
    const auto number = [](const QString& title) { return title.section(u' ', 0, 0).mid(1).toInt(); };

    for (int op = 0; op < operations; ++op) {
        SyncDevice& d = *fleet.devices[random.bounded(quint32(fleet.devices.size()))];
        const std::vector<FocusTask> tasks = d.ws->data().tasks;
        const int roll = int(random.bounded(100));
        const FocusTask* pick = tasks.empty() ? nullptr : &tasks[random.bounded(quint32(tasks.size()))];
        if (roll < 25 || !pick) {
            d.ws->addTask(QStringLiteral("T%1 v0").arg(nextTask++));
            ++figures.writesQueued;
        } else if (roll < 50) {
            const int version = pick->title.section(u' ', 1, 1).mid(1).toInt() + 1;
            d.ws->updateTask(
                pick->id, TaskEdit { .title = QStringLiteral("T%1 v%2").arg(number(pick->title)).arg(version) });
            ++figures.writesQueued;
        } else if (roll < 60) {
            d.ws->toggleTask(pick->id);
            ++figures.writesQueued;
        } else if (roll < 68) {
            deleted.insert(number(pick->title));
            d.ws->deleteTask(pick->id);
            ++figures.writesQueued;
        } else if (roll < 75) {
            if (!d.ws->midSession())
                d.ws->start();
            d.ws->finishCurrentRound(fleet.clock.now());
            if (d.ws->completedDraft()) {
                d.ws->saveCompletedDraft(false);
                ++figures.rounds;
                ++figures.writesQueued;
            }
        } else if (roll < 80) {
            d.ws->addHabit(QStringLiteral("H%1").arg(nextOther++));
        } else if (roll < 85) {
            d.ws->addExam(QStringLiteral("E%1").arg(nextOther), QStringLiteral("S%1").arg(nextOther),
                QStringLiteral("2025-06-01"));
            ++nextOther;
        } else if (roll < 90) {
            d.ws->createFolder(QStringLiteral("F%1").arg(nextOther++));
        } else if (roll < 93) {
            d.ws->createNotebook(
                QStringLiteral("N%1").arg(nextOther++), QStringLiteral("sage"), QStringLiteral("blank"));
        } else if (roll < 96 && !d.ws->data().notebooks.empty()) {
            // Writing on a page, sent as the page view sends it: edits of one page on several
            // devices meet as conflicts that must keep every text.
            const std::vector<Notebook>& notebooks = d.ws->data().notebooks;
            const QString id = notebooks[random.bounded(quint32(notebooks.size()))].id;
            d.ws->addTextBox(id, 0, QStringLiteral("X%1").arg(nextOther));
            texts.insert(QStringLiteral("X%1").arg(nextOther++));
            for (const Notebook& n : d.ws->data().notebooks) {
                if (n.id == id) {
                    [](NotebookSync& sync, Notebook copy) -> QCoro::Task<void> {
                        co_await sync.uploadNotebook(std::move(copy));
                    }(d.session->notebooks(), n);
                    break;
                }
            }
        } else {
            fleet.settle();
        }
        if (op % 25 == 24)
            fleet.settle();
    }
    figures.operations = operations;
    for (const auto& d : fleet.devices) {
        figures.faultsInjected += d->injector.injected;
        figures.answersLostAfterApplied += d->injector.lostAfterApplied;
    }
    if (!fleet.bringToRest()) {
        figures.problem = QStringLiteral("the fleet did not come to rest");
        return figures;
    }
    figures.seconds = double(elapsed.elapsed()) / 1000.0;
    figures.problem = fleet.divergence();
    if (!figures.problem.isEmpty())
        return figures;
    const Holdings held = Fleet::holdingsOf(*fleet.devices.front()->ws);
    figures.held
        = QStringLiteral("%1 tasks, %2 records (%3 min), %4 notebooks, %5 folders, %6 habits, %7 exams, timer %8")
              .arg(held.tasks.size())
              .arg(held.records.size())
              .arg(held.focusMinutes)
              .arg(held.notebooks.size())
              .arg(held.folders.size())
              .arg(held.habits.size())
              .arg(held.exams.size())
              .arg(held.timer);
    for (size_t i = 0; i < fleet.devices.size() && figures.problem.isEmpty(); ++i) {
        const Workspace& ws = *fleet.devices[i]->ws;
        QHash<int, int> seen;
        for (const FocusTask& t : ws.data().tasks)
            ++seen[number(t.title)];
        for (int k = 0; k < nextTask; ++k) {
            const int expected = deleted.contains(k) ? 0 : 1;
            if (seen.value(k) != expected) {
                figures.problem = QStringLiteral("device %1 holds task T%2 %3 times, expected %4")
                                      .arg(i)
                                      .arg(k)
                                      .arg(seen.value(k))
                                      .arg(expected);
                break;
            }
        }
        if (figures.problem.isEmpty()) {
            QSet<QString> kept;
            for (const Notebook& n : ws.data().notebooks) {
                for (const NotePage& p : n.pages) {
                    for (const TextBox& b : p.textBoxes)
                        kept.insert(b.text);
                }
            }
            for (const Notebook& n : ws.data().trashedNotebooks) {
                for (const NotePage& p : n.pages) {
                    for (const TextBox& b : p.textBoxes)
                        kept.insert(b.text);
                }
            }
            if (!kept.contains(texts))
                figures.problem = QStringLiteral("device %1 lost %2 page texts").arg(i).arg((texts - kept).size());
        }
        if (figures.problem.isEmpty() && int(ws.data().records.size()) != figures.rounds)
            figures.problem = QStringLiteral("device %1 holds %2 records for %3 rounds")
                                  .arg(i)
                                  .arg(ws.data().records.size())
                                  .arg(figures.rounds);
    }
    return figures;
}

} // namespace kavori::test
