/*
 * Puts Workspace through reading, damaging, saving and reopening its JSON file. Most tests write
 * or save a file in a TempDir, construct a Workspace on it, call persist() and waitForSaves(),
 * then compare the bytes or the decoded snapshot with what the workspace holds. Failures and
 * delays come from a write device hook or from a process-wide file size limit, and FakeClock moves
 * time on for retries. Saves run on a thread of their own, so state shared with the hook needs
 * waitForSaves(), a semaphore or an atomic before the test reads it.
 */
#include "WorkspaceFileFixtures.h"
#include "core/platform/DataFolder.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/HeldMemory.h"

#include <QScopeGuard>
#include <QSemaphore>
#include <QTimer>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <thread>
#include <vector>

using namespace kavori;
using namespace kavori::test::workspacefile;
using kavori::test::FakeClock;
using kavori::test::TempDir;

namespace {

// About `bytes` of this thread's heap filled and freed, still resident: the last block stays, so
// the others are kept from the heap's top, which the C library would give back at once. Returns
// that block, for the caller to free.
void* freeStillResident(qint64 bytes)
{
    // Small enough that the C library takes the blocks from its heap. A very large block would get
    // a mapping of its own, which goes back to the system as soon as it is freed. For 64 MiB the
    // loop makes 16778 blocks.
    constexpr size_t size = 4000;
    std::vector<void*> blocks;
    for (qint64 at = 0; at < bytes; at += qint64(size)) {
        blocks.push_back(std::malloc(size));
        // Memory counts as resident once its pages have been touched, so each block is filled.
        std::memset(blocks.back(), 1, size);
    }
    // Needs at least one block, so bytes must be above zero.
    void* last = blocks.back();
    blocks.pop_back();
    for (void* block : blocks)
        std::free(block);
    return last;
}

} // namespace

