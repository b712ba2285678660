// The notebook calls beside the sync (page history, shared notebooks, share links, reading
// places): how each reads the service's replies, and what each sends to a scripted HTTPS server.
#include "core/kit/Json.h"
#include "tests/support/RunTask.h"
#include "tests/support/ScriptedCloud.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace kavori;
using kavori::test::run;
using Reply = test::ScriptedServer::Reply;

namespace {

// Gives the reply text of a table row the shape the CloudAPI readers take. QJsonDocument::fromJson
// yields a null document for text that is not JSON, so neither check below holds and the text
// itself comes back as a string value. The row "plain" therefore reaches readShareLink as a
// string, neither object nor list.
QJsonValue parse(const QString& json)
{
    const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8());
    if (doc.isArray())
        return doc.array();
    if (doc.isObject())
        return doc.object();
    return QJsonValue(json); // a reply that is not JSON at all
}

// Text that is no JSON object gives an empty object, so a wrong body shows up as a failed
// comparison. Comparing objects instead of bytes also makes the order of the members irrelevant.
QJsonObject parseObject(const QByteArray& json)
{
    return QJsonDocument::fromJson(json).object();
}

// One version as "id|savedAt|summary", so a table row states a whole list in one string.
QStringList describe(const std::vector<NotePageVersion>& versions)
{
    QStringList out;
    for (const NotePageVersion& v : versions)
        out << v.id + u'|' + v.savedAt + u'|' + v.summary;
    return out;
}

// The six fields come in a fixed order: id, title, owner id, owner name, cover, time. A missing
// time is written as "-", which keeps it apart from an empty one. "d|||Collaborator|terracotta|-"
// thus means id d, an empty title, an empty owner id and no time.
QStringList describe(const std::vector<SharedNotebookSummary>& shared)
{
    QStringList out;
    for (const SharedNotebookSummary& s : shared)
        out << QStringList { s.id, s.title, s.ownerId, s.ownerName, s.cover, s.updatedAt.value_or(QStringLiteral("-")) }
                   .join(u'|');
    return out;
}

QStringList describe(const std::vector<DocumentReadingPlace>& places)
{
    QStringList out;
    for (const DocumentReadingPlace& p : places)
        out << p.noteId + u'|' + QString::number(p.page);
    return out;
}

// Carries an explicit port, so the links expected in shareLinkIsRead_data also show that the port
// survives when a link is built from the origin.
const QUrl origin(QStringLiteral("https://kavori.example:8443"));

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills a table first, and the
// slot of the same name without the suffix then runs once per row. The request tests go through
// m_cloud; the reader tests call static CloudAPI functions and need no server reply.
class TestCloudNotes : public QObject {
    Q_OBJECT
    test::ScriptedCloud m_cloud;

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each row of a table. The tests
    // count the requests the server has seen, usually expecting exactly one, so requests left from
    // an earlier row would break them. When the check fails, Qt Test skips the test body for that
    // row.
    void init() { QVERIFY(m_cloud.reset()); }

    // --- requests ----------------------------------------------------------------------------

