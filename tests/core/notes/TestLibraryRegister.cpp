/*
 * Checks how a flat JSON map of paths to values and versions becomes sorted folders and note
 * placements, and how changes to that map are built. Reading goes through parseCloudLibrary;
 * writing pairs a path and a value with the version that libraryChange looks up in the current
 * fields. libraryFieldsAfterChange then supplies the fields for the next change. Qt Test finds the
 * private slots by name and runs a slot once for each row its _data twin adds, so the two names
 * must stay matched.
 */
#include "core/notes/LibraryRegister.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTest>

using namespace kavori;
using namespace Qt::StringLiterals;

namespace {

// KAVORI_TEST_DATA must name the directory that holds notes/. A file that can't be opened gives an
// empty object, which the caller has to check, or the failure would look like an empty register.
QJsonObject fixture(const QString& name)
{
    QFile file(QString::fromLocal8Bit(qgetenv("KAVORI_TEST_DATA")) + u"/notes/"_s + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Malformed JSON gives an empty object without any error, so a typo in a literal behaves like the
// reply {}.
QJsonObject object(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

} // namespace

class TestLibraryRegister : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsFoldersAndPlacements()
    {
        const QJsonObject reply = fixture(u"library-register.json"_s);
        QVERIFY(!reply.isEmpty());
        const CloudLibrary library = parseCloudLibrary(reply);
        // The comparison covers order too. Titles sort without regard to case, so "Alpha" precedes
        // "alpha 2" and "beta" precedes "Nameless". A folder with an empty id is kept.
        const std::vector<NoteFolder> folders {
            { u"f6"_s, u"   "_s, std::nullopt }, // spaces sort first; the title is not trimmed
            { u"f2"_s, u"Alpha"_s, u"f1"_s },
            { u"f3"_s, u"alpha 2"_s, std::nullopt },
            { u"f1"_s, u"beta"_s, std::nullopt },
            { QString(), u"Nameless"_s, std::nullopt },
        };
        QCOMPARE(library.folders, folders);
        // The second pair shows that a placement with an empty note id is kept as well.
        const QMap<QString, QString> placements { { u"abc"_s, u"f1"_s }, { QString(), u"f3"_s } };
        QCOMPARE(library.folderByNote, placements);
    }

    void registerMayStandInsideLibrary_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("folders");
        // One folder and one placement, so a single expected count serves for both: 1 when these
        // fields are read, 0 when they are not.
        const QByteArray fields = R"({"folder/x":{"value":{"title":"X"},"version":1},"note/n1/folder":{"value":"x"}})";
        QTest::newRow("at the top") << R"({"fields":)" + fields + "}" << 1;
        QTest::newRow("inside library") << R"({"library":{"fields":)" + fields + "}}" << 1;
        QTest::newRow("library not an object") << R"({"library":"nope","fields":)" + fields + "}" << 1;
        // An object under "library" is used even when its fields are empty; there is no falling
        // back to the filled fields at the top. Only a "library" that is not an object, as in the
        // row above, lets the top level count.
        QTest::newRow("library wins over the top") << R"({"library":{"fields":{}},"fields":)" + fields + "}" << 0;
        QTest::newRow("fields not an object") << QByteArray(R"({"fields":[1,2]})") << 0;
        QTest::newRow("empty reply") << QByteArray("{}") << 0;
    }
    void registerMayStandInsideLibrary()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, folders);
        const CloudLibrary library = parseCloudLibrary(object(reply));
        QCOMPARE(int(library.folders.size()), folders);
        QCOMPARE(library.folderByNote.size(), folders);
        if (folders == 1) {
            // The missing "parent" reads as nullopt. The extra parentheses keep the macro from
            // splitting its arguments at the commas inside the braces.
            QCOMPARE(library.folders.front(), (NoteFolder { u"x"_s, u"X"_s, std::nullopt }));
            QCOMPARE(library.folderByNote.value(u"n1"_s), u"x"_s);
        }
    }

    void sortIsStableForEqualNames()
    {
        // "Older" has the last key but sorts first, which proves sorting took place; "Same" and
        // "same" compare equal and must stay in the order a, b.
        const CloudLibrary library = parseCloudLibrary(object(
            R"({"fields":{"folder/a":{"value":{"title":"Same"}},"folder/b":{"value":{"title":"same"}},"folder/c":{"value":{"title":"Older"}}}})"));
        QCOMPARE(library.folders.size(), size_t(3));
        QCOMPARE(library.folders[0].id, u"c"_s);
        // QJsonObject iterates keys in order, so equal names keep that order.
        QCOMPARE(library.folders[1].id, u"a"_s);
        QCOMPARE(library.folders[2].id, u"b"_s);
    }

    void changeBody_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<qint64>("baseVersion");
        // The explicit qint64 is needed because Qt Test requires row data to have exactly the
        // column's type; a plain 3 would be an int.
        QTest::newRow("known field") << u"folder/f1"_s << qint64(3);
        QTest::newRow("field the register does not hold") << u"folder/zzz"_s << qint64(0);
        QTest::newRow("entry without a version") << u"note/n1/folder"_s << qint64(0);
        // The text "7" is not converted to a number: the base version is 0, as for a field with no
        // version.
        QTest::newRow("version given as text") << u"note/n2/folder"_s << qint64(0);
    }
    void changeBody()
    {
        QFETCH(QString, path);
        QFETCH(qint64, baseVersion);
        const QJsonObject fields = libraryFields(
            object(R"({"library":{"fields":{"folder/f1":{"value":null,"version":3},"note/n1/folder":{"value":"f1"},)"
                   R"("note/n2/folder":{"value":"f1","version":"7"}}}})"));
        const QJsonObject change = libraryChange(path, QJsonValue(u"f9"_s), fields);
        QCOMPARE(change.value(u"path"_s).toString(), path);
        // The default of -1 tells a missing baseVersion apart from one that was written as 0.
        QCOMPARE(change.value(u"baseVersion"_s).toInteger(-1), baseVersion);
        QCOMPARE(change.value(u"value"_s).toString(), u"f9"_s);
        const QRegularExpression uuidShape(u"^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"_s);
        QVERIFY(uuidShape.match(change.value(u"id"_s).toString()).hasMatch());
        // path, baseVersion, value and id are the whole body, so any added member fails here.
        QCOMPARE(change.size(), 4);
    }

    void valuesAndPathsAreServiceSafe()
    {
        QCOMPARE(libraryFolderPath(u"My folder"_s), u"folder/My-folder"_s);
        QCOMPARE(libraryPlacementPath(u"note 1"_s), u"note/note-1/folder"_s);
        // Neither character can stay in an id, so a generated one takes its place and only its
        // fixed beginning can be compared.
        QVERIFY(libraryPlacementPath(u"日本"_s).startsWith(u"note/note-"_s));

        const QJsonObject top = libraryFolderValue(NoteFolder { u"f"_s, u"Top"_s, std::nullopt }).toObject();
        QCOMPARE(top.value(u"title"_s).toString(), u"Top"_s);
        QVERIFY(top.value(u"parent"_s).isNull());
        QVERIFY(top.contains(u"parent"_s)); // null is written, not left out

        // The emoji is two code points joined by U+200D: one visible character but five UTF-16
        // units. The title is cut to 80 visible characters, 79 letters plus the emoji, which makes
        // 84 units and drops "tail". Cutting at 80 units would split the emoji.
        const QString longName = QString(79, u'a') + u"\U0001F469\u200D\U0001F4BB"_s + u"tail"_s;
        const QJsonObject nested = libraryFolderValue(NoteFolder { u"f"_s, longName, u"parent folder"_s }).toObject();
        QCOMPARE(nested.value(u"title"_s).toString(), QString(79, u'a') + u"\U0001F469\u200D\U0001F4BB"_s);
        QCOMPARE(nested.value(u"parent"_s).toString(), u"parent-folder"_s);

        QVERIFY(libraryFolderValue(std::nullopt).isNull());
        QCOMPARE(libraryPlacementValue(u"f 1"_s).toString(), u"f-1"_s);
        QVERIFY(libraryPlacementValue(std::nullopt).isNull());
    }

    void answerToAChangeReplacesTheFieldsOnlyWhenItCarriesThem()
    {
        const std::optional<QJsonObject> fields
            = libraryFieldsAfterChange(object(R"({"library":{"fields":{"folder/a":{"version":9}}}})"));
        // QVERIFY returns from the slot on failure, so the dereference below is reached only with
        // a value.
        QVERIFY(fields);
        QCOMPARE(libraryChange(u"folder/a"_s, QJsonValue::Null, *fields).value(u"baseVersion"_s).toInteger(), 9);
        // Fields at the top level are not accepted here, although parseCloudLibrary reads them
        // there.
        QVERIFY(!libraryFieldsAfterChange(object(R"({"fields":{"folder/a":{"version":9}}})")));
        QVERIFY(!libraryFieldsAfterChange(object(R"({"library":{"ok":true}})")));
        QVERIFY(!libraryFieldsAfterChange(object(R"({"ok":true})")));
    }
};

QTEST_GUILESS_MAIN(TestLibraryRegister)
#include "TestLibraryRegister.moc"
