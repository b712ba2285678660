// The workspace file is read with simdjson (json::decodeText) for speed. It must accept and refuse
// what the strict QJsonDocument-based reader (json::decode) does, and read the same values: every
// case below goes through both. The only differences are where one parser departs from RFC 8259.

#include "core/kit/Json.h"
#include "core/workspace/PendingWrite.h"
#include "core/workspace/WorkspaceSnapshot.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTest>

using namespace kavori;

// Declared first: moc stops at the escaped raw strings of the case table below.
class TestWorkspaceFileReader : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs a slot with the _data slot of the same name: the table is filled first, then
    // the test runs once for each row.
    void readsLikeTheDocumentReader_data();
    void readsLikeTheDocumentReader();
    void readsAWorkspaceLikeTheDocumentReader();
};

namespace {

// Here name is required while count may be absent. The table uses both sides: {"name":"b"} leaves
// out count, {"count":1} leaves out name.
struct Item {
    QString name;
    std::optional<qint64> count;
    bool operator==(const Item&) const = default;
    // Self is deduced, so this one listing of keys and members can bind a const object as well as
    // one being filled.
    template <class Io, class Self> static void fields(Io& io, Self& s)
    {
        io("name", s.name);
        io("count", s.count);
    }
};

// Holds the kinds of value to be read in one flat type: numbers, text, an id, lists, a map, an
// enumeration and raw JSON. The std::optional members are the ones the rows leave out or set to
// null.
struct Probe {
    QUuid id;
    qint64 whole = 0;
    double real = 0;
    Instant at;
    QString text;
    bool flag = false;
    std::vector<Item> items;
    std::optional<std::vector<QString>> tags;
    std::optional<QMap<QString, qint64>> days;
    std::optional<PendingWriteKind> kind;
    // Takes a JSON value of whatever shape, so the direct reader has to build the same QJsonValue
    // tree that the document reader gets from Qt.
    std::optional<QJsonValue> raw;
    qint64 revision = 0;
    // Reals are compared exactly, so a last-digit rounding difference between the two readers
    // fails the test.
    bool operator==(const Probe&) const = default;
    template <class Io, class Self> static void fields(Io& io, Self& s)
    {
        io("id", s.id);
        io("whole", s.whole);
        io("real", s.real);
        io("at", s.at);
        io("text", s.text);
        io("flag", s.flag);
        io("items", s.items);
        io("tags", s.tags);
        io("days", s.days);
        io("kind", s.kind);
        io("raw", s.raw);
        // The fallback of -1 differs from the member's initial 0, so a reader that applied it can
        // be told from one that left the member alone.
        io.orElse("revision", s.revision, [] { return qint64(-1); });
    }
};

// The required members except "whole", without the outer braces, so that a row can add "whole"
// itself or leave it out, as "missing number" does.
const QByteArray base
    = R"("id":"0d0b9a4e-3a8c-4a47-8a8e-5e6f1c2d3b4a","real":0.5,"at":1.25,"text":"t","flag":true,"items":[])";

// Both arguments are pasted in as raw text, so they may be malformed. Extra comes last and must
// bring its own leading comma; when it names a key already in base, such as "real" or "text", the
// object holds that key twice.
QByteArray probe(const QByteArray& whole, const QByteArray& extra = {})
{
    return "{" + base + ",\"whole\":" + whole + extra + "}";
}

} // namespace

