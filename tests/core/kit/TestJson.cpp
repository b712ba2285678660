/*
 * Sends records through the JSON layer and back: a record lists its members once, in a fields
 * template, and that list serves writing as well as reading. decode and decodeText are two readers
 * of the same format, and the tests of doubles hold them to the same results. The later tests
 * cover two scanners that follow only strings and nesting: one lifts large arrays out of a
 * document, the other finds where a member begins in a text that may be cut off. A refusal is an
 * empty result, and encoding and decoding explain it in an error text.
 */
#include "core/kit/Json.h"
#include "core/kit/Uuid.h"

#include <QTest>
#include <cmath>

using namespace kavori;

namespace {

// A nested record with one required and one optional member: {"name":"a"} reads, {"count":1} does
// not.
struct Inner {
    QString name;
    std::optional<qint64> count;
    bool operator==(const Inner&) const = default;
    // Self is a template parameter so that one list can serve a const record being written and a
    // mutable one being read.
    template <class Io, class Self> static void fields(Io& io, Self& s)
    {
        io("name", s.name);
        io("count", s.count);
    }
};

// The std::optional members may be missing or null in the text; the others must be there, even
// though big and ratio have default values.
struct Outer {
    QUuid id;
    qint64 big = 0;
    double ratio = 0;
    Instant at;
    std::vector<Inner> items;
    std::optional<std::vector<QString>> tags;
    std::optional<QMap<QString, qint64>> days;
    // Compares doubles with plain ==, so a round trip is allowed no tolerance.
    bool operator==(const Outer&) const = default;
    template <class Io, class Self> static void fields(Io& io, Self& s)
    {
        io("id", s.id);
        io("big", s.big);
        io("ratio", s.ratio);
        io("at", s.at);
        io("items", s.items);
        io("tags", s.tags);
        io("days", s.days);
    }
};

} // namespace

