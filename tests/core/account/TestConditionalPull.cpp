// The notebook pull names the list it merged last by its entity tag: an unchanged list costs a
// 304 and leaves the workspace alone; a change anywhere, or a service that ignores the tag,
// still brings the service's list.
#include "../cloud/ScriptedServer.h"
#include "ExchangeHarness.h"
#include "account/LibrarySync.h"
#include "account/NotebookSync.h"
#include "notes/CloudNotePayload.h"

#include <QJsonArray>
#include <QSignalSpy>

using namespace kavori;

namespace {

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
    QJsonObject o { { QStringLiteral("noteId"), n.id }, { QStringLiteral("revision"), revision },
        { QStringLiteral("updatedAt"), QStringLiteral("2025-01-01T00:00:00.000Z") },
        { QStringLiteral("title"), n.title } };
    o.insert(QStringLiteral("document"), buildCloudNotePayload(n, {}).value(QStringLiteral("document")));
    return o;
}

} // namespace

class TestConditionalPull : public QObject {
    Q_OBJECT

    test::ServiceFixture m_fixture;
    int m_accounts = 0;

    struct Peer {
        std::unique_ptr<test::Device> device;
        std::unique_ptr<LibrarySync> library;
        std::unique_ptr<NotebookSync> notes;
        Workspace& ws() { return *device->ws; }
        test::RecordingNetwork& net() { return device->network; }
        // The list reads of the last pull.
        QList<test::RecordingNetwork::Seen> listReads() { return net().matching("GET", QStringLiteral("/api/notes?page")); }
    };
    Peer peer(const QString& email)
    {
        Peer p;
        p.device = m_fixture.device(email);
        if (!p.device)
            return p;
        p.library = std::make_unique<LibrarySync>(*p.device->api, *p.device->ws, m_fixture.clock, p.device->link);
        p.notes = std::make_unique<NotebookSync>(
            *p.device->api, *p.device->ws, m_fixture.clock, *p.library, p.device->link);
        return p;
    }
    QString newAccount() { return QStringLiteral("tagged%1@example.com").arg(++m_accounts); }

private Q_SLOTS:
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
            b.ws().editData([&](WorkspaceSnapshot& d) { d.notebooks.push_back(n); });
            test::await(b.notes->uploadNotebook(n));
        }

        test::await(a.notes->pullNotebooks());
        QCOMPARE(a.ws().data().notebooks.size(), size_t(3));
        QList<test::RecordingNetwork::Seen> reads = a.listReads();
        QCOMPARE(reads.size(), 1);
        QVERIFY(reads[0].ifNoneMatch.isEmpty());
        QCOMPARE(reads[0].status, 200);
        const QByteArray tag = reads[0].etag;
        QVERIFY(!tag.isEmpty());
        const qint64 fullSize = reads[0].received;

        // Nothing changed: the request names the tag, the answer is an empty 304 and the
        // workspace hears nothing.
        const WorkspaceSnapshot before = a.ws().data();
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
        QVERIFY(reads[0].etag != tag);
        QCOMPARE(find(a.ws(), QStringLiteral("nb-1"))->title, QStringLiteral("Renamed on B"));
    }

    // Things that change the list without a save: each makes the next pull read it in full.
    void listChangesWithoutASave_data()
    {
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
            test::await(a.notes->trashCloudNotebook(n.id, find(a.ws(), n.id)->revision));
        } else if (change == u"local") {
            a.ws().editData([](WorkspaceSnapshot& d) { d.notebooks.clear(); });
        } else {
            a.device->signOut();
            a.device->user = *m_fixture.service->userId(email);
        }
        a.net().seen.clear();
        test::await(a.notes->pullNotebooks());
        const QList<test::RecordingNetwork::Seen> reads = a.listReads();
        QCOMPARE(reads.size(), 1);
        QCOMPARE(reads[0].status, 200);
        if (change == u"trash") {
            QCOMPARE(reads[0].ifNoneMatch, tag);
            QVERIFY(reads[0].etag != tag);
        } else {
            QVERIFY(reads[0].ifNoneMatch.isEmpty());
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
        QCOMPARE(find(a.ws(), n.id)->folderID, std::nullopt);

        b.ws().editData([](WorkspaceSnapshot& d) {
            d.folders = { NoteFolder { QStringLiteral("folder-h"), QStringLiteral("Humanities"), std::nullopt } };
            d.notebooks.front().folderID = QStringLiteral("folder-h");
        });
        test::await(b.library->pushLibraryChanges());
        a.net().seen.clear();
        test::await(a.notes->pullNotebooks());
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
        server.handler = [&](const test::ScriptedServer::Seen& seen) {
            test::ScriptedServer::Reply reply;
            reply.headers = { { "Content-Type", "application/json" } };
            if (seen.target.startsWith(QStringLiteral("/api/notes/library"))) {
                reply.body = R"({"library":{"fields":{}}})";
            } else {
                reply.body = QJsonDocument(QJsonObject { { QStringLiteral("notes"), QJsonArray { listed(n, revision) } },
                                               { QStringLiteral("page"), 1 }, { QStringLiteral("hasMore"), false } })
                                 .toJson(QJsonDocument::Compact);
                if (sendsTag)
                    reply.headers.append(qMakePair(QByteArray("ETag"), QByteArray("\"always-the-same\"")));
            }
            return reply;
        };
        test::FakeClock clock;
        test::RecordingNetwork network;
        network.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
        CloudAPI api(server.origin(), &network, std::make_shared<InMemorySessionVault>(),
            CloudEnvironment { &clock, nullptr, server.authorities(), QStringLiteral("1.0.0") });
        Workspace ws(std::nullopt, clock);
        SessionLink link;
        link.userID = [] { return std::optional<QString>(QStringLiteral("u1")); };
        link.generation = [] { return quint64(1); };
        LibrarySync library(api, ws, clock, link);
        NotebookSync notes(api, ws, clock, library, link);

        test::await(notes.pullNotebooks());
        QVERIFY(find(ws, n.id));
        QCOMPARE(find(ws, n.id)->title, QStringLiteral("Maths"));

        n.title = QStringLiteral("Further maths");
        revision = 2;
        test::await(notes.pullNotebooks());
        const QList<test::ScriptedServer::Seen> reads = server.seenFor(QStringLiteral("/api/notes"));
        QCOMPARE(reads.size(), 2);
        QCOMPARE(reads[1].header("If-None-Match"), sendsTag ? QByteArray("\"always-the-same\"") : QByteArray());
        QCOMPARE(find(ws, n.id)->title, QStringLiteral("Further maths"));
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
                reply = { 304, {}, { { "ETag", "\"t1\"" } } };
            } else {
                reply.body = QJsonDocument(QJsonObject { { QStringLiteral("notes"), QJsonArray { listed(n, 1) } } })
                                 .toJson(QJsonDocument::Compact);
                reply.headers.append(qMakePair(QByteArray("ETag"), QByteArray("\"t1\"")));
            }
            return reply;
        };
        test::FakeClock clock;
        test::RecordingNetwork network;
        network.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
        CloudAPI api(server.origin(), &network, std::make_shared<InMemorySessionVault>(),
            CloudEnvironment { &clock, nullptr, server.authorities(), QStringLiteral("1.0.0") });
        Workspace ws(std::nullopt, clock);
        SessionLink link;
        link.userID = [] { return std::optional<QString>(QStringLiteral("u1")); };
        link.generation = [] { return quint64(1); };
        LibrarySync library(api, ws, clock, link);
        NotebookSync notes(api, ws, clock, library, link);
        test::await(notes.pullNotebooks());
        QVERIFY(find(ws, n.id));
        const WorkspaceSnapshot before = ws.data();
        QSignalSpy changed(&ws, &Workspace::dataChanged);
        test::await(notes.pullNotebooks());
        const QList<test::ScriptedServer::Seen> reads = server.seenFor(QStringLiteral("/api/notes"));
        QCOMPARE(reads.size(), 2);
        QCOMPARE(reads[1].header("If-None-Match"), QByteArray("\"t1\""));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(ws.data(), before);
    }
};

QTEST_GUILESS_MAIN(TestConditionalPull)
#include "TestConditionalPull.moc"
