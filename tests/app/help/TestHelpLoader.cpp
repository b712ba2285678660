// The help files: how a language finds its file, which shapes are usable, how a topic's body is
// made, and the search over the topics.
#include "app/help/HelpLoader.h"
#include "tests/app/ui/LanguageScope.h"
#include "tests/support/TempDir.h"

#include <QKeySequence>
#include <QTest>

using namespace kavori;

Q_DECLARE_METATYPE(std::vector<HelpTopic>)

namespace {

// Reduces topics to their ids in the given order, so one QCOMPARE checks which topics came back,
// how many there are and how they are sorted.
QStringList ids(const std::vector<HelpTopic>& topics)
{
    QStringList list;
    for (const HelpTopic& t : topics)
        list.append(t.id);
    return list;
}

// The ids that stand for "the built-in topics were used" in the fallback tests. Test files
// therefore use other ids, such as "de-1" and "en-1"; with the same ids a wrong fallback would go
// unnoticed.
const QStringList builtIn { QStringLiteral("focus"), QStringLiteral("quick-add"), QStringLiteral("notes") };

// Pastes the given text in as the value of "topics" without checking it, so the caller brings the
// brackets of the list. file("[]") gives an empty list, while file(a) with a bare object gives a
// file whose "topics" has the wrong shape.
QByteArray file(const QByteArray& topics)
{
    return "{\"topics\": " + topics + ", \"version\": 3}";
}

} // namespace

