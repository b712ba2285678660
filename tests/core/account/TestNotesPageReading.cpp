// The notebook pull reads the service's notes page an entry at a time. Whatever shape the page
// has, the merge is the one a whole read gives: the list under "notes", else under "notebooks";
// a page that is not JSON anywhere, even in its last entry, merges nothing at all.
#include "ExchangeHarness.h"
#include "core/account/LibrarySync.h"
#include "core/account/NotebookSync.h"
#include "core/notes/CloudNotePayload.h"
#include "tests/support/ScriptedServer.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace kavori;

namespace {

// The service's document of a notebook with one page of text and one stroke.
QJsonObject documentOf(const QString& id, const QString& title)
{
    Notebook n;
    n.id = id;
    n.title = title;
    n.cover = QStringLiteral("olive");
    n.updatedAt = Instant { 757382400.0 };
    n.pages.push_back(NotePage::defaultPage());
    n.pages.front().typedText = QStringLiteral("Text of ") + title;
    n.pages.front().strokes.push_back(InkStroke::make(QStringLiteral("s1"), QStringLiteral("pen"),
        QStringLiteral("#1F2A44"), 0.002, std::nullopt, { { 0.1, 0.2, 0.5 }, { 0.15, 0.25, 0.6 } }));
    return buildCloudNotePayload(n, {}).value(QStringLiteral("document")).toObject();
}

QByteArray compact(const QJsonValue& v)
{
    return v.isArray() ? QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact)
                       : QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact);
}

// A notebook as the service lists it, as compact JSON text.
QByteArray listed(const QString& id, const QString& title)
{
    QJsonObject o { { QStringLiteral("noteId"), id }, { QStringLiteral("revision"), 3 },
        { QStringLiteral("updatedAt"), QStringLiteral("2025-01-01T00:00:00.000Z") },
        { QStringLiteral("title"), title } };
    o.insert(QStringLiteral("document"), documentOf(id, title));
    return compact(o);
}

// A notebook sync against a scripted service that answers the notes list with the given page.
struct Pull {
    test::ScriptedServer server;
    bool started = false;
    test::FakeClock clock;
    test::RecordingNetwork network;
    std::unique_ptr<CloudAPI> api;
    Workspace ws { std::nullopt, clock };
    SessionLink link;
    std::unique_ptr<LibrarySync> library;
    std::unique_ptr<NotebookSync> notes;

    explicit Pull(const QByteArray& page)
    {
        QString error;
        started = server.start(&error);
        server.onJson(QStringLiteral("/api/notes/library"), 200, R"({"library":{"fields":{}}})");
        server.onJson(QStringLiteral("/api/notes"), 200, page);
        network.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
        api = std::make_unique<CloudAPI>(server.origin(), &network, std::make_shared<test::InMemorySessionVault>(),
            CloudEnvironment { &clock, nullptr, server.authorities(), QStringLiteral("1.0.0") });
        link.userID = [] { return std::optional<QString>(QStringLiteral("u1")); };
        link.generation = [] { return quint64(1); };
        library = std::make_unique<LibrarySync>(*api, ws, clock, link);
        notes = std::make_unique<NotebookSync>(*api, ws, clock, *library, link);
    }
};

QStringList idsIn(const Workspace& ws)
{
    QStringList ids;
    for (const Notebook& n : ws.data().notebooks)
        ids.append(n.id);
    return ids;
}

} // namespace

