// What the saves right after a large workspace is read, and after a round is added, encode and
// write: only what changed is encoded, and the file always holds exactly the snapshot's encoding.
#include "core/kit/Json.h"
#include "core/kit/Uuid.h"
#include "core/workspace/Workspace.h"
#include "tests/support/FakeClock.h"
#include "tests/support/TempDir.h"

#include <QTest>

using namespace kavori;
using kavori::test::FakeClock;
using kavori::test::TempDir;

namespace {

// Rounds newest first, as the focus history keeps them, and a notebook of a few pages.
WorkspaceSnapshot largeSnapshot(int rounds)
{
    WorkspaceSnapshot s;
    s.deviceID = QStringLiteral("0A1B2C3D-4E5F-4A6B-8C7D-8E9FA0B1C2D3");
    for (int i = 0; i < rounds; ++i)
        s.records.push_back(
            { newUuid(), Instant { 757390000.0 - i * 3600.0 }, 1500, QStringLiteral("Round %1").arg(i) });
    for (int i = 0; i < 300; ++i)
        s.tasks.push_back({ newUuid(), QStringLiteral("Task %1").arg(i), QStringLiteral("Bench") });
    Notebook notebook { QStringLiteral("nb-1"), QStringLiteral("Organic"), QStringLiteral("olive") };
    for (int p = 0; p < 4; ++p) {
        NotePage page { QStringLiteral("p%1").arg(p), std::nullopt, QStringLiteral("ruled"), QStringLiteral("cream") };
        InkStroke stroke { QStringLiteral("s%1").arg(p), QStringLiteral("pen"), QStringLiteral("#1F2A44"), 0.002 };
        for (int q = 0; q < 50; ++q)
            stroke.points.push_back({ 0.1 + q * 0.01, 0.2, 0.5 });
        page.strokes.push_back(stroke);
        notebook.pages.push_back(page);
    }
    s.notebooks.push_back(notebook);
    return s;
}

// The file as the app saves it.
QString savedFile(const TempDir& dir, const WorkspaceSnapshot& s, FakeClock& clock)
{
    const QString path = dir.filePath(QStringLiteral("workspace.json"));
    Workspace ws(path, clock);
    ws.setData(s);
    ws.persist();
    return path;
}

FocusRecord newRound(int n)
{
    return { newUuid(), Instant { 757400000.0 + n * 60.0 }, 1500, QStringLiteral("New %1").arg(n) };
}

} // namespace

class TestSaveAfterRead : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A round is added at the front of the history: the save encodes the run it joins, however
    // many rounds the history holds, also when the history needs one run more than before.
    void addedRoundsEncodeOneRun_data()
    {
        QTest::addColumn<int>("rounds");
        QTest::addColumn<int>("added");
        QTest::newRow("a round into a short first run") << 1000 << 1;
        QTest::newRow("a round that opens a new run") << 1024 << 1;
        QTest::newRow("three rounds at once") << 1000 << 3;
    }

    void addedRoundsEncodeOneRun()
    {
        QFETCH(int, rounds);
        QFETCH(int, added);
        FakeClock clock;
        TempDir dir;
        const QString path = savedFile(dir, largeSnapshot(rounds), clock);
        Workspace ws(path, clock);
        ws.editData([](WorkspaceSnapshot& d) { d.noteToSelf = QStringLiteral("first save"); });
        ws.persist();

        ws.editRecords([&](std::vector<FocusRecord>& r) {
            for (int n = 0; n < added; ++n)
                r.insert(r.begin(), newRound(n));
        });
        ws.persist();
        QCOMPARE(ws.saveStatistics().encodedPieces, 1);
        QCOMPARE(ws.saveError(), std::nullopt);
        QCOMPARE(TempDir::read(path), *json::encode(ws.data()));
        QCOMPARE(Workspace(path, clock).data().records, ws.data().records);
    }

    // A change made while the heavy parts are still being read on their thread waits for that
    // read and keeps what it compared: the save encodes only what the change touched, and the
    // callbacks waiting for the read still run, once.
    void changeDuringTheBackgroundReadEncodesOnlyTheChange_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("a task ticked") << "tick";
        QTest::newRow("a round added") << "round";
        QTest::newRow("a save alone") << "none";
    }

    void changeDuringTheBackgroundReadEncodesOnlyTheChange()
    {
        QFETCH(QString, change);
        FakeClock clock;
        TempDir dir;
        const QString path = savedFile(dir, largeSnapshot(2000), clock);
        const WorkspaceSnapshot full = Workspace(path, clock).data();
        Workspace ws(path, Workspace::Loading::heavyPartsLater, clock);
        int loaded = 0;
        ws.finishLoadingInBackground([&] { ++loaded; });
        WorkspaceSnapshot expected = full;
        if (change == u"tick") {
            ws.editTasks([](std::vector<FocusTask>& tasks) { tasks[10].completed = true; });
            expected.tasks[10].completed = true;
        } else if (change == u"round") {
            const FocusRecord round = newRound(1);
            ws.editRecords([&](std::vector<FocusRecord>& r) { r.insert(r.begin(), round); });
            expected.records.insert(expected.records.begin(), round);
        }
        ws.persist();
        QVERIFY(ws.isLoaded());
        QCOMPARE(ws.data(), expected);
        QCOMPARE(ws.saveStatistics().encodedPieces, change == u"none" ? 0 : 1);
        QCOMPARE(TempDir::read(path), *json::encode(expected));
        QTRY_COMPARE(loaded, 1);
        // The late end of the read changes nothing.
        QCOMPARE(ws.data(), expected);
    }
};

QTEST_GUILESS_MAIN(TestSaveAfterRead)
#include "TestSaveAfterRead.moc"