// Takes the loader from the inside out: parsing bytes, filling a topic's fields, choosing a file
// in a temporary folder, then the files shipped as resources and the search. Each slot ending in
// _data fills a table, and Qt Test runs the slot of the same name once for each row, which QFETCH
// reads by column name. A column's name and type must therefore match in both slots.
class TestHelpLoader : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void builtInTopicsInOrder()
    {
        const std::vector<HelpTopic> topics = HelpLoader::builtInTopics();
        QCOMPARE(ids(topics), builtIn);
        QCOMPARE(topics[0].title, QStringLiteral("Focus timer & menu bar"));
        QCOMPARE(topics[1].body,
            QStringLiteral("Example: \"Review organic chemistry tomorrow 40m #Chemistry !high\". Kavori files it "
                           "automatically."));
        // Linux wording: no Mac key symbols.
        for (const HelpTopic& t : topics)
            QVERIFY2(!t.body.contains(QChar(0x2318)) && !t.body.contains(QLatin1String("Mac")), qPrintable(t.body));
    }

    void parsing_data()
    {
        // An empty expected list means that parseTopics returns no value at all, not an empty
        // vector.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("expected"); // empty: the file is unusable

        const QByteArray a = R"({"id": "a", "title": "A"})";
        const QByteArray b = R"({"id": "b", "title": "B"})";
        QTest::newRow("valid") << file("[" + a + "," + b + "]") << QStringList { "a", "b" };
        QTest::newRow("not JSON") << QByteArray("{\"topics\": [") << QStringList();
        QTest::newRow("top-level array") << QByteArray("[" + a + "]") << QStringList();
        QTest::newRow("top-level string") << QByteArray("\"topics\"") << QStringList();
        QTest::newRow("top-level number") << QByteArray("42") << QStringList();
        QTest::newRow("no topics key") << QByteArray("{\"items\": [" + a + "]}") << QStringList();
        QTest::newRow("topics an object") << file(a) << QStringList();
        QTest::newRow("topics empty") << file("[]") << QStringList();
        // Each of the three objects lacks a text id or a text title, so all are dropped. With
        // nothing left the whole file counts as unusable, just as with an empty list.
        QTest::newRow("no usable topic") << file(R"([{"id": 1, "title": "A"}, {"title": "B"}, {"id": "c"}])")
                                         << QStringList();
        // An entry that is no object spoils the whole file, whereas an object with a bad field is
        // only left out itself: [a, 7, b] gives nothing, but [a, {"id": 2, ...}, b] gives a and b.
        QTest::newRow("one number among topics") << file("[" + a + ", 7, " + b + "]") << QStringList();
        QTest::newRow("one null among topics") << file("[" + a + ", null]") << QStringList();
        QTest::newRow("numeric id dropped")
            << file("[" + a + R"(, {"id": 2, "title": "T"}, )" + b + "]") << QStringList { "a", "b" };
        QTest::newRow("title not text dropped")
            << file("[" + a + R"(, {"id": "x", "title": ["T"]}])") << QStringList { "a" };
        // Empty strings are still text, so the topic stays. The expected list holds one empty
        // string and is not itself empty, so parsing() takes the branch that compares ids.
        QTest::newRow("empty id and title kept") << file(R"([{"id": "", "title": ""}])") << QStringList { "" };
    }

    void parsing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, expected);
        const std::optional<std::vector<HelpTopic>> topics = HelpLoader::parseTopics(bytes);
        if (expected.isEmpty())
            QVERIFY(!topics);
        else
            QCOMPARE(ids(*topics), expected);
    }

    void topicFields_data()
    {
        // A summary or body that is missing or of the wrong type is expected to be empty and must
        // not cost the topic; QString() compares equal to any empty string here.
        QTest::addColumn<QByteArray>("topic");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("body");

        QTest::newRow("body wins over steps")
            << QByteArray(R"({"id": "t", "title": "T", "summary": "S", "body": "Text", "steps": ["x"]})")
            << QStringLiteral("S") << QStringLiteral("Text");
        // An empty body counts as none, so the steps make it: each gets a bullet in front and they
        // are joined by line breaks, with none after the last.
        QTest::newRow("empty body, two steps")
            << QByteArray(R"({"id": "t", "title": "T", "body": "", "steps": ["One", "Two"]})") << QString()
            << QStringLiteral("• One\n• Two");
        QTest::newRow("body not text, steps") << QByteArray(R"({"id": "t", "title": "T", "body": 5, "steps": ["One"]})")
                                              << QString() << QStringLiteral("• One");
        // One step that is no text discards the whole list instead of leaving a gap: "One" and
        // "Three" are lost too, and the body is empty. The topic itself is kept.
        QTest::newRow("a number among steps")
            << QByteArray(R"({"id": "t", "title": "T", "steps": ["One", 2, "Three"]})") << QString() << QString();
        QTest::newRow("steps not a list")
            << QByteArray(R"({"id": "t", "title": "T", "steps": "One"})") << QString() << QString();
        QTest::newRow("neither") << QByteArray(R"({"id": "t", "title": "T", "summary": 3})") << QString() << QString();
        // In the raw string \n is a JSON escape, which the parser turns into a real line break.
        // The <b> tags must come through as plain characters.
        QTest::newRow("lines kept as written") << QByteArray(R"({"id": "t", "title": "T", "body": "a\nb <b>c</b>"})")
                                               << QString() << QStringLiteral("a\nb <b>c</b>");
    }

    void topicFields()
    {
        QFETCH(QByteArray, topic);
        QFETCH(QString, summary);
        QFETCH(QString, body);
        // The row holds a single object, so the brackets are added here to make it a list of one.
        const std::optional<std::vector<HelpTopic>> topics = HelpLoader::parseTopics(file("[" + topic + "]"));
        QVERIFY(topics);
        QCOMPARE(topics->size(), size_t(1));
        QCOMPARE(topics->front().title, QStringLiteral("T"));
        QCOMPARE(topics->front().summary, summary);
        QCOMPARE(topics->front().body, body);
    }

    void fileFallbacks_data()
    {
        QTest::addColumn<QByteArray>("german"); // null: no file
        QTest::addColumn<QByteArray>("english");
        QTest::addColumn<QStringList>("expected");

        const QByteArray en = file(R"([{"id": "en-1", "title": "E"}])");
        const QByteArray de = file(R"([{"id": "de-1", "title": "D"}])");
        QTest::newRow("own file") << de << en << QStringList { "de-1" };
        QTest::newRow("no German file: English") << QByteArray() << en << QStringList { "en-1" };
        QTest::newRow("neither file: built in") << QByteArray() << QByteArray() << builtIn;
        // The file is chosen by being there, not by being readable. Once de.json exists it is the
        // choice, and if it cannot be used the loader goes straight to the built-in topics, even
        // with a good en.json beside it.
        QTest::newRow("broken German file: built in, not English") << QByteArray("{nope") << en << builtIn;
        QTest::newRow("German file without topics: built in") << file("[]") << en << builtIn;
        QTest::newRow("broken English file: built in") << QByteArray() << QByteArray("[1,") << builtIn;
    }

    void fileFallbacks()
    {
        QFETCH(QByteArray, german);
        QFETCH(QByteArray, english);
        QFETCH(QStringList, expected);
        // Every row gets a fresh folder, so a file written for one row cannot be found by the
        // next.
        test::TempDir dir;
        if (!german.isNull())
            dir.write(QStringLiteral("Help/de.json"), german);
        if (!english.isNull())
            dir.write(QStringLiteral("Help/en.json"), english);
        QCOMPARE(ids(HelpLoader::loadTopics(AppLanguage::de, dir.path())), expected);
    }

    void resolvingNamesTheFile()
    {
        // The steps build on each other in one folder: with no file there is no path, with en.json
        // alone Portuguese gets English, and once pt-BR.json exists it takes over. Reordering the
        // writes changes what the later lines check.
        test::TempDir dir;
        QCOMPARE(HelpLoader::resolveHelpURL(AppLanguage::ptBR, dir.path()), std::nullopt);
        QCOMPARE(HelpLoader::resolveHelpURL(AppLanguage::ptBR, QString()), std::nullopt);
        // "{}" has no topics and could not be loaded, yet its path is returned: resolving looks
        // for the file and leaves its content to loadTopics.
        const QString en = dir.write(QStringLiteral("Help/en.json"), "{}");
        QCOMPARE(HelpLoader::resolveHelpURL(AppLanguage::ptBR, dir.path()), std::optional<QString>(en));
        const QString pt = dir.write(QStringLiteral("Help/pt-BR.json"), "{}");
        QCOMPARE(HelpLoader::resolveHelpURL(AppLanguage::ptBR, dir.path()), std::optional<QString>(pt));
        // pt-BR.json is there by now, but a language without its own file still falls back to
        // English, not to another translation.
        QCOMPARE(HelpLoader::resolveHelpURL(AppLanguage::zhCN, dir.path()), std::optional<QString>(en));
        // A folder under the file's name is not a file.
        QDir(dir.path()).mkpath(QStringLiteral("Help/fr.json"));
        QCOMPARE(HelpLoader::resolveHelpURL(AppLanguage::fr, dir.path()), std::optional<QString>(en));
    }

    void noHelpFolderGivesBuiltInForEveryLanguage()
    {
        // The folder stays empty, so neither the language's own file nor the English one can be
        // found.
        test::TempDir dir;
        for (AppLanguage language : appLanguage::allCases())
            QCOMPARE(ids(HelpLoader::loadTopics(language, dir.path())), builtIn);
    }

    // Every interface language ships its own topic file with the English topics in the same order,
    // each with the text a new user needs.
    void shippedTopics_data()
    {
        QTest::addColumn<AppLanguage>("language");
        for (AppLanguage language : appLanguage::allCases())
            QTest::newRow(qPrintable(appLanguage::rawValue(language))) << language;
    }
    void shippedTopics()
    {
        QFETCH(AppLanguage, language);
        // Without a folder argument the lookup goes to the resources under :/Help/. Comparing the
        // full path makes a language whose file is missing fail here, since it would resolve to
        // en.json.
        const std::optional<QString> path = HelpLoader::resolveHelpURL(language);
        QCOMPARE(path,
            std::optional<QString>(
                QStringLiteral(":/Help/") + appLanguage::rawValue(language) + QStringLiteral(".json")));
        const std::vector<HelpTopic> topics = HelpLoader::loadTopics(language);
        // These seven ids differ from the three built-in ones, so a shipped file that cannot be
        // parsed also fails here instead of passing on the fallback.
        QCOMPARE(ids(topics),
            (QStringList { "focus", "quick-add", "tasks-habits", "notebooks", "sync", "app-lock", "shortcuts" }));
        for (const HelpTopic& t : topics) {
            QVERIFY(!t.title.isEmpty());
            QVERIFY(!t.summary.isEmpty());
            QVERIFY2(!t.body.isEmpty(), qPrintable(t.id));
        }
    }

    // A shortcut the help names reads as the menus write it in the interface language: "Strg+2"
    // in German, whatever the file spells ("Ctrl+2"); left to right inside Arabic.
    void shortcutsAsTheMenusWriteThem_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("views");
        QTest::addColumn<QString>("startOrPause");
        QTest::newRow("English") << int(AppLanguage::en) << "Ctrl+2"
                                 << "Ctrl+Shift+P";
        QTest::newRow("German") << int(AppLanguage::de) << "Strg+2"
                                << "Strg+Umschalt+P";
        QTest::newRow("Arabic") << int(AppLanguage::ar) << "\u200eCtrl+2\u200e"
                                << "\u200eCtrl+Shift+P\u200e";
        QTest::newRow("Hindi") << int(AppLanguage::hi) << "Ctrl+2"
                               << "Ctrl+Shift+P";
    }
    void shortcutsAsTheMenusWriteThem()
    {
        QFETCH(int, language);
        QFETCH(QString, views);
        QFETCH(QString, startOrPause);
        // The scope lives until the end of the function, so the menu texts and the loaded topics
        // below are both made under the same language.
        const test::LanguageScope scope { AppLanguage(language) };
        QVERIFY(scope.complete());
        // A menu item shows its shortcut as its key sequence's native text.
        const auto menuText
            = [](QKeyCombination keys) { return QKeySequence(keys).toString(QKeySequence::NativeText); };
        // Checks the table against Qt's own key names first. It asks for "contains" because the
        // Arabic rows also carry left-to-right marks around the shortcut.
        QVERIFY2(views.contains(menuText(Qt::CTRL | Qt::Key_2)), qPrintable(menuText(Qt::CTRL | Qt::Key_2)));
        QVERIFY(startOrPause.contains(menuText(Qt::CTRL | Qt::SHIFT | Qt::Key_P)));
        const std::vector<HelpTopic> topics = HelpLoader::loadTopics(AppLanguage(language));
        QVERIFY(!topics.empty());
        QCOMPARE(topics.front().id, QStringLiteral("focus"));
        QVERIFY2(topics.front().body.contains(views), qPrintable(topics.front().body));
        QVERIFY2(topics.front().body.contains(startOrPause), qPrintable(topics.front().body));
        const QString native = menuText(Qt::CTRL | Qt::Key_K);
        for (const HelpTopic& t : topics) {
            // Applies only where the modifier has another name, as in German: there no topic may
            // keep a "Ctrl+" from its file. Where the native text itself starts with "Ctrl", that
            // spelling is right and nothing is checked.
            if (!native.startsWith(QStringLiteral("Ctrl")))
                QVERIFY2(!t.body.contains(QStringLiteral("Ctrl+")), qPrintable(t.body));
        }
        // Only shortcuts change: the key after the modifiers is one key, the text around it stays.
        QCOMPARE(HelpLoader::withNativeShortcuts(QStringLiteral("Ctrl+,: Settings. Ctrl+1 – Ctrl+5, Ctrl+Alt"), false),
            menuText(Qt::CTRL | Qt::Key_Comma) + QStringLiteral(": Settings. ") + menuText(Qt::CTRL | Qt::Key_1)
                + QStringLiteral(" – ") + menuText(Qt::CTRL | Qt::Key_5) + QStringLiteral(", Ctrl+Alt"));
    }

    void search_data()
    {
        // The words are taken from the wording of the built-in topics, so rewording those can
        // break a row although the filter is unchanged.
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("empty") << QString() << builtIn;
        QTest::newRow("blanks only") << QStringLiteral(" \n\t") << builtIn;
        // Blanks around the query are cut and case is ignored, so "  FOCUS  " finds the topic
        // titled "Focus timer & menu bar". A query of blanks alone becomes empty and lists
        // everything.
        QTest::newRow("title, capitals and blanks") << QStringLiteral("  FOCUS  ") << QStringList { "focus" };
        QTest::newRow("summary only") << QStringLiteral("durations") << QStringList { "quick-add" };
        QTest::newRow("body only") << QStringLiteral("ink strokes") << QStringList { "notes" };
        QTest::newRow("several") << QStringLiteral("from") << QStringList { "focus", "notes" };
        QTest::newRow("nothing") << QStringLiteral("zebra") << QStringList();
        // Ignoring case does not extend to accents: "ó" is not taken for "o".
        QTest::newRow("accents not folded") << QStringLiteral("fócus") << QStringList();
    }

    void search()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, expected);
        QCOMPARE(ids(HelpLoader::filter(HelpLoader::builtInTopics(), query)), expected);
    }
};

QTEST_GUILESS_MAIN(TestHelpLoader)
#include "TestHelpLoader.moc"