class TestNotesPageReading : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pageIsMergedAsAWholeReadWould_data()
    {
        const QByteArray a = listed(QStringLiteral("nb-a"), QStringLiteral("Algebra"));
        const QByteArray b = listed(QStringLiteral("nb-b"), QStringLiteral("Biology"));
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QStringList>("merged");
        const QStringList both { QStringLiteral("nb-a"), QStringLiteral("nb-b") };
        QTest::newRow("notes") << "{\"notes\":[" + a + "," + b + "],\"page\":1,\"hasMore\":false}" << both;
        QTest::newRow("spaces and a byte order mark")
            << "\xEF\xBB\xBF { \"page\" : 1 ,\n \"notes\" : [ " + a + " ,\n " + b + " ] }" << both;
        QTest::newRow("an older service's notebooks") << "{\"notebooks\":[" + a + "," + b + "]}" << both;
        QTest::newRow("notes first when both are there")
            << "{\"notebooks\":[" + b + "],\"notes\":[" + a + "]}" << QStringList { QStringLiteral("nb-a") };
        QTest::newRow("notes not a list of objects: notebooks")
            << "{\"notes\":[1,2],\"notebooks\":[" + b + "]}" << QStringList { QStringLiteral("nb-b") };
        QTest::newRow("an escaped key") << "{\"no\\u0074es\":[" + a + "]}" << QStringList { QStringLiteral("nb-a") };
        QTest::newRow("an empty list") << QByteArray("{\"notes\":[]}") << QStringList();
        // Nothing is merged from a page that is not JSON, however far the fault lies.
        QTest::newRow("last entry not JSON")
            << "{\"notes\":[" + a + ",{\"noteId\":\"nb-b\",\"title\":}]}" << QStringList();
        QTest::newRow("member after the list not JSON") << "{\"notes\":[" + a + "],\"page\":tru}" << QStringList();
        QTest::newRow("cut off") << "{\"notes\":[" + a + "," + b.left(b.size() / 2) << QStringList();
        QTest::newRow("no list") << QByteArray("{\"page\":1}") << QStringList();
        QTest::newRow("a list at the top") << "[" + a + "]" << QStringList();
    }

    void pageIsMergedAsAWholeReadWould()
    {
        QFETCH(QByteArray, page);
        QFETCH(QStringList, merged);
        Pull pull(page);
        QVERIFY(pull.started);
        const Workspace& ws = pull.ws;
        test::await(pull.notes->pullNotebooks());
        QCOMPARE(pull.server.seenFor(QStringLiteral("/api/notes")).size(), 1);
        QCOMPARE(idsIn(ws), merged);
        // Each entry is read whole: its pages and ink come through.
        for (const Notebook& n : ws.data().notebooks) {
            QCOMPARE(n.pages.size(), size_t(1));
            QCOMPARE(n.pages.front().typedText, std::optional(QStringLiteral("Text of ") + n.title));
            QCOMPARE(n.pages.front().strokes.size(), size_t(1));
            QCOMPARE(n.pages.front().strokes.front().points.size(), qsizetype(2));
        }
    }

    // A service that ignores the page number answers page 2 with page 1 again: the pull sees the
    // same page, stops there and merges the notebooks once.
    void pageNumberIgnoredEndsTheReading()
    {
        const QByteArray a = listed(QStringLiteral("nb-a"), QStringLiteral("Algebra"));
        Pull pull("{\"hasMore\":true,\"notes\":[" + a + "],\"page\":1}");
        QVERIFY(pull.started);
        test::await(pull.notes->pullNotebooks());
        QCOMPARE(pull.server.seenFor(QStringLiteral("/api/notes")).size(), 2);
        QCOMPARE(idsIn(pull.ws), QStringList { QStringLiteral("nb-a") });
    }

    // A later page that no longer says whether more follow (a proxy's empty answer) may have cut
    // the list short: the next pass reads the list again instead of taking the first page's tag
    // for the whole list. A list that ends as it says keeps its tag.
    void aListCutShortIsReadAgain_data()
    {
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<bool>("tagKept");
        const QByteArray b = listed(QStringLiteral("nb-b"), QStringLiteral("Biology"));
        QTest::newRow("ends as it says") << "{\"hasMore\":false,\"notes\":[" + b + "],\"page\":2}" << true;
        QTest::newRow("page 2 empty, saying nothing") << QByteArray(R"({"notes":[]})") << false;
    }

    void aListCutShortIsReadAgain()
    {
        QFETCH(QByteArray, second);
        QFETCH(bool, tagKept);
        const QByteArray first = "{\"hasMore\":true,\"notes\":["
            + listed(QStringLiteral("nb-a"), QStringLiteral("Algebra")) + "],\"page\":1}";
        Pull pull(first);
        QVERIFY(pull.started);
        pull.server.handler = [&](const test::ScriptedServer::Seen& s) -> test::ScriptedServer::Reply {
            if (s.target.startsWith(QLatin1String("/api/notes/library")))
                return { 200, R"({"library":{"fields":{}}})", { { "Content-Type", "application/json" } } };
            const bool pageTwo = s.target.contains(QLatin1String("page=2"));
            return { 200, pageTwo ? second : first,
                { { "Content-Type", "application/json" }, { "ETag", pageTwo ? "\"p2\"" : "\"p1\"" } } };
        };
        test::await(pull.notes->pullNotebooks());
        QVERIFY(idsIn(pull.ws).contains(QStringLiteral("nb-a")));
        pull.server.seen.clear();
        test::await(pull.notes->pullNotebooks());
        const QList<test::ScriptedServer::Seen> lists = pull.server.seenFor(QStringLiteral("/api/notes"));
        QVERIFY(!lists.isEmpty());
        QCOMPARE(lists.first().header("If-None-Match"), tagKept ? QByteArray("\"p1\"") : QByteArray());
    }

    // A notebook held here with content keeps its own pages, however the entry carries the
    // service's; every other field still comes from the entry, and a notebook held empty or not
    // at all takes the entry's pages from wherever they stand.
    void heldPagesStayAndTheRestIsRead_data()
    {
        const QJsonObject doc = documentOf(QStringLiteral("nb-a"), QStringLiteral("Algebra"));
        const QByteArray pages = compact(doc.value(QStringLiteral("pages")));
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("cover");
        QTest::addColumn<bool>("entryHasPages");
        const std::pair<const char*, QByteArray> shapes[] = {
            { "document", "{\"noteId\":\"nb-a\",\"document\":" + compact(doc) + "}" },
            { "document repeated, the last holds",
                "{\"noteId\":\"nb-a\",\"document\":{\"title\":\"Stale\",\"pages\":[]},\"document\":" + compact(doc)
                    + "}" },
            { "pages beside the document", "{\"noteId\":\"nb-a\",\"title\":\"Algebra\",\"pages\":" + pages + "}" },
            { "document not an object",
                "{\"noteId\":\"nb-a\",\"title\":\"Algebra\",\"document\":\"gone\",\"pages\":" + pages + "}" },
            { "pages not a list", "{\"noteId\":\"nb-a\",\"title\":\"Algebra\",\"document\":{\"pages\":7}}" },
        };
        for (const auto& [shape, entry] : shapes) {
            const bool fromDocument
                = QByteArray(shape).startsWith("document") && QByteArray(shape) != "document not an object";
            for (const char* held : { "with content", "empty", "not held" })
                QTest::addRow("%s, %s", shape, held)
                    << entry << QString::fromLatin1(held)
                    << (fromDocument ? QStringLiteral("olive") : QStringLiteral("terracotta"))
                    << (QByteArray(shape) != "pages not a list");
        }
    }

    void heldPagesStayAndTheRestIsRead()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QString, held);
        QFETCH(QString, cover);
        QFETCH(bool, entryHasPages);
        Pull pull("{\"notes\":[" + entry + "," + listed(QStringLiteral("nb-b"), QStringLiteral("Biology")) + "]}");
        QVERIFY(pull.started);
        if (held != u"not held") {
            Notebook local;
            local.id = QStringLiteral("nb-a");
            local.title = QStringLiteral("Old title");
            local.cover = QStringLiteral("slate");
            local.pages.push_back(NotePage::defaultPage());
            if (held == u"with content")
                local.pages.front().typedText = QStringLiteral("Mine");
            pull.ws.editData([&](WorkspaceSnapshot& d) { d.notebooks.push_back(local); });
        }
        test::await(pull.notes->pullNotebooks());
        const std::vector<Notebook>& notebooks = pull.ws.data().notebooks;
        QCOMPARE(idsIn(pull.ws), (QStringList { QStringLiteral("nb-a"), QStringLiteral("nb-b") }));
        const Notebook& a = notebooks[0];
        QCOMPARE(a.title, QStringLiteral("Algebra"));
        QCOMPARE(a.cover, cover);
        QCOMPARE(a.pages.size(), size_t(1));
        if (held == u"with content") {
            QCOMPARE(a.pages.front().typedText, std::optional(QStringLiteral("Mine")));
            QVERIFY(a.pages.front().strokes.empty());
        } else if (entryHasPages) {
            QCOMPARE(a.pages.front().typedText, std::optional(QStringLiteral("Text of Algebra")));
            QCOMPARE(a.pages.front().strokes.size(), size_t(1));
        } else {
            QCOMPARE(a.pages.front().typedText, std::optional<QString>());
            QVERIFY(a.pages.front().strokes.empty());
        }
        // The next entry is read whole after one whose pages were left out.
        QCOMPARE(notebooks[1].pages.front().typedText, std::optional(QStringLiteral("Text of Biology")));
        QCOMPARE(notebooks[1].pages.front().strokes.size(), size_t(1));
    }
};

QTEST_GUILESS_MAIN(TestNotesPageReading)
#include "TestNotesPageReading.moc"
