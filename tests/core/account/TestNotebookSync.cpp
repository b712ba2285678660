// Notebooks between devices through the local service: uploads with their base revision and the
// recovery from a conflict (own and shared notebooks), one upload in flight per notebook, the
// trash, the pull with its folder and page rules, opening a notebook and merging its cards.
#include "ExchangeHarness.h"
#include "core/account/LibrarySync.h"
#include "core/account/NotebookSync.h"
#include "core/kit/Uuid.h"
#include "core/notes/CloudNotePayload.h"
#include "tests/support/HeldThreadPool.h"
#include "tests/support/WorkspaceProbe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>

using namespace kavori;

namespace {

Notebook notebook(const QString& id, const QString& title, int pages = 1)
{
    Notebook n;
    n.id = id;
    n.title = title;
    n.cover = QStringLiteral("olive");
    n.updatedAt = Instant { 757382400.0 };
    for (int i = 0; i < pages; ++i)
        n.pages.push_back(NotePage::defaultPage());
    return n;
}

Notebook withText(Notebook n, const QString& text)
{
    n.pages.front().typedText = text;
    return n;
}

const Notebook* find(const Workspace& ws, const QString& id)
{
    for (const Notebook& n : ws.data().notebooks) {
        if (n.id == id)
            return &n;
    }
    return nullptr;
}

// The pages as the user reads them: their ids and typed text.
QStringList pageTexts(const Notebook& n)
{
    QStringList texts;
    for (const NotePage& page : n.pages)
        texts << page.id + u'=' + page.typedText.value_or(QString());
    return texts;
}

void addNotebook(Workspace& ws, const Notebook& n)
{
    ws.editData([&](WorkspaceSnapshot& data) { data.notebooks.insert(data.notebooks.begin(), n); });
}

} // namespace

class TestNotebookSync : public QObject {
    Q_OBJECT

    test::ExchangeService m_fixture;

