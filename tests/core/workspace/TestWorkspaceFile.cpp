#include "WorkspaceFileFixtures.h"
#include "core/workspace/WorkspaceFile.h"

#include <cmath>
#include <sys/stat.h>

using namespace kavori;
using namespace kavori::test::workspacefile;
using kavori::test::TempDir;

namespace {

// A workspace large enough for every kind of piece: a long task list in runs, notebooks whose
// pages are pieces of their own, and the full snapshot's other lists. Each notebook has two
// pages: a notebook's only page is one piece with its page list, found again at its place only.
WorkspaceSnapshot largeSnapshot()
{
    WorkspaceSnapshot s = fullSnapshot();
    s.notebooks[0].pages.push_back(s.notebooks[0].pages[0]);
    s.notebooks[0].pages[1].id = QStringLiteral("p2");
    for (int n = 0; n < 300; ++n)
        s.tasks.push_back(task(QStringLiteral("Task %1").arg(n), n % 3 == 0));
    for (int n = 0; n < 3; ++n) {
        Notebook copy = s.notebooks[0];
        copy.id = QStringLiteral("nb-%1").arg(n);
        copy.title = QStringLiteral("Notebook %1").arg(n);
        copy.pages[0].id = QStringLiteral("nb-%1-first").arg(n);
        copy.pages[1].id = QStringLiteral("nb-%1-second").arg(n);
        s.notebooks.push_back(copy);
    }
    return s;
}

quint64 inodeOf(const QString& path)
{
    struct stat st { };
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? quint64(st.st_ino) : 0;
}

WorkspaceFile::Stored store(WorkspaceFile& file, const WorkspaceSnapshot& s, QString* error)
{
    std::optional<WorkspaceFile::Layout> layout = WorkspaceFile::layOut(s, error);
    if (!layout)
        return WorkspaceFile::Stored::notEncodable;
    return file.store(std::move(*layout), error);
}

} // namespace

Q_DECLARE_METATYPE(WorkspaceFile::Stored)

class TestWorkspaceFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each change after a first save: what the store does, how many pieces it encodes again, and
    // the file is always exactly the snapshot's whole encoding.
    void storeBringsTheFileInLine_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<WorkspaceFile::Stored>("stored");
        QTest::addColumn<int>("encodes");
        QTest::addColumn<bool>("rewritten");
        using S = WorkspaceFile::Stored;
        QTest::newRow("nothing changed") << "none" << S::same << 0 << false;
        QTest::newRow("a member outside the lists") << "head" << S::written << 0 << true;
        QTest::newRow("a task ticked deep in a long list") << "tick" << S::written << 1 << true;
        // Tasks are added at the front: only the short first run changes.
        QTest::newRow("a task added at the front") << "add task" << S::written << 1 << true;
        QTest::newRow("a page edited") << "page" << S::written << 1 << true;
        QTest::newRow("a page and a task edited") << "page and tick" << S::written << 2 << true;
        // A sync brings the notebooks in another order: every page keeps its text.
        QTest::newRow("notebooks in another order") << "reorder" << S::written << 0 << true;
        QTest::newRow("a notebook removed") << "remove notebook" << S::written << 0 << true;
        // Another program wrote the same bytes: compared, not written.
        QTest::newRow("same text written by another program") << "same file" << S::same << 0 << false;
        QTest::newRow("file changed by another program") << "other file" << S::written << 0 << true;
    }

    void storeBringsTheFileInLine()
    {
        QFETCH(QString, change);
        QFETCH(WorkspaceFile::Stored, stored);
        QFETCH(int, encodes);
        QFETCH(bool, rewritten);
        TempDir dir;
        const QString path = dir.filePath(QStringLiteral("workspace.json"));
        WorkspaceFile file(path);
        WorkspaceSnapshot s = largeSnapshot();
        QString error;
        QCOMPARE(store(file, s, &error), WorkspaceFile::Stored::written);
        QCOMPARE(TempDir::read(path), encoded(s));
        QVERIFY(file.savedPieces() > 8);

        if (change == u"head")
            s.focusMinutes += 5;
        if (change == u"tick" || change == u"page and tick")
            s.tasks[200].completed = !s.tasks[200].completed;
        if (change == u"add task")
            s.tasks.insert(s.tasks.begin(), task(QStringLiteral("New")));
        if (change.startsWith(u"page"))
            s.notebooks[2].pages[1].typedText = QStringLiteral("New line");
        if (change == u"reorder")
            std::reverse(s.notebooks.begin(), s.notebooks.end());
        if (change == u"remove notebook")
            s.notebooks.erase(s.notebooks.begin() + 1);
        if (change == u"same file" || change == u"other file") {
            const QByteArray text = TempDir::read(path);
            QVERIFY(QFile::remove(path));
            dir.write(QStringLiteral("workspace.json"), change == u"same file" ? text : text + "\n");
        }
        const quint64 before = inodeOf(path);
        QCOMPARE(store(file, s, &error), stored);
        QCOMPARE(file.encodedPieces(), encodes);
        QCOMPARE(TempDir::read(path), encoded(s));
        QCOMPARE(inodeOf(path) != before, rewritten);
        QCOMPARE(file.keptTextBytes(), 0);
        QVERIFY(file.unchangedSinceKnown());
    }

    // A number JSON cannot carry fails the store whether it sits in a piece or in the head text,
    // and the file stays as it was.
    void notEncodableLeavesTheFileAsItWas_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("in a run of tasks") << "task";
        QTest::newRow("in a page") << "page";
        QTest::newRow("in the head text") << "head";
    }

    void notEncodableLeavesTheFileAsItWas()
    {
        QFETCH(QString, where);
        TempDir dir;
        const QString path = dir.filePath(QStringLiteral("workspace.json"));
        WorkspaceFile file(path);
        WorkspaceSnapshot s = largeSnapshot();
        QString error;
        QCOMPARE(store(file, s, &error), WorkspaceFile::Stored::written);
        const QByteArray before = TempDir::read(path);

        if (where == u"task")
            s.tasks[150].scheduledAt = Instant { std::nan("") };
        else if (where == u"page")
            s.notebooks[1].pages[0].aspect = INFINITY;
        else
            s.ambientVolume = std::nan("");
        const std::optional<WorkspaceFile::Layout> layout = WorkspaceFile::layOut(s, &error);
        QCOMPARE(layout.has_value(), where != u"head");
        error.clear();
        QCOMPARE(store(file, s, &error), WorkspaceFile::Stored::notEncodable);
        QVERIFY(!error.isEmpty());
        QCOMPARE(TempDir::read(path), before);
    }

    // A write cut short leaves the previous file; the next store writes the whole text again.
    void failedWriteKeepsThePreviousFile()
    {
        TempDir dir;
        const QString path = dir.filePath(QStringLiteral("workspace.json"));
        WorkspaceFile file(path);
        WorkspaceSnapshot s = largeSnapshot();
        QString error;
        QCOMPARE(store(file, s, &error), WorkspaceFile::Stored::written);
        const QByteArray before = TempDir::read(path);

        std::unique_ptr<test::FailingDevice> device;
        file.setWriteDevice([&](QIODevice&) -> QIODevice* {
            device = std::make_unique<test::FailingDevice>(100);
            device->open(QIODevice::WriteOnly);
            return device.get();
        });
        s.tasks[10].title = QStringLiteral("Renamed");
        QCOMPARE(store(file, s, &error), WorkspaceFile::Stored::failed);
        QVERIFY(error.contains(QStringLiteral("No space left on device")));
        QCOMPARE(TempDir::read(path), before);
        QVERIFY(!file.knowsContent());
        QCOMPARE(filesIn(dir.path()), QStringList { QStringLiteral("workspace.json") });

        file.setWriteDevice({});
        QCOMPARE(store(file, s, &error), WorkspaceFile::Stored::written);
        QCOMPARE(TempDir::read(path), encoded(s));
    }

    // A file read is known only when it holds exactly the snapshot's encoding; a store of the
    // same snapshot then writes nothing and encodes nothing.
    void aFileReadIsKnownOnlyWhenItIsTheEncoding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("known");
        QTest::newRow("the snapshot's own encoding") << "encoding" << true;
        QTest::newRow("a trailing newline") << "newline" << false;
        QTest::newRow("the same values laid out by hand") << "indented" << false;
        QTest::newRow("another snapshot's encoding") << "other" << false;
    }

    void aFileReadIsKnownOnlyWhenItIsTheEncoding()
    {
        QFETCH(QString, text);
        QFETCH(bool, known);
        TempDir dir;
        const WorkspaceSnapshot s = largeSnapshot();
        QByteArray bytes = encoded(s);
        if (text == u"newline")
            bytes += "\n";
        else if (text == u"indented")
            bytes = QJsonDocument::fromJson(bytes).toJson(QJsonDocument::Indented);
        else if (text == u"other")
            bytes = encoded(fullSnapshot());
        const QString path = dir.write(QStringLiteral("workspace.json"), bytes);

        QFile read(path);
        QVERIFY(read.open(QIODevice::ReadOnly));
        const WorkspaceFile::FileStamp stamp = WorkspaceFile::stampOf(read.handle());
        QCOMPARE(stamp, WorkspaceFile::stampOf(path));
        QByteArray readBytes = read.readAll();
        std::optional<WorkspaceFile::Saved> saved = WorkspaceFile::savedIfHolds(s, readBytes, read.handle(), stamp);
        read.close();
        QCOMPARE(saved.has_value(), known);
        QVERIFY(readBytes.isEmpty()); // let go either way

        WorkspaceFile file(path);
        file.adopt(std::move(saved));
        QCOMPARE(file.knowsContent(), known);
        const quint64 inode = inodeOf(path);
        QString error;
        const WorkspaceFile::Stored stored = store(file, s, &error);
        QCOMPARE(stored, known ? WorkspaceFile::Stored::same : WorkspaceFile::Stored::written);
        QCOMPARE(inodeOf(path) == inode, known);
        if (known)
            QCOMPARE(file.encodedPieces(), 0);
        QCOMPARE(TempDir::read(path), encoded(s));
    }

    // Lists are pieces of their own, a long list runs of its elements, and each notebook page a
    // piece; everything else is head text.
    void layOutPutsListsInPieces_data()
    {
        QTest::addColumn<int>("tasks");
        QTest::addColumn<QList<int>>("pages");
        QTest::addColumn<int>("morePieces");
        QTest::newRow("nothing") << 0 << QList<int> {} << 0;
        QTest::newRow("a short task list is one piece") << 128 << QList<int> {} << 0;
        QTest::newRow("a long task list goes in runs") << 129 << QList<int> {} << 1;
        QTest::newRow("three runs") << 300 << QList<int> {} << 2;
        QTest::newRow("a notebook without pages") << 0 << QList<int> { 0 } << 1;
        QTest::newRow("a page per piece") << 0 << QList<int> { 1, 3 } << 4;
        QTest::newRow("both") << 300 << QList<int> { 2, 2 } << 6;
    }

    void layOutPutsListsInPieces()
    {
        QFETCH(int, tasks);
        QFETCH(QList<int>, pages);
        QFETCH(int, morePieces);
        const WorkspaceSnapshot empty = defaultSnapshot();
        WorkspaceSnapshot s = empty;
        for (int n = 0; n < tasks; ++n)
            s.tasks.push_back(task(QStringLiteral("Task %1").arg(n)));
        for (int count : pages) {
            Notebook notebook { newUuidText(), QStringLiteral("Notebook") };
            for (int n = 0; n < count; ++n)
                notebook.pages.push_back({ newUuidText(), QStringLiteral("Page"), QStringLiteral("blank") });
            s.notebooks.push_back(notebook);
        }
        QString error;
        const std::optional<WorkspaceFile::Layout> base = WorkspaceFile::layOut(empty, &error);
        const std::optional<WorkspaceFile::Layout> layout = WorkspaceFile::layOut(s, &error);
        QVERIFY(base && layout);
        QCOMPARE(qsizetype(layout->pieces.size()) - qsizetype(base->pieces.size()), qsizetype(morePieces));
        // The pieces stand in order inside the head text, which holds none of their encoding.
        qsizetype at = 0;
        for (const WorkspaceFile::Piece& piece : layout->pieces) {
            QVERIFY(piece.offset >= at && piece.offset <= layout->head.size());
            at = piece.offset;
        }
        QVERIFY(!layout->head.contains("Task 0"));
        QVERIFY(layout->head.size() < encoded(s).size() || (tasks == 0 && pages.isEmpty()));

        TempDir dir;
        WorkspaceFile file(dir.filePath(QStringLiteral("workspace.json")));
        WorkspaceFile::Layout stored = *layout;
        QCOMPARE(file.store(std::move(stored), &error), WorkspaceFile::Stored::written);
        QCOMPARE(file.savedPieces(), int(layout->pieces.size()));
        QCOMPARE(TempDir::read(file.path()), encoded(s));
    }

    // The pages kept as the file holds them share their ink with the snapshot's pages: only a
    // stroke changed since the last store holds its points twice.
    void keptPagesShareTheirInk()
    {
        TempDir dir;
        WorkspaceFile file(dir.filePath(QStringLiteral("workspace.json")));
        WorkspaceSnapshot s = largeSnapshot();
        QString error;
        QCOMPARE(store(file, s, &error), WorkspaceFile::Stored::written);
        QCOMPARE(file.inkHeldTwice(s), 0);
        s.notebooks[1].pages[0].strokes[0].points.push_back({ 0.5, 0.5, 1 });
        QCOMPARE(file.inkHeldTwice(s), 1);
        QCOMPARE(store(file, s, &error), WorkspaceFile::Stored::written);
        QCOMPARE(file.encodedPieces(), 1);
        QCOMPARE(file.inkHeldTwice(s), 0);
        QCOMPARE(TempDir::read(file.path()), encoded(s));
    }
};

QTEST_GUILESS_MAIN(TestWorkspaceFile)
#include "TestWorkspaceFile.moc"
