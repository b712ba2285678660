// The notebook pull names the list it merged last by its entity tag: an unchanged list costs a
// 304 and leaves the workspace alone; a change anywhere, or a service that ignores the tag,
// still brings the service's list. It also names the notebooks held here with their revisions,
// and the service leaves out the pages this device keeps anyway.
#include "ExchangeHarness.h"
#include "core/account/HubSync.h"
#include "core/account/LibrarySync.h"
#include "core/account/NotebookSync.h"
#include "core/kit/Uuid.h"
#include "core/notes/CloudNotePayload.h"
#include "core/tasks/HubPayload.h"
#include "tests/support/ScriptedServer.h"

#include <QJsonArray>
#include <QSignalSpy>

using namespace kavori;

namespace {

// Puts the text on the first page and leaves the revision at its default, so a test that needs a
// held revision sets it afterwards, as with mine.revision = 3 further down.
Notebook notebook(const QString& id, const QString& title, const QString& text)
{
    Notebook n;
    n.id = id;
    n.title = title;
    n.cover = QStringLiteral("olive");
    n.updatedAt = Instant { 757382400.0 };
    n.pages.push_back(NotePage::defaultPage());
    n.pages.front().typedText = text;
    return n;
}

// Returns null when the workspace holds no such notebook. The pointer leads into the workspace's
// own list, so it must not be kept across an edit or a pull; tests that need the notebook for
// longer copy it.
const Notebook* find(const Workspace& ws, const QString& id)
{
    for (const Notebook& n : ws.data().notebooks) {
        if (n.id == id)
            return &n;
    }
    return nullptr;
}

// The notebook as the service lists it.
QJsonObject listed(const Notebook& n, qint64 revision)
{
    // The revision comes from the caller and not from the notebook, so a scripted service can list
    // a newer copy while the notebook object itself stays at its default revision.
    QJsonObject o { { QStringLiteral("noteId"), n.id }, { QStringLiteral("revision"), revision },
        { QStringLiteral("updatedAt"), QStringLiteral("2025-01-01T00:00:00.000Z") },
        { QStringLiteral("title"), n.title } };
    // The document is cut out of the payload the client's own builder makes, so the scripted list
    // carries pages in the form the client writes.
    o.insert(QStringLiteral("document"), buildCloudNotePayload(n, {}).value(QStringLiteral("document")));
    return o;
}

// A notebook pull against a scripted service, signed in as one user.
struct ScriptedPull {
    // Hands the API pointers to this struct's own network and clock, which works because members
    // are built in the order they are declared and both stand before the API. The scripted server
    // must already have been started, since its origin is read here.
    explicit ScriptedPull(test::ScriptedServer& server)
        : api(server.origin(), &network, std::make_shared<test::InMemorySessionVault>(),
            CloudEnvironment { &clock, nullptr, server.authorities(), QStringLiteral("1.0.0") })
    {
        // With the manual policy Qt does not follow redirects by itself: a redirect would come
        // back as the reply it is.
        network.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    }
    // The user and the generation are constants, so the session looks the same at every pull and
    // no scripted test loses its tag through a change of sign-in.
    static SessionLink signedIn()
    {
        SessionLink link;
        link.userID = [] { return std::optional<QString>(QStringLiteral("u1")); };
        link.generation = [] { return quint64(1); };
        return link;
    }
    // The order of these members matters: clock and network come before the API that points to
    // them, API and workspace before the library sync, and the library sync before the notebook
    // sync that is given it. Moving one up would hand out a member not yet built.
    test::FakeClock clock;
    test::RecordingNetwork network;
    CloudAPI api;
    Workspace ws { std::nullopt, clock };
    SessionLink link = signedIn();
    LibrarySync library { api, ws, clock, link };
    NotebookSync notes { api, ws, clock, library, link };
};

} // namespace

// One exchange service is shared by the tests that use real devices, and what is saved there
// outlives a single test. Those tests therefore each open a new account. The tests with a scripted
// server start their own and do not touch the shared one.
class TestConditionalPull : public QObject {
    Q_OBJECT

    test::ExchangeService m_fixture;
    // Raised before use, so the first account is number 1. Qt runs a test with a data function
    // once per row, and so each row gets its own account too.
    int m_accounts = 0;