    struct Peer {
        std::unique_ptr<test::Device> device;
        std::unique_ptr<LibrarySync> library;
        std::unique_ptr<NotebookSync> notes;
        Workspace& ws() { return *device->ws; }
        test::RecordingNetwork& net() { return device->network; }
        // The service's copy of one of the account's own notebooks; empty when it has none.
        QJsonObject serviceCopy(const QString& id)
        {
            const CloudResult<QJsonValue> reply
                = test::await(device->api->json(QStringLiteral("/api/notes?id=") + id, "GET"));
            return reply ? reply->toObject().value(QStringLiteral("note")).toObject() : QJsonObject();
        }
    };
    // A device of the account; with a file, its workspace is saved there and can be started again.
    Peer peer(const QString& email, std::optional<QString> workspaceFile = std::nullopt)
    {
        Peer p;
        p.device = m_fixture.device(email, std::move(workspaceFile));
        if (!p.device)
            return p;
        p.library = std::make_unique<LibrarySync>(*p.device->api, *p.device->ws, m_fixture.clock, p.device->link);
        p.notes = std::make_unique<NotebookSync>(
            *p.device->api, *p.device->ws, m_fixture.clock, *p.library, p.device->link);
        return p;
    }
    int m_accounts = 0;
    QString newAccount() { return QStringLiteral("notes%1@example.com").arg(++m_accounts); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_fixture.start()); }

    void newNotebookIsSavedAndMarked()
    {
        Peer a = peer(newAccount());
        QVERIFY(a.device);
        addNotebook(a.ws(), notebook(QStringLiteral("nb-1"), QStringLiteral("Physics")));
        a.device->authError = QStringLiteral("an earlier failure");
        test::await(a.notes->uploadNotebook(*find(a.ws(), QStringLiteral("nb-1"))));

        const auto puts = a.net().matching("PUT", QStringLiteral("/api/notes"));
        QCOMPARE(puts.size(), 1);
        QCOMPARE(puts[0].target, QStringLiteral("/api/notes"));
        QCOMPARE(puts[0].body.value(QStringLiteral("baseRevision")).toInteger(), 0);
        const Notebook* saved = find(a.ws(), QStringLiteral("nb-1"));
        QCOMPARE(saved->revision, 1);
        QVERIFY(saved->isCloudSynced);
        QCOMPARE(a.device->authError, std::nullopt);
        QCOMPARE(
            a.serviceCopy(QStringLiteral("nb-1")).value(QStringLiteral("title")).toString(), QStringLiteral("Physics"));
    }

    // A notebook's upload is written, encoded and fingerprinted on the thread pool, not in the
    // call: with every pool thread held, the event loop turns and nothing has gone out; once they
    // are let go, the document goes as the writer makes it.
    void uploadIsMadeOnThePoolWhileTheLoopTurns()
    {
        Peer a = peer(newAccount());
        QVERIFY(a.device);
        addNotebook(
            a.ws(), withText(notebook(QStringLiteral("nb-p"), QStringLiteral("Pooled")), QStringLiteral("ink")));
        const Notebook sent = *find(a.ws(), QStringLiteral("nb-p"));
        test::HeldThreadPool pool;
        QCoro::Task<void> upload = a.notes->uploadNotebook(sent);
        bool turned = false;
        QMetaObject::invokeMethod(
            this, [&turned] { turned = true; }, Qt::QueuedConnection);
        QCoreApplication::processEvents();
        QVERIFY(turned);
        QVERIFY(!upload.isReady());
        QCOMPARE(a.net().count("PUT", QStringLiteral("/api/notes")), 0);

        pool.letGo();
        test::await(std::move(upload));
        const auto puts = a.net().matching("PUT", QStringLiteral("/api/notes"));
        QCOMPARE(puts.size(), 1);
        QCOMPARE(puts[0].body, buildCloudNotePayload(sent, {}, m_fixture.clock));
        QCOMPARE(find(a.ws(), QStringLiteral("nb-p"))->revision, 1);
        QVERIFY(!a.notes->hasUnsavedUpload(QStringLiteral("nb-p")));
    }

    // Another device saved first: one read of its copy, one retry of the merge on top of it.
    void conflictIsRetriedOnTheCurrentRevision()
    {
        const QString email = newAccount();
        Peer a = peer(email);
        Peer b = peer(email);
        QVERIFY(a.device && b.device);
        addNotebook(a.ws(), notebook(QStringLiteral("nb-c"), QStringLiteral("From A")));
        addNotebook(b.ws(), notebook(QStringLiteral("nb-c"), QStringLiteral("From B")));
        test::await(a.notes->uploadNotebook(*find(a.ws(), QStringLiteral("nb-c"))));
        test::await(b.notes->uploadNotebook(*find(b.ws(), QStringLiteral("nb-c"))));

        const auto& seen = b.net().seen;
        QCOMPARE(seen.size(), 3);
        QCOMPARE(seen[1].method, QByteArray("GET"));
        QCOMPARE(seen[1].target, QStringLiteral("/api/notes?id=nb-c"));
        QCOMPARE(seen[2].target, QStringLiteral("/api/notes"));
        QCOMPARE(seen[2].body.value(QStringLiteral("baseRevision")).toInteger(), 1);
        QCOMPARE(find(b.ws(), QStringLiteral("nb-c"))->revision, 2);
        QCOMPARE(b.device->authError, std::nullopt);
        QCOMPARE(
            a.serviceCopy(QStringLiteral("nb-c")).value(QStringLiteral("title")).toString(), QStringLiteral("From B"));
    }

    // A shared notebook is read and saved again through its owner, never as the user's own.
    void sharedConflictRetryStaysWithTheOwner()
    {
        Peer owner = peer(newAccount());
        Peer guest = peer(newAccount());
        QVERIFY(owner.device && guest.device);
        addNotebook(owner.ws(), notebook(QStringLiteral("nb-s"), QStringLiteral("Shared")));
        test::await(owner.notes->uploadNotebook(*find(owner.ws(), QStringLiteral("nb-s"))));
        const CloudResult<QJsonValue> link
            = test::await(owner.device->api->json(QStringLiteral("/api/notes/share"), "POST",
                QJsonObject { { QStringLiteral("noteId"), QStringLiteral("nb-s") },
                    { QStringLiteral("action"), QStringLiteral("link") },
                    { QStringLiteral("role"), QStringLiteral("write") } }));
        QVERIFY(link);
        QVERIFY(test::await(guest.device->api->json(QStringLiteral("/api/notes/share"), "POST",
            QJsonObject { { QStringLiteral("action"), QStringLiteral("accept") },
                { QStringLiteral("token"), link->toObject().value(QStringLiteral("token")) } })));

        const std::optional<Notebook> opened
            = test::await(guest.notes->loadSharedNotebook(*owner.device->user, QStringLiteral("nb-s")));
        QVERIFY(opened);
        QCOMPARE(opened->ownerId, owner.device->user);

        // The owner saves again, so the guest's copy is one revision behind.
        owner.ws().editData([](WorkspaceSnapshot& d) { d.notebooks.front().title = QStringLiteral("Owner’s edit"); });
        test::await(owner.notes->uploadNotebook(*find(owner.ws(), QStringLiteral("nb-s"))));

        guest.net().seen.clear();
        Notebook edited = *find(guest.ws(), QStringLiteral("nb-s"));
        edited.title = QStringLiteral("Guest’s edit");
        test::await(guest.notes->uploadNotebook(edited));

        const auto& seen = guest.net().seen;
        QCOMPARE(seen.size(), 3);
        QCOMPARE(seen[0].target, QStringLiteral("/api/notes/shared"));
        QVERIFY(seen[1].target.startsWith(QStringLiteral("/api/notes/shared?owner=")));
        QCOMPARE(seen[2].target, QStringLiteral("/api/notes/shared"));
        QCOMPARE(seen[2].body.value(QStringLiteral("ownerId")).toString(), *owner.device->user);
        QCOMPARE(seen[2].body.value(QStringLiteral("baseRevision")).toInteger(), 2);
        QCOMPARE(guest.device->authError, std::nullopt);
        QCOMPARE(owner.serviceCopy(QStringLiteral("nb-s")).value(QStringLiteral("title")).toString(),
            QStringLiteral("Guest’s edit"));
        // Nothing landed among the guest's own notebooks.
        QVERIFY(guest.serviceCopy(QStringLiteral("nb-s")).isEmpty());
    }

    // Both devices add a text box to the same page from the same copy: the second upload meets a
    // conflict, merges, and both texts end up on the service and, after a pull, on both devices.
    void concurrentPageEditsBothSurvive()
    {
        const QString email = newAccount();
        Peer a = peer(email);
        Peer b = peer(email);
        QVERIFY(a.device && b.device);
        const QString id = QStringLiteral("nb-cell");
        Notebook start = notebook(id, QStringLiteral("Cell biology"), 3);
        start.pages[2].title = QStringLiteral("Page 3");
        addNotebook(a.ws(), start);
        test::await(a.notes->uploadNotebook(*find(a.ws(), id)));
        test::await(b.notes->pullNotebooks());
        QVERIFY(find(b.ws(), id));
        QCOMPARE(find(b.ws(), id)->pages[2].title, std::optional<QString>(QStringLiteral("Page 3")));

        b.ws().addTextBox(id, 2, QStringLiteral("Device 2 text"));
        test::await(b.notes->uploadNotebook(*find(b.ws(), id)));
        a.ws().addTextBox(id, 2, QStringLiteral("Device 1 text"));
        test::await(a.notes->uploadNotebook(*find(a.ws(), id)));
        QCOMPARE(a.device->authError, std::nullopt);
        test::await(b.notes->pullNotebooks());

        const auto texts = [](const NotePage& page) {
            QStringList t;
            for (const TextBox& box : page.textBoxes)
                t << box.text;
            t.sort();
            return t;
        };
        const QStringList both { QStringLiteral("Device 1 text"), QStringLiteral("Device 2 text") };
        QCOMPARE(texts(find(a.ws(), id)->pages[2]), both);
        QCOMPARE(texts(find(b.ws(), id)->pages[2]), both);
        QCOMPARE(find(a.ws(), id)->revision, 3);
        QCOMPARE(find(b.ws(), id)->revision, 3);
        const QByteArray service = QJsonDocument(a.serviceCopy(id)).toJson();
        QVERIFY(service.contains("Device 1 text") && service.contains("Device 2 text"));
        // The page's name went along and came back.
        QCOMPARE(find(b.ws(), id)->pages[2].title, std::optional<QString>(QStringLiteral("Page 3")));
    }

    // Device B records a page again while device A, still linking the earlier recording, writes
    // on that page. Whichever uploads first, A, B and the service end with the page linking B's
    // newer recording and keeping A's words.
    void aRecordingMadeAgainSurvivesTheMerge_data()
    {
        QTest::addColumn<bool>("recorderFirst");
        QTest::newRow("the device that recorded again uploads first") << true;
        QTest::newRow("the device that wrote uploads first") << false;
    }
    void aRecordingMadeAgainSurvivesTheMerge()
    {
        QFETCH(bool, recorderFirst);
        const QString email = newAccount();
        Peer a = peer(email);
        Peer b = peer(email);
        QVERIFY(a.device && b.device);
        const QString id = QStringLiteral("nb-rec-%1").arg(m_accounts);
        Notebook start = notebook(id, QStringLiteral("Lectures"), 2);
        const QString pageID = start.pages[0].id;
        const QString earlier = QStringLiteral("lecture-%1-1760000000.m4a").arg(pageID);
        const QString later = QStringLiteral("lecture-%1-1760003600.m4a").arg(pageID);
        start.pages[0].recordingFileName = earlier;
        addNotebook(a.ws(), start);
        test::await(a.notes->uploadNotebook(*find(a.ws(), id)));
        test::await(b.notes->pullNotebooks());
        QCOMPARE(find(b.ws(), id)->pages[0].recordingFileName, std::optional<QString>(earlier));

        const auto recordAgain = [&] {
            b.ws().editData([&](WorkspaceSnapshot& d) { d.notebooks.front().pages[0].recordingFileName = later; });
            test::await(b.notes->uploadNotebook(*find(b.ws(), id)));
        };
        const auto write = [&] {
            a.ws().addTextBox(id, 0, QStringLiteral("words from A"));
            test::await(a.notes->uploadNotebook(*find(a.ws(), id)));
        };
        if (recorderFirst) {
            recordAgain();
            write();
        } else {
            write();
            recordAgain();
        }
        QCOMPARE(a.device->authError, std::nullopt);
        QCOMPARE(b.device->authError, std::nullopt);
        test::await(a.notes->pullNotebooks());
        test::await(b.notes->pullNotebooks());

        for (Peer* p : { &a, &b }) {
            const NotePage& page = find(p->ws(), id)->pages[0];
            QCOMPARE(page.recordingFileName, std::optional<QString>(later));
            QCOMPARE(page.textBoxes.size(), std::size_t(1));
            QCOMPARE(page.textBoxes.front().text, QStringLiteral("words from A"));
        }
        const QJsonArray servicePages
            = a.serviceCopy(id).value(QStringLiteral("document")).toObject().value(QStringLiteral("pages")).toArray();
        QCOMPARE(servicePages.first().toObject().value(QStringLiteral("recording")).toString(), later);
    }

    // A page recorded again while offline: which recordings of the folder go once the new link's
    // upload has reached the account, and which stayed while it had not. Only those the page's
    // newer recording at the account replaced go, and none that a page here names.
    void replacedRecordingsGoOnceTheAccountHoldsTheNewOne_data()
    {
        QTest::addColumn<QString>("first"); // the page's recording before it was recorded again
        QTest::addColumn<QString>("file"); // a file of the recordings folder, %1 the page's part
        QTest::addColumn<bool>("namedInTrash"); // a page of a notebook in the trash names it
        QTest::addColumn<bool>("keptOffline");
        QTest::addColumn<bool>("keptOnline");
        const QString first = QStringLiteral("lecture-%1-1760000000.m4a");
        const QString rescuedFirst = QStringLiteral("lecture-%1-1760000000.ogg");
        QTest::newRow("the recording replaced") << first << first << false << true << false;
        QTest::newRow("a copy rescued after a crash, then replaced")
            << rescuedFirst << rescuedFirst << false << true << false;
        QTest::newRow("an older recording the account's link had replaced")
            << first << QStringLiteral("lecture-%1-1750000000.m4a") << false << false << false;
        QTest::newRow("a rescued copy no page linked")
            << first << QStringLiteral("lecture-%1-1750000000.ogg") << false << true << true;
        QTest::newRow("the page's new recording")
            << first << QStringLiteral("lecture-%1-1760003600.m4a") << false << true << true;
        QTest::newRow("a recording begun after the page's")
            << first << QStringLiteral("lecture-%1-1760007200.m4a") << false << true << true;
        QTest::newRow("the recording replaced, named in the trash") << first << first << true << true << true;
        QTest::newRow("another page's recording")
            << first << QStringLiteral("lecture-other-1700000000.m4a") << false << true << true;
        QTest::newRow("a recording still being written")
            << first << QStringLiteral("lecture-%1-1700000000.m4a.mp4") << false << true << true;
    }
    void replacedRecordingsGoOnceTheAccountHoldsTheNewOne()
    {
        QFETCH(QString, first);
        QFETCH(QString, file);
        QFETCH(bool, namedInTrash);
        QFETCH(bool, keptOffline);
        QFETCH(bool, keptOnline);
        Peer a = peer(newAccount());
        QVERIFY(a.device);
        const QString folder = m_fixture.dir.filePath(QStringLiteral("recordings-%1").arg(m_accounts));
        QVERIFY(QDir().mkpath(folder));
        a.notes->setRecordingsFolder(folder);
        const QString id = QStringLiteral("nb-lectures");
        // A blank page with a lecture recorded on it.
        Notebook lectures = notebook(id, QStringLiteral("Lectures"));
        const QString page = lectures.pages.front().id;
        lectures.pages.front().recordingFileName = first.arg(page);
        const QString newer = QStringLiteral("lecture-%1-1760003600.m4a").arg(page);
        const QString name = file.contains(QLatin1String("%1")) ? file.arg(page) : file;
        addNotebook(a.ws(), lectures);
        if (namedInTrash) {
            Notebook trashed = notebook(QStringLiteral("nb-old"), QStringLiteral("Old lectures"));
            trashed.pages.front().recordingFileName = name;
            a.ws().editData([&](WorkspaceSnapshot& d) { d.trashedNotebooks.push_back(trashed); });
        }
        const QString path = QDir(folder).filePath(name);
        QFile written(path);
        QVERIFY(written.open(QIODevice::WriteOnly));
        written.close();
        test::await(a.notes->uploadNotebook(*find(a.ws(), id)));
        QVERIFY(!a.notes->hasUnsavedUpload(id));

        // Recorded again offline: the upload fails, and the account still links the first one.
        a.net().refuse = [](const test::RecordingNetwork::Seen&) { return true; };
        a.ws().editData([&](WorkspaceSnapshot& d) { d.notebooks.front().pages.front().recordingFileName = newer; });
        test::await(a.notes->uploadNotebook(*find(a.ws(), id)));
        QVERIFY(a.notes->hasUnsavedUpload(id));
        a.notes->removeReplacedRecordings();
        QCOMPARE(QFileInfo::exists(path), keptOffline);

        // Online, the pull sends the edit: the account holds the new link.
        a.net().refuse = nullptr;
        test::await(a.notes->pullNotebooks());
        QVERIFY(!a.notes->hasUnsavedUpload(id));
        QCOMPARE(find(a.ws(), id)->pages.front().recordingFileName, std::optional<QString>(newer));
        const QJsonArray servicePages
            = a.serviceCopy(id).value(QStringLiteral("document")).toObject().value(QStringLiteral("pages")).toArray();
        QCOMPARE(servicePages.first().toObject().value(QStringLiteral("recording")).toString(), newer);
        a.notes->removeReplacedRecordings();
        QCOMPARE(QFileInfo::exists(path), keptOnline);
    }

    // A guest with a read-only share edits: the service refuses, the user reads why, the edit is
    // kept as the user's own notebook and the shared one shows the owner's copy again.
    void refusedSharedWriteIsShownAndKept()
    {
        Peer owner = peer(newAccount());
        Peer guest = peer(newAccount());
        QVERIFY(owner.device && guest.device);
        const QString id = QStringLiteral("nb-ro");
        addNotebook(owner.ws(), withText(notebook(id, QStringLiteral("Lab notes")), QStringLiteral("owner's words")));
        test::await(owner.notes->uploadNotebook(*find(owner.ws(), id)));
        const CloudResult<QJsonValue> link
            = test::await(owner.device->api->json(QStringLiteral("/api/notes/share"), "POST",
                QJsonObject { { QStringLiteral("noteId"), id }, { QStringLiteral("action"), QStringLiteral("link") },
                    { QStringLiteral("role"), QStringLiteral("read") } }));
        QVERIFY(link);
        QVERIFY(test::await(guest.device->api->json(QStringLiteral("/api/notes/share"), "POST",
            QJsonObject { { QStringLiteral("action"), QStringLiteral("accept") },
                { QStringLiteral("token"), link->toObject().value(QStringLiteral("token")) } })));
        QVERIFY(test::await(guest.notes->loadSharedNotebook(*owner.device->user, id)));

        guest.ws().addTextBox(id, 0, QStringLiteral("guest's words"));
        test::await(guest.notes->uploadNotebook(*find(guest.ws(), id)));

        const QString refusal = QStringLiteral("This notebook was shared with you to read only.");
        QVERIFY(guest.device->authError && guest.device->authError->startsWith(refusal));
        QVERIFY(guest.ws().lastReceipt() && guest.ws().lastReceipt()->startsWith(refusal));
        QVERIFY(guest.ws().lastReceipt()->contains(QStringLiteral("Lab notes (my copy)")));
        // The shared notebook shows the owner's copy; the edit lives on in the user's own notebook,
        // which reached the user's own notebooks on the service.
        QVERIFY(find(guest.ws(), id)->pages.front().textBoxes.empty());
        const auto own = std::find_if(guest.ws().data().notebooks.begin(), guest.ws().data().notebooks.end(),
            [](const Notebook& n) { return n.title == QStringLiteral("Lab notes (my copy)"); });
        QVERIFY(own != guest.ws().data().notebooks.end());
        // The user's own: no owner, or the user as the service stores it.
        QCOMPARE(own->ownerId.value_or(*guest.device->user), *guest.device->user);
        QCOMPARE(own->pages.front().textBoxes.size(), std::size_t(1));
        QVERIFY(own->isCloudSynced);
        QVERIFY(QJsonDocument(guest.serviceCopy(own->id)).toJson().contains("guest's words"));
        QVERIFY(!QJsonDocument(owner.serviceCopy(id)).toJson().contains("guest's words"));
    }

    // A shared notebook keeps the role its owner gave in the workspace file: started again offline,
    // a read-only share is still read only and a writable one still takes edits; both stay
    // another account's notebook. One kept before roles were stored is read only until its
    // owner's copy says otherwise, and is marked shared by the first sync step.
    void aShareKeepsItsRoleAcrossARestart_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<bool>("roleLost");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("read") << QStringLiteral("read") << false << true;
        QTest::newRow("write") << QStringLiteral("write") << false << false;
        QTest::newRow("write, kept before roles were stored") << QStringLiteral("write") << true << true;
    }
    void aShareKeepsItsRoleAcrossARestart()
    {
        QFETCH(QString, role);
        QFETCH(bool, roleLost);
        QFETCH(bool, readOnly);
        Peer owner = peer(newAccount());
        Peer guest = peer(newAccount(), m_fixture.dir.filePath(QStringLiteral("share-%1.json").arg(m_accounts)));
        QVERIFY(owner.device && guest.device);
        const QString id = QStringLiteral("nb-role-%1").arg(m_accounts);
        addNotebook(owner.ws(), withText(notebook(id, QStringLiteral("Lab notes")), QStringLiteral("owner's words")));
        test::await(owner.notes->uploadNotebook(*find(owner.ws(), id)));
        const CloudResult<QJsonValue> link
            = test::await(owner.device->api->json(QStringLiteral("/api/notes/share"), "POST",
                QJsonObject { { QStringLiteral("noteId"), id }, { QStringLiteral("action"), QStringLiteral("link") },
                    { QStringLiteral("role"), role } }));
        QVERIFY(link);
        QVERIFY(test::await(guest.device->api->json(QStringLiteral("/api/notes/share"), "POST",
            QJsonObject { { QStringLiteral("action"), QStringLiteral("accept") },
                { QStringLiteral("token"), link->toObject().value(QStringLiteral("token")) } })));
        QVERIFY(test::await(guest.notes->loadSharedNotebook(*owner.device->user, id)));
        QCOMPARE(find(guest.ws(), id)->shareRole, std::optional<QString>(role));
        QVERIFY(isSharedWithUser(*find(guest.ws(), id)));
        QCOMPARE(guest.notes->isReadOnlyShare(id), role == QLatin1String("read"));
        if (roleLost) {
            guest.ws().editData([&](WorkspaceSnapshot& d) { d.notebooks.front().shareRole.reset(); });
            guest.ws().persist();
        }

        // A restart, offline.
        guest.notes.reset();
        guest.library.reset();
        guest.device->reopenWorkspace();
        guest.net().refuse = [](const test::RecordingNetwork::Seen&) { return true; };
        guest.library
            = std::make_unique<LibrarySync>(*guest.device->api, guest.ws(), m_fixture.clock, guest.device->link);
        guest.notes = std::make_unique<NotebookSync>(
            *guest.device->api, guest.ws(), m_fixture.clock, *guest.library, guest.device->link);
        QCOMPARE(find(guest.ws(), id)->ownerId, owner.device->user);
        QCOMPARE(guest.notes->isReadOnlyShare(id), readOnly);
        test::await(guest.notes->pullNotebooks());
        QVERIFY(isSharedWithUser(*find(guest.ws(), id)));
        QCOMPARE(guest.notes->isReadOnlyShare(id), readOnly);
        guest.ws().waitForSaves();
        Workspace reread(*guest.device->workspaceFile, m_fixture.clock);
        QCOMPARE(find(reread, id)->shareRole, std::optional<QString>(readOnly ? QStringLiteral("read") : role));
        // The owner's name the service gave when it was opened stays with the share.
        QCOMPARE(find(reread, id)->ownerName, std::optional<QString>(QStringLiteral("Test")));
    }

    // The user's own synced notebook is never taken for a share, whichever opener is asked (the
    // service answers its owner with a role too); one kept marked shared in the workspace file is
    // the user's own again after the first sync step, offline too, or its next opening.
    void anOwnNotebookIsNeverTakenForAShare_data()
    {
        QTest::addColumn<bool>("strayRole");
        QTest::addColumn<QString>("how");
        QTest::newRow("opened as a share") << false << QStringLiteral("shared");
        QTest::newRow("opened as own") << false << QStringLiteral("own");
        QTest::newRow("stray role, sync step offline") << true << QStringLiteral("pull");
        QTest::newRow("stray role, opened as a share") << true << QStringLiteral("shared");
    }
    void anOwnNotebookIsNeverTakenForAShare()
    {
        QFETCH(bool, strayRole);
        QFETCH(QString, how);
        const QString file = m_fixture.dir.filePath(QStringLiteral("own-%1.json").arg(m_accounts + 1));
        Peer a = peer(newAccount(), file);
        QVERIFY(a.device);
        const QString id = QStringLiteral("nb-own-%1").arg(m_accounts);
        addNotebook(a.ws(), withText(notebook(id, QStringLiteral("Chem notes")), QStringLiteral("bonds")));
        test::await(a.notes->uploadNotebook(*find(a.ws(), id)));
        // A sync gives it its owner: the user.
        a.ws().editData([&](WorkspaceSnapshot& d) { d.notebooks.front().ownerId = a.device->user; });
        if (strayRole) {
            // As an earlier version stored it, opening the notebook as a share.
            a.ws().editData([&](WorkspaceSnapshot& d) { d.notebooks.front().shareRole = QStringLiteral("write"); });
            a.ws().persist();
            a.notes.reset();
            a.library.reset();
            a.device->reopenWorkspace();
            a.library = std::make_unique<LibrarySync>(*a.device->api, a.ws(), m_fixture.clock, a.device->link);
            a.notes
                = std::make_unique<NotebookSync>(*a.device->api, a.ws(), m_fixture.clock, *a.library, a.device->link);
            QVERIFY(isSharedWithUser(*find(a.ws(), id)));
        }
        a.net().seen.clear();
        if (how == QLatin1String("shared"))
            QVERIFY(test::await(a.notes->loadSharedNotebook(*a.device->user, id)));
        else if (how == QLatin1String("own"))
            test::await(a.notes->loadNotebook(id));
        else {
            // Before the service is reached: the workspace alone puts it back.
            a.net().refuse = [](const test::RecordingNetwork::Seen&) { return true; };
            test::await(a.notes->pullNotebooks());
        }

        const Notebook* own = find(a.ws(), id);
        QVERIFY(own);
        QCOMPARE(own->shareRole, std::nullopt);
        QVERIFY(!isSharedWithUser(*own));
        QVERIFY(!a.notes->isReadOnlyShare(id));
        QCOMPARE(own->pages.front().typedText, std::optional<QString>(QStringLiteral("bonds")));
        // Read as the user's own notebook, never through the share route.
        for (const auto& request : a.net().seen)
            QVERIFY2(!request.target.startsWith(QStringLiteral("/api/notes/shared")), qPrintable(request.target));
        a.ws().waitForSaves();
        Workspace reread(file, m_fixture.clock);
        QCOMPARE(find(reread, id)->shareRole, std::nullopt);
    }

    // A notebook with content here that another device changed since is taken from the service
    // when nothing of this device's is waiting to go; page names only this device has stay.
    void pullTakesANewerCopyAndKeepsPageNames()
    {
        const QString email = newAccount();
        Peer a = peer(email);
        Peer b = peer(email);
        QVERIFY(a.device && b.device);
        const QString id = QStringLiteral("nb-new");
        addNotebook(a.ws(), withText(notebook(id, QStringLiteral("Week")), QStringLiteral("first")));
        test::await(a.notes->uploadNotebook(*find(a.ws(), id)));
        test::await(b.notes->pullNotebooks());
        b.ws().editData(
            [&](WorkspaceSnapshot& d) { d.notebooks.front().pages.front().typedText = QStringLiteral("second"); });
        test::await(b.notes->uploadNotebook(*find(b.ws(), id)));
        // A name this device gave the page that the service's copy lacks.
        a.ws().editData([&](WorkspaceSnapshot& d) {
            d.notebooks.front().pages.front().title = QStringLiteral("This week snapshot");
        });

        test::await(a.notes->pullNotebooks());
        const Notebook* pulled = find(a.ws(), id);
        QCOMPARE(pulled->pages.front().typedText, std::optional<QString>(QStringLiteral("second")));
        QCOMPARE(pulled->pages.front().title, std::optional<QString>(QStringLiteral("This week snapshot")));
        QCOMPARE(pulled->revision, 2);
    }

    // Quick edits while an upload is on its way: the newest copy follows it, the ones between are
    // skipped, and none of them meets a conflict.
    void oneUploadInFlightPerNotebook()
    {
        Peer a = peer(newAccount());
        QVERIFY(a.device);
        addNotebook(a.ws(), notebook(QStringLiteral("nb-q"), QStringLiteral("v1")));
        Notebook n = *find(a.ws(), QStringLiteral("nb-q"));
        QCoro::Task<void> first = a.notes->uploadNotebook(n);
        n.title = QStringLiteral("v2");
        QCoro::Task<void> second = a.notes->uploadNotebook(n);
        n.title = QStringLiteral("v3");
        QCoro::Task<void> third = a.notes->uploadNotebook(n);
        test::await(std::move(second));
        test::await(std::move(third));
        test::await(std::move(first));

        QCOMPARE(a.net().count("PUT", QStringLiteral("/api/notes")), 2);
        QCOMPARE(a.net().count("GET", QStringLiteral("/api/notes")), 0);
        QCOMPARE(a.device->authError, std::nullopt);
        QCOMPARE(find(a.ws(), QStringLiteral("nb-q"))->revision, 2);
        QCOMPARE(a.serviceCopy(QStringLiteral("nb-q")).value(QStringLiteral("title")).toString(), QStringLiteral("v3"));
        QVERIFY(!a.notes->hasUnsavedUpload(QStringLiteral("nb-q")));
    }

    // A copy that waited behind a successful upload and then failed is still an unsent edit: the
    // next pull sends it instead of leaving the service on the older copy.
    void waitingCopyThatFailsStaysUnsent()
    {
        Peer a = peer(newAccount());
        QVERIFY(a.device);
        addNotebook(a.ws(), notebook(QStringLiteral("nb-w"), QStringLiteral("Waiting")));
        int puts = 0;
        a.net().refuse = [&puts](const test::RecordingNetwork::Seen& s) { return s.method == "PUT" && ++puts == 2; };
        QCoro::Task<void> first = a.notes->uploadNotebook(*find(a.ws(), QStringLiteral("nb-w")));
        // Written on while the first upload is on its way; the new copy waits behind it.
        a.ws().editData([](WorkspaceSnapshot& d) {
            d.notebooks.front() = withText(d.notebooks.front(), QStringLiteral("queued words"));
        });
        QCoro::Task<void> second = a.notes->uploadNotebook(*find(a.ws(), QStringLiteral("nb-w")));
        test::await(std::move(second));
        test::await(std::move(first));
        QCOMPARE(puts, 2);
        const auto serviceText = [&] {
            return QJsonDocument(a.serviceCopy(QStringLiteral("nb-w")).value(QStringLiteral("document")).toObject())
                .toJson()
                .contains("queued words");
        };
        QVERIFY(!serviceText());
        QVERIFY(a.notes->hasUnsavedUpload(QStringLiteral("nb-w")));

        a.net().refuse = nullptr;
        test::await(a.notes->pullNotebooks());
        QVERIFY(serviceText());
        QVERIFY(!a.notes->hasUnsavedUpload(QStringLiteral("nb-w")));
    }

    // A failed upload is not undone by opening the notebook: the edit is sent instead.
    void failedUploadIsSentWhenOpened()
    {
        Peer a = peer(newAccount());
        QVERIFY(a.device);
        addNotebook(a.ws(), notebook(QStringLiteral("nb-f"), QStringLiteral("Saved")));
        test::await(a.notes->uploadNotebook(*find(a.ws(), QStringLiteral("nb-f"))));
        a.ws().editData([](WorkspaceSnapshot& d) {
            d.notebooks.front() = withText(d.notebooks.front(), QStringLiteral("offline words"));
        });

        a.net().refuse = [](const test::RecordingNetwork::Seen& s) { return s.method == "PUT"; };
        test::await(a.notes->uploadNotebook(*find(a.ws(), QStringLiteral("nb-f"))));
        const QString fallback = QStringLiteral("Couldn’t reach Kavori right now. Your changes are saved locally.");
        QCOMPARE(a.device->authError, std::optional<QString>(fallback));
        QCOMPARE(a.ws().lastReceipt(), std::optional<QString>(fallback));
        QCOMPARE(find(a.ws(), QStringLiteral("nb-f"))->revision, 1);
        QVERIFY(a.notes->hasUnsavedUpload(QStringLiteral("nb-f")));

        a.net().refuse = nullptr;
        test::await(a.notes->loadNotebook(QStringLiteral("nb-f")));
        QCOMPARE(find(a.ws(), QStringLiteral("nb-f"))->pages.front().typedText,
            std::optional<QString>(QStringLiteral("offline words")));
        const QJsonArray pages = a.serviceCopy(QStringLiteral("nb-f"))
                                     .value(QStringLiteral("document"))
                                     .toObject()
                                     .value(QStringLiteral("pages"))
                                     .toArray();
        QVERIFY(QJsonDocument(pages).toJson().contains("offline words"));
        QVERIFY(!a.notes->hasUnsavedUpload(QStringLiteral("nb-f")));
    }

    // The marks of failed uploads live in memory. After a restart, a notebook whose last edit
    // never reached the service is still recognised when opened (same revision, other content)
    // and the edit is sent; a notebook another device saved since is taken from the service.
    void unsentEditSurvivesARestart_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("restartAt");
        // 1: quit while the failing upload is on its way (it fails again after the start);
        // 2: after the upload failed; 3: after the other device saved over it.
        for (const char* kind : { "text box", "stroke", "table", "typed text" }) {
            QTest::addRow("%s, quit while its upload is on its way", kind) << QString::fromLatin1(kind) << 1;
            QTest::addRow("%s, restart after the failed upload", kind) << QString::fromLatin1(kind) << 2;
            QTest::addRow("%s, restart after the other device saved", kind) << QString::fromLatin1(kind) << 3;
        }
    }

    // An edit whose upload never succeeded meets the other device's newer revision only after the
    // application started again: both devices' writing is kept, merged as a running app merges it
    // (the other device's removal of an old box holds), and reaches the service and that device.
    void unsentEditSurvivesARestart()
    {
        QFETCH(QString, kind);
        QFETCH(int, restartAt);
        const QString email = newAccount();
        Peer a = peer(email, m_fixture.dir.filePath(QStringLiteral("restart-%1.json").arg(m_accounts)));
        Peer b = peer(email);
        QVERIFY(a.device && b.device);
        const QString id = QStringLiteral("nb-r");
        Notebook start = notebook(id, QStringLiteral("Saved"));
        start.pages.front().textBoxes.push_back(TextBox {
            .id = QStringLiteral("box-old"), .x = 0.1, .y = 0.1, .width = 0.3, .text = QStringLiteral("old") });
        addNotebook(a.ws(), start);
        test::await(a.notes->uploadNotebook(*find(a.ws(), id)));
        QCOMPARE(find(a.ws(), id)->revision, 1);
        test::await(b.notes->pullNotebooks());
        QVERIFY(find(b.ws(), id));

        // Offline on A: the edit is stored, and its upload fails.
        const auto offline = [](const test::RecordingNetwork::Seen&) { return true; };
        a.net().refuse = offline;
        a.ws().editData([&](WorkspaceSnapshot& d) {
            NotePage& page = d.notebooks.front().pages.front();
            if (kind == QLatin1String("text box"))
                page.textBoxes.push_back(TextBox { .id = QStringLiteral("box-mine"),
                    .x = 0.5,
                    .y = 0.5,
                    .width = 0.3,
                    .text = QStringLiteral("mine") });
            else if (kind == QLatin1String("stroke"))
                page.strokes.push_back(InkStroke::make(QStringLiteral("stroke-mine"), QStringLiteral("pen"),
                    QStringLiteral("#112233"), 0.004, std::nullopt, { { 0.1, 0.2, 0.5 }, { 0.3, 0.4, 0.5 } }));
            else if (kind == QLatin1String("table"))
                page.tables = std::vector<NoteTable> { NoteTable { .id = QStringLiteral("table-mine"),
                    .x = 0.2,
                    .y = 0.6,
                    .width = 0.4,
                    .height = 0.2,
                    .cells = { { QStringLiteral("mine") } } } };
            else
                page.typedText = QStringLiteral("mine");
        });
        a.ws().persist();
        const auto restartA = [&] {
            a.notes.reset(); // a quit: what is on its way is dropped
            a.library.reset();
            a.device->reopenWorkspace();
            a.library = std::make_unique<LibrarySync>(*a.device->api, a.ws(), m_fixture.clock, a.device->link);
            a.notes
                = std::make_unique<NotebookSync>(*a.device->api, a.ws(), m_fixture.clock, *a.library, a.device->link);
        };
        if (restartAt == 1) {
            // The upload starts, and the application quits before its failure comes back.
            [](NotebookSync& sync, Notebook copy) -> QCoro::Task<void> {
                co_await sync.uploadNotebook(std::move(copy));
            }(*a.notes, *find(a.ws(), id));
            QVERIFY(a.notes->isUploading(id));
            restartA();
            QVERIFY(a.notes->hasUnsavedUpload(id));
            // Started again, still offline: opening the notebook sends the edit, which fails again.
            test::await(a.notes->loadNotebook(id));
        } else {
            test::await(a.notes->uploadNotebook(*find(a.ws(), id)));
        }
        QVERIFY(a.notes->hasUnsavedUpload(id));
        if (restartAt == 2) {
            restartA();
            QVERIFY(a.notes->hasUnsavedUpload(id));
        }

        // Device B removes the old box and adds its own: the service goes to revision 2.
        b.ws().editData([](WorkspaceSnapshot& d) {
            NotePage& page = d.notebooks.front().pages.front();
            page.textBoxes = { TextBox { .id = QStringLiteral("box-theirs"),
                .x = 0.1,
                .y = 0.8,
                .width = 0.3,
                .text = QStringLiteral("theirs") } };
        });
        test::await(b.notes->uploadNotebook(*find(b.ws(), id)));
        QCOMPARE(find(b.ws(), id)->revision, 2);
        if (restartAt == 3)
            restartA();

        // A is online again: one pull merges and sends the merge.
        a.net().refuse = nullptr;
        test::await(a.notes->pullNotebooks());
        const Notebook* merged = find(a.ws(), id);
        QVERIFY(merged);
        const NotePage& page = merged->pages.front();
        QStringList boxes;
        for (const TextBox& box : page.textBoxes)
            boxes << box.text;
        boxes.sort();
        if (kind == QLatin1String("text box"))
            QCOMPARE(boxes, QStringList({ QStringLiteral("mine"), QStringLiteral("theirs") }));
        else
            QCOMPARE(boxes, QStringList({ QStringLiteral("theirs") }));
        if (kind == QLatin1String("stroke"))
            QCOMPARE(page.strokes.size(), size_t(1));
        if (kind == QLatin1String("table"))
            QCOMPARE(page.tables.value_or(std::vector<NoteTable> {}).size(), size_t(1));
        if (kind == QLatin1String("typed text"))
            QCOMPARE(page.typedText, std::optional<QString>(QStringLiteral("mine")));
        QCOMPARE(merged->revision, 3);
        QVERIFY(!a.notes->hasUnsavedUpload(id));
        QVERIFY(!merged->hasUnsentChanges);

        // The service and the other device hold the same pages; nothing is owed after a restart.
        const auto pagesOf = [](const Notebook& n) {
            return buildCloudNotePayload(n, {})
                .value(QStringLiteral("document"))
                .toObject()
                .value(QStringLiteral("pages"));
        };
        QCOMPARE(a.serviceCopy(id).value(QStringLiteral("document")).toObject().value(QStringLiteral("pages")),
            pagesOf(*merged));
        test::await(b.notes->pullNotebooks());
        QCOMPARE(pagesOf(*find(b.ws(), id)), pagesOf(*merged));
        // The restart frees the workspace `merged` points into.
        const QJsonValue mergedPages = pagesOf(*merged);
        restartA();
        QVERIFY(!a.notes->hasUnsavedUpload(id));
        QCOMPARE(pagesOf(*find(a.ws(), id)), mergedPages);
    }

    void trashAndRestore()
    {
        Peer a = peer(newAccount());
        QVERIFY(a.device);
        addNotebook(a.ws(), notebook(QStringLiteral("nb-t"), QStringLiteral("Old")));
        test::await(a.notes->uploadNotebook(*find(a.ws(), QStringLiteral("nb-t"))));
        test::await(a.notes->trashCloudNotebook(QStringLiteral("nb-t"), 0));
        QCOMPARE(a.net()
                     .matching("DELETE", QStringLiteral("/api/notes"))
                     .first()
                     .body.value(QStringLiteral("baseRevision"))
                     .toInteger(),
            1);
        QVERIFY(a.serviceCopy(QStringLiteral("nb-t")).isEmpty());
        test::await(a.notes->restoreCloudNotebook(QStringLiteral("nb-t")));
        QCOMPARE(
            a.serviceCopy(QStringLiteral("nb-t")).value(QStringLiteral("title")).toString(), QStringLiteral("Old"));

        // A failure reports, but leaves the status line alone.
        a.ws().setLastReceipt(QStringLiteral("Synced"));
        a.net().refuse = [](const test::RecordingNetwork::Seen&) { return true; };
        test::await(a.notes->trashCloudNotebook(QStringLiteral("nb-t"), 3));
        QVERIFY(a.device->authError.has_value());
        QCOMPARE(a.ws().lastReceipt(), std::optional<QString>(QStringLiteral("Synced")));
    }

    void pullMergesFoldersAndNotebooks()
    {
        const QString email = newAccount();
        Peer a = peer(email);
        Peer b = peer(email);
        QVERIFY(a.device && b.device);
        // Device B: a register folder "biology" holding S1, and notebooks S1, S2 (trashed on A), S3.
        b.ws().editData([](WorkspaceSnapshot& d) {
            d.folders = { NoteFolder { QStringLiteral("folder-r"), QStringLiteral("biology"), std::nullopt } };
        });
        for (const QString& id : { QStringLiteral("s1"), QStringLiteral("s2"), QStringLiteral("s3") })
            addNotebook(b.ws(), withText(notebook(id, id.toUpper()), QStringLiteral("from B")));
        b.ws().editData([](WorkspaceSnapshot& d) { d.notebooks.back().folderID = QStringLiteral("folder-r"); }); // s1
        for (const Notebook& n : std::vector<Notebook>(b.ws().data().notebooks))
            test::await(b.notes->uploadNotebook(n));
        test::await(b.library->pushLibraryChanges());

        // Device A: a local "Biology" folder with a never-saved notebook and a subfolder; S2 in
        // its trash; S3 with one empty page that has a local recording.
        Notebook s3 = *find(b.ws(), QStringLiteral("s3"));
        s3.pages.front().typedText.reset();
        s3.pages.front().recordingFileName = QStringLiteral("lecture.m4a");
        s3.revision = 0;
        a.ws().editData([&](WorkspaceSnapshot& d) {
            d.folders = { NoteFolder { QStringLiteral("folder-l"), QStringLiteral("Biology"), std::nullopt },
                NoteFolder { QStringLiteral("folder-sub"), QStringLiteral("Cells"), QStringLiteral("folder-l") } };
            Notebook local = withText(notebook(QStringLiteral("n1"), QStringLiteral("Local")), QStringLiteral("mine"));
            local.folderID = QStringLiteral("folder-l");
            d.notebooks = { local, s3 };
            d.trashedNotebooks = { notebook(QStringLiteral("s2"), QStringLiteral("S2")) };
        });

        test::await(a.notes->pullNotebooks());

        const WorkspaceSnapshot& data = a.ws().data();
        QStringList folderIDs;
        for (const NoteFolder& f : data.folders)
            folderIDs << f.id;
        QCOMPARE(folderIDs, (QStringList { QStringLiteral("folder-r"), QStringLiteral("folder-sub") }));
        QCOMPARE(data.folders[1].parentID, std::optional<QString>(QStringLiteral("folder-r")));
        QStringList order;
        for (const Notebook& n : data.notebooks)
            order << n.id;
        QCOMPARE(order.first(), QStringLiteral("n1"));
        QVERIFY(!order.contains(QStringLiteral("s2")));
        QCOMPARE(order.size(), 3);
        QCOMPARE(find(a.ws(), QStringLiteral("n1"))->folderID, std::optional<QString>(QStringLiteral("folder-r")));
        QCOMPARE(find(a.ws(), QStringLiteral("s1"))->folderID, std::optional<QString>(QStringLiteral("folder-r")));
        // S3 took the service's page and kept its recording.
        const NotePage& page = find(a.ws(), QStringLiteral("s3"))->pages.front();
        QCOMPARE(page.typedText, std::optional<QString>(QStringLiteral("from B")));
        QCOMPARE(page.recordingFileName, std::optional<QString>(QStringLiteral("lecture.m4a")));
        // The never-saved notebook went up at the end of the pull.
        QCOMPARE(
            a.serviceCopy(QStringLiteral("n1")).value(QStringLiteral("title")).toString(), QStringLiteral("Local"));
        QVERIFY(find(a.ws(), QStringLiteral("n1"))->isCloudSynced);
    }

    // The service lists notebooks newest first and the register its folders by name. A device
    // that keeps them in another order holds the same notebooks and folders all the same: a pull
    // that would only reorder them (the next start's first) changes nothing and writes nothing.
    void aPullThatOnlyReordersSavesNothing_data()
    {
        QTest::addColumn<bool>("notebooksReversed");
        QTest::addColumn<bool>("foldersReversed");
        QTest::newRow("notebooks") << true << false;
        QTest::newRow("folders") << false << true;
        QTest::newRow("notebooks and folders") << true << true;
    }
    void aPullThatOnlyReordersSavesNothing()
    {
        QFETCH(bool, notebooksReversed);
        QFETCH(bool, foldersReversed);
        test::TempDir dir;
        Peer a = peer(newAccount(), dir.filePath(QStringLiteral("workspace.json")));
        QVERIFY(a.device);
        a.ws().editData([](WorkspaceSnapshot& d) {
            d.folders = { NoteFolder { QStringLiteral("folder-z"), QStringLiteral("Zoology"), std::nullopt },
                NoteFolder { QStringLiteral("folder-a"), QStringLiteral("Anatomy"), std::nullopt } };
        });
        for (int n = 0; n < 3; ++n) {
            Notebook made = withText(
                notebook(QStringLiteral("r%1").arg(n), QStringLiteral("R%1").arg(n)), QStringLiteral("page %1").arg(n));
            made.updatedAt = Instant { 757382400.0 + n * 3600.0 };
            made.folderID = n % 2 ? QStringLiteral("folder-z") : QStringLiteral("folder-a");
            addNotebook(a.ws(), made);
        }
        for (const Notebook& n : std::vector<Notebook>(a.ws().data().notebooks))
            test::await(a.notes->uploadNotebook(n));
        test::await(a.library->pushLibraryChanges());
        test::await(a.notes->pullNotebooks());
        QCOMPARE(a.ws().data().notebooks.size(), size_t(3));
        QCOMPARE(a.ws().data().folders.size(), size_t(2));
        a.ws().editData([&](WorkspaceSnapshot& d) {
            if (notebooksReversed)
                std::reverse(d.notebooks.begin(), d.notebooks.end());
            if (foldersReversed)
                std::reverse(d.folders.begin(), d.folders.end());
        });
        a.ws().persist();
        a.ws().waitForSaves();
        const WorkspaceSnapshot held = a.ws().data();
        const std::shared_ptr<int> saves = test::countSaves(a.ws());

        // As after a restart: the list and the register are read whole, not as unchanged.
        a.notes = std::make_unique<NotebookSync>(*a.device->api, a.ws(), m_fixture.clock, *a.library, a.device->link);
        test::await(a.notes->pullNotebooks());
        a.ws().waitForSaves();

        QCOMPARE(*saves, 0);
        QCOMPARE(a.ws().data(), held);
    }

    void localPagesWithContentSurviveAPull_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("emptyText");
        QTest::addColumn<bool>("keepsLocal");
        QTest::newRow("two empty pages") << 2 << false << true;
        QTest::newRow("one empty page") << 1 << false << false;
        QTest::newRow("one page with empty typed text") << 1 << true << true;
    }
    void localPagesWithContentSurviveAPull()
    {
        QFETCH(int, pages);
        QFETCH(bool, emptyText);
        QFETCH(bool, keepsLocal);
        const QString email = newAccount();
        Peer a = peer(email);
        Peer b = peer(email);
        QVERIFY(a.device && b.device);
        addNotebook(b.ws(), withText(notebook(QStringLiteral("p"), QStringLiteral("P")), QStringLiteral("service")));
        test::await(b.notes->uploadNotebook(b.ws().data().notebooks.front()));
        Notebook local = notebook(QStringLiteral("p"), QStringLiteral("P"), pages);
        if (emptyText)
            local.pages.front().typedText = QString();
        local.revision = 0;
        local.isCloudSynced = true;
        addNotebook(a.ws(), local);

        test::await(a.notes->pullNotebooks());
        const Notebook* pulled = find(a.ws(), QStringLiteral("p"));
        QCOMPARE(pulled->pages == local.pages, keepsLocal);
        // Kept local pages keep the revision they were written on.
        QCOMPARE(pulled->revision, keepsLocal ? 0 : 1);
    }

    // A pull that leaves pages for after the pass asks for the light list: every listed notebook
    // stands on the shelf at once (title, revision), one not held here as a blank stand-in; then
    // the pages are read one notebook at a time, and only for the notebooks that need them.
    void pagesComeAfterTheLightList_data()
    {
        QTest::addColumn<QString>("heldHere"); // "", "same" or "older": the copy of "h" here
        QTest::newRow("a fresh device") << QString();
        QTest::newRow("holds one at the service's revision") << QStringLiteral("same");
        QTest::newRow("holds an older copy of one") << QStringLiteral("older");
    }
    void pagesComeAfterTheLightList()
    {
        QFETCH(QString, heldHere);
        const QString email = newAccount();
        Peer a = peer(email);
        Peer b = peer(email);
        QVERIFY(a.device && b.device);
        const QStringList ids { QStringLiteral("h"), QStringLiteral("x"), QStringLiteral("y") };
        for (const QString& id : ids) {
            addNotebook(a.ws(), withText(notebook(id, id.toUpper(), 2), QStringLiteral("ink of ") + id));
            test::await(a.notes->uploadNotebook(*find(a.ws(), id)));
        }
        if (!heldHere.isEmpty()) {
            Notebook held = *find(a.ws(), QStringLiteral("h"));
            if (heldHere == QStringLiteral("older")) {
                // A changes it again after B took it.
                addNotebook(b.ws(), held);
                a.ws().editData([&](WorkspaceSnapshot& d) {
                    d.notebooks.back().pages.front().typedText = QStringLiteral("newer");
                });
                test::await(a.notes->uploadNotebook(*find(a.ws(), QStringLiteral("h"))));
            } else {
                addNotebook(b.ws(), held);
            }
        }
        const std::optional<Notebook> before = find(b.ws(), QStringLiteral("h"))
            ? std::optional<Notebook>(*find(b.ws(), QStringLiteral("h")))
            : std::nullopt;

        test::await(b.notes->pullNotebooks({}, NotebookSync::Bodies::afterPass));
        const auto lists = b.net().matching("GET", QStringLiteral("/api/notes?page=1"));
        QCOMPARE(lists.size(), 1);
        QVERIFY(lists[0].target.contains(QStringLiteral("light=1")));
        QCOMPARE(b.net().count("GET", QStringLiteral("/api/notes?id=")), 0);
        for (const QString& id : ids) {
            const Notebook* listed = find(b.ws(), id);
            QVERIFY2(listed, qPrintable(id));
            QCOMPARE(listed->title, id.toUpper());
            const bool keptOwn = id == QStringLiteral("h") && before;
            QCOMPARE(b.notes->isBodyOwed(id), !(keptOwn && heldHere == QStringLiteral("same")));
            if (keptOwn) {
                QCOMPARE(listed->pages, before->pages); // its own pages until the newer ones come
            } else {
                QCOMPARE(listed->pages.size(), std::size_t(1));
                QVERIFY(!listed->pages.front().typedText);
                QCOMPARE(listed->revision, find(a.ws(), id)->revision);
            }
        }

        b.notes->readBodiesInBackground();
        QVERIFY(b.notes->isReadingBodies());
        QVERIFY(QTest::qWaitFor([&] { return !b.notes->isReadingBodies(); }, 20000));
        for (const QString& id : ids) {
            QVERIFY(!b.notes->isBodyOwed(id));
            QCOMPARE(pageTexts(*find(b.ws(), id)), pageTexts(*find(a.ws(), id)));
            QCOMPARE(find(b.ws(), id)->revision, find(a.ws(), id)->revision);
        }
        const int reads = heldHere == QStringLiteral("same") ? 2 : 3;
        QCOMPARE(b.net().count("GET", QStringLiteral("/api/notes?id=")), reads);
        // Nothing was sent: a stand-in is never an edit.
        QCOMPARE(b.net().count("PUT", QStringLiteral("/api/notes")), 0);
        // Once read, the next pull reads nothing more.
        test::await(b.notes->pullNotebooks({}, NotebookSync::Bodies::afterPass));
        b.notes->readBodiesInBackground();
        QVERIFY(!b.notes->isReadingBodies());
        QCOMPARE(b.net().count("GET", QStringLiteral("/api/notes?id=")), reads);
    }

    // Pages that cannot be read after the pass (no connection) stay owed: the stand-in stays as it
    // is, and the reading after the next pull brings them, though the list is unchanged (304).
    void pagesThatFailToComeAreReadAfterTheNextPull()
    {
        const QString email = newAccount();
        Peer a = peer(email);
        Peer b = peer(email);
        QVERIFY(a.device && b.device);
        const QString id = QStringLiteral("r");
        addNotebook(a.ws(), withText(notebook(id, QStringLiteral("Retry"), 2), QStringLiteral("kept")));
        test::await(a.notes->uploadNotebook(*find(a.ws(), id)));
        test::await(b.notes->pullNotebooks({}, NotebookSync::Bodies::afterPass));
        b.net().refuse = [](const test::RecordingNetwork::Seen& s) {
            return s.target.startsWith(QStringLiteral("/api/notes?id="));
        };
        b.notes->readBodiesInBackground();
        QVERIFY(QTest::qWaitFor([&] { return !b.notes->isReadingBodies(); }, 20000));
        QCOMPARE(b.net().count("GET", QStringLiteral("/api/notes?id=")), 1);
        QVERIFY(b.notes->isBodyOwed(id));
        QCOMPARE(find(b.ws(), id)->pages.size(), std::size_t(1));

        b.net().refuse = {};
        test::await(b.notes->pullNotebooks({}, NotebookSync::Bodies::afterPass));
        QCOMPARE(b.net().matching("GET", QStringLiteral("/api/notes?page=1")).last().status, 304);
        b.notes->readBodiesInBackground();
        QVERIFY(QTest::qWaitFor([&] { return !b.notes->isReadingBodies(); }, 20000));
        QVERIFY(!b.notes->isBodyOwed(id));
        QCOMPARE(pageTexts(*find(b.ws(), id)), pageTexts(*find(a.ws(), id)));
        QCOMPARE(b.net().count("PUT", QStringLiteral("/api/notes")), 0);
    }

    // Writing on a stand-in before its pages arrive, or opening it: the service's pages are never
    // replaced by the blank one. The edit is merged with them; opening takes them.
    // The device that made a blank notebook holds a stand-in for it too once a pass lists it
    // without its pages; what it knew of the service's pages before is no base for the stand-in's:
    // the page it made the notebook with stays on the service beside the page written on.
    void standInNeverReplacesTheServicePages_data()
    {
        QTest::addColumn<bool>("edits");
        QTest::addColumn<bool>("ownBlank");
        QTest::newRow("written on, then sent") << true << false;
        QTest::newRow("opened") << false << false;
        QTest::newRow("a blank notebook made here, written on, then sent") << true << true;
    }
    void standInNeverReplacesTheServicePages()
    {
        QFETCH(bool, edits);
        QFETCH(bool, ownBlank);
        const QString email = newAccount();
        Peer a = peer(email);
        Peer b = ownBlank ? std::move(a) : peer(email);
        Peer& maker = ownBlank ? b : a;
        QVERIFY(maker.device && b.device);
        const QString id = QStringLiteral("s");
        const int made = ownBlank ? 1 : 3;
        addNotebook(maker.ws(),
            ownBlank ? notebook(id, QStringLiteral("Service"))
                     : withText(notebook(id, QStringLiteral("Service"), made), QStringLiteral("from a")));
        test::await(maker.notes->uploadNotebook(*find(maker.ws(), id)));
        test::await(b.notes->pullNotebooks({}, NotebookSync::Bodies::afterPass));
        QVERIFY(b.notes->isBodyOwed(id));
        QCOMPARE(find(b.ws(), id)->awaitingPages, std::optional<bool>(true));

        if (edits) {
            b.ws().editData(
                [&](WorkspaceSnapshot& d) { d.notebooks.front().pages.front().typedText = QStringLiteral("from b"); });
            test::await(b.notes->uploadNotebook(*find(b.ws(), id)));
        } else {
            test::await(b.notes->loadNotebook(id));
        }
        QVERIFY(!b.notes->isBodyOwed(id));
        const std::optional<Notebook> service = parseCloudNotebook(b.serviceCopy(id), m_fixture.clock);
        QVERIFY(service);
        const QStringList texts = pageTexts(*service);
        QVERIFY2(texts.filter(QStringLiteral("=from a")).size() == (ownBlank ? 0 : 1), qPrintable(texts.join(u',')));
        QCOMPARE(texts.filter(QStringLiteral("=from b")).size(), edits ? 1 : 0);
        QCOMPARE(service->pages.size(), std::size_t(edits ? made + 1 : made));
        QCOMPARE(pageTexts(*find(b.ws(), id)), texts);
        QVERIFY(!b.notes->hasUnsavedUpload(id));
        // The reading after the pass has nothing left to read.
        b.notes->readBodiesInBackground();
        QVERIFY(!b.notes->isReadingBodies());
    }

    // An edit written on a stand-in whose upload never got through, then a restart: the file
    // remembers that the copy still waits for the service's pages, so whichever way the edit goes
    // out after the start (its retried upload, a pull, opening the notebook), it is merged into
    // the service's pages and never replaces them.
    void standInEditSurvivesARestart_data()
    {
        QTest::addColumn<int>("restartAt");
        QTest::addColumn<QString>("route");
        // 1: quit while the failing upload is on its way; 2: after it failed; 3: after the other
        // device saved again.
        const char* moments[] = { "quit while its upload is on its way", "restart after the failed upload",
            "restart after the other device saved" };
        for (int at = 1; at <= 3; ++at) {
            for (const char* route : { "upload", "pull", "open" })
                QTest::addRow("%s, sent by %s", moments[at - 1], route) << at << QString::fromLatin1(route);
        }
    }
    void standInEditSurvivesARestart()
    {
        QFETCH(int, restartAt);
        QFETCH(QString, route);
        const QString email = newAccount();
        Peer a = peer(email);
        Peer b = peer(email, m_fixture.dir.filePath(QStringLiteral("stand-in-%1.json").arg(m_accounts)));
        QVERIFY(a.device && b.device);
        const QString id = QStringLiteral("w");
        Notebook written = notebook(id, QStringLiteral("Whole"), 3);
        for (int i = 0; i < 3; ++i)
            written.pages[std::size_t(i)].typedText = QStringLiteral("a%1").arg(i);
        addNotebook(a.ws(), written);
        test::await(a.notes->uploadNotebook(*find(a.ws(), id)));

        test::await(b.notes->pullNotebooks({}, NotebookSync::Bodies::afterPass));
        QVERIFY(b.notes->isBodyOwed(id));
        QCOMPARE(find(b.ws(), id)->pages.size(), std::size_t(1));
        QCOMPARE(find(b.ws(), id)->awaitingPages, std::optional<bool>(true));

        // Offline on B before the pages come: the edit on the stand-in is stored, its upload fails.
        b.net().refuse = [](const test::RecordingNetwork::Seen&) { return true; };
        b.ws().editData(
            [&](WorkspaceSnapshot& d) { d.notebooks.front().pages.front().typedText = QStringLiteral("from b"); });
        b.ws().persist();
        const auto restartB = [&] {
            b.notes.reset();
            b.library.reset();
            b.device->reopenWorkspace();
            b.library = std::make_unique<LibrarySync>(*b.device->api, b.ws(), m_fixture.clock, b.device->link);
            b.notes
                = std::make_unique<NotebookSync>(*b.device->api, b.ws(), m_fixture.clock, *b.library, b.device->link);
        };
        if (restartAt == 1) {
            [](NotebookSync& sync, Notebook copy) -> QCoro::Task<void> {
                co_await sync.uploadNotebook(std::move(copy));
            }(*b.notes, *find(b.ws(), id));
            QVERIFY(b.notes->isUploading(id));
            restartB();
        } else {
            test::await(b.notes->uploadNotebook(*find(b.ws(), id)));
            QVERIFY(b.notes->hasUnsavedUpload(id));
            if (restartAt == 2)
                restartB();
        }
        QStringList theirs { QStringLiteral("a0"), QStringLiteral("a1"), QStringLiteral("a2") };
        if (restartAt == 3) {
            a.ws().editData(
                [&](WorkspaceSnapshot& d) { d.notebooks.front().pages[1].typedText = QStringLiteral("a1+"); });
            test::await(a.notes->uploadNotebook(*find(a.ws(), id)));
            QCOMPARE(find(a.ws(), id)->revision, 2);
            theirs[1] = QStringLiteral("a1+");
            restartB();
        }
        // Started again: the file still says the copy waits for the service's pages.
        QCOMPARE(find(b.ws(), id)->awaitingPages, std::optional<bool>(true));
        QVERIFY(b.notes->hasUnsavedUpload(id));

        b.net().refuse = nullptr;
        if (route == QLatin1String("upload"))
            test::await(b.notes->uploadNotebook(*find(b.ws(), id)));
        else if (route == QLatin1String("pull"))
            test::await(b.notes->pullNotebooks());
        else
            test::await(b.notes->loadNotebook(id));

        const std::optional<Notebook> service = parseCloudNotebook(a.serviceCopy(id), m_fixture.clock);
        QVERIFY(service);
        QStringList texts;
        for (const NotePage& page : service->pages)
            texts << page.typedText.value_or(QString());
        texts.sort(); // where the stand-in's page goes among the others is the merge's choice
        QStringList expected = theirs + QStringList { QStringLiteral("from b") };
        expected.sort();
        QCOMPARE(texts, expected);
        const Notebook* mine = find(b.ws(), id);
        QCOMPARE(pageTexts(*mine), pageTexts(*service));
        QCOMPARE(mine->revision, service->revision);
        QVERIFY(!mine->awaitingPages);
        QVERIFY(!mine->hasUnsentChanges);
        QVERIFY(!b.notes->hasUnsavedUpload(id));
        QVERIFY(!b.notes->isBodyOwed(id));

        // Nothing is owed after another start, and the other device reads both devices' writing.
        restartB();
        QVERIFY(!find(b.ws(), id)->awaitingPages);
        QVERIFY(!b.notes->hasUnsavedUpload(id));
        QCOMPARE(pageTexts(*find(b.ws(), id)), pageTexts(*service));
        test::await(a.notes->pullNotebooks());
        QCOMPARE(pageTexts(*find(a.ws(), id)), pageTexts(*service));
    }

    void openingTakesTheServiceCopyAndMergesCards()
    {
        const QString email = newAccount();
        Peer a = peer(email);
        Peer b = peer(email);
        QVERIFY(a.device && b.device);
        Notebook service = withText(notebook(QStringLiteral("o"), QStringLiteral("Service"), 2), QStringLiteral("new"));
        service.folderID = QStringLiteral("somewhere");
        addNotebook(b.ws(), service);
        b.ws().editData([](WorkspaceSnapshot& d) {
            d.flashcards = { Flashcard {
                newUuid(), QStringLiteral("o"), QStringLiteral("Cell"), QStringLiteral("Unit of life"), 1, {} } };
        });
        test::await(b.notes->uploadNotebook(service));

        Notebook local = service;
        local.title = QStringLiteral("Old");
        local.folderID.reset();
        local.pages.front().typedText = QStringLiteral("old");
        local.pages.front().recordingFileName = QStringLiteral("talk.m4a");
        // A name that would reach outside the recordings folder is not carried over.
        local.pages[1].recordingFileName = QStringLiteral("../../etc/passwd");
        addNotebook(a.ws(), local);
        const Flashcard other { newUuid(), QStringLiteral("x"), QStringLiteral("Q"), QStringLiteral("A"), 1, {} };
        const Flashcard dup { newUuid(), QStringLiteral("o"), QStringLiteral("cell"), QStringLiteral("unit of life"), 1,
            {} };
        const Flashcard atp { newUuid(), QStringLiteral("o"), QStringLiteral("ATP"), QStringLiteral("Energy"), 1, {} };
        a.ws().editData([&](WorkspaceSnapshot& d) { d.flashcards = { dup, other, atp }; });

        test::await(a.notes->loadNotebook(QStringLiteral("o")));
        const Notebook* opened = find(a.ws(), QStringLiteral("o"));
        QCOMPARE(opened->title, QStringLiteral("Service"));
        QCOMPARE(opened->folderID, std::nullopt);
        QCOMPARE(opened->pages.size(), std::size_t(2));
        QCOMPARE(opened->pages.front().typedText, std::optional<QString>(QStringLiteral("new")));
        QCOMPARE(opened->pages.front().recordingFileName, std::optional<QString>(QStringLiteral("talk.m4a")));
        QCOMPARE(opened->pages[1].id, local.pages[1].id);
        QCOMPARE(opened->pages[1].recordingFileName, std::nullopt);
        const std::vector<Flashcard>& cards = a.ws().data().flashcards;
        QCOMPARE(cards.size(), std::size_t(3));
        QCOMPARE(cards[0], other);
        QCOMPARE(cards[1].front, QStringLiteral("Cell"));
        QCOMPARE(cards[2], atp);
    }

    // A reply that arrives after sign-out is not written into the cleared workspace.
    void resultsAfterSignOutAreDropped()
    {
        const QString email = newAccount();
        Peer a = peer(email);
        Peer b = peer(email);
        QVERIFY(a.device && b.device);
        addNotebook(b.ws(), notebook(QStringLiteral("late"), QStringLiteral("Late")));
        test::await(b.notes->uploadNotebook(b.ws().data().notebooks.front()));

        QCoro::Task<void> pull = a.notes->pullNotebooks();
        a.device->signOut();
        a.ws().editData([](WorkspaceSnapshot& d) { d.notebooks.clear(); });
        test::await(std::move(pull));
        QVERIFY(a.ws().data().notebooks.empty());
    }
};

QTEST_GUILESS_MAIN(TestNotebookSync)
#include "TestNotebookSync.moc"
