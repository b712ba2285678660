/*
 * Exercises the handover of a start request from a later start of the program to one already
 * running, from command line to visible effect. Arguments become an InstanceRequest, which is
 * encoded to one line, decoded again, sent over a local channel and finally delivered to the shell
 * and the URL router. The handover cases need a real second process, so main has a client mode and
 * the test binary launches itself with it, reporting the result as an exit code. Parsing, encoding
 * and delivery are checked in-process, delivery with a fake channel and a recorder that logs
 * effects in order.
 */
#include "FakeInstanceChannel.h"
#include "InstanceGate.h"
#include "LocalInstanceChannel.h"
#include "ShellRecorder.h"
#include "TempDir.h"
#include "UrlRouter.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QMap>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

using namespace kavori;
using namespace kavori::test;

// Lets a QVariant hold the request, which the QTest data columns and the QSignalSpy arguments
// below depend on. The macro has to stand outside any namespace, hence the fully qualified name.
Q_DECLARE_METATYPE(kavori::InstanceRequest)

namespace {

InstanceRequest urlRequest(const QString& url)
{
    InstanceRequest r;
    r.kind = InstanceRequest::Kind::url;
    r.url = QUrl(url);
    return r;
}

InstanceRequest actionRequest(InstanceRequest::Kind kind, std::optional<qint64> minutes = {}, QString title = {})
{
    InstanceRequest r;
    r.kind = kind;
    r.minutes = minutes;
    r.title = std::move(title);
    return r;
}

// A second start of the program: this test binary in client mode (see main below).
struct SecondStart {
    // Owned by value, so a child that is still running when a test returns early is killed by the
    // QProcess destructor.
    QProcess process;

    // Only launches the child and returns at once; the caller must already be listening if the
    // request is meant to be taken.
    SecondStart(const QString& serverName, const QStringList& arguments)
    {
        process.start(QCoreApplication::applicationFilePath(),
            QStringList { QStringLiteral("--forward-to"), serverName } + arguments);
    }
    // The exit code once it ended: 0 forwarded, 3 nobody took it, 2 bad arguments.
    int exitCode()
    {
        // Waits by running the event loop, not by blocking, because the channel that answers the
        // child lives in this same process and thread. After 30 seconds it gives up with -1, a
        // value main never returns.
        if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 30000))
            return -1;
        return process.exitCode();
    }
};

} // namespace