class TestJson : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void roundTripIsExact()
    {
        Outer o;
        o.id = newUuid();
        // A double cannot hold this value: read through one, it would become 2^63, which no longer
        // fits qint64.
        o.big = std::numeric_limits<qint64>::max();
        // The sum is 0.30000000000000004, which needs 17 significant digits to read back as the
        // same double.
        o.ratio = 0.1 + 0.2;
        o.at = Instant { 756000000.123456789 };
        // Quote, backslash and newline need escapes, and U+1F600 is a surrogate pair in a QString.
        // The second item has no count, which must be left out of the text, not written as null.
        o.items = { { QStringLiteral("a\"b\\c\n\u00e9\U0001F600"), 7 }, { QString(), std::nullopt } };
        o.tags = std::vector<QString> {};
        o.days = QMap<QString, qint64> { { QStringLiteral("2025-01-01"), 30 } };
        const auto bytes = json::encode(o);
        QVERIFY(bytes);
        QVERIFY(!bytes->contains("null"));
        // No string in o holds a space, so one in the output could only be formatting.
        QVERIFY(!bytes->contains(' '));
        QVERIFY(bytes->contains(uuidText(o.id).toUtf8()));
        const auto back = json::decode<Outer>(*bytes);
        QVERIFY(back);
        QCOMPARE(*back, o);
        QCOMPARE(*json::encode(*back), *bytes); // byte-stable
    }

    void strictness_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("ok");
        // base leaves out big, so a row built on it adds its own or shows what happens without it.
        // ratio and at are whole numbers here, which members holding doubles must accept.
        const QByteArray base = R"("id":"0d0b9a4e-3a8c-4a47-8a8e-5e6f1c2d3b4a","ratio":1,"at":0,"items":[])";
        QTest::newRow("lower-case uuid accepted") << "{" + base + R"(,"big":5})" << true;
        QTest::newRow("upper-case uuid accepted")
            << QByteArray(QByteArray("{") + base + R"(,"big":5})")
                   .replace("0d0b9a4e-3a8c-4a47-8a8e-5e6f1c2d3b4a", "0D0B9A4E-3A8C-4A47-8A8E-5E6F1C2D3B4A")
            << true;
        QTest::newRow("unknown key ignored") << "{" + base + R"(,"big":5,"zzz":[1,2]})" << true;
        QTest::newRow("optional null") << "{" + base + R"(,"big":5,"tags":null,"days":null})" << true;
        QTest::newRow("integral double in integer") << "{" + base + R"(,"big":3.0})" << true;
        QTest::newRow("exact 64-bit") << "{" + base + R"(,"big":9223372036854775807})" << true;
        // A default member value does not make a key optional: big starts at 0 but still has to be
        // in the text.
        QTest::newRow("required missing") << "{" + base + "}" << false;
        QTest::newRow("required null") << "{" + base + R"(,"big":null})" << false;
        QTest::newRow("fraction in integer") << "{" + base + R"(,"big":1.5})" << false;
        // One more than the largest qint64; it has to be refused, not wrapped or rounded.
        QTest::newRow("too big for 64 bits") << "{" + base + R"(,"big":9223372036854775808})" << false;
        QTest::newRow("text in integer") << "{" + base + R"(,"big":"5"})" << false;
        QTest::newRow("wrong type in optional") << "{" + base + R"(,"big":5,"tags":"x"})" << false;
        QTest::newRow("bad nested record")
            << QByteArray(QByteArray("{") + base + R"(,"big":5})").replace(R"("items":[])", R"("items":[{"count":1}])")
            << false;
        QTest::newRow("bad uuid") << QByteArray(R"({"id":"nope","ratio":1,"at":0,"items":[],"big":1})") << false;
        QTest::newRow("empty text") << QByteArray() << false;
        QTest::newRow("not an object") << QByteArray("[1]") << false;
        QTest::newRow("garbage") << QByteArray("{\"id\":") << false;
    }

    void strictness()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, ok);
        QString error;
        const auto v = json::decode<Outer>(text, &error);
        QCOMPARE(bool(v), ok);
        if (!ok)
            QVERIFY(!error.isEmpty());
    }

    // Text with nothing in it (as a file cut to nothing reads) is no document, and says so.
    void emptyTextIsNoDocument_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("null") << QByteArray();
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("only a byte-order mark") << QByteArray("\xEF\xBB\xBF");
    }
    void emptyTextIsNoDocument()
    {
        QFETCH(QByteArray, text);
        json::TextDocument document;
        QString error;
        QVERIFY(!document.parse(text, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!document.parse(QByteArrayView(text), false, &error));
        QVERIFY(!json::decodeText<Outer>(text, &error));
        // The same parser still reads the next text.
        QVERIFY(document.parse(QByteArray("{}"), &error));
        QCOMPARE(document.node(0).kind, json::TextDocument::Object);
    }

    void errorNamesThePath()
    {
        const QByteArray text
            = R"({"id":"0D0B9A4E-3A8C-4A47-8A8E-5E6F1C2D3B4A","big":1,"ratio":1,"at":0,"items":[{"name":"a"},{"name":3}]})";
        QString error;
        QVERIFY(!json::decode<Outer>(text, &error));
        // Indexes in the path count from 0: items[0] reads well, and the number 3 stands in the
        // second element.
        QVERIFY2(error.startsWith(QStringLiteral("items[1].name: ")), qPrintable(error));
    }

    // JSON has no spelling for NaN or the infinities, so encode must fail rather than write text
    // that is not JSON.
    void nonFiniteRefused_data()
    {
        QTest::addColumn<double>("value");
        QTest::newRow("nan") << std::nan("");
        QTest::newRow("inf") << std::numeric_limits<double>::infinity();
        QTest::newRow("-inf") << -std::numeric_limits<double>::infinity();
    }

    void nonFiniteRefused()
    {
        QFETCH(double, value);
        Outer o;
        o.ratio = value;
        QString error;
        QVERIFY(!json::encode(o, &error));
        QVERIFY(!error.isEmpty());
    }

    // Declared here, defined below: moc stops at the raw strings of their case table.
    // Every double the writer emits reads back as the same double, through both readers, and
    // writes out again as the same text.
    void doublesReadBack_data()
    {
        QTest::addColumn<double>("value");
        // Whole doubles at the edges of the integer types: 2^64 is one past the largest unsigned
        // 64-bit value, so a reader that takes digits without a fraction for an integer would
        // overflow here.
        QTest::newRow("2^64") << 18446744073709551616.0;
        QTest::newRow("-2^64") << -18446744073709551616.0;
        QTest::newRow("2^63") << 9223372036854775808.0;
        // Doubles just beyond 2^63 lie 2048 apart, so this is the first one below -2^63, the
        // lowest value qint64 holds.
        QTest::newRow("just below -2^63") << -9223372036854777856.0;
        QTest::newRow("1e19") << 1e19;
        QTest::newRow("1e300") << 1e300;
        QTest::newRow("largest") << std::numeric_limits<double>::max();
        QTest::newRow("lowest") << std::numeric_limits<double>::lowest();
        QTest::newRow("smallest normal") << std::numeric_limits<double>::min();
        QTest::newRow("smallest subnormal") << std::numeric_limits<double>::denorm_min();
        // -0.0 == 0.0 is true, so the value checks cannot see a lost sign; comparing the rewritten
        // bytes shows a reader that drops a sign the writer put there.
        QTest::newRow("negative zero") << -0.0;
        QTest::newRow("2^53 + 2") << 9007199254740994.0;
        QTest::newRow("a third") << 1.0 / 3;
    }

    void doublesReadBack()
    {
        QFETCH(double, value);
        Outer o;
        o.ratio = value;
        o.at = Instant { value };
        const std::optional<QByteArray> bytes = json::encode(o);
        QVERIFY(bytes);
        QString error;
        const std::optional<Outer> viaText = json::decodeText<Outer>(*bytes, &error);
        QVERIFY2(viaText, qPrintable(error + QLatin1Char(' ') + QString::fromLatin1(*bytes)));
        const std::optional<Outer> viaQt = json::decode<Outer>(*bytes, &error);
        QVERIFY2(viaQt, qPrintable(error));
        QVERIFY(viaText->ratio == value); // exactly, not within a tolerance
        QVERIFY(viaQt->ratio == value);
        QVERIFY(viaText->at.seconds == value);
        QCOMPARE(*json::encode(*viaText), *bytes);
        QCOMPARE(*json::encode(*viaQt), *bytes);
    }

    // A text that starts with U+FEFF keeps it: only a byte order mark before the document is not
    // part of it.
    void textStartingWithAByteOrderMarkKeepsIt()
    {
        Outer o;
        // The mark stands first, alone, last, doubled and tripled: a reader that strips one mark
        // from the front of each string would damage four of these five names.
        o.items = { { QString(QChar(0xFEFF)) + QStringLiteral("title"), std::nullopt }, { QString(QChar(0xFEFF)), 1 },
            { QStringLiteral("é") + QChar(0xFEFF), 2 }, { QString(2, QChar(0xFEFF)) + QStringLiteral("two"), 3 },
            { QString(3, QChar(0xFEFF)), 4 } };
        const std::optional<QByteArray> bytes = json::encode(o);
        QVERIFY(bytes);
        QCOMPARE(json::decodeText<Outer>(*bytes), std::optional(o));
        QCOMPARE(json::decodeText<Outer>("\xef\xbb\xbf" + *bytes), std::optional(o));
        // Read and written again, as every load and save does: nothing wears away.
        std::optional<Outer> again = json::decodeText<Outer>(*bytes);
        // Losing one mark per reading would add up over the rounds. A failed encode gives empty
        // text, which decodeText refuses, so again ends up empty and the last comparison fails.
        for (int round = 0; round < 3 && again; ++round)
            again = json::decodeText<Outer>(json::encode(*again).value_or(QByteArray()));
        QCOMPARE(again, std::optional(o));
    }

    void splitArrays_data();
    void splitArrays();
    void findMember_data();
    void findMember();
};

