/*
 * Checks both directions between a local notebook and the JSON of the cloud service:
 * buildCloudNotePayload for what is sent, and parseCloudNotebook with parseCloudFlashcards for
 * what is read. Small helpers build local values already within the limits and dig pages and ids
 * out of a written body, so a test sets just the members it is about. Writer tests pin limits,
 * defaults and the numbering of identifiers; reader tests work from JSON files in the test data
 * folder and from inline literals. One fake clock goes into the calls, so expected times come from
 * it and not from the system. The last test sends a notebook through writer and reader and
 * compares the result.
 */
#include "core/kit/CloudHelpers.h"
#include "core/kit/DayKey.h"
#include "core/kit/Json.h"
#include "core/kit/Uuid.h"
#include "core/notes/CloudNotePayload.h"
#include "tests/support/FakeClock.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTest>
#include <functional>

using namespace kavori;
using namespace Qt::StringLiterals;

namespace {

// Reads a file below the notes folder of KAVORI_TEST_DATA. A file that can't be opened, text that
// doesn't parse and a root that is no object all end as an empty object, which is why tests that
// walk the content check isEmpty() first.
QJsonObject fixture(const QString& name)
{
    QFile file(QString::fromLocal8Bit(qgetenv("KAVORI_TEST_DATA")) + u"/notes/"_s + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// A typing error in a JSON literal gives an empty object here, not a failure, so a test that
// expects an empty result should be read with that in mind.
QJsonObject object(const QByteArray& json)
{
    return QJsonDocument::fromJson(json).object();
}

// Replaces the id of the default page with a given one, so tests can compare the written ids
// exactly.
NotePage page(const QString& id)
{
    NotePage p = NotePage::defaultPage();
    p.id = id;
    return p;
}

// The id nb1 matters: the card tests pass the same text to card(), and only cards carrying it are
// written for this notebook.
Notebook notebook(std::vector<NotePage> pages)
{
    Notebook nb;
    nb.id = u"nb1"_s;
    nb.title = u"Biology"_s;
    nb.cover = u"olive"_s;
    nb.pages = std::move(pages);
    return nb;
}

// Tool, colour and width are values the writer passes on unchanged. One point is the default
// because a stroke without points is left out of the upload.
InkStroke stroke(const QString& id, InkPoints points = { { 0.5, 0.5, 0.5 } })
{
    return InkStroke { id, u"pen"_s, u"#2C2A28"_s, 0.005, std::nullopt, std::move(points) };
}

// The three unset options are the style flags; a flag left unset, like one set to false, gives no
// mark.
TextBox box(const QString& id, const QString& text)
{
    return TextBox { id, 0.1, 0.1, 0.5, text, std::nullopt, std::nullopt, std::nullopt };
}

// Has one cell by default, since a table without cells is not written at all.
NoteTable table(const QString& id, std::vector<std::vector<QString>> cells = { { u"a"_s } })
{
    return NoteTable { id, 0.1, 0.2, 0.5, 0.3, std::move(cells) };
}

// Each call makes a new id, so a test that needs two cards with the same id has to copy it from
// one to the other.
Flashcard card(const QString& notebookID, const QString& front = u"Q"_s, const QString& back = u"A"_s)
{
    return Flashcard { newUuid(), notebookID, front, back, 3, Instant { 0 } };
}

// A missing key or a wrong type gives an empty object, so a misshapen body shows up as a failed
// comparison further on.
QJsonObject document(const QJsonObject& body)
{
    return body.value(u"document"_s).toObject();
}

QJsonArray pagesOf(const QJsonObject& body)
{
    return document(body).value(u"pages"_s).toArray();
}

// For an empty page list first() gives an undefined value and this returns an empty object; a test
// expecting a key to be absent would then pass without any page.
QJsonObject firstPage(const QJsonObject& body)
{
    return pagesOf(body).first().toObject();
}

// Keeps the order of the list, and an item without an id adds an empty string, so positions still
// line up.
QStringList ids(const QJsonArray& items)
{
    QStringList list;
    for (const QJsonValue& item : items)
        list << item.toObject().value(u"id"_s).toString();
    return list;
}

// A stand-in JPEG stream of the given size: start and end markers around zeros.
QString jpegBase64(qsizetype bytes)
{
    // Needs at least four bytes for both markers to fit side by side: jpegBase64(4) holds just FF
    // D8 FF D9, which encodes to "/9j/2Q==".
    QByteArray data(bytes, '\0');
    data[0] = char(0xFF), data[1] = char(0xD8);
    data[bytes - 2] = char(0xFF), data[bytes - 1] = char(0xD9);
    return QString::fromLatin1(data.toBase64());
}

// Accepts upper-case hex digits only and is anchored at both ends, so a lower-case id or one with
// extra text fails.
const QRegularExpression uuidShape(u"^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"_s);

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data fills the table for the slot
// named without that ending, which then runs once per row. The two names and the column names in
// QFETCH must therefore change together.
class TestCloudNotePayload : public QObject {
    Q_OBJECT
private:
    // Shared by the tests of this class. Several of them read now() after the call and expect the
    // same time, so the clock must not move in between.
    test::FakeClock m_clock;

private Q_SLOTS:
    // --- writer ---------------------------------------------------------------------------------

    void envelopeAndDocument()
    {
        // Gives nearly every member a value that the writer has to change or leave out, so one
        // pass shows the cleaning of the identifier, the defaults and the trimming.
        Notebook nb = notebook({ page(u"p1"_s) });
        // The space and the # each become a hyphen and neighbouring hyphens are not merged, hence
        // the two in Notebook--1.
        nb.id = u"Notebook #1"_s;
        // A negative revision is sent as base revision 0. Reading the value with a default of -1
        // keeps a missing key from looking like that 0.
        nb.revision = -4;
        // Nothing is left of this title after trimming, so the placeholder title is written.
        nb.title = u"  \n"_s;
        nb.cover = u"lilac"_s;
        nb.coverLabel = u"  BIO  "_s;
        nb.sourceName = u"  Lecture 3.pdf "_s;
        nb.sourceType = u"pdf"_s;
        // Folder and owner are set so that the size check on the body would notice either of them
        // being sent.
        nb.folderID = u"f1"_s;
        nb.ownerId = u"u1"_s;
        const QJsonObject body = buildCloudNotePayload(nb, {}, m_clock);
        QCOMPARE(body.value(u"noteId"_s).toString(), u"Notebook--1"_s);
        QCOMPARE(body.value(u"baseRevision"_s).toInteger(-1), 0);
        // The three keys are noteId, baseRevision and document; a new key in the envelope has to
        // be counted here.
        QCOMPARE(body.size(), 3); // no owner, folder or update time at this level
        const QJsonObject doc = document(body);
        QCOMPARE(doc.value(u"version"_s).toInteger(), 1);
        QCOMPARE(doc.value(u"title"_s).toString(), u"Untitled notebook"_s);
        QCOMPARE(doc.value(u"coverColor"_s).toString(), u"#7B6894"_s);
        QCOMPARE(doc.value(u"coverLabel"_s).toString(), u"BIO"_s);
        QCOMPARE(doc.value(u"source"_s).toObject(),
            (QJsonObject { { u"name"_s, u"Lecture 3.pdf"_s }, { u"type"_s, u"pdf"_s } }));
        // No cards were passed in, and the key is then left out instead of holding an empty list.
        QVERIFY(!doc.contains(u"cards"_s));
    }

    void documentCutsAndConditions_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("sourceType");
        QTest::addColumn<QString>("writtenTitle");
        QTest::addColumn<QString>("writtenLabel"); // empty: no key
        QTest::addColumn<bool>("source");
        // Five code points in eight UTF-16 code units: three emoji of two units each and two
        // joiners. With 119 letters before it the title reaches exactly 120 characters but 127
        // code units, so a cut that counted code units would split the family. The label does the
        // same at 79 + 1 = 80.
        const QString family = u"\U0001F468\u200D\U0001F469\u200D\U0001F467"_s; // one character
        QTest::newRow("long texts cut by characters")
            << QString(119, u'x') + family + u"cut"_s << QString(79, u'y') + family + u"cut"_s << u"markdown"_s
            << QString(119, u'x') + family << QString(79, u'y') + family << true;
        // The type PDF in capitals is refused although pdf is accepted, so the match depends on
        // case; a refused type drops the whole source, name included. The label of spaces trims to
        // nothing and loses its key.
        QTest::newRow("blank label, unknown source type")
            << u" Bio "_s << u"   "_s << u"PDF"_s << u"Bio"_s << QString() << false;
        // These four rows, with markdown above and pdf in the envelope test, go through the
        // accepted source types.
        QTest::newRow("each source type: word") << u"t"_s << QString() << u"word"_s << u"t"_s << QString() << true;
        QTest::newRow("each source type: slides") << u"t"_s << QString() << u"slides"_s << u"t"_s << QString() << true;
        QTest::newRow("each source type: image") << u"t"_s << QString() << u"image"_s << u"t"_s << QString() << true;
        QTest::newRow("each source type: text") << u"t"_s << QString() << u"text"_s << u"t"_s << QString() << true;
    }
    void documentCutsAndConditions()
    {
        QFETCH(QString, title);
        QFETCH(QString, label);
        QFETCH(QString, sourceType);
        QFETCH(QString, writtenTitle);
        QFETCH(QString, writtenLabel);
        QFETCH(bool, source);
        Notebook nb = notebook({ page(u"p"_s) });
        nb.title = title;
        nb.coverLabel = label;
        // The source name is the same in each row, so the source type alone decides whether the
        // key appears.
        nb.sourceName = u"file"_s;
        nb.sourceType = sourceType;
        const QJsonObject doc = document(buildCloudNotePayload(nb, {}, m_clock));
        QCOMPARE(doc.value(u"title"_s).toString(), writtenTitle);
        // value() gives an empty string for a missing key too, so the presence of the key is
        // compared separately from its text.
        QCOMPARE(doc.contains(u"coverLabel"_s), !writtenLabel.isEmpty());
        QCOMPARE(doc.value(u"coverLabel"_s).toString(), writtenLabel);
        QCOMPARE(doc.contains(u"source"_s), source);
    }

    // The upload holds at least one page: an empty list is replaced by a default page with a newly
    // made id, so only the shape of that id can be checked.
    void notebookWithoutPagesGetsTheDefaultPage()
    {
        const QJsonObject body = buildCloudNotePayload(notebook({}), {}, m_clock);
        QCOMPARE(pagesOf(body).size(), 1);
        const QJsonObject p = firstPage(body);
        QVERIFY2(uuidShape.match(p.value(u"id"_s).toString()).hasMatch(), qPrintable(p.value(u"id"_s).toString()));
        QCOMPARE(p.value(u"template"_s).toString(), u"ruled"_s);
        // Compares JSON values instead of calling toString(), because a missing key would also
        // read as an empty string. Both text and strokes must be present even when empty.
        QCOMPARE(p.value(u"text"_s), QJsonValue(u""_s));
        QCOMPARE(p.value(u"strokes"_s), QJsonValue(QJsonArray()));
        QCOMPARE(p.size(), 4); // id, template, text, strokes
    }

    // Page ids are cut to 64 permitted characters, and a repeated one gets its position, counted
    // from 1, as a suffix. In the row with a-3, a, a the third page finds a taken, tries a-3,
    // finds that taken as well and ends as a-3-2.
    void pageIdentifiersAreSafeAndUnique_data()
    {
        QTest::addColumn<QStringList>("local");
        QTest::addColumn<QStringList>("written"); // "*" stands for 8 random hex digits
        QTest::newRow("duplicate") << QStringList { u"a"_s, u"a"_s } << QStringList { u"a"_s, u"a-2"_s };
        // The suffixed form a-3 is taken already, so the third page keeps counting.
        QTest::newRow("suffix taken") << QStringList { u"a-3"_s, u"a"_s, u"a"_s }
                                      << QStringList { u"a-3"_s, u"a"_s, u"a-3-2"_s };
        // An id with nothing in it is made up from the word page, the position and random digits.
        // The page x in front shows that the position is 2 and not an index of 1.
        QTest::newRow("empty at position 2")
            << QStringList { u"x"_s, QString() } << QStringList { u"x"_s, u"page-2-*"_s };
        // Nothing usable remains of a single accented letter, so it is treated like the empty id
        // above.
        QTest::newRow("accented letter") << QStringList { u"x"_s, u"é"_s } << QStringList { u"x"_s, u"page-2-*"_s };
        // Here the bad characters stand between good ones, so each is replaced by a hyphen and the
        // id is kept.
        QTest::newRow("unsafe characters") << QStringList { u"Page 1/2"_s } << QStringList { u"Page-1-2"_s };
        // A 64-character id leaves no room for "-2" without a shorter stem.
        QTest::newRow("longest ids") << QStringList { QString(70, u'z'), QString(64, u'z') }
                                     << QStringList { QString(64, u'z'), QString(60, u'z') + u"-2-2"_s };
    }
    void pageIdentifiersAreSafeAndUnique()
    {
        QFETCH(QStringList, local);
        QFETCH(QStringList, written);
        std::vector<NotePage> pages;
        for (const QString& id : local)
            pages.push_back(page(id));
        const QStringList result = ids(pagesOf(buildCloudNotePayload(notebook(pages), {}, m_clock)));
        QCOMPARE(result.size(), written.size());
        for (qsizetype i = 0; i < written.size(); ++i) {
            // escape() turns the asterisk of the expected text into a backslash and an asterisk,
            // and that pair is what gets replaced by the class for eight hex digits. The anchors
            // keep a longer id from matching on a part of itself.
            const QString pattern
                = u'^' + QRegularExpression::escape(written[i]).replace(u"\\*"_s, u"[0-9A-F]{8}"_s) + u'$';
            QVERIFY2(QRegularExpression(pattern).match(result[i]).hasMatch(), qPrintable(result.join(u' ')));
        }
        // The patterns with random digits can't show that two results differ, so uniqueness is
        // checked on its own.
        QCOMPARE(QSet<QString>(result.begin(), result.end()).size(), result.size());
    }

    // Follows the numbering through items that are dropped: they claim no id, but the ones after
    // them keep the position they had in the local list.
    void itemsOfAPage()
    {
        NotePage p = page(u"p"_s);
        // The first stroke has no points and is dropped, so the second may keep k. The third finds
        // k taken and takes its position, k-3, and the fourth has no id and gets one beginning
        // with s-4-.
        p.strokes = { stroke(u"k"_s, {}), stroke(u"k"_s), stroke(u"k"_s), stroke(QString()) };
        // The first box is empty and dropped, the second keeps x, and the third becomes x-3.
        p.textBoxes = { box(u"x"_s, QString()), box(u"x"_s, u"   "_s), box(u"x"_s, u"hi"_s) };
        // The first table finds x taken by a text box and becomes x-1, numbered by its place among
        // the tables. The second has no cells and is dropped.
        p.tables = std::vector<NoteTable> { table(u"x"_s), table(u"x"_s, {}) };
        const QJsonObject written = firstPage(buildCloudNotePayload(notebook({ p }), {}, m_clock));
        // A stroke without points is not written but still counts for the numbering.
        QCOMPARE(ids(written.value(u"strokes"_s).toArray()).mid(0, 2), (QStringList { u"k"_s, u"k-3"_s }));
        // The third written stroke was the fourth locally; its id ends in a part that can't be
        // predicted, which is why it is left out of the exact comparison above.
        QVERIFY(ids(written.value(u"strokes"_s).toArray()).at(2).startsWith(u"s-4-"_s));
        // A box of spaces is written; an empty one is dropped; boxes and tables share a scope.
        QCOMPARE(ids(written.value(u"texts"_s).toArray()), (QStringList { u"x"_s, u"x-3"_s }));
        QCOMPARE(ids(written.value(u"tables"_s).toArray()), QStringList { u"x-1"_s });
        QCOMPARE(written.value(u"texts"_s).toArray().first().toObject().value(u"text"_s).toString(), u"   "_s);
    }

    // The taken ids are shared between boxes and tables, but the positions are not: the table is
    // first in its own list, so the suffix is 1 and not 2.
    void textBoxAndTableShareTheScope()
    {
        NotePage p = page(u"p"_s);
        p.textBoxes = { box(u"x"_s, u"note"_s) };
        p.tables = std::vector<NoteTable> { table(u"x"_s) };
        const QJsonObject written = firstPage(buildCloudNotePayload(notebook({ p }), {}, m_clock));
        QCOMPARE(ids(written.value(u"texts"_s).toArray()), QStringList { u"x"_s });
        QCOMPARE(ids(written.value(u"tables"_s).toArray()), QStringList { u"x-1"_s });
    }

    // A nib is written only for a pen and only as exactly italic. Colours must be # with six hex
    // digits and go out in capitals, anything else becomes #2C2A28, and the width is held to 0.001
    // to 0.05.
    void strokes_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("nib");
        QTest::addColumn<QString>("color");
        QTest::addColumn<double>("width");
        QTest::addColumn<QString>("writtenTool");
        QTest::addColumn<QString>("writtenNib"); // empty: no key
        QTest::addColumn<QString>("writtenColor");
        QTest::addColumn<double>("writtenWidth");
        QTest::newRow("highlighter drops the italic nib") << u"highlighter"_s << u"italic"_s << u"#ffee00"_s << 0.02
                                                          << u"highlighter"_s << QString() << u"#FFEE00"_s << 0.02;
        // A tool the writer doesn't know is sent as a pen rather than dropping the stroke.
        QTest::newRow("marker is a pen") << u"marker"_s << QString() << u"#2C2A28"_s << 0.005 << u"pen"_s << QString()
                                         << u"#2C2A28"_s << 0.005;
        QTest::newRow("italic pen") << u"pen"_s << u"italic"_s << u"#2C2A28"_s << 0.005 << u"pen"_s << u"italic"_s
                                    << u"#2C2A28"_s << 0.005;
        QTest::newRow("other nib") << u"pen"_s << u"Italic"_s << u"#2C2A28"_s << 0.005 << u"pen"_s << QString()
                                   << u"#2C2A28"_s << 0.005;
        // The width of 0.2 is lowered to the upper bound of 0.05, and a colour name gives the
        // default ink.
        QTest::newRow("bad colour, thick")
            << u"pen"_s << QString() << u"red"_s << 0.2 << u"pen"_s << QString() << u"#2C2A28"_s << 0.05;
        // U+FF10 is a digit in Unicode but not in ASCII, so a check made with a general digit test
        // would let this colour through. A width that is not a number compares false with both
        // bounds, and it has to end at the lower one, 0.001.
        QTest::newRow("full-width colour, not a number")
            << u"pen"_s << QString() << u"#\uFF10\uFF10\uFF10\uFF10\uFF10\uFF10"_s << std::nan("") << u"pen"_s
            << QString() << u"#2C2A28"_s << 0.001;
    }
    void strokes()
    {
        QFETCH(QString, tool);
        QFETCH(QString, nib);
        QFETCH(QString, color);
        QFETCH(double, width);
        QFETCH(QString, writtenTool);
        QFETCH(QString, writtenNib);
        QFETCH(QString, writtenColor);
        QFETCH(double, writtenWidth);
        NotePage p = page(u"p"_s);
        // The first point lies outside on all three values and comes out as 0, 1, 1; the second
        // lies inside and must pass unchanged.
        InkStroke s = stroke(u"s"_s, { { -1, 2, 7 }, { 0.5, 0.25, 0.125 } });
        s.tool = tool;
        // An empty column stands for a nib that is not set, since the table column can't hold an
        // optional.
        s.nib = nib.isEmpty() ? std::nullopt : std::optional<QString>(nib);
        s.color = color;
        s.width = width;
        p.strokes = { s };
        const QJsonObject w = firstPage(buildCloudNotePayload(notebook({ p }), {}, m_clock))
                                  .value(u"strokes"_s)
                                  .toArray()
                                  .first()
                                  .toObject();
        QCOMPARE(w.value(u"tool"_s).toString(), writtenTool);
        QCOMPARE(w.contains(u"nib"_s), !writtenNib.isEmpty());
        QCOMPARE(w.value(u"nib"_s).toString(), writtenNib);
        QCOMPARE(w.value(u"color"_s).toString(), writtenColor);
        QCOMPARE(w.value(u"width"_s).toDouble(), writtenWidth);
        const QJsonArray points = w.value(u"points"_s).toArray();
        // Comparing the whole object also shows that a point has no keys besides these three.
        QCOMPARE(points.at(0).toObject(), (QJsonObject { { u"x"_s, 0 }, { u"y"_s, 1 }, { u"pressure"_s, 1 } }));
        QCOMPARE(
            points.at(1).toObject(), (QJsonObject { { u"x"_s, 0.5 }, { u"y"_s, 0.25 }, { u"pressure"_s, 0.125 } }));
    }

    // Goes just past each size limit at once: one point over 10,000, one character over 5,000 in a
    // box and one over 100,000 in the typed text.
    void boundsOfTheBody()
    {
        NotePage p = page(u"p"_s);
        p.strokes = { stroke(u"s"_s, InkPoints(10'001, InkPoint { 0.1, 0.1, 0.5 })) };
        const QString emoji = u"\U0001F600"_s; // two UTF-16 code units, one character
        QString longText;
        // 5,001 emoji make 10,002 code units. The cut to 5,000 characters leaves 10,000, so a
        // limit counted in code units would halve the text.
        for (int i = 0; i < 5'001; ++i)
            longText += emoji;
        TextBox styled = box(u"t"_s, longText);
        styled.isBold = true;
        styled.isUnderline = true;
        // Set to false on purpose: two marks are expected below, not three.
        styled.isItalic = false;
        p.textBoxes = { styled };
        p.typedText = QString(100'001, u'q');
        const QJsonObject w = firstPage(buildCloudNotePayload(notebook({ p }), {}, m_clock));
        QCOMPARE(w.value(u"strokes"_s).toArray().first().toObject().value(u"points"_s).toArray().size(), 10'000);
        QCOMPARE(w.value(u"text"_s).toString().size(), 100'000);
        const QJsonObject t = w.value(u"texts"_s).toArray().first().toObject();
        QCOMPARE(t.value(u"text"_s).toString().size(), 10'000); // 5,000 characters
        // The test sets neither a size nor a colour on the box; the writer fills in both.
        QCOMPARE(t.value(u"size"_s).toDouble(), 0.028);
        QCOMPARE(t.value(u"color"_s).toString(), u"#2C2A28"_s);
        const QJsonArray marks = t.value(u"marks"_s).toArray();
        QCOMPARE(marks.size(), 2);
        // The mark spans the text as written, after the cut, and its end counts UTF-16 code units:
        // 10,000 rather than the 5,000 characters or the 10,002 units of the local text.
        QCOMPARE(marks.at(0).toObject(),
            (QJsonObject { { u"start"_s, 0 }, { u"end"_s, 10'000 }, { u"style"_s, u"bold"_s } }));
        QCOMPARE(marks.at(1).toObject().value(u"style"_s).toString(), u"underline"_s);
    }

    // Positions are pulled to the nearest bound from 0 to 1 and the item is kept. The least width
    // differs: 0.02 for a text box, 0.05 for a table.
    void boxAndTablePlacementIsClamped()
    {
        NotePage p = page(u"p"_s);
        p.textBoxes = { TextBox { u"t"_s, -0.5, 1.5, 0.001, u"x"_s, false, false, false } };
        p.tables = std::vector<NoteTable> { NoteTable { u"g"_s, 2, -1, 0.01, 5, { { u"a"_s } } } };
        const QJsonObject w = firstPage(buildCloudNotePayload(notebook({ p }), {}, m_clock));
        const QJsonObject t = w.value(u"texts"_s).toArray().first().toObject();
        QCOMPARE(t.value(u"x"_s).toDouble(), 0.0);
        QCOMPARE(t.value(u"y"_s).toDouble(), 1.0);
        QCOMPARE(t.value(u"w"_s).toDouble(), 0.02);
        QVERIFY(!t.contains(u"marks"_s)); // false flags write no marks
        const QJsonObject g = w.value(u"tables"_s).toArray().first().toObject();
        QCOMPARE(g.value(u"x"_s).toDouble(), 1.0);
        QCOMPARE(g.value(u"y"_s).toDouble(), 0.0);
        QCOMPARE(g.value(u"w"_s).toDouble(), 0.05);
        QCOMPARE(g.value(u"h"_s).toDouble(), 1.0);
    }

    // The first row sets the number of columns, up to 10, and at most 30 rows are written. The
    // first two numbers describe the local table, the last two the expected one.
    void tableCells_data()
    {
        QTest::addColumn<int>("firstRow");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("writtenColumns");
        QTest::addColumn<int>("writtenRows");
        QTest::newRow("three columns") << 3 << 4 << 3 << 4;
        QTest::newRow("twelve columns") << 12 << 2 << 10 << 2;
        QTest::newRow("thirty-one rows") << 2 << 31 << 2 << 30;
    }
    void tableCells()
    {
        QFETCH(int, firstRow);
        QFETCH(int, rows);
        QFETCH(int, writtenColumns);
        QFETCH(int, writtenRows);
        std::vector<std::vector<QString>> cells(static_cast<size_t>(rows));
        cells[0] = std::vector<QString>(size_t(firstRow), QString(600, u'c'));
        // Odd rows hold one cell and must be filled up, even ones hold five more than the first
        // row and must be cut. With three columns, row 1 grows from 1 to 3 and row 2 shrinks from
        // 8 to 3.
        for (int r = 1; r < rows; ++r) // rows shorter and longer than the first
            cells[size_t(r)] = std::vector<QString>(size_t(r % 2 ? 1 : firstRow + 5), u"v"_s);
        NotePage p = page(u"p"_s);
        p.tables = std::vector<NoteTable> { table(u"g"_s, cells) };
        const QJsonArray written = firstPage(buildCloudNotePayload(notebook({ p }), {}, m_clock))
                                       .value(u"tables"_s)
                                       .toArray()
                                       .first()
                                       .toObject()
                                       .value(u"cells"_s)
                                       .toArray();
        QCOMPARE(written.size(), writtenRows);
        for (const QJsonValue& row : written)
            QCOMPARE(row.toArray().size(), writtenColumns);
        // The 600 characters of each cell in the first row are cut to 500.
        QCOMPARE(written.at(0).toArray().at(0).toString().size(), 500);
        // Row 1 had a single cell, so its second one must have been added. The size check above
        // shows that it exists, because a missing cell would read as empty too.
        QCOMPARE(written.at(1).toArray().at(1).toString(), QString()); // padded
    }

    void emptyTablesAreNotWritten()
    {
        NotePage p = page(u"p"_s);
        // The second table does have a cell, but its first row is empty, which gives it no
        // columns. With both tables gone the key itself is left out.
        p.tables = std::vector<NoteTable> { table(u"a"_s, {}), table(u"b"_s, { {}, { u"x"_s } }) };
        QVERIFY(!firstPage(buildCloudNotePayload(notebook({ p }), {}, m_clock)).contains(u"tables"_s));
    }

    // Unlike positions, a shape value outside its range is not pulled to a bound: its key is left
    // out. Aspect may run from 0.2 to 5 with both ends included, extent from above 1 up to and
    // including 40.
    void shapeOfThePage_data()
    {
        QTest::addColumn<double>("aspect");
        QTest::addColumn<QString>("format");
        QTest::addColumn<double>("extent");
        QTest::addColumn<bool>("aspectWritten");
        QTest::addColumn<bool>("formatWritten");
        QTest::addColumn<bool>("extentWritten");
        QTest::newRow("in range") << 5.0 << u"phone"_s << 40.0 << true << true << true;
        // An aspect at its lower bound is written, but an extent of exactly 1 is not.
        QTest::newRow("lower bounds") << 0.2 << u"square"_s << 1.0 << true << true << false;
        // Each number is just past its upper bound, and the capital in Landscape shows that format
        // names are matched by case.
        QTest::newRow("out of range") << 5.01 << u"Landscape"_s << 40.5 << false << false << false;
        QTest::newRow("not finite") << std::nan("") << u"a4"_s << qInf() << false << false << false;
    }
    void shapeOfThePage()
    {
        QFETCH(double, aspect);
        QFETCH(QString, format);
        QFETCH(double, extent);
        QFETCH(bool, aspectWritten);
        QFETCH(bool, formatWritten);
        QFETCH(bool, extentWritten);
        NotePage p = page(u"p"_s);
        p.aspect = aspect;
        p.format = format;
        p.extent = extent;
        const QJsonObject w = firstPage(buildCloudNotePayload(notebook({ p }), {}, m_clock));
        QCOMPARE(w.contains(u"aspect"_s), aspectWritten);
        QCOMPARE(w.contains(u"format"_s), formatWritten);
        QCOMPARE(w.contains(u"extent"_s), extentWritten);
    }

    // The single date member of a local block goes to different keys by type: date for today,
    // start for week and taskId for session.
    void livingBlocks_data()
    {
        QTest::addColumn<QByteArray>("live"); // the local block as JSON
        QTest::addColumn<QByteArray>("written"); // "" for no key; TODAY stands for today's key
        // 2024-5-1 lacks the leading zeros of a day key, so today is used. The minutes are held to
        // a day, 2000 becoming 1440, a missing goal becomes 60, and the title is not sent.
        QTest::newRow("today with a short date")
            << QByteArray(R"({"type":"today","date":"2024-5-1","minutes":2000,"title":"T"})")
            << QByteArray(R"({"type":"today","date":"TODAY","snapshot":{"minutes":1440,"goal":60,"tasks":[]}})");
        // A proper day key is kept. Minutes are raised to 0 and the goal to 1, so a goal of 0
        // differs from a missing one.
        QTest::newRow("today with a day key")
            << QByteArray(R"({"type":"today","date":"2024-05-01","minutes":-5,"goal":0})")
            << QByteArray(R"({"type":"today","date":"2024-05-01","snapshot":{"minutes":0,"goal":1,"tasks":[]}})");
        QTest::newRow("week") << QByteArray(R"({"type":"week","date":"2024-04-29"})")
                              << QByteArray(R"({"type":"week","start":"2024-04-29"})");
        QTest::newRow("week without a date")
            << QByteArray(R"({"type":"week"})") << QByteArray(R"({"type":"week","start":"TODAY"})");
        // A session without a task still needs an id and gets task-1.
        QTest::newRow("session without a date")
            << QByteArray(R"({"type":"session"})") << QByteArray(R"({"type":"session","taskId":"task-1"})");
        // The space turns into a hyphen, while the one that would stand for the exclamation mark
        // at the end does not remain.
        QTest::newRow("session task made safe") << QByteArray(R"({"type":"session","date":"Task 7!"})")
                                                << QByteArray(R"({"type":"session","taskId":"Task-7"})");
        // Types are matched by case; a block of another type is not sent at all.
        QTest::newRow("unknown type") << QByteArray(R"({"type":"Today"})") << QByteArray();
    }
    void livingBlocks()
    {
        QFETCH(QByteArray, live);
        QFETCH(QByteArray, written);
        NotePage p = page(u"p"_s);
        p.live = json::decode<NoteLive>(live);
        // Makes sure the row itself decodes; otherwise a block that is missing locally would look
        // like one the writer had refused.
        QVERIFY(p.live);
        const QJsonObject w = firstPage(buildCloudNotePayload(notebook({ p }), {}, m_clock));
        if (written.isEmpty()) {
            QVERIFY(!w.contains(u"live"_s));
            return;
        }
        // The day comes from the same clock the writer was given. The replacement depends on case,
        // so the type today in lower case stays as it is.
        written.replace("TODAY", daykey::fromInstant(m_clock.now()).toUtf8());
        QCOMPARE(w.value(u"live"_s).toObject(), object(written));
    }

    // The size limit applies to the decoded bytes, 2,000,000 of them, and the text must be strict
    // base64 of a stream with the JPEG start and end markers.
    void backgroundImage_data()
    {
        QTest::addColumn<QString>("base64");
        QTest::addColumn<bool>("uploaded");
        QTest::newRow("jpeg of the largest size") << jpegBase64(2'000'000) << true;
        QTest::newRow("jpeg one byte too large") << jpegBase64(2'000'001) << false;
        QTest::newRow("smallest jpeg") << jpegBase64(4) << true;
        // One byte short of the smallest stream that can hold both markers.
        QTest::newRow("three bytes") << QString::fromLatin1(QByteArray("\xFF\xD8\xD9").toBase64()) << false;
        // The length of 16 is given because the bytes contain zeros, where a plain C string would
        // end.
        QTest::newRow("png") << QString::fromLatin1(QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16).toBase64())
                             << false;
        QTest::newRow("line break inside") << jpegBase64(30).insert(8, u'\n') << false;
        // Five bytes encode to eight characters with one = at the end. Taking two off leaves six,
        // which is not a multiple of four.
        QTest::newRow("unpadded") << jpegBase64(5).chopped(2) << false;
        // The first group decodes to FF D8 and the rest ends in FF D9, so the markers and the
        // total length fit; only the = in the middle gives it away.
        QTest::newRow("padding inside") << u"/9g="_s + jpegBase64(4) << false;
        // Six bytes encode to /9gAAP/Z, which has two slashes to swap for the underscore of the
        // URL alphabet.
        QTest::newRow("url alphabet") << jpegBase64(6).replace(u'/', u'_') << false;
        QTest::newRow("empty") << QString() << false;
    }
    void backgroundImage()
    {
        QFETCH(QString, base64);
        QFETCH(bool, uploaded);
        NotePage p = page(u"My page"_s);
        p.backgroundImageBase64 = base64;
        const QJsonObject w = firstPage(buildCloudNotePayload(notebook({ p }), {}, m_clock));
        QCOMPARE(w.contains(u"image"_s), uploaded);
        if (uploaded) {
            // The image id is img- followed by the page id as written, with its space already
            // replaced. The test stream carries no dimensions, so 1200 by 1600 come from the
            // writer, and the data goes out unchanged.
            QCOMPARE(w.value(u"image"_s).toObject(),
                (QJsonObject { { u"id"_s, u"img-My-page"_s }, { u"mime"_s, u"image/jpeg"_s }, { u"data"_s, base64 },
                    { u"width"_s, 1200 }, { u"height"_s, 1600 } }));
        }
    }

    // Positions count only the cards of this notebook: the one of another notebook takes no place,
    // so old is 1, the blank one 2 and twin 3.
    void cards()
    {
        std::vector<Flashcard> all;
        all.push_back(card(u"other"_s));
        Flashcard old = card(u"nb1"_s, u"  front \n"_s, u"back"_s);
        // A due time before 1970 is sent as 0.
        old.dueDate = Instant::fromUnixSeconds(-10);
        old.intervalDays = 0;
        all.push_back(old);
        all.push_back(card(u"nb1"_s, u"   "_s)); // empty front: skipped, still counted
        Flashcard twin = card(u"nb1"_s);
        twin.id = old.id; // same id: suffixed with its position
        // The half millisecond is rounded up, from 1714552200250.5 to 1714552200251, since the
        // service gets whole milliseconds.
        twin.dueDate = Instant::fromUnixMs(1714552200250.5);
        // An interval above 36,500 days is lowered to that number; at the other end the 0 of the
        // first card is kept.
        twin.intervalDays = 99'999;
        all.push_back(twin);
        const QJsonArray written
            = document(buildCloudNotePayload(notebook({ page(u"p"_s) }), all, m_clock)).value(u"cards"_s).toArray();
        QCOMPARE(written.size(), 2);
        const QJsonObject first = written.at(0).toObject();
        QCOMPARE(first,
            (QJsonObject { { u"id"_s, uuidText(old.id) }, { u"frontText"_s, u"front"_s }, { u"backText"_s, u"back"_s },
                { u"interval"_s, 0 }, { u"due"_s, 0 } }));
        const QJsonObject second = written.at(1).toObject();
        QCOMPARE(second.value(u"id"_s).toString(), uuidText(old.id) + u"-3"_s);
        QCOMPARE(second.value(u"due"_s).toInteger(), 1714552200251);
        QCOMPARE(second.value(u"interval"_s).toInteger(), 36'500);
    }

    // One value on the cap, one a millisecond past it, one far past and one below. The cap is
    // compared as a whole number, so no rounding can hide a difference of one.
    void cardDueIsCappedAtTheLatestDate_data()
    {
        QTest::addColumn<double>("dueMs");
        QTest::addColumn<qint64>("sent");
        QTest::newRow("at the cap") << 8'640'000'000'000.0 << qint64(8'640'000'000'000);
        QTest::newRow("just past it") << 8'640'000'000'001.0 << qint64(8'640'000'000'000);
        QTest::newRow("far past it") << 1e18 << qint64(8'640'000'000'000);
        QTest::newRow("within") << 1714552200250.0 << qint64(1714552200250);
    }

    void cardDueIsCappedAtTheLatestDate()
    {
        QFETCH(double, dueMs);
        QFETCH(qint64, sent);
        Flashcard c = card(u"nb1"_s);
        c.dueDate = Instant::fromUnixMs(dueMs);
        const QJsonArray written
            = document(buildCloudNotePayload(notebook({ page(u"p"_s) }), { c }, m_clock)).value(u"cards"_s).toArray();
        QCOMPARE(written.size(), 1);
        QCOMPARE(written.at(0).toObject().value(u"due"_s).toInteger(), sent);
    }

    // Another device or a collaborator of a shared notebook may send any number: what is read is
    // held to the page as the upload holds it, and is always a value the workspace file keeps.
    void incomingGeometryIsHeldToThePage_data()
    {
        // Each value is put into all the numeric members of one page at once, so the same row
        // tests several ranges.
        QTest::addColumn<double>("value");
        // This and the next value don't fit into a 64-bit integer, so they would show a conversion
        // to an integer made before the range check.
        QTest::newRow("2^64") << 18446744073709551616.0;
        QTest::newRow("-2^64") << -18446744073709551616.0;
        QTest::newRow("1e300") << 1e300;
        QTest::newRow("negative") << -3.0;
        // Inside the range of a position, but still above the widest stroke: as a width it comes
        // out as 0.05.
        QTest::newRow("inside") << 0.5;
        QTest::newRow("tiny") << 1e-300;
    }

    void incomingGeometryIsHeldToThePage()
    {
        QFETCH(double, value);
        // A row held as a value: a braced array whose one element is an array is a copy of that
        // array to clang and an array holding it to GCC.
        const QJsonValue oneCellRow = QJsonArray { u"a"_s };
        const QJsonObject pageObject { { u"id"_s, u"p"_s }, { u"aspect"_s, value }, { u"extent"_s, value },
            { u"strokes"_s,
                QJsonArray { QJsonObject { { u"id"_s, u"s"_s }, { u"width"_s, value },
                    { u"points"_s,
                        QJsonArray {
                            QJsonObject { { u"x"_s, value }, { u"y"_s, value }, { u"pressure"_s, value } } } } } } },
            { u"texts"_s,
                QJsonArray { QJsonObject { { u"id"_s, u"t"_s }, { u"text"_s, u"hi"_s }, { u"x"_s, value },
                    { u"y"_s, value }, { u"w"_s, value } } } },
            { u"tables"_s,
                QJsonArray { QJsonObject { { u"id"_s, u"tb"_s }, { u"x"_s, value }, { u"y"_s, value },
                    { u"w"_s, value }, { u"h"_s, value }, { u"cells"_s, QJsonArray { oneCellRow } } } } } };
        // An identifier and one page are enough for the reader; what is left out takes its
        // defaults.
        const QJsonObject envelope { { u"noteId"_s, u"n"_s },
            { u"document"_s, QJsonObject { { u"pages"_s, QJsonArray { pageObject } } } } };
        const std::optional<Notebook> nb = parseCloudNotebook(envelope, m_clock);
        QVERIFY(nb);
        const NotePage& p = nb->pages.at(0);
        // The expected value follows from the bounds of each member: 1e300 as a stroke width gives
        // 0.05 and -3 gives 0.001. The lambda returns a copy, so the reference that std::clamp
        // gives to its arguments doesn't outlive them.
        const auto within = [](double v, double lo, double hi) { return std::clamp(v, lo, hi); };
        QCOMPARE(p.strokes.at(0).width, within(value, 0.001, 0.05));
        QCOMPARE(p.strokes.at(0).points.at(0).x, within(value, 0, 1));
        QCOMPARE(p.strokes.at(0).points.at(0).y, within(value, 0, 1));
        QCOMPARE(p.strokes.at(0).points.at(0).pressure, within(value, 0, 1));
        QCOMPARE(p.textBoxes.at(0).x, within(value, 0, 1));
        QCOMPARE(p.textBoxes.at(0).y, within(value, 0, 1));
        QCOMPARE(p.textBoxes.at(0).width, within(value, 0.02, 1));
        QCOMPARE(p.tables->at(0).x, within(value, 0, 1));
        QCOMPARE(p.tables->at(0).width, within(value, 0.05, 1));
        QCOMPARE(p.tables->at(0).height, within(value, 0.02, 1));
        // The reader pulls an aspect to the nearest bound, whereas the writer leaves out one that
        // lies outside.
        QCOMPARE(p.aspect, std::optional(within(value, 0.2, 5)));
        QCOMPARE(p.extent, std::optional(value)); // not geometry of the page: kept as sent
        // Kept in the workspace file, it reads back as the same notebook.
        QCOMPARE(json::decodeText<Notebook>(*json::encode(*nb)), nb);
    }

    // The limit is applied before blank cards are skipped. Of 1,500 cards the first 1,000 are
    // looked at and one of those is blank, which leaves 999.
    void onlyTheFirstThousandCardsAreConsidered()
    {
        std::vector<Flashcard> all;
        // The back holds the index of the card, so the last one written tells where the list was
        // cut: index 999 is the thousandth card.
        for (int i = 0; i < 1'500; ++i)
            all.push_back(card(u"nb1"_s, u"Q"_s, QString::number(i)));
        all[10].back = QString(); // a skipped card still takes a place among the thousand
        all.push_back(card(u"nb2"_s));
        const QJsonArray written
            = document(buildCloudNotePayload(notebook({ page(u"p"_s) }), all, m_clock)).value(u"cards"_s).toArray();
        QCOMPARE(written.size(), 999);
        QCOMPARE(written.last().toObject().value(u"backText"_s).toString(), u"999"_s);
        const QString longFront = QString(1'200, u'f');
        // Front and back have limits of their own, 1,000 and 2,000 characters, and each text here
        // is longer than its limit.
        const QJsonObject cut = document(buildCloudNotePayload(notebook({ page(u"p"_s) }),
                                             { card(u"nb1"_s, longFront, QString(2'500, u'b')) }, m_clock))
                                    .value(u"cards"_s)
                                    .toArray()
                                    .first()
                                    .toObject();
        QCOMPARE(cut.value(u"frontText"_s).toString().size(), 1'000);
        QCOMPARE(cut.value(u"backText"_s).toString().size(), 2'000);
    }

    // --- readers ----------------------------------------------------------------------------

    void readsAServiceNotebook()
    {
        const QJsonObject envelope = fixture(u"cloud-notebook.json"_s);
        // Tells a missing or unreadable test file apart from a notebook the reader refused.
        QVERIFY(!envelope.isEmpty());
        const std::optional<Notebook> nb = parseCloudNotebook(envelope, m_clock);
        QVERIFY(nb);
        QCOMPARE(nb->id, u"nb-7f3a"_s);
        QCOMPARE(nb->title, u"Organic Chemistry"_s);
        QCOMPARE(nb->cover, u"blue"_s);
        QCOMPARE(nb->coverLabel, std::optional<QString>(u""_s)); // an empty label stays empty
        QCOMPARE(nb->folderID, std::optional<QString>(u"f-lectures"_s));
        QCOMPARE(nb->updatedAt, *parseCloudDate(u"2024-05-01T08:30:00.250Z"));
        QCOMPARE(nb->revision, 7);
        QCOMPARE(nb->ownerId, std::optional<QString>(u"user-42"_s));
        QCOMPARE(nb->sourceName, std::optional<QString>(u"Lecture 3.pdf"_s));
        QCOMPARE(nb->sourceType, std::optional<QString>(u"pdf"_s));
        QVERIFY(nb->isCloudSynced);
        QCOMPARE(nb->pages.size(), size_t(3));

        const NotePage& p1 = nb->pages[0];
        QCOMPARE(p1.id, u"p1"_s);
        QCOMPARE(p1.templateName, u"dotted"_s);
        QCOMPARE(p1.title, std::optional<QString>(u"Alkenes"_s));
        QCOMPARE(p1.paper, u"slate"_s);
        QCOMPARE(p1.typedText, std::optional<QString>(u"typed on the page"_s));
        QCOMPARE(p1.aspect, std::optional<double>(5)); // held to the range the upload sends
        QCOMPARE(p1.extent, std::optional<double>(0.5));
        QCOMPARE(p1.format, std::optional<QString>(u"Weird"_s));
        QCOMPARE(p1.backgroundImageBase64, std::optional<QString>(u"not base64 at all"_s));
        QCOMPARE(p1.recordingFileName, std::nullopt);
        QCOMPARE(p1.strokes.size(), size_t(2)); // s2 has no usable point
        const InkStroke& s1 = p1.strokes[0];
        // The reader keeps the tool and the colour as sent, although the writer would turn marker
        // into a pen and red into the default ink. The width is held to its range in both
        // directions.
        QCOMPARE(s1.tool, u"marker"_s);
        QCOMPARE(s1.color, u"red"_s);
        QCOMPARE(s1.width, 0.05);
        QCOMPARE(s1.nib, std::optional<QString>(u"italic"_s));
        QCOMPARE(s1.points, (InkPoints { { 0.1, 0.2, 0.5 }, { 1, 0, 0.9 } })); // held to the page
        const InkStroke& s3 = p1.strokes[1];
        // A stroke that arrives without a usable id gets a new one, so only its form can be
        // compared.
        QVERIFY(uuidShape.match(s3.id).hasMatch());
        QCOMPARE(s3.tool, u"pen"_s);
        QCOMPARE(s3.color, u"#2C2A28"_s);
        QCOMPARE(s3.width, 0.005);
        QCOMPARE(s3.nib, std::nullopt);
        QCOMPARE(p1.textBoxes.size(), size_t(2));
        QCOMPARE(
            p1.textBoxes[0], (TextBox { u"t1"_s, 0.1, 0.2, 0.5, u"Markovnikov"_s, true, std::nullopt, std::nullopt }));
        QCOMPARE(p1.textBoxes[1].x, 0.08);
        QCOMPARE(p1.textBoxes[1].y, 0.52);
        QCOMPARE(p1.textBoxes[1].width, 0.4);
        QVERIFY(p1.tables);
        QCOMPARE(p1.tables->size(), size_t(1));
        QCOMPARE(
            p1.tables->front(), (NoteTable { u"tb1"_s, 0.2, 0.62, 0.6, 0.22, { { u"a"_s, u"b"_s }, { u"c"_s } } }));
        QCOMPARE(
            p1.live, (std::optional<NoteLive>(NoteLive { u"today"_s, u"2024-05-01"_s, 95, std::nullopt, u"Today"_s })));

        const NotePage& p2 = nb->pages[1];
        QCOMPARE(p2.id, u"page-2"_s);
        QCOMPARE(p2.templateName, u"landscape"_s);
        QCOMPARE(p2.format, std::optional<QString>(u"landscape"_s));
        QCOMPARE(p2.paper, u"white"_s);
        QCOMPARE(p2.title, std::optional<QString>(u"Second"_s));
        QVERIFY(p2.strokes.empty()); // a list holding a non-object counts as absent
        QCOMPARE(p2.textBoxes.size(), size_t(1));
        QCOMPARE(p2.textBoxes[0].text, u"from textBoxes"_s);
        QCOMPARE(p2.tables, std::nullopt);
        QCOMPARE(p2.live, (std::optional<NoteLive>(NoteLive { u"session"_s, u"task-9"_s })));
        QCOMPARE(p2.typedText, std::nullopt);

        const NotePage& p3 = nb->pages[2];
        QCOMPARE(p3.id, QString()); // taken unchanged, also when empty
        QCOMPARE(p3.templateName, u"Cornell"_s);
        QCOMPARE(p3.paper, u"cream"_s);
        QCOMPARE(p3.typedText, std::nullopt);
        QCOMPARE(p3.live, std::nullopt); // no type
    }

    void readsCards()
    {
        const QJsonObject envelope = fixture(u"cloud-notebook.json"_s);
        // The notebook id is passed in and put on the cards; it is not taken from the envelope,
        // whose notebook is nb-7f3a.
        const std::vector<Flashcard> cards = parseCloudFlashcards(envelope, u"nb1"_s, m_clock);
        QCOMPARE(cards.size(), size_t(3));
        QCOMPARE(cards[0].id, QUuid(u"0D0B9A4E-3A8C-4A47-8A8E-5E6F1C2D3B4A"_s));
        QCOMPARE(cards[0].front, u"Q1"_s);
        QCOMPARE(cards[0].back, u"A1"_s);
        QCOMPARE(cards[0].intervalDays, 6);
        QCOMPARE(cards[0].dueDate, Instant::fromUnixMs(1714552200250));
        QCOMPARE(cards[0].notebookID, u"nb1"_s);
        // The id is derived from a text made of the notebook id and x1. A random id would make the
        // same card look like a new one after each read.
        QCOMPARE(cards[1].id, stableCloudUUID(u"card:nb1:x1"_s));
        QCOMPARE(parseCloudFlashcards(envelope, u"nb1"_s, m_clock)[1].id, cards[1].id); // the same on every read
        QCOMPARE(cards[1].intervalDays, 1);
        // The reader takes this time from the clock it is given, so it can be compared exactly.
        QCOMPARE(cards[1].dueDate, m_clock.now());
        QVERIFY(!cards[2].id.isNull());
        QCOMPARE(cards[2].intervalDays, 1);
        QCOMPARE(cards[2].dueDate, m_clock.now());
    }

    void readerEdges_data()
    {
        QTest::addColumn<QJsonObject>("envelope");
        QTest::addColumn<QJsonValue>("expect"); // null: rejected
        const QJsonObject cases = fixture(u"cloud-notebook-edges.json"_s);
        // Without this check an unreadable file would leave the table without rows.
        QVERIFY(!cases.isEmpty());
        for (auto it = cases.begin(); it != cases.end(); ++it) {
            // Each key of the file names a row. The expected value has to be written as null for a
            // rejection: a missing key reads as undefined, which isNull() doesn't accept, and the
            // test would then ask for a notebook.
            const QJsonObject row = it.value().toObject();
            QTest::newRow(qPrintable(it.key())) << row.value(u"envelope"_s).toObject() << row.value(u"expect"_s);
        }
    }
    void readerEdges()
    {
        QFETCH(QJsonObject, envelope);
        QFETCH(QJsonValue, expect);
        const std::optional<Notebook> nb = parseCloudNotebook(envelope, m_clock);
        QCOMPARE(nb.has_value(), !expect.isNull());
        // For a rejected envelope the comparison above was the whole test, and there is nothing to
        // dereference below.
        if (!nb)
            return;
        const QJsonObject e = expect.toObject();
        QCOMPARE(nb->id, e.value(u"id"_s).toString());
        QCOMPARE(nb->title, e.value(u"title"_s).toString());
        QCOMPARE(nb->cover, e.value(u"cover"_s).toString());
        QCOMPARE(nb->revision, e.value(u"revision"_s).toInteger());
        QCOMPARE(qsizetype(nb->pages.size()), e.value(u"pages"_s).toInteger());
        QCOMPARE(nb->updatedAt, m_clock.now()); // no readable update time given
        QCOMPARE(nb->ownerId, std::nullopt);
        QVERIFY(nb->isCloudSynced);
    }

    // Every value of a full service notebook, replaced in turn by a value of each JSON type,
    // still reads as a notebook with pages (or is rejected for its identifier) and never crashes.
    void wrongTypesAnywhereAreSurvived()
    {
        const QJsonObject envelope = fixture(u"cloud-notebook.json"_s);
        QVERIFY(!envelope.isEmpty());
        // Nine values, among them both an empty and a filled string and list, since readers often
        // treat these differently from a wrong type.
        const QList<QJsonValue> replacements { QJsonValue::Null, 7.5, -1, u"x"_s, u""_s, QJsonArray(), QJsonArray { 1 },
            QJsonObject(), true };
        int variants = 0;
        // Declared before it is assigned because the lambda calls itself through this variable.
        std::function<void(const QJsonValue&, const std::function<QJsonObject(const QJsonValue&)>&)> visit;
        // Takes a value and a function that returns the whole envelope with that value replaced.
        // It first tries the replacements on the value itself and then goes into its children.
        visit = [&](const QJsonValue& value, const std::function<QJsonObject(const QJsonValue&)>& rebuild) {
            for (const QJsonValue& replacement : replacements) {
                const QJsonObject mutated = rebuild(replacement);
                ++variants;
                const std::optional<Notebook> nb = parseCloudNotebook(mutated, m_clock);
                if (nb) {
                    // A failing QVERIFY returns from this lambda only. The failure is recorded and
                    // the rest of this value is skipped, but the walk goes on with its neighbours.
                    QVERIFY(!nb->pages.empty());
                    QVERIFY(!nb->title.isEmpty());
                    QVERIFY(nb->revision >= 1);
                } else {
                    // A rejection is accepted only if the replacement hit the identifier, or the
                    // root that holds it; a notebook refused for any other reason is a failure.
                    QVERIFY(!mutated.value(u"noteId"_s).isString() || mutated.value(u"noteId"_s).toString().isEmpty());
                }
                // Cards are read even when the notebook was rejected, since the two readers are
                // called independently.
                for (const Flashcard& c : parseCloudFlashcards(mutated, u"nb"_s, m_clock))
                    QVERIFY(!c.front.isEmpty() && !c.back.isEmpty() && c.intervalDays >= 1);
            }
            if (value.isObject()) {
                const QJsonObject object = value.toObject();
                for (auto it = object.begin(); it != object.end(); ++it) {
                    const QString key = it.key();
                    // Puts the changed child into a copy of its parent and hands that to the
                    // rebuild function of the parent, and so on up to the root. For an id in the
                    // first page this rebuilds the page, the page list, the document and the
                    // envelope, with the original left as it was for the next replacement.
                    visit(it.value(), [=](const QJsonValue& v) {
                        QJsonObject changed = object;
                        changed.insert(key, v);
                        return rebuild(changed);
                    });
                }
            } else if (value.isArray()) {
                const QJsonArray array = value.toArray();
                for (qsizetype i = 0; i < array.size(); ++i) {
                    visit(array.at(i), [=](const QJsonValue& v) {
                        QJsonArray changed = array;
                        // Replaces in place, so the list keeps its length and the other items
                        // their positions.
                        changed.replace(i, v);
                        return rebuild(changed);
                    });
                }
            }
        };
        // At the root the replacement is the envelope itself, and a value that is no object
        // becomes an empty one.
        visit(envelope, [](const QJsonValue& v) { return v.toObject(); });
        // Guards against a walk that stops early. With nine variants per value, more than 1,000
        // means that at least 112 values were visited; the root alone would give nine.
        QVERIFY(variants > 1'000);
    }

    // An empty page list is filled by the reader as by the writer. The new page has a new id on
    // each read, so two reads of the same envelope don't compare equal.
    void defaultPageOnEveryRead()
    {
        // This form names the notebook by id instead of noteId and the owner by userId.
        const QJsonObject envelope = object(R"({"id":"n","document":{"pages":[]},"userId":"u7"})");
        const Notebook a = *parseCloudNotebook(envelope, m_clock);
        const Notebook b = *parseCloudNotebook(envelope, m_clock);
        QCOMPARE(a.pages.size(), size_t(1));
        QCOMPARE(a.pages[0].templateName, u"ruled"_s);
        QCOMPARE(a.pages[0].paper, u"cream"_s);
        QVERIFY(uuidShape.match(a.pages[0].id).hasMatch());
        QVERIFY(a.pages[0].id != b.pages[0].id);
        QCOMPARE(a.ownerId, std::optional<QString>(u"u7"_s));
    }

    void flatCardsAndMalformedLists()
    {
        // Without a document object the cards are taken from the top level of the envelope.
        QCOMPARE(
            parseCloudFlashcards(object(R"({"id":"n","cards":[{"frontText":"Q","backText":"A"}]})"), u"n"_s, m_clock)
                .size(),
            size_t(1));
        // With a document object, only its cards count.
        QVERIFY(parseCloudFlashcards(
            object(R"({"document":{},"cards":[{"frontText":"Q","backText":"A"}]})"), u"n"_s, m_clock)
                    .empty());
        // One item that is no object voids the whole list, including the good card before it.
        QVERIFY(parseCloudFlashcards(
            object(R"({"document":{"cards":[{"frontText":"Q","backText":"A"},3]}})"), u"n"_s, m_clock)
                    .empty());
        // A single card object in place of the list is not read as a list of one.
        QVERIFY(parseCloudFlashcards(object(R"({"document":{"cards":{"frontText":"Q"}}})"), u"n"_s, m_clock).empty());
    }

    // A page's recording name from the service is taken only as a plain name in the recordings
    // folder; an upload sends only such a name.
    void recordingLinkIsAPlainFileName_data()
    {
        // One expected name serves both directions: what the reader stores and what the writer
        // sends.
        QTest::addColumn<QJsonValue>("sent");
        QTest::addColumn<QString>("read"); // empty: none
        QTest::newRow("a name") << QJsonValue(u"Lecture 2024-05-01 09.30.m4a"_s) << u"Lecture 2024-05-01 09.30.m4a"_s;
        QTest::newRow("none") << QJsonValue() << QString();
        QTest::newRow("empty") << QJsonValue(u""_s) << QString();
        QTest::newRow("outside the folder") << QJsonValue(u"../../etc/passwd"_s) << QString();
        QTest::newRow("a path") << QJsonValue(u"/tmp/lecture.m4a"_s) << QString();
        QTest::newRow("not text") << QJsonValue(3) << QString();
    }
    void recordingLinkIsAPlainFileName()
    {
        QFETCH(QJsonValue, sent);
        QFETCH(QString, read);
        QJsonObject page { { u"id"_s, u"p1"_s }, { u"template"_s, u"ruled"_s } };
        // The null row tests a page without the key, not a key that holds null.
        if (!sent.isUndefined() && !sent.isNull())
            page.insert(u"recording"_s, sent);
        const QJsonObject holder { { u"noteId"_s, u"nb1"_s },
            { u"document"_s, QJsonObject { { u"pages"_s, QJsonArray { page } } } } };
        const std::optional<Notebook> nb = parseCloudNotebook(holder, m_clock);
        QVERIFY(nb);
        QCOMPARE(nb->pages.front().recordingFileName, read.isEmpty() ? std::nullopt : std::optional(read));

        // Written back, only a plain name goes out.
        Notebook local = *nb;
        // Puts the name as sent into the local page, past the reader. The writer then has to
        // refuse a path or an empty name by itself and can't lean on what the reader let through.
        local.pages.front().recordingFileName = sent.isString() ? std::optional(sent.toString()) : std::nullopt;
        const QJsonObject body = buildCloudNotePayload(local, {}, m_clock);
        const QJsonObject written = body.value(u"document"_s).toObject().value(u"pages"_s).toArray().first().toObject();
        QCOMPARE(written.contains(u"recording"_s), !read.isEmpty());
        QCOMPARE(written.value(u"recording"_s).toString(), read);
    }

    // Uses values that the writer passes on unchanged, such as ids without bad characters, a
    // colour in capitals and sizes within their ranges, so a difference after the trip is a loss
    // and not a correction.
    void roundTrip()
    {
        NotePage p = page(u"p1"_s);
        p.title = u"Local title"_s;
        p.paper = u"slate"_s;
        p.recordingFileName = u"lecture.m4a"_s;
        p.templateName = u"blank"_s;
        p.typedText = u"Hello"_s;
        p.strokes
            = { InkStroke { u"s1"_s, u"highlighter"_s, u"#AABBCC"_s, 0.01, std::nullopt, { { 0.1, 0.2, 0.3 } } } };
        TextBox b = box(u"t1"_s, u"Styled"_s);
        b.isItalic = true;
        p.textBoxes = { b };
        // Both rows have two cells; a shorter second row would come back filled up and no longer
        // compare equal.
        p.tables = std::vector<NoteTable> { table(u"g1"_s, { { u"h1"_s, u"h2"_s }, { u"v"_s, u"w"_s } }) };
        // The date is sent under the key start and has to come back as the date member.
        p.live = NoteLive { u"week"_s, u"2024-04-29"_s };
        p.aspect = 1.5;
        p.format = u"square"_s;
        p.extent = 2;
        p.backgroundImageBase64 = jpegBase64(64);
        Notebook nb = notebook({ p });
        nb.revision = 3;
        nb.coverLabel = u"BIO"_s;
        std::vector<Flashcard> cards { card(u"nb1"_s) };
        // Whole milliseconds, because a fraction would be rounded on the way out.
        cards[0].dueDate = Instant::fromUnixMs(1714552200250);

        const QJsonObject body = buildCloudNotePayload(nb, cards, m_clock);
        const std::optional<Notebook> back = parseCloudNotebook(body, m_clock);
        QVERIFY(back);
        QCOMPARE(back->id, nb.id);
        QCOMPARE(back->title, nb.title);
        QCOMPARE(back->cover, nb.cover);
        QCOMPARE(back->coverLabel, nb.coverLabel);
        QCOMPARE(back->revision, 1); // the envelope carries no revision
        NotePage expected = p;
        // The link to the recording travels with the page; the file stays on this computer.
        expected.textBoxes[0].isItalic = true;
        QCOMPARE(back->pages, std::vector<NotePage> { expected });
        // The same notebook id is passed as the cards were made with. Equality includes the card
        // id, so the UUID text that is sent must read back as the same UUID.
        const std::vector<Flashcard> cardsBack = parseCloudFlashcards(body, u"nb1"_s, m_clock);
        QCOMPARE(cardsBack, cards);
    }
};

// Runs the tests with a core application only, so no display is needed. The moc file is included
// below because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestCloudNotePayload)
#include "TestCloudNotePayload.moc"