    void historyQueryIsEncoded_data()
    {
        // The columns are QString although the rows stream plain literals: Qt Test converts a C
        // string to QString when it is added to a row. A column declared with another type would
        // not match the stored data.
        QTest::addColumn<QString>("noteId");
        QTest::addColumn<QString>("pageId");
        QTest::addColumn<QString>("path");
        QTest::newRow("plain") << "n-1"
                               << "p3"
                               << "/api/notes/history?id=n-1&page=p3";
        QTest::newRow("empty page asks for p1") << "n"
                                                << ""
                                                << "/api/notes/history?id=n&page=p1";
        // A page of white space only counts as empty, so it also becomes p1.
        QTest::newRow("blank page asks for p1") << "n"
                                                << " \n\t"
                                                << "/api/notes/history?id=n&page=p1";
        // The blank test decides only whether p1 is used; the value sent is not trimmed. " p 2 "
        // keeps its three spaces, each as %20.
        QTest::newRow("spaces around a page are kept") << "n"
                                                       << " p 2 "
                                                       << "/api/notes/history?id=n&page=%20p%202%20";
        // Every delimiter must be escaped or it would change the structure of the query: a raw &
        // would start a new parameter and a raw # would end the query. The space becomes %20, not
        // a plus sign, and a real plus becomes %2B, so the two stay distinct.
        QTest::newRow("delimiters in the id") << "a/b?c&d e=f#g+h"
                                              << "p"
                                              << "/api/notes/history?id=a%2Fb%3Fc%26d%20e%3Df%23g%2Bh&page=p";
        // The page value "x&page=y" stays one value, because its & and = are escaped and cannot
        // add a second page parameter.
        QTest::newRow("unreserved stay") << "Az09-._~"
                                         << "x&page=y"
                                         << "/api/notes/history?id=Az09-._~&page=x%26page%3Dy";
        // One character becomes two escapes, since é is the two bytes C3 A9 in UTF-8.
        QTest::newRow("non-ASCII as UTF-8") << QString::fromUtf8("é") << "p"
                                            << "/api/notes/history?id=%C3%A9&page=p";
    }
    // Checks the path twice: as noteHistoryPath builds it, and as the request target the server
    // receives. The second check catches any decoding or double encoding between building the path
    // and sending it.
    void historyQueryIsEncoded()
    {
        QFETCH(QString, noteId);
        QFETCH(QString, pageId);
        QFETCH(QString, path);
        QCOMPARE(CloudAPI::noteHistoryPath(noteId, pageId), path);
        // And the request leaves with the query exactly as built.
        m_cloud.server.onJson(QStringLiteral("/api/notes/history"), 200, R"({"versions":[]})");
        QVERIFY(run(m_cloud.api->fetchNoteHistory(noteId, pageId)));
        // The lookup is by path without the query, while target includes the query and can be
        // compared with the full expected path.
        const auto seen = m_cloud.server.seenFor(QStringLiteral("/api/notes/history"));
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.first().method, QByteArray("GET"));
        QCOMPARE(seen.first().target, path);
    }

    // Only the exact text "write" asks for write access. Any difference in case or spacing, an
    // empty role or an unknown one falls back to "read", so a mistaken role never grants more than
    // reading.
    void shareLinkRole_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("sent");
        QTest::newRow("write") << "write"
                               << "write";
        QTest::newRow("read") << "read"
                              << "read";
        QTest::newRow("letter case differs") << "Write"
                                             << "read";
        QTest::newRow("space around") << " write"
                                      << "read";
        QTest::newRow("empty") << ""
                               << "read";
        QTest::newRow("anything else") << "admin"
                                       << "read";
    }
    // The reply carries a url, so the call must return it as it is. The request body is compared
    // as a whole object, which means an additional member would fail the test as well as a missing
    // one.
    void shareLinkRole()
    {
        QFETCH(QString, role);
        QFETCH(QString, sent);
        m_cloud.server.onJson(QStringLiteral("/api/notes/share"), 200, "{\"url\":\"https://x.example/s/1\"}");
        const CloudResult<QString> link = run(m_cloud.api->createShareLink(QStringLiteral("n 1"), role));
        QVERIFY(link);
        QCOMPARE(*link, QStringLiteral("https://x.example/s/1"));
        const auto seen = m_cloud.server.seenFor(QStringLiteral("/api/notes/share"));
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.first().method, QByteArray("POST"));
        // The extra parentheses around the QJsonObject are required: the preprocessor does not
        // treat braces as grouping, so the commas inside would otherwise split the macro's
        // arguments.
        QCOMPARE(parseObject(seen.first().body),
            (QJsonObject { { "noteId", "n 1" }, { "action", "link" }, { "role", sent } }));
    }

    // The page sent is held within 0 to 1999: 2000 and 2500 both become 1999, and -1 becomes 0.
    // The caller gets no error for a page outside the range.
    void readingPlaceBody_data()
    {
        QTest::addColumn<qint64>("page");
        QTest::addColumn<qint64>("sent");
        // The qint64 casts matter because Qt Test requires the stored type to equal the column
        // type; a bare 7 would be stored as int.
        QTest::newRow("inside") << qint64(7) << qint64(7);
        QTest::newRow("largest") << qint64(1999) << qint64(1999);
        QTest::newRow("one past the largest") << qint64(2000) << qint64(1999);
        QTest::newRow("far past") << qint64(2500) << qint64(1999);
        QTest::newRow("negative") << qint64(-1) << qint64(0);
    }
    // Compares the body byte for byte, unlike the other body checks here, because parsing would
    // hide how the numbers are written. The time 1700000000123 has to appear with all thirteen
    // digits. This also fixes the member order as at, noteId, page.
    void readingPlaceBody()
    {
        QFETCH(qint64, page);
        QFETCH(qint64, sent);
        m_cloud.server.onJson(QStringLiteral("/api/notes/places"), 200, "{}");
        QVERIFY(run(m_cloud.api->saveReadingPlace(QStringLiteral("n"), page, qint64(1700000000123))));
        const auto seen = m_cloud.server.seenFor(QStringLiteral("/api/notes/places"));
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.first().method, QByteArray("PUT"));
        QVERIFY(seen.first().header("Content-Type").startsWith("application/json"));
        // Written as integers, never in exponent form.
        QCOMPARE(seen.first().body,
            QByteArray(R"({"at":1700000000123,"noteId":"n","page":)") + QByteArray::number(sent) + "}");
    }

    // Leaves out the time argument, so saveReadingPlace has to take it from the clock that m_cloud
    // supplies. Setting that clock by hand makes the expected value exact.
    void readingPlaceWithoutTimeSendsTheClocksMilliseconds()
    {
        // The fraction shows that the time is rounded to the nearest millisecond: 1700000000456.6
        // is sent as 1700000000457, where truncation would give 456 at the end.
        m_cloud.clock.setWallClock(Instant::fromUnixMs(1700000000456.6));
        // A 204 with an empty body must count as success, so the call cannot insist on a JSON
        // reply.
        m_cloud.server.onJson(QStringLiteral("/api/notes/places"), 204, "");
        QVERIFY(run(m_cloud.api->saveReadingPlace(QStringLiteral("n"), 3)));
        const auto seen = m_cloud.server.seenFor(QStringLiteral("/api/notes/places"));
        QCOMPARE(seen.size(), 1);
        QCOMPARE(parseObject(seen.first().body)["at"].toInteger(), qint64(1700000000457));
    }

    void listsAreFetchedWithPlainGets()
    {
        m_cloud.server.onJson(QStringLiteral("/api/notes/shared"), 200,
            R"({"notes":[{"noteId":"a","title":"A","ownerId":"o","ownerName":"Ann","updatedAt":"t"}]})");
        m_cloud.server.onJson(QStringLiteral("/api/notes/places"), 200, R"({"places":[{"noteId":"a","page":4}]})");
        const CloudResult<std::vector<SharedNotebookSummary>> shared = run(m_cloud.api->fetchSharedNotebooks());
        QVERIFY(shared);
        // The reply names no cover, so "terracotta" here is the default the reader fills in.
        QCOMPARE(describe(*shared), QStringList { "a|A|o|Ann|terracotta|t" });
        const CloudResult<std::vector<DocumentReadingPlace>> places = run(m_cloud.api->fetchReadingPlaces());
        QVERIFY(places);
        QCOMPARE(describe(*places), QStringList { "a|4" });
        // Counts all requests on any path, not those of one path, so an additional request
        // anywhere would be noticed.
        QCOMPARE(m_cloud.server.seen.size(), 2);
        for (const auto& seen : m_cloud.server.seen) {
            QCOMPARE(seen.method, QByteArray("GET"));
            QVERIFY(seen.body.isEmpty());
            QVERIFY(!seen.target.contains(u'?'));
        }
    }

    // Each call passes the service's refusal on as it came, without a retry.
    void refusalsPassThrough_data()
    {
        // The number selects a case in the switch of refusalsPassThrough. A new call needs a row
        // and a case with the same number; without the case no error is recorded and the test
        // fails.
        QTest::addColumn<int>("call");
        QTest::addColumn<QString>("path");
        QTest::newRow("history") << 0 << "/api/notes/history";
        QTest::newRow("shared") << 1 << "/api/notes/shared";
        QTest::newRow("share link") << 2 << "/api/notes/share";
        QTest::newRow("places") << 3 << "/api/notes/places";
        QTest::newRow("save place") << 4 << "/api/notes/places";
    }
    void refusalsPassThrough()
    {
        QFETCH(int, call);
        QFETCH(QString, path);
        m_cloud.server.onJson(path, 403, R"({"error":"You can only read this notebook."})");
        std::optional<CloudError> error;
        // A generic lambda, because the calls return CloudResult with different value types. It
        // copies the error out, so the checks after the switch can be shared by every case.
        auto keep = [&](const auto& result) {
            if (!result)
                error = result.error();
        };
        switch (call) {
        case 0:
            keep(run(m_cloud.api->fetchNoteHistory(QStringLiteral("n"), QStringLiteral("p"))));
            break;
        case 1:
            keep(run(m_cloud.api->fetchSharedNotebooks()));
            break;
        case 2:
            keep(run(m_cloud.api->createShareLink(QStringLiteral("n"), QStringLiteral("read"))));
            break;
        case 3:
            keep(run(m_cloud.api->fetchReadingPlaces()));
            break;
        case 4:
            keep(run(m_cloud.api->saveReadingPlace(QStringLiteral("n"), 1, qint64(1))));
            break;
        }
        // Fails when the call wrongly reported success, since keep stores something only for a
        // failed result.
        QVERIFY(error);
        const CloudFailure* failure = cloudFailure(*error);
        // QVERIFY leaves the test on a null pointer, so the reads of status and message below are
        // reached only with a failure to read.
        QVERIFY(failure);
        QCOMPARE(failure->status, 403);
        QCOMPARE(failure->message, QStringLiteral("You can only read this notebook."));
        // Exactly one request shows that the refusal was not retried.
        QCOMPARE(m_cloud.server.seenFor(path).size(), 1);
    }

    // --- replies -----------------------------------------------------------------------------

    void historyIsRead_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QStringList>("versions");
        QTest::newRow("full elements")
            << R"({"versions":[{"id":"a","savedAt":"2026-01-02T03:04:05.000Z","summary":"S"}]})"
            << QStringList { "a|2026-01-02T03:04:05.000Z|S" };
        // Each field has its own fallback: versionId for the id, createdAt for the time, and
        // "Saved by" with the name in by for the summary.
        QTest::newRow("fallback members")
            << R"({"versions":[{"versionId":"b","createdAt":"c","by":"Ann"}]})" << QStringList { "b|c|Saved by Ann" };
        QTest::newRow("id wins over versionId, savedAt over createdAt")
            << R"({"versions":[{"id":"a","versionId":"b","savedAt":"s","createdAt":"c"}]})"
            << QStringList { "a|s|Saved version" };
        // A version without a usable id is named after its zero-based position in the whole list,
        // not after a count of the nameless ones. The last element is fifth, hence v-4, although
        // only two before it lacked an id. The id 7 is a number, so it counts as missing and gives
        // v-2.
        QTest::newRow("positions count every element")
            << R"({"versions":[{"id":"x"},{},{"id":7},{"versionId":"y"},{}]})"
            << QStringList { "x||Saved version", "v-1||Saved version", "v-2||Saved version", "y||Saved version",
                   "v-4||Saved version" };
        // A summary that is a string wins even when empty; only a missing one or one of another
        // type moves on to by.
        QTest::newRow("empty summary kept") << R"({"versions":[{"summary":"","by":"Ann"}]})" << QStringList { "v-0||" };
        // An empty by is treated as absent, which avoids a summary ending after "Saved by".
        QTest::newRow("empty by") << R"({"versions":[{"by":""}]})" << QStringList { "v-0||Saved version" };
        QTest::newRow("summary of another type")
            << R"({"versions":[{"summary":3,"by":"Bo"}]})" << QStringList { "v-0||Saved by Bo" };
        // A single element that is not an object disqualifies the whole versions list. Its good
        // element "a" is not kept, and history is read in its place.
        QTest::newRow("versions not all objects, history counts")
            << R"({"versions":[{"id":"a"},1],"history":[{"id":"h"}]})" << QStringList { "h||Saved version" };
        QTest::newRow("versions not a list, history counts")
            << R"({"versions":"x","history":[{"id":"h"}]})" << QStringList { "h||Saved version" };
        // An empty list is still a valid list, so it gives no versions and history is not
        // consulted.
        QTest::newRow("empty versions win") << R"({"versions":[],"history":[{"id":"h"}]})" << QStringList {};
        QTest::newRow("neither") << R"({"items":[{"id":"a"}]})" << QStringList {};
        QTest::newRow("reply is a list") << R"([{"id":"a"}])" << QStringList {};
    }
    void historyIsRead()
    {
        QFETCH(QString, reply);
        QFETCH(QStringList, versions);
        QCOMPARE(describe(CloudAPI::readNoteHistory(parse(reply))), versions);
    }

    void sharedNotebooksAreRead_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QStringList>("shared");
        QTest::newRow("defaults") << R"({"notes":[{"noteId":"a"}]})"
                                  << QStringList { "a|Shared notebook||Collaborator|terracotta|-" };
        // The noteId here is a number, so it is passed over and the string id is used.
        QTest::newRow("id when no noteId")
            << R"({"notes":[{"id":"b","noteId":4}]})" << QStringList { "b|Shared notebook||Collaborator|terracotta|-" };
        // Unlike a page version, a notebook without an id gets no invented one and is dropped,
        // while the rest of the list is still read.
        QTest::newRow("element without an id left out") << R"({"notes":[{"title":"X"},{"noteId":"c","title":"C"}]})"
                                                        << QStringList { "c|C||Collaborator|terracotta|-" };
        QTest::newRow("document title when no top title") << R"({"notes":[{"noteId":"d","document":{"title":"Doc"}}]})"
                                                          << QStringList { "d|Doc||Collaborator|terracotta|-" };
        // The title inside document is used only when the top one is missing. An empty top title
        // is kept, and the default "Shared notebook" does not replace it either.
        QTest::newRow("top title wins, even empty")
            << R"({"notes":[{"noteId":"d","title":"","document":{"title":"Doc"}}]})"
            << QStringList { "d|||Collaborator|terracotta|-" };
        // The colour is matched after trimming and without regard to letter case, so " #3D6B88 "
        // gives blue.
        QTest::newRow("cover from the document colour")
            << R"({"notes":[{"noteId":"e","document":{"coverColor":" #3D6B88 "}}]})"
            << QStringList { "e|Shared notebook||Collaborator|blue|-" };
        // Only the colour inside document decides the cover. Both top members are ignored, even a
        // ready cover name such as "olive".
        QTest::newRow("top cover colour is not read")
            << R"({"notes":[{"noteId":"e","coverColor":"#3d6b88","cover":"olive"}]})"
            << QStringList { "e|Shared notebook||Collaborator|terracotta|-" };
        QTest::newRow("unknown colour") << R"({"notes":[{"noteId":"e","document":{"coverColor":"#000000"}}]})"
                                        << QStringList { "e|Shared notebook||Collaborator|terracotta|-" };
        QTest::newRow("owner and time")
            << R"({"notes":[{"noteId":"f","ownerId":"o1","ownerName":"Ann","updatedAt":"t"}]})"
            << QStringList { "f|Shared notebook|o1|Ann|terracotta|t" };
        // The list in notes holds a number, so it is rejected as a whole and shared is read
        // instead, just as history stands in for versions.
        QTest::newRow("shared member when notes is not a list of objects")
            << R"({"notes":[1],"shared":[{"noteId":"g"}]})"
            << QStringList { "g|Shared notebook||Collaborator|terracotta|-" };
        QTest::newRow("reply order kept") << R"({"notes":[{"noteId":"z"},{"noteId":"a"}]})"
                                          << QStringList { "z|Shared notebook||Collaborator|terracotta|-",
                                                 "a|Shared notebook||Collaborator|terracotta|-" };
        QTest::newRow("not an object") << "[]" << QStringList {};
    }
    void sharedNotebooksAreRead()
    {
        QFETCH(QString, reply);
        QFETCH(QStringList, shared);
        QCOMPARE(describe(CloudAPI::readSharedNotebooks(parse(reply))), shared);
    }

    // The link is chosen in a fixed order: a usable url, then an invite link built from the token,
    // then the notebook's own address. Text that is empty after trimming counts as missing at
    // either of the first two steps.
    void shareLinkIsRead_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("noteId");
        QTest::addColumn<QString>("link");
        // The space inside the url stays as it is: a url from the service is trimmed at its ends
        // but not encoded again.
        QTest::newRow("url unchanged") << "{\"url\":\"https://k.example/invite/x y\",\"token\":\"t\"}"
                                       << "n"
                                       << "https://k.example/invite/x y";
        QTest::newRow("empty url, token") << R"({"url":"","token":"abc-_"})"
                                          << "n"
                                          << "https://kavori.example:8443/invite/abc-_";
        // The doubled backslash leaves an escape for the JSON parser, which turns it into a real
        // line break at the end of the token. Without trimming it would end up encoded in the
        // link.
        QTest::newRow("token with a trailing line break") << "{\"token\":\"abc\\n\"}"
                                                          << "n"
                                                          << "https://kavori.example:8443/invite/abc";
        QTest::newRow("url with a trailing line break") << "{\"url\":\"https://k.example/invite/abc\\r\\n\"}"
                                                        << "n"
                                                        << "https://k.example/invite/abc";
        QTest::newRow("token of white space only") << "{\"token\":\" \\n\"}"
                                                   << "n"
                                                   << "https://kavori.example:8443/notes?id=n";
        // The token is encoded as a single path segment. Its slashes become %2F, so "a/../b?c" can
        // neither climb out of the invite path nor start a query.
        QTest::newRow("token encoded") << R"({"token":"a/../b?c"})"
                                       << "n"
                                       << "https://kavori.example:8443/invite/a%2F..%2Fb%3Fc";
        QTest::newRow("neither") << R"({"ok":true})"
                                 << "n-1"
                                 << "https://kavori.example:8443/notes?id=n-1";
        QTest::newRow("id encoded in the fallback") << R"({"token":""})"
                                                    << "a&b c#"
                                                    << "https://kavori.example:8443/notes?id=a%26b%20c%23";
        QTest::newRow("url of another type") << R"({"url":5})"
                                             << "n"
                                             << "https://kavori.example:8443/notes?id=n";
        QTest::newRow("not an object") << "[\"https://x\"]"
                                       << "n"
                                       << "https://kavori.example:8443/notes?id=n";
        // The helper parse hands this over as a string value, and the reader must still come up
        // with a link.
        QTest::newRow("not JSON") << "plain"
                                  << "n"
                                  << "https://kavori.example:8443/notes?id=n";
    }
    void shareLinkIsRead()
    {
        QFETCH(QString, reply);
        QFETCH(QString, noteId);
        QFETCH(QString, link);
        QCOMPARE(CloudAPI::readShareLink(parse(reply), origin, noteId), link);
    }

    void readingPlacesAreRead_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QStringList>("places");
        QTest::newRow("whole page") << R"({"places":[{"noteId":"a","page":12}]})" << QStringList { "a|12" };
        QTest::newRow("fraction truncated") << R"({"places":[{"noteId":"a","page":3.9}]})" << QStringList { "a|3" };
        // Truncation goes toward zero, and anything below zero ends at 0, so -0.5 and -2 give the
        // same page.
        QTest::newRow("negative fraction") << R"({"places":[{"noteId":"a","page":-0.5}]})" << QStringList { "a|0" };
        QTest::newRow("negative") << R"({"places":[{"noteId":"a","page":-2}]})" << QStringList { "a|0" };
        // Text is not converted to a number. The place is kept with page 0, as when page is
        // missing, because only noteId is required.
        QTest::newRow("page as text") << R"({"places":[{"noteId":"a","page":"4"}]})" << QStringList { "a|0" };
        QTest::newRow("no page") << R"({"places":[{"noteId":"a"}]})" << QStringList { "a|0" };
        // The value is capped at the largest 32-bit signed integer before it is narrowed;
        // converting 1e300 directly would be undefined. The limit of 1999 applies when a place is
        // saved, not when one is read.
        QTest::newRow("far beyond any notebook")
            << R"({"places":[{"noteId":"a","page":1e300}]})" << QStringList { "a|2147483647" };
        QTest::newRow("without noteId left out")
            << R"({"places":[{"page":1},{"noteId":2},{"noteId":"b","page":1}]})" << QStringList { "b|1" };
        // Duplicates are neither merged nor dropped, so code that uses the list has to decide
        // which place counts.
        QTest::newRow("same notebook twice kept in order")
            << R"({"places":[{"noteId":"a","page":1},{"noteId":"a","page":2}]})" << QStringList { "a|1", "a|2" };
        // This list has no second name to fall back on, unlike version history and shared
        // notebooks.
        QTest::newRow("no other member name") << R"({"readingPlaces":[{"noteId":"a"}]})" << QStringList {};
        QTest::newRow("not all objects") << R"({"places":[{"noteId":"a"},"b"]})" << QStringList {};
    }
    void readingPlacesAreRead()
    {
        QFETCH(QString, reply);
        QFETCH(QStringList, places);
        QCOMPARE(describe(CloudAPI::readReadingPlaces(parse(reply))), places);
    }

    void shareLinkTokens_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("token");
        // Has upper and lower case letters, digits, an underscore and a hyphen, so the rows that
        // expect it back cover those kinds of character. At 19 characters it is long enough, while
        // the three of "abc" below are not.
        const QString t = QStringLiteral("AbC_12-xyzxyzxyzxyz");
        QTest::newRow("link") << "https://localhost:8443/invite/" + t << t;
        // Outer white space, the query and the fragment are all cut away before the token is
        // taken.
        QTest::newRow("link with spaces and a query") << "  https://h.example/invite/" + t + "?x=1#f \n" << t;
        // Escapes are decoded before the characters are checked: %5F becomes the underscore and
        // the same token results.
        QTest::newRow("encoded link") << "https://h.example/invite/AbC%5F12-xyzxyzxyzxyz" << t;
        QTest::newRow("bare token") << t << t;
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("too short") << "https://h.example/invite/abc"
                                   << "";
        // More path after the token makes the whole link invalid; the token is not cut out of it.
        QTest::newRow("path after the token") << "https://h.example/invite/" + t + "/../x"
                                              << "";
        // Decoding turns %2F into a slash, which a token may not contain.
        QTest::newRow("other characters") << "https://h.example/invite/abc%2Fdefghijklmnopq"
                                          << "";
        QTest::newRow("another kind of link") << "https://h.example/notes?id=" + t << "";
    }
    // No token is turned into an empty string for the comparison, so an empty token column means
    // the link is refused.
    void shareLinkTokens()
    {
        QFETCH(QString, link);
        QFETCH(QString, token);
        QCOMPARE(CloudAPI::shareLinkToken(link).value_or(QString()), token);
    }

    // The full link goes in, but the body may hold only the action and the token taken from it,
    // not the address the link came from.
    void acceptingALinkSendsOnlyItsToken()
    {
        m_cloud.server.onJson(QStringLiteral("/api/notes/share"), 200,
            R"({"note":{"noteId":"bio","title":"Biology","ownerId":"o1","updatedAt":"t"}})");
        const CloudResult<SharedNotebookSummary> accepted
            = run(m_cloud.api->acceptShareLink(QStringLiteral("https://k.example/invite/tokentokentokentoken")));
        QVERIFY(accepted);
        // The braces wrap the one summary in the vector that describe takes. The reply has no
        // owner name and no cover, so the same defaults apply as for a list of shared notebooks.
        QCOMPARE(describe({ *accepted }), QStringList { "bio|Biology|o1|Collaborator|terracotta|t" });
        const auto seen = m_cloud.server.seenFor(QStringLiteral("/api/notes/share"));
        QCOMPARE(seen.size(), 1);
        QCOMPARE(parseObject(seen.first().body),
            (QJsonObject { { "action", "accept" }, { "token", "tokentokentokentoken" } }));

        // A text that is no link is refused before anything is sent.
        const CloudResult<SharedNotebookSummary> refused = run(m_cloud.api->acceptShareLink(QStringLiteral("hello")));
        QVERIFY(!refused);
        QCOMPARE(refused.failure()->message, QStringLiteral("That isn’t a Kavori share link."));
        // The count is still one, from the accepted link above, which proves that "hello" caused
        // no request.
        QCOMPARE(m_cloud.server.seenFor(QStringLiteral("/api/notes/share")).size(), 1);
    }

    // Covers json::encode and json::decode for the three record types. The member names are
    // checked as well as the round trip, because a renamed member would still survive encoding and
    // decoding by the same code.
    void recordsHaveAJsonForm()
    {
        const SharedNotebookSummary withTime { QStringLiteral("a"), QStringLiteral("T"), QStringLiteral("o"),
            QStringLiteral("Ann"), QStringLiteral("blue"), QStringLiteral("t") };
        const std::optional<QByteArray> text = json::encode(withTime);
        QVERIFY(text);
        QCOMPARE(parseObject(*text),
            (QJsonObject { { "id", "a" }, { "title", "T" }, { "ownerId", "o" }, { "ownerName", "Ann" },
                { "cover", "blue" }, { "updatedAt", "t" } }));
        QCOMPARE(json::decode<SharedNotebookSummary>(*text), withTime);
        SharedNotebookSummary withoutTime = withTime;
        withoutTime.updatedAt.reset();
        // A missing time leaves the member out altogether; it is not written as null or as an
        // empty string.
        QVERIFY(!parseObject(*json::encode(withoutTime)).contains(QStringLiteral("updatedAt")));

        const NotePageVersion version { QStringLiteral("v"), QStringLiteral("s"), QStringLiteral("m") };
        QCOMPARE(json::decode<NotePageVersion>(*json::encode(version)), version);
        const DocumentReadingPlace place { QStringLiteral("n"), 4 };
        QCOMPARE(parseObject(*json::encode(place)), (QJsonObject { { "noteId", "n" }, { "page", 4 } }));
    }
};

// Supplies a main with a QCoreApplication and no GUI, so the tests have an event loop but need no
// display. The moc file included after it is needed because a class with Q_OBJECT is declared in
// this source file.
QTEST_GUILESS_MAIN(TestCloudNotes)
#include "TestCloudNotes.moc"