    // One device of an account with its two syncs. Members are destroyed in reverse order, so the
    // syncs go before the device whose API and workspace they were given. Moving a Peer moves only
    // the pointers; the objects stay where they are and the references between them hold.
    struct Peer {
        std::unique_ptr<test::Device> device;
        std::unique_ptr<LibrarySync> library;
        std::unique_ptr<NotebookSync> notes;
        Workspace& ws() { return *device->ws; }
        test::RecordingNetwork& net() { return device->network; }
        // The list reads of the last pull.
        QList<test::RecordingNetwork::Seen> listReads()
        {
            // The question mark keeps reads of the library register out, as their path goes on
            // with a slash. The network log grows until it is cleared, so this means the last pull
            // only where a test empties the log before pulling.
            return net().matching("GET", QStringLiteral("/api/notes?page"));
        }
    };
    // Two calls with the same email give two devices of one account, which is how a test lets one
    // device change what the other pulls.
    Peer peer(const QString& email)
    {
        Peer p;
        p.device = m_fixture.device(email);
        // Without a device there is nothing to build the syncs on, so they stay null. Tests check
        // the device before they touch anything else of the peer.
        if (!p.device)
            return p;
        p.library = std::make_unique<LibrarySync>(*p.device->api, *p.device->ws, m_fixture.clock, p.device->link);
        // The notebook sync is given the library sync, so that one has to exist first. One pull
        // then reads both the register and the list.
        p.notes = std::make_unique<NotebookSync>(
            *p.device->api, *p.device->ws, m_fixture.clock, *p.library, p.device->link);
        return p;
    }
    QString newAccount() { return QStringLiteral("tagged%1@example.com").arg(++m_accounts); }

private Q_SLOTS:
    // Qt Test calls this before the other slots and runs none of them if it fails, so no test has
    // to ask whether the shared service is up.
    void initTestCase() { QVERIFY(m_fixture.start()); }

    void unchangedListIsNotSentAgain()
    {
        const QString email = newAccount();
        Peer a = peer(email);
        Peer b = peer(email);
        QVERIFY(a.device && b.device);
        for (int i = 0; i < 3; ++i) {
            const Notebook n = notebook(QStringLiteral("nb-%1").arg(i), QStringLiteral("Notebook %1").arg(i),
                QStringLiteral("ink and text %1").arg(i));
            // The notebook goes into B's workspace before the upload, because the upload records
            // the service's revision on the copy held there. The later edit starts from that copy.
            b.ws().editData([&](WorkspaceSnapshot& d) { d.notebooks.push_back(n); });
            test::await(b.notes->uploadNotebook(n));
        }

        test::await(a.notes->pullNotebooks());
        QCOMPARE(a.ws().data().notebooks.size(), size_t(3));
        QList<test::RecordingNetwork::Seen> reads = a.listReads();
        QCOMPARE(reads.size(), 1);
        // Nothing has been merged on A yet, so there is no tag to name and the list must come in
        // full.
        QVERIFY(reads[0].ifNoneMatch.isEmpty());
        QCOMPARE(reads[0].status, 200);
        const QByteArray tag = reads[0].etag;
        QVERIFY(!tag.isEmpty());
        // Kept so that the zero bytes of the next pull mean something: the check that this is
        // above zero shows the counter does count a full list.
        const qint64 fullSize = reads[0].received;

        // Nothing changed: the request names the tag, the answer is an empty 304 and the
        // workspace hears nothing.
        const WorkspaceSnapshot before = a.ws().data();
        // The spy starts after the first pull, whose merge is not to be counted. The signal count
        // and the comparison of snapshots complete each other: one catches a notification without
        // a change, the other a change without a notification.
        QSignalSpy changed(&a.ws(), &Workspace::dataChanged);
        a.net().seen.clear();
        test::await(a.notes->pullNotebooks());
        reads = a.listReads();
        QCOMPARE(reads.size(), 1);
        QCOMPARE(reads[0].ifNoneMatch, tag);
        QCOMPARE(reads[0].status, 304);
        QCOMPARE(reads[0].received, 0);
        QVERIFY(fullSize > 0);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(a.ws().data(), before);

        // Another device saves: the tag no longer matches and the edit arrives.
        Notebook edited = *find(b.ws(), QStringLiteral("nb-1"));
        edited.title = QStringLiteral("Renamed on B");
        test::await(b.notes->uploadNotebook(edited));
        a.net().seen.clear();
        test::await(a.notes->pullNotebooks());
        reads = a.listReads();
        QCOMPARE(reads.size(), 1);
        QCOMPARE(reads[0].status, 200);
        // A new tag is needed for the pull after this one: were it still the old one, the next
        // change could not be told from this list.
        QVERIFY(reads[0].etag != tag);
        QCOMPARE(find(a.ws(), QStringLiteral("nb-1"))->title, QStringLiteral("Renamed on B"));
    }

