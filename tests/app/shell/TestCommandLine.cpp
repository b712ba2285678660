// The program's command line on a real X11 platform: "--title" reaches quick-add and never Qt's
// X11 platform, which would name the first window after it; Qt sees its own options only; the help
// text lists the options the program has; a start that cannot reach a busy Kavori says so and
// ends. Run under Xvfb (see CMakeLists.txt); without an X server the X11 cases are skipped.
#include "app/platform/InterfaceLanguage.h"
#include "app/shell/UnansweredStartNotice.h"
#include "core/kit/Json.h"
#include "core/platform/InstanceGate.h"
#include "core/platform/InstanceRequest.h"
#include "tests/support/FakeClock.h"
#include "tests/support/RecordingNotifier.h"
#include "tests/support/TempDir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

using namespace kavori;

namespace {

// What the program saw before its application object existed.
std::optional<InstanceRequest> readBeforeApplication;

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void titleSurvivesTheX11Platform()
    {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            QSKIP("needs the X11 platform (run under Xvfb)");
        // The application object never had the option nor its value.
        QVERIFY(!QCoreApplication::arguments().contains(QStringLiteral("--title")));
        QVERIFY(
            !InstanceRequest::fromArguments(QCoreApplication::arguments())->title.contains(QStringLiteral("chapter")));
        // Read first, the request keeps the title.
        QVERIFY(readBeforeApplication);
        QCOMPARE(readBeforeApplication->kind, InstanceRequest::Kind::quickAddTask);
        QCOMPARE(readBeforeApplication->title, QStringLiteral("Read chapter 3 — “Optics”"));
    }

    // The first window the app shows, its tray icon's, has no title from the command line.
    void theTaskDoesNotNameTheFirstWindow()
    {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            QSKIP("needs the X11 platform (run under Xvfb)");
        QWindow first;
        first.show();
        QCOMPARE(first.title(), QString());
    }

