#include "WorkspaceFileFixtures.h"

using namespace kavori;
using namespace kavori::test::workspacefile;
using kavori::test::FakeClock;
using kavori::test::TempDir;

// Loading the workspace file in parts, in the background, and the first save after a load.
class TestWorkspaceLoading : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Keep the standard locations inside a private folder for the whole run.
        QVERIFY(m_home.isValid());
        qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toLocal8Bit());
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
            ws->waitForSaves();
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
        ws.waitForSaves();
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
        ws.waitForSaves();
        QCOMPARE(TempDir::read(path), encoded(ws.data()));
        // A later save with an unrelated change is canonical too.
        ws.editData([](WorkspaceSnapshot& d) { d.tasks[0].completed = !d.tasks[0].completed; });
        ws.persist();
        ws.waitForSaves();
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
        ws.waitForSaves();
        QCOMPARE(TempDir::read(path), encoded(ws.data()));
        ws.persist();
        ws.waitForSaves();
        QCOMPARE(TempDir::read(path), encoded(ws.data()));
        // A changed notebook is encoded into its previous encoding's buffer; the unchanged copy
        // after it must not find that buffer under the shared id.
        ws.editData([](WorkspaceSnapshot& d) { d.notebooks[0].title = QStringLiteral("Renamed"); });
        ws.persist();
        ws.waitForSaves();
        QCOMPARE(TempDir::read(path), encoded(ws.data()));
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

private:
    TempDir m_home;
};

QTEST_GUILESS_MAIN(TestWorkspaceLoading)
#include "TestWorkspaceLoading.moc"
