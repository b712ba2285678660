/*
 * Pins down the rules that turn loose text into identifiers, cover colours, template names and
 * file names. The functions are called directly with table rows and share no state, so the rows
 * can be reordered or extended freely. Most of them replace bad input with a default or a given
 * fallback instead of reporting an error, while isPlainFileName only answers yes or no. Repeated
 * calls give equal results except for the identifier fallback, which carries a new suffix each
 * time.
 */
#include "core/notes/NoteNormalization.h"

#include <QRegularExpression>
#include <QTest>

using namespace kavori;
using namespace Qt::StringLiterals;

class TestNoteNormalization : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void identifierIsMadeSafe_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        // Space, slash and space become one hyphen each, and the run of three is not collapsed.
        QTest::newRow("spaces and slash") << u"Lecture 1 / Intro"_s << u"Lecture-1---Intro"_s;
        QTest::newRow("hyphens trimmed") << u"--abc--"_s << u"abc"_s;
        QTest::newRow("underscore") << u"note_2024"_s << u"note-2024"_s;
        // Both accented letters become hyphens, giving "-n-code"; trimming then removes the
        // leading one.
        QTest::newRow("non-ascii letters") << u"Ünïcode"_s << u"n-code"_s;
        // The letter and its combining accent are replaced together by one hyphen, which is
        // trimmed away. Working by code unit would keep the "e" and give "e-x".
        QTest::newRow("decomposed letter is one character") << u"e\u0301x"_s << u"x"_s;
        // The flag is two code points and four UTF-16 units, yet yields a single hyphen.
        QTest::newRow("emoji flag is one character") << u"a\U0001F1EB\U0001F1F7b"_s << u"a-b"_s;
        // CR followed by LF counts as one character, hence one hyphen and not two.
        QTest::newRow("line break") << u"a\r\nb"_s << u"a-b"_s;
        QTest::newRow("case kept") << u"AbC-9"_s << u"AbC-9"_s;
        QTest::newRow("100 letters cut to 64") << QString(100, u'x') << QString(64, u'x');
        // Trimming comes before the cut: 63 letters, a hyphen and "y" make 65 characters, and
        // cutting to 64 leaves the hyphen at the end.
        QTest::newRow("cut may leave a hyphen") << QString(63, u'x') + u" y"_s << QString(63, u'x') + u'-';
    }
    void identifierIsMadeSafe()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(sanitizeNoteIdentifier(input, u"page-2"_s), expected);
    }

    void emptyIdentifierTakesFallback_data()
    {
        QTest::addColumn<QString>("input");
        QTest::newRow("empty") << QString();
        QTest::newRow("hyphens") << u"---"_s;
        QTest::newRow("cjk") << u"日本"_s;
        // A single accented letter turns into a hyphen that is trimmed away, so nothing is left,
        // just as with the empty input.
        QTest::newRow("accented letter") << u"é"_s;
    }
    void emptyIdentifierTakesFallback()
    {
        QFETCH(QString, input);
        const QRegularExpression shape(u"^page-2-[0-9A-F]{8}$"_s);
        const QString first = sanitizeNoteIdentifier(input, u"page-2"_s);
        const QString second = sanitizeNoteIdentifier(input, u"page-2"_s);
        QVERIFY2(shape.match(first).hasMatch(), qPrintable(first));
        QVERIFY2(shape.match(second).hasMatch(), qPrintable(second));
        // The suffix differs between calls for the same input, so a caller that needs a stable id
        // has to keep the first result.
        QVERIFY(first != second);
    }

    void coverHex_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("colour with spaces") << u"  #b84a39 \n"_s << u"#B84A39"_s;
        QTest::newRow("name upper case") << u"OLIVE"_s << u"#5A6E4E"_s;
        QTest::newRow("each name: blue") << u"blue"_s << u"#3D6B88"_s;
        QTest::newRow("each name: cream") << u"cream"_s << u"#E6DEC8"_s;
        QTest::newRow("each name: slate") << u"slate"_s << u"#4A525A"_s;
        QTest::newRow("each name: lilac") << u"lilac"_s << u"#7B6894"_s;
        // "#12345" is six characters with the hash, one short of a colour. The result is the
        // default, which the empty input also gets.
        QTest::newRow("six characters") << u"#12345"_s << u"#B84A39"_s;
        QTest::newRow("not hex") << u"#12345G"_s << u"#B84A39"_s;
        QTest::newRow("custom colour") << u"#a1b2c3"_s << u"#A1B2C3"_s;
        // These characters are digits and letters to Unicode-aware checks, so the test for hex has
        // to be limited to ASCII.
        QTest::newRow("full-width digits are no colour") << u"#\uFF11\uFF12\uFF13\uFF41\uFF42\uFF43"_s << u"#B84A39"_s;
        QTest::newRow("empty") << QString() << u"#B84A39"_s;
    }
    void coverHex()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(notebookCoverHex(input), expected);
    }

    void coverName_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        // Several colours lead to one name: this is blue, though notebookCoverHex gives #3D6B88
        // for "blue". Going from colour to name and back can therefore change the colour.
        QTest::newRow("alternative blue") << u"#286588"_s << u"blue"_s;
        QTest::newRow("alternative terracotta upper") << u"#B83B2C"_s << u"terracotta"_s;
        QTest::newRow("name mixed case") << u"Lilac"_s << u"lilac"_s;
        QTest::newRow("cream colour") << u" #F3EFE4 "_s << u"cream"_s;
        QTest::newRow("slate colour") << u"#3d434a"_s << u"slate"_s;
        QTest::newRow("olive colour") << u"#4e6b52"_s << u"olive"_s;
        // notebookCoverHex keeps this same colour as a custom one; only the conversion to a name
        // loses it.
        QTest::newRow("unknown colour") << u"#a1b2c3"_s << u"terracotta"_s;
        QTest::newRow("empty") << QString() << u"terracotta"_s;
    }
    void coverName()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(normalizeNotebookCoverName(input), expected);
    }

    void templatesBothWays_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("toServer");
        QTest::addColumn<QString>("toDesktop");
        QTest::newRow("Blank") << u"Blank"_s << u"plain"_s << u"blank"_s;
        QTest::newRow("PLAIN") << u"PLAIN"_s << u"plain"_s << u"blank"_s;
        QTest::newRow("dotted") << u"dotted"_s << u"dots"_s << u"dotted"_s;
        QTest::newRow("dots") << u"dots"_s << u"dots"_s << u"dotted"_s;
        QTest::newRow("grid") << u" Grid "_s << u"grid"_s << u"grid"_s;
        // "lined" is an accepted input but not an output: both directions give "ruled".
        QTest::newRow("lined") << u"lined"_s << u"ruled"_s << u"ruled"_s;
        QTest::newRow("unknown") << u"Cornell"_s << u"Cornell"_s << u"Cornell"_s;
        // An unknown template is trimmed on the way to the server but displayed exactly as it
        // came, spaces included.
        QTest::newRow("unknown with spaces") << u" Cornell "_s << u"Cornell"_s << u" Cornell "_s;
        // Blank input becomes "ruled" for the server, while the display side returns it untouched
        // and chooses no default.
        QTest::newRow("spaces") << u"   "_s << u"ruled"_s << u"   "_s;
        QTest::newRow("empty") << QString() << u"ruled"_s << QString();
    }
    void templatesBothWays()
    {
        QFETCH(QString, input);
        QFETCH(QString, toServer);
        QFETCH(QString, toDesktop);
        QCOMPARE(serverNoteTemplate(input), toServer);
        QCOMPARE(displayNoteTemplate(input), toDesktop);
    }

    void hexColourCheck_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("lower case upper-cased") << u" #2c2a28 "_s << u"#2C2A28"_s;
        // The fallback is not a valid colour itself, which shows that it is handed back unchecked
        // and can't be mistaken for a converted input.
        QTest::newRow("named colour") << u"red"_s << u"#FALLBK"_s;
        // Seven characters, the length of a valid colour, so only the missing hash can be the
        // reason for refusal.
        QTest::newRow("missing hash") << u"2C2A28A"_s << u"#FALLBK"_s;
        QTest::newRow("eight digits") << u"#2C2A28FF"_s << u"#FALLBK"_s;
        QTest::newRow("full-width digits") << u"#\uFF10\uFF10\uFF10\uFF10\uFF10\uFF10"_s << u"#FALLBK"_s;
        QTest::newRow("full-width letters") << u"#\uFF21\uFF22\uFF23\uFF24\uFF25\uFF26"_s << u"#FALLBK"_s;
        QTest::newRow("arabic-indic digits") << u"#\u0661\u0662\u0663\u0664\u0665\u0666"_s << u"#FALLBK"_s;
    }
    void hexColourCheck()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(sanitizeHexColor(input, u"#FALLBK"_s), expected);
    }

    void plainFileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("plain");
        QTest::newRow("recording") << u"Lecture 2024-05-01 09.30.m4a"_s << true;
        // A leading dot is allowed; among names made of dots, the rows refuse "." and "..", which
        // stand for directories.
        QTest::newRow("hidden file") << u".m4a"_s << true;
        QTest::newRow("parent") << u".."_s << false;
        QTest::newRow("current") << u"."_s << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("path") << u"../../.ssh/id_ed25519"_s << false;
        QTest::newRow("absolute") << u"/etc/passwd"_s << false;
        // The name is ..\x.m4a after escaping. The backslash is refused whatever the platform,
        // even where it is not a path separator.
        QTest::newRow("backslash") << u"..\\x.m4a"_s << false;
        // The _s literal carries its length, so the NUL stays inside the string. Built from a
        // plain C string, the name would end at "a" and count as plain.
        QTest::newRow("nul") << u"a\u0000b"_s << false;
    }
    void plainFileNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, plain);
        QCOMPARE(isPlainFileName(name), plain);
    }
};

// Runs the slots under a QCoreApplication, without a GUI. The .moc include below is needed because
// the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestNoteNormalization)
#include "TestNoteNormalization.moc"