    void qtOptionsAreLeftToQt_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("forQt"); // after the program's name
        QTest::newRow("platform before") << QStringList { "-platform", "xcb", "--action", "quick-add", "--title", "A" }
                                         << "A" << QStringList { "-platform", "xcb" };
        QTest::newRow("style with =") << QStringList { "--action", "quick-add", "-style=fusion", "--title", "B" } << "B"
                                      << QStringList { "-style=fusion" };
        QTest::newRow("display and name")
            << QStringList { "--display", ":9", "-name", "kavori", "--action", "quick-add", "--title", "C" } << "C"
            << QStringList { "--display", ":9", "-name", "kavori" };
        QTest::newRow("a Qt flag after the title")
            << QStringList { "--action", "quick-add", "--title", "D", "-reverse" } << "D" << QStringList { "-reverse" };
        QTest::newRow("a title like a Qt option")
            << QStringList { "--action", "quick-add", "--title=-platform" } << "-platform" << QStringList {};
        QTest::newRow("a link") << QStringList { "kavori://today" } << "" << QStringList {};
    }

    void qtOptionsAreLeftToQt()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, title);
        QFETCH(QStringList, forQt);
        QList<QByteArray> bytes { "kavori" };
        for (const QString& a : arguments)
            bytes << a.toLocal8Bit();
        std::vector<char*> argv;
        for (QByteArray& b : bytes)
            argv.push_back(b.data());
        QString error;
        const auto request
            = InstanceRequest::fromArguments(InstanceRequest::argumentsOf(int(argv.size()), argv.data()), &error);
        QVERIFY2(request, qPrintable(error));
        QCOMPARE(request->title, title);
        const std::vector<char*> qtArguments = InstanceRequest::argumentsForQt(int(argv.size()), argv.data());
        QVERIFY(!qtArguments.empty() && qtArguments.back() == nullptr);
        QStringList seenByQt;
        for (std::size_t i = 0; i + 1 < qtArguments.size(); ++i)
            seenByQt << QString::fromLocal8Bit(qtArguments[i]);
        QCOMPARE(seenByQt, QStringList { "kavori" } + forQt);
    }

    void activationTokenTravelsWithTheRequest_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("token");
        QTest::newRow("with a token") << QByteArray(R"({"kind":"activate","activationToken":"kwin-42_TIME1"})") << true
                                      << "kwin-42_TIME1";
        QTest::newRow("without") << QByteArray(R"({"kind":"open-today"})") << true << "";
        QTest::newRow("token not text") << QByteArray(R"({"kind":"activate","activationToken":7})") << false << "";
    }

    void activationTokenTravelsWithTheRequest()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, valid);
        QFETCH(QString, token);
        const std::optional<InstanceRequest> request = InstanceRequest::decode(line);
        QCOMPARE(request.has_value(), valid);
        if (!valid)
            return;
        QCOMPARE(request->activationToken, token);
        QCOMPARE(InstanceRequest::decode(request->encode()), request);
    }

    // A start that finds Kavori open but not answering says so once and ends; nothing waits on
    // a click. On a terminal the message is all; without one the desktop shows it too, as a
    // notification or, where no notification service answers, in a box that closes itself.
    void anUnansweredStartSaysSoAndEnds_data()
    {
        QTest::addColumn<bool>("terminal");
        QTest::addColumn<bool>("notificationsShown");
        QTest::addColumn<bool>("userClosesTheBox");
        QTest::addColumn<int>("notifications");
        QTest::addColumn<bool>("box");
        QTest::newRow("on a terminal") << true << true << false << 0 << false;
        QTest::newRow("desktop with notifications") << false << true << false << 1 << false;
        QTest::newRow("desktop without notifications, nobody looks") << false << false << false << 1 << true;
        QTest::newRow("desktop without notifications, OK clicked") << false << false << true << 1 << true;
    }
    void anUnansweredStartSaysSoAndEnds()
    {
        QFETCH(bool, terminal);
        QFETCH(bool, notificationsShown);
        QFETCH(bool, userClosesTheBox);
        QFETCH(int, notifications);
        QFETCH(bool, box);
        using namespace std::chrono_literals;
        const QString message = InstanceGate::message(InstanceGate::Outcome::alreadyOpen);
        QBuffer errors;
        QVERIFY(errors.open(QIODevice::WriteOnly));
        test::FakeClock clock;
        test::RecordingNotifier notifier;
        UnansweredStartNotice notice(message, { &errors, terminal, &notifier, &clock });
        QSignalSpy done(&notice, &UnansweredStartNotice::done);
        notice.tell();
        QCOMPARE(QString::fromUtf8(errors.data()), message + u'\n');
        QCOMPARE(int(notifier.shown.size()), notifications);
        if (notifications > 0)
            QCOMPARE(notifier.shown.front().body, message);
        if (notificationsShown)
            notifier.answerShown();
        QCOMPARE(done.count(), terminal || notificationsShown ? 1 : 0);

        clock.advance(UnansweredStartNotice::notificationAnswerWait);
        QCOMPARE(notice.box() != nullptr, box);
        if (!box) {
            clock.advance(UnansweredStartNotice::boxShownFor * 2);
            QVERIFY(!notice.box());
            QCOMPARE(done.count(), 1);
            return;
        }
        QVERIFY(notice.box()->isVisible());
        QCOMPARE(notice.box()->text(), message);
        QCOMPARE(done.count(), 0);
        if (userClosesTheBox) {
            notice.box()->button(QMessageBox::Ok)->click();
        } else {
            clock.advance(UnansweredStartNotice::boxShownFor - 1ms);
            QVERIFY(notice.box() && notice.box()->isVisible());
            QCOMPARE(done.count(), 0);
            clock.advance(1ms);
        }
        QCOMPARE(done.count(), 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!notice.box());
        // Said once: nothing more is written or shown.
        clock.advance(UnansweredStartNotice::boxShownFor * 2);
        QCOMPARE(QString::fromUtf8(errors.data()), message + u'\n');
        QCOMPARE(int(notifier.shown.size()), notifications);
        QCOMPARE(done.count(), 1);
    }

    void anUnansweredStartSpeaksTheWorkspacesLanguage_data()
    {
        QTest::addColumn<QString>("stored"); // empty: no workspace file yet
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("message");
        QTest::newRow("Arabic") << "ar" << int(AppLanguage::ar)
                                << "Kavori مفتوح بالفعل لمساحة العمل هذه لكنه لا يستجيب. أغلقه، ثم حاول مرة أخرى.";
        QTest::newRow("Japanese") << "ja" << int(AppLanguage::ja)
                                  << "このワークスペースの Kavori はすでに開いていますが、応答していません。"
                                     "閉じてから、もう一度お試しください。";
        QTest::newRow("English") << "en" << int(AppLanguage::en)
                                 << "Kavori is already open for this workspace but isn’t answering. Close it, then "
                                    "try again.";
        QTest::newRow("no file") << "" << int(AppLanguage::en)
                                 << "Kavori is already open for this workspace but isn’t answering. Close it, then "
                                    "try again.";
    }

    // The start that finds Kavori open but not answering says so in the language the running
    // app speaks: the one its workspace holds, read from the file this start began reading.
    void anUnansweredStartSpeaksTheWorkspacesLanguage()
    {
        QFETCH(QString, stored);
        QFETCH(int, language);
        test::TempDir dir;
        QString path = dir.path() + QStringLiteral("/workspace.json");
        if (!stored.isEmpty()) {
            WorkspaceSnapshot data;
            data.language = stored;
            path = dir.write(QStringLiteral("workspace.json"), *json::encode(data));
        }
        const QByteArray before = stored.isEmpty() ? QByteArray() : test::TempDir::read(path);
        const QString message = UnansweredStartNotice::messageFor(
            InstanceGate::Outcome::alreadyOpen, Workspace::startReading(path, Workspace::Loading::heavyPartsLater));
        QCOMPARE(InterfaceLanguage::current(), AppLanguage(language));
        InterfaceLanguage::apply(AppLanguage::en);
        QTEST(message, "message");
        // Only read: the running app's file is as it was, and none is made.
        QCOMPARE(QFileInfo::exists(path), !stored.isEmpty());
        if (!stored.isEmpty())
            QCOMPARE(test::TempDir::read(path), before);
    }

    void helpListsTheOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("help");
        QTest::addColumn<bool>("version");
        QTest::newRow("--help") << QStringList { "kavori", "--help" } << true << false;
        QTest::newRow("-h") << QStringList { "kavori", "-h" } << true << false;
        QTest::newRow("help beside a bad option") << QStringList { "kavori", "--evil", "--help" } << true << false;
        QTest::newRow("--version") << QStringList { "kavori", "--version" } << false << true;
        QTest::newRow("plain start") << QStringList { "kavori" } << false << false;
        QTest::newRow("a title named --help")
            << QStringList { "kavori", "--action", "quick-add", "--title", "--help" } << false << false;
    }

    void helpListsTheOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, help);
        QFETCH(bool, version);
        QCOMPARE(InstanceRequest::asksForHelp(arguments), help);
        QCOMPARE(InstanceRequest::asksForVersion(arguments), version);
        const QString text = InstanceRequest::helpText();
        QVERIFY(text.startsWith(QStringLiteral("Usage: kavori [options] [url]")));
        for (const char* option : { "--action <name>", "--minutes <count>", "--title <text>", "--help", "--version" })
            QVERIFY2(text.contains(QLatin1String(option)), option);
        // The minutes are taken, but a round has the length set in Settings: the help says so.
        const qsizetype at = text.indexOf(QLatin1String("--minutes <count>"));
        const QString minutes = text.mid(at, text.indexOf(QLatin1String("\n  -"), at) - at).simplified();
        QVERIFY2(minutes.contains(QLatin1String("the focus length set in Settings")), qPrintable(minutes));
    }
};

int main(int argc, char** argv)
{
    // The start a desktop action makes, plus whatever the test runner passes.
    QList<QByteArray> bytes { argv[0], "--action", "quick-add", "--title", "Read chapter 3 — “Optics”" };
    for (int i = 1; i < argc; ++i)
        bytes << argv[i];
    std::vector<char*> args;
    for (QByteArray& b : bytes)
        args.push_back(b.data());
    int count = int(args.size());
    readBeforeApplication = InstanceRequest::fromArguments(InstanceRequest::argumentsOf(count, args.data()));
    // As the program makes its application object.
    std::vector<char*> qtArguments = InstanceRequest::argumentsForQt(count, args.data());
    int qtCount = int(qtArguments.size()) - 1;
    QApplication app(qtCount, qtArguments.data());
    TestCommandLine test;
    // QTest reads only its own options: the program's are left out.
    QStringList testArguments { QString::fromLocal8Bit(argv[0]) };
    for (int i = 1; i < argc; ++i)
        testArguments << QString::fromLocal8Bit(argv[i]);
    return QTest::qExec(&test, testArguments);
}

#include "TestCommandLine.moc"