// A large document is read in parts: the head keeps everything but the lifted arrays, and
// each element's exact text is found where it stands. Anything unusual makes the caller read
// the text whole, so only well-shaped objects split.
void TestJson::splitArrays_data()
{
    // In rows that do not split, the last three columns are empty and the test returns before it
    // compares them.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("splits");
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QStringList>("books"); // the elements' texts under "books"
    QTest::addColumn<QString>("log"); // the whole array under "log", or empty when absent

    // Both arrays become [] in the head while the other members stay byte for byte. The bracket
    // inside the text "]" closes nothing.
    QTest::newRow("compact") << QByteArray(R"({"a":1,"books":[{"x":1},{"y":[2,{"z":3}]}],"log":[],"b":"]"})") << true
                             << QByteArray(R"({"a":1,"books":[],"log":[],"b":"]"})")
                             << QStringList { R"({"x":1})", R"({"y":[2,{"z":3}]})" } << QStringLiteral("[]");
    // White space around the arrays stays in the head, the space inside them goes, and each piece
    // runs from its opening to its closing brace.
    QTest::newRow("white space kept outside the pieces")
        << QByteArray("{ \"books\" : [ {\"x\" : 1} ,\n {}\t] , \"log\":[{\"a\":\"[\"}] }") << true
        << QByteArray("{ \"books\" : [] , \"log\":[] }") << QStringList { "{\"x\" : 1}", "{}" }
        << QStringLiteral(R"([{"a":"["}])");
    // The head loses the mark, but pieces are offsets into the text as given: the element starts
    // at byte 13, 3 for the mark and 10 for {"books":[ before it.
    QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf{\"books\":[{}]}") << true
                                     << QByteArray("{\"books\":[]}") << QStringList { "{}" } << QString();
    // Finding neither key is still a split: the head is then the whole text, and an array under
    // another key stays in it.
    QTest::newRow("absent keys") << QByteArray(R"({"a":[{"b":1}]})") << true << QByteArray(R"({"a":[{"b":1}]})")
                                 << QStringList() << QString();
    // A key that comes twice is read whole, so that its earlier value is checked as JSON too.
    QTest::newRow("a key twice") << QByteArray(R"({"books":[{"a":1}],"books":[{"b":2}]})") << false << QByteArray()
                                 << QStringList() << QString();
    QTest::newRow("a key twice, the earlier value not JSON")
        << QByteArray(R"({"log":[{"a":tru}],"books":[],"log":[{"b":2}]})") << false << QByteArray() << QStringList()
        << QString();
    QTest::newRow("key text with escapes")
        << QByteArray(R"({"bo\u006fks":[{}]})") << false << QByteArray() << QStringList() << QString();
    QTest::newRow("an element that is not an object")
        << QByteArray(R"({"books":[{},1]})") << false << QByteArray() << QStringList() << QString();
    QTest::newRow("not an array") << QByteArray(R"({"books":{}})") << false << QByteArray() << QStringList()
                                  << QString();
    QTest::newRow("no comma between elements")
        << QByteArray(R"({"books":[{} {}]})") << false << QByteArray() << QStringList() << QString();
    QTest::newRow("two commas") << QByteArray(R"({"books":[{},,{}]})") << false << QByteArray() << QStringList()
                                << QString();
    QTest::newRow("an array at the top") << QByteArray("[{}]") << false << QByteArray() << QStringList() << QString();
    QTest::newRow("cut short") << QByteArray(R"({"books":[{"x":1})") << false << QByteArray() << QStringList()
                               << QString();
    // Only strings and nesting are followed: the parts go to a strict parser as they are.
    QTest::newRow("invalid UTF-8 left to the parts' reader")
        << QByteArray("{\"books\":[{\"x\":\"\xff\"}]}") << true << QByteArray("{\"books\":[]}")
        << QStringList { QString::fromUtf8("{\"x\":\"\xff\"}") } << QString();
    // Depth is counted without regard to the kind of bracket: { makes 1, [ 2, } 1 and ] 0, so the
    // element ends at that ].
    QTest::newRow("brackets crossed inside an element")
        << QByteArray(R"({"books":[{"x":[1}]]})") << true << QByteArray(R"({"books":[]})")
        << QStringList { R"({"x":[1}])" } << QString();
    // An escaped quote does not close a text, but two backslashes are a finished escape, so the
    // quote after them does.
    QTest::newRow("a text with escaped quotes and brackets")
        << QByteArray(R"({"n":"a\"}","books":[{"t":"\"]\\"}],"m":{"k":[1,"}"]}})") << true
        << QByteArray(R"({"n":"a\"}","books":[],"m":{"k":[1,"}"]}})") << QStringList { R"({"t":"\"]\\"})" }
        << QString();
    QTest::newRow("a scalar member last")
        << QByteArray(R"({"books":[{}],"z":true})") << true << QByteArray(R"({"books":[],"z":true})")
        << QStringList { "{}" } << QString();
    QTest::newRow("an empty object") << QByteArray("{ }") << true << QByteArray("{ }") << QStringList() << QString();
    QTest::newRow("text after the object")
        << QByteArray(R"({"books":[]}x)") << false << QByteArray() << QStringList() << QString();
    QTest::newRow("a comma before the close")
        << QByteArray(R"({"books":[{}],})") << false << QByteArray() << QStringList() << QString();
}

