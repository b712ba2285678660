// The AI routes as the client sees them, forwarding to a fake model endpoint on loopback.
#include "core/cloud/CloudAPI.h"
#include "service/assist/AssistRoutes.h"
#include "service/http/CertificateAuthority.h"
#include "tests/support/FakeModelEndpoint.h"
#include "tests/support/HeldMemory.h"
#include "tests/support/RawModelServer.h"
#include "tests/support/RunTask.h"
#include "tests/support/ServiceFixture.h"
#include "tests/support/TempDir.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QNetworkReply>
#include <QScopeGuard>
#include <QSslConfiguration>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <memory>
#include <vector>

using kavori::CloudAPI;
using kavori::service::LocalService;
using kavori::test::FakeModelEndpoint;
using kavori::test::run;
using kavori::test::ServiceTestClient;

namespace {

// Drives the AI routes end to end: a signed-in client calls the service, the service asks a fake
// model on loopback, and the test checks the reply and often what the model was sent. One model
// and two services are started once and shared, so tests that leave the model refusing or flooding
// put it back, and accounts take addresses of their own. Tests that need other limits, a
// certificate or a model that does not finish start a service for themselves. A few cases call the
// text readers directly.
const QString password = QStringLiteral("correct horse");

// A signed-in client of a service.
struct SignedInApi {
    // Declared before the api, which is given its address, so that it is destroyed after the api.
    QNetworkAccessManager network;
    std::unique_ptr<CloudAPI> api;

