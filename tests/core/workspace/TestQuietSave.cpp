// A save of a snapshot whose bytes the file already holds writes nothing and notifies nobody;
// any real difference, or a file changed or removed behind the workspace's back, is written.
#include "core/kit/Json.h"
#include "core/kit/Uuid.h"
#include "core/workspace/Workspace.h"
#include "tests/support/FakeClock.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <sys/stat.h>

using namespace kavori;
using kavori::test::FakeClock;
using kavori::test::TempDir;

namespace {

// Every save replaces the file by renaming a new one over it: a new inode means a write.
ino_t inodeOf(const QString& path)
{
    struct stat st { };
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// A workspace with the heavy lists the quick start leaves for later.
WorkspaceSnapshot snapshotWithNotebooks()
{
    WorkspaceSnapshot s;
    s.tasks.push_back(FocusTask {
        newUuid(), QStringLiteral("Read chapter 3"), QStringLiteral("Inbox"), false, QStringLiteral("Normal") });
    for (int i = 0; i < 3; ++i) {
        Notebook n;
        n.id = QStringLiteral("nb-%1").arg(i);
        n.title = QStringLiteral("Notebook %1").arg(i);
        n.cover = QStringLiteral("olive");
        n.updatedAt = Instant { 757382400.0 + i };
        n.pages.push_back(NotePage::defaultPage());
        n.pages.back().typedText = QStringLiteral("Page text %1").arg(i);
        n.pages.back().strokes.push_back(InkStroke::make(QStringLiteral("stroke-%1").arg(i), QStringLiteral("pen"),
            QStringLiteral("#1F2A44"), 0.002, std::nullopt, { { 0.1, 0.2, 0.5 }, { 0.3, 0.4, 0.5 } }));
        s.notebooks.push_back(std::move(n));
    }
    FocusRecord record;
    record.id = newUuid();
    record.endedAt = Instant { 757382400.0 + 1500 };
    record.seconds = 1500;
    record.task = QStringLiteral("Read chapter 3");
    s.records.push_back(record);
    return s;
}

} // namespace

class TestQuietSave : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { test::useIsolatedStandardPaths(); }

    // How the workspace came to know the file's bytes: it wrote them, or it read them.
    void unchangedSnapshotIsNotWritten_data()
    {
        QTest::addColumn<QString>("origin");
        QTest::newRow("after a save") << QStringLiteral("saved");
        QTest::newRow("after a whole read") << QStringLiteral("read");
        QTest::newRow("after a quick start") << QStringLiteral("quick");
        QTest::newRow("after a read on another thread") << QStringLiteral("background");
        QTest::newRow("after an edit that changed nothing") << QStringLiteral("no-op edit");
        QTest::newRow("file touched but not changed") << QStringLiteral("touched");
    }

