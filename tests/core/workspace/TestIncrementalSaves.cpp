#include "WorkspaceFileFixtures.h"

using namespace kavori;
using namespace kavori::test::workspacefile;
using kavori::test::FakeClock;
using kavori::test::TempDir;

// What each save encodes again, keeps in memory and copies from the file it holds.
class TestIncrementalSaves : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Keep the standard locations inside a private folder for the whole run.
        QVERIFY(m_home.isValid());
        qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toLocal8Bit());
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
            ws->waitForSaves();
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
        ws->waitForSaves();
        QCOMPARE(ws->saveStatistics().encodedPieces, encodes);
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
        const int before = ws->saveStatistics().laidOut;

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
            ws->waitForSaves();
        }
        QCOMPARE(ws->saveStatistics().laidOut - before, layouts);
        QCOMPARE(*written, saves);
        QCOMPARE(TempDir::read(path), encoded(ws->data()));
        QCOMPARE(ws->saveError(), std::nullopt);
        // The comparison found the file as it is: the next save with nothing changed skips it.
        ws->persist();
        ws->waitForSaves();
        QCOMPARE(ws->saveStatistics().laidOut - before, layouts);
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
        QVERIFY(ws->saveStatistics().savedPieces > 2);
        QCOMPARE(ws->saveStatistics().keptTextBytes, 0);

        for (int edit = 0; edit < 2; ++edit) {
            ws->editData(
                [&](WorkspaceSnapshot& d) { d.notebooks[0].pages[0].typedText = QStringLiteral("Line %1").arg(edit); });
            ws->persist();
            ws->waitForSaves();
            QCOMPARE(ws->saveStatistics().encodedPieces, 1);
            QCOMPARE(TempDir::read(path), encoded(ws->data()));
            QCOMPARE(ws->saveStatistics().keptTextBytes, 0);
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
        QCOMPARE(ws->saveStatistics().inkHeldTwice, 0);
        const QByteArray opening = TempDir::read(path);

        const auto movePoint = [](double by) {
            return [by](WorkspaceSnapshot& d) { d.notebooks[0].pages[2].strokes[1].points[3].x += by; };
        };
        if (edit == u"saved then undone") {
            ws->editData(movePoint(0.25));
            ws->persist();
            ws->waitForSaves();
            QCOMPARE(TempDir::read(path), encoded(ws->data()));
            QCOMPARE(ws->saveStatistics().inkHeldTwice, 0);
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
        QCOMPARE(ws->saveStatistics().inkHeldTwice, apartBeforeSave);
        if (edit == u"undone")
            ws->editData(movePoint(-0.25));

        ws->persist();
        ws->waitForSaves();
        QCOMPARE(ws->saveStatistics().encodedPieces, encodes);
        const QByteArray after = TempDir::read(path);
        QCOMPARE(after, encoded(ws->data()));
        QCOMPARE(after == before, edit == u"undone");
        if (edit == u"saved then undone")
            QCOMPARE(after, opening);
        QCOMPARE(ws->saveStatistics().inkHeldTwice, 0);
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
        ws.waitForSaves();
        const int pieces = ws.saveStatistics().savedPieces;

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
        ws.waitForSaves();
        QCOMPARE(TempDir::read(path), encoded(ws.data()));
        // Comparing with the other program's file first may encode a piece twice.
        if (encodesAll)
            QVERIFY2(ws.saveStatistics().encodedPieces >= pieces,
                qPrintable(QString::number(ws.saveStatistics().encodedPieces)));
        else
            QVERIFY2(
                ws.saveStatistics().encodedPieces <= 2, qPrintable(QString::number(ws.saveStatistics().encodedPieces)));
        QCOMPARE(ws.saveError(), std::nullopt);
        // What was written is read back and saved again without encoding.
        ws.editData([](WorkspaceSnapshot& d) { d.notebooks[0].pages[0].typedText = QStringLiteral("Another line"); });
        ws.persist();
        ws.waitForSaves();
        QCOMPARE(ws.saveStatistics().encodedPieces, 1);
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
                ws.waitForSaves();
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
        ws.waitForSaves();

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
        ws.waitForSaves();
        QCOMPARE(ws.saveStatistics().encodedPieces, encodes);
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
        ws.waitForSaves();
        QCOMPARE(ws.saveStatistics().encodedPieces, 1);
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
        ws.waitForSaves(); // and lets the copy it saved from go
        const qint64 kept = inUse() - before;
        const qint64 lists
            = qint64(ws.data().tasks.size() * sizeof(FocusTask) + ws.data().records.size() * sizeof(FocusRecord));
        QVERIFY2(
            kept < lists / 10, qPrintable(QStringLiteral("%1 bytes kept for lists of %2 bytes").arg(kept).arg(lists)));
        // And the next save still finds every run it needs to write.
        ws.editTasks([](std::vector<FocusTask>& tasks) { tasks[2999].completed = true; });
        ws.persist();
        ws.waitForSaves();
        QCOMPARE(ws.saveStatistics().encodedPieces, 1);
        QCOMPARE(TempDir::read(path), encoded(ws.data()));
#endif
    }

private:
    TempDir m_home;
};

QTEST_GUILESS_MAIN(TestIncrementalSaves)
#include "TestIncrementalSaves.moc"