    bool signIn(kavori::test::ServiceFixture& service, const QString& email)
    {
        api = service.signedInApp(email, { &network, nullptr, QStringLiteral("0.1.0") });
        return api != nullptr;
    }
};

// A model server on loopback that never finishes its answer: it drips one byte at a time, or
// floods an endless chunked body.
std::unique_ptr<kavori::test::RawModelServer> endlessModel(bool flood)
{
    return std::make_unique<kavori::test::RawModelServer>([flood](QTcpSocket* socket) {
        // The drip promises 100,000 bytes and has sent one, so at ten bytes a second it would need
        // close to three hours; the flood states no end at all. Both begin as proper answers, so
        // only a limit on size or time can end the read.
        socket->write(flood ? "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                              "Transfer-Encoding: chunked\r\n\r\n"
                            : "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                              "Content-Length: 100000\r\n\r\n{");
        // Parented to the socket, the timer goes when the socket is deleted and cannot write to
        // one that is gone.
        auto* more = new QTimer(socket);
        QObject::connect(more, &QTimer::timeout, socket, [flood, socket] {
            if (flood) {
                const QByteArray piece(64 * 1024, ' ');
                // A chunk's size goes in hexadecimal before its data: 65,536 bytes are written as
                // 10000.
                socket->write(QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n");
            } else {
                socket->write(" ");
            }
        });
        more->start(flood ? 1 : 100);
    });
}

QString failureMessage(const kavori::CloudError& error)
{
    // A null pointer here means the error carries no failure of this kind, and the general
    // description is used instead, so a test that compares messages still prints something useful.
    const kavori::CloudFailure* failure = kavori::cloudFailure(error);
    return failure ? failure->message : kavori::errorDescription(error);
}

} // namespace

class TestServiceAssist : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeModelEndpoint> m_model;
    // The service with the model, and one configured without any.
    std::unique_ptr<kavori::test::ServiceFixture> m_on;
    // Members are destroyed in reverse order, so both services go before the model that m_on asks.
    std::unique_ptr<kavori::test::ServiceFixture> m_off;

private Q_SLOTS:
    // Runs once for the whole class, not before each test, so accounts and recorded model requests
    // build up from test to test.
    void initTestCase()
    {
        kavori::test::useIsolatedStandardPaths();
        m_model = std::make_unique<FakeModelEndpoint>();
        QVERIFY(m_model->listening());
        m_on = std::make_unique<kavori::test::ServiceFixture>();
        m_off = std::make_unique<kavori::test::ServiceFixture>();
        LocalService::Options on = m_on->options();
        on.clock = nullptr;
        on.aiEndpoint = m_model->url();
        on.aiModel = QStringLiteral("tiny");
        LocalService::Options off = m_off->options();
        off.clock = nullptr;
        QString error;
        QVERIFY2(m_on->start(on, &error), qPrintable(error));
        QVERIFY2(m_off->start(off, &error), qPrintable(error));
    }

    void routesWantASession_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("steps") << "/api/ai/breakdown-task";
        QTest::newRow("study") << "/api/notes/study";
        QTest::newRow("maths") << "/api/ai/ink-math";
    }
    void routesWantASession()
    {
        QFETCH(QString, path);
        ServiceTestClient anonymous(*m_on->service);
        // The empty object carries no title, question or image, yet the answer is 401: the session
        // is judged before the body.
        QCOMPARE(anonymous.send("POST", path, "{}", "application/json").status, 401);
        // This holds only while no earlier test has asked the shared model. Qt Test runs the slots
        // in the order they are declared, so a test that asks the model belongs below this one.
        QVERIFY(m_model->requests().empty());
    }

    void withoutAnEndpointEveryCallFailsClearly()
    {
        SignedInApi client;
        QVERIFY(client.signIn(*m_off, QStringLiteral("off@example.com")));
        // All three calls must fail with this same sentence as the failure's message, so a caller
        // can tell a service without a model from a model that failed.
        const QString message = QStringLiteral("AI help is not set up on this Kavori service.");
        const auto steps = run(client.api->suggestTaskSteps(QStringLiteral("Essay")));
        QVERIFY(!steps.ok());
        QCOMPARE(failureMessage(steps.error()), message);
        const auto answer = run(client.api->studyHelp(QStringLiteral("Why?"), QStringLiteral("page")));
        QVERIFY(!answer.ok());
        QCOMPARE(failureMessage(answer.error()), message);
        const auto latex = run(client.api->convertMathToLatex(QStringLiteral("iVBORw0KGgo=")));
        QVERIFY(!latex.ok());
        QCOMPARE(failureMessage(latex.error()), message);
    }

    void stepsComeBackAsAList()
    {
        SignedInApi client;
        QVERIFY(client.signIn(*m_on, QStringLiteral("steps@example.com")));
        // The list sits in a fenced block after some chat, as models tend to answer. Reading it
        // means finding the list, trimming Draft and dropping the empty entry, which leaves two
        // steps.
        m_model->answerWith(QStringLiteral("Sure!\n```json\n[\"Outline\", \" Draft \", \"\"]\n```"));
        const auto steps = run(client.api->suggestTaskSteps(QStringLiteral("Write the essay")));
        QVERIFY(steps.ok());
        QCOMPARE(QStringList(steps->begin(), steps->end()), (QStringList { "Outline", "Draft" }));
        QCOMPARE(m_model->lastUserText(), QStringLiteral("Write the essay"));
        QCOMPARE(m_model->requests().back()["model"].toString(), QStringLiteral("tiny"));
    }

    void studyHelpAnswersFromThePage()
    {
        SignedInApi client;
        QVERIFY(client.signIn(*m_on, QStringLiteral("study@example.com")));
        m_model->answerWith(QStringLiteral("  Mitochondria make energy.  "));
        const auto answer = run(
            client.api->studyHelp(QStringLiteral(" What do mitochondria do? "), QStringLiteral("Cells have parts.")));
        QVERIFY(answer.ok());
        QCOMPARE(*answer, QStringLiteral("Mitochondria make energy."));
        // The page and the question must both be in the user message, or the model would have
        // nothing to answer from.
        QVERIFY(m_model->lastUserText().contains(QStringLiteral("Cells have parts.")));
        QVERIFY(m_model->lastUserText().contains(QStringLiteral("What do mitochondria do?")));
    }

    void mathsImageBecomesLatex()
    {
        SignedInApi client;
        QVERIFY(client.signIn(*m_on, QStringLiteral("maths@example.com")));
        m_model->answerWith(QStringLiteral("$$x^2 + 1$$"));
        // The eight bytes of the PNG signature are followed by plain filler, so this passes as an
        // image by its start alone and no picture needs to be drawn.
        const QString png = QString::fromLatin1(QByteArray("\x89PNG\r\n\x1a\n-pixels").toBase64());
        const auto latex = run(client.api->convertMathToLatex(QStringLiteral("data:image/png;base64,") + png));
        QVERIFY(latex.ok());
        QCOMPARE(*latex, QStringLiteral("x^2 + 1"));
        const QJsonArray parts
            = m_model->requests().back()["messages"].toArray().last().toObject()["content"].toArray();
        QCOMPARE(parts.last().toObject()["image_url"].toObject()["url"].toString(),
            QStringLiteral("data:image/png;base64,") + png);
    }

    // The text form of the call hands its text on as the image, unchanged.
    void textFormSendsItsTextAsTheImage()
    {
        SignedInApi client;
        QVERIFY(client.signIn(*m_on, QStringLiteral("maths-text@example.com")));
        m_model->answerWith(QStringLiteral("$$\\frac{1}{2}$$"));
        const QString png = QString::fromLatin1(QByteArray("\x89PNG\r\n\x1a\n-half").toBase64());
        // Here the base64 goes in without the data URL prefix, yet the model must receive it with
        // one, just as in the test above.
        const auto latex = run(client.api->convertMathExpressionToLatex(png));
        QVERIFY(latex.ok());
        QCOMPARE(*latex, QStringLiteral("\\frac{1}{2}"));
        const QJsonArray parts
            = m_model->requests().back()["messages"].toArray().last().toObject()["content"].toArray();
        QCOMPARE(parts.last().toObject()["image_url"].toObject()["url"].toString(),
            QStringLiteral("data:image/png;base64,") + png);
    }

    void refusalsReachTheCaller_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("modelStatus");
        QTest::addColumn<int>("status");
        // The first three rows are refused with 400 for what their body holds. In the last the
        // request is sound and the model's own 500 becomes a 502, which tells the caller that the
        // fault lies behind the service.
        QTest::newRow("blank title") << "/api/ai/breakdown-task" << QByteArray(R"({"title":"  "})") << 200 << 400;
        QTest::newRow("no question") << "/api/notes/study" << QByteArray(R"({"pages":[]})") << 200 << 400;
        QTest::newRow("not an image") << "/api/ai/ink-math" << QByteArray(R"({"image":"aGVsbG8="})") << 200 << 400;
        QTest::newRow("model fails") << "/api/ai/breakdown-task" << QByteArray(R"({"title":"Essay"})") << 500 << 502;
    }
    void refusalsReachTheCaller()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(int, modelStatus);
        QFETCH(int, status);
        ServiceTestClient client(*m_on->service);
        QString error;
        // The service keeps its accounts between rows, so a counter makes each address new:
        // refuse1, refuse2 and so on.
        static int n = 0;
        const QString email = QStringLiteral("refuse%1@example.com").arg(++n);
        QVERIFY(m_on->service->addPasswordUser(email, password, QStringLiteral("User"), false, &error));
        QCOMPARE(client.signInWithPassword(email, password).status, 200);
        m_model->refuseWith(modelStatus);
        const auto reply = client.send("POST", path, body, "application/json");
        // Put back before the checks: a failing QCOMPARE returns at once and would leave the
        // shared model refusing for later tests.
        m_model->answerWith(QString());
        QCOMPARE(reply.status, status);
        QVERIFY(!reply.json["error"].toString().isEmpty());
    }

    void modelTextIsRead_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("bare list") << R"(["A","B"])" << QStringList { "A", "B" };
        QTest::newRow("objects") << R"([{"title":"A"},{"title":" "}])" << QStringList { "A" };
        // Without a list in brackets the text is read line by line: the markers 1., 2) and - are
        // removed and the blank line is skipped.
        QTest::newRow("numbered lines") << "1. Read\n2) Note\n\n- Sum up" << QStringList { "Read", "Note", "Sum up" };
    }
    void modelTextIsRead()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, steps);
        const auto read = kavori::service::assist::stepsFromModelText(text);
        QCOMPARE(QStringList(read.begin(), read.end()), steps);
    }

    void latexLosesFencesAndDelimiters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("latex");
        QTest::newRow("fence") << "```latex\n\\frac{1}{2}\n```"
                               << "\\frac{1}{2}";
        QTest::newRow("display") << "\\[ a+b \\]"
                                 << "a+b";
        QTest::newRow("inline") << "$y$"
                                << "y";
        QTest::newRow("plain") << " x "
                               << "x";
    }
    void latexLosesFencesAndDelimiters()
    {
        QFETCH(QString, text);
        QFETCH(QString, latex);
        QCOMPARE(kavori::service::assist::latexFromModelText(text), latex);
    }

    // An answer sent in chunks, across many reads, is read whole when it fits.
    void chunkedAnswerIsReadWhole()
    {
        SignedInApi client;
        QVERIFY(client.signIn(*m_on, QStringLiteral("chunked@example.com")));
        m_model->floodWith(5 * 64 * 1024);
        const auto steps = run(client.api->suggestTaskSteps(QStringLiteral("Essay")));
        m_model->answerWith(QString());
        QVERIFY(steps.ok());
        // The 327,680 letters come back as a single step, so a piece lost or read twice between
        // reads would change its length.
        QCOMPARE(QStringList(steps->begin(), steps->end()), QStringList { QString(5 * 64 * 1024, QLatin1Char('a')) });
    }

    // A model served over TLS is reached when its certificate is trusted, and refused when not.
    void modelOverTlsAnswersWhenTrusted_data()
    {
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<int>("status");
        QTest::newRow("trusted") << true << 200;
        QTest::newRow("not trusted") << false << 502;
    }
    void modelOverTlsAnswersWhenTrusted()
    {
        QFETCH(bool, trusted);
        QFETCH(int, status);
        kavori::test::TempDir dir;
        kavori::service::CertificateAuthority ca(dir.path());
        QString error;
        QVERIFY2(ca.ensure(&error), qPrintable(error));
        FakeModelEndpoint secure(ca.serverCertificate(), ca.serverKey());
        QVERIFY(secure.listening());
        secure.answerWith(QStringLiteral("[\"Outline\"]"));
        // The default TLS configuration belongs to the whole process, so the guard restores it on
        // every way out, including the early return of a failed check.
        const QSslConfiguration before = QSslConfiguration::defaultConfiguration();
        const auto restore = qScopeGuard([before] { QSslConfiguration::setDefaultConfiguration(before); });
        if (trusted) {
            QSslConfiguration trusting = before;
            trusting.addCaCertificate(ca.caCertificate());
            // Set before the service starts, so that its connections to the model pick up the
            // added authority.
            QSslConfiguration::setDefaultConfiguration(trusting);
        }
        kavori::test::ServiceFixture service;
        LocalService::Options options = service.options();
        options.clock = nullptr;
        options.aiEndpoint = secure.url();
        QVERIFY2(service.start(options, &error), qPrintable(error));
        auto client = service.signedIn(QStringLiteral("tls@example.com"));
        QVERIFY(client);
        const auto reply = client->send(
            "POST", QStringLiteral("/api/ai/breakdown-task"), R"({"title":"Essay"})", "application/json");
        // In the untrusted row the service does not accept the model's certificate, and the caller
        // sees 502, the same as for a model that fails.
        QCOMPARE(reply.status, status);
        if (trusted) {
            QCOMPARE(reply.json["subtasks"].toArray(), (QJsonArray { QStringLiteral("Outline") }));
            QCOMPARE(secure.lastUserText(), QStringLiteral("Essay"));
        }
    }

    // The cap holds for every answer, not only the first: after an answer that fits, a flood is
    // cut off as it arrives, and the service holds little more than the cap meanwhile.
    void capHoldsForEveryAnswer()
    {
        constexpr qint64 megabyte = 1024 * 1024;
        kavori::test::ServiceFixture capped;
        LocalService::Options options = capped.options();
        options.clock = nullptr;
        options.aiEndpoint = m_model->url();
        options.aiMaxReplyBytes = megabyte;
        QString error;
        QVERIFY2(capped.start(options, &error), qPrintable(error));
        auto client = capped.signedIn(QStringLiteral("capped@example.com"));
        QVERIFY(client);
        // The shared model has been called by earlier tests, so only the growth from here on
        // counts.
        const size_t asked = m_model->callerPorts().size();
        // 716,800 letters stay under the cap of 1,048,576 bytes. This answer comes first, so a
        // limit that held for just the first reply would be found out by the flood.
        m_model->answerWith(QStringLiteral("[\"%1\"]").arg(QString(700 * 1024, QLatin1Char('s'))));
        const auto fits = client->send(
            "POST", QStringLiteral("/api/ai/breakdown-task"), R"({"title":"Essay"})", "application/json");
        QCOMPARE(fits.status, 200);

        // Service, client and model all run in this process, so the growth measured includes the
        // model's own buffers. The bound of 32 MB therefore lies well above the cap, yet at half
        // of the flood.
        const qint64 before = kavori::test::heldBytes();
        m_model->floodWith(64 * megabyte);
        QElapsedTimer clock;
        clock.start();
        const auto flooded = client->send(
            "POST", QStringLiteral("/api/ai/breakdown-task"), R"({"title":"Essay"})", "application/json");
        const qint64 grown = kavori::test::heldBytes() - before;
        m_model->answerWith(QString());
        qInfo("the model sent %.1f MB before the service stopped reading, in %lld ms; the test process grew %.1f MB",
            m_model->floodSent() / double(megabyte), clock.elapsed(), grown / double(megabyte));
        QCOMPARE(flooded.status, 502);
        // Two requests give two callers, so the flood was not asked for a second time after it
        // failed.
        QCOMPARE(m_model->callerPorts().size(), asked + 2);
        // Some data is already in socket buffers when the service stops reading, so the model may
        // have sent more than the cap, but must stay far below the 64 MB.
        QVERIFY2(m_model->floodSent() < 16 * megabyte, qPrintable(QString::number(m_model->floodSent())));
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY2(grown < 32 * megabyte, qPrintable(QString::number(grown)));
    }

    void modelAnswersTooLargeOrEndlessFailWithinTheDeadline_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("too large") << "large";
        QTest::newRow("endless flood") << "flood";
        QTest::newRow("dripping") << "drip";
    }
    void modelAnswersTooLargeOrEndlessFailWithinTheDeadline()
    {
        QFETCH(QString, model);
        // The drip gives about 15 bytes in this time, so its size cannot stop it and the deadline
        // must.
        constexpr int deadlineMs = 1500;
        std::unique_ptr<kavori::test::RawModelServer> endless;
        QUrl endpoint = m_model->url();
        // The large answer is 5 MB from the shared model and meets the service's default cap,
        // while the other two need a server of their own; endless stays null for the first.
        if (model == u"large")
            m_model->answerWith(QString(5 * 1024 * 1024, QLatin1Char('x')));
        else
            endless = endlessModel(model == u"flood");
        if (endless)
            endpoint = endless->url();
        kavori::test::ServiceFixture bounded;
        LocalService::Options options = bounded.options();
        options.clock = nullptr;
        options.aiEndpoint = endpoint;
        options.aiDeadlineMs = deadlineMs;
        QString error;
        QVERIFY2(bounded.start(options, &error), qPrintable(error));
        SignedInApi client;
        QVERIFY(client.signIn(bounded, QStringLiteral("bounded@example.com")));

        QElapsedTimer clock;
        clock.start();
        const auto steps = run(client.api->suggestTaskSteps(QStringLiteral("Essay")));
        m_model->answerWith(QString());
        QVERIFY(!steps.ok());
        QCOMPARE(
            failureMessage(steps.error()), QStringLiteral("AI help couldn’t answer right now. Try again in a moment."));
        // The deadline covers the whole answer; a little more for the machine's load.
        QVERIFY2(clock.elapsed() < deadlineMs + 3000, qPrintable(QString::number(clock.elapsed())));
    }

    // Callers that leave while the model is still thinking end their model requests: each
    // request's connection to the model closes at once, not at the deadline a minute on.
    void modelRequestsEndWhenTheirCallersLeave()
    {
        // Declared before the server whose handler holds references to them, so the counters
        // outlive its sockets.
        int asked = 0;
        int open = 0;
        kavori::test::RawModelServer silent([&](QTcpSocket* socket) {
            ++asked;
            ++open;
            QObject::connect(socket, &QTcpSocket::disconnected, socket, [&open] { --open; });
        });
        kavori::test::ServiceFixture waiting;
        LocalService::Options options = waiting.options();
        options.clock = nullptr;
        options.aiEndpoint = silent.url();
        // With a minute's deadline, connections that close within the five seconds allowed below
        // did not end by running out of time.
        options.aiDeadlineMs = 60000;
        QString error;
        QVERIFY2(waiting.start(options, &error), qPrintable(error));
        std::vector<std::unique_ptr<ServiceTestClient>> callers;
        // Declared after the clients, so an early return destroys the replies first, in the same
        // order as the clears below.
        std::vector<std::unique_ptr<QNetworkReply>> replies;
        constexpr int callerCount = 4;
        constexpr int requestsEach = 5; // within the six connections a client opens to one service
        for (int n = 0; n < callerCount; ++n) {
            callers.push_back(waiting.signedIn(QStringLiteral("leaver%1@example.com").arg(n)));
            QVERIFY(callers.back());
            for (int k = 0; k < requestsEach; ++k)
                replies.emplace_back(callers.back()->start(
                    "POST", QStringLiteral("/api/ai/breakdown-task"), R"({"title":"Essay"})", "application/json"));
        }
        QTRY_COMPARE_WITH_TIMEOUT(asked, callerCount * requestsEach, 10000);
        // All 20 must be open at this point, or a count of zero later would prove nothing about
        // the callers leaving.
        QCOMPARE(open, callerCount * requestsEach);

        QElapsedTimer clock;
        clock.start();
        for (const auto& reply : replies)
            reply->abort();
        replies.clear();
        callers.clear();
        QTRY_COMPARE_WITH_TIMEOUT(open, 0, 5000);
        qInfo("%d model requests ended %lld ms after their callers left", asked, clock.elapsed());
    }
};

QTEST_MAIN(TestServiceAssist)
#include "TestServiceAssist.moc"
