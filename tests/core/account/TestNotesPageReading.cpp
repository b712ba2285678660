// The notebook pull reads the service's notes page an entry at a time. Whatever shape the page
// has, the merge is the one a whole read gives: the list under "notes", else under "notebooks";
// a page that is not JSON anywhere, even in its last entry, merges nothing at all.
#include "../cloud/ScriptedServer.h"
#include "ExchangeHarness.h"
#include "account/LibrarySync.h"
#include "account/NotebookSync.h"
#include "notes/CloudNotePayload.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace kavori;

namespace {

// A notebook as the service lists it, as compact JSON text.
QByteArray listed(const QString& id, const QString& title)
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
    QJsonObject o { { QStringLiteral("noteId"), id }, { QStringLiteral("revision"), 3 },
        { QStringLiteral("updatedAt"), QStringLiteral("2025-01-01T00:00:00.000Z") }, { QStringLiteral("title"), title } };
    o.insert(QStringLiteral("document"), buildCloudNotePayload(n, {}).value(QStringLiteral("document")));
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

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
        test::ScriptedServer server;
        QString error;
        QVERIFY2(server.start(&error), qPrintable(error));
        server.onJson(QStringLiteral("/api/notes/library"), 200, R"({"library":{"fields":{}}})");
        server.onJson(QStringLiteral("/api/notes"), 200, page);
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
        QCOMPARE(server.seenFor(QStringLiteral("/api/notes")).size(), 1);
        QCOMPARE(idsIn(ws), merged);
        // Each entry is read whole: its pages and ink come through.
        for (const Notebook& n : ws.data().notebooks) {
            QCOMPARE(n.pages.size(), size_t(1));
            QCOMPARE(n.pages.front().typedText, std::optional(QStringLiteral("Text of ") + n.title));
            QCOMPARE(n.pages.front().strokes.size(), size_t(1));
            QCOMPARE(n.pages.front().strokes.front().points.size(), size_t(2));
        }
    }
};

QTEST_GUILESS_MAIN(TestNotesPageReading)
#include "TestNotesPageReading.moc"
