// What a start of the program asks: its arguments, the desktop entry's actions, and the one
// line a later start hands over.
#include "tests/support/InstanceRequests.h"

#include <QFile>
#include <QMap>
#include <QTest>

using namespace kavori;
using namespace kavori::test;

namespace {

// Checks that command lines become the right InstanceRequest or are refused with a message, that
// encode and decode agree with each other, and that the desktop entry's commands pass through the
// same argument reader. Expected values come from the shared builders urlRequest and
// actionRequest, while the two helpers here add an identity and an answer time for the encoding
// tests. Table-driven slots take their rows from the slot with the same name plus "_data". The
// slots do not depend on one another's order, since the only state they share is the fixed id
// inside the first helper.
InstanceRequest identified()
{
    // Static, so the id is drawn once per process and repeated calls give equal requests. The
    // single-occurrence check in decodeWithoutIdentity encodes one call's result and searches it
    // for the id of another, which would fail with a fresh id each time.
    static const QUuid id = QUuid::createUuid();
    InstanceRequest r = actionRequest(InstanceRequest::Kind::quickAddTask, {}, "Buy milk");
    r.id = id;
    return r;
}

// Builds on identified(), so the round trip covers an id and an answer time carried together.
InstanceRequest answeredBy(qint64 ms)
{
    InstanceRequest r = identified();
    r.answerBy = ms;
    return r;
}

} // namespace