    void unchangedSnapshotIsNotWritten()
    {
        QFETCH(QString, origin);
        FakeClock clock;
        TempDir dir;
        const WorkspaceSnapshot s = snapshotWithNotebooks();
        const QString path = dir.write(QStringLiteral("workspace.json"), *json::encode(s));
        const Workspace::Loading loading = origin == u"quick" || origin == u"background"
            ? Workspace::Loading::heavyPartsLater
            : Workspace::Loading::whole;
        Workspace ws(path, loading, clock);
        if (origin == u"saved") {
            ws.editData([](WorkspaceSnapshot& d) { d.focusMinutes = 30; });
            ws.persist();
            ws.waitForSaves();
        } else if (origin == u"quick") {
            ws.finishLoading();
        } else if (origin == u"background") {
            bool loaded = false;
            ws.finishLoadingInBackground([&] { loaded = true; });
            QTRY_VERIFY(loaded);
            QCOMPARE(ws.data(), s);
        }
        if (origin == u"no-op edit")
            ws.editData([](WorkspaceSnapshot& d) { d.notebooks[1].title = QStringLiteral("Notebook 1"); });
        if (origin == u"touched") {
            ws.persist();
            ws.waitForSaves();
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(
                file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600), QFileDevice::FileModificationTime));
        }
        const QByteArray before = TempDir::read(path);
        const ino_t inode = inodeOf(path);
        QVERIFY(inode != 0);

        QSignalSpy data(&ws, &Workspace::dataChanged);
        QSignalSpy error(&ws, &Workspace::saveErrorChanged);
        for (int i = 0; i < 3; ++i)
            ws.persist();
        ws.waitForSaves();
        QCOMPARE(inodeOf(path), inode);
        QCOMPARE(TempDir::read(path), before);
        QCOMPARE(data.count(), 0);
        QCOMPARE(error.count(), 0);
        QCOMPARE(ws.saveError(), std::nullopt);
    }

    // Whatever makes the bytes differ is written, and the next unchanged save again writes nothing.
    void differentBytesAreWritten_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("a task renamed") << QStringLiteral("task");
        QTest::newRow("a notebook edited") << QStringLiteral("notebook");
        QTest::newRow("one point of a notebook's ink moved") << QStringLiteral("ink");
        QTest::newRow("a notebook added") << QStringLiteral("notebook added");
        QTest::newRow("notebooks in another order") << QStringLiteral("reordered");
        QTest::newRow("a record removed") << QStringLiteral("record");
        QTest::newRow("a preference") << QStringLiteral("preference");
        QTest::newRow("file removed meanwhile") << QStringLiteral("removed");
        QTest::newRow("file replaced meanwhile, same size") << QStringLiteral("replaced");
    }

    void differentBytesAreWritten()
    {
        QFETCH(QString, change);
        FakeClock clock;
        TempDir dir;
        const QString path = dir.write(QStringLiteral("workspace.json"), *json::encode(snapshotWithNotebooks()));
        Workspace ws(path, clock);
        ws.persist();
        ws.waitForSaves();
        const ino_t inode = inodeOf(path);

        if (change == u"task")
            ws.editData([](WorkspaceSnapshot& d) { d.tasks[0].title = QStringLiteral("Read chapter 4"); });
        else if (change == u"notebook")
            ws.editData([](WorkspaceSnapshot& d) { d.notebooks[2].pages[0].typedText = QStringLiteral("Edited"); });
        else if (change == u"ink")
            ws.editData([](WorkspaceSnapshot& d) { d.notebooks[1].pages[0].strokes[0].points[1].y += 1e-9; });
        else if (change == u"notebook added")
            ws.editData(
                [](WorkspaceSnapshot& d) { d.notebooks.push_back(d.notebooks[0]), d.notebooks.back().id = "nb-3"; });
        else if (change == u"reordered")
            ws.editData([](WorkspaceSnapshot& d) { std::swap(d.notebooks[0], d.notebooks[2]); });
        else if (change == u"record")
            ws.editData([](WorkspaceSnapshot& d) { d.records.clear(); });
        else if (change == u"preference")
            ws.setSelectedThemeMode(ThemeMode::dark);
        else if (change == u"removed")
            QVERIFY(QFile::remove(path));
        else if (change == u"replaced") {
            QByteArray other = TempDir::read(path);
            other.replace("Page text 0", "Page text 9");
            QVERIFY(QFile::remove(path));
            dir.write(QStringLiteral("workspace.json"), other);
        }
        ws.persist();
        ws.waitForSaves();
        // A file removed or replaced meanwhile may have given its inode to the new one: there the
        // content below shows the write.
        if (change != u"removed" && change != u"replaced")
            QVERIFY(inodeOf(path) != inode);
        QCOMPARE(TempDir::read(path), *json::encode(ws.data()));

        const ino_t written = inodeOf(path);
        ws.persist();
        ws.waitForSaves();
        QCOMPARE(inodeOf(path), written);
    }

    // After a read on another thread the workspace keeps the values the file holds, not its
    // text: a change deep inside one notebook is still written, and so is a snapshot whose file
    // was rewritten behind the workspace's back, even at the same size.
    void changesAfterABackgroundReadAreWritten_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("ink in one notebook") << QStringLiteral("ink");
        QTest::newRow("file rewritten meanwhile, same size") << QStringLiteral("rewritten");
        QTest::newRow("file truncated meanwhile") << QStringLiteral("truncated");
    }

    void changesAfterABackgroundReadAreWritten()
    {
        QFETCH(QString, change);
        FakeClock clock;
        TempDir dir;
        const QString path = dir.write(QStringLiteral("workspace.json"), *json::encode(snapshotWithNotebooks()));
        Workspace ws(path, Workspace::Loading::heavyPartsLater, clock);
        bool loaded = false;
        ws.finishLoadingInBackground([&] { loaded = true; });
        QTRY_VERIFY(loaded);
        ws.persist();
        ws.waitForSaves();
        const ino_t inode = inodeOf(path);

        if (change == u"ink") {
            ws.editData([](WorkspaceSnapshot& d) { d.notebooks[2].pages[0].strokes[0].points[0].x = 0.125; });
        } else {
            QByteArray other = TempDir::read(path);
            if (change == u"rewritten")
                other.replace("Page text 1", "Page text 7");
            else
                other.chop(1);
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(file.write(other), other.size());
            // The file system's clock may not have moved since the save: the rewrite shows in the
            // modification time as another program's would.
            QVERIFY(
                file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600), QFileDevice::FileModificationTime));
        }
        ws.persist();
        ws.waitForSaves();
        if (change == u"ink")
            QVERIFY(inodeOf(path) != inode);
        QCOMPARE(TempDir::read(path), *json::encode(ws.data()));
        QCOMPARE(ws.saveError(), std::nullopt);
    }

    // A file in an older or hand-written form reads as the same snapshot but holds other bytes:
    // the first save writes the canonical form once.
    void foreignFormIsWrittenOnce()
    {
        FakeClock clock;
        TempDir dir;
        const WorkspaceSnapshot s = snapshotWithNotebooks();
        QByteArray text = *json::encode(s);
        text.replace("\"tasks\":", "\"tasks\" : ");
        const QString path = dir.write(QStringLiteral("workspace.json"), text);
        Workspace ws(path, clock);
        QCOMPARE(ws.data().tasks, s.tasks);
        const ino_t inode = inodeOf(path);
        ws.persist();
        ws.waitForSaves();
        QVERIFY(inodeOf(path) != inode);
        QCOMPARE(TempDir::read(path), *json::encode(s));
        const ino_t written = inodeOf(path);
        ws.persist();
        ws.waitForSaves();
        QCOMPARE(inodeOf(path), written);
    }
};

QTEST_GUILESS_MAIN(TestQuietSave)
#include "TestQuietSave.moc"