    // Things that change the list without a save: each makes the next pull read it in full.
    void listChangesWithoutASave_data()
    {
        // The rows fall into two kinds. Trashing changes the list on the service, so the tag is
        // still named and no longer matches. The other two change only this device, so the service
        // would answer 304 and the pull must not name the tag at all.
        QTest::addColumn<QString>("change");
        QTest::newRow("trashed on the service") << QStringLiteral("trash");
        QTest::newRow("gone from the workspace") << QStringLiteral("local");
        QTest::newRow("signed in again") << QStringLiteral("sign-in");
    }

    void listChangesWithoutASave()
    {
        QFETCH(QString, change);
        const QString email = newAccount();
        Peer a = peer(email);
        QVERIFY(a.device);
        const Notebook n = notebook(QStringLiteral("nb-a"), QStringLiteral("Chemistry"), QStringLiteral("notes"));
        a.ws().editData([&](WorkspaceSnapshot& d) { d.notebooks = { n }; });
        test::await(a.notes->uploadNotebook(n));
        test::await(a.notes->pullNotebooks());
        const QByteArray tag = a.listReads().last().etag;
        QVERIFY(!tag.isEmpty());

        if (change == u"trash") {
            // The revision is looked up in the workspace because n was built before the upload and
            // does not know the revision the service gave.
            test::await(a.notes->trashCloudNotebook(n.id, find(a.ws(), n.id)->revision));
        } else if (change == u"local") {
            // The service's list is unchanged here. If the tag were named, a 304 would come back
            // and the notebook would stay missing on this device.
            a.ws().editData([](WorkspaceSnapshot& d) { d.notebooks.clear(); });
        } else {
            // The same user comes back, so a check of the user alone would see no difference; the
            // tag has to go with the sign-in it was read under.
            a.device->signOut();
            a.device->user = *m_fixture.service->userId(email);
        }
        a.net().seen.clear();
        test::await(a.notes->pullNotebooks());
        const QList<test::RecordingNetwork::Seen> reads = a.listReads();
        QCOMPARE(reads.size(), 1);
        QCOMPARE(reads[0].status, 200);
        if (change == u"trash") {
            // The full answer has to come from the service comparing tags, not from a client that
            // forgot its own.
            QCOMPARE(reads[0].ifNoneMatch, tag);
            QVERIFY(reads[0].etag != tag);
        } else {
            QVERIFY(reads[0].ifNoneMatch.isEmpty());
            // The notebook is in the workspace after the pull. In the row that cleared the
            // workspace, this shows that the full read brought it back.
            QVERIFY(find(a.ws(), n.id));
        }
    }

    // The register moves a notebook of an unchanged list: the 304 still applies the placement.
    void placementArrivesWithAnUnchangedList()
    {
        const QString email = newAccount();
        Peer a = peer(email);
        Peer b = peer(email);
        QVERIFY(a.device && b.device);
        const Notebook n = notebook(QStringLiteral("nb-p"), QStringLiteral("History"), QStringLiteral("dates"));
        b.ws().editData([&](WorkspaceSnapshot& d) { d.notebooks = { n }; });
        test::await(b.notes->uploadNotebook(n));
        test::await(a.notes->pullNotebooks());
        // The starting point: A has the notebook without a folder, so the folder seen later can
        // only come from the second pull.
        QCOMPARE(find(a.ws(), n.id)->folderID, std::nullopt);

        // The folder and the notebook's place in it are set in one edit, and then only the library
        // is pushed. The notebook is not uploaded again, so the notebook list and its tag stay as
        // A read them.
        b.ws().editData([](WorkspaceSnapshot& d) {
            d.folders = { NoteFolder { QStringLiteral("folder-h"), QStringLiteral("Humanities"), std::nullopt } };
            d.notebooks.front().folderID = QStringLiteral("folder-h");
        });
        test::await(b.library->pushLibraryChanges());
        a.net().seen.clear();
        test::await(a.notes->pullNotebooks());
        // The 304 shows that the list brought nothing, so the placement came with the register,
        // which the same pull reads.
        QCOMPARE(a.listReads().last().status, 304);
        QCOMPARE(find(a.ws(), n.id)->folderID, std::optional<QString>(QStringLiteral("folder-h")));
    }

    // A service that ignores If-None-Match answers in full every time, and the pull merges it as
    // before; with or without a tag of its own.
    void serviceIgnoringTheTagStillWorks_data()
    {
        QTest::addColumn<bool>("sendsTag");
        QTest::newRow("no ETag") << false;
        QTest::newRow("ETag, but never 304") << true;
    }

