// The notebook, library, hub, preferences and shared-timer endpoints as a client sees them.
#include "core/kit/CloudHelpers.h"
#include "core/kit/Json.h"
#include "core/kit/Uuid.h"
#include "service/notes/NotebookSaveText.h"
#include "service/notes/NotebookTitle.h"
#include "service/notes/NotebookWithoutPages.h"
#include "tests/support/ServiceFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QUuid>
#include <cmath>
#include <memory>

using kavori::test::ServiceTestClient;

// Drives the service over HTTP through test clients and checks status codes, JSON bodies, headers
// and, where clients cannot see the effect, the SQLite file itself. One service fixture is started
// before the first test and shared by the tests, so tests keep apart by working in accounts of
// their own, numbered by one running counter. Data functions supply rows of input and expected
// outcome to the test of the same name. Alongside the HTTP tests, three readers of notebook text
// are called directly and compared with a full JSON parse of the same bytes. Several tests move
// the fixture's clock by hand, and one stops and restarts the service, after which later tests use
// the restarted one.
class TestServiceNotes : public QObject {
    Q_OBJECT

    std::unique_ptr<kavori::test::ServiceFixture> m_f;
    // Number of the latest account made. Tests rebuild an account's address from it after the
    // fact, so it must be raised only when an account is made, and must be read before another
    // signedIn() call changes it.
    int m_accounts = 0;

    std::unique_ptr<ServiceTestClient> signedIn()
    {
        return m_f->signedIn(QStringLiteral("n%1@example.com").arg(++m_accounts));
    }

    // Smallest save body: a document with a title and no pages. The base is the revision the
    // sender believes is stored, so 0 makes a new notebook and 1 replaces the first version. Tests
    // that look at pages build their own document instead.
    static QJsonObject save(const QString& id, qint64 base, const QString& title)
    {
        return { { "noteId", id }, { "baseRevision", base }, { "document", QJsonObject { { "title", title } } } };
    }

private Q_SLOTS:
    // Qt Test runs this once before the other tests, and skips them if it fails. The standard
    // paths are redirected before the fixture is built, so that nothing in its construction can
    // resolve them to the user's real folders.
    void initTestCase()
    {
        kavori::test::useIsolatedStandardPaths();
        m_f = std::make_unique<kavori::test::ServiceFixture>();
        QString error;
        QVERIFY2(m_f->start(&error), qPrintable(error));
    }

