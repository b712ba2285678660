// Two copies of a notebook edited apart: what survives of each side, with and without knowing
// what both started from.
#include "core/notes/NotebookMerge.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>
#include <cmath>

using namespace kavori;
using namespace Qt::StringLiterals;

namespace {

TextBox box(const QString& id, const QString& text, double y = 0.2)
{
    TextBox b;
    b.id = id;
    b.x = 0.1;
    b.y = y;
    b.width = 0.5;
    b.text = text;
    return b;
}

InkStroke stroke(const QString& id)
{
    return InkStroke::make(
        id, u"pen"_s, u"#112233"_s, 0.004, std::nullopt, { InkPoint { 0.1, 0.1, 0.5 }, InkPoint { 0.2, 0.3, 0.5 } });
}

NotePage page(const QString& id, std::vector<TextBox> boxes = {}, std::optional<QString> text = std::nullopt)
{
    NotePage p = NotePage::defaultPage();
    p.id = id;
    p.textBoxes = std::move(boxes);
    p.typedText = std::move(text);
    return p;
}

QStringList boxTexts(const NotePage& p)
{
    QStringList texts;
    for (const TextBox& b : p.textBoxes)
        texts << b.text;
    return texts;
}

QStringList ids(const std::vector<NotePage>& pages)
{
    QStringList result;
    for (const NotePage& p : pages)
        result << p.id;
    return result;
}

const NotePage* pageWith(const std::vector<NotePage>& pages, const QString& id)
{
    for (const NotePage& p : pages) {
        if (p.id == id)
            return &p;
    }
    return nullptr;
}

} // namespace