    void serviceIgnoringTheTagStillWorks()
    {
        QFETCH(bool, sendsTag);
        test::ScriptedServer server;
        QString error;
        QVERIFY2(server.start(&error), qPrintable(error));
        Notebook n = notebook(QStringLiteral("nb-s"), QStringLiteral("Maths"), QStringLiteral("sums"));
        qint64 revision = 1;
        // The handler captures the notebook and the revision by reference, so changing them later
        // in the test changes the service's next answer without a new handler.
        server.handler = [&](const test::ScriptedServer::Seen& seen) {
            test::ScriptedServer::Reply reply;
            reply.headers = { { "Content-Type", "application/json" } };
            // The register's path begins like that of the list, so it has to be picked out first.
            // Its empty fields give the pull no folders or placements to apply.
            if (seen.target.startsWith(QStringLiteral("/api/notes/library"))) {
                reply.body = R"({"library":{"fields":{}}})";
            } else {
                reply.body
                    = QJsonDocument(QJsonObject { { QStringLiteral("notes"), QJsonArray { listed(n, revision) } },
                                        { QStringLiteral("page"), 1 }, { QStringLiteral("hasMore"), false } })
                          .toJson(QJsonDocument::Compact);
                // The tag stays the same although the list behind it changes. The second answer is
                // a 200 with the very tag the client named, and it must still be merged: the
                // status decides, not a comparison of tags.
                if (sendsTag)
                    reply.headers.append(qMakePair(QByteArray("ETag"), QByteArray("\"always-the-same\"")));
            }
            return reply;
        };
        ScriptedPull client(server);
        Workspace& ws = client.ws;
        NotebookSync& notes = client.notes;

        test::await(notes.pullNotebooks());
        QVERIFY(find(ws, n.id));
        QCOMPARE(find(ws, n.id)->title, QStringLiteral("Maths"));

        n.title = QStringLiteral("Further maths");
        // The service's revision goes from 1 to 2 along with the title, so the listed notebook is
        // newer than the one merged in the first pull.
        revision = 2;
        test::await(notes.pullNotebooks());
        const QList<test::ScriptedServer::Seen> reads = server.seenFor(QStringLiteral("/api/notes"));
        QCOMPARE(reads.size(), 2);
        // With no tag in the first answer the second request has no such header, and header()
        // gives an empty value to match.
        QCOMPARE(reads[1].header("If-None-Match"), sendsTag ? QByteArray("\"always-the-same\"") : QByteArray());
        QCOMPARE(find(ws, n.id)->title, QStringLiteral("Further maths"));
    }

    // The library register is read naming the copy read last: unchanged, a 304 and the folders
    // stay as merged; a folder made on another device still arrives.
    void unchangedRegisterIsNotSentAgain()
    {
        const QString email = newAccount();
        Peer a = peer(email);
        Peer b = peer(email);
        QVERIFY(a.device && b.device);
        b.ws().editData([](WorkspaceSnapshot& d) {
            d.folders = { NoteFolder { QStringLiteral("f-bio"), QStringLiteral("Biology"), std::nullopt } };
        });
        test::await(b.library->pushLibraryChanges());

        test::await(a.notes->pullNotebooks());
        const auto first = a.net().matching("GET", QStringLiteral("/api/notes/library"));
        QCOMPARE(first.size(), 1);
        QCOMPARE(first[0].status, 200);
        QVERIFY(!first[0].etag.isEmpty());
        QCOMPARE(a.ws().data().folders.size(), size_t(1));

        a.net().seen.clear();
        // A copy, not a reference, so that it still shows the folders as they were once the second
        // pull is done.
        const std::vector<NoteFolder> merged = a.ws().data().folders;
        test::await(a.notes->pullNotebooks());
        const auto again = a.net().matching("GET", QStringLiteral("/api/notes/library"));
        QCOMPARE(again.size(), 1);
        // The register has a tag of its own beside that of the notebook list, and both are named
        // within one pull.
        QCOMPARE(again[0].ifNoneMatch, first[0].etag);
        QCOMPARE(again[0].status, 304);
        QCOMPARE(again[0].received, 0);
        QCOMPARE(a.ws().data().folders, merged);

        b.ws().editData([](WorkspaceSnapshot& d) {
            d.folders.push_back(NoteFolder { QStringLiteral("f-chem"), QStringLiteral("Chemistry"), std::nullopt });
        });
        test::await(b.library->pushLibraryChanges());
        a.net().seen.clear();
        test::await(a.notes->pullNotebooks());
        // value(0) gives a default entry when no read was logged, where an index would go past the
        // end of the list.
        QCOMPARE(a.net().matching("GET", QStringLiteral("/api/notes/library")).value(0).status, 200);
        QCOMPARE(a.ws().data().folders.size(), size_t(2));
    }