class TestInstanceForwarding : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { qRegisterMetaType<InstanceRequest>(); }

    // Rows marked false carry an empty request only to fill the column; arguments() doesn't
    // compare it. Omitted minutes or title must stay unset, so "start focus" and "start focus 45"
    // expect different requests.
    void arguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<InstanceRequest>("expected");
        QTest::newRow("plain start") << QStringList {} << true << InstanceRequest {};
        QTest::newRow("url") << QStringList { "kavori://add-task" } << true << urlRequest("kavori://add-task");
        QTest::newRow("start focus") << QStringList { "--action", "start-focus" } << true
                                     << actionRequest(InstanceRequest::Kind::startFocus);
        QTest::newRow("start focus 45") << QStringList { "--action", "start-focus", "--minutes", "45" } << true
                                        << actionRequest(InstanceRequest::Kind::startFocus, 45);
        QTest::newRow("open today") << QStringList { "--action", "open-today" } << true
                                    << actionRequest(InstanceRequest::Kind::openToday);
        QTest::newRow("quick add") << QStringList { "--action", "quick-add", "--title", "Read & summarise" } << true
                                   << actionRequest(InstanceRequest::Kind::quickAddTask, {}, "Read & summarise");
        QTest::newRow("quick add without title")
            << QStringList { "--action", "quick-add" } << true << actionRequest(InstanceRequest::Kind::quickAddTask);
        QTest::newRow("unknown action") << QStringList { "--action", "format-disk" } << false << InstanceRequest {};
        QTest::newRow("url is not an action") << QStringList { "--action", "url" } << false << InstanceRequest {};
        QTest::newRow("minutes not a number")
            << QStringList { "--action", "start-focus", "--minutes", "lots" } << false << InstanceRequest {};
        QTest::newRow("title with the wrong action")
            << QStringList { "--action", "open-today", "--title", "x" } << false << InstanceRequest {};
        // A URL and an action exclude each other, and so do two URLs: one start carries at most
        // one request.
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
        // The first entry takes the place of the program name, as in a real argument list, so each
        // row holds only what follows it.
        const auto request = InstanceRequest::fromArguments(QStringList { "kavori" } + arguments, &error);
        QCOMPARE(request.has_value(), valid);
        // A refusal must also explain itself: an empty error text fails the test even when the
        // request was rejected.
        if (valid)
            QCOMPARE(*request, expected);
        else
            QVERIFY(!error.isEmpty());
    }

    void encodingRoundTrips()
    {
        // The list covers values that are easily lost: an escaped space in a URL, unset against
        // negative minutes, and a title with a line break, quotes and a non-ASCII letter. The -3
        // has to come back unchanged, so encoding is not the place where minutes are limited.
        const QList<InstanceRequest> requests { InstanceRequest {}, urlRequest("kavori://today?x=a%20b"),
            actionRequest(InstanceRequest::Kind::startFocus), actionRequest(InstanceRequest::Kind::startFocus, -3),
            actionRequest(InstanceRequest::Kind::openToday),
            actionRequest(InstanceRequest::Kind::quickAddTask, {}, "Line\nbreak \"quoted\" é") };
        for (const InstanceRequest& r : requests) {
            const QByteArray line = r.encode();
            // An encoded request must fit on one line, so the real line break in the last title
            // has to be escaped and not written as it is.
            QVERIFY(!line.contains('\n'));
            QCOMPARE(InstanceRequest::decode(line), std::optional(r));
        }
    }

    // Each row is refused as a whole; a field of the wrong type is not treated as absent. A null
    // title fails, for instance, although quick-add without a title is a valid command line.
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
        // Well-formed JSON that fails on length alone: the title takes maxEncodedSize bytes by
        // itself and the text around it adds 31 more.
        QTest::newRow("too long") << (QByteArray(R"({"kind":"quick-add","title":")")
            + QByteArray(InstanceRequest::maxEncodedSize, 'a') + QByteArray(R"("})"));
    }

    void decodeRefuses()
    {
        QFETCH(QByteArray, line);
        QCOMPARE(InstanceRequest::decode(line), std::nullopt);
    }

    void secondStartForwardsAndExits_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<InstanceRequest>("expected");
        QTest::newRow("plain start activates") << QStringList {} << InstanceRequest {};
        QTest::newRow("url") << QStringList { "KAVORI://Focus" } << urlRequest("KAVORI://Focus");
        // The spaces around the title must survive the transfer. Trimming happens later, on
        // delivery, as the quick add row of deliver_data shows.
        QTest::newRow("quick add") << QStringList { "--action", "quick-add", "--title", " Essay " }
                                   << actionRequest(InstanceRequest::Kind::quickAddTask, {}, " Essay ");
        QTest::newRow("start focus") << QStringList { "--action", "start-focus", "--minutes", "50" }
                                     << actionRequest(InstanceRequest::Kind::startFocus, 50);
    }

    void secondStartForwardsAndExits()
    {
        QFETCH(QStringList, arguments);
        QFETCH(InstanceRequest, expected);
        // Declared before the channel and the gate so that the folder is destroyed after them,
        // while their socket and lock paths lie inside it.
        TempDir dir;
        LocalInstanceChannel running(dir.filePath(QStringLiteral("instance")));
        InstanceGate gate(running, dir.filePath(QStringLiteral("workspace.json.lock")));
        QCOMPARE(gate.pass(InstanceRequest {}), InstanceGate::Outcome::run); // nobody there yet: it listens
        QVERIFY(running.isListening());
        // The spy must exist before the second process starts, or a fast child's request could be
        // missed.
        QSignalSpy received(&running, &InstanceChannel::requestReceived);

        SecondStart second(running.serverName(), arguments);
        // Runs the event loop until the request arrives, at most 10 seconds. The exit code is read
        // afterwards, and the count of one then rules out a request that was announced twice.
        QVERIFY(received.wait(10000));
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(received.size(), 1);
        QCOMPARE(received.first().first().value<InstanceRequest>(), expected);
    }

    // The channel is created but never told to listen, so its name leads nowhere. Both the direct
    // call and the child process have to notice this; the child reports it as 3, which differs
    // from the 2 for bad arguments.
    void nobodyListeningMeansStartNormally()
    {
        TempDir dir;
        LocalInstanceChannel channel(dir.filePath(QStringLiteral("instance")));
        QCOMPARE(channel.forward(InstanceRequest {}), InstanceChannel::Handover::nobody);
        SecondStart second(channel.serverName(), { "kavori://today" });
        QCOMPARE(second.exitCode(), 3);
    }

    void socketIsOwnerOnly()
    {
        TempDir dir;
        LocalInstanceChannel channel(dir.filePath(QStringLiteral("instance")));
        QVERIFY(channel.listen());
        // The server name was given as a full path, so the socket can be examined as an ordinary
        // file.
        const QFileInfo info(channel.serverName());
        QVERIFY(info.exists());
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
            | QFile::WriteOther | QFile::ExeOther;
        // Masks out the owner's bits and requires the rest to be zero. Mode 0700 passes, while
        // 0750 leaves ReadGroup and ExeGroup set and fails.
        QCOMPARE(info.permissions() & others, QFile::Permissions());
    }

    void defaultNameIsPerUser()
    {
        const QString name = LocalInstanceChannel::defaultServerName();
        QVERIFY(!name.isEmpty());
        // Either inside the user's private runtime folder or carrying the user id.
        QVERIFY(name.contains(QStringLiteral("kavori-instance")));
    }

    void staleSocketFileIsTakenOver()
    {
        TempDir dir;
        // Puts a plain file where the socket belongs. Forwarding must report nobody instead of
        // treating the file as a running instance, and listening must then succeed despite the
        // occupied path.
        const QString path = dir.write(QStringLiteral("instance"), "left behind by a crash");
        LocalInstanceChannel channel(path);
        QCOMPARE(channel.forward(InstanceRequest {}), InstanceChannel::Handover::nobody);
        QVERIFY(channel.listen());
        QVERIFY(channel.isListening());
    }

    // The desktop entry registers the scheme and offers the three shortcuts; each action's
    // command line must mean what its name says to the argument reader.
    void desktopEntry()
    {
        // The macro comes from the build and must expand to a string literal, since QStringLiteral
        // accepts nothing else.
        QFile file(QStringLiteral(KAVORI_DESKTOP_FILE));
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        QString group;
        QMap<QString, QMap<QString, QString>> entries;
        // A small reader for the desktop file format: a bracketed line sets the current group and
        // later key lines are stored under it. "[Desktop Entry]" loses its first and last
        // character, and "Exec=kavori %u" becomes key "Exec" with value "kavori %u".
        for (const QString& raw : QString::fromUtf8(file.readAll()).split(u'\n')) {
            const QString line = raw.trimmed();
            if (line.startsWith(u'[')) {
                group = line.mid(1, line.size() - 2);
            } else if (line.contains(u'=')) {
                // Splits at the first equals sign only, so a value may contain further ones.
                const qsizetype eq = line.indexOf(u'=');
                entries[group][line.left(eq)] = line.mid(eq + 1);
            }
        }
        // A missing group yields an empty map, so the comparisons below fail with a readable
        // difference.
        const auto& main = entries.value(QStringLiteral("Desktop Entry"));
        QCOMPARE(main.value("MimeType"), QStringLiteral("x-scheme-handler/kavori;"));
        QCOMPARE(main.value("Exec"), QStringLiteral("kavori %u"));
        QCOMPARE(main.value("Actions"), QStringLiteral("StartFocus;OpenToday;QuickAddTask;"));

        const QList<std::pair<QString, InstanceRequest::Kind>> actions {
            { "StartFocus", InstanceRequest::Kind::startFocus }, { "OpenToday", InstanceRequest::Kind::openToday },
            { "QuickAddTask", InstanceRequest::Kind::quickAddTask }
        };
        // Matched to the actions above by index; a new shortcut needs an entry at the same
        // position in both lists.
        const QStringList names { "Start Kavori Focus", "Open Kavori Today", "Quick Add Kavori Task" };
        for (qsizetype i = 0; i < actions.size(); ++i) {
            const auto& action = entries.value(QStringLiteral("Desktop Action ") + actions[i].first);
            QCOMPARE(action.value("Name"), names[i]);
            // The first word of Exec stands in for the program name. Splitting at single spaces
            // works only while these command lines have no quoted arguments or doubled spaces.
            const auto request = InstanceRequest::fromArguments(action.value("Exec").split(u' '));
            QVERIFY(request);
            QCOMPARE(request->kind, actions[i].second);
        }
    }

    // The expected lists are ordered: the window is raised first, then the notification is posted,
    // then any navigation follows.
    void deliver_data()
    {
        QTest::addColumn<InstanceRequest>("request");
        QTest::addColumn<bool>("accessible");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("activate") << InstanceRequest {} << true << QStringList { "raise" };
        QTest::newRow("url") << urlRequest("kavori://add-task") << true
                             << QStringList { "raise", "post:KavoriOpenURL url=kavori://add-task", "tab:tasks",
                                    "focusNewTask" };
        // With the shell not accessible the URL is still raised and posted, but no tab is opened.
        QTest::newRow("url while locked") << urlRequest("kavori://today") << false
                                          << QStringList { "raise", "post:KavoriOpenURL url=kavori://today" };
        // A foreign scheme must leave no trace at all, not even a raised window.
        QTest::newRow("other scheme") << urlRequest("file:///etc/passwd") << true << QStringList {};
        // Zero minutes still starts the shortcut, but the notification goes out without a minutes
        // value.
        QTest::newRow("start focus 0") << actionRequest(InstanceRequest::Kind::startFocus, 0) << true
                                       << QStringList { "raise", "post:KavoriShortcutStartFocus" };
        QTest::newRow("open today") << actionRequest(InstanceRequest::Kind::openToday) << true
                                    << QStringList { "raise", "post:KavoriShortcutOpenToday" };
        QTest::newRow("quick add") << actionRequest(InstanceRequest::Kind::quickAddTask, {}, "  Read\n") << true
                                   << QStringList { "raise", "post:KavoriShortcutQuickAddTask title=Read" };
    }

    void deliver()
    {
        QFETCH(InstanceRequest, request);
        QFETCH(bool, accessible);
        QFETCH(QStringList, expected);
        ShellRecorder shell;
        shell.accessible = accessible;
        UrlRouter router(shell.navigation(), shell.center);
        FakeInstanceChannel channel;
        // The lambda holds references to the locals of this test. The channel is declared last and
        // therefore destroyed first, which ends the connection before the router and the shell go
        // away.
        connect(&channel, &InstanceChannel::requestReceived, &channel,
            [&](const InstanceRequest& r) { r.deliver(shell.navigation(), router, shell.center); });
        channel.receive(request);
        // Compared straight after receive without running the event loop, so the whole delivery
        // has to happen within that call.
        QCOMPARE(shell.log, expected);
    }
};

// "--forward-to NAME ARGS…": act as a later start of the program handing ARGS over.
int main(int argc, char** argv)
{
    // Must come before the test setup, because QTest would otherwise try to read these arguments
    // itself. The client needs no window, so a QCoreApplication is enough.
    if (argc >= 3 && qstrcmp(argv[1], "--forward-to") == 0) {
        QCoreApplication app(argc, argv);
        QStringList arguments { QStringLiteral("kavori") };
        // Skips the binary, the flag and the server name. With exactly three arguments nothing is
        // left over, which makes it a plain start that asks the running instance to activate.
        for (int i = 3; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        const auto request = InstanceRequest::fromArguments(arguments);
        if (!request)
            return 2;
        LocalInstanceChannel channel(QString::fromLocal8Bit(argv[2]));
        // Every outcome other than taken ends in 3, so 0 is proof that a listener accepted the
        // request.
        return channel.forward(*request) == InstanceChannel::Handover::taken ? 0 : 3;
    }
    QApplication app(argc, argv);
    TestInstanceForwarding test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestInstanceForwarding.moc"