class TestNotebookMerge : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The report's case: both devices add a text box to page 3 from the same copy.
    void textBoxesAddedOnBothSidesBothSurvive_data()
    {
        QTest::addColumn<bool>("baseKnown");
        QTest::newRow("base known") << true;
        QTest::newRow("base unknown (after a restart)") << false;
    }
    void textBoxesAddedOnBothSidesBothSurvive()
    {
        QFETCH(bool, baseKnown);
        const std::vector<NotePage> start { page(u"p1"_s), page(u"p3"_s, { box(u"t0"_s, u"Mitosis"_s) }) };
        std::vector<NotePage> mine = start;
        mine[1].textBoxes.push_back(box(u"t-mine"_s, u"Prophase first"_s, 0.4));
        std::vector<NotePage> theirs = start;
        theirs[1].textBoxes.push_back(box(u"t-theirs"_s, u"Then metaphase"_s, 0.6));
        const NotebookFingerprint base = fingerprintNotebook(start, 74);

        const std::vector<NotePage> merged = mergeNotebookPages(mine, theirs, baseKnown ? &base : nullptr);
        QCOMPARE(ids(merged), QStringList({ u"p1"_s, u"p3"_s }));
        QCOMPARE(boxTexts(merged[1]), QStringList({ u"Mitosis"_s, u"Prophase first"_s, u"Then metaphase"_s }));
        // The same inputs merge the same way, and the merge merged again with either side changes nothing.
        QVERIFY(samePagesForService(merged, mergeNotebookPages(mine, theirs, baseKnown ? &base : nullptr)));
        QVERIFY(samePagesForService(merged, mergeNotebookPages(merged, theirs, nullptr)));
    }

    // Both devices placed a new box at the page's next free place, the same spot: the other
    // device's goes a little lower, this device's stays where it was put.
    void newBoxesOnTheSameSpotAreSetApart_data()
    {
        QTest::addColumn<bool>("baseKnown");
        QTest::newRow("base known") << true;
        QTest::newRow("base unknown") << false;
    }
    void newBoxesOnTheSameSpotAreSetApart()
    {
        QFETCH(bool, baseKnown);
        const std::vector<NotePage> start { page(u"p1"_s, { box(u"t0"_s, u"Mitosis"_s, 0.2) }) };
        std::vector<NotePage> mine = start;
        mine[0].textBoxes.push_back(box(u"t-mine"_s, u"Prophase"_s, 0.3));
        std::vector<NotePage> theirs = start;
        theirs[0].textBoxes.push_back(box(u"t-theirs"_s, u"Metaphase"_s, 0.3));
        const NotebookFingerprint base = fingerprintNotebook(start, 3);

        const std::vector<NotePage> merged = mergeNotebookPages(mine, theirs, baseKnown ? &base : nullptr);
        QCOMPARE(boxTexts(merged[0]), QStringList({ u"Mitosis"_s, u"Prophase"_s, u"Metaphase"_s }));
        const std::vector<TextBox>& boxes = merged[0].textBoxes;
        QCOMPARE(boxes[0].y, 0.2);
        QCOMPARE(boxes[1].y, 0.3);
        QVERIFY(std::abs(boxes[2].y - 0.34) < 1e-9);
        QCOMPARE(boxes[2].x, boxes[1].x);
        // A box the other device left where it was is not moved.
        QVERIFY(samePagesForService(mergeNotebookPages(start, theirs, &base), theirs));
    }

    // With the base known, one-sided changes take that side, deletions included.
    void oneSidedChangesTakeThatSide_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("pageIds");
        QTest::addColumn<QStringList>("p2Boxes");
        QTest::newRow("service edited a box")
            << u"service edits"_s << QStringList { u"p1"_s, u"p2"_s } << QStringList { u"edited there"_s };
        QTest::newRow("local edited a box")
            << u"local edits"_s << QStringList { u"p1"_s, u"p2"_s } << QStringList { u"edited here"_s };
        QTest::newRow("service deleted the box")
            << u"service deletes box"_s << QStringList { u"p1"_s, u"p2"_s } << QStringList {};
        QTest::newRow("local deleted the page") << u"local deletes page"_s << QStringList { u"p1"_s } << QStringList {};
        QTest::newRow("service deleted the page, local edited it")
            << u"service deletes page, local edits"_s << QStringList { u"p1"_s, u"p2"_s }
            << QStringList { u"edited here"_s };
    }
    void oneSidedChangesTakeThatSide()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, pageIds);
        QFETCH(QStringList, p2Boxes);
        const std::vector<NotePage> start { page(u"p1"_s), page(u"p2"_s, { box(u"t1"_s, u"original"_s) }) };
        std::vector<NotePage> mine = start;
        std::vector<NotePage> theirs = start;
        if (change == u"service edits"_s)
            theirs[1].textBoxes[0].text = u"edited there"_s;
        if (change == u"local edits"_s || change == u"service deletes page, local edits"_s)
            mine[1].textBoxes[0].text = u"edited here"_s;
        if (change == u"service deletes box"_s)
            theirs[1].textBoxes.clear();
        if (change == u"local deletes page"_s)
            mine.pop_back();
        if (change == u"service deletes page, local edits"_s)
            theirs.pop_back();
        const NotebookFingerprint base = fingerprintNotebook(start, 5);

        const std::vector<NotePage> merged = mergeNotebookPages(mine, theirs, &base);
        QCOMPARE(ids(merged), pageIds);
        if (const NotePage* p2 = pageWith(merged, u"p2"_s))
            QCOMPARE(boxTexts(*p2), p2Boxes);
    }

    // One box changed on both sides: both versions stay, the other device's beside this one's.
    void boxChangedOnBothSidesIsKeptTwice()
    {
        const std::vector<NotePage> start { page(u"p1"_s, { box(u"t1"_s, u"draft"_s) }) };
        std::vector<NotePage> mine = start;
        mine[0].textBoxes[0].text = u"mine"_s;
        std::vector<NotePage> theirs = start;
        theirs[0].textBoxes[0].text = u"theirs"_s;
        const NotebookFingerprint base = fingerprintNotebook(start, 2);
        const std::vector<NotePage> merged = mergeNotebookPages(mine, theirs, &base);
        QCOMPARE(boxTexts(merged[0]), QStringList({ u"mine"_s, u"theirs"_s }));
        QCOMPARE(merged[0].textBoxes[0].id, u"t1"_s);
        QVERIFY(merged[0].textBoxes[1].id.startsWith(u"t1-"_s));
        QVERIFY(merged[0].textBoxes[1].y > merged[0].textBoxes[0].y);
    }

    void typedTextAndStrokes_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("mine");
        QTest::addColumn<QString>("theirs");
        QTest::addColumn<QString>("expected");
        QTest::newRow("only theirs changed") << u"a"_s << u"a"_s << u"a b"_s << u"a b"_s;
        QTest::newRow("both continued, one further") << u"a"_s << u"a b"_s << u"a b c"_s << u"a b c"_s;
        QTest::newRow("both changed apart") << u"a"_s << u"x"_s << u"y"_s << u"x\n\ny"_s;
    }
    void typedTextAndStrokes()
    {
        QFETCH(QString, start);
        QFETCH(QString, mine);
        QFETCH(QString, theirs);
        QFETCH(QString, expected);
        const std::vector<NotePage> base { page(u"p1"_s, {}, start) };
        std::vector<NotePage> l { page(u"p1"_s, {}, mine) };
        std::vector<NotePage> s { page(u"p1"_s, {}, theirs) };
        // Each side also drew a stroke, so the page changed on both sides whatever the text did.
        l[0].strokes.push_back(stroke(u"s-mine"_s));
        s[0].strokes.push_back(stroke(u"s-theirs"_s));
        const NotebookFingerprint fp = fingerprintNotebook(base, 1);
        const std::vector<NotePage> merged = mergeNotebookPages(l, s, &fp);
        QCOMPARE(merged[0].typedText, std::optional<QString>(expected));
        QCOMPARE(merged[0].strokes.size(), std::size_t(2));
    }

    // Pages added on the service land after the page they follow there; titles and recordings
    // that only this device holds stay.
    void orderAndLocalOnlyFields()
    {
        NotePage first = page(u"p1"_s);
        first.title = u"Page 1"_s;
        first.recordingFileName = u"lecture.m4a"_s;
        const std::vector<NotePage> start { first, page(u"p2"_s) };
        std::vector<NotePage> mine = start;
        mine.push_back(page(u"p-mine"_s, { box(u"b"_s, u"mine"_s) }));
        std::vector<NotePage> theirs = start;
        theirs[0].title.reset();
        theirs[0].recordingFileName.reset();
        theirs[0].textBoxes.push_back(box(u"t"_s, u"their words"_s));
        theirs.insert(theirs.begin() + 1, page(u"p-theirs"_s, { box(u"c"_s, u"theirs"_s) }));
        const NotebookFingerprint base = fingerprintNotebook(start, 1);

        const std::vector<NotePage> merged = mergeNotebookPages(mine, theirs, &base);
        QCOMPARE(ids(merged), QStringList({ u"p1"_s, u"p-theirs"_s, u"p2"_s, u"p-mine"_s }));
        QCOMPARE(merged[0].title, std::optional<QString>(u"Page 1"_s));
        QCOMPARE(merged[0].recordingFileName, std::optional<QString>(u"lecture.m4a"_s));
        QCOMPARE(boxTexts(merged[0]), QStringList({ u"their words"_s }));
    }

    // A recording linked on another device reaches a page that has none here; where both name
    // one, this device's link stays.
    void recordingLinkFromTheService()
    {
        const std::vector<NotePage> start { page(u"p1"_s), page(u"p2"_s) };
        std::vector<NotePage> mine = start;
        mine[0].textBoxes.push_back(box(u"m"_s, u"mine"_s));
        mine[1].recordingFileName = u"here.m4a"_s;
        std::vector<NotePage> theirs = start;
        theirs[0].recordingFileName = u"there.m4a"_s;
        theirs[1].recordingFileName = u"elsewhere.m4a"_s;
        theirs[1].textBoxes.push_back(box(u"t"_s, u"theirs"_s));
        const NotebookFingerprint base = fingerprintNotebook(start, 1);

        const std::vector<NotePage> merged = mergeNotebookPages(mine, theirs, &base);
        QCOMPARE(merged.size(), std::size_t(2));
        QCOMPARE(merged[0].recordingFileName, std::optional<QString>(u"there.m4a"_s));
        QCOMPARE(merged[1].recordingFileName, std::optional<QString>(u"here.m4a"_s));
    }
    // A page recorded again on one device while the other, still linking the earlier recording,
    // edits the page: whichever copy merges, the page links the newer recording (as the recorder
    // names them, by when they began). Names that tell no time keep this device's.
    void theNewerRecordingOfAPageWins_data()
    {
        // What both started from is the page linking `mine`; the other side recorded it again
        // as `theirs`, or this side recorded it again when `recordedHere` (the start then links `theirs`).
        QTest::addColumn<QString>("mine");
        QTest::addColumn<QString>("theirs");
        QTest::addColumn<bool>("recordedHere");
        QTest::addColumn<bool>("withBase");
        QTest::addColumn<QString>("expected");
        const QString earlier = u"lecture-p1-1760000000.m4a"_s;
        const QString later = u"lecture-p1-1760003600.m4a"_s;
        QTest::newRow("recorded again there, edited here") << earlier << later << false << true << later;
        QTest::newRow("recorded again here, edited there") << later << earlier << true << true << later;
        QTest::newRow("recorded again there, base unknown") << earlier << later << false << false << later;
        QTest::newRow("rescued copy there is newer")
            << earlier << u"lecture-p1-1760003600.ogg"_s << false << true << u"lecture-p1-1760003600.ogg"_s;
        QTest::newRow("fewer digits, earlier") << u"lecture-p1-999999999.m4a"_s << later << false << true << later;
        QTest::newRow("names without a time") << u"here.m4a"_s << u"there.m4a"_s << false << false << u"here.m4a"_s;
    }
    void theNewerRecordingOfAPageWins()
    {
        QFETCH(QString, mine);
        QFETCH(QString, theirs);
        QFETCH(bool, recordedHere);
        QFETCH(bool, withBase);
        QFETCH(QString, expected);
        std::vector<NotePage> start { page(u"p1"_s), page(u"p2"_s) };
        start[0].recordingFileName = recordedHere ? theirs : mine;
        std::vector<NotePage> here = start;
        std::vector<NotePage> there = start;
        here[0].recordingFileName = mine;
        there[0].recordingFileName = theirs;
        // The side that did not record the page again wrote on it.
        (recordedHere ? there : here)[0].textBoxes.push_back(box(u"w"_s, u"written"_s));
        const NotebookFingerprint base = fingerprintNotebook(start, 1);

        const std::vector<NotePage> merged = mergeNotebookPages(here, there, withBase ? &base : nullptr);
        QCOMPARE(merged[0].recordingFileName, std::optional<QString>(expected));
        QCOMPARE(boxTexts(merged[0]), QStringList { u"written"_s });
    }

    // Strokes merge one by one against the base: a stroke one side erased and the other left as it
    // was goes, one drawn on one side stays. A box edited on both sides makes both pages differ.
    void strokesAgainstTheBase_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("strokeIds");
        QTest::newRow("service erased a stroke") << u"service erases"_s << QStringList { u"s2"_s };
        QTest::newRow("local erased a stroke") << u"local erases"_s << QStringList { u"s2"_s };
        QTest::newRow("service drew one") << u"service draws"_s << QStringList { u"s1"_s, u"s2"_s, u"s-new"_s };
        QTest::newRow("local drew one") << u"local draws"_s << QStringList { u"s1"_s, u"s2"_s, u"s-new"_s };
    }
    void strokesAgainstTheBase()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, strokeIds);
        NotePage start = page(u"p1"_s, { box(u"t1"_s, u"draft"_s) });
        start.strokes = { stroke(u"s1"_s), stroke(u"s2"_s) };
        std::vector<NotePage> mine { start };
        std::vector<NotePage> theirs { start };
        mine[0].textBoxes[0].text = u"mine"_s;
        theirs[0].textBoxes[0].text = u"theirs"_s;
        std::vector<NotePage>& erasing = change.startsWith(u"service"_s) ? theirs : mine;
        if (change.endsWith(u"erases"_s))
            erasing[0].strokes.erase(erasing[0].strokes.begin());
        else
            erasing[0].strokes.push_back(stroke(u"s-new"_s));
        const NotebookFingerprint base = fingerprintNotebook({ start }, 3);

        const std::vector<NotePage> merged = mergeNotebookPages(mine, theirs, &base);
        QStringList kept;
        for (const InkStroke& s : merged[0].strokes)
            kept << s.id;
        QCOMPARE(kept, strokeIds);
    }

    // A page's fingerprint finds each element by kind and id, and nothing it did not hold; a
    // text box and a table may share an id and are told apart.
    void fingerprintFindsElementsByKindAndId_data()
    {
        QTest::addColumn<QString>("prefixedId");
        QTest::addColumn<bool>("held");
        QTest::newRow("stroke") << u"s/s1"_s << true;
        QTest::newRow("text box") << u"t/x"_s << true;
        QTest::newRow("stroke id as a text box") << u"t/s1"_s << false;
        QTest::newRow("unknown stroke") << u"s/none"_s << false;
        QTest::newRow("no prefix") << u"s1"_s << false;
        QTest::newRow("empty") << QString() << false;
    }
    void fingerprintFindsElementsByKindAndId()
    {
        QFETCH(QString, prefixedId);
        QFETCH(bool, held);
        NotePage p = page(u"p1"_s, { box(u"x"_s, u"words"_s) });
        p.strokes = { stroke(u"s1"_s), stroke(u"s2"_s) };
        const PageFingerprint f = fingerprintPage(p);
        QCOMPARE(f.elements.size(), std::size_t(3));
        QCOMPARE(f.element(prefixedId) != nullptr, held);
    }

    // An element's digest follows its content, and an id given twice keeps the later element.
    void elementDigestFollowsContent()
    {
        NotePage p = page(u"p1"_s);
        p.strokes = { stroke(u"s1"_s) };
        const PageFingerprint before = fingerprintPage(p);
        p.strokes[0].color = u"#445566"_s;
        const PageFingerprint after = fingerprintPage(p);
        QVERIFY(before.element(u"s/s1"_s) && after.element(u"s/s1"_s));
        QVERIFY(*before.element(u"s/s1"_s) != *after.element(u"s/s1"_s));
        QVERIFY(before.page != after.page);

        // A service's page that names one stroke twice: the later one is the stroke's base.
        const QJsonObject first { { u"id"_s, u"s1"_s }, { u"color"_s, u"#112233"_s } };
        const QJsonObject second { { u"id"_s, u"s1"_s }, { u"color"_s, u"#445566"_s } };
        const auto servicePage = [](const QJsonArray& strokes) {
            return QJsonArray { QJsonObject { { u"id"_s, u"p1"_s }, { u"strokes"_s, strokes } } };
        };
        const NotebookFingerprint both = fingerprintServicePages(servicePage({ first, second }), 4);
        const NotebookFingerprint later = fingerprintServicePages(servicePage({ second }), 4);
        const NotebookFingerprint earlier = fingerprintServicePages(servicePage({ first }), 4);
        const PageFingerprint& twice = both.pages.value(u"p1"_s);
        QCOMPARE(twice.elements.size(), std::size_t(1));
        QVERIFY(twice.element(u"s/s1"_s));
        QCOMPARE(*twice.element(u"s/s1"_s), *later.pages.value(u"p1"_s).element(u"s/s1"_s));
        QVERIFY(*twice.element(u"s/s1"_s) != *earlier.pages.value(u"p1"_s).element(u"s/s1"_s));
    }

    // The fingerprint kept in the workspace file for an unsent edit reads back as it was; text
    // that is not one (cut short, another form, not base64) reads as none, never as a wrong base.
    void fingerprintTextReadsBack_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("whole") << QString();
        QTest::newRow("cut short") << u"cut"_s;
        QTest::newRow("extra bytes") << u"extra"_s;
        QTest::newRow("not base64") << u"garbage"_s;
        QTest::newRow("empty") << u"empty"_s;
    }
    void fingerprintTextReadsBack()
    {
        QFETCH(QString, damage);
        NotePage full = page(u"p2"_s, { box(u"x"_s, u"words"_s) }, u"typed"_s);
        full.strokes = { stroke(u"s1"_s), stroke(u"s2"_s) };
        const NotebookFingerprint f = fingerprintNotebook({ page(u"p1"_s), full }, 42);
        QString text = encodeFingerprint(f);
        QCOMPARE(encodeFingerprint(f), text);
        QByteArray bytes = QByteArray::fromBase64(text.toLatin1());
        if (damage == u"cut"_s)
            text = QString::fromLatin1(bytes.left(bytes.size() - 7).toBase64());
        else if (damage == u"extra"_s)
            text = QString::fromLatin1((bytes + "x").toBase64());
        else if (damage == u"garbage"_s)
            text = u"not a fingerprint!"_s;
        else if (damage == u"empty"_s)
            text.clear();
        const std::optional<NotebookFingerprint> read = decodeFingerprint(text);
        if (damage.isEmpty()) {
            QVERIFY(read);
            QCOMPARE(*read, f);
        } else {
            QVERIFY(!read);
        }
    }
};

QTEST_APPLESS_MAIN(TestNotebookMerge)
#include "TestNotebookMerge.moc"