    // A service without the conditional read of habits and exams (404 or 405) gets the two-way
    // exchange, at once and with every later pass.
    void hubWithoutTheReadKeepsTheExchange_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("404") << 404;
        QTest::newRow("405") << 405;
    }
    void hubWithoutTheReadKeepsTheExchange()
    {
        QFETCH(int, status);
        test::ScriptedServer server;
        QString error;
        QVERIFY2(server.start(&error), qPrintable(error));
        // The same habit, with the same id, is put on the service and in the workspace. The
        // exchange then has nothing to merge, and the last check can ask for exactly one unchanged
        // habit.
        const Habit read { newUuid(), QStringLiteral("Read"), {}, 1000 };
        const QJsonObject hub { { QStringLiteral("hub"),
            encodeHubPayload({ read }, {}, std::numeric_limits<qint64>::max()) } };
        server.handler = [&](const test::ScriptedServer::Seen& seen) {
            test::ScriptedServer::Reply reply;
            reply.headers = { { "Content-Type", "application/json" } };
            // Only GET on the hub is refused. The other requests to that path get the hub with a
            // tag, and it is this tag that makes the client try the conditional read on its next
            // pass.
            if (seen.target == u"/api/hub" && seen.method == "GET") {
                reply.status = status;
                reply.body = R"({"error":"Not here."})";
            } else if (seen.target == u"/api/hub") {
                reply.body = QJsonDocument(hub).toJson(QJsonDocument::Compact);
                reply.headers.append(qMakePair(QByteArray("ETag"), QByteArray("\"hub-1\"")));
            } else {
                reply.body = R"({"exam":null})";
            }
            return reply;
        };
        ScriptedPull client(server);
        HubSync sync(client.api, client.ws, client.clock, client.link);
        client.ws.editData([&](WorkspaceSnapshot& d) { d.habits = { read }; });

        // Three passes make four requests. The first has no tag and sends PUT. The second names
        // the tag with GET, is refused and sends PUT within the same pass. The third goes straight
        // to PUT, because the refusal is remembered.
        for (int pass = 0; pass < 3; ++pass)
            test::await(sync.syncHub());
        QByteArrayList methods;
        for (const test::ScriptedServer::Seen& seen : server.seenFor(QStringLiteral("/api/hub")))
            methods.append(seen.method);
        QCOMPARE(methods, (QByteArrayList { "PUT", "GET", "PUT", "PUT" }));
        // Index 1 is the one GET of the four requests. It names the tag from the first PUT's
        // answer.
        QCOMPARE(server.seenFor(QStringLiteral("/api/hub"))[1].header("If-None-Match"), QByteArray("\"hub-1\""));
        QCOMPARE(client.ws.data().habits, std::vector<Habit> { read });
    }

    // A notebook held here at the service's revision (or a later one) comes without its pages and
    // keeps its own; one changed on the service, one not held here, or one held without content
    // comes whole; one gone from the service stays here as it was.
    void heldNotebooksDownloadOnlyWhatIsMissing_data()
    {
        QTest::addColumn<QString>("held");
        QTest::addColumn<bool>("named"); // the list read names it as held
        QTest::addColumn<bool>("downloaded"); // its pages came over the wire
        QTest::addColumn<QString>("pageText"); // its first page's text after the pull
        QTest::addColumn<qint64>("revision"); // and its revision
        QTest::newRow("same revision") << QStringLiteral("same") << true << false << QStringLiteral("as uploaded")
                                       << qint64(1);
        QTest::newRow("newer on the service")
            << QStringLiteral("older") << true << true << QStringLiteral("edited on B") << qint64(2);
        QTest::newRow("not held") << QStringLiteral("none") << false << true << QStringLiteral("as uploaded")
                                  << qint64(1);
        // The revision matches the service's, yet the notebook must not be named as held: its
        // pages would then be left out and it would stay blank.
        QTest::newRow("held without content")
            << QStringLiteral("blank") << false << true << QStringLiteral("as uploaded") << qint64(1);
        // This device is at revision 5 and the service at 1. The pull must neither fetch the older
        // pages nor set the revision back.
        QTest::newRow("newer here") << QStringLiteral("newer") << true << false << QStringLiteral("mine, unsent")
                                    << qint64(5);
        QTest::newRow("gone from the service")
            << QStringLiteral("trashed") << true << false << QStringLiteral("as uploaded") << qint64(1);
    }

    void heldNotebooksDownloadOnlyWhatIsMissing()
    {
        QFETCH(QString, held);
        QFETCH(bool, named);
        QFETCH(bool, downloaded);
        QFETCH(QString, pageText);
        QFETCH(qint64, revision);
        const QString email = newAccount();
        Peer a = peer(email);
        Peer b = peer(email);
        QVERIFY(a.device && b.device);
        // Pages far larger than the rest of the list, so that the bytes show whether they came.
        const QString ink = QString(90'000, u'x');
        Notebook n = notebook(QStringLiteral("nb-h"), QStringLiteral("Physics"), QStringLiteral("as uploaded"));
        n.pages.push_back(NotePage::defaultPage());
        n.pages.back().typedText = ink;
        b.ws().editData([&](WorkspaceSnapshot& d) { d.notebooks = { n }; });
        test::await(b.notes->uploadNotebook(n));
        // Taken from B's workspace after the upload, with revision 1 on it. The rows below start
        // from this copy and change what they need.
        const Notebook uploaded = *find(b.ws(), n.id);
        QCOMPARE(uploaded.revision, 1);
        // A second notebook only on the service is always read whole beside it.
        const Notebook other = notebook(QStringLiteral("nb-o"), QStringLiteral("Other"), QStringLiteral("other text"));
        b.ws().editData([&](WorkspaceSnapshot& d) { d.notebooks.push_back(other); });
        test::await(b.notes->uploadNotebook(other));

        Notebook local = uploaded;
        // B saves once more while the local copy stays at revision 1. A therefore names nb-h at 1,
        // the service holds 2, and the pages come.
        if (held == u"older") {
            Notebook edited = uploaded;
            edited.pages.front().typedText = QStringLiteral("edited on B");
            test::await(b.notes->uploadNotebook(edited));
            QCOMPARE(find(b.ws(), n.id)->revision, 2);
        } else if (held == u"blank") {
            // Only the pages are emptied; the revision stays at 1, as it would be for a notebook
            // whose content never arrived.
            local.pages = { NotePage::defaultPage() };
        } else if (held == u"newer") {
            // Changed on A alone and never uploaded, so the service does not know revision 5 or
            // this text.
            local.revision = 5;
            local.pages.front().typedText = QStringLiteral("mine, unsent");
        } else if (held == u"trashed") {
            test::await(b.notes->trashCloudNotebook(n.id, 1));
        }
        // In the row without a held copy, A's workspace stays empty and the pull has nothing to
        // name.
        if (held != u"none")
            a.ws().editData([&](WorkspaceSnapshot& d) { d.notebooks = { local }; });

        test::await(a.notes->pullNotebooks());
        const QList<test::RecordingNetwork::Seen> reads = a.listReads();
        QCOMPARE(reads.size(), 1);
        QCOMPARE(reads[0].status, 200);
        // The id and the revision are joined by a colon, which is written %3A in the address: a
        // copy held at revision 1 appears as nb-h%3A1. It follows directly on held= because A
        // holds no other notebook at the first pull.
        const QString name = QStringLiteral("nb-h%3A") + QString::number(local.revision);
        QCOMPARE(reads[0].target.contains(QStringLiteral("held=") + name), named);
        // The ink alone is 90,000 characters, so a list with nb-h's pages is larger than that, and
        // one with only the small second notebook's pages stays below.
        QVERIFY2((reads[0].received > ink.size()) == downloaded, QByteArray::number(reads[0].received).constData());
        const Notebook* pulled = find(a.ws(), n.id);
        QVERIFY(pulled);
        QCOMPARE(pulled->revision, revision);
        QCOMPARE(pulled->title, QStringLiteral("Physics"));
        QCOMPARE(pulled->pages.front().typedText, std::optional(pageText));
        // Both pages must be there in every row, including the blank one, which began with a
        // single page.
        QCOMPARE(pulled->pages.size(), size_t(2));
        QCOMPARE(pulled->pages.back().typedText, std::optional(ink));
        // In these rows no pages came, so the whole pages must equal the local ones, not just
        // their text.
        if (held == u"same" || held == u"newer" || held == u"trashed")
            QCOMPARE(pulled->pages, local.pages);
        const Notebook* pulledOther = find(a.ws(), other.id);
        QVERIFY(pulledOther);
        QCOMPARE(pulledOther->pages.front().typedText, std::optional(QStringLiteral("other text")));

        // The next pass names the list it merged and changes nothing.
        const WorkspaceSnapshot before = a.ws().data();
        a.net().seen.clear();
        test::await(a.notes->pullNotebooks());
        // The tag has to hold even where the first answer left pages out, or such a device would
        // read its list again on every pass.
        QCOMPARE(a.listReads().last().status, 304);
        QCOMPARE(a.ws().data(), before);
    }

    // A service that knows nothing of held notebooks sends every page: the pull merges as before,
    // a notebook held here keeping its own pages. One that leaves out the pages of a notebook no
    // longer held here (gone while the list was on its way) leaves that notebook for the next
    // pass, which reads the list in full again.
    void serviceSendingEveryPageOrLeavingOutTooMuch_data()
    {
        QTest::addColumn<bool>("leavesOut");
        QTest::newRow("every page sent") << false;
        QTest::newRow("pages left out of a notebook not held") << true;
    }

    void serviceSendingEveryPageOrLeavingOutTooMuch()
    {
        QFETCH(bool, leavesOut);
        test::ScriptedServer server;
        QString error;
        QVERIFY2(server.start(&error), qPrintable(error));
        Notebook mine = notebook(QStringLiteral("nb-m"), QStringLiteral("Mine"), QStringLiteral("held here"));
        // The service lists this notebook at revision 3 as well, so the two copies differ in title
        // and pages but not in revision.
        mine.revision = 3;
        const Notebook theirs
            = notebook(QStringLiteral("nb-t"), QStringLiteral("Theirs"), QStringLiteral("service text"));
        server.handler = [&](const test::ScriptedServer::Seen& seen) {
            test::ScriptedServer::Reply reply;
            // The register's answer gets the same tag as the list's. The checks below look only at
            // requests for the list.
            reply.headers = { { "Content-Type", "application/json" }, { "ETag", "\"t1\"" } };
            if (seen.target.startsWith(QStringLiteral("/api/notes/library"))) {
                reply.body = R"({"library":{"fields":{}}})";
                return reply;
            }
            // The service's copy has another title and other pages at the same revision. The title
            // must be taken over and the pages must not, which shows that the pull merges the two
            // separately.
            Notebook serviceCopy = mine;
            serviceCopy.title = QStringLiteral("Renamed");
            serviceCopy.pages.front().typedText = QStringLiteral("service pages");
            QJsonObject second = listed(theirs, 1);
            // The pages are removed from the document and the entry is marked as lacking them,
            // although this client never named the notebook as held.
            if (leavesOut) {
                QJsonObject document = second.value(QStringLiteral("document")).toObject();
                document.remove(QStringLiteral("pages"));
                second.insert(QStringLiteral("document"), document);
                second.insert(QStringLiteral("pagesLeftOut"), true);
            }
            reply.body = QJsonDocument(
                QJsonObject { { QStringLiteral("notes"), QJsonArray { listed(serviceCopy, 3), second } } })
                             .toJson(QJsonDocument::Compact);
            return reply;
        };
        ScriptedPull client(server);
        Workspace& ws = client.ws;
        NotebookSync& notes = client.notes;
        ws.editData([&](WorkspaceSnapshot& d) { d.notebooks = { mine }; });

        test::await(notes.pullNotebooks());
        QList<test::ScriptedServer::Seen> reads = server.seenFor(QStringLiteral("/api/notes"));
        QCOMPARE(reads.size(), 1);
        QVERIFY(reads[0].target.contains(QStringLiteral("held=nb-m%3A3")));
        QCOMPARE(find(ws, mine.id)->title, QStringLiteral("Renamed"));
        QCOMPARE(find(ws, mine.id)->pages, mine.pages);
        const Notebook* other = find(ws, theirs.id);
        // A notebook without pages that is not held here must not be added, as it would appear
        // empty. With the pages sent, it arrives whole.
        QCOMPARE(other != nullptr, !leavesOut);
        if (other)
            QCOMPARE(other->pages.front().typedText, std::optional(QStringLiteral("service text")));

        test::await(notes.pullNotebooks());
        reads = server.seenFor(QStringLiteral("/api/notes"));
        QCOMPARE(reads.size(), 2);
        // After an incomplete list the tag must not be named: the service would answer 304 and the
        // skipped notebook would never arrive. When every page was sent, the tag is named as
        // usual.
        QCOMPARE(reads[1].header("If-None-Match").isEmpty(), leavesOut);
    }

    // A scripted service that answers the tag with 304: the workspace stays as it is.
    void scriptedNotModified()
    {
        test::ScriptedServer server;
        QString error;
        QVERIFY2(server.start(&error), qPrintable(error));
        const Notebook n = notebook(QStringLiteral("nb-s"), QStringLiteral("Maths"), QStringLiteral("sums"));
        server.handler = [&](const test::ScriptedServer::Seen& seen) {
            test::ScriptedServer::Reply reply;
            reply.headers = { { "Content-Type", "application/json" } };
            if (seen.target.startsWith(QStringLiteral("/api/notes/library"))) {
                reply.body = R"({"library":{"fields":{}}})";
            } else if (seen.header("If-None-Match") == "\"t1\"") {
                // Replaces the whole reply, including the content type set above: a 304 has no
                // body to describe and carries just the tag.
                reply = { 304, {}, { { "ETag", "\"t1\"" } } };
            } else {
                reply.body = QJsonDocument(QJsonObject { { QStringLiteral("notes"), QJsonArray { listed(n, 1) } } })
                                 .toJson(QJsonDocument::Compact);
                reply.headers.append(qMakePair(QByteArray("ETag"), QByteArray("\"t1\"")));
            }
            return reply;
        };
        ScriptedPull client(server);
        Workspace& ws = client.ws;
        NotebookSync& notes = client.notes;
        test::await(notes.pullNotebooks());
        QVERIFY(find(ws, n.id));
        const WorkspaceSnapshot before = ws.data();
        // Set up after the first pull, so it counts only what the 304 causes, which must be
        // nothing.
        QSignalSpy changed(&ws, &Workspace::dataChanged);
        test::await(notes.pullNotebooks());
        const QList<test::ScriptedServer::Seen> reads = server.seenFor(QStringLiteral("/api/notes"));
        QCOMPARE(reads.size(), 2);
        QCOMPARE(reads[1].header("If-None-Match"), QByteArray("\"t1\""));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(ws.data(), before);
    }

    // The newest page of rounds and the statistics a pass reads every time answer a device that
    // names the copy it holds with a 304; a round saved meanwhile changes both.
    void historyAndStatisticsAnswerTheCopyHeld_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("newest rounds") << QStringLiteral("/api/focus-sessions?limit=100");
        QTest::newRow("insights") << QStringLiteral("/api/insights?timezone=UTC");
        QTest::newRow("statistics") << QStringLiteral("/api/focus-sessions/stats?timezone=UTC");
    }

    void historyAndStatisticsAnswerTheCopyHeld()
    {
        QFETCH(QString, path);
        const QString email = newAccount();
        Peer a = peer(email);
        Peer b = peer(email);
        QVERIFY(a.device && b.device);
        // Rounds of the last days, which the statistics count.
        const auto saveRound = [&](const QString& id, int daysAgo) {
            // The round ends an hour before now, less the given days, and starts 25 minutes
            // earlier. Even with daysAgo at 0 it lies wholly in the past.
            const QDateTime ended = QDateTime::currentDateTimeUtc().addSecs(-3600).addDays(-daysAgo);
            const QJsonObject round { { QStringLiteral("startedAt"),
                                          ended.addSecs(-25 * 60).toString(Qt::ISODateWithMs) },
                { QStringLiteral("endedAt"), ended.toString(Qt::ISODateWithMs) },
                { QStringLiteral("clientSessionId"), id } };
            // Returns whether the save worked and leaves the check to the caller: a failed QVERIFY
            // in here would only leave the lambda, and the test would go on.
            return test::await(a.device->api->json(QStringLiteral("/api/focus-sessions"), "POST", round)).ok();
        };
        // Device A saves and device B reads, so the tag B holds is put out of date by a change it
        // did not make.
        QVERIFY(saveRound(QStringLiteral("S-1"), 2));

        // An empty tag means that no copy is held, so the answer must bring the value.
        const auto first = test::await(b.device->api->jsonIfChanged(path, {}));
        QVERIFY(first);
        QVERIFY(first->value);
        QVERIFY(!first->etag.isEmpty());
        b.net().seen.clear();
        const auto again = test::await(b.device->api->jsonIfChanged(path, first->etag));
        QVERIFY(again);
        // Two levels are told apart here: the result itself is there, so the request worked, but
        // it holds no value, which means the held copy is still current.
        QVERIFY(!again->value);
        QCOMPARE(again->etag, first->etag);
        // Exactly one request: the 304 must not be followed by a second read in full.
        QCOMPARE(b.net().seen.size(), 1);
        QCOMPARE(b.net().seen[0].status, 304);

        QVERIFY(saveRound(QStringLiteral("S-2"), 0));
        // Asks with the tag from before the new round. Each of the three paths has to notice it,
        // as the round is both in the newest page and in the figures.
        const auto changed = test::await(b.device->api->jsonIfChanged(path, first->etag));
        QVERIFY(changed);
        QVERIFY(changed->value);
        QVERIFY(changed->etag != first->etag);
    }
};

// Runs the tests under a QCoreApplication, so there is an event loop for the network but no
// display is needed. The moc file is included below because the class with Q_OBJECT is declared in
// this source file and not in a header.
QTEST_GUILESS_MAIN(TestConditionalPull)
#include "TestConditionalPull.moc"