void TestJson::splitArrays()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, splits);
    QFETCH(QByteArray, head);
    QFETCH(QStringList, books);
    QFETCH(QString, log);
    const std::optional<json::SplitText> split
        = json::splitArrays(text, { QLatin1StringView("books"), QLatin1StringView("log") });
    QCOMPARE(split.has_value(), splits);
    if (!split)
        return;
    QCOMPARE(split->head, head);
    // One entry for each key asked for, in the order of the call, even when the text lacks the
    // key.
    QCOMPARE(split->arrays.size(), size_t(2));
    QStringList pieces;
    for (const json::SplitText::Piece& piece : split->arrays[0].elements)
        pieces << QString::fromUtf8(text.mid(piece.start, piece.size));
    QCOMPARE(pieces, books);
    // The piece covers the array with its brackets, so an empty array gives [] while an absent key
    // gives no piece and compares as an empty string.
    const std::optional<json::SplitText::Piece>& whole = split->arrays[1].whole;
    QCOMPARE(whole ? QString::fromUtf8(text.mid(whole->start, whole->size)) : QString(), log);
}

// The start of a large object is read before the rest: only strings and nesting are followed,
// so a member is found in text cut off anywhere after it, and never inside a value.
void TestJson::findMember_data()
{
    QTest::addColumn<QByteArray>("text");
    // The offset is that of the brace or comma before the member, not of its key: {"records":[1]}
    // gives 0, though the key's opening quote is at 1.
    QTest::addColumn<qsizetype>("at"); // -1: none

    QTest::newRow("the first member") << QByteArray(R"({"records":[1]})") << qsizetype(0);
    QTest::newRow("after others, cut off")
        << QByteArray(R"({"a":1, "b":{"records":[]} ,"records":[{"x")") << qsizetype(27);
    // The comma at 7 and the escaped key lie inside the text that runs from 5 to 21, so the comma
    // at 22 is the answer.
    QTest::newRow("inside a text") << QByteArray(R"({"a":"x,\"records\":[","records":[]})") << qsizetype(22);
    // The backslashes at 7 and 8 form one escape, so the quote at 9 closes the text and the comma
    // at 10 counts.
    QTest::newRow("a text ending in a backslash") << QByteArray(R"({"a":"x\\","records":[]})") << qsizetype(10);
    QTest::newRow("a text that spells the key") << QByteArray(R"({"a":"records","b":[]})") << qsizetype(-1);
    // Keys are compared as written: with an escape in it the key is not found, even though it
    // spells records.
    QTest::newRow("a key with escapes") << QByteArray(R"({"rec\u006frds":[]})") << qsizetype(-1);
    QTest::newRow("only a nested member") << QByteArray(R"({"a":{"records":[]}})") << qsizetype(-1);
    QTest::newRow("cut off inside a text") << QByteArray(R"({"a":"abc)") << qsizetype(-1);
    QTest::newRow("cut off before any") << QByteArray(R"({"a":[1,2)") << qsizetype(-1);
    QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf {\"records\":[]}") << qsizetype(4);
    QTest::newRow("an array at the top") << QByteArray(R"([{"records":[]}])") << qsizetype(-1);
    QTest::newRow("the second of the keys") << QByteArray(R"({"a":1,"log":[]})") << qsizetype(6);
}

void TestJson::findMember()
{
    QFETCH(QByteArray, text);
    QFETCH(qsizetype, at);
    const std::optional<qsizetype> found
        = json::findMember(text, { QLatin1StringView("records"), QLatin1StringView("log") });
    QCOMPARE(found.value_or(-1), at);
}

QTEST_GUILESS_MAIN(TestJson)
#include "TestJson.moc"
