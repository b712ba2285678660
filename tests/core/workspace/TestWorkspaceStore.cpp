#include "FailingDevice.h"
#include "FakeClock.h"
#include "TempDir.h"
#include "WorkspaceProbe.h"
#include "kit/DayKey.h"
#include "kit/Json.h"
#include "kit/Uuid.h"
#include "workspace/Workspace.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <algorithm>
#include <csignal>
#include <limits>
#include <sys/resource.h>
#include <tuple>
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

using namespace kavori;
using kavori::test::FakeClock;
using kavori::test::TempDir;

namespace {

constexpr auto fixedDeviceID = "0A1B2C3D-4E5F-4A6B-8C7D-8E9FA0B1C2D3";

WorkspaceSnapshot defaultSnapshot()
{
    WorkspaceSnapshot s;
    s.deviceID = QString::fromLatin1(fixedDeviceID);
    return s;
}

QByteArray encoded(const WorkspaceSnapshot& s)
{
    return *json::encode(s);
}

// The default file with one key replaced (valueText given) or removed (valueText null).
QByteArray defaultFileWith(const char* key, const QByteArray& valueText)
{
    QJsonObject o = QJsonDocument::fromJson(encoded(defaultSnapshot())).object();
    if (valueText.isNull())
        o.remove(QLatin1StringView(key));
    else
        o.insert(QLatin1StringView(key), QJsonDocument::fromJson("[" + valueText + "]").array().at(0));
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

FocusTask task(const QString& title, bool completed = false, std::optional<QString> dueDate = std::nullopt)
{
    FocusTask t { newUuid(), title, QStringLiteral("Inbox"), completed, QStringLiteral("Normal") };
    t.dueDate = std::move(dueDate);
    return t;
}

// A snapshot with every field set, nested records and every optional field included.
WorkspaceSnapshot fullSnapshot()
{
    WorkspaceSnapshot s = defaultSnapshot();
    FocusTask t = task(QStringLiteral("Review \"organic\" chemistry — ch. 4 ✓"));
    t.remoteID = QStringLiteral("65a1b2c3d4e5f60718293a4b");
    t.revision = QStringLiteral("2024-05-01T08:30:00.250Z");
    t.note = QStringLiteral("line one\nline two\ttab");
    t.dueDate = QStringLiteral("2025-01-02");
    t.estimatedMinutes = std::numeric_limits<qint64>::max();
    t.subtasks = std::vector<FocusSubtask> { { newUuidText(), QStringLiteral("Step 🧪"), true } };
    t.scheduledAt = Instant { 757400000.123456789 };
    t.reminderAt = Instant { -0.1 };
    t.pageLink = TaskPageLink { QStringLiteral("nb-chem"), QStringLiteral("p1"), 3 };
    t.recurrence = QStringLiteral("weekly");
    FocusTask bare = task(QStringLiteral("Bare"));
    bare.subtasks = std::vector<FocusSubtask> {};
    s.tasks = { t, bare };
    s.records = { { newUuid(), Instant { 757390000.75 }, 1500, QStringLiteral("Read"), QStringLiteral("r1"),
        QStringLiteral("65a1b2c3d4e5f60718293a4b"), true } };
    PendingWrite w { newUuid(), PendingWriteKind::updateTask };
    w.taskID = t.id;
    w.remoteTaskID = t.remoteID;
    w.expectedUpdatedAt = t.revision;
    w.title = t.title;
    w.note = t.note;
    w.priority = QStringLiteral("high");
    w.completed = true;
    w.project = t.project;
    w.dueDate = t.dueDate;
    w.estimatedMinutes = 40;
    w.subtasks = std::vector<FocusSubtask> {};
    w.scheduledAt = t.scheduledAt;
    w.pageLink = t.pageLink;
    w.recurrence = QStringLiteral("daily");
    PendingWrite session { newUuid(), PendingWriteKind::saveSession };
    session.sessionStartedAt = Instant { 757380000.5 };
    session.sessionEndedAt = Instant { 757381500.5 };
    session.sessionNote = QStringLiteral("done");
    s.pending = { w, session };
    s.conflicts = std::vector<TaskConflict> { { w.id, t.id, QString(), t.title, w, Instant { 757390001 } } };
    s.parkingLot = { { newUuid(), QStringLiteral("buy milk"), Instant { 1.5 } } };
    s.habits = { { newUuid(), QStringLiteral("Walk"), { QStringLiteral("2025-01-01") }, 1735689600123 } };
    s.exams
        = { { newUuid(), QStringLiteral("Final"), QStringLiteral("Chemistry"), QStringLiteral("2025-02-01"), 30, 17 } };
    s.flashcards = { { newUuid(), QStringLiteral("nb-chem"), QStringLiteral("Front"), QStringLiteral("Back"), 4,
        Instant { 757500000.25 } } };
    s.folders = { { QStringLiteral("f1"), QStringLiteral("Science"), std::nullopt },
        { QStringLiteral("f2"), QStringLiteral("Chem"), QStringLiteral("f1") } };
    NotePage page { QStringLiteral("p1"), QStringLiteral("Alkenes"), QStringLiteral("grid"), QStringLiteral("white") };
    page.strokes = { { QStringLiteral("s1"), QStringLiteral("pen"), QStringLiteral("#112233"), 0.0035,
        QStringLiteral("italic"), { { 0.1, 0.2, 0.5 }, { 0.30000000000000004, 1e-9, 1 } } } };
    page.textBoxes = { { QStringLiteral("b1"), 0.1, 0.2, 0.5, QStringLiteral("two\nlines"), true, false, true } };
    page.typedText = QStringLiteral("typed");
    page.backgroundImageBase64 = QStringLiteral("/9j/4AAQ");
    page.aspect = 1.4142135623730951;
    page.format = QStringLiteral("portrait");
    page.extent = 2.5;
    page.tables = std::vector<NoteTable> { { QStringLiteral("t1"), 0.1, 0.5, 0.8, 0.2,
        { { QStringLiteral("A"), QStringLiteral("B") }, { QStringLiteral("1") } } } };
    page.live = NoteLive { QStringLiteral("today"), QStringLiteral("2025-01-01"), 50, 120, QStringLiteral("Today") };
    page.recordingFileName = QStringLiteral("lecture.m4a");
    Notebook nb { QStringLiteral("nb-chem"), QStringLiteral("Organic"), QStringLiteral("olive"), QStringLiteral("CH"),
        QStringLiteral("f2"), Instant { 757390000.001 }, { page }, QStringLiteral("notes.pdf"), QStringLiteral("pdf"),
        7, QStringLiteral("owner-1"), true };
    s.notebooks = { nb };
    Notebook trashed = nb;
    trashed.id = QStringLiteral("nb-old");
    trashed.folderID.reset();
    s.trashedNotebooks = { trashed };
    s.stats = CloudStats { Instant { 757382400 }, 45, 3, QMap<QString, qint64> { { QStringLiteral("2025-01-01"), 45 } },
        QMap<QString, qint64> { { QStringLiteral("2024-12-31"), 10 } }, 2, 88 };
    s.focusMinutes = 50;
    s.breakMinutes = 10;
    s.weeklyGoalMinutes = 600;
    s.accentName = QStringLiteral("matcha");
    s.themeMode = QStringLiteral("dark");
    s.alertSound = QStringLiteral("none");
    s.ambientSound = QStringLiteral("rain");
    s.ambientVolume = 0.1 + 0.2;
    s.lastTaskVersion = QStringLiteral("v42");
    s.language = QStringLiteral("pt-BR");
    s.todayCardOrder = std::vector<QString> { QStringLiteral("focus"), QStringLiteral("tasks") };
    s.hiddenTodayCards = std::vector<QString> {};
    s.noteToSelf = QStringLiteral("Be kind");
    s.aiHelpEnabled = true;
    s.touchIDLockEnabled = false;
    s.eveningNoteEnabled = true;
    s.eveningNoteHour = 21;
    s.dndDuringFocus = false;
    s.streakFreezes = 2;
    return s;
}

QStringList filesIn(const QString& dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

QString damagedName(const FakeClock& clock)
{
    return QStringLiteral("workspace.json.damaged-")
        + clock.now().toDateTime().toLocalTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

} // namespace

class TestWorkspaceStore : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Keep the standard locations inside a private folder for the whole run.
        QVERIFY(m_home.isValid());
        qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toLocal8Bit());
    }

    void firstLaunchStartsFromDefaultsAndWritesNothing_data()
    {
        QTest::addColumn<bool>("startedAhead");
        QTest::newRow("read by the constructor") << false;
        QTest::newRow("read started ahead") << true;
    }

    void firstLaunchStartsFromDefaultsAndWritesNothing()
    {
        QFETCH(bool, startedAhead);
        TempDir dir;
        FakeClock clock;
        const QString path = dir.filePath(QStringLiteral("workspace.json"));
        std::unique_ptr<Workspace> made = startedAhead
            ? std::make_unique<Workspace>(Workspace::startReading(path, Workspace::Loading::heavyPartsLater), clock)
            : std::make_unique<Workspace>(path, clock);
        Workspace& ws = *made;

        WorkspaceSnapshot expected = defaultSnapshot();
        expected.deviceID = ws.data().deviceID;
        QCOMPARE(ws.data(), expected);
        QVERIFY(parseUuid(ws.data().deviceID));
        QCOMPARE(ws.durationSeconds(), 1500);
        QCOMPARE(ws.remainingSeconds(), 1500);
        QCOMPARE(ws.activeTaskID(), std::nullopt);
        QVERIFY(!ws.isBreak() && !ws.running() && !ws.midSession());
        QCOMPARE(ws.completedRoundsToday(), 0);
        QVERIFY(ws.conflicts().empty());
        QVERIFY(filesIn(dir.path()).isEmpty());

        ws.persist();
        QCOMPARE(json::decode<WorkspaceSnapshot>(TempDir::read(path)), std::optional(ws.data()));
        QCOMPARE(filesIn(dir.path()), QStringList { QStringLiteral("workspace.json") });
    }