void TestWorkspaceFileReader::readsLikeTheDocumentReader_data()
{
    // Rows carry no expected outcome. Their names matter, though: the test looks them up to find
    // the cases where the readers differ, so a renamed row must be renamed there too.
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("plain") << probe("5");
    QTest::newRow("white space everywhere") << QByteArray(" \n\t{ " + base + " , \"whole\" :\r\n 5 } \n");
    // This is 2^63 - 1, which a double cannot hold: a reader that went through double would round
    // it up to 2^63.
    QTest::newRow("largest integer") << probe("9223372036854775807");
    QTest::newRow("smallest integer") << probe("-9223372036854775808");
    QTest::newRow("integer past 64 bits") << probe("9223372036854775808");
    QTest::newRow("whole fraction") << probe("25.0");
    QTest::newRow("fraction") << probe("25.5");
    QTest::newRow("exponent") << probe("1e2");
    QTest::newRow("negative zero") << probe("-0");
    QTest::newRow("leading zero") << probe("01");
    QTest::newRow("bare point") << probe("1.");
    QTest::newRow("point first") << probe(".5");
    QTest::newRow("empty exponent") << probe("1e");
    QTest::newRow("plus sign") << probe("+1");
    QTest::newRow("lone minus") << probe("-");
    QTest::newRow("NaN") << probe("NaN");
    QTest::newRow("Infinity") << probe("Infinity");
    QTest::newRow("overflowing real") << probe("5", ",\"real\":1e999");
    QTest::newRow("underflowing real") << probe("5", ",\"real\":1e-999");
    // These are all the digits of the double nearest to 0.1, so correct rounding gives exactly
    // 0.1.
    QTest::newRow("many digits") << probe("5", ",\"real\":0.1000000000000000055511151231257827021181583404541015625");
    QTest::newRow("text for a number") << probe("\"5\"");
    QTest::newRow("true for a number") << probe("true");
    QTest::newRow("null for a number") << probe("null");
    QTest::newRow("missing number") << QByteArray("{" + base + "}");
    QTest::newRow("null optional") << probe("5", ",\"tags\":null,\"kind\":null");
    QTest::newRow("optional values") << probe(
        "5", R"(,"tags":["a",""],"days":{"2025-01-01":30,"2025-01-02":0},"kind":"saveSession")");
    QTest::newRow("bad enumeration") << probe("5", ",\"kind\":\"SaveSession\"");
    QTest::newRow("raw value") << probe("5", R"(,"raw":{"a":[1,2.5,"x",null,true,{"b":false}]})");
    // The list as a whole may be null, but its elements are plain QString.
    QTest::newRow("null in a list") << probe("5", ",\"tags\":[\"a\",null]");
    QTest::newRow("fraction in a map") << probe("5", ",\"days\":{\"d\":1.5}");
    QTest::newRow("items") << probe("5", R"(,"items":[{"name":"a","count":1},{"name":"b"}])");
    QTest::newRow("item without name") << probe("5", R"(,"items":[{"count":1}])");
    QTest::newRow("orElse given") << probe("5", ",\"revision\":7");
    QTest::newRow("orElse null") << probe("5", ",\"revision\":null");
    QTest::newRow("orElse wrong type") << probe("5", ",\"revision\":\"7\"");
    QTest::newRow("unknown keys") << probe("5", R"(,"later":{"deep":[[[]],{}]},"x":null)");
    QTest::newRow("repeated key") << probe("5", ",\"whole\":6");
    QTest::newRow("escaped key") << probe("5", ",\"te\\u0078t\":\"escaped key\"");
    QTest::newRow("escapes") << probe("5", R"(,"text":"a\"b\\c\/d\b\f\n\r\t\u00e9\u20AC")");
    QTest::newRow("surrogate pair") << probe("5", R"(,"text":"\ud83d\ude00")");
    QTest::newRow("lone surrogate") << probe("5", R"(,"text":"\ud800")");
    QTest::newRow("UTF-8") << probe("5", ",\"text\":\"caf\xc3\xa9 \xe7\xb7\x9a \xf0\x9f\x98\x80\"");
    QTest::newRow("invalid UTF-8") << probe("5", ",\"text\":\"\xff\"");
    // Two bytes for "/", which fits in one; UTF-8 allows only the shortest form.
    QTest::newRow("overlong UTF-8") << probe("5", ",\"text\":\"\xc0\xaf\"");
    // This is not a raw string, so a real tab byte ends up in the JSON, unlike the escaped \t in
    // the "escapes" row.
    QTest::newRow("control character") << probe("5", ",\"text\":\"a\tb\"");
    QTest::newRow("bad escape") << probe("5", R"(,"text":"\x")");
    QTest::newRow("short unicode escape") << probe("5", R"(,"text":"\u12")");
    QTest::newRow("unterminated string") << QByteArray(R"({"text":"abc)");
    QTest::newRow("trailing comma") << probe("5", ",");
    QTest::newRow("trailing comma in a list") << probe("5", ",\"tags\":[\"a\",]");
    QTest::newRow("missing colon") << QByteArray(R"({"whole" 5})");
    QTest::newRow("garbage after") << probe("5") + "x";
    QTest::newRow("two documents") << probe("5") + probe("5");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("only space") << QByteArray("  ");
    QTest::newRow("top-level number") << QByteArray("5");
    QTest::newRow("top-level text") << QByteArray("\"x\"");
    QTest::newRow("top-level array") << QByteArray("[]");
    QTest::newRow("byte order mark") << "\xef\xbb\xbf" + probe("5");
    QTest::newRow("misspelt literal") << probe("5", ",\"flag\":tru");
    QTest::newRow("upper-case UUID") << probe("5").replace("0d0b9a4e", "0D0B9A4E");
    // Drops the first hyphen, leaving 35 characters instead of 36.
    QTest::newRow("bad UUID") << probe("5").replace("0d0b9a4e-", "0d0b9a4e");
    QTest::newRow("deep nesting") << probe("5", ",\"x\":" + QByteArray(500, '[') + QByteArray(500, ']'));
}