// Qt Test runs the private slots as test functions, except those ending in "_data", which it calls
// to fill the table for their partner. Renaming one of a pair without the other leaves the test
// without its rows.
class TestInstanceRequest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void arguments_data()
    {
        // Column names and types must match the QFETCH lines in arguments(), which look them up by
        // name at run time.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<InstanceRequest>("expected");
        QTest::newRow("plain start") << QStringList {} << true << InstanceRequest {};
        QTest::newRow("url") << QStringList { "kavori://add-task" } << true << urlRequest("kavori://add-task");
        QTest::newRow("start focus") << QStringList { "--action", "start-focus" } << true
                                     << actionRequest(InstanceRequest::Kind::startFocus);
        // The minutes travel with the request, as the system shortcut carries them; the round
        // still has the configured length.
        QTest::newRow("start focus 45") << QStringList { "--action", "start-focus", "--minutes", "45" } << true
                                        << actionRequest(InstanceRequest::Kind::startFocus, 45);
        // Covers the joined "--minutes=0" spelling and shows that zero is accepted as a number of
        // minutes.
        QTest::newRow("start focus --minutes=0") << QStringList { "--action", "start-focus", "--minutes=0" } << true
                                                 << actionRequest(InstanceRequest::Kind::startFocus, 0);
        QTest::newRow("open today") << QStringList { "--action", "open-today" } << true
                                    << actionRequest(InstanceRequest::Kind::openToday);
        QTest::newRow("quick add") << QStringList { "--action", "quick-add", "--title", "Read & summarise" } << true
                                   << actionRequest(InstanceRequest::Kind::quickAddTask, {}, "Read & summarise");
        QTest::newRow("quick add without title")
            << QStringList { "--action", "quick-add" } << true << actionRequest(InstanceRequest::Kind::quickAddTask);
        QTest::newRow("unknown action") << QStringList { "--action", "format-disk" } << false << InstanceRequest {};
        // "url" is a valid kind in the encoded line, yet it must not be reachable through
        // --action; a link is given as a bare argument instead.
        QTest::newRow("url is not an action") << QStringList { "--action", "url" } << false << InstanceRequest {};
        QTest::newRow("minutes not a number")
            << QStringList { "--action", "start-focus", "--minutes", "lots" } << false << InstanceRequest {};
        // 45 is accepted with start-focus above, so the refusal here comes from the pairing with
        // quick-add and not from the number.
        QTest::newRow("minutes with the wrong action")
            << QStringList { "--action", "quick-add", "--minutes", "45" } << false << InstanceRequest {};
        QTest::newRow("title with the wrong action")
            << QStringList { "--action", "open-today", "--title", "x" } << false << InstanceRequest {};
        QTest::newRow("url and action") << QStringList { "kavori://today", "--action", "open-today" } << false
                                        << InstanceRequest {};
        QTest::newRow("two urls") << QStringList { "kavori://today", "kavori://focus" } << false << InstanceRequest {};
        QTest::newRow("unknown option") << QStringList { "--evil" } << false << InstanceRequest {};
    }

    void arguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, valid);
        QFETCH(InstanceRequest, expected);
        QString error;
        // The reader expects the full argument list with the program name first, so the rows leave
        // it out and it is put in front here.
        const auto request = InstanceRequest::fromArguments(QStringList { "kavori" } + arguments, &error);
        // QCOMPARE leaves the function on a mismatch, so the dereference below is reached only
        // when a request exists.
        QCOMPARE(request.has_value(), valid);
        if (valid)
            QCOMPARE(*request, expected);
        else
            QVERIFY(!error.isEmpty());
    }

    // A single-dash word is one option, never a row of one-letter ones: what is not the
    // program's is named whole in the message ("-title" never reads as "t, i, t, l, e"). Qt's
    // own single-dash options never reach this reader (see argumentsOf).
    void singleDashOptionsAreWholeWords_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");
        QTest::addColumn<InstanceRequest>("expected");
        // The message spells the option with two dashes although one was typed, which shows that
        // "-title" was recognised as the whole option.
        QTest::newRow("-title without an action")
            << QStringList { "-title", "Foo" } << "--title goes with quick-add." << InstanceRequest {};
        QTest::newRow("-evil") << QStringList { "-evil" } << "Unknown option 'evil'." << InstanceRequest {};
        // Both letters are short options on their own, so this row would catch a reader that
        // splits "-hv" into "-h" and "-v".
        QTest::newRow("-hv") << QStringList { "-hv" } << "Unknown option 'hv'." << InstanceRequest {};
        // An empty error column marks a row that must succeed; the test derives the expected
        // validity from it.
        QTest::newRow("-action quick-add -title") << QStringList { "-action", "quick-add", "-title", "Foo" } << ""
                                                  << actionRequest(InstanceRequest::Kind::quickAddTask, {}, "Foo");
        QTest::newRow("-action start-focus -minutes 45") << QStringList { "-action", "start-focus", "-minutes", "45" }
                                                         << "" << actionRequest(InstanceRequest::Kind::startFocus, 45);
    }
    void singleDashOptionsAreWholeWords()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        QFETCH(InstanceRequest, expected);
        QString said;
        const auto request = InstanceRequest::fromArguments(QStringList { "kavori" } + arguments, &said);
        // Also proves that a successful read leaves the message empty.
        QCOMPARE(said, error);
        QCOMPARE(request.has_value(), error.isEmpty());
        if (request)
            QCOMPARE(*request, expected);
    }

    // "-h" and "-v" stay the short forms of help and version.
    void shortHelpAndVersion()
    {
        QVERIFY(InstanceRequest::asksForHelp({ "kavori", "-h" }));
        QVERIFY(InstanceRequest::asksForVersion({ "kavori", "-v" }));
    }

    void encodingRoundTrips()
    {
        // Includes a negative number of minutes, which the encoding must carry unchanged, and a
        // title with a newline, quotes and a non-ASCII letter.
        const QList<InstanceRequest> requests { InstanceRequest {}, urlRequest("kavori://today?x=a%20b"),
            actionRequest(InstanceRequest::Kind::startFocus), actionRequest(InstanceRequest::Kind::startFocus, -3),
            actionRequest(InstanceRequest::Kind::openToday),
            actionRequest(InstanceRequest::Kind::quickAddTask, {}, "Line\nbreak \"quoted\" é"), identified(),
            answeredBy(123456789) };
        for (const InstanceRequest& r : requests) {
            const QByteArray line = r.encode();
            // A request has to stay on one line, so the newline in the "Line\nbreak" title must
            // come out escaped.
            QVERIFY(!line.contains('\n'));
            // Comparing optionals makes a refused line a plain test failure instead of a
            // dereference of an empty result.
            QCOMPARE(InstanceRequest::decode(line), std::optional(r));
        }
    }

    void decodeRefuses_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("not json") << QByteArray("hello");
        QTest::newRow("array") << QByteArray("[1]");
        QTest::newRow("unknown kind") << QByteArray(R"({"kind":"shell","cmd":"rm"})");
        QTest::newRow("url missing") << QByteArray(R"({"kind":"url"})");
        QTest::newRow("url not text") << QByteArray(R"({"kind":"url","url":5})");
        QTest::newRow("minutes fraction") << QByteArray(R"({"kind":"start-focus","minutes":2.5})");
        QTest::newRow("minutes text") << QByteArray(R"({"kind":"start-focus","minutes":"5"})");
        QTest::newRow("title not text") << QByteArray(R"({"kind":"quick-add","title":null})");
        // The same kind of line without an id is accepted in decodeWithoutIdentity, so a bad id
        // rejects the whole request rather than being dropped.
        QTest::newRow("id not text") << QByteArray(R"({"kind":"quick-add","title":"a","id":7})");
        QTest::newRow("answer time fraction") << QByteArray(R"({"kind":"open-today","answerBy":2.5})");
        QTest::newRow("answer time text") << QByteArray(R"({"kind":"open-today","answerBy":"soon"})");
        QTest::newRow("id not an identity") << QByteArray(R"({"kind":"quick-add","title":"a","id":"milk"})");
        // Well-formed JSON whose title alone fills the limit; the 29 bytes before it and 2 after
        // make the line maxEncodedSize + 31 bytes, so only its length is at fault.
        QTest::newRow("too long") << (QByteArray(R"({"kind":"quick-add","title":")")
            + QByteArray(InstanceRequest::maxEncodedSize, 'a') + QByteArray(R"("})"));
    }

    // A request from an earlier version carries no identity and reads as before.
    void decodeWithoutIdentity()
    {
        const auto request = InstanceRequest::decode(R"({"kind":"quick-add","title":"Buy milk"})");
        QVERIFY(request);
        QCOMPARE(request->title, QStringLiteral("Buy milk"));
        QVERIFY(request->id.isNull());
        // A null id is left out of the line altogether, not written as an empty or zero value.
        QVERIFY(!request->encode().contains("\"id\""));
        QCOMPARE(identified().encode().count(identified().id.toString(QUuid::WithoutBraces).toLatin1()), 1);
    }

    void decodeRefuses()
    {
        QFETCH(QByteArray, line);
        QCOMPARE(InstanceRequest::decode(line), std::nullopt);
    }

    // The desktop entry registers the scheme and offers the three shortcuts; each action's
    // command line must mean what its name says to the argument reader.
    void desktopEntry()
    {
        // KAVORI_DESKTOP_FILE must be a string literal at compile time, because QStringLiteral
        // takes nothing else.
        QFile file(QStringLiteral(KAVORI_DESKTOP_FILE));
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        QString group;
        QMap<QString, QMap<QString, QString>> entries;
        for (const QString& raw : QString::fromUtf8(file.readAll()).split(u'\n')) {
            const QString line = raw.trimmed();
            if (line.startsWith(u'[')) {
                // Drops the brackets: "[Desktop Entry]" has 15 characters, and mid(1, 13) leaves
                // "Desktop Entry".
                group = line.mid(1, line.size() - 2);
            } else if (line.contains(u'=')) {
                // Splits at the first equals sign, so later ones stay in the value.
                const qsizetype eq = line.indexOf(u'=');
                entries[group][line.left(eq)] = line.mid(eq + 1);
            }
        }
        // A missing group yields an empty map, so the comparisons below fail cleanly. The const
        // reference keeps the returned temporary alive.
        const auto& main = entries.value(QStringLiteral("Desktop Entry"));
        QCOMPARE(main.value("MimeType"), QStringLiteral("x-scheme-handler/kavori;"));
        // The launcher replaces %u with the link being opened, which then arrives as the bare url
        // argument.
        QCOMPARE(main.value("Exec"), QStringLiteral("kavori %u"));
        QCOMPARE(main.value("Actions"), QStringLiteral("StartFocus;OpenToday;QuickAddTask;"));

        const QList<std::pair<QString, InstanceRequest::Kind>> actions {
            { "StartFocus", InstanceRequest::Kind::startFocus }, { "OpenToday", InstanceRequest::Kind::openToday },
            { "QuickAddTask", InstanceRequest::Kind::quickAddTask }
        };
        // Matched to the actions above by index, so both lists must keep the same order and
        // length.
        const QStringList names { "Start Kavori Focus", "Open Kavori Today", "Quick Add Kavori Task" };
        for (qsizetype i = 0; i < actions.size(); ++i) {
            const auto& action = entries.value(QStringLiteral("Desktop Action ") + actions[i].first);
            QCOMPARE(action.value("Name"), names[i]);
            // The Exec value already starts with the program name, so nothing is put in front.
            // Splitting at single spaces does no quote handling, so it suits only commands without
            // quoted arguments.
            const auto request = InstanceRequest::fromArguments(action.value("Exec").split(u' '));
            QVERIFY(request);
            QCOMPARE(request->kind, actions[i].second);
        }
    }
};

// Runs under QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestInstanceRequest)
#include "TestInstanceRequest.moc"