// Reading and writing the workspace file: defaults, damaged files, round trips, failed saves.
class TestWorkspaceStore : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The tests of the default location and of the data folder work below this folder, so the
    // variable has to be set before they run.
    void initTestCase()
    {
        // Keep the standard locations inside a private folder for the whole run.
        QVERIFY(m_home.isValid());
        qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toLocal8Bit());
    }

    // Both ways of starting must give the same result when there is no file: the constructor
    // reading for itself, and a read begun earlier and handed over to it.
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
        // A first start makes up its own device ID, so the expected snapshot borrows it; whether
        // it is a proper UUID is checked separately.
        expected.deviceID = ws.data().deviceID;
        QCOMPARE(ws.data(), expected);
        QVERIFY(parseUuid(ws.data().deviceID));
        // The default of 25 minutes, in seconds.
        QCOMPARE(ws.durationSeconds(), 1500);
        QCOMPARE(ws.remainingSeconds(), 1500);
        QCOMPARE(ws.activeTaskID(), std::nullopt);
        QVERIFY(!ws.isBreak() && !ws.running() && !ws.midSession());
        QCOMPARE(ws.completedRoundsToday(), 0);
        QVERIFY(ws.conflicts().empty());
        // Constructing the workspace must leave the folder empty; the file first appears with the
        // persist() below.
        QVERIFY(filesIn(dir.path()).isEmpty());

        ws.persist();
        ws.waitForSaves();
        QCOMPARE(json::decode<WorkspaceSnapshot>(TempDir::read(path)), std::optional(ws.data()));
        QCOMPARE(filesIn(dir.path()), QStringList { QStringLiteral("workspace.json") });
    }

    // Each row gives the file's bytes, whether they can be used, and the round length expected
    // afterwards. A file that is refused gives the default 1500 seconds; focusMinutes 50 gives 50
    // * 60 = 3000.
    void fileCases_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("loads");
        QTest::addColumn<qint64>("seconds");
        QTest::newRow("focusMinutes 50") << defaultFileWith("focusMinutes", "50") << true << qint64(3000);
        // Built by removing the keys from a parsed default file, in a lambda that is called on the
        // spot.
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
            // Relies on the encoder writing the empty list without spaces. If that text were not
            // found, replace() would change nothing and the rows below would test a plain default
            // file.
            return encoded(defaultSnapshot()).replace(R"("notebooks":[])", R"("notebooks":[)" + notebookText + "]");
        };
        Notebook notebook = fullSnapshot().notebooks[0];
        // A marker that a row below can find and swap for a bad byte.
        notebook.title = QStringLiteral("TITLE");
        const QByteArray notebookText = *json::encode(notebook);
        QTest::newRow("a notebook") << withNotebook(notebookText) << true << qint64(1500);
        // The byte 0xff never occurs in valid UTF-8.
        QTest::newRow("invalid UTF-8 in a notebook")
            << withNotebook(QByteArray(notebookText).replace("TITLE", "\xff")) << false << qint64(1500);
        // The notebook's last brace is dropped and "]}" put in its place, so the brackets balance
        // in number but close in the wrong order.
        QTest::newRow("a notebook's brackets crossed")
            << withNotebook(notebookText.chopped(1) + "]}") << false << qint64(1500);
        // Without its last brace the notebook runs straight into the bracket that closes the list.
        QTest::newRow("a notebook cut short") << withNotebook(notebookText.chopped(1)) << false << qint64(1500);
        QTest::newRow("text after the object") << encoded(defaultSnapshot()) + "}" << false << qint64(1500);
        // 1e999 lies beyond the largest double, about 1.8e308, so it is put in as text after
        // encoding.
        QTest::newRow("number too large for a double")
            << defaultFileWith("ambientVolume", "1").replace("\"ambientVolume\":1", "\"ambientVolume\":1e999") << false
            << qint64(1500);
    }

    // Checks the loaded state first, then that loading left the file alone, and last what the
    // first save does with it. The order matters, because that save is what moves a damaged file
    // aside.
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
        // The fixture's device ID shows that the file was really used. A refused file leads to
        // full defaults with a device ID of the workspace's own, not to a mix of read and default
        // fields.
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
        ws.waitForSaves();
        // Whether or not the old file could be used, the save must leave a readable one holding
        // the current data.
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

    // Unset must stay distinct from the fallback: the getters answer English and the system theme,
    // but the data keeps no value and a save does not add the keys.
    void optionalKeysMissingStayUnset()
    {
        TempDir dir;
        FakeClock clock;
        QJsonObject o = QJsonDocument::fromJson(encoded(defaultSnapshot())).object();
        o.remove(QStringLiteral("themeMode"));
        o.remove(QStringLiteral("language"));
        // Written with indentation, unlike the compact form the workspace saves, so the reader has
        // to accept the extra whitespace too.
        const QString path = dir.write(QStringLiteral("workspace.json"), QJsonDocument(o).toJson());
        Workspace ws(path, clock);
        QCOMPARE(ws.data().language, std::nullopt);
        QCOMPARE(ws.data().themeMode, std::nullopt);
        QCOMPARE(ws.data().conflicts, std::nullopt);
        QCOMPARE(ws.data().stats, std::nullopt);
        QCOMPARE(ws.selectedLanguage(), AppLanguage::en);
        QCOMPARE(ws.selectedThemeMode(), ThemeMode::system);
        ws.persist();
        ws.waitForSaves();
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
            // An unsent edit is set up with both fields, and both keys are expected in the file
            // together.
            snapshot.notebooks[0].hasUnsentChanges = true;
            snapshot.notebooks[0].serviceBase = QStringLiteral("base");
        }
        if (awaiting)
            snapshot.notebooks[0].awaitingPages = true;
        {
            // The block ends the first workspace before another one opens the same file.
            Workspace ws(path, clock);
            ws.setData(snapshot);
            ws.persist();
            ws.waitForSaves();
        }
        const QByteArray written = TempDir::read(path);
        QCOMPARE(written.contains("\"hasUnsentChanges\":true"), unsent);
        QCOMPARE(written.contains("\"serviceBase\""), unsent);
        // Counted rather than just searched for: the mark belongs to one notebook, and other
        // notebooks in the snapshot must not gain the key, not even with the value false.
        QCOMPARE(written.count("\"awaitingPages\""), awaiting ? 1 : 0);
        QCOMPARE(written.contains("\"awaitingPages\":true"), awaiting);
        Workspace reopened(path, clock);
        QCOMPARE(reopened.data().notebooks[0].awaitingPages, awaiting ? std::optional<bool>(true) : std::nullopt);
        QCOMPARE(reopened.data().notebooks[0].hasUnsentChanges, unsent ? std::optional<bool>(true) : std::nullopt);
        QCOMPARE(reopened.data(), snapshot);
    }

    void damagedFileNeverReplacesAnEarlierOne()
    {
        // The name for a damaged file comes from the clock, and FakeClock stands still here, so
        // both damaged files want the same name. The later one takes the suffix -2 and the earlier
        // one keeps its bytes.
        TempDir dir;
        FakeClock clock;
        const QString path = dir.write(QStringLiteral("workspace.json"), "damaged today");
        const QString earlier = damagedName(clock);
        dir.write(earlier, "damaged before");
        Workspace ws(path, clock);
        ws.persist();
        ws.waitForSaves();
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
        // The numbering starts at 2, so the plain name and -2 to -10 make ten taken names.
        for (int n = 2; n <= 10; ++n)
            dir.write(base + QLatin1Char('-') + QString::number(n), "x");
        Workspace ws(path, clock);
        int pendingCalls = 0;
        ws.onPendingChanged = [&] { ++pendingCalls; };
        ws.editData([](WorkspaceSnapshot& d) { d.pending.push_back({ newUuid(), PendingWriteKind::saveSession }); });
        ws.persist();
        ws.waitForSaves();
        // A second try must refuse as well: one failed move must not lead to the damaged file
        // being overwritten later.
        ws.persist();
        ws.waitForSaves();
        QCOMPARE(TempDir::read(path), damaged);
        // The ten taken names and the damaged file itself: nothing was added and nothing lost.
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
        // The folder has to be moved away first, since a file cannot take a name that a folder
        // holds.
        ws.persist();
        ws.waitForSaves();
        // A regular file now stands where the folder was, and the folder keeps its content under
        // the new name.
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

    // Saving, loading and saving again must give the same bytes, so key order and the way numbers
    // are written cannot depend on whether the data came from memory or from a file.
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
            ws.waitForSaves();
        }
        const QByteArray first = TempDir::read(path);
        // An unset optional is left out of the file instead of being written as null.
        QVERIFY(!first.contains("null"));
        // The whole file is one compact line.
        QVERIFY(!first.contains('\n'));
        Workspace reopened(path, clock);
        QCOMPARE(reopened.data(), snapshot);
        reopened.persist();
        reopened.waitForSaves();
        QCOMPARE(TempDir::read(path), first);
    }

    // Saves reuse the encoding of notebooks that did not change; the file must still be exactly
    // the snapshot's encoding after any mix of notebook edits.
    void savedFileIsExactlyTheEncodedSnapshot()
    {
        // After every edit the file is compared with a fresh encoding of the whole snapshot, so a
        // reused piece that is out of date or in the wrong place shows up as a difference.
        TempDir dir;
        FakeClock clock;
        const QString path = dir.filePath(QStringLiteral("workspace.json"));
        Workspace ws(path, clock);
        ws.setData(fullSnapshot());
        ws.editData([](WorkspaceSnapshot& d) {
            // The copy differs only in its ID and title, so mixing up the two notebooks' texts
            // would still be noticed.
            Notebook second = d.notebooks[0];
            second.id = QStringLiteral("nb-2");
            second.title = QStringLiteral("Second");
            d.notebooks.push_back(second);
        });
        // The edits build on one another, so their order matters: the swap puts nb-2 first, the
        // next edit moves it to the trash, where it is renamed, and after the list is cleared the
        // last edit takes a notebook from the end of the trash.
        const std::vector<std::function<void(WorkspaceSnapshot&)>> edits = {
            [](WorkspaceSnapshot&) {},
            [](WorkspaceSnapshot& d) {
                // Changes a point deep inside a page while the notebook's ID and title stay the
                // same, so those two cannot be enough to tell whether a notebook changed.
                d.notebooks[1].pages[0].strokes[0].points.push_back({ 0.5, 0.25, 1 });
            },
            [](WorkspaceSnapshot& d) { d.tasks[0].completed = true; },
            [](WorkspaceSnapshot& d) { std::swap(d.notebooks[0], d.notebooks[1]); },
            [](WorkspaceSnapshot& d) {
                // Copied into the trash before it is erased, or there would be nothing left to
                // copy.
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
            ws.waitForSaves();
            // The message gives the index of the edit that went wrong.
            QVERIFY2(TempDir::read(path) == encoded(ws.data()), qPrintable(QString::number(i)));
        }
    }

    void defaultFileHoldsOnlyTwoOptionalKeys()
    {
        const QJsonObject o = QJsonDocument::fromJson(encoded(defaultSnapshot())).object();
        // The two optional keys checked below and 18 others. A change to the set of keys written
        // by default has to change this number.
        QCOMPARE(o.size(), 20);
        QCOMPARE(o.value(QStringLiteral("themeMode")).toString(), QStringLiteral("system"));
        QCOMPARE(o.value(QStringLiteral("language")).toString(), QStringLiteral("en"));
        QCOMPARE(o.value(QStringLiteral("deviceID")).toString(), QString::fromLatin1(fixedDeviceID));
    }

    // JSON has no way to write NaN or infinity, so the values are replaced as they enter the
    // workspace. Memory and file then agree, and the saved file can be decoded again.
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
        // NaN becomes 0, and an infinity becomes the largest or lowest finite double, according to
        // its sign.
        QCOMPARE(ws.data().ambientVolume, 0.0);
        QCOMPARE(ws.data().notebooks[0].pages[0].strokes[0].points[0].x, std::numeric_limits<double>::max());
        QCOMPARE(ws.data().notebooks[0].pages[0].aspect, std::optional(std::numeric_limits<double>::lowest()));
        QCOMPARE(ws.data().records[0].endedAt, Instant { 0 });
        ws.persist();
        ws.waitForSaves();
        QCOMPARE(json::decode<WorkspaceSnapshot>(TempDir::read(path)), std::optional(ws.data()));

        WorkspaceSnapshot s = ws.data();
        s.ambientVolume = inf;
        ws.setData(s);
        // The volume goes to 1.0 here and not to the largest double, because it has an upper limit
        // of its own.
        QCOMPARE(ws.data().ambientVolume, 1.0);
        ws.setCurrentRoundStartedAt(Instant { std::nan("") });
        // For the start of the round, NaN means no start at all instead of time 0.
        QCOMPARE(ws.currentRoundStartedAt(), std::nullopt);

        // The edits of one list check that list the same way, and tell observers.
        QSignalSpy changed(&ws, &Workspace::dataChanged);
        ws.editTasks([&](std::vector<FocusTask>& tasks) { tasks[0].scheduledAt = Instant { -inf }; });
        QCOMPARE(ws.data().tasks[0].scheduledAt, std::optional(Instant { std::numeric_limits<double>::lowest() }));
        ws.editRecords([&](std::vector<FocusRecord>& records) { records[0].endedAt = Instant { std::nan("") }; });
        QCOMPARE(ws.data().records[0].endedAt, Instant { 0 });
        // One signal for the task edit and one for the record edit.
        QCOMPARE(changed.size(), 2);
        ws.persist();
        ws.waitForSaves();
        QCOMPARE(json::decode<WorkspaceSnapshot>(TempDir::read(path)), std::optional(ws.data()));
    }

    // The negative values are codes, because the encoded size is known only once the test has its
    // snapshot: -1 stands for all but one byte and -2 for half.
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
        ws.waitForSaves();
        const QByteArray before = TempDir::read(path);

        ws.setData(fullSnapshot());
        const qint64 size = encoded(ws.data()).size();
        // With a size of 1001 bytes, -1 gives a limit of 1000 and -2 gives 500; 0 and 1 are used
        // as they are.
        const qint64 limit = failAfter == -1 ? size - 1 : failAfter == -2 ? size / 2 : failAfter;
        // Owned by the test, since the hook hands out a bare pointer and the bytes taken are
        // looked at after the save.
        std::unique_ptr<test::FailingDevice> device;
        ws.setWriteDeviceForTesting([&](QIODevice&) {
            device = std::make_unique<test::FailingDevice>(limit);
            device->open(QIODevice::WriteOnly);
            return device.get();
        });
        ws.persist();
        ws.waitForSaves();
        // Set only if the hook ran, so this shows that a save was really attempted.
        QVERIFY(device);
        // The device took everything up to its limit, so the save broke off where the row says.
        QCOMPARE(device->written().size(), limit);
        QCOMPARE(TempDir::read(path), before);
        QCOMPARE(filesIn(dir.path()), QStringList { QStringLiteral("workspace.json") }); // no temporary left

        // The next save writes the whole snapshot.
        ws.setWriteDeviceForTesting({});
        ws.persist();
        ws.waitForSaves();
        QCOMPARE(json::decode<WorkspaceSnapshot>(TempDir::read(path)), std::optional(ws.data()));
    }

    void fullDiskKeepsThePreviousFile()
    {
        // Unlike the failing device, this goes through the real file and the kernel, so it also
        // covers the path without a hook.
        TempDir dir;
        FakeClock clock;
        const QString path = dir.filePath(QStringLiteral("workspace.json"));
        Workspace ws(path, clock);
        ws.persist();
        ws.waitForSaves();
        const QByteArray before = TempDir::read(path);
        ws.setData(fullSnapshot());
        const qint64 size = encoded(ws.data()).size();

        // The kernel refuses to grow any file past the limit, as a full disk would.
        rlimit saved {};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        // By default this signal ends the process when a write goes past the limit. Ignored, it
        // leaves the write to fail with an error that the save can report.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved;
        // Only the soft limit is lowered; the hard limit stays, so the process may raise the soft
        // one again afterwards.
        limited.rlim_cur = rlim_t(size / 2);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
        ws.persist();
        ws.waitForSaves(); // the save runs on a thread of its own, under the same limit
        // Lifted before the checks, so that the limit touches nothing but the save.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);

        QCOMPARE(TempDir::read(path), before);
        QCOMPARE(filesIn(dir.path()), QStringList { QStringLiteral("workspace.json") });
        QVERIFY(ws.saveError());
        // Nothing was edited in between: the same snapshot goes through now that the limit is
        // gone, and the error clears.
        ws.persist();
        ws.waitForSaves();
        QCOMPARE(json::decode<WorkspaceSnapshot>(TempDir::read(path)), std::optional(ws.data()));
        QCOMPARE(ws.saveError(), std::nullopt);
    }

    // A save held up by the disk leaves the window answering: the save is written off the main
    // thread, changes made meanwhile go on, and waiting for the saves (as a quit does) finds the
    // file holding the newest snapshot whole.
    void aSaveHeldByTheDiskLeavesTheLoopTurning()
    {
        TempDir dir;
        FakeClock clock;
        const QString path = dir.filePath(QStringLiteral("workspace.json"));
        Workspace ws(path, clock);
        ws.persist();
        ws.waitForSaves();
        const QByteArray before = TempDir::read(path);

        // Starts at zero, so the first save stops in the hook until the test lets it go on.
        QSemaphore disk;
        // Both counters are atomic because the hook runs on the saver's thread while the test
        // reads them.
        std::atomic<int> writesOnTheMainThread = 0;
        std::atomic<int> writes = 0;
        ws.setWriteDeviceForTesting([&](QIODevice& file) {
            ++writes;
            if (QThread::currentThread() == QCoreApplication::instance()->thread())
                ++writesOnTheMainThread; // never held: the test would wait on itself
            else
                disk.acquire();
            return &file;
        });
        ws.setData(fullSnapshot());
        ws.persist();
        bool turned = false;
        // The timer can fire only if control came back from persist() and the event loop runs
        // while the save is still held.
        QTimer::singleShot(0, &ws, [&] { turned = true; });
        QCoreApplication::processEvents();
        QVERIFY(turned);
        // More changes while the disk holds the first save: the last of them is what is kept.
        ws.addTask(QStringLiteral("Read chapter 4"));
        ws.addTask(QStringLiteral("Read chapter 5"));
        // The held save has not touched the real file, so the old bytes are still in place.
        QCOMPARE(TempDir::read(path), before);
        QCOMPARE(writesOnTheMainThread.load(), 0);

        // More than the two writes expected, so that a surplus write would show up in the count
        // instead of hanging the test.
        disk.release(8);
        ws.waitForSaves();
        QCOMPARE(writesOnTheMainThread.load(), 0);
        // The first save and one for all that came while it was held.
        QCOMPARE(writes.load(), 2);
        QCOMPARE(json::decode<WorkspaceSnapshot>(TempDir::read(path)), std::optional(ws.data()));
        QCOMPARE(ws.saveError(), std::nullopt);
    }

    // A sync pass's end gives the heap's free memory back once its save is written, on the
    // saver's thread: while the disk holds the save, nothing has walked the heap; once written,
    // what the pass freed has left the process.
    void aPassEndReleasesFreeMemoryOnceItsSaveIsWritten()
    {
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        // The test depends on how glibc's heap keeps and returns memory; other C libraries differ,
        // and the sanitizers put their own allocator in its place.
        QSKIP("the C library's own heap only");
#endif
        TempDir dir;
        FakeClock clock;
        const QString path = dir.filePath(QStringLiteral("workspace.json"));
        Workspace ws(path, clock);
        ws.persist();
        ws.waitForSaves();
        // One semaphore tells the test that the save has reached the device, the other keeps it
        // there. Together they give a fixed moment at which to measure memory.
        QSemaphore writing;
        QSemaphore disk;
        ws.setWriteDeviceForTesting([&](QIODevice& file) {
            writing.release();
            disk.acquire();
            return &file;
        });
        // A failed check leaves the function early, and the workspace's end waits for its save.
        // Declared after the workspace, this guard runs before that and lets the save go on.
        const auto letGo = qScopeGuard([&] { disk.release(8); });
        ws.holdPersists();
        ws.setData(fullSnapshot());
        // Owed but not written while the hold lasts, so the save starts at the release below.
        ws.persistHeld();
        // 64 MiB, large enough to stand out from whatever else the process allocates.
        constexpr qint64 freed = 64 << 20;
        void* kept = freeStillResident(freed);
        const auto freeKept = qScopeGuard([kept] { std::free(kept); });
        // Taken after the blocks were freed: they are still resident here, and both checks below
        // measure the drop from this figure.
        const qint64 resident = kavori::test::heldBytes();
        ws.releasePersists();
        // Returns once the saver's thread is inside the hook, so the first measurement falls
        // before the write is done.
        writing.acquire();
        // Memory may have dropped by less than a quarter, 16 MiB. The slack allows for small
        // changes that have nothing to do with the freed blocks.
        QVERIFY2(
            kavori::test::heldBytes() > resident - freed / 4, "the free memory went back before the save was written");

        disk.release(8);
        ws.waitForSaves();
        // At least half, 32 MiB, must be gone. Not all of it has to be, since the heap may keep
        // some pages.
        QVERIFY2(kavori::test::heldBytes() < resident - freed / 2, "the free memory stayed after the save");
        QCOMPARE(json::decode<WorkspaceSnapshot>(TempDir::read(path)), std::optional(ws.data()));
    }

    // The end of the workspace (a quit, SIGTERM too) waits for the save under way: the file
    // holds the last change whole and no temporary is left.
    void theEndWaitsForTheSaveUnderWay()
    {
        TempDir dir;
        FakeClock clock;
        const QString path = dir.filePath(QStringLiteral("workspace.json"));
        // Held by pointer so that the test can end the workspace while the save is still waiting.
        auto ws = std::make_unique<Workspace>(path, clock);
        ws->persist();
        ws->waitForSaves();
        QSemaphore disk;
        ws->setWriteDeviceForTesting([&](QIODevice& file) {
            disk.acquire();
            return &file;
        });
        ws->setData(fullSnapshot());
        ws->persist();
        // Copied now, because the workspace is gone by the time the file is checked.
        const WorkspaceSnapshot last = ws->data();
        // The disk answers from another thread, whenever it comes to it.
        std::thread answer([&disk] { disk.release(); });
        // Destroying the workspace must block until the other thread releases the disk and the
        // save is finished. If it returned early, the file could still hold the old snapshot.
        ws.reset();
        // A std::thread that is still joinable when it is destroyed ends the program.
        answer.join();
        QCOMPARE(json::decode<WorkspaceSnapshot>(TempDir::read(path)), std::optional(last));
        QCOMPARE(filesIn(dir.path()), QStringList { QStringLiteral("workspace.json") });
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
        // The insertion below counts on this beginning: position 1 is just after the opening
        // brace, so the damaged value comes first and the sound one under the same key comes
        // later.
        QVERIFY(text.startsWith("{\"tasks\":"));
        // Broken in two ways: "tru" is not a JSON word, and the inner list is closed by a brace.
        text.insert(1, "\"" + key + "\":[{\"id\":tru,\"x\":[}]}],");
        const QString path = dir.write(QStringLiteral("workspace.json"), text);
        // Both ways of loading must reach the same verdict, whether the large parts are read at
        // once or later.
        for (Workspace::Loading loading : { Workspace::Loading::whole, Workspace::Loading::heavyPartsLater }) {
            Workspace ws(path, loading, clock);
            // With heavyPartsLater the reading is complete only after this, so the data is checked
            // afterwards.
            ws.finishLoading();
            // Empty lists mean defaults: the sound values later in the file must not be used
            // either.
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
        // Compares equal to 0.0, so a lost sign could show only in the comparison of bytes at the
        // end.
        QTest::newRow("negative zero") << -0.0;
    }

    void extremeNumbersReadBack()
    {
        QFETCH(double, value);
        FakeClock clock;
        TempDir dir;
        const QString path = dir.filePath(QStringLiteral("workspace.json"));
        WorkspaceSnapshot s = fullSnapshot();
        // The value goes into a stroke inside a notebook, the notebook's time and a record's time,
        // because notebooks are read apart from the rest of the file.
        s.notebooks[0].pages[0].strokes[0].points[0].x = value;
        s.notebooks[0].updatedAt = Instant { value };
        s.records[0].endedAt = Instant { value };
        {
            Workspace ws(path, clock);
            ws.setData(s);
            ws.persist();
            ws.waitForSaves();
            QVERIFY(!ws.saveError());
        }
        for (Workspace::Loading loading : { Workspace::Loading::whole, Workspace::Loading::heavyPartsLater }) {
            Workspace ws(path, loading, clock);
            ws.finishLoading();
            QCOMPARE(ws.data(), s);
            // Saving again after loading must give the bytes of the original snapshot, so no digit
            // may be lost on the way in.
            ws.persist();
            ws.waitForSaves();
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
        // This is the file's own name followed by .saving- and an ending, and it must go. The
        // damaged copy and the temporary of a differently named file must stay.
        const QString stale = dir.write(QStringLiteral("workspace.json.saving-k3x9a"), "{\"tasks\":[");
        const QString damaged = dir.write(QStringLiteral("workspace.json.damaged-20250101-101010"), "{");
        const QString other = dir.write(QStringLiteral("notes.json.saving-1"), "x");
        // The cleaning is part of construction: the checks follow directly, with no save in
        // between.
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
        // Counts changes of the reported error, not saves: a save that succeeds with no error
        // showing stays quiet.
        QSignalSpy changed(&ws, &Workspace::saveErrorChanged);
        ws.persist();
        ws.waitForSaves();
        QCOMPARE(ws.saveError(), std::nullopt);
        QCOMPARE(changed.count(), 0);

        std::unique_ptr<test::FailingDevice> device;
        ws.setWriteDeviceForTesting([&](QIODevice&) {
            // Takes ten bytes and then fails, far less than a full snapshot needs.
            device = std::make_unique<test::FailingDevice>(10);
            device->open(QIODevice::WriteOnly);
            return device.get();
        });
        ws.setData(fullSnapshot());
        ws.persist();
        ws.waitForSaves();
        QVERIFY(ws.saveError());
        QVERIFY(!ws.saveError()->isEmpty());
        QCOMPARE(changed.count(), 1);
        ws.persist(); // the same failure again notifies nobody
        QCOMPARE(changed.count(), 1);

        ws.setWriteDeviceForTesting({});
        ws.persist();
        ws.waitForSaves();
        QCOMPARE(ws.saveError(), std::nullopt);
        // One signal when the error appeared and one when it cleared.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(TempDir::read(path), encoded(ws.data()));
    }

    // Edits whose saves failed on a full disk (each keeping the earlier file whole) reach the
    // file once space comes back: through the clock's retry, whose waits grow while the disk stays
    // full, or at the latest as the app ends, with no edit after. The error goes with the first
    // save that succeeds.
    void failedSavesReachTheFileOnceSpaceReturns_data()
    {
        // Two ways for the edits to get to the file: a retry driven by the clock, or the final
        // save when the workspace is destroyed.
        QTest::addColumn<bool>("quitAtOnce");
        QTest::newRow("retried by the clock") << false;
        QTest::newRow("written as the app ends") << true;
    }
    void failedSavesReachTheFileOnceSpaceReturns()
    {
        QFETCH(bool, quitAtOnce);
        TempDir dir;
        FakeClock clock;
        const QString path = dir.filePath(QStringLiteral("workspace.json"));
        auto ws = std::make_unique<Workspace>(path, clock);
        QVERIFY(ws->addTask(QStringLiteral("Before the disk filled")));
        ws->waitForSaves();
        const QByteArray before = TempDir::read(path);
        // What runs through the clock while it moves on, each save's outcome taken as it comes.
        const auto pass = [&](std::chrono::milliseconds time) {
            // Moves in steps of one second and waits for saves after each, so that the outcome of
            // one retry is known before the clock goes on. A single large step would not show how
            // the waits grow.
            for (auto at = std::chrono::milliseconds(0); at < time; at += std::chrono::seconds(1)) {
                clock.advance(std::chrono::seconds(1));
                ws->waitForSaves();
            }
        };
        {
            // With a limit of zero no file can grow at all. The limit lasts until the end of this
            // block.
            test::FileSizeLimit full(0);
            QVERIFY(full.isActive());
            for (int n = 1; n <= 6; ++n) {
                QVERIFY(ws->addTask(QStringLiteral("Edit %1").arg(n)));
                ws->waitForSaves();
            }
            QVERIFY(ws->saveError());
            QCOMPARE(TempDir::read(path), before);
            if (!quitAtOnce) {
                // Tried again while the disk stays full, less and less often: no busy loop.
                const int laidOut = ws->saveStatistics().laidOut;
                pass(std::chrono::minutes(10));
                const int retries = ws->saveStatistics().laidOut - laidOut;
                // A retry at every step would come to about 600 in these ten minutes, so 4 to 12
                // shows waits that grow without the retries stopping.
                QVERIFY2(retries >= 4 && retries <= 12, qPrintable(QString::number(retries)));
                QVERIFY(ws->saveError());
                QCOMPARE(TempDir::read(path), before);
            }
        }
        // Taken after the limit is lifted and with no further edit, so whatever reaches the file
        // comes from the retry or from the end of the workspace.
        const WorkspaceSnapshot held = ws->data();
        // The task added before the disk filled and the six edits: a failed save drops nothing
        // from memory.
        QCOMPARE(held.tasks.size(), size_t(7));
        if (quitAtOnce) {
            ws.reset();
        } else {
            // The next retry can be no further away than the longest delay, so moving on by that
            // much must bring a successful save.
            pass(Workspace::longestSaveRetryDelay);
            QCOMPARE(ws->saveError(), std::nullopt);
            // Written once: the clock tries no more.
            const int laidOut = ws->saveStatistics().laidOut;
            pass(std::chrono::minutes(10));
            QCOMPARE(ws->saveStatistics().laidOut, laidOut);
        }
        QCOMPARE(json::decode<WorkspaceSnapshot>(TempDir::read(path)), std::optional(held));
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
        ws.waitForSaves();
        // Qt reports the current user's rights beside the owner's, so those two flags are masked
        // out. What is left must be exactly owner read and write; a flag for group or others would
        // make the comparison fail.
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
        ws.waitForSaves();
        QVERIFY(filesIn(dir.path()).isEmpty());
        // Without a path the workspace must not fall back to the default location either.
        QVERIFY(!QFileInfo::exists(m_home.filePath(QStringLiteral("data/Kavori/workspace.json"))));
    }

    void inMemoryWorkspaceStartsFromTheGivenSnapshot()
    {
        FakeClock clock;
        WorkspaceSnapshot s = fullSnapshot();
        // Without a due day the task counts as today's whatever the clock says, so it is the one
        // selected below.
        s.tasks[0].dueDate.reset();
        Workspace ws(s, clock);
        QCOMPARE(ws.data(), s);
        // The full fixture stands at 50 minutes, which shows that its own value is used and not
        // the default 25.
        QCOMPARE(ws.durationSeconds(), 3000);
        QCOMPARE(ws.activeTaskID(), std::optional(s.tasks[0].id));
    }

    void defaultStorageURLNamesTheFileAndCreatesNothing()
    {
        QCOMPARE(Workspace::defaultStorageURL(), m_home.filePath(QStringLiteral("data/Kavori/workspace.json")));
        // Asking for the path must not create the folder. Qt Test runs the slots in the order they
        // are declared, so the test below that creates the folder comes later.
        QVERIFY(!QFileInfo::exists(m_home.filePath(QStringLiteral("data/Kavori"))));
    }

    // What the start does once, before the workspace is read or its lock taken.
    void theStartCreatesTheDataFolderOwnerOnly_data()
    {
        // Modes are octal. A folder that is made new gets 0700, but one that exists keeps the mode
        // it has, here 0750.
        QTest::addColumn<int>("existingMode"); // 0: no folder yet
        QTest::addColumn<int>("mode");
        QTest::newRow("no folder yet") << 0 << 0700;
        QTest::newRow("there already, open to the group") << 0750 << 0750;
    }
    void theStartCreatesTheDataFolderOwnerOnly()
    {
        QFETCH(int, existingMode);
        QFETCH(int, mode);
        const QString folder = m_home.filePath(QStringLiteral("data/Kavori"));
        // Starts from no folder at all; removing one that is already missing also succeeds.
        QVERIFY(QDir(folder).removeRecursively());
        if (existingMode) {
            QVERIFY(QDir().mkpath(folder));
            // Set explicitly, because the mode that mkpath() gives depends on the process's umask.
            QVERIFY(::chmod(QFile::encodeName(folder).constData(), mode_t(existingMode)) == 0);
        }

        QVERIFY(dataFolder::create());
        QVERIFY(dataFolder::create()); // again, with the folder in place

        QVERIFY(QFileInfo(folder).isDir());
        struct stat info { };
        QCOMPARE(::stat(QFile::encodeName(folder).constData(), &info), 0);
        // The mask drops the file type bits and leaves the permissions.
        QCOMPARE(int(info.st_mode & 0777), mode);
        // Creating the folder must not create the workspace file inside it.
        QVERIFY(!QFileInfo::exists(Workspace::defaultStorageURL()));
        // Leaves the location as it was found for whatever runs next.
        QVERIFY(QDir(folder).removeRecursively());
    }

private:
    TempDir m_home;
};

// The tests need the QCoreApplication this creates: one looks up the main thread through it and
// runs a timer on its event loop.
QTEST_GUILESS_MAIN(TestWorkspaceStore)
#include "TestWorkspaceStore.moc"