void TestWorkspaceFileReader::readsLikeTheDocumentReader()
{
    QFETCH(QByteArray, text);
    const std::optional<Probe> viaDocument = json::decode<Probe>(text);
    QString error;
    const std::optional<Probe> direct = json::decodeText<Probe>(text, &error);
    // QJsonDocument accepts these although they are not JSON; the direct reader refuses them.
    static const QSet<QByteArray> documentLenient { "bare point", "lone surrogate", "control character", "bad escape" };
    // A number too small for a double is valid JSON: simdjson reads it as 0, QJsonDocument refuses it.
    static const QSet<QByteArray> documentStrict { "underflowing real" };
    // The row name decides which of the three outcomes below is checked.
    const QByteArray tag = QTest::currentDataTag();
    // The difference itself is asserted: if both readers came to agree on one of these rows, it
    // would fail here until taken out of the set.
    if (documentLenient.contains(tag)) {
        QVERIFY(viaDocument && !direct && !error.isEmpty());
        return;
    }
    if (documentStrict.contains(tag)) {
        QVERIFY(!viaDocument && direct);
        // Base already gives "real" as 0.5, so 0 shows that the later, tiny number was read.
        QCOMPARE(direct->real, 0.0);
        return;
    }
    // Only agreement is required: a row passes when both readers refuse it. QCOMPARE returns on a
    // mismatch, so both values exist when they are dereferenced below.
    QCOMPARE(bool(direct), bool(viaDocument));
    if (direct)
        QCOMPARE(*direct, *viaDocument);
    else
        QVERIFY(!error.isEmpty());
}

void TestWorkspaceFileReader::readsAWorkspaceLikeTheDocumentReader()
{
    WorkspaceSnapshot s;
    s.tasks.push_back({ QUuid::createUuid(), QStringLiteral("Read \"this\" ✓"), QStringLiteral("Inbox"), false,
        QStringLiteral("High") });
    s.tasks[0].subtasks = std::vector<FocusSubtask> {};
    s.records.push_back({ QUuid::createUuid(), Instant { 757382400.123456789 }, 1500, QStringLiteral("r") });
    s.pending.push_back({ QUuid::createUuid(), PendingWriteKind::updateTask });
    Notebook nb { QStringLiteral("nb"), QStringLiteral("Notes"), QStringLiteral("olive") };
    nb.pages.push_back(NotePage::defaultPage());
    // 0.30000000000000004 is the next double above 0.3, so writing or reading it with fewer digits
    // would change the stroke.
    nb.pages[0].strokes.push_back({ QStringLiteral("s"), QStringLiteral("pen"), QStringLiteral("#000000"), 0.002,
        std::nullopt, { { 0.1, 0.30000000000000004, 1 } } });
    s.notebooks.push_back(nb);
    s.ambientVolume = 1.0 / 3;
    const QByteArray text = *json::encode(s);
    // Comparing with the original snapshot catches a loss that both readers share, which the next
    // comparison alone would miss.
    QCOMPARE(json::decodeText<WorkspaceSnapshot>(text), std::optional(s));
    QCOMPARE(json::decodeText<WorkspaceSnapshot>(text), json::decode<WorkspaceSnapshot>(text));

    // A notebook without "revision" and "isCloudSynced" takes their fallbacks in both.
    QJsonObject o = QJsonDocument::fromJson(text).object();
    // Qt's JSON getters return copies, so the edited notebook has to be put back into the array,
    // and the array into the object, before the text is made.
    QJsonArray notebooks = o.value(QStringLiteral("notebooks")).toArray();
    QJsonObject first = notebooks.at(0).toObject();
    first.remove(QStringLiteral("revision"));
    first.remove(QStringLiteral("isCloudSynced"));
    first.insert(QStringLiteral("pages"), QJsonArray());
    notebooks.replace(0, first);
    o.insert(QStringLiteral("notebooks"), notebooks);
    // toJson indents by default, so this text also has white space between its tokens.
    const QByteArray older = QJsonDocument(o).toJson();
    const auto direct = json::decodeText<WorkspaceSnapshot>(older);
    const auto viaDocument = json::decode<WorkspaceSnapshot>(older);
    QVERIFY(direct && viaDocument);
    QCOMPARE(direct->notebooks[0].revision, viaDocument->notebooks[0].revision);
    QCOMPARE(direct->notebooks[0].isCloudSynced, viaDocument->notebooks[0].isCloudSynced);
    QCOMPARE(direct->notebooks[0].pages.size(), size_t(1)); // an empty page list gets a default page
}

QTEST_GUILESS_MAIN(TestWorkspaceFileReader)
#include "TestWorkspaceFileReader.moc"