    void fileCases_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("loads");
        QTest::addColumn<qint64>("seconds");
        QTest::newRow("focusMinutes 50") << defaultFileWith("focusMinutes", "50") << true << qint64(3000);
        QTest::newRow("every optional key missing") << [] {
            QJsonObject o = QJsonDocument::fromJson(encoded(defaultSnapshot())).object();
            o.remove(QStringLiteral("themeMode"));
            o.remove(QStringLiteral("language"));
            return QJsonDocument(o).toJson(QJsonDocument::Compact);
        }() << true << qint64(1500);
        QTest::newRow("optional null") << defaultFileWith("language", "null") << true << qint64(1500);
        QTest::newRow("unknown key") << defaultFileWith("fromTheFuture", "[1,2]") << true << qint64(1500);
        QTest::newRow("not JSON") << QByteArray("{\"tasks\":[") << false << qint64(1500);
        QTest::newRow("empty file") << QByteArray() << false << qint64(1500);
        QTest::newRow("top-level array") << QByteArray("[]") << false << qint64(1500);
        QTest::newRow("required key missing")
            << defaultFileWith("trashedNotebooks", QByteArray()) << false << qint64(1500);
        QTest::newRow("required key null") << defaultFileWith("deviceID", "null") << false << qint64(1500);
        QTest::newRow("optional key of the wrong type") << defaultFileWith("language", "5") << false << qint64(1500);
        QTest::newRow("fraction in a whole number") << defaultFileWith("focusMinutes", "25.5") << false << qint64(1500);
        QTest::newRow("bad task in a list") << defaultFileWith("tasks", R"([{"id":"nope"}])") << false << qint64(1500);
        // The notebooks are read apart from the rest of the file; each is still read strictly.
        const auto withNotebook = [](const QByteArray& notebookText) {
            return encoded(defaultSnapshot()).replace(R"("notebooks":[])", R"("notebooks":[)" + notebookText + "]");
        };
        Notebook notebook = fullSnapshot().notebooks[0];
        notebook.title = QStringLiteral("TITLE");
        const QByteArray notebookText = *json::encode(notebook);
        QTest::newRow("a notebook") << withNotebook(notebookText) << true << qint64(1500);
        QTest::newRow("invalid UTF-8 in a notebook")
            << withNotebook(QByteArray(notebookText).replace("TITLE", "\xff")) << false << qint64(1500);
        QTest::newRow("a notebook's brackets crossed")
            << withNotebook(notebookText.chopped(1) + "]}") << false << qint64(1500);
        QTest::newRow("a notebook cut short") << withNotebook(notebookText.chopped(1)) << false << qint64(1500);
        QTest::newRow("text after the object") << encoded(defaultSnapshot()) + "}" << false << qint64(1500);
        QTest::newRow("number too large for a double")
            << defaultFileWith("ambientVolume", "1").replace("\"ambientVolume\":1", "\"ambientVolume\":1e999") << false
            << qint64(1500);
    }

    void fileCases()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, loads);
        QFETCH(qint64, seconds);
        TempDir dir;
        FakeClock clock;
        const QString path = dir.write(QStringLiteral("workspace.json"), bytes);
        Workspace ws(path, clock);

        QCOMPARE(ws.durationSeconds(), seconds);
        QCOMPARE(ws.remainingSeconds(), seconds);
        QVERIFY(!ws.isBreak() && !ws.running() && !ws.midSession());
        QCOMPARE(ws.completedRoundsToday(), 0);
        QCOMPARE(ws.activeTaskID(), std::nullopt);
        if (loads) {
            QCOMPARE(ws.data().deviceID, QString::fromLatin1(fixedDeviceID));
        } else {
            WorkspaceSnapshot expected = defaultSnapshot();
            expected.deviceID = ws.data().deviceID;
            QCOMPARE(ws.data(), expected);
        }
        // Loading never writes.
        QCOMPARE(filesIn(dir.path()), QStringList { QStringLiteral("workspace.json") });
        QCOMPARE(TempDir::read(path), bytes);

        ws.persist();
        QCOMPARE(json::decode<WorkspaceSnapshot>(TempDir::read(path)), std::optional(ws.data()));
        if (loads) {
            QCOMPARE(filesIn(dir.path()), QStringList { QStringLiteral("workspace.json") });
        } else {
            // The file that could not be used is kept, byte for byte, beside the new one.
            const QString aside = damagedName(clock);
            QCOMPARE(filesIn(dir.path()), (QStringList { QStringLiteral("workspace.json"), aside }));
            QCOMPARE(TempDir::read(dir.filePath(aside)), bytes);
        }
    }

    void optionalKeysMissingStayUnset()
    {
        TempDir dir;
        FakeClock clock;
        QJsonObject o = QJsonDocument::fromJson(encoded(defaultSnapshot())).object();
        o.remove(QStringLiteral("themeMode"));
        o.remove(QStringLiteral("language"));
        const QString path = dir.write(QStringLiteral("workspace.json"), QJsonDocument(o).toJson());
        Workspace ws(path, clock);
        QCOMPARE(ws.data().language, std::nullopt);
        QCOMPARE(ws.data().themeMode, std::nullopt);
        QCOMPARE(ws.data().conflicts, std::nullopt);
        QCOMPARE(ws.data().stats, std::nullopt);
        QCOMPARE(ws.selectedLanguage(), AppLanguage::en);
        QCOMPARE(ws.selectedThemeMode(), ThemeMode::system);
        ws.persist();
        const QByteArray written = TempDir::read(path);
        QVERIFY(!written.contains("\"language\""));
        QVERIFY(!written.contains("\"themeMode\""));
    }

    // A notebook's sync marks are in the file only when set (older files and readers know nothing
    // of them), and a start reads back exactly what was saved.
    void notebookSyncMarksAreWrittenOnlyWhenSet_data()
    {
        QTest::addColumn<bool>("unsent");
        QTest::addColumn<bool>("awaiting");
        QTest::newRow("none") << false << false;
        QTest::newRow("waiting for the service's pages") << false << true;
        QTest::newRow("an unsent edit on a copy waiting for its pages") << true << true;
        QTest::newRow("an unsent edit") << true << false;
    }
    void notebookSyncMarksAreWrittenOnlyWhenSet()
    {
        QFETCH(bool, unsent);
        QFETCH(bool, awaiting);
        TempDir dir;
        FakeClock clock;
        const QString path = dir.filePath(QStringLiteral("workspace.json"));
        WorkspaceSnapshot snapshot = fullSnapshot();
        if (unsent) {
            snapshot.notebooks[0].hasUnsentChanges = true;
            snapshot.notebooks[0].serviceBase = QStringLiteral("base");
        }
        if (awaiting)
            snapshot.notebooks[0].awaitingPages = true;
        {
            Workspace ws(path, clock);
            ws.setData(snapshot);
            ws.persist();
        }
        const QByteArray written = TempDir::read(path);
        QCOMPARE(written.contains("\"hasUnsentChanges\":true"), unsent);
        QCOMPARE(written.contains("\"serviceBase\""), unsent);
        QCOMPARE(written.count("\"awaitingPages\""), awaiting ? 1 : 0);
        QCOMPARE(written.contains("\"awaitingPages\":true"), awaiting);
        Workspace reopened(path, clock);
        QCOMPARE(reopened.data().notebooks[0].awaitingPages, awaiting ? std::optional<bool>(true) : std::nullopt);
        QCOMPARE(reopened.data().notebooks[0].hasUnsentChanges, unsent ? std::optional<bool>(true) : std::nullopt);
        QCOMPARE(reopened.data(), snapshot);
    }

    void damagedFileNeverReplacesAnEarlierOne()
    {
        TempDir dir;
        FakeClock clock;
        const QString path = dir.write(QStringLiteral("workspace.json"), "damaged today");
        const QString earlier = damagedName(clock);
        dir.write(earlier, "damaged before");
        Workspace ws(path, clock);
        ws.persist();
        QCOMPARE(TempDir::read(dir.filePath(earlier)), QByteArray("damaged before"));
        QCOMPARE(TempDir::read(dir.filePath(earlier + QStringLiteral("-2"))), QByteArray("damaged today"));
        QVERIFY(json::decode<WorkspaceSnapshot>(TempDir::read(path)));
    }

    void damagedFileThatCannotBeSetAsideIsNeverWrittenOver()
    {
        TempDir dir;
        FakeClock clock;
        const QByteArray damaged = "{\"tasks\": [ ... my precious tasks";
        const QString path = dir.write(QStringLiteral("workspace.json"), damaged);
        // Every name the file could be moved to is taken.
        const QString base = damagedName(clock);
        dir.write(base, "x");
        for (int n = 2; n <= 10; ++n)
            dir.write(base + QLatin1Char('-') + QString::number(n), "x");
        Workspace ws(path, clock);
        int pendingCalls = 0;
        ws.onPendingChanged = [&] { ++pendingCalls; };
        ws.editData([](WorkspaceSnapshot& d) { d.pending.push_back({ newUuid(), PendingWriteKind::saveSession }); });
        ws.persist();
        ws.persist();
        QCOMPARE(TempDir::read(path), damaged);
        QCOMPARE(filesIn(dir.path()).size(), 11);
        // Everything else works as usual.
        QCOMPARE(pendingCalls, 2);
    }

    void unreadableFileIsSetAsideWhole()
    {
        TempDir dir;
        FakeClock clock;
        // A folder where the file should be: present, but no file can be read from it.
        dir.write(QStringLiteral("workspace.json/inside.txt"), "keep me");
        const QString path = dir.filePath(QStringLiteral("workspace.json"));
        Workspace ws(path, clock);
        QCOMPARE(ws.durationSeconds(), 1500);
        ws.persist();
        QVERIFY(json::decode<WorkspaceSnapshot>(TempDir::read(path)));
        QCOMPARE(
            TempDir::read(dir.filePath(damagedName(clock) + QStringLiteral("/inside.txt"))), QByteArray("keep me"));
    }

    void roundTripIsByteStable_data()
    {
        QTest::addColumn<WorkspaceSnapshot>("snapshot");
        QTest::newRow("default") << defaultSnapshot();
        QTest::newRow("full") << fullSnapshot();
    }

    void roundTripIsByteStable()
    {
        QFETCH(WorkspaceSnapshot, snapshot);
        TempDir dir;
        FakeClock clock;
        const QString path = dir.filePath(QStringLiteral("workspace.json"));
        {
            Workspace ws(path, clock);
            ws.setData(snapshot);
            ws.persist();
        }
        const QByteArray first = TempDir::read(path);
        QVERIFY(!first.contains("null"));
        QVERIFY(!first.contains('\n'));
        Workspace reopened(path, clock);
        QCOMPARE(reopened.data(), snapshot);
        reopened.persist();
        QCOMPARE(TempDir::read(path), first);
    }

    // Saves reuse the encoding of notebooks that did not change; the file must still be exactly
    // the snapshot's encoding after any mix of notebook edits.
    void savedFileIsExactlyTheEncodedSnapshot()
    {
        TempDir dir;
        FakeClock clock;
        const QString path = dir.filePath(QStringLiteral("workspace.json"));
        Workspace ws(path, clock);
        ws.setData(fullSnapshot());
        ws.editData([](WorkspaceSnapshot& d) {
            Notebook second = d.notebooks[0];
            second.id = QStringLiteral("nb-2");
            second.title = QStringLiteral("Second");
            d.notebooks.push_back(second);
        });
        const std::vector<std::function<void(WorkspaceSnapshot&)>> edits = {
            [](WorkspaceSnapshot&) {},
            [](WorkspaceSnapshot& d) {
                d.notebooks[1].pages[0].strokes[0].points.push_back({ 0.5, 0.25, 1 });
            },
            [](WorkspaceSnapshot& d) { d.tasks[0].completed = true; },
            [](WorkspaceSnapshot& d) { std::swap(d.notebooks[0], d.notebooks[1]); },
            [](WorkspaceSnapshot& d) {
                d.trashedNotebooks.insert(d.trashedNotebooks.begin(), d.notebooks[0]);
                d.notebooks.erase(d.notebooks.begin());
            },
            [](WorkspaceSnapshot& d) { d.trashedNotebooks[0].title = QStringLiteral("Renamed"); },
            [](WorkspaceSnapshot& d) { d.notebooks.clear(); },
            [](WorkspaceSnapshot& d) { d.notebooks.push_back(d.trashedNotebooks.back()); },
        };
        for (size_t i = 0; i < edits.size(); ++i) {
            ws.editData(edits[i]);
            ws.persist();
            QVERIFY2(TempDir::read(path) == encoded(ws.data()), qPrintable(QString::number(i)));
        }
    }

    // The app reads the notebooks and the focus history once its window is up, and the rest of
    // the file on a thread while it starts. Every way of loading must give the same workspace and
    // treat a damaged file the same way.
    void heavyPartsLaterReadTheSameWorkspace_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("loads");
        const QByteArray full = encoded(fullSnapshot());
        auto withObject = [&](const std::function<void(QJsonObject&)>& edit) {
            QJsonObject o = QJsonDocument::fromJson(full).object();
            edit(o);
            return QJsonDocument(o).toJson(QJsonDocument::Compact);
        };
        auto withFirst = [&](const char* list, const std::function<void(QJsonObject&)>& edit) {
            return withObject([&](QJsonObject& o) {
                QJsonArray array = o.value(QLatin1StringView(list)).toArray();
                QJsonObject first = array.at(0).toObject();
                edit(first);
                array.replace(0, first);
                o.insert(QLatin1StringView(list), array);
            });
        };
        QTest::newRow("compact") << full << true;
        QTest::newRow("a setting given again after the heavy lists")
            << QByteArray(full).insert(full.size() - 1, R"(,"noteToSelf":"given later")") << true;
        QTest::newRow("the focus history right after the tasks, as earlier versions wrote") << [&] {
            QByteArray text = full;
            const qsizetype from = text.indexOf(R"(,"records":)");
            const qsizetype to = text.indexOf(R"(,"notebooks":)");
            const QByteArray records = text.mid(from, to - from);
            text.remove(from, to - from);
            return text.insert(text.indexOf(R"(,"pending":)"), records);
        }() << true;
        QTest::newRow("indented") << QJsonDocument::fromJson(full).toJson(QJsonDocument::Indented) << true;
        QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf") + full << true;
        QTest::newRow("an earlier empty notebooks key") << QByteArray(full).insert(1, R"("notebooks":[],)") << true;
        QTest::newRow("escaped key") << QByteArray(full).replace(R"("notebooks":)", R"("noteb\u006foks":)") << true;
        QTest::newRow("a notebook without its title")
            << withFirst("notebooks", [](QJsonObject& n) { n.remove(QStringLiteral("title")); }) << false;
        QTest::newRow("a page of the wrong type")
            << withFirst("notebooks", [](QJsonObject& n) { n.insert(QStringLiteral("pages"), QJsonArray { 5 }); })
            << false;
        QTest::newRow("a record without its seconds")
            << withFirst("records", [](QJsonObject& r) { r.remove(QStringLiteral("seconds")); }) << false;
        QTest::newRow("a trashed notebook that is a number")
            << withObject([](QJsonObject& o) { o.insert(QStringLiteral("trashedNotebooks"), QJsonArray { 1 }); })
            << false;
        QTest::newRow("a task of the wrong type")
            << withObject([](QJsonObject& o) { o.insert(QStringLiteral("tasks"), QJsonArray { QStringLiteral("t") }); })
            << false;
    }

    void heavyPartsLaterReadTheSameWorkspace()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, loads);
        QVERIFY(json::decode<WorkspaceSnapshot>(bytes).has_value() == loads);
        FakeClock clock;
        TempDir wholeDir;
        TempDir laterDir;
        TempDir startedDir;
        const QString wholePath = wholeDir.write(QStringLiteral("workspace.json"), bytes);
        const QString laterPath = laterDir.write(QStringLiteral("workspace.json"), bytes);
        const QString startedPath = startedDir.write(QStringLiteral("workspace.json"), bytes);
        Workspace whole(wholePath, Workspace::Loading::whole, clock);
        Workspace later(laterPath, Workspace::Loading::heavyPartsLater, clock);
        Workspace started(Workspace::startReading(startedPath, Workspace::Loading::heavyPartsLater), clock);
        QVERIFY(whole.isLoaded());
        // Only a file that splits leaves parts for later; any other is read whole at once.
        const bool deferred = !later.isLoaded();
        QCOMPARE(started.isLoaded(), later.isLoaded());
        if (loads) // (each default snapshot has a device of its own)
            QCOMPARE(started.data(), later.data());
        for (Workspace* ws : { &later, &started }) {
            QSignalSpy changed(ws, &Workspace::dataChanged);
            ws->finishLoading();
            QVERIFY(ws->isLoaded());
            ws->finishLoading(); // a second call reads nothing again
            QCOMPARE(changed.count(), deferred ? 1 : 0);
        }
        if (loads) {
            const WorkspaceSnapshot reference = *json::decode<WorkspaceSnapshot>(bytes);
            QVERIFY(!reference.notebooks.empty() && !reference.records.empty());
            QCOMPARE(whole.data(), reference);
            QCOMPARE(later.data(), reference);
            QCOMPARE(started.data(), reference);
        } else {
            WorkspaceSnapshot expected = defaultSnapshot();
            for (Workspace* ws : { &whole, &later, &started }) {
                expected.deviceID = ws->data().deviceID;
                QCOMPARE(ws->data(), expected);
            }
        }
        for (Workspace* ws : { &later, &started }) {
            QCOMPARE(ws->activeTaskID(), whole.activeTaskID());
            QCOMPARE(ws->durationSeconds(), whole.durationSeconds());
        }

        for (auto [ws, dir, path] : { std::tuple(&whole, &wholeDir, wholePath),
                 std::tuple(&later, &laterDir, laterPath), std::tuple(&started, &startedDir, startedPath) }) {
            ws->persist();
            QCOMPARE(json::decode<WorkspaceSnapshot>(TempDir::read(path)), std::optional(ws->data()));
            if (loads) {
                QCOMPARE(filesIn(dir->path()), QStringList { QStringLiteral("workspace.json") });
            } else {
                const QString aside = damagedName(clock);
                QCOMPARE(filesIn(dir->path()), (QStringList { QStringLiteral("workspace.json"), aside }));
                QCOMPARE(TempDir::read(dir->filePath(aside)), bytes);
            }
        }
    }

    // A short text that every element of a long list repeats (a stroke's tool and colour, a
    // task's project, a round's subject) is held once however many times the file spells it,
    // whichever way the file is read; the values read are the file's.
    void repeatedTextsAreHeldOnce_data()
    {
        QTest::addColumn<int>("loading");
        QTest::newRow("whole") << int(Workspace::Loading::whole);
        QTest::newRow("heavy parts later") << int(Workspace::Loading::heavyPartsLater);
    }

    void repeatedTextsAreHeldOnce()
    {
        QFETCH(int, loading);
        WorkspaceSnapshot s = fullSnapshot();
        for (int n = 0; n < 3; ++n) {
            FocusTask t = task(QStringLiteral("Task %1").arg(n));
            t.project = QStringLiteral("Chemistry");
            s.tasks.push_back(t);
            s.records.push_back({ newUuid(), Instant { 757390000.0 + n }, 60, QStringLiteral("Read"), std::nullopt,
                std::nullopt, false, QStringLiteral("Chemistry") });
        }
        NotePage& page = s.notebooks[0].pages[0];
        for (int n = 0; n < 4; ++n) {
            InkStroke stroke = page.strokes[0];
            stroke.id = QStringLiteral("s%1").arg(n + 2);
            stroke.color = n % 2 ? QStringLiteral("#112233") : QStringLiteral("#445566");
            page.strokes.push_back(stroke);
        }
        FakeClock clock;
        TempDir dir;
        const QString path = dir.write(QStringLiteral("workspace.json"), encoded(s));
        Workspace ws(path, Workspace::Loading(loading), clock);
        ws.finishLoading();
        QCOMPARE(ws.data(), *json::decode<WorkspaceSnapshot>(encoded(s)));

        const WorkspaceSnapshot& read = ws.data();
        const auto heldOnce = [](const std::vector<const QString*>& texts) {
            return std::all_of(texts.begin(), texts.end(), [&](const QString* t) {
                return std::all_of(
                    texts.begin(), texts.end(), [&](const QString* u) { return *t != *u || t->isSharedWith(*u); });
            });
        };
        std::vector<const QString*> ink;
        for (const auto* notebooks : { &read.notebooks, &read.trashedNotebooks }) {
            for (const Notebook& notebook : *notebooks) {
                for (const NotePage& p : notebook.pages) {
                    ink.push_back(&p.paper);
                    for (const InkStroke& stroke : p.strokes)
                        ink.insert(ink.end(), { &stroke.tool, &stroke.color, &*stroke.nib });
                }
            }
        }
        QCOMPARE(ink.size(), size_t((1 + 5 * 3) + (1 + 1 * 3))); // the trashed copy has one stroke
        QVERIFY(heldOnce(ink));
        std::vector<const QString*> lists;
        for (const FocusTask& t : read.tasks)
            lists.insert(lists.end(), { &t.project, &t.priority });
        for (const FocusRecord& r : read.records) {
            lists.push_back(&r.task);
            if (r.subject)
                lists.push_back(&*r.subject);
        }
        QVERIFY(heldOnce(lists));
    }

    // Until the heavy parts are read, the workspace shows the rest; any change or save reads
    // them first, so nothing ever saves or edits a workspace without its notebooks.
    void heavyPartsAreReadBeforeAnyChangeOrSave_data()
    {
        QTest::addColumn<int>("action");
        QTest::newRow("save") << 0;
        QTest::newRow("edit") << 1;
        QTest::newRow("replace") << 2;
        QTest::newRow("notebook operation") << 3;
    }

    void heavyPartsAreReadBeforeAnyChangeOrSave()
    {
        QFETCH(int, action);
        FakeClock clock;
        TempDir dir;
        const WorkspaceSnapshot full = fullSnapshot();
        const QString path = dir.write(QStringLiteral("workspace.json"), encoded(full));
        Workspace ws(path, Workspace::Loading::heavyPartsLater, clock);
        QVERIFY(!ws.isLoaded());
        QCOMPARE(ws.data().tasks, full.tasks);
        QCOMPARE(ws.data().focusMinutes, full.focusMinutes);
        QVERIFY(ws.data().notebooks.empty());
        QVERIFY(ws.data().records.empty());

        WorkspaceSnapshot expected = full;
        switch (action) {
        case 0:
            break;
        case 1:
            ws.editData([](WorkspaceSnapshot& d) { d.noteToSelf = QStringLiteral("edited"); });
            expected.noteToSelf = QStringLiteral("edited");
            break;
        case 2: {
            WorkspaceSnapshot replaced = ws.data();
            replaced.breakMinutes = 9;
            ws.setData(replaced);
            // A replacement made from what was shown before the heavy parts came in replaces them.
            expected = replaced;
            break;
        }
        case 3:
            ws.addPage(full.notebooks[0].id, QStringLiteral("blank"));
            expected.notebooks[0].pages = ws.data().notebooks[0].pages;
            expected.notebooks[0].updatedAt = ws.data().notebooks[0].updatedAt;
            QCOMPARE(expected.notebooks[0].pages.size(), full.notebooks[0].pages.size() + 1);
            break;
        }
        ws.persist();
        QVERIFY(ws.isLoaded());
        QCOMPARE(ws.data(), expected);
        QCOMPARE(json::decode<WorkspaceSnapshot>(TempDir::read(path)), std::optional(expected));
    }

    // Every save writes exactly the snapshot's own encoding, whatever the file it read looked
    // like: a hand-written or older file loses its layout, nulls, unknown keys and letter case at
    // the first save, and gains the keys that are always written.
    void firstSaveWritesTheCanonicalEncoding_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("notebook indented") << QStringLiteral("indent");
        QTest::newRow("unknown keys") << QStringLiteral("unknown");
        QTest::newRow("null optional values") << QStringLiteral("nulls");
        QTest::newRow("lower-case UUIDs") << QStringLiteral("lowercase");
        QTest::newRow("always-written keys missing") << QStringLiteral("missing");
        QTest::newRow("empty page list") << QStringLiteral("no pages");
    }

    void firstSaveWritesTheCanonicalEncoding()
    {
        QFETCH(QString, change);
        FakeClock clock;
        TempDir dir;
        const WorkspaceSnapshot s = fullSnapshot();
        QJsonObject file = QJsonDocument::fromJson(encoded(s)).object();
        QJsonArray notebooks = file.value(QStringLiteral("notebooks")).toArray();
        QJsonObject notebook = notebooks.at(0).toObject();
        QJsonArray records = file.value(QStringLiteral("records")).toArray();
        QJsonObject record = records.at(0).toObject();
        QByteArray text;
        if (change == QLatin1String("indent")) {
            text = encoded(s);
            const QByteArray compact = *json::encode(s.notebooks[0]);
            QVERIFY(text.contains(compact));
            text.replace(compact, QJsonDocument(notebook).toJson(QJsonDocument::Indented).trimmed());
        } else {
            if (change == QLatin1String("unknown")) {
                notebook.insert(QStringLiteral("comesFromANewerVersion"), QJsonObject { { QStringLiteral("a"), 1 } });
                record.insert(QStringLiteral("extra"), true);
            } else if (change == QLatin1String("nulls")) {
                notebook.insert(QStringLiteral("sourceName"), QJsonValue::Null);
                record.insert(QStringLiteral("remoteID"), QJsonValue::Null);
            } else if (change == QLatin1String("lowercase")) {
                record.insert(QStringLiteral("id"), record.value(QStringLiteral("id")).toString().toLower());
            } else if (change == QLatin1String("missing")) {
                notebook.remove(QStringLiteral("revision"));
                notebook.remove(QStringLiteral("isCloudSynced"));
            } else if (change == QLatin1String("no pages")) {
                notebook.insert(QStringLiteral("pages"), QJsonArray());
            }
            notebooks.replace(0, notebook);
            records.replace(0, record);
            file.insert(QStringLiteral("notebooks"), notebooks);
            file.insert(QStringLiteral("records"), records);
            text = QJsonDocument(file).toJson(QJsonDocument::Compact);
        }
        const QString path = dir.write(QStringLiteral("workspace.json"), text);

        Workspace ws(path, clock);
        QCOMPARE(ws.data().tasks, s.tasks); // read as a valid workspace
        ws.persist();
        QCOMPARE(TempDir::read(path), encoded(ws.data()));
        // A later save with an unrelated change is canonical too.
        ws.editData([](WorkspaceSnapshot& d) { d.tasks[0].completed = !d.tasks[0].completed; });
        ws.persist();
        QCOMPARE(TempDir::read(path), encoded(ws.data()));

        // What was saved reads back as the same workspace: a default page keeps its id.
        Workspace again(path, clock);
        QCOMPARE(again.data(), ws.data());
    }

    // Unchanged notebooks are written from their last encoding. Here the same notebook comes
    // twice under one id: the save must neither lose nor mix up their encodings (a sanitizer
    // build catches a slip as a use after free).
    void firstSaveKeepsTheFileTextItWritesFrom()
    {
        FakeClock clock;
        TempDir dir;
        WorkspaceSnapshot s = fullSnapshot();
        QVERIFY(!s.records.empty() && !s.trashedNotebooks.empty());
        s.notebooks.push_back(s.notebooks[0]); // the same notebook twice: one cache entry
        const QString path = dir.write(QStringLiteral("workspace.json"), encoded(s));

        Workspace ws(path, clock);
        QCOMPARE(ws.data(), s);
        ws.editData([](WorkspaceSnapshot& d) {
            d.records.pop_back();
            d.trashedNotebooks[0].title = QStringLiteral("Renamed");
        });
        ws.persist();
        QCOMPARE(TempDir::read(path), encoded(ws.data()));
        ws.persist();
        QCOMPARE(TempDir::read(path), encoded(ws.data()));
        // A changed notebook is encoded into its previous encoding's buffer; the unchanged copy
        // after it must not find that buffer under the shared id.
        ws.editData([](WorkspaceSnapshot& d) { d.notebooks[0].title = QStringLiteral("Renamed"); });
        ws.persist();
        QCOMPARE(TempDir::read(path), encoded(ws.data()));
    }

    // A save encodes only the lists and notebooks that changed; the rest are written from the
    // text they were last saved or read with, and the file is still exactly the snapshot's encoding.
    void unchangedPiecesAreNotEncodedAgain_data()
    {
        QTest::addColumn<QString>("loading");
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("encodes");
        QTest::newRow("one notebook edited") << "warm"
                                             << "notebook" << 1;
        QTest::newRow("a task edited") << "warm"
                                       << "task" << 1;
        QTest::newRow("a notebook and a task edited") << "warm"
                                                      << "both" << 2;
        QTest::newRow("nothing changed, file rewritten by another") << "warm"
                                                                    << "file" << 0;
        QTest::newRow("first save after a background load") << "background"
                                                            << "notebook" << 1;
        // A sync brings the notebooks in the service's order: their pages keep their text.
        QTest::newRow("notebooks in another order") << "warm"
                                                    << "reorder" << 0;
        QTest::newRow("notebooks in another order, a page edited") << "warm"
                                                                   << "reorder and edit" << 1;
    }

    void unchangedPiecesAreNotEncodedAgain()
    {
        QFETCH(QString, loading);
        QFETCH(QString, change);
        QFETCH(int, encodes);
        FakeClock clock;
        TempDir dir;
        WorkspaceSnapshot s = fullSnapshot();
        for (int n = 0; n < 6; ++n) {
            Notebook copy = s.notebooks[0];
            copy.id = QStringLiteral("copy-%1").arg(n);
            s.notebooks.push_back(copy);
        }
        const QString path = dir.write(QStringLiteral("workspace.json"), encoded(s));

        std::unique_ptr<Workspace> ws;
        if (loading == QLatin1String("warm")) {
            ws = std::make_unique<Workspace>(path, clock);
            ws->editData([](WorkspaceSnapshot& d) { d.notebooks[1].title = QStringLiteral("First edit"); });
            ws->persist();
        } else {
            ws = std::make_unique<Workspace>(path, Workspace::Loading::heavyPartsLater, clock);
            bool loaded = false;
            ws->finishLoadingInBackground([&] { loaded = true; });
            QTRY_VERIFY(loaded);
        }
        if (change.startsWith(QLatin1String("reorder")))
            ws->editData([](WorkspaceSnapshot& d) { std::reverse(d.notebooks.begin(), d.notebooks.end()); });
        if (change == QLatin1String("notebook") || change == QLatin1String("both")
            || change == QLatin1String("reorder and edit"))
            ws->editData([](WorkspaceSnapshot& d) { d.notebooks[3].pages[0].typedText = QStringLiteral("New line"); });
        if (change == QLatin1String("task") || change == QLatin1String("both"))
            ws->editTasks([](std::vector<FocusTask>& tasks) { tasks[0].title = QStringLiteral("Renamed"); });
        if (change == QLatin1String("file")) {
            const QByteArray text = TempDir::read(path);
            QVERIFY(QFile::remove(path));
            dir.write(QStringLiteral("workspace.json"), text + "\n");
        }
        ws->persist();
        QCOMPARE(ws->encodedPiecesForTesting(), encodes);
        QCOMPARE(TempDir::read(path), encoded(ws->data()));
        QCOMPARE(ws->saveError(), std::nullopt);
    }

    // A save with nothing changed since the file was found to hold the snapshot (an idle sync
    // pass ends with one) neither lays the snapshot out nor writes; any change, or another
    // program writing the file, brings the full comparison back.
    void unchangedSnapshotIsNotLaidOutAgain_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("layouts");
        QTest::addColumn<int>("saves");
        QTest::newRow("nothing changed") << "none" << 0 << 0;
        QTest::newRow("held saves released, nothing changed") << "held" << 0 << 0;
        QTest::newRow("an edit that keeps the values") << "same" << 1 << 0;
        QTest::newRow("a task edited") << "task" << 1 << 1;
        QTest::newRow("a snapshot set that differs") << "set" << 1 << 1;
        QTest::newRow("file rewritten by another") << "file" << 1 << 1;
        QTest::newRow("first save after a background load") << "background" << 0 << 0;
    }

    void unchangedSnapshotIsNotLaidOutAgain()
    {
        QFETCH(QString, change);
        QFETCH(int, layouts);
        QFETCH(int, saves);
        FakeClock clock;
        TempDir dir;
        const WorkspaceSnapshot s = fullSnapshot();
        const QString path = dir.write(QStringLiteral("workspace.json"), encoded(s));
        const std::unique_ptr<Workspace> ws = opened(path, clock, change == u"background" ? u"background" : u"edited");
        QVERIFY(ws);
        const std::shared_ptr<int> written = kavori::test::countSaves(*ws);
        const int before = ws->laidOutForTesting();

        if (change == u"held") {
            ws->holdPersists();
            ws->persistHeld();
            ws->persistHeld();
            ws->releasePersists();
        } else {
            if (change == u"same")
                ws->editData([](WorkspaceSnapshot& d) { d.notebooks[0].title = QStringLiteral("First edit"); });
            else if (change == u"task")
                ws->editTasks([](std::vector<FocusTask>& tasks) { tasks[0].title = QStringLiteral("Renamed"); });
            else if (change == u"set")
                ws->setData([&] {
                    WorkspaceSnapshot d = ws->data();
                    d.focusMinutes += 5;
                    return d;
                }());
            else if (change == u"file")
                dir.write(QStringLiteral("workspace.json"), TempDir::read(path) + "\n");
            ws->persist();
        }
        QCOMPARE(ws->laidOutForTesting() - before, layouts);
        QCOMPARE(*written, saves);
        QCOMPARE(TempDir::read(path), encoded(ws->data()));
        QCOMPARE(ws->saveError(), std::nullopt);
        // The comparison found the file as it is: the next save with nothing changed skips it.
        ws->persist();
        QCOMPARE(ws->laidOutForTesting() - before, layouts);
        QCOMPARE(*written, saves);
    }

    // What the file holds is not kept a second time in memory: after a read or a save, the text of
    // the lists and notebooks stays in the file only, and the next save copies the unchanged ones
    // from there. The file is still exactly the snapshot's encoding.
    void savedTextStaysInTheFile_data()
    {
        QTest::addColumn<QString>("loading");
        QTest::newRow("after a background load") << "background";
        QTest::newRow("after a save") << "save";
        QTest::newRow("after a first save that found the file as it is") << "compared";
    }

    void savedTextStaysInTheFile()
    {
        QFETCH(QString, loading);
        FakeClock clock;
        TempDir dir;
        const WorkspaceSnapshot s = fullSnapshot();
        const QString path = dir.write(QStringLiteral("workspace.json"), encoded(s));
        const std::unique_ptr<Workspace> ws
            = opened(path, clock, loading == u"save" ? u"edited" : QStringView(loading));
        QVERIFY(ws);
        QVERIFY(ws->savedPiecesForTesting() > 2);
        QCOMPARE(ws->keptTextBytesForTesting(), 0);

        for (int edit = 0; edit < 2; ++edit) {
            ws->editData(
                [&](WorkspaceSnapshot& d) { d.notebooks[0].pages[0].typedText = QStringLiteral("Line %1").arg(edit); });
            ws->persist();
            QCOMPARE(ws->encodedPiecesForTesting(), 1);
            QCOMPARE(TempDir::read(path), encoded(ws->data()));
            QCOMPARE(ws->keptTextBytesForTesting(), 0);
        }
        QCOMPARE(ws->saveError(), std::nullopt);
    }

    // The pages kept as the file holds them share their ink with the workspace's pages: only a
    // stroke changed since the last save has its points twice. Every edit still reaches the file,
    // and only the pieces it touched are encoded again.
    void editsAreWrittenWhileKeptInkIsShared_data()
    {
        QTest::addColumn<QString>("loading");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("encodes");
        QTest::addColumn<int>("apartBeforeSave");
        for (const char* loading : { "background", "edited" }) {
            auto row = [&](const char* name) -> QTestData& {
                return QTest::addRow("%s, %s", loading, name) << QString::fromLatin1(loading);
            };
            row("a stroke added") << "stroke added" << 1 << 0;
            row("a point moved") << "point moved" << 1 << 1;
            row("a stroke erased") << "stroke erased" << 1 << 1;
            row("a page moved") << "page moved" << 0 << 0;
            row("a notebook renamed") << "notebook renamed" << 0 << 0;
            row("a task edited") << "task edited" << 1 << 0;
            row("a point moved and moved back before the save") << "undone" << 0 << 1;
            row("a point moved, saved, then moved back") << "saved then undone" << 1 << 1;
        }
    }

    void editsAreWrittenWhileKeptInkIsShared()
    {
        QFETCH(QString, loading);
        QFETCH(QString, edit);
        QFETCH(int, encodes);
        QFETCH(int, apartBeforeSave);
        FakeClock clock;
        TempDir dir;
        WorkspaceSnapshot s = fullSnapshot();
        for (int p = 2; p <= 4; ++p) {
            NotePage page { QStringLiteral("p%1").arg(p), std::nullopt, QStringLiteral("ruled"),
                QStringLiteral("cream") };
            for (int k = 0; k < 3; ++k) {
                InkPoints points;
                for (int q = 0; q < 5; ++q)
                    points.push_back({ 0.1 * q, 0.05 * p + 0.01 * k, 0.5 });
                page.strokes.push_back({ QStringLiteral("s%1-%2").arg(p).arg(k), QStringLiteral("pen"),
                    QStringLiteral("#112233"), 0.002, std::nullopt, points });
            }
            s.notebooks[0].pages.push_back(page);
        }
        const QString path = dir.write(QStringLiteral("workspace.json"), encoded(s));
        const std::unique_ptr<Workspace> ws = opened(path, clock, loading);
        QVERIFY(ws);
        QCOMPARE(ws->inkHeldTwiceForTesting(), 0);
        const QByteArray opening = TempDir::read(path);

        const auto movePoint = [](double by) {
            return [by](WorkspaceSnapshot& d) { d.notebooks[0].pages[2].strokes[1].points[3].x += by; };
        };
        if (edit == u"saved then undone") {
            ws->editData(movePoint(0.25));
            ws->persist();
            QCOMPARE(TempDir::read(path), encoded(ws->data()));
            QCOMPARE(ws->inkHeldTwiceForTesting(), 0);
        }
        const QByteArray before = TempDir::read(path);
        if (edit == u"stroke added")
            ws->editData([](WorkspaceSnapshot& d) {
                d.notebooks[0].pages[1].strokes.push_back(d.notebooks[0].pages[3].strokes[0]);
            });
        else if (edit == u"point moved" || edit == u"undone")
            ws->editData(movePoint(0.25));
        else if (edit == u"stroke erased")
            ws->editData([](WorkspaceSnapshot& d) {
                d.notebooks[0].pages[3].strokes.erase(d.notebooks[0].pages[3].strokes.begin());
            });
        else if (edit == u"page moved")
            ws->editData([](WorkspaceSnapshot& d) { std::swap(d.notebooks[0].pages[1], d.notebooks[0].pages[3]); });
        else if (edit == u"notebook renamed")
            ws->editData([](WorkspaceSnapshot& d) { d.notebooks[0].title = QStringLiteral("Renamed"); });
        else if (edit == u"task edited")
            ws->editTasks([](std::vector<FocusTask>& tasks) { tasks[0].title = QStringLiteral("Renamed"); });
        else if (edit == u"saved then undone")
            ws->editData(movePoint(-0.25));
        QCOMPARE(ws->inkHeldTwiceForTesting(), apartBeforeSave);
        if (edit == u"undone")
            ws->editData(movePoint(-0.25));

        ws->persist();
        QCOMPARE(ws->encodedPiecesForTesting(), encodes);
        const QByteArray after = TempDir::read(path);
        QCOMPARE(after, encoded(ws->data()));
        QCOMPARE(after == before, edit == u"undone");
        if (edit == u"saved then undone")
            QCOMPARE(after, opening);
        QCOMPARE(ws->inkHeldTwiceForTesting(), 0);
        QCOMPARE(ws->saveError(), std::nullopt);
        // What was written reads back as the workspace holds it.
        Workspace reread(path, clock);
        QCOMPARE(reread.data().notebooks, ws->data().notebooks);
        QCOMPARE(reread.data().tasks, ws->data().tasks);
    }

    // The unchanged pieces' text is read back from the file this workspace wrote or read. When
    // another program changed or replaced that file, nothing of what it wrote is copied: a file
    // changed in place is not read from (its pieces are encoded again), a replaced one is still
    // read through the file kept open.
    void otherProgramsWritesAreNotCopied_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("encodesAll"); // else the unchanged pieces come from the file held
        QTest::newRow("overwritten in place, same length") << "inPlace" << true;
        QTest::newRow("cut short in place") << "truncated" << true;
        QTest::newRow("replaced by another file") << "replaced" << false;
        QTest::newRow("replaced by a copy of itself") << "copied" << false;
    }

    void otherProgramsWritesAreNotCopied()
    {
        QFETCH(QString, change);
        QFETCH(bool, encodesAll);
        FakeClock clock;
        TempDir dir;
        const QString path = dir.write(QStringLiteral("workspace.json"), encoded(fullSnapshot()));
        Workspace ws(path, clock);
        ws.editData([](WorkspaceSnapshot& d) { d.notebooks[0].title = QStringLiteral("First edit"); });
        ws.persist();
        const int pieces = ws.savedPiecesForTesting();

        const QByteArray text = TempDir::read(path);
        // Past the file system's time granularity: a write in the same tick keeps the time stamps.
        QTest::qWait(20);
        if (change == u"replaced" || change == u"copied") {
            QVERIFY(QFile::remove(path));
            dir.write(QStringLiteral("workspace.json"), change == u"copied" ? text : QByteArray(text.size(), 'x'));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            if (change == u"inPlace")
                QCOMPARE(file.write(QByteArray(text.size(), 'x')), text.size());
            else
                QVERIFY(file.resize(text.size() / 2));
        }
        ws.editData([](WorkspaceSnapshot& d) { d.notebooks[0].pages[0].typedText = QStringLiteral("New line"); });
        ws.persist();
        QCOMPARE(TempDir::read(path), encoded(ws.data()));
        // Comparing with the other program's file first may encode a piece twice.
        if (encodesAll)
            QVERIFY2(ws.encodedPiecesForTesting() >= pieces, qPrintable(QString::number(ws.encodedPiecesForTesting())));
        else
            QVERIFY2(ws.encodedPiecesForTesting() <= 2, qPrintable(QString::number(ws.encodedPiecesForTesting())));
        QCOMPARE(ws.saveError(), std::nullopt);
        // What was written is read back and saved again without encoding.
        ws.editData([](WorkspaceSnapshot& d) { d.notebooks[0].pages[0].typedText = QStringLiteral("Another line"); });
        ws.persist();
        QCOMPARE(ws.encodedPiecesForTesting(), 1);
        QCOMPARE(TempDir::read(path), encoded(ws.data()));
    }

    // Each save replaces the file it read or last wrote, and lets the replaced one go: a long
    // session holds one workspace file open, not one per save, and every save is whole.
    void replacedFilesAreLetGo()
    {
        if (!QFileInfo(QStringLiteral("/proc/self/fd")).isDir())
            QSKIP("open files are listed from /proc");
        FakeClock clock;
        TempDir dir;
        const QString path = dir.write(QStringLiteral("workspace.json"), encoded(fullSnapshot()));
        const auto workspaceFilesOpen = [&] {
            int open = 0;
            const QDir fds(QStringLiteral("/proc/self/fd"));
            for (const QString& fd :
                fds.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
                char target[4096];
                const ssize_t n = ::readlink(QFile::encodeName(fds.filePath(fd)).constData(), target, sizeof target);
                if (n > 0 && QFile::decodeName(QByteArray(target, int(n))).startsWith(dir.path()))
                    ++open;
            }
            return open;
        };
        {
            Workspace ws(path, clock);
            for (int n = 0; n < 5; ++n) {
                ws.editData([n](WorkspaceSnapshot& d) { d.notebooks[0].title = QStringLiteral("Edit %1").arg(n); });
                ws.persist();
                QCOMPARE(ws.saveError(), std::nullopt);
                QCOMPARE(TempDir::read(path), encoded(ws.data()));
            }
            // The replaced files are closed on another thread.
            QVERIFY(QThreadPool::globalInstance()->waitForDone(5000));
            QCOMPARE(workspaceFilesOpen(), 1);
        }
        QVERIFY(QThreadPool::globalInstance()->waitForDone(5000));
        QCOMPARE(workspaceFilesOpen(), 0);
    }

    // A long list is encoded in runs: a change to a few of its elements encodes their runs again
    // and writes the others from their last text; the file is still exactly the snapshot's encoding.
    void longListsEncodeOnlyTheChangedRuns_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("encodes");
        QTest::newRow("one task ticked") << "tick" << 1;
        QTest::newRow("the first and the last ticked") << "ends" << 2;
        // Tasks are added at the front: their runs are counted from the end of the list.
        QTest::newRow("a task added at the end") << "append" << 3;
        QTest::newRow("a task added at the front") << "prepend" << 1;
        QTest::newRow("the last task removed") << "remove" << 3;
        QTest::newRow("the first task removed") << "removeFirst" << 1;
    }

    void longListsEncodeOnlyTheChangedRuns()
    {
        QFETCH(QString, change);
        QFETCH(int, encodes);
        FakeClock clock;
        TempDir dir;
        WorkspaceSnapshot s = fullSnapshot();
        s.tasks.clear();
        for (int n = 0; n < 300; ++n)
            s.tasks.push_back(task(QStringLiteral("Task %1").arg(n)));
        const QString path = dir.write(QStringLiteral("workspace.json"), encoded(s));
        Workspace ws(path, clock);
        ws.editData([](WorkspaceSnapshot& d) { d.notebooks[0].title = QStringLiteral("First edit"); });
        ws.persist();

        ws.editTasks([&](std::vector<FocusTask>& tasks) {
            if (change == u"tick") {
                tasks[150].completed = true;
            } else if (change == u"ends") {
                tasks.front().completed = true;
                tasks.back().completed = true;
            } else if (change == u"append") {
                tasks.push_back(task(QStringLiteral("Added")));
            } else if (change == u"prepend") {
                tasks.insert(tasks.begin(), task(QStringLiteral("Added")));
            } else if (change == u"removeFirst") {
                tasks.erase(tasks.begin());
            } else {
                tasks.pop_back();
            }
        });
        ws.persist();
        QCOMPARE(ws.encodedPiecesForTesting(), encodes);
        QCOMPARE(TempDir::read(path), encoded(ws.data()));
        QCOMPARE(ws.saveError(), std::nullopt);
        // Read back, the file gives the same tasks.
        QCOMPARE(Workspace(path, clock).data().tasks, ws.data().tasks);
    }

    // What a save keeps of a long list to tell the next save which runs changed must see every
    // change, however small: each edit below is written, and only its run is encoded again.
    void everyEditOfALongListIsWritten_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::newRow("a subtask renamed") << "subtask title";
        QTest::newRow("a subtask ticked") << "subtask ticked";
        QTest::newRow("a note removed") << "note removed";
        QTest::newRow("an empty note instead of none") << "note empty";
        QTest::newRow("a letter deep in a long note") << "note letter";
        QTest::newRow("a letter moved from the title to the project") << "text moved";
        QTest::newRow("a subtask split in two") << "subtask split";
        QTest::newRow("two tasks swapped") << "swapped";
        QTest::newRow("a due day a second later") << "scheduled";
        QTest::newRow("a round's subject set") << "record subject";
        QTest::newRow("a round one second longer") << "record seconds";
        QTest::newRow("a card's back edited") << "flashcard";
        QTest::newRow("a queued write's kind") << "pending kind";
        QTest::newRow("a habit done one more day") << "habit day";
    }

    void everyEditOfALongListIsWritten()
    {
        QFETCH(QString, edit);
        FakeClock clock;
        TempDir dir;
        WorkspaceSnapshot s = fullSnapshot();
        const FocusTask model = s.tasks.front();
        const FocusRecord round = s.records.front();
        const Flashcard card = s.flashcards.front();
        const PendingWrite write = s.pending.front();
        const Habit habit = s.habits.front();
        s.tasks.clear();
        s.records.clear();
        s.flashcards.clear();
        s.pending.clear();
        s.habits.clear();
        for (int n = 0; n < 300; ++n) {
            FocusTask t = model;
            t.id = newUuid();
            t.title = QStringLiteral("ab");
            t.project = QString();
            t.subtasks
                = std::vector<FocusSubtask> { { QStringLiteral("s%1").arg(n), QStringLiteral("one two"), false } };
            t.note = QString(400, QLatin1Char('n'));
            s.tasks.push_back(t);
            FocusRecord r = round;
            r.id = newUuid();
            r.subject.reset();
            s.records.push_back(r);
            Flashcard c = card;
            c.id = newUuid();
            s.flashcards.push_back(c);
            PendingWrite w = write;
            w.id = newUuid();
            s.pending.push_back(w);
            Habit h = habit;
            h.id = newUuid();
            s.habits.push_back(h);
        }
        const QString path = dir.write(QStringLiteral("workspace.json"), encoded(s));
        Workspace ws(path, clock);
        ws.persist(); // the file holds the snapshot: what it holds is kept from here on
        const qsizetype at = 150;
        ws.editData([&](WorkspaceSnapshot& d) {
            FocusTask& t = d.tasks[at];
            if (edit == u"subtask title")
                (*t.subtasks)[0].title = QStringLiteral("one tw0");
            else if (edit == u"subtask ticked")
                (*t.subtasks)[0].completed = true;
            else if (edit == u"note removed")
                t.note.reset();
            else if (edit == u"note empty")
                t.note = QString();
            else if (edit == u"note letter")
                (*t.note)[333] = QLatin1Char('m');
            else if (edit == u"text moved")
                t.title = QStringLiteral("a"), t.project = QStringLiteral("b");
            else if (edit == u"subtask split")
                t.subtasks = std::vector<FocusSubtask> { { QStringLiteral("s150"), QStringLiteral("one"), false },
                    { QStringLiteral("s150"), QStringLiteral("two"), false } };
            else if (edit == u"swapped")
                std::swap(d.tasks[at], d.tasks[at + 1]);
            else if (edit == u"scheduled")
                t.scheduledAt = Instant { t.scheduledAt->seconds + 1 };
            else if (edit == u"record subject")
                d.records[at].subject = QStringLiteral("Chemistry");
            else if (edit == u"record seconds")
                d.records[at].seconds += 1;
            else if (edit == u"flashcard")
                d.flashcards[at].back += QLatin1Char('!');
            else if (edit == u"pending kind")
                d.pending[at].kind = PendingWriteKind::deleteTask;
            else if (edit == u"habit day")
                d.habits[at].completedDays.push_back(QStringLiteral("2025-01-02"));
        });
        ws.persist();
        QCOMPARE(ws.encodedPiecesForTesting(), 1);
        QCOMPARE(TempDir::read(path), encoded(ws.data()));
        QCOMPARE(Workspace(path, clock).data(), ws.data());
    }

    // The copy of what the file holds, kept for the next save, holds no second copy of the task
    // list or the focus history: on a large workspace that would be megabytes.
    void longListsAreNotHeldTwiceForTheNextSave()
    {
#if !defined(__GLIBC__)
        QSKIP("the heap in use is read from the C library's malloc statistics");
#else
        FakeClock clock;
        TempDir dir;
        WorkspaceSnapshot s = fullSnapshot();
        const FocusTask model = s.tasks.front();
        const FocusRecord round = s.records.front();
        s.tasks.clear();
        s.records.clear();
        for (int n = 0; n < 3000; ++n) {
            FocusTask t = model;
            t.id = newUuid();
            s.tasks.push_back(t);
            FocusRecord r = round;
            r.id = newUuid();
            s.records.push_back(r);
        }
        const QString path = dir.write(QStringLiteral("workspace.json"), encoded(s));
        s = WorkspaceSnapshot {};
        Workspace ws(path, clock);
        const auto inUse = [] {
            const struct mallinfo2 heap = mallinfo2();
            return qint64(heap.uordblks + heap.hblkhd);
        };
        const qint64 before = inUse();
        ws.persist(); // finds the file holding the snapshot and keeps what it holds
        const qint64 kept = inUse() - before;
        const qint64 lists
            = qint64(ws.data().tasks.size() * sizeof(FocusTask) + ws.data().records.size() * sizeof(FocusRecord));
        QVERIFY2(
            kept < lists / 10, qPrintable(QStringLiteral("%1 bytes kept for lists of %2 bytes").arg(kept).arg(lists)));
        // And the next save still finds every run it needs to write.
        ws.editTasks([](std::vector<FocusTask>& tasks) { tasks[2999].completed = true; });
        ws.persist();
        QCOMPARE(ws.encodedPiecesForTesting(), 1);
        QCOMPARE(TempDir::read(path), encoded(ws.data()));
#endif
    }

    void defaultFileHoldsOnlyTwoOptionalKeys()
    {
        const QJsonObject o = QJsonDocument::fromJson(encoded(defaultSnapshot())).object();
        QCOMPARE(o.size(), 20);
        QCOMPARE(o.value(QStringLiteral("themeMode")).toString(), QStringLiteral("system"));
        QCOMPARE(o.value(QStringLiteral("language")).toString(), QStringLiteral("en"));
        QCOMPARE(o.value(QStringLiteral("deviceID")).toString(), QString::fromLatin1(fixedDeviceID));
    }

    void storedFocusMinutesAreConvertedWithoutOverflow_data()
    {
        QTest::addColumn<qint64>("minutes");
        QTest::addColumn<qint64>("seconds");
        constexpr qint64 max = std::numeric_limits<qint64>::max();
        constexpr qint64 min = std::numeric_limits<qint64>::min();
        QTest::newRow("zero") << qint64(0) << qint64(0);
        QTest::newRow("negative") << qint64(-3) << qint64(-180);
        QTest::newRow("largest exact") << max / 60 << (max / 60) * 60;
        QTest::newRow("one past") << max / 60 + 1 << max;
        QTest::newRow("largest") << max << max;
        QTest::newRow("smallest") << min << min;
    }

    void storedFocusMinutesAreConvertedWithoutOverflow()
    {
        QFETCH(qint64, minutes);
        QFETCH(qint64, seconds);
        TempDir dir;
        FakeClock clock;
        WorkspaceSnapshot s = defaultSnapshot();
        s.focusMinutes = minutes;
        const QString path = dir.write(QStringLiteral("workspace.json"), encoded(s));
        Workspace ws(path, clock);
        QCOMPARE(ws.data().focusMinutes, minutes);
        QCOMPARE(ws.durationSeconds(), seconds);
        QCOMPARE(ws.remainingSeconds(), seconds);
    }

    void activeTaskIsTheFirstOpenTodayTask_data()
    {
        QTest::addColumn<QList<int>>("completed"); // 1 = done, per task
        QTest::addColumn<QList<int>>("dueOffset"); // days from today; 99 = no due day
        QTest::addColumn<int>("expected"); // index of the selected task, -1 = none
        QTest::newRow("no tasks") << QList<int> {} << QList<int> {} << -1;
        QTest::newRow("first done, second open") << QList<int> { 1, 0 } << QList<int> { 99, 99 } << 1;
        QTest::newRow("all done") << QList<int> { 1, 1 } << QList<int> { 0, 99 } << -1;
        QTest::newRow("only later tasks") << QList<int> { 0, 0 } << QList<int> { 1, 30 } << -1;
        QTest::newRow("later skipped, overdue taken") << QList<int> { 0, 0 } << QList<int> { 1, -2 } << 1;
        QTest::newRow("due today") << QList<int> { 0 } << QList<int> { 0 } << 0;
    }

    void activeTaskIsTheFirstOpenTodayTask()
    {
        QFETCH(QList<int>, completed);
        QFETCH(QList<int>, dueOffset);
        QFETCH(int, expected);
        TempDir dir;
        FakeClock clock(Instant::fromDateTime(QDateTime(QDate(2025, 3, 5), QTime(23, 30))));
        const QString today = daykey::fromInstant(clock.now());
        QCOMPARE(today, QStringLiteral("2025-03-05"));
        WorkspaceSnapshot s = defaultSnapshot();
        for (qsizetype i = 0; i < completed.size(); ++i) {
            const int offset = dueOffset.at(i);
            s.tasks.push_back(task(QStringLiteral("T%1").arg(i), completed.at(i) == 1,
                offset == 99 ? std::nullopt : daykey::addingDays(today, offset)));
        }
        const QString path = dir.write(QStringLiteral("workspace.json"), encoded(s));
        Workspace ws(path, clock);
        QCOMPARE(ws.activeTaskID(), expected < 0 ? std::nullopt : std::optional(s.tasks.at(size_t(expected)).id));
    }

    void conflictsComeFromTheSnapshot()
    {
        TempDir dir;
        FakeClock clock;
        const WorkspaceSnapshot s = fullSnapshot();
        const QString path = dir.write(QStringLiteral("workspace.json"), encoded(s));
        Workspace ws(path, clock);
        QCOMPARE(ws.conflicts(), *s.conflicts);
    }

    void persistSignalsQueuedWritesOnly()
    {
        TempDir dir;
        FakeClock clock;
        for (const std::optional<QString>& path :
            { std::optional(dir.filePath(QStringLiteral("w.json"))), std::optional<QString>() }) {
            Workspace ws(path, clock);
            int calls = 0;
            ws.onPendingChanged = [&] { ++calls; };
            ws.persist();
            QCOMPARE(calls, 0);
            ws.editData([](WorkspaceSnapshot& d) {
                d.pending.push_back({ newUuid(), PendingWriteKind::saveSession });
            });
            QCOMPARE(calls, 0);
            ws.persist();
            QCOMPARE(calls, 1);
            ws.setSelectedThemeMode(ThemeMode::dark); // a preference save signals too
            QCOMPARE(calls, 2);
        }
        QCOMPARE(filesIn(dir.path()), QStringList { QStringLiteral("w.json") });
    }

    void settersNotifyOnlyOnChange()
    {
        FakeClock clock;
        Workspace ws(std::nullopt, clock);
        QSignalSpy active(&ws, &Workspace::activeTaskIDChanged);
        QSignalSpy running(&ws, &Workspace::runningChanged);
        QSignalSpy remaining(&ws, &Workspace::remainingSecondsChanged);
        QSignalSpy draft(&ws, &Workspace::completedDraftChanged);
        QSignalSpy data(&ws, &Workspace::dataChanged);

        ws.setActiveTaskID(std::nullopt);
        ws.setRunning(false);
        ws.setRemainingSeconds(1500);
        ws.setCompletedDraft(std::nullopt);
        ws.setData(ws.data());
        QCOMPARE(active.count() + running.count() + remaining.count() + draft.count() + data.count(), 0);

        const QUuid id = newUuid();
        ws.setActiveTaskID(id);
        ws.setActiveTaskID(id);
        ws.setRunning(true);
        ws.setRemainingSeconds(1499);
        CompletedRoundDraft d { Instant { 1 }, Instant { 2 }, 1, std::nullopt, QStringLiteral("Read"), QString() };
        ws.setCompletedDraft(d);
        ws.setCompletedDraft(d);
        d.note = QStringLiteral("went well");
        ws.setCompletedDraft(d);
        QCOMPARE(active.count(), 1);
        QCOMPARE(running.count(), 1);
        QCOMPARE(remaining.count(), 1);
        QCOMPARE(draft.count(), 2);

        WorkspaceSnapshot changed = ws.data();
        changed.noteToSelf = QStringLiteral("hi");
        ws.setData(changed);
        ws.setData(changed);
        QCOMPARE(data.count(), 1);
        // In-place edits and the theme setter notify even when nothing changes.
        ws.editData([](WorkspaceSnapshot&) {});
        ws.setSelectedThemeMode(ws.selectedThemeMode());
        QCOMPARE(data.count(), 3);
    }

    void selectedLanguage_data()
    {
        QTest::addColumn<std::optional<QString>>("stored");
        QTest::addColumn<AppLanguage>("expected");
        QTest::newRow("absent") << std::optional<QString>() << AppLanguage::en;
        QTest::newRow("empty") << std::optional(QString()) << AppLanguage::en;
        QTest::newRow("blanks") << std::optional(QStringLiteral(" \n ")) << AppLanguage::en;
        QTest::newRow("unknown") << std::optional(QStringLiteral("xx")) << AppLanguage::en;
        QTest::newRow("padded de") << std::optional(QStringLiteral(" de ")) << AppLanguage::de;
        QTest::newRow("pt-BR") << std::optional(QStringLiteral("pt-BR")) << AppLanguage::ptBR;
        QTest::newRow("pt_BR") << std::optional(QStringLiteral("pt_BR")) << AppLanguage::en;
    }

    void selectedLanguage()
    {
        QFETCH(std::optional<QString>, stored);
        QFETCH(AppLanguage, expected);
        FakeClock clock;
        Workspace ws(std::nullopt, clock);
        ws.editData([&](WorkspaceSnapshot& d) { d.language = stored; });
        QCOMPARE(ws.selectedLanguage(), expected);
    }

    void selectedThemeMode_data()
    {
        QTest::addColumn<std::optional<QString>>("stored");
        QTest::addColumn<ThemeMode>("expected");
        QTest::newRow("absent") << std::optional<QString>() << ThemeMode::system;
        QTest::newRow("Dark") << std::optional(QStringLiteral("Dark")) << ThemeMode::system;
        QTest::newRow("blank dark") << std::optional(QStringLiteral(" dark")) << ThemeMode::dark;
        QTest::newRow("light") << std::optional(QStringLiteral("light")) << ThemeMode::light;
    }

    void selectedThemeMode()
    {
        QFETCH(std::optional<QString>, stored);
        QFETCH(ThemeMode, expected);
        FakeClock clock;
        Workspace ws(std::nullopt, clock);
        ws.editData([&](WorkspaceSnapshot& d) { d.themeMode = stored; });
        QCOMPARE(ws.selectedThemeMode(), expected);
    }

    void preferenceSettersStoreRawTextAndPersist()
    {
        TempDir dir;
        FakeClock clock;
        const QString path = dir.filePath(QStringLiteral("workspace.json"));
        Workspace ws(path, clock);
        int preferenceCalls = 0;
        ws.onPreferencesChanged = [&] { ++preferenceCalls; };
        ws.setSelectedLanguage(AppLanguage::zhCN);
        QCOMPARE(ws.data().language, std::optional(QStringLiteral("zh-CN")));
        QCOMPARE(json::decode<WorkspaceSnapshot>(TempDir::read(path))->language, ws.data().language);
        ws.setSelectedThemeMode(ThemeMode::light);
        QCOMPARE(
            json::decode<WorkspaceSnapshot>(TempDir::read(path))->themeMode, std::optional(QStringLiteral("light")));
        QCOMPARE(preferenceCalls, 0);
    }

    void todayKeyFollowsTheClock()
    {
        FakeClock clock(Instant::fromDateTime(QDateTime(QDate(2024, 12, 31), QTime(23, 59))));
        Workspace ws(std::nullopt, clock);
        QCOMPARE(ws.todayKey(), QStringLiteral("2024-12-31"));
        clock.advance(std::chrono::minutes(1));
        QCOMPARE(ws.todayKey(), QStringLiteral("2025-01-01"));
    }

    void nonFiniteNumbersNeverReachTheFile()
    {
        TempDir dir;
        FakeClock clock;
        const QString path = dir.filePath(QStringLiteral("workspace.json"));
        Workspace ws(path, clock);
        ws.setData(fullSnapshot());
        constexpr double inf = std::numeric_limits<double>::infinity();
        ws.editData([&](WorkspaceSnapshot& d) {
            d.ambientVolume = std::nan("");
            d.notebooks[0].pages[0].strokes[0].points[0].x = inf;
            d.notebooks[0].pages[0].aspect = -inf;
            d.records[0].endedAt = Instant { std::nan("") };
        });
        QCOMPARE(ws.data().ambientVolume, 0.0);
        QCOMPARE(ws.data().notebooks[0].pages[0].strokes[0].points[0].x, std::numeric_limits<double>::max());
        QCOMPARE(ws.data().notebooks[0].pages[0].aspect, std::optional(std::numeric_limits<double>::lowest()));
        QCOMPARE(ws.data().records[0].endedAt, Instant { 0 });
        ws.persist();
        QCOMPARE(json::decode<WorkspaceSnapshot>(TempDir::read(path)), std::optional(ws.data()));

        WorkspaceSnapshot s = ws.data();
        s.ambientVolume = inf;
        ws.setData(s);
        QCOMPARE(ws.data().ambientVolume, 1.0);
        ws.setCurrentRoundStartedAt(Instant { std::nan("") });
        QCOMPARE(ws.currentRoundStartedAt(), std::nullopt);

        // The edits of one list check that list the same way, and tell observers.
        QSignalSpy changed(&ws, &Workspace::dataChanged);
        ws.editTasks([&](std::vector<FocusTask>& tasks) { tasks[0].scheduledAt = Instant { -inf }; });
        QCOMPARE(ws.data().tasks[0].scheduledAt, std::optional(Instant { std::numeric_limits<double>::lowest() }));
        ws.editRecords([&](std::vector<FocusRecord>& records) { records[0].endedAt = Instant { std::nan("") }; });
        QCOMPARE(ws.data().records[0].endedAt, Instant { 0 });
        QCOMPARE(changed.size(), 2);
        ws.persist();
        QCOMPARE(json::decode<WorkspaceSnapshot>(TempDir::read(path)), std::optional(ws.data()));
    }

    // A pass's held saves become one save at its end; a save of the user's own goes out at once
    // and takes the owed one with it.
    void heldPersistsSaveOnceAtTheEnd()
    {
        TempDir dir;
        FakeClock clock;
        const QString path = dir.filePath(QStringLiteral("workspace.json"));
        Workspace ws(path, clock);
        ws.persist();
        int writes = 0;
        ws.setWriteDeviceForTesting([&](QIODevice& file) -> QIODevice* {
            ++writes;
            return &file;
        });
        int callbacks = 0;
        ws.onPendingChanged = [&] { ++callbacks; };

        ws.holdPersists();
        ws.addTask(QStringLiteral("Queued"));
        QCOMPARE(writes, 1); // the user's change is saved at once, hold or not
        const int callbacksBefore = callbacks;
        ws.editData([](WorkspaceSnapshot& d) { d.noteToSelf = QStringLiteral("pulled"); });
        ws.persistHeld();
        ws.editData([](WorkspaceSnapshot& d) { d.weeklyGoalMinutes = 600; });
        ws.persistHeld();
        QCOMPARE(writes, 1);
        QCOMPARE(callbacks, callbacksBefore + 2); // a write is still queued: each held save tells
        ws.releasePersists();
        QCOMPARE(writes, 2);
        QCOMPARE(json::decode<WorkspaceSnapshot>(TempDir::read(path)), std::optional(ws.data()));

        // Held, then saved by the user's own change: nothing is owed at the end.
        ws.holdPersists();
        ws.editData([](WorkspaceSnapshot& d) { d.noteToSelf = QStringLiteral("pulled again"); });
        ws.persistHeld();
        ws.addTask(QStringLiteral("Another"));
        QCOMPARE(writes, 3);
        ws.releasePersists();
        QCOMPARE(writes, 3);
        QCOMPARE(json::decode<WorkspaceSnapshot>(TempDir::read(path)), std::optional(ws.data()));

        // Without a hold, a held save is a save.
        ws.editData([](WorkspaceSnapshot& d) { d.noteToSelf = QStringLiteral("no hold"); });
        ws.persistHeld();
        QCOMPARE(writes, 4);
        ws.releasePersists(); // an unmatched release changes nothing
        QCOMPARE(writes, 4);
    }

    void failedWriteKeepsThePreviousFile_data()
    {
        QTest::addColumn<int>("failAfter");
        QTest::newRow("nothing written") << 0;
        QTest::newRow("one byte") << 1;
        QTest::newRow("half") << -2;
        QTest::newRow("all but the last byte") << -1;
    }

    void failedWriteKeepsThePreviousFile()
    {
        QFETCH(int, failAfter);
        TempDir dir;
        FakeClock clock;
        const QString path = dir.filePath(QStringLiteral("workspace.json"));
        Workspace ws(path, clock);
        ws.persist();
        const QByteArray before = TempDir::read(path);

        ws.setData(fullSnapshot());
        const qint64 size = encoded(ws.data()).size();
        const qint64 limit = failAfter == -1 ? size - 1 : failAfter == -2 ? size / 2 : failAfter;
        std::unique_ptr<test::FailingDevice> device;
        ws.setWriteDeviceForTesting([&](QIODevice&) {
            device = std::make_unique<test::FailingDevice>(limit);
            device->open(QIODevice::WriteOnly);
            return device.get();
        });
        ws.persist();
        QVERIFY(device);
        QCOMPARE(device->written().size(), limit);
        QCOMPARE(TempDir::read(path), before);
        QCOMPARE(filesIn(dir.path()), QStringList { QStringLiteral("workspace.json") }); // no temporary left

        // The next save writes the whole snapshot.
        ws.setWriteDeviceForTesting({});
        ws.persist();
        QCOMPARE(json::decode<WorkspaceSnapshot>(TempDir::read(path)), std::optional(ws.data()));
    }

    void fullDiskKeepsThePreviousFile()
    {
        TempDir dir;
        FakeClock clock;
        const QString path = dir.filePath(QStringLiteral("workspace.json"));
        Workspace ws(path, clock);
        ws.persist();
        const QByteArray before = TempDir::read(path);
        ws.setData(fullSnapshot());
        const qint64 size = encoded(ws.data()).size();

        // The kernel refuses to grow any file past the limit, as a full disk would.
        rlimit saved {};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved;
        limited.rlim_cur = rlim_t(size / 2);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
        ws.persist();
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);

        QCOMPARE(TempDir::read(path), before);
        QCOMPARE(filesIn(dir.path()), QStringList { QStringLiteral("workspace.json") });
        QVERIFY(ws.saveError());
        ws.persist();
        QCOMPARE(json::decode<WorkspaceSnapshot>(TempDir::read(path)), std::optional(ws.data()));
        QCOMPARE(ws.saveError(), std::nullopt);
    }

    // A round started before the heavy parts are read goes on where it was: the reading changes
    // the snapshot only, not the timer, the selection or the conflicts shown.
    void finishLoadingKeepsTheRuntime()
    {
        FakeClock clock;
        TempDir dir;
        WorkspaceSnapshot s = fullSnapshot();
        s.tasks[0].dueDate.reset();
        const QString path = dir.write(QStringLiteral("workspace.json"), encoded(s));
        Workspace ws(path, Workspace::Loading::heavyPartsLater, clock);
        QVERIFY(!ws.isLoaded());
        ws.selectTask(s.tasks[1].id);
        ws.start();
        QVERIFY(ws.running());
        ws.setRemainingSeconds(ws.durationSeconds() - 7);
        ws.setDurationSeconds(ws.durationSeconds());
        const std::vector<TaskConflict> conflicts { { newUuid(), s.tasks[0].id, QString(), s.tasks[0].title,
            PendingWrite { newUuid(), PendingWriteKind::updateTask }, Instant { 1 } } };
        ws.setConflicts(conflicts);
        const qint64 remaining = ws.remainingSeconds();
        const qint64 duration = ws.durationSeconds();
        const std::optional<Instant> startedAt = ws.currentRoundStartedAt();

        ws.finishLoading();
        QVERIFY(ws.isLoaded());
        QCOMPARE(ws.data().notebooks, s.notebooks);
        QVERIFY(ws.running());
        QCOMPARE(ws.remainingSeconds(), remaining);
        QCOMPARE(ws.durationSeconds(), duration);
        QCOMPARE(ws.currentRoundStartedAt(), startedAt);
        QCOMPARE(ws.activeTaskID(), std::optional(s.tasks[1].id));
        QCOMPARE(ws.conflicts(), conflicts);
    }

    // A key that comes twice is only read once, but every byte of the file must be JSON: an
    // earlier value that is not makes the whole file damaged.
    void repeatedKeyWithADamagedEarlierValue_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::newRow("notebooks") << QByteArray("notebooks");
        QTest::newRow("trashed notebooks") << QByteArray("trashedNotebooks");
        QTest::newRow("records") << QByteArray("records");
        QTest::newRow("tasks") << QByteArray("tasks");
    }

    void repeatedKeyWithADamagedEarlierValue()
    {
        QFETCH(QByteArray, key);
        FakeClock clock;
        TempDir dir;
        QByteArray text = encoded(fullSnapshot());
        QVERIFY(text.startsWith("{\"tasks\":"));
        text.insert(1, "\"" + key + "\":[{\"id\":tru,\"x\":[}]}],");
        const QString path = dir.write(QStringLiteral("workspace.json"), text);
        for (Workspace::Loading loading : { Workspace::Loading::whole, Workspace::Loading::heavyPartsLater }) {
            Workspace ws(path, loading, clock);
            ws.finishLoading();
            QVERIFY(ws.data().tasks.empty());
            QVERIFY(ws.data().notebooks.empty());
            QVERIFY(ws.data().records.empty());
        }
        // The file is still there, as it was, for the first save to set aside.
        QCOMPARE(TempDir::read(path), text);
    }

    // Whatever double the snapshot holds, the saved file reads back at the next start.
    void extremeNumbersReadBack_data()
    {
        QTest::addColumn<double>("value");
        QTest::newRow("2^64") << 18446744073709551616.0;
        QTest::newRow("-2^64") << -18446744073709551616.0;
        QTest::newRow("2^63") << 9223372036854775808.0;
        QTest::newRow("-2^63 - 2048") << -9223372036854777856.0;
        QTest::newRow("1e300") << 1e300;
        QTest::newRow("largest") << std::numeric_limits<double>::max();
        QTest::newRow("smallest subnormal") << std::numeric_limits<double>::denorm_min();
        QTest::newRow("negative zero") << -0.0;
    }

    void extremeNumbersReadBack()
    {
        QFETCH(double, value);
        FakeClock clock;
        TempDir dir;
        const QString path = dir.filePath(QStringLiteral("workspace.json"));
        WorkspaceSnapshot s = fullSnapshot();
        s.notebooks[0].pages[0].strokes[0].points[0].x = value;
        s.notebooks[0].updatedAt = Instant { value };
        s.records[0].endedAt = Instant { value };
        {
            Workspace ws(path, clock);
            ws.setData(s);
            ws.persist();
            QVERIFY(!ws.saveError());
        }
        for (Workspace::Loading loading : { Workspace::Loading::whole, Workspace::Loading::heavyPartsLater }) {
            Workspace ws(path, loading, clock);
            ws.finishLoading();
            QCOMPARE(ws.data(), s);
            ws.persist();
            QCOMPARE(TempDir::read(path), encoded(s));
        }
        QCOMPARE(filesIn(dir.path()), QStringList { QStringLiteral("workspace.json") }); // nothing set aside
    }

    // A save killed part-way leaves a temporary file; the next start removes it and nothing else.
    void staleTemporariesAreRemovedAtStart()
    {
        FakeClock clock;
        TempDir dir;
        const WorkspaceSnapshot s = fullSnapshot();
        const QString path = dir.write(QStringLiteral("workspace.json"), encoded(s));
        const QString stale = dir.write(QStringLiteral("workspace.json.saving-k3x9a"), "{\"tasks\":[");
        const QString damaged = dir.write(QStringLiteral("workspace.json.damaged-20250101-101010"), "{");
        const QString other = dir.write(QStringLiteral("notes.json.saving-1"), "x");
        Workspace ws(path, clock);
        QVERIFY(!QFileInfo::exists(stale));
        QVERIFY(QFileInfo::exists(damaged));
        QVERIFY(QFileInfo::exists(other));
        QCOMPARE(ws.data(), s);
    }

    // A failed save is never silent: its reason stays up until a save succeeds.
    void failedSaveIsReportedUntilASaveSucceeds()
    {
        TempDir dir;
        FakeClock clock;
        const QString path = dir.filePath(QStringLiteral("workspace.json"));
        Workspace ws(path, clock);
        QSignalSpy changed(&ws, &Workspace::saveErrorChanged);
        ws.persist();
        QCOMPARE(ws.saveError(), std::nullopt);
        QCOMPARE(changed.count(), 0);

        std::unique_ptr<test::FailingDevice> device;
        ws.setWriteDeviceForTesting([&](QIODevice&) {
            device = std::make_unique<test::FailingDevice>(10);
            device->open(QIODevice::WriteOnly);
            return device.get();
        });
        ws.setData(fullSnapshot());
        ws.persist();
        QVERIFY(ws.saveError());
        QVERIFY(!ws.saveError()->isEmpty());
        QCOMPARE(changed.count(), 1);
        ws.persist(); // the same failure again notifies nobody
        QCOMPARE(changed.count(), 1);

        ws.setWriteDeviceForTesting({});
        ws.persist();
        QCOMPARE(ws.saveError(), std::nullopt);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(TempDir::read(path), encoded(ws.data()));
    }

    // The workspace holds the user's private notes: the file and a folder made for it are the
    // owner's alone.
    void workspaceFileIsOwnerOnly()
    {
        TempDir dir;
        FakeClock clock;
        const QString path = dir.filePath(QStringLiteral("workspace.json"));
        Workspace ws(path, clock);
        ws.persist();
        QCOMPARE(QFileInfo(path).permissions() & ~(QFile::ReadUser | QFile::WriteUser),
            QFile::ReadOwner | QFile::WriteOwner);
    }

    void noLocationNeverWrites()
    {
        TempDir dir;
        FakeClock clock;
        Workspace ws(std::nullopt, clock);
        ws.setData(fullSnapshot());
        ws.persist();
        QVERIFY(filesIn(dir.path()).isEmpty());
        QVERIFY(!QFileInfo::exists(m_home.filePath(QStringLiteral("data/Kavori/workspace.json"))));
    }

    void inMemoryWorkspaceStartsFromTheGivenSnapshot()
    {
        FakeClock clock;
        WorkspaceSnapshot s = fullSnapshot();
        s.tasks[0].dueDate.reset();
        Workspace ws(s, clock);
        QCOMPARE(ws.data(), s);
        QCOMPARE(ws.durationSeconds(), 3000);
        QCOMPARE(ws.activeTaskID(), std::optional(s.tasks[0].id));
    }

    void defaultStorageURLCreatesItsFolder()
    {
        const std::optional<QString> url = Workspace::defaultStorageURL();
        QVERIFY(url);
        QCOMPARE(*url, m_home.filePath(QStringLiteral("data/Kavori/workspace.json")));
        QVERIFY(QFileInfo(m_home.filePath(QStringLiteral("data/Kavori"))).isDir());
        QCOMPARE(QFileInfo(m_home.filePath(QStringLiteral("data/Kavori"))).permissions()
                & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther
                    | QFile::ExeOther),
            QFile::Permissions());
        QVERIFY(!QFileInfo::exists(*url));
        // Asking again with the folder in place is fine.
        QCOMPARE(Workspace::defaultStorageURL(), url);
    }

private:
    // The file opened: read in the background, or read at once and saved, after an edit
    // ("edited") or as it is. None when the background read never finished.
    static std::unique_ptr<Workspace> opened(const QString& path, FakeClock& clock, QStringView how)
    {
        if (how == u"background") {
            auto ws = std::make_unique<Workspace>(path, Workspace::Loading::heavyPartsLater, clock);
            bool loaded = false;
            ws->finishLoadingInBackground([&] { loaded = true; });
            return QTest::qWaitFor([&] { return loaded; }) ? std::move(ws) : nullptr;
        }
        auto ws = std::make_unique<Workspace>(path, clock);
        if (how == u"edited")
            ws->editData([](WorkspaceSnapshot& d) { d.notebooks[0].title = QStringLiteral("First edit"); });
        ws->persist();
        return ws;
    }

    TempDir m_home;
};

QTEST_GUILESS_MAIN(TestWorkspaceStore)
#include "TestWorkspaceStore.moc"