    // One row for each method and path, named for both so that a failure shows the endpoint at
    // once. The columns hold owned copies of the text, since a row outlives the list it was built
    // from.
    void everyEndpointWantsASession_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        for (const auto& [m, p] : std::initializer_list<std::pair<const char*, const char*>> {
                 { "GET", "/api/notes?page=1" }, { "PUT", "/api/notes" }, { "GET", "/api/notes/library" },
                 { "PATCH", "/api/notes/library" }, { "PUT", "/api/hub" }, { "GET", "/api/preferences" },
                 { "GET", "/api/today/exam" }, { "POST", "/api/today/distractions" }, { "GET", "/api/focus-runtime" },
                 { "GET", "/api/focus-runtime/stream" } })
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(m), QLatin1String(p))))
                << QByteArray(m) << QString::fromLatin1(p);
    }
    // Uses a client that never signs in. The body is a bare "{}" for each row, which names no
    // notebook or field, so an answer of 401 rather than 400 also shows that the session is looked
    // at before the content.
    void everyEndpointWantsASession()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        ServiceTestClient anonymous(*m_f->service);
        QCOMPARE(anonymous.send(method, path, "{}", "application/json").status, 401);
    }

    // Two saves against the same revision sent at once (as two devices might): one is stored, the
    // other is refused as a conflict naming the stored revision, whichever of them is read first.
    void savesRacingOnOneRevision_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::newRow("new notebook") << false;
        QTest::newRow("saved notebook") << true;
    }

    // Starts both requests before the event loop runs again, then sorts the two statuses, so the
    // test passes whichever save wins. For a new notebook the base is 0 and the winner stores
    // revision 1; for a saved one a first save makes revision 1, the base is 1 and the winner
    // stores revision 2. In both cases the loser must be told base + 1.
    void savesRacingOnOneRevision()
    {
        QFETCH(bool, existing);
        auto c = signedIn();
        QVERIFY(c);
        const QString id = existing ? QStringLiteral("raced-saved") : QStringLiteral("raced-new");
        const qint64 base = existing ? 1 : 0;
        if (existing)
            QCOMPARE(c->json("PUT", QStringLiteral("/api/notes"), save(id, 0, "First")).status, 200);
        // Heavy enough that the second is read and checked while the first is still being written.
        const auto heavy = [&](const QString& title) {
            QJsonObject body = save(id, base, title);
            // Replaces the small document from save() with one whose single page holds 4 << 20,
            // that is 4,194,304, characters. The id and base revision set by save() stay as they
            // are, so the two bodies differ only in their titles.
            body["document"] = QJsonObject { { "title", title },
                { "pages", QJsonArray { QJsonObject { { "id", "p1" }, { "text", QString(4 << 20, u'w') } } } } };
            return QJsonDocument(body).toJson(QJsonDocument::Compact);
        };
        std::unique_ptr<QNetworkReply> one(
            c->start("PUT", QStringLiteral("/api/notes"), heavy("One"), "application/json"));
        std::unique_ptr<QNetworkReply> two(
            c->start("PUT", QStringLiteral("/api/notes"), heavy("Two"), "application/json"));
        // Waits on both replies together, running the event loop that carries them. Waiting for
        // one before starting the other would put the saves in sequence and nothing would race.
        QTRY_VERIFY_WITH_TIMEOUT(one->isFinished() && two->isFinished(), 20000);
        // Here first and second mean the order of sending, not of arrival. The check on the stored
        // title further down uses this: if the request sent first got 200 the title must be One,
        // otherwise Two.
        const int first = one->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const int second = two->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        QCOMPARE(QList<int>({ std::min(first, second), std::max(first, second) }), QList<int>({ 200, 409 }));
        // The body is read from whichever reply was refused. It can be read only once, since
        // readAll() consumes what the reply holds.
        const QJsonObject refused = QJsonDocument::fromJson((first == 409 ? one : two)->readAll()).object();
        QCOMPARE(refused["code"].toString(), QStringLiteral("REVISION_CONFLICT"));
        QCOMPARE(refused["revision"].toInteger(), base + 1);
        const auto stored = c->get(QStringLiteral("/api/notes?id=") + id);
        QCOMPARE(stored.json["note"]["revision"].toInteger(), base + 1);
        QCOMPARE(stored.json["note"]["document"]["title"].toString(),
            first == 200 ? QStringLiteral("One") : QStringLiteral("Two"));
    }

    // Walks one notebook through revisions 1 and 2, then saves again on base 1. The refusal must
    // name revision 2, which is what a client needs in order to fetch and merge, and the later
    // read must still give the title Two, proving that the refused save wrote nothing.
    void staleRevisionIsRefused()
    {
        auto c = signedIn();
        QVERIFY(c);
        const auto created = c->json("PUT", QStringLiteral("/api/notes"), save("nb", 0, "One"));
        QCOMPARE(created.status, 200);
        QCOMPARE(created.json["note"].toObject()["revision"].toInteger(), 1);
        QCOMPARE(c->json("PUT", QStringLiteral("/api/notes"), save("nb", 1, "Two"))
                     .json["note"]
                     .toObject()["revision"]
                     .toInteger(),
            2);

        const auto stale = c->json("PUT", QStringLiteral("/api/notes"), save("nb", 1, "Lost?"));
        QCOMPARE(stale.status, 409);
        QCOMPARE(stale.json["revision"].toInteger(), 2);
        QVERIFY(!stale.json["error"].toString().isEmpty());

        // With meta=1 the answer carries the revision but no document, so a client can ask whether
        // its copy is current without fetching the pages.
        const auto meta = c->get(QStringLiteral("/api/notes?id=nb&meta=1"));
        QCOMPARE(meta.json["note"].toObject()["revision"].toInteger(), 2);
        QVERIFY(!meta.json["note"].toObject().contains("document"));
        QCOMPARE(c->get(QStringLiteral("/api/notes?id=nb"))
                     .json["note"]
                     .toObject()["document"]
                     .toObject()["title"]
                     .toString(),
            QStringLiteral("Two"));
    }

    // Ids are checked for characters as well as length: a slash, no text at all, and 65 letters
    // are each refused. The same length is refused in a held list further down, so the two checks
    // should be changed together.
    void unsafeNoteIdsAreRefused_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("slash") << QStringLiteral("a/b");
        QTest::newRow("empty") << QString();
        QTest::newRow("too long") << QString(65, u'a');
    }
    // The rest of the body is a well-formed first save, so the id alone can be the cause of the
    // 400.
    void unsafeNoteIdsAreRefused()
    {
        QFETCH(QString, id);
        auto c = signedIn();
        QVERIFY(c);
        QCOMPARE(c->json("PUT", QStringLiteral("/api/notes"), save(id, 0, "x")).status, 400);
    }

    // Follows one notebook into the trash and back. Trashing takes the base revision like a save
    // does, here 1 after a single save. While it is in the trash the notebook answers 404 by id
    // and is missing from the list, yet is counted in the trash list; restoring must bring it back
    // to the ordinary list.
    void trashHidesAndRestoreBrings()
    {
        auto c = signedIn();
        QVERIFY(c);
        QCOMPARE(c->json("PUT", QStringLiteral("/api/notes"), save("t", 0, "T")).status, 200);
        QCOMPARE(
            c->json("DELETE", QStringLiteral("/api/notes"), { { "noteId", "t" }, { "baseRevision", 1 } }).status, 200);
        QCOMPARE(c->get(QStringLiteral("/api/notes?id=t")).status, 404);
        QVERIFY(c->get(QStringLiteral("/api/notes?page=1")).json["notes"].toArray().isEmpty());
        QCOMPARE(c->get(QStringLiteral("/api/notes/trash")).json["notes"].toArray().size(), 1);
        QCOMPARE(
            c->json("POST", QStringLiteral("/api/notes/trash"), { { "noteId", "t" }, { "action", "restore" } }).status,
            200);
        QCOMPARE(c->get(QStringLiteral("/api/notes?page=1")).json["notes"].toArray().size(), 1);
    }

    // The list page sends each document as it was saved, with the entry's own fields beside it.
    void notebookPageCarriesDocumentsAsSaved()
    {
        auto c = signedIn();
        QVERIFY(c);
        // Built to show any rewriting on the way: curly quotes and an accent, a backslash, a real
        // tab, fractions, a very small number, a negative one and an empty object inside a page.
        // The closing comparison is by value on the document, then by bytes on the whole answer.
        const QJsonObject heavy { { "title", QStringLiteral("Física “2” \\ tab\t") },
            { "pages",
                QJsonArray { QJsonObject { { "id", "p1" },
                    { "strokes",
                        QJsonArray { QJsonObject { { "points", QJsonArray { 0.1, 1e-7, -3.25, 12345678.5 } } } } },
                    { "empty", QJsonObject {} } } } },
            { "coverColor", "olive" } };
        QCOMPARE(c->json("PUT", QStringLiteral("/api/notes"),
                      { { "noteId", "heavy" }, { "baseRevision", 0 }, { "document", heavy } })
                     .status,
            200);
        // The list is ordered by time of saving. Without a step of the clock the two saves could
        // carry the same time and their order in the list would not be settled.
        m_f->clock.advance(std::chrono::milliseconds(1000));
        // The title is a number on purpose. The document must come back with 7 in it, while the
        // entry's own title field beside it is empty text.
        const QJsonObject untitled { { "title", 7 }, { "pages", QJsonArray {} } };
        QCOMPARE(c->json("PUT", QStringLiteral("/api/notes"),
                      { { "noteId", "untitled" }, { "baseRevision", 0 }, { "document", untitled } })
                     .status,
            200);

        const auto listed = c->get(QStringLiteral("/api/notes?page=1"));
        QCOMPARE(listed.status, 200);
        QCOMPARE(listed.json["page"].toInt(), 1);
        QCOMPARE(listed.json["hasMore"], QJsonValue(false));
        const QJsonArray notes = listed.json["notes"].toArray();
        QCOMPARE(notes.size(), 2);
        // Newest first; a title that is not text lists as an empty one.
        const QJsonObject first = notes[0].toObject();
        QCOMPARE(first["noteId"].toString(), QStringLiteral("untitled"));
        QCOMPARE(first["title"].toString(), QString());
        QCOMPARE(first["document"].toObject(), untitled);
        const QJsonObject second = notes[1].toObject();
        QCOMPARE(second["noteId"].toString(), QStringLiteral("heavy"));
        QCOMPARE(second["title"].toString(), heavy["title"].toString());
        QCOMPARE(second["revision"].toInteger(), 1);
        QVERIFY(!second["ownerId"].toString().isEmpty());
        QVERIFY(!second["updatedAt"].toString().isEmpty());
        // An entry that is not in the trash leaves the member out altogether rather than sending
        // it as false.
        QVERIFY(!second.contains("trashed"));
        QCOMPARE(second["document"].toObject(), heavy);
        // The body is the same text a parsed object would give.
        QCOMPARE(listed.body, QJsonDocument(listed.json).toJson(QJsonDocument::Compact));
    }

    // A stored document that does not read as an object goes out empty; the rest of the page stands.
    void damagedDocumentListsEmpty_data()
    {
        // Three kinds of stored text that are not an object: one cut off in the middle of a
        // string, and two that are valid JSON of another kind. The last two matter because a check
        // that only asks whether the text parses would let them through.
        QTest::addColumn<QString>("stored");
        QTest::newRow("not JSON") << QStringLiteral("{\"title\":\"cut off");
        QTest::newRow("an array") << QStringLiteral("[1,2]");
        QTest::newRow("a string") << QStringLiteral("\"text\"");
    }
    // A client cannot save such a text through the endpoint, so the test saves a good document
    // first and then overwrites its row in the database behind the running service.
    void damagedDocumentListsEmpty()
    {
        QFETCH(QString, stored);
        auto c = signedIn();
        QVERIFY(c);
        QCOMPARE(c->json("PUT", QStringLiteral("/api/notes"), save("whole", 0, "Whole")).status, 200);
        // The update below selects by note id alone, without the account, and the database is
        // shared by all accounts of the run. A number in the id makes it match one row only; a
        // fixed id would also hit the rows left by the earlier data rows and the count of 1 would
        // fail.
        const QString damaged = QStringLiteral("damaged%1").arg(m_accounts);
        QCOMPARE(c->json("PUT", QStringLiteral("/api/notes"), save(damaged, 0, "Damaged")).status, 200);
        {
            // The connection and the query live in a block of their own, so that both are gone
            // before removeDatabase() is called. Qt warns that a connection is still in use when
            // objects referring to it remain. The named connection also stays apart from Qt's
            // default one.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("damage"));
            db.setDatabaseName(m_f->dir.filePath(QStringLiteral("kavori.sqlite")));
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.prepare(QStringLiteral("UPDATE notes SET doc = ? WHERE note_id = ?")));
            q.addBindValue(stored);
            q.addBindValue(damaged);
            QVERIFY(q.exec());
            // Guards the test itself: an update that matched nothing would leave the document
            // whole, and the checks below would then fail for a misleading reason.
            QCOMPARE(q.numRowsAffected(), 1);
        }
        QSqlDatabase::removeDatabase(QStringLiteral("damage"));

        const auto listed = c->get(QStringLiteral("/api/notes?page=1"));
        QCOMPARE(listed.status, 200);
        // Keyed by id because the two saves are made without moving the clock between them, so
        // their places in the list are not something to rely on.
        QHash<QString, QJsonObject> byId;
        for (const QJsonValue& entry : listed.json["notes"].toArray())
            byId.insert(entry["noteId"].toString(), entry.toObject());
        QCOMPARE(byId.size(), 2);
        QCOMPARE(byId[damaged]["document"].toObject(), QJsonObject());
        // The notebook was saved with the title Damaged, yet the entry must list with none. The
        // title therefore has to follow the text that is stored now, not what was known of it when
        // it was saved.
        QCOMPARE(byId[damaged]["title"].toString(), QString());
        QCOMPARE(byId["whole"]["document"].toObject()["title"].toString(), QStringLiteral("Whole"));
    }

    // A page of megabytes goes out a piece at a time and arrives whole, with its length and tag;
    // a client that leaves half-way through costs the service nothing but that connection.
    void largePageArrivesWhole()
    {
        auto c = signedIn();
        QVERIFY(c);
        // The documents as sent, kept in the order in which the list is expected to give them, so
        // that entry i can be compared with saved[i].
        QList<QJsonObject> saved;
        for (int n = 0; n < 3; ++n) {
            // 40,000 points in each of three documents make 120,000. The very first,
            // [0.123456789,0,0] and its comma, takes 18 bytes, and at that length all of them come
            // to 2,160,000 bytes, already over the 2,097,152 checked for below. Lowering the count
            // could take the answer under that size.
            QJsonArray points;
            for (int i = 0; i < 40000; ++i)
                points.append(QJsonArray { 0.123456789 + i * 1e-6, n + i * 0.5, i % 7 });
            const QJsonObject document { { "title", QStringLiteral("Heavy %1").arg(n) },
                { "pages", QJsonArray { QJsonObject { { "id", "p1" }, { "points", points } } } } };
            QCOMPARE(
                c->json("PUT", QStringLiteral("/api/notes"),
                     { { "noteId", QStringLiteral("big%1").arg(n) }, { "baseRevision", 0 }, { "document", document } })
                    .status,
                200);
            saved.prepend(document); // newest first
            // Separates the saves by a second of the fixture's clock, so that newest first is the
            // exact reverse of the order of saving.
            m_f->clock.advance(std::chrono::milliseconds(1000));
        }

        const auto listed = c->get(QStringLiteral("/api/notes?page=1"));
        QCOMPARE(listed.status, 200);
        // Keeps the test honest about its size. If the documents shrank, the rest could pass on an
        // answer too small to need sending in pieces. The message prints the size that was found.
        QVERIFY2(listed.body.size() > 2 * 1024 * 1024, QByteArray::number(listed.body.size()));
        // Each header is compared as a list of one value, so a header that was sent twice fails as
        // well as one that is missing or wrong.
        QCOMPARE(listed.header("Content-Length"), QList<QByteArray> { QByteArray::number(listed.body.size()) });
        QCOMPARE(listed.header("Content-Type"), QList<QByteArray> { "application/json" });
        QCOMPARE(listed.header("Cache-Control"), QList<QByteArray> { "no-store" });
        QCOMPARE(listed.header("ETag").size(), 1);
        const QJsonArray notes = listed.json["notes"].toArray();
        QCOMPARE(notes.size(), 3);
        for (qsizetype i = 0; i < notes.size(); ++i)
            QCOMPARE(notes[i].toObject()["document"].toObject(), saved[i]);
        QCOMPARE(listed.body, QJsonDocument(listed.json).toJson(QJsonDocument::Compact));

        // Left after the first bytes: the connection goes, the service stays.
        std::unique_ptr<QNetworkReply> left(c->start("GET", QStringLiteral("/api/notes?page=1")));
        // The spy is set up before the event loop runs again, so the first readyRead cannot be
        // missed. Once it has fired some of the body has arrived, which puts the abort in the
        // middle of an answer rather than before it.
        QSignalSpy arrived(left.get(), &QIODevice::readyRead);
        QVERIFY(arrived.wait(20000));
        left->abort();
        left.reset();
        // Lets the event loop run for 50 ms, so that the dropped connection can be noticed before
        // the next request is made. The full body must then be the same bytes as before the abort.
        QTest::qWait(50);
        const auto again = c->get(QStringLiteral("/api/notes?page=1"));
        QCOMPARE(again.status, 200);
        QCOMPARE(again.body, listed.body);
    }

    // 51 is the smallest count that needs a second page: the first holds 50 and says there is
    // more, the second holds the one left over and says there is none. The test relies on no order
    // between notebooks, so it leaves the clock alone.
    void notebookPagesHoldFiftyEach()
    {
        auto c = signedIn();
        QVERIFY(c);
        for (int i = 0; i < 51; ++i)
            QCOMPARE(
                c->json("PUT", QStringLiteral("/api/notes"), save(QStringLiteral("n%1").arg(i), 0, "N")).status, 200);
        const auto first = c->get(QStringLiteral("/api/notes?page=1"));
        QCOMPARE(first.json["notes"].toArray().size(), 50);
        QCOMPARE(first.json["hasMore"], QJsonValue(true));
        const auto second = c->get(QStringLiteral("/api/notes?page=2"));
        QCOMPARE(second.json["notes"].toArray().size(), 1);
        QCOMPARE(second.json["hasMore"], QJsonValue(false));
        QCOMPARE(second.json["page"].toInt(), 2);
    }

    // A list reader names the notebooks it holds (id:revision): one stored at that revision or an
    // older one goes out without its pages, marked, and every other member of its document as
    // saved; a newer one, or one not named, goes out whole. The list's tag does not change.
    void heldNotebooksListWithoutPages_data()
    {
        // The held text is put into the address as it stands, and leftOut names the notebooks
        // whose pages must be missing. The rows are written for what the test stores: a and c at
        // revision 1, b at revision 2. So b:1 is an older copy and b goes out whole, while a:7 is
        // ahead of the stored revision 1 and a goes out without pages.
        QTest::addColumn<QString>("held");
        QTest::addColumn<QStringList>("leftOut");
        QTest::newRow("none named") << QString() << QStringList();
        QTest::newRow("same revision") << QStringLiteral("a:1") << QStringList { "a" };
        QTest::newRow("newer here") << QStringLiteral("a:7") << QStringList { "a" };
        QTest::newRow("older here") << QStringLiteral("b:1") << QStringList();
        QTest::newRow("not stored") << QStringLiteral("zz:1") << QStringList();
        QTest::newRow("all three") << QStringLiteral("a:1,b:2,c:1") << QStringList { "a", "b", "c" };
        // %3A is a colon and %2C a comma, so this reads a:1,c:1 after decoding. It checks that the
        // list is split after the decoding, not before it.
        QTest::newRow("percent-encoded") << QStringLiteral("a%3A1%2Cc%3A1") << QStringList { "a", "c" };
        // As long as a client names them (16 KB of text), most of them not stored.
        QStringList many;
        // The ids are version 5 UUIDs made from the counter, so they are the same in each run. An
        // item is 36 characters of id, a colon, one to three digits and a separating comma, which
        // takes about four hundred of them to reach 16,384 characters.
        for (int i = 0; many.join(u',').size() < 16 * 1024; ++i)
            many.append(QStringLiteral("%1:%2")
                            .arg(QUuid::createUuidV5(QUuid(), QString::number(i)).toString(QUuid::WithoutBraces))
                            .arg(i));
        // The one stored notebook is named last, after the hundreds of unknown ones. A reader that
        // stopped early, or gave up at a size limit, would send c with its pages.
        many.append(QStringLiteral("c:1"));
        QTest::newRow("hundreds named") << many.join(u',') << QStringList { "c" };
    }
    // Fetches the list twice, without and with the held names, and derives what the second should
    // say from the first. Order, revision and title must agree entry by entry; only the pages and
    // the mark may differ.
    void heldNotebooksListWithoutPages()
    {
        QFETCH(QString, held);
        QFETCH(QStringList, leftOut);
        auto c = signedIn();
        QVERIFY(c);
        const auto documentOf = [](const char* title) {
            return QJsonObject { { "title", title }, { "coverColor", "olive" },
                { "pages", QJsonArray { QJsonObject { { "id", "p1" }, { "typedText", title } } } } };
        };
        for (const char* id : { "a", "b", "c" }) {
            QCOMPARE(c->json("PUT", QStringLiteral("/api/notes"),
                          { { "noteId", id }, { "baseRevision", 0 }, { "document", documentOf(id) } })
                         .status,
                200);
        }
        // A second save takes b to revision 2, which is what makes the row with b:1 a reader that
        // is behind.
        QCOMPARE(c->json("PUT", QStringLiteral("/api/notes"),
                      { { "noteId", "b" }, { "baseRevision", 1 }, { "document", documentOf("b2") } })
                     .status,
            200);
        const auto whole = c->get(QStringLiteral("/api/notes?page=1"));
        const auto listed = c->get(QStringLiteral("/api/notes?page=1&held=") + held);
        QCOMPARE(listed.status, 200);
        // The tag stands for the state of the list, not for the form in which this reader asked
        // for it, so two readers holding different notebooks see the same one.
        QCOMPARE(listed.header("ETag"), whole.header("ETag"));
        const QJsonArray notes = listed.json["notes"].toArray();
        QCOMPARE(notes.size(), 3);
        for (qsizetype i = 0; i < notes.size(); ++i) {
            const QJsonObject entry = notes[i].toObject();
            const QJsonObject saved = whole.json["notes"].toArray()[i].toObject();
            QCOMPARE(entry["noteId"], saved["noteId"]);
            QJsonObject document = saved["document"].toObject();
            // Makes sure that there are pages to leave out. Without this, removing them from the
            // expected copy could be a removal of nothing, and the row would prove nothing.
            QVERIFY(document["pages"].isArray());
            if (leftOut.contains(entry["noteId"].toString())) {
                QCOMPARE(entry["pagesLeftOut"], QJsonValue(true));
                document.remove("pages");
            } else {
                QVERIFY(!entry.contains("pagesLeftOut"));
            }
            QCOMPARE(entry["document"].toObject(), document);
            QCOMPARE(entry["revision"], saved["revision"]);
            QCOMPARE(entry["title"], saved["title"]);
        }
        QCOMPARE(listed.body, QJsonDocument(listed.json).toJson(QJsonDocument::Compact));
    }

    // A held notebook's listing is what a full parse of its document writes without "pages":
    // every other member, keys decoded and in order, numbers as parsed, and its title; a text that
    // is no JSON object gives nothing (the list then sends it as one that is not an object).
    void notebookWithoutPagesIsTheParsedCopy_data()
    {
        // These rows serve two tests, since the data function of the title test calls this one and
        // adds its own. The names and types of the columns must therefore suit both, and a new row
        // must hold for both readers.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("isObject");
        // The text of t inside the page is x"]} once decoded. Its quote, bracket and brace must
        // not be taken for the end of the string, the array or the page by a reader that skips
        // over the pages without building them.
        const QByteArray pages
            = "\"pages\":[{\"id\":\"p1\",\"strokes\":[{\"points\":[[1.5,2,0.25],[3e2,-4.125,1]]}],\"t\":\"x\\\"]}\"}]";
        QTest::newRow("pages last") << "{\"title\":\"Bio\",\"coverColor\":\"olive\"," + pages + "}" << true;
        QTest::newRow("pages first") << "{" + pages + ",\"title\":\"Bio\",\"folder\":null}" << true;
        QTest::newRow("pages between") << "{\"b\":[1,{\"c\":true}]," + pages + ",\"a\":{\"z\":1,\"y\":[]}}" << true;
        // 12345678901234567890 is greater than the largest signed 64-bit integer,
        // 9223372036854775807, so it cannot be kept as one. The expected text is whatever the full
        // parse makes of it.
        QTest::newRow("no pages") << QByteArray("{\"title\":\"Only\",\"n\":12345678901234567890,\"m\":-0.5e-3}")
                                  << true;
        // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold. With it stand
        // an exponent, a negative zero and a fraction, each of which may be written differently
        // from how it was sent.
        QTest::newRow("numbers") << "{\"i\":9007199254740993,\"d\":1e3,\"neg\":-0,\"f\":0.1," + pages + "}" << true;
        QTest::newRow("escaped keys and title")
            << "{\"t\\u00eftle\":1,\"a\\\"b\":\"\\u00e9\\n\",\"title\":\"Caf\\u00e9 \\\"x\\\"\"," + pages + "}" << true;
        QTest::newRow("pages key escaped") << QByteArray("{\"title\":\"E\",\"pag\\u0065s\":[1,2]}") << true;
        QTest::newRow("title not a string") << "{\"title\":5," + pages + "}" << true;
        QTest::newRow("title repeated") << QByteArray("{\"title\":\"first\",\"title\":\"last\"}") << true;
        QTest::newRow("byte-order mark") << "\xEF\xBB\xBF{\"title\":\"B\"," + pages + "}" << true;
        QTest::newRow("white space") << " {\n \"title\" : \"W\" ,\n " + pages + " }\n" << true;
        QTest::newRow("empty object") << QByteArray("{}") << true;
        QTest::newRow("an array") << "[{" + pages + "}]" << false;
        QTest::newRow("a string") << QByteArray("\"pages\"") << false;
        // The damage in this row and the two after it lies within the part that is left out. The
        // pages must still be checked as strictly as the rest, though nothing of them is kept.
        QTest::newRow("broken inside the pages") << QByteArray("{\"title\":\"X\",\"pages\":[1,,2]}") << false;
        QTest::newRow("bad number inside the pages") << QByteArray("{\"title\":\"X\",\"pages\":[01]}") << false;
        // C3 opens a two-byte sequence, but 28 is an opening parenthesis and not a continuation
        // byte, so the text is not valid UTF-8.
        QTest::newRow("bad UTF-8 inside the pages")
            << QByteArray("{\"title\":\"X\",\"pages\":[\"\xC3\x28\"]}") << false;
        QTest::newRow("text after the object") << "{" + pages + "} {}" << false;
        QTest::newRow("cut off") << "{\"title\":\"X\"," + pages.left(40) << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("empty, not null") << QByteArray("") << false;
        QTest::newRow("only a byte-order mark") << QByteArray("\xEF\xBB\xBF") << false;
    }
    // Builds the expected listing the slow way, with a full parse, and compares both the text and
    // the title. Whether a text counts as an object is compared with the row first, so that the
    // two readers cannot agree on a wrong answer unnoticed.
    void notebookWithoutPagesIsTheParsedCopy()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, isObject);
        kavori::service::NotebookWithoutPages reader;
        // Read twice: the reader keeps its buffers between notebooks.
        for (int round = 0; round < 2; ++round) {
            const std::optional<kavori::service::NotebookWithoutPages::Listing> listing = reader.read(text);
            kavori::json::TextDocument parsed;
            const bool parses
                = parsed.parse(text, nullptr) && parsed.node(0).kind == kavori::json::TextDocument::Object;
            QCOMPARE(parses, isObject);
            QCOMPARE(listing.has_value(), isObject);
            if (!isObject)
                continue;
            QJsonObject members;
            const kavori::json::TextDocument::Node& root = parsed.node(0);
            // A key sits at node k and its value at k + 1. The end of the value is where the next
            // key begins, so a nested array or object is stepped over in one jump. The walk starts
            // at 1 because node 0 is the object itself.
            for (quint32 k = 1; k < root.end; k = parsed.node(k + 1).end) {
                if (parsed.string(k) != u"pages")
                    members.insert(parsed.string(k), parsed.toJsonValue(k + 1));
            }
            // Compared as bytes, not as values. QJsonObject keeps its keys sorted and holds one
            // value for a repeated key, so the reader has to produce that same order and a single
            // entry, in compact form.
            QCOMPARE(listing->document, QJsonDocument(members).toJson(QJsonDocument::Compact));
            // 0 stands for no such member. It cannot be confused with a real one, since node 0 is
            // the root. A missing title and one that is not a string both give empty text.
            const quint32 title = parsed.member(0, QLatin1StringView("title"));
            QCOMPARE(listing->title,
                title && parsed.node(title).kind == kavori::json::TextDocument::String ? parsed.string(title)
                                                                                       : QString());
        }
    }

    // A list page and the export read each notebook's title in one pass that builds nothing else:
    // it takes the same texts as a full strict parse, and the same title.
    void notebookTitleIsTheParsedTitle_data()
    {
        // Starts from the rows of the listing test, so the title reader meets the same texts, and
        // adds rows for the finer points of strict JSON.
        notebookWithoutPagesIsTheParsedCopy_data();
        QByteArray deep;
        // The loop runs for depths 1 to 1023 and so adds 1,023 opening brackets. With the object
        // around them that makes 1,024 levels, which must be accepted; the next row puts one more
        // array around them, 1,025 levels, and must be refused.
        for (int depth = 1; depth < 1024; ++depth)
            deep += '[';
        const QByteArray closed = deep + QByteArray(1023, ']');
        QTest::newRow("nested as deep as allowed") << "{\"title\":\"D\",\"p\":" + closed + "}" << true;
        QTest::newRow("nested too deep") << "{\"title\":\"D\",\"p\":[" + closed + "]}" << false;
        QTest::newRow("title key escaped") << QByteArray("{\"\\u0074itle\":\"Escaped\"}") << true;
        QTest::newRow("title in UTF-8") << QByteArray("{\"title\":\"Caf\xC3\xA9 \xF0\x9F\x93\x9A\"}") << true;
        // Only a title of the outermost object counts. The text is still an object, so the
        // expected result is an empty title and not a failure to read.
        QTest::newRow("title of a nested object only") << QByteArray("{\"a\":{\"title\":\"inner\"}}") << true;
        // The two escapes together are one character, U+1F4DA, the same one that is written as the
        // four bytes F0 9F 93 9A two rows above. Each half on its own is refused in the rows that
        // follow.
        QTest::newRow("surrogate pair escaped") << QByteArray("{\"title\":\"\\ud83d\\udcda\"}") << true;
        QTest::newRow("lone high surrogate escaped") << QByteArray("{\"title\":\"\\ud83d x\"}") << false;
        QTest::newRow("lone low surrogate escaped") << QByteArray("{\"t\":\"\\udcda\"}") << false;
        QTest::newRow("unknown escape") << QByteArray("{\"t\":\"\\x41\"}") << false;
        QTest::newRow("short unicode escape") << QByteArray("{\"t\":\"\\u41\"}") << false;
        QTest::newRow("control character in a string") << QByteArray("{\"t\":\"a\tb\"}") << false;
        // C0 80 spells U+0000 in two bytes where one would do. The next rows take the other forms
        // UTF-8 forbids: ED A0 80 would be the surrogate U+D800, F4 90 80 80 would be U+110000,
        // past the last code point, and E2 82 lacks its third byte.
        QTest::newRow("overlong UTF-8") << QByteArray("{\"t\":\"\xC0\x80\"}") << false;
        QTest::newRow("surrogate in UTF-8") << QByteArray("{\"t\":\"\xED\xA0\x80\"}") << false;
        QTest::newRow("past U+10FFFF") << QByteArray("{\"t\":\"\xF4\x90\x80\x80\"}") << false;
        QTest::newRow("UTF-8 cut short") << QByteArray("{\"t\":\"\xE2\x82\"}") << false;
        QTest::newRow("UTF-8 outside a string") << QByteArray("{\"t\":1\xC3\xA9}") << false;
        // Well formed as JSON text, but beyond the range of a double, which ends near 1.8e308.
        // Such a number makes the whole text unreadable instead of becoming infinity.
        QTest::newRow("number too large") << QByteArray("{\"t\":1e400}") << false;
        QTest::newRow("numbers of every form") << QByteArray("{\"t\":[-0,0.5,-1.25e-3,2E+2,10]}") << true;
        QTest::newRow("a bare minus") << QByteArray("{\"t\":-}") << false;
        QTest::newRow("a point without digits") << QByteArray("{\"t\":1.}") << false;
        QTest::newRow("a leading point") << QByteArray("{\"t\":.5}") << false;
        QTest::newRow("a plus sign") << QByteArray("{\"t\":+1}") << false;
        QTest::newRow("an exponent without digits") << QByteArray("{\"t\":1e}") << false;
        QTest::newRow("literals") << QByteArray("{\"a\":true,\"b\":false,\"c\":null}") << true;
        QTest::newRow("a literal cut short") << QByteArray("{\"a\":nul}") << false;
        QTest::newRow("a trailing comma") << QByteArray("{\"a\":[1,2,],\"title\":\"T\"}") << false;
        QTest::newRow("a trailing comma in the object") << QByteArray("{\"title\":\"T\",}") << false;
        QTest::newRow("a key that is no string") << QByteArray("{title:\"T\"}") << false;
        QTest::newRow("a missing colon") << QByteArray("{\"title\" \"T\"}") << false;
        QTest::newRow("a string never closed") << QByteArray("{\"title\":\"T}") << false;
        // JSON allows only space, tab, line feed and carriage return between its parts, so a form
        // feed after the object is stray text.
        QTest::newRow("a form feed as space") << QByteArray("{\"title\":\"T\"}\f") << false;
    }
    // Runs the one-pass title reader and the full parser on the same text. The two must agree on
    // which texts are objects at all, and then on the title.
    void notebookTitleIsTheParsedTitle()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, isObject);
        // The routes leave a byte order mark out before they read a stored text.
        const QByteArrayView read = text.startsWith("\xEF\xBB\xBF") ? QByteArrayView(text).sliced(3) : text;
        // No value means that the text is not an object, while an empty string means an object
        // without a title that is text. The two are checked apart, and a caller must not treat
        // them as one.
        const std::optional<QString> title = kavori::service::notebookTitle(read);
        kavori::json::TextDocument parsed;
        const bool parses = parsed.parse(text, nullptr) && parsed.node(0).kind == kavori::json::TextDocument::Object;
        QCOMPARE(parses, isObject);
        QCOMPARE(title.has_value(), isObject);
        if (!isObject)
            return;
        const quint32 member = parsed.member(0, QLatin1StringView("title"));
        QCOMPARE(*title,
            member && parsed.node(member).kind == kavori::json::TextDocument::String ? parsed.string(member)
                                                                                     : QString());
    }

    // A save's text taken apart reads as the whole does: the rest is the save with its pages
    // empty, and each page reads as that page of the whole; a text that different readers could
    // take apart differently (two documents, two page arrays, a stray comma, an escaped name) is
    // left whole.
    void notebookSaveSplitsAsTheWholeReads_data()
    {
        // Here split says whether the text may be taken apart, not whether it is valid: two
        // documents in one save are readable JSON and still left whole. For rows that may be
        // split, the expected parts are worked out by the test from the text.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("split");
        QTest::newRow("as the app writes it") << QByteArray(
            "{\"baseRevision\":0,\"document\":{\"pages\":[{\"id\":\"a\",\"strokes\":[{\"points\":[{\"x\":0.5}]}]},"
            "{\"id\":\"b\"}],\"title\":\"T\"},\"noteId\":\"n\"}")
                                              << true;
        QTest::newRow("spaces and line ends") << QByteArray("{ \"noteId\" : \"n\" ,\n \"document\" : { \"pages\" : [ "
                                                            "{ \"id\" : \"a\" } ,\r\n { } ] , \"title\" : \"T\" } }")
                                              << true;
        // Decoded, the first page's text reads ],"pages":[{ and the second's is a single
        // backslash. Only a reader that follows strings and their escapes finds the true end of
        // the array. The remaining pages are plain values, since a page need not be an object to
        // be split off.
        QTest::newRow("text like framing inside pages") << QByteArray(
            "{\"noteId\":\"n\",\"document\":{\"pages\":[{\"text\":\"],\\\"pages\\\":[{\"},{\"t\":\"\\\\\"},"
            "\"x\",3,null],\"a\":1}}") << true;
        QTest::newRow("pages nested in a page") << QByteArray("{\"noteId\":\"n\",\"document\":{\"pages\":[{\"pages\":["
                                                              "1,2],\"document\":{\"pages\":[]}}],\"title\":\"T\"}}")
                                                << true;
        // Counts as split although there is nothing to take out: the rest must read as the entire
        // save, with hasPages false. Pages that are not an array, two rows further on, are treated
        // the same way and stay in the rest.
        QTest::newRow("no pages") << QByteArray("{\"noteId\":\"n\",\"document\":{\"title\":\"T\"}}") << true;
        QTest::newRow("empty pages") << QByteArray("{\"noteId\":\"n\",\"document\":{\"pages\":[ ]}}") << true;
        QTest::newRow("pages that are no array")
            << QByteArray("{\"noteId\":\"n\",\"document\":{\"pages\":{\"a\":1}}}") << true;
        QTest::newRow("two documents") << QByteArray(
            "{\"document\":{\"pages\":[1]},\"document\":{\"pages\":[2]},\"noteId\":\"n\"}")
                                       << false;
        QTest::newRow("two page arrays") << QByteArray("{\"noteId\":\"n\",\"document\":{\"pages\":[1],\"pages\":[2]}}")
                                         << false;
        QTest::newRow("a stray comma") << QByteArray("{\"noteId\":\"n\",\"document\":{\"pages\":[1,]}}") << false;
        QTest::newRow("a leading comma") << QByteArray("{\"noteId\":\"n\",\"document\":{\"pages\":[,1]}}") << false;
        QTest::newRow("a string never closed")
            << QByteArray("{\"noteId\":\"n\",\"document\":{\"pages\":[\"a]}}") << false;
        // The pages stand beside the note id and not within a document, so they are not the
        // notebook's and the text is left as it was.
        QTest::newRow("no document") << QByteArray("{\"noteId\":\"n\",\"pages\":[1]}") << false;
        QTest::newRow("an escaped document name")
            << QByteArray("{\"noteId\":\"n\",\"d\\u006fcument\":{\"pages\":[1]}}") << false;
        QTest::newRow("an escaped pages name")
            << QByteArray("{\"noteId\":\"n\",\"document\":{\"p\\u0061ges\":[1],\"title\":\"T\"}}") << false;
        QTest::newRow("an escaped name beside the document")
            << QByteArray("{\"n\\u006fteId\":\"n\",\"document\":{\"pages\":[1]}}") << false;
        // Escaped names inside a page do no harm, because a page is cut out as one piece and its
        // own names play no part in finding where it ends.
        QTest::newRow("escaped names within pages")
            << QByteArray("{\"noteId\":\"n\",\"document\":{\"pages\":[{\"d\\u006fcument\":1,\"p\\u0061ges\":[2]}]}}")
            << true;
    }
    // Checks two outcomes. A text left whole must come back byte for byte with no pages; a text
    // taken apart is compared by value with a full parse, so spaces and line ends may differ.
    void notebookSaveSplitsAsTheWholeReads()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, split);
        const kavori::service::NotebookSaveText parts = kavori::service::splitNotebookSave(text);
        if (!split) {
            QCOMPARE(parts.rest, text);
            QVERIFY(!parts.hasPages);
            QVERIFY(parts.pages.isEmpty());
            return;
        }
        QJsonObject whole = QJsonDocument::fromJson(text).object();
        QJsonObject document = whole.value(QStringLiteral("document")).toObject();
        const QJsonValue pages = document.value(QStringLiteral("pages"));
        QCOMPARE(parts.hasPages, pages.isArray());
        // Builds the expected rest by emptying the pages of the parsed save. The member stays, as
        // an empty array; only a document that had no array of pages is left untouched.
        if (pages.isArray()) {
            document.insert(QStringLiteral("pages"), QJsonArray());
            whole.insert(QStringLiteral("document"), document);
        }
        QCOMPARE(QJsonDocument::fromJson(parts.rest).object(), whole);
        QCOMPARE(parts.pages.size(), pages.toArray().size());
        for (qsizetype i = 0; i < parts.pages.size(); ++i) {
            // A page can be a bare value such as 3 or null, so it is wrapped in brackets to make
            // it a JSON array that can be parsed. Exactly one element must come out: a piece that
            // took in a comma or a neighbour would give none or two.
            const QJsonArray one = QJsonDocument::fromJson('[' + parts.pages[i].toByteArray() + ']').array();
            QCOMPARE(one.size(), 1);
            QCOMPARE(one.at(0), pages.toArray().at(i));
        }
    }

    // A save that names a member twice, once with escapes, is stored as one reading of it, the one
    // a JSON reader of the whole body makes: document, pages and title all of the same member,
    // never the title of one and the pages of another. The save's answer, the notebook read back
    // and the list all name that title.
    void saveWithAnEscapedNameIsStoredAsOneReading_data()
    {
        // The column is raw bytes because a QJsonObject holds each key once, and the repeated
        // member would be lost in building the body.
        QTest::addColumn<QByteArray>("body");
        // The two documents differ in title and also in number of pages, two against one, so a mix
        // of one's title with the other's pages cannot pass for either.
        const QByteArray a = R"({"title":"Ann","pages":[{"id":"a1"},{"id":"a2"}]})";
        const QByteArray b = R"({"title":"Bo","pages":[{"id":"b1"}]})";
        QTest::newRow("the document again, escaped, after it")
            << R"({"noteId":"twice","baseRevision":0,"document":)" + a + R"(,"d\u006fcument":)" + b + '}';
        QTest::newRow("the document again, escaped, before it")
            << R"({"noteId":"twice","baseRevision":0,"d\u006fcument":)" + b + R"(,"document":)" + a + '}';
        QTest::newRow("the pages again, escaped, after them") << QByteArray(
            R"({"noteId":"twice","baseRevision":0,"document":{"title":"T","pages":[{"id":"a1"}],"p\u0061ges":[{"id":"b1"},{"id":"b2"}]}})");
        QTest::newRow("the pages again, escaped, before them") << QByteArray(
            R"({"noteId":"twice","baseRevision":0,"document":{"p\u0061ges":[{"id":"b1"},{"id":"b2"}],"title":"T","pages":[{"id":"a1"}]}})");
        QTest::newRow("the title again, escaped") << QByteArray(
            R"({"noteId":"twice","baseRevision":0,"document":{"title":"Ann","pages":[{"id":"a1"}],"t\u0069tle":"Bo"}})");
    }
    // What QJsonDocument reads from the body is taken as the right reading, and the test does not
    // state which of the repeated members that is. The save's answer, the notebook by id and the
    // light list are then held to it.
    void saveWithAnEscapedNameIsStoredAsOneReading()
    {
        QFETCH(QByteArray, body);
        const QJsonObject read = QJsonDocument::fromJson(body).object();
        // A body that did not parse would give an empty object and empty expectations. This stops
        // a mistyped row before it gets that far.
        QVERIFY(!read.isEmpty());
        const QJsonObject document = read.value(QStringLiteral("document")).toObject();
        const QString title = document.value(QStringLiteral("title")).toString();
        auto c = signedIn();
        QVERIFY(c);
        const auto saved = c->send("PUT", QStringLiteral("/api/notes"), body, "application/json");
        QCOMPARE(saved.status, 200);
        QCOMPARE(saved.json["note"].toObject()["title"].toString(), title);
        const auto back = c->get(QStringLiteral("/api/notes?id=twice"));
        QCOMPARE(back.status, 200);
        QCOMPARE(back.json["note"].toObject()["document"].toObject(), document);
        QCOMPARE(back.json["note"].toObject()["title"].toString(), title);
        const QJsonArray listed = c->get(QStringLiteral("/api/notes?page=1&light=1")).json["notes"].toArray();
        QCOMPARE(listed.size(), 1);
        QCOMPARE(listed.at(0).toObject()["title"].toString(), title);
    }

    // A notebook whose own members hold long strings (a title of megabytes, in any script) is
    // stored as a JSON writer writes it, its members in order, the strings as sent; one with
    // escapes or characters written otherwise is stored written anew.
    void longStringsAreStoredAsWritten_data()
    {
        // Long strings are put in the title, in another member, or in both, because the limit of
        // interest is on the members that stand beside the pages.
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("cover");
        // Mixes characters that take one, two, three and four bytes in UTF-8, and ends with the
        // line separator U+2028 and a tilde. Repeated thousands of times, it puts characters of
        // each width at many different offsets.
        const QString mixed = QStringLiteral("Física “2” / 東京 🎓 \u2028 ~");
        QTest::newRow("a long title") << QString(300'000, u't') << QStringLiteral("sage");
        QTest::newRow("a long title in several scripts") << mixed.repeated(20'000) << QStringLiteral("sage");
        QTest::newRow("two long members") << mixed.repeated(9'000) << QString(200'000, u'c');
        // Has a quote, a backslash, a tab and a line feed, which JSON must write as escapes, and
        // the character 7F, which needs none. It covers text that cannot be copied as it stands.
        QTest::newRow("a long title with escapes")
            << (QStringLiteral("a \"quote\" \\ and\ttab\n") + QChar(0x7F)).repeated(10'000) << QStringLiteral("sage");
    }
    // Sends one small page with the long members and follows the title through the save's answer,
    // the notebook by id and the light list.
    void longStringsAreStoredAsWritten()
    {
        QFETCH(QString, title);
        QFETCH(QString, cover);
        const QJsonObject document { { "title", title }, { "coverColor", cover },
            { "pages", QJsonArray { QJsonObject { { "id", "p1" }, { "text", "Page" } } } } };
        auto c = signedIn();
        QVERIFY(c);
        const auto saved = c->json("PUT", QStringLiteral("/api/notes"),
            { { "noteId", "long" }, { "baseRevision", 0 }, { "document", document } });
        QCOMPARE(saved.status, 200);
        QCOMPARE(saved.json["note"].toObject()["title"].toString(), title);
        const auto back = c->get(QStringLiteral("/api/notes?id=long"));
        QCOMPARE(back.status, 200);
        // A comparison of bytes from the start of the answer: the document comes first and must be
        // exactly what Qt's compact writer gives, with its keys sorted. The trailing comma proves
        // that it ends there and that further members follow.
        QVERIFY(back.body.startsWith(
            "{\"note\":{\"document\":" + QJsonDocument(document).toJson(QJsonDocument::Compact) + ','));
        QCOMPARE(back.json["note"].toObject()["title"].toString(), title);
        const QJsonArray listed = c->get(QStringLiteral("/api/notes?page=1&light=1")).json["notes"].toArray();
        QCOMPARE(listed.size(), 1);
        QCOMPARE(listed.at(0).toObject()["title"].toString(), title);
        QCOMPARE(listed.at(0).toObject()["document"].toObject()["coverColor"].toString(), cover);
    }

    // What a save nests past what a notebook can is refused as such, not as too large; a save as
    // deep as a notebook may nest is stored.
    void deepSavesAreRefusedAsTooDeep_data()
    {
        QTest::addColumn<int>("pageDepth"); // of the page's own values
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("refusal");
        // The save, its document and its pages hold the page three deep.
        QTest::newRow("a page as deep as a save may nest") << 61 << 200 << QString();
        QTest::newRow("a page one deeper")
            << 62 << 400 << QStringLiteral("This notebook’s values are nested too deeply to save.");
        QTest::newRow("a page nested 70 deep")
            << 70 << 400 << QStringLiteral("This notebook’s values are nested too deeply to save.");
    }
    // Sends the body as text and expects either a stored notebook or a refusal with this exact
    // message. On success the error member is missing and reads as empty text, which is what the
    // first row expects.
    void deepSavesAreRefusedAsTooDeep()
    {
        QFETCH(int, pageDepth);
        QFETCH(int, status);
        QFETCH(QString, refusal);
        // The page object is one level, so the arrays inside it number pageDepth - 1. At a depth
        // of 61 that is 60 brackets around the 1.
        const QByteArray page = R"({"id":"p","ink":)" + QByteArray("[").repeated(pageDepth - 1) + "1"
            + QByteArray("]").repeated(pageDepth - 1) + '}';
        const QByteArray body
            = R"({"noteId":"deep","baseRevision":0,"document":{"title":"Deep","pages":[)" + page + "]}}";
        auto c = signedIn();
        QVERIFY(c);
        const auto saved = c->send("PUT", QStringLiteral("/api/notes"), body, "application/json");
        QCOMPARE(saved.status, status);
        QCOMPARE(saved.json["error"].toString(), refusal);
        // A refused save must leave nothing behind, so the id has to be unknown afterwards.
        QCOMPARE(c->get(QStringLiteral("/api/notes?id=deep")).status, status == 200 ? 200 : 404);
    }

    // A held notebook lists the same whether its row was written with its listing or before
    // there was one (a database of an older service): the listing is then made from the document
    // on the first list and kept, and later lists send the same bytes.
    void heldListingIsTheSameForOldAndNewRows_data()
    {
        // The rows vary what a listing is made from: with and without pages, nested and escaped
        // members, a title that is missing or not text, and an empty document. Each is saved by
        // the test as notebook a, next to a plain notebook b.
        QTest::addColumn<QJsonObject>("document");
        // A point held as a value: in braces alone, an array of one array is a copy of it to clang.
        const QJsonValue point = QJsonArray { 1.5, 2, 0.25 };
        const QJsonArray pages { QJsonObject { { "id", "p1" },
            { "strokes", QJsonArray { QJsonObject { { "points", QJsonArray { point } } } } },
            { "typedText", "x\"]}" } } };
        QTest::newRow("title, cover and pages")
            << QJsonObject { { "title", "Bio" }, { "coverColor", "olive" }, { "pages", pages } };
        QTest::newRow("no pages") << QJsonObject { { "title", "Only" }, { "n", 12345678901.5 } };
        QTest::newRow("nested members") << QJsonObject { { "b", QJsonArray { 1, QJsonObject { { "c", true } } } },
            { "pages", pages }, { "a", QJsonObject { { "z", 1 }, { "y", QJsonArray() } } }, { "title", "N" } };
        QTest::newRow("escaped text") << QJsonObject { { "title", "Café \"x\"\n" }, { "a\"b", "é\t" },
            { "pages", pages } };
        QTest::newRow("title not a string") << QJsonObject { { "title", 5 }, { "pages", pages } };
        QTest::newRow("no title") << QJsonObject { { "pages", pages } };
        QTest::newRow("empty") << QJsonObject {};
    }
    // Records the list as first written, strips the stored listings, restarts the service and asks
    // again twice. The first answer after the restart has to make the listings, the second can use
    // the ones kept, and both must equal the recorded bytes.
    void heldListingIsTheSameForOldAndNewRows()
    {
        QFETCH(QJsonObject, document);
        auto c = signedIn();
        QVERIFY(c);
        QCOMPARE(c->json("PUT", QStringLiteral("/api/notes"),
                      { { "noteId", "a" }, { "baseRevision", 0 }, { "document", document } })
                     .status,
            200);
        QCOMPARE(c->json("PUT", QStringLiteral("/api/notes"), save("b", 0, "B")).status, 200);
        const QString held = QStringLiteral("/api/notes?page=1&held=a:1,b:1");
        const auto written = c->get(held);
        QCOMPARE(written.status, 200);

        // The service stops; its database goes back to the form an older service left (no
        // listings), and it starts again on it.
        const QString email = QStringLiteral("n%1@example.com").arg(m_accounts);
        // The service must have let go of the database before a column is dropped from one of its
        // tables, so it is stopped first and started only after the side connection has been
        // removed.
        m_f->stop();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("older"));
            db.setDatabaseName(m_f->dir.filePath(QStringLiteral("kavori.sqlite")));
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY2(q.exec(QStringLiteral("ALTER TABLE notes DROP COLUMN listing")), qPrintable(q.lastError().text()));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("older"));
        QString error;
        QVERIFY2(m_f->start(&error), qPrintable(error));
        // Points the same client at the restarted service. It may still be signed in, so it is
        // signed in again only if a plain request is answered with 401.
        c->retarget(*m_f->service);
        if (c->get(QStringLiteral("/api/notes?page=1")).status == 401)
            QCOMPARE(c->signInWithPassword(email, QStringLiteral("correct horse")).status, 200);

        const auto first = c->get(held);
        QCOMPARE(first.status, 200);
        // Compares bytes, which is stricter than comparing values: a listing made later from the
        // stored document may not differ even in the order of keys or the form of a number.
        QCOMPARE(first.body, written.body);
        QCOMPARE(first.header("ETag"), written.header("ETag"));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("kept"));
            db.setDatabaseName(m_f->dir.filePath(QStringLiteral("kavori.sqlite")));
            QVERIFY(db.open());
            QSqlQuery q(db);
            // Looks only at this account, using the owner id given in the list. Dropping the
            // column took the listings from the rows of all accounts, and those that have not been
            // listed since may still have none.
            QVERIFY(q.prepare(QStringLiteral("SELECT COUNT(*) FROM notes WHERE user_id = ? AND listing IS NULL")));
            q.addBindValue(written.json["notes"].toArray().first()["ownerId"].toString());
            QVERIFY(q.exec());
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toInt(), 0); // made once and kept
        }
        QSqlDatabase::removeDatabase(QStringLiteral("kept"));
        const auto again = c->get(held);
        QCOMPARE(again.body, written.body);
        // And it is what the document says without its pages.
        const auto whole = c->get(QStringLiteral("/api/notes?page=1"));
        const QJsonArray notes = again.json["notes"].toArray();
        QCOMPARE(notes.size(), 2);
        for (qsizetype i = 0; i < notes.size(); ++i) {
            const QJsonObject entry = notes[i].toObject();
            const QJsonObject saved = whole.json["notes"].toArray()[i].toObject();
            QJsonObject expected = saved["document"].toObject();
            expected.remove("pages");
            QCOMPARE(entry["document"].toObject(), expected);
            QCOMPARE(entry["title"], saved["title"]);
            // Holds for documents without pages too: notebook b and the rows that have none are
            // marked in the same way. The mark says how the entry was sent, not that something was
            // there to remove.
            QCOMPARE(entry["pagesLeftOut"], QJsonValue(true));
        }
    }

    // Whichever way a notebook is saved (made, saved again, saved through the shared path), a
    // list for its holder sends the members of the latest save, and a holder of an older revision
    // gets it whole.
    void heldListingFollowsEverySave()
    {
        auto c = signedIn();
        QVERIFY(c);
        const auto documentOf = [](const QString& title, const QString& colour) {
            return QJsonObject { { "title", title }, { "coverColor", colour },
                { "pages", QJsonArray { QJsonObject { { "id", "p1" }, { "typedText", title } } } } };
        };
        // The three saves form a chain on one notebook, each based on the revision left by the one
        // before: 0, 1 and 2. Title and colour both change each time, so a listing left over from
        // an earlier save would show.
        const QList<QPair<QString, QJsonObject>> saves {
            { QStringLiteral("/api/notes"),
                { { "noteId", "w" }, { "baseRevision", 0 }, { "document", documentOf("One", "olive") } } },
            { QStringLiteral("/api/notes"),
                { { "noteId", "w" }, { "baseRevision", 1 }, { "document", documentOf("Two", "sky") } } },
            { QStringLiteral("/api/notes/shared"),
                { { "ownerId", QString() }, { "noteId", "w" }, { "baseRevision", 2 },
                    { "document", documentOf("Three", "rose") } } },
        };
        QString owner; // the caller, as its first save names it
        qint64 revision = 0;
        // Takes a copy of each entry, because the shared save needs the owner's id and that is
        // known only from the answer to an earlier save. The first entry must therefore be a save
        // that does not name an owner.
        for (QPair<QString, QJsonObject> save : saves) {
            if (save.second.contains("ownerId"))
                save.second["ownerId"] = owner;
            const auto saved = c->json("PUT", save.first, save.second);
            QCOMPARE(saved.status, 200);
            owner = saved.json["note"]["ownerId"].toString();
            QVERIFY(!owner.isEmpty());
            ++revision;
            QCOMPARE(saved.json["note"]["revision"].toInteger(), revision);
            // Asks as a reader that holds the revision just stored, so the list must send the new
            // members without the pages.
            const auto listed = c->get(QStringLiteral("/api/notes?page=1&held=w:%1").arg(revision));
            const QJsonObject entry = listed.json["notes"].toArray().first().toObject();
            QJsonObject expected = save.second["document"].toObject();
            expected.remove("pages");
            QCOMPARE(entry["document"].toObject(), expected);
            QCOMPARE(entry["title"], expected["title"]);
            QCOMPARE(entry["pagesLeftOut"], QJsonValue(true));
            // The same question from one revision behind. After the first save this is w:0, which
            // is older than the stored revision 1, so even then the notebook comes whole.
            const auto older = c->get(QStringLiteral("/api/notes?page=1&held=w:%1").arg(revision - 1));
            const QJsonObject whole = older.json["notes"].toArray().first().toObject();
            QVERIFY(!whole.contains("pagesLeftOut"));
            QCOMPARE(whole["document"].toObject(), save.second["document"].toObject());
        }
    }

    // A light list (light=1) leaves every notebook's pages out, whatever the caller holds, and
    // keeps every other member of its document, its revision and title, and the paging. Its tag is
    // not the full page's (a cache holding one must not answer for the other) and moves with a save.
    void lightListLeavesEveryNotebooksPagesOut_data()
    {
        // The held column is a piece of query text, with its own ampersand, that is added to the
        // address as it stands. Naming n1 there must make no difference, as a light list leaves
        // out the pages of all of them.
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("held");
        QTest::newRow("one notebook") << 1 << QString();
        QTest::newRow("three, one held") << 3 << QStringLiteral("&held=n1:1");
        // With 50 to a page, 51 notebooks give a second page with one entry, so the paging of the
        // light list is checked against that of the full one.
        QTest::newRow("two pages of them") << 51 << QString();
    }
    // Compares each light page with the full page of the same number, then checks how the tag
    // behaves before and after a save.
    void lightListLeavesEveryNotebooksPagesOut()
    {
        QFETCH(int, count);
        QFETCH(QString, held);
        auto c = signedIn();
        QVERIFY(c);
        for (int i = 0; i < count; ++i) {
            const QString id = QStringLiteral("n%1").arg(i);
            const QJsonObject document { { "title", id }, { "coverColor", "olive" },
                { "pages", QJsonArray { QJsonObject { { "id", "p1" }, { "typedText", id } } } } };
            QCOMPARE(c->json("PUT", QStringLiteral("/api/notes"),
                          { { "noteId", id }, { "baseRevision", 0 }, { "document", document } })
                         .status,
                200);
        }
        int listedCount = 0;
        for (int page = 1; page <= 2; ++page) {
            const auto whole = c->get(QStringLiteral("/api/notes?page=%1").arg(page));
            const auto light = c->get(QStringLiteral("/api/notes?page=%1&light=1").arg(page) + held);
            QCOMPARE(light.status, 200);
            QCOMPARE(light.json["hasMore"], whole.json["hasMore"]);
            QVERIFY(light.header("ETag") != whole.header("ETag"));
            const QJsonArray notes = light.json["notes"].toArray();
            QCOMPARE(notes.size(), whole.json["notes"].toArray().size());
            for (qsizetype i = 0; i < notes.size(); ++i) {
                const QJsonObject entry = notes[i].toObject();
                const QJsonObject saved = whole.json["notes"].toArray()[i].toObject();
                QCOMPARE(entry["noteId"], saved["noteId"]);
                QCOMPARE(entry["pagesLeftOut"], QJsonValue(true));
                QJsonObject document = saved["document"].toObject();
                QVERIFY(document["pages"].isArray());
                document.remove("pages");
                QCOMPARE(entry["document"].toObject(), document);
                QCOMPARE(entry["revision"], saved["revision"]);
                QCOMPARE(entry["title"], saved["title"]);
            }
            listedCount += int(notes.size());
            // Ends after the first page unless there are more. The counts are added up, so that 50
            // + 1 must come to 51: a notebook that was skipped or listed twice between pages would
            // show in the total.
            if (!light.json["hasMore"].toBool())
                break;
        }
        QCOMPARE(listedCount, count);
        const auto before = c->get(QStringLiteral("/api/notes?page=1&light=1"));
        // Two requests with nothing saved between them must have the same tag. Otherwise the
        // different tag after the save would prove nothing.
        QCOMPARE(c->get(QStringLiteral("/api/notes?page=1&light=1")).header("ETag"), before.header("ETag"));
        // Takes the entry at the top of the list, which is at revision 1, hence the base of 1 in
        // the save. After it the checks look at the top entry again, where the renamed notebook
        // must be.
        const QString newest = before.json["notes"].toArray()[0].toObject()["noteId"].toString();
        QCOMPARE(c->json("PUT", QStringLiteral("/api/notes"), save(newest, 1, "Renamed")).status, 200);
        const auto after = c->get(QStringLiteral("/api/notes?page=1&light=1"));
        QVERIFY(after.header("ETag") != before.header("ETag"));
        QCOMPARE(after.json["notes"].toArray()[0].toObject()["title"].toString(), QStringLiteral("Renamed"));
        // "light=0" is the full list.
        QCOMPARE(
            c->get(QStringLiteral("/api/notes?page=1&light=0")).body, c->get(QStringLiteral("/api/notes?page=1")).body);
    }

    // Only 0 and 1 are used as values elsewhere; a word, another digit, or a 1 with something
    // after it must be refused and not taken as either.
    void malformedLightIsRefused_data()
    {
        QTest::addColumn<QString>("light");
        QTest::newRow("a word") << QStringLiteral("yes");
        QTest::newRow("two") << QStringLiteral("2");
        QTest::newRow("a quote") << QStringLiteral("1'");
    }
    // Saves a notebook first, so the request would have something to list and the refusal can only
    // be due to the value.
    void malformedLightIsRefused()
    {
        QFETCH(QString, light);
        auto c = signedIn();
        QVERIFY(c);
        QCOMPARE(c->json("PUT", QStringLiteral("/api/notes"), save("a", 0, "A")).status, 200);
        const auto listed = c->get(QStringLiteral("/api/notes?page=1&light=") + light);
        QCOMPARE(listed.status, 400);
        QVERIFY(!listed.json["error"].toString().isEmpty());
    }

    // The ids are checked against the form every notebook id has, and the revisions are numbers.
    void malformedHeldListIsRefused_data()
    {
        // Each row breaks one part of the form id:revision, or the list around it. The values go
        // into the address as they stand, so %2F and %20 are decoded by the service: the path row
        // is read as ../a:1.
        QTest::addColumn<QString>("held");
        QTest::newRow("no revision") << QStringLiteral("a");
        QTest::newRow("revision not a number") << QStringLiteral("a:x");
        QTest::newRow("negative revision") << QStringLiteral("a:-1");
        QTest::newRow("revision too large") << QStringLiteral("a:99999999999");
        // A comma with nothing after it is an error and not an end of the list, so a client must
        // not leave one behind when it joins its items.
        QTest::newRow("an empty item") << QStringLiteral("a:1,");
        QTest::newRow("a path") << QStringLiteral("..%2Fa:1");
        QTest::newRow("a quote") << QStringLiteral("a'%20OR%20'1:1");
        QTest::newRow("id too long") << QString(65, u'a') + QStringLiteral(":1");
    }
    // A malformed item refuses the whole request; it is not skipped while the rest is listed. The
    // plain list afterwards must still give the one notebook.
    void malformedHeldListIsRefused()
    {
        QFETCH(QString, held);
        auto c = signedIn();
        QVERIFY(c);
        QCOMPARE(c->json("PUT", QStringLiteral("/api/notes"), save("a", 0, "A")).status, 200);
        const auto listed = c->get(QStringLiteral("/api/notes?page=1&held=") + held);
        QCOMPARE(listed.status, 400);
        QVERIFY(!listed.json["error"].toString().isEmpty());
        QCOMPARE(c->get(QStringLiteral("/api/notes?page=1")).json["notes"].toArray().size(), 1);
    }

    // Uses three accounts to show that knowing an owner's id and a note id is not enough: reading
    // and saving need a link that has been accepted. The stranger is answered 404 and so learns
    // nothing about whether the notebook exists.
    void sharedNotebooksNeedTheOwnersLink()
    {
        auto owner = signedIn();
        auto guest = signedIn();
        auto stranger = signedIn();
        QVERIFY(owner && guest && stranger);
        // The owner was the first of the three accounts made, so its number is two below the
        // latest: if the counter stands at 12, the guest is 11 and the owner 10. Another
        // signedIn() call added above would shift this.
        const QString ownerId = *m_f->service->userId(QStringLiteral("n%1@example.com").arg(m_accounts - 2));
        QCOMPARE(owner->json("PUT", QStringLiteral("/api/notes"), save("s", 0, "S")).status, 200);
        const QString sharedPath = QStringLiteral("/api/notes/shared?owner=%1&id=s").arg(ownerId);
        QCOMPARE(stranger->get(sharedPath).status, 404);
        // Based on revision 1, the owner's only save. The same body is used by the stranger, by
        // the guest, and by the guest a second time.
        QJsonObject body = save("s", 1, "Guest");
        body["ownerId"] = ownerId;
        QCOMPARE(stranger->json("PUT", QStringLiteral("/api/notes/shared"), body).status, 404);

        // The owner makes a link that allows writing, and the guest turns its token into access.
        // Nothing names the guest beforehand; whoever accepts the token gets the role.
        const auto link = owner->json("POST", QStringLiteral("/api/notes/share"),
            { { "noteId", "s" }, { "action", "link" }, { "role", "write" } });
        QCOMPARE(guest
                     ->json("POST", QStringLiteral("/api/notes/share"),
                         { { "action", "accept" }, { "token", link.json["token"] } })
                     .status,
            200);
        QCOMPARE(guest->get(sharedPath).json["note"].toObject()["ownerId"].toString(), ownerId);
        QCOMPARE(guest->json("PUT", QStringLiteral("/api/notes/shared"), body).status, 200);
        // The same body again is now stale, because the guest's first save took the notebook to
        // revision 2. Saves through the shared path obey the same revision check as the owner's.
        QCOMPARE(guest->json("PUT", QStringLiteral("/api/notes/shared"), body).status, 409);
        QCOMPARE(owner->get(QStringLiteral("/api/notes?id=s")).json["note"].toObject()["title"].toString(),
            QStringLiteral("Guest"));
        QCOMPARE(guest->get(QStringLiteral("/api/notes/shared")).json["notes"].toArray().size(), 1);
    }

    // Follows one library path through its versions. An edit has an id of its own as well as the
    // version it is based on: the id tells a repeat from a new edit, and the version tells a
    // current edit from a stale one.
    void libraryPathsAreVersioned()
    {
        auto c = signedIn();
        QVERIFY(c);
        const QJsonObject folder { { "title", "Physics" }, { "parent", QJsonValue::Null } };
        QJsonObject edit { { "id", "E1" }, { "path", "folder/f1" }, { "baseVersion", 0 }, { "value", folder } };
        const auto first = c->json("PATCH", QStringLiteral("/api/notes/library"), edit);
        QCOMPARE(first.status, 200);
        QCOMPARE(
            first.json["library"].toObject()["fields"].toObject()["folder/f1"].toObject()["version"].toInteger(), 1);
        // The same edit again is not applied twice.
        QCOMPARE(c->json("PATCH", QStringLiteral("/api/notes/library"), edit).status, 200);
        // Only the id changes, so this is a new edit still based on version 0, while the path is
        // at version 1. It is refused, and the answer brings the library as it stands, which the
        // sender can build on.
        edit["id"] = "E2";
        const auto stale = c->json("PATCH", QStringLiteral("/api/notes/library"), edit);
        QCOMPARE(stale.status, 409);
        QVERIFY(stale.json["library"].toObject()["fields"].toObject().contains("folder/f1"));
        edit["baseVersion"] = 1;
        // A null value removes the folder, but the path stays listed with a null and version 2.
        // The version goes on counting, so a late edit based on an older one can still be
        // recognised.
        edit["value"] = QJsonValue::Null;
        QCOMPARE(c->json("PATCH", QStringLiteral("/api/notes/library"), edit).status, 200);
        const QJsonObject entry = c->get(QStringLiteral("/api/notes/library"))
                                      .json["library"]
                                      .toObject()["fields"]
                                      .toObject()["folder/f1"]
                                      .toObject();
        QVERIFY(entry["value"].isNull());
        QCOMPARE(entry["version"].toInteger(), 2);

        QCOMPARE(c->json("PATCH", QStringLiteral("/api/notes/library"),
                      { { "id", "E3" }, { "path", "../etc" }, { "baseVersion", 0 }, { "value", QJsonValue::Null } })
                     .status,
            400);
    }

    // Items are merged by id and by time of change. The second list has h1 with time 5 against the
    // stored 10, so the older title is ignored, while h2 is new and is added. The stored habit
    // keeps its place at the front.
    void hubMergesDevicesItemByItem()
    {
        auto c = signedIn();
        QVERIFY(c);
        const auto habit = [](const char* id, const char* title, qint64 at) {
            return QJsonObject { { "id", id }, { "title", title }, { "done", QJsonArray {} }, { "updatedAt", at } };
        };
        QCOMPARE(c->json("PUT", QStringLiteral("/api/hub"),
                      { { "habits", QJsonArray { habit("h1", "Read", 10) } }, { "exams", QJsonArray {} } })
                     .status,
            200);
        const auto second = c->json("PUT", QStringLiteral("/api/hub"),
            { { "habits", QJsonArray { habit("h2", "Walk", 10), habit("h1", "Read (old)", 5) } },
                { "exams", QJsonArray {} } });
        const QJsonArray habits = second.json["hub"].toObject()["habits"].toArray();
        QCOMPARE(habits.size(), 2);
        QCOMPARE(habits[0].toObject()["title"].toString(), QStringLiteral("Read"));
        // A list that is not an array is an error, not an empty list; taking it as empty could
        // remove habits.
        QCOMPARE(c->json("PUT", QStringLiteral("/api/hub"), { { "habits", 3 } }).status, 400);
    }

    // A device removes only the habits it was shown; one it never saw survives its list.
    void hubDeletesWhatTheDeviceSawAndLeftOut()
    {
        // Makes the account by hand because two clients have to sign in to the same one, and
        // signedIn() makes a new account each time. Each client has a session of its own and so
        // counts as a separate device.
        const QString email = QStringLiteral("hub-two-devices@example.com");
        QString error;
        QVERIFY2(m_f->service->addPasswordUser(
                     email, QStringLiteral("correct horse"), QStringLiteral("User"), false, &error),
            qPrintable(error));
        ServiceTestClient a(*m_f->service), b(*m_f->service);
        QCOMPARE(a.signInWithPassword(email, QStringLiteral("correct horse")).status, 200);
        QCOMPARE(b.signInWithPassword(email, QStringLiteral("correct horse")).status, 200);
        const auto habit = [](const char* id) {
            return QJsonObject { { "id", id }, { "title", id }, { "done", QJsonArray {} }, { "updatedAt", 10 } };
        };
        const auto ids = [](const ServiceTestClient::Reply& reply) {
            QStringList out;
            for (const QJsonValue& v : reply.json["hub"].toObject()["habits"].toArray())
                out << v.toObject()["id"].toString();
            return out;
        };
        const auto put = [](ServiceTestClient& c, QJsonArray habits) {
            return c.json("PUT", QStringLiteral("/api/hub"), { { "habits", habits }, { "exams", QJsonArray {} } });
        };
        // The answer to each of these saves also counts as showing the device what it lists. That
        // is how a comes to know of h3, from the answer two steps later, and why leaving h1 out of
        // its next list then removes it.
        QCOMPARE(ids(put(a, { habit("h1"), habit("h2") })), (QStringList { "h1", "h2" }));
        QCOMPARE(ids(put(b, { habit("h3") })), (QStringList { "h1", "h2", "h3" })); // b never saw h1, h2
        QCOMPARE(ids(put(a, { habit("h1") })), (QStringList { "h1", "h3" })); // a deleted h2, never saw h3
        QCOMPARE(ids(put(a, { habit("h3") })), (QStringList { "h3" })); // now a saw h3: h1 goes
        // b has not heard of h1's deletion: its older copy does not bring h1 back.
        QCOMPARE(ids(put(b, { habit("h1"), habit("h3") })), (QStringList { "h3" }));
    }

    // Exams keep their own identity: two of one subject are two, in the hub and in the export. A
    // device that sends none (an older app) is known by subject as before: its exam is the
    // account's first of that subject, keeps that identity, and leaving the others out of a list
    // it could not show deletes none of them.
    void hubKeepsEachExam_data()
    {
        QTest::addColumn<QStringList>("steps"); // "a:" or "b:" (two devices) then the exams sent, "read" a GET
        QTest::addColumn<QStringList>("kept"); // identity (as sent, "-" for none) and title, in order
        // The exams are written as text with %4, %5, %6 and %s where an identity goes. The test
        // puts real ids in by plain replacement, so a row can name the same exam in several steps.
        // Note that e6 spells its subject with a small b, and still belongs to Biology.
        const QString e4 = R"({"id":"%4","subject":"Biology","date":"2031-06-01","title":"Exam 4","updatedAt":10})";
        const QString e5 = R"({"id":"%5","subject":"Biology","date":"2031-06-02","title":"Exam 5","updatedAt":10})";
        const QString e6 = R"({"id":"%6","subject":"biology","date":"2031-06-03","title":"Exam 6","updatedAt":10})";
        const QString chem = R"({"id":"%5","subject":"Chemistry","date":"2031-06-02","title":"Exam 5","updatedAt":10})";
        // Has no id, as an older app would send it. Its time of 20 is later than the 10 of the
        // numbered exams, so its title and date win over theirs.
        const QString old = R"({"subject":"Biology","date":"2031-07-01","title":"Moved","updatedAt":20})";
        const QString standIn
            = R"({"id":"%s","subject":"Biology","date":"2031-06-01","title":"Exam 4","updatedAt":30})";
        QTest::newRow("same subject") << QStringList { "a:" + e4, "a:" + e4 + "," + e5, "b:" + e6 }
                                      << QStringList { "4 Exam 4", "5 Exam 5", "6 Exam 6" };
        QTest::newRow("different subjects")
            << QStringList { "a:" + e4 + "," + chem } << QStringList { "4 Exam 4", "5 Exam 5" };
        // Device b reads first and so has been shown both exams. Its list then holds one without
        // an identity: it updates exam 4, the first of Biology, and exam 5 stays although it was
        // left out.
        QTest::newRow("old client without id")
            << QStringList { "a:" + e4 + "," + e5, "b:read", "b:" + old } << QStringList { "4 Moved", "5 Exam 5" };
        // The exam begins without an identity and is given that of exam 4 when a sends one. Exam
        // 4's time of 10 is older than 20, so the title Moved remains, and b's later save without
        // an id finds the same exam.
        QTest::newRow("kept by subject before, then named")
            << QStringList { "b:" + old, "a:read", "a:" + e4, "b:" + old } << QStringList { "4 Moved" };
        QTest::newRow("named by its subject's stand-in") << QStringList { "b:" + old, "a:read",
            "a:" + standIn + "," + e5, "a:read" } << QStringList { "s Exam 4", "5 Exam 5" };
        QTest::newRow("stand-in for an exam already named")
            << QStringList { "a:" + e4, "b:" + standIn } << QStringList { "4 Exam 4" };
    }
    // Plays the steps in order on two devices of one account, then checks the outcome twice: in
    // the hub and in the account's export, which must list the same exams in the same order.
    void hubKeepsEachExam()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, kept);
        const QString email = QStringLiteral("exams%1@example.com").arg(++m_accounts);
        QString error;
        QVERIFY2(m_f->service->addPasswordUser(
                     email, QStringLiteral("correct horse"), QStringLiteral("User"), false, &error),
            qPrintable(error));
        ServiceTestClient a(*m_f->service), b(*m_f->service);
        QCOMPARE(a.signInWithPassword(email, QStringLiteral("correct horse")).status, 200);
        QCOMPARE(b.signInWithPassword(email, QStringLiteral("correct horse")).status, 200);
        // Maps each placeholder to the id used in this run, and is read backwards at the end to
        // turn ids into placeholders again. The entry for "-" is the empty text that an exam
        // without an id gives.
        QHash<QString, QString> names { { "-", QString() } };
        for (const char* n : { "4", "5", "6" })
            names.insert(QString::fromLatin1(n), QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
        names.insert("s", kavori::uuidText(kavori::stableCloudUUID(QStringLiteral("exam:biology"))));
        for (const QString& step : steps) {
            ServiceTestClient& c = step.startsWith(u'a') ? a : b;
            // The first letter picks the device and the text after the colon is the step: "a:read"
            // gives read, a plain GET that shows that device the current hub.
            const QString what = step.mid(2);
            if (what == u"read") {
                QCOMPARE(c.get(QStringLiteral("/api/hub")).status, 200);
                continue;
            }
            QString exams = what;
            for (auto it = names.cbegin(); it != names.cend(); ++it)
                exams.replace(u'%' + it.key(), it.value());
            const QJsonArray sent = QJsonDocument::fromJson(("[" + exams + "]").toUtf8()).array();
            // An empty array would be a save without exams, a valid request with quite another
            // meaning. A mistake in a row's text is caught here instead.
            QVERIFY(!sent.isEmpty());
            QCOMPARE(
                c.json("PUT", QStringLiteral("/api/hub"), { { "habits", QJsonArray {} }, { "exams", sent } }).status,
                200);
        }
        // An id that is not in the table comes out as "?", so an exam given an unexpected identity
        // shows as such in the failure.
        const auto described = [&](const QJsonArray& exams) {
            QStringList out;
            for (const QJsonValue& v : exams)
                out << names.key(v.toObject().value("id").toString(), "?") + u' '
                        + v.toObject().value("title").toString();
            return out;
        };
        QCOMPARE(described(a.get(QStringLiteral("/api/hub")).json["hub"].toObject()["exams"].toArray()), kept);
        const auto exported = b.get(QStringLiteral("/api/account/export"));
        QCOMPARE(exported.status, 200);
        QCOMPARE(described(exported.json["exams"].toArray()), kept);
    }

    // A goal of 10 and an unknown time zone are each refused when sent alone, then valid values
    // are accepted together. The layout is read back to show that its content is kept.
    void preferencesAreChecked()
    {
        auto c = signedIn();
        QVERIFY(c);
        QCOMPARE(c->json("PATCH", QStringLiteral("/api/preferences"), { { "weeklyFocusGoal", 10 } }).status, 400);
        QCOMPARE(c->json("PATCH", QStringLiteral("/api/preferences"), { { "timezone", "Mars/Olympus" } }).status, 400);
        QCOMPARE(c->json("PATCH", QStringLiteral("/api/preferences"),
                      { { "weeklyFocusGoal", 600 }, { "timezone", "Europe/Berlin" },
                          { "todayLayout", QJsonObject { { "note", "hi" } } } })
                     .status,
            200);
        const auto read = c->get(QStringLiteral("/api/preferences"));
        QCOMPARE(read.json["weeklyFocusGoal"].toInteger(), 600);
        QCOMPARE(read.json["todayLayout"].toObject()["note"].toString(), QStringLiteral("hi"));
    }

    // Preferences sent late carry the time of their change: a later change of another device
    // stands against them and comes back in the answer; the same device's own, or one sent without
    // a time, replaces what is held as before.
    void preferencesKeepTheLaterChange_data()
    {
        // The first device, A, always sets 420, and the second change is to 390. The kept column
        // is thus 420 where the first stands and 390 where the second replaces it.
        QTest::addColumn<QString>("secondDevice");
        QTest::addColumn<QJsonValue>("secondChangedAgo"); // ms before now; undefined: none sent
        QTest::addColumn<qint64>("kept");
        QTest::newRow("an earlier change of another device, sent late")
            << QStringLiteral("B") << QJsonValue(60000) << qint64(420);
        QTest::newRow("an earlier change of the same device")
            << QStringLiteral("A") << QJsonValue(60000) << qint64(390);
        QTest::newRow("another device without a change time")
            << QStringLiteral("B") << QJsonValue(QJsonValue::Undefined) << qint64(390);
    }
    // Sends A's change without a time, so it counts from its arrival, then the second change with
    // a time reckoned back from the fixture's clock. With 60000 it is a minute older than A's.
    void preferencesKeepTheLaterChange()
    {
        QFETCH(QString, secondDevice);
        QFETCH(QJsonValue, secondChangedAgo);
        QFETCH(qint64, kept);
        auto c = signedIn();
        QVERIFY(c);
        const double now = std::floor(m_f->clock.now().unixMs());
        QCOMPARE(
            c->json("PATCH", QStringLiteral("/api/preferences"), { { "weeklyFocusGoal", 420 }, { "deviceId", "A" } })
                .status,
            200);
        QJsonObject late { { "weeklyFocusGoal", 390 }, { "deviceId", secondDevice } };
        // An undefined value means that the member is left out of the body entirely, which is how
        // a sender without change times looks to the service.
        if (!secondChangedAgo.isUndefined())
            late.insert("changedAtMs", now - secondChangedAgo.toDouble());
        const auto answer = c->json("PATCH", QStringLiteral("/api/preferences"), late);
        // A change that loses is not an error: the answer is still 200, and the sender learns from
        // the value in it that another one is held.
        QCOMPARE(answer.status, 200);
        QCOMPARE(answer.json["weeklyFocusGoal"].toInteger(), kept);
        QCOMPARE(c->get(QStringLiteral("/api/preferences")).json["weeklyFocusGoal"].toInteger(), kept);
    }

    // The timer begins as idle, and after a save the answer must name the device that sent the
    // state and its elapsed time, so that other devices can carry on from it. A runtime that is
    // not an object is refused.
    void runtimeKeepsTheSender()
    {
        auto c = signedIn();
        QVERIFY(c);
        QCOMPARE(c->get(QStringLiteral("/api/focus-runtime")).json["runtime"].toObject()["status"].toString(),
            QStringLiteral("idle"));
        const QJsonObject body { { "commandRequestId", "C1" }, { "deviceId", "DEVICE-A" }, { "elapsedMs", 60000 },
            { "runtime", QJsonObject { { "status", "paused" }, { "mode", "focus" }, { "targetMinutes", 25 } } } };
        QCOMPARE(c->json("PUT", QStringLiteral("/api/focus-runtime"), body).status, 200);
        const auto read = c->get(QStringLiteral("/api/focus-runtime"));
        QCOMPARE(read.json["sync"].toObject()["deviceId"].toString(), QStringLiteral("DEVICE-A"));
        QCOMPARE(read.json["sync"].toObject()["elapsedMs"].toDouble(), 60000.0);
        QVERIFY(read.json["serverTimeMs"].isDouble());
        QCOMPARE(c->json("PUT", QStringLiteral("/api/focus-runtime"), { { "runtime", 5 } }).status, 400);
    }

    // A state sent late carries the time of its change: a later change of another device stands
    // against it, and the sender hears that change in the answer. A change time from a clock that
    // ran ahead counts as the arrival; without one, arrival order holds as before.
    void runtimeKeepsTheLaterChange_data()
    {
        // The first state is always from A, running, changed 1,000 ms before now. Each row gives
        // the second state's device and age, then which device's state is held and how many
        // milliseconds before now it is stamped.
        QTest::addColumn<QString>("secondDevice");
        QTest::addColumn<QJsonValue>("secondChangedAgo"); // ms before now; undefined: none sent
        QTest::addColumn<QString>("kept");
        QTest::addColumn<double>("keptChangedAgo");
        const QJsonValue none(QJsonValue::Undefined);
        const QString a = QStringLiteral("A");
        const QString b = QStringLiteral("B");
        QTest::newRow("an earlier change of another device, sent late") << b << QJsonValue(60000) << a << 1000.0;
        QTest::newRow("a later change of another device") << b << QJsonValue(500) << b << 500.0;
        QTest::newRow("another device without a change time") << b << none << b << 0.0;
        // A negative age puts the change an hour ahead of the service's clock. It is cut back to
        // the moment of arrival, hence an age of 0; kept as sent, it would beat all other changes
        // for the next hour.
        QTest::newRow("a change time ahead of the service's clock") << b << QJsonValue(-3600000) << b << 0.0;
        // Stamped after the state it replaces, as every state is.
        QTest::newRow("an earlier state of the same device") << a << QJsonValue(60000) << a << 999.0;
        // On equal times the state that arrives later wins. Both were changed 1,000 ms ago, and
        // the new one is stamped 1 ms after the one it replaces, which gives 999.
        QTest::newRow("another device's change at the same time") << b << QJsonValue(1000) << b << 999.0;
    }
    // Sets the running state from A, sends the second as paused, and checks both the answer to it
    // and a later read. Expected times are exact, so the test needs the fixture's clock to stand
    // still between its requests.
    void runtimeKeepsTheLaterChange()
    {
        QFETCH(QString, secondDevice);
        QFETCH(QJsonValue, secondChangedAgo);
        QFETCH(QString, kept);
        QFETCH(double, keptChangedAgo);
        auto c = signedIn();
        QVERIFY(c);
        // Fractions of a millisecond are dropped, so that the times sent and the times expected
        // are whole numbers that a double holds exactly.
        const double now = std::floor(m_f->clock.now().unixMs());
        const auto body = [&](const QString& device, const QString& status, const QJsonValue& ago) {
            QJsonObject b { { "deviceId", device }, { "elapsedMs", 0 },
                { "runtime", QJsonObject { { "status", status }, { "mode", "focus" } } } };
            if (!ago.isUndefined())
                b.insert("changedAtMs", now - ago.toDouble());
            return b;
        };
        QCOMPARE(c->json("PUT", QStringLiteral("/api/focus-runtime"), body("A", "running", 1000)).status, 200);
        const auto answer
            = c->json("PUT", QStringLiteral("/api/focus-runtime"), body(secondDevice, "paused", secondChangedAgo));
        QCOMPARE(answer.status, 200);
        // The device alone does not tell which state is held when both came from A. Running is
        // expected only if A is held against another device; in the row where A sends both, its
        // second state must have won, so paused is expected.
        const QString keptStatus = kept == QLatin1String("A") && secondDevice != kept ? "running" : "paused";
        for (const QJsonObject& state : { answer.json, c->get(QStringLiteral("/api/focus-runtime")).json }) {
            QCOMPARE(state["sync"].toObject()["deviceId"].toString(), kept);
            // Whole milliseconds: a fuzzy compare of doubles this large cannot tell one apart.
            QCOMPARE(qint64(state["sync"].toObject()["changedAtMs"].toDouble()), qint64(now - keptChangedAgo));
            QCOMPARE(state["runtime"].toObject()["status"].toString(), keptStatus);
        }
        // A change time that is not a number refuses the request. Ignoring it would silently treat
        // the state as changed on arrival.
        QCOMPARE(c->json("PUT", QStringLiteral("/api/focus-runtime"),
                      QJsonObject { { "changedAtMs", "soon" }, { "runtime", QJsonObject {} } })
                     .status,
            400);
    }

    // Before any device has set the timer, its idle state is older than any change.
    void runtimeUnsetIsOlderThanAnyChange()
    {
        auto c = signedIn();
        QVERIFY(c);
        const auto read = c->get(QStringLiteral("/api/focus-runtime"));
        QCOMPARE(read.json["runtime"].toObject()["status"].toString(), QStringLiteral("idle"));
        const QJsonValue changed = read.json["sync"].toObject()["changedAtMs"];
        // Checked before the value, because a member that was missing would also read as 0.0 and
        // let the next comparison pass.
        QVERIFY(changed.isDouble());
        QCOMPARE(changed.toDouble(), 0.0);
    }
};

// Supplies a main() with a QCoreApplication, so the event loop that the requests need is there and
// no display is. The generated file included after it holds the meta-object code, which must be
// part of this source because the class is declared here and not in a header.
QTEST_GUILESS_MAIN(TestServiceNotes)
#include "TestServiceNotes.moc"
