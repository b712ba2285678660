// What the local service answers where the app sends the browser ("/home", "/premium") and where
// it checks for updates and downloads them.
#include "ServiceFixture.h"
#include "updater/Updater.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTest>
#include <memory>

using kavori::service::LocalService;
using kavori::test::ServiceTestClient;

class TestServiceWebPages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        kavori::test::useIsolatedStandardPaths();
        QLoggingCategory::setFilterRules(QStringLiteral("kavori.service.*.info=false"));
    }

    void webPagesAnswerWithAPlainPage_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("says");
        QTest::newRow("after a Discord sign-in") << "/home"
                                                 << "You are signed in.";
        QTest::newRow("plans") << "/premium"
                               << "every feature is included";
        QTest::newRow("query is not echoed") << "/home?next=<script>alert(1)</script>"
                                             << "You are signed in.";
    }

    void webPagesAnswerWithAPlainPage()
    {
        QFETCH(QString, path);
        QFETCH(QString, says);
        kavori::test::ServiceFixture f;
        QString error;
        QVERIFY2(f.startOnSystemClock(&error), qPrintable(error));
        ServiceTestClient client(*f.service);
        const ServiceTestClient::Reply reply = client.get(path);
        QCOMPARE(reply.status, 200);
        QVERIFY(reply.header("Content-Type").value(0).startsWith("text/html"));
        QVERIFY(QString::fromUtf8(reply.body).contains(says));
        QVERIFY(!reply.body.contains("<script"));
    }

    void feedWithoutReleasesMeansUpToDate_data()
    {
        QTest::addColumn<bool>("withFolder");
        QTest::newRow("no releases folder") << false;
        QTest::newRow("empty releases folder") << true;
    }

    void feedWithoutReleasesMeansUpToDate()
    {
        QFETCH(bool, withFolder);
        kavori::test::ServiceFixture f;
        kavori::test::TempDir dir;
        const QString releases = withFolder ? dir.filePath(QStringLiteral("releases")) : QString();
        if (withFolder)
            QVERIFY(QDir().mkpath(releases));
        LocalService::Options serviceOptions = f.options();
        serviceOptions.clock = nullptr;
        serviceOptions.releasesDir = releases;
        QString error;
        QVERIFY2(f.start(serviceOptions, &error), qPrintable(error));
        const LocalService& service = *f.service;
        ServiceTestClient client(*f.service);
        const ServiceTestClient::Reply feed = client.get(QStringLiteral("/api/mac/latest"));
        QCOMPARE(feed.status, 200);
        QCOMPARE(feed.json.value(QStringLiteral("version")).toString(), QStringLiteral("0.0.0"));

        // "Check for Updates…" against it says the app is up to date.
        kavori::test::FakeClock clock;
        kavori::UpdaterOptions options;
        options.currentVersion = QStringLiteral("1.4.0");
        options.serviceOrigin = service.baseUrl();
        options.caCertificates = f.caCertificates();
        QVERIFY(!options.caCertificates->isEmpty());
        options.pendingUpdateRoot = dir.filePath(QStringLiteral("pending"));
        options.clock = &clock;
        kavori::Updater updater(options);
        updater.checkForUpdates(true);
        QVERIFY(QTest::qWaitFor([&] { return !updater.state().isBusy(); }, 20000));
        QCOMPARE(updater.state(), kavori::UpdateState::upToDate(QStringLiteral("1.4.0")));
    }

    // A client that takes the first kilobyte of a release and goes (curl | head -c 1000, or the
    // app's updater on a full disk, a quit or a time-out) ends only its own download.
    void cutReleaseDownloadLeavesTheServiceAnswering_data()
    {
        QTest::addColumn<bool>("abort");
        QTest::newRow("closed after 1,000 bytes") << false;
        QTest::newRow("connection reset after 1,000 bytes") << true;
    }

    void cutReleaseDownloadLeavesTheServiceAnswering()
    {
        QFETCH(bool, abort);
        kavori::test::TempDir dir;
        const QString releases = dir.filePath(QStringLiteral("releases"));
        QVERIFY(QDir().mkpath(releases));
        // Larger than what the connection buffers, so the service is still sending when the client goes.
        QByteArray archive(12 * 1024 * 1024, Qt::Uninitialized);
        QRandomGenerator(44).fillRange(reinterpret_cast<quint32*>(archive.data()), archive.size() / 4);
        const QString name = QStringLiteral("Kavori-2.1.0.tar.gz");
        {
            QFile file(QDir(releases).filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(archive), archive.size());
        }
        kavori::test::ServiceFixture f;
        LocalService::Options options = f.options();
        options.clock = nullptr;
        options.releasesDir = releases;
        QString error;
        QVERIFY2(f.start(options, &error), qPrintable(error));
        LocalService& service = *f.service;

        for (int round = 0; round < 3; ++round) {
            QSslSocket socket;
            socket.setSslConfiguration(f.trustingTls());
            socket.connectToHostEncrypted(QStringLiteral("localhost"), service.port());
            // The service runs in this thread: the waits spin the event loop, never block it.
            QVERIFY2(QTest::qWaitFor([&] { return socket.isEncrypted(); }, 20000), qPrintable(socket.errorString()));
            socket.write("GET /api/mac/releases/" + name.toLatin1() + " HTTP/1.1\r\nHost: localhost\r\n\r\n");
            QByteArray head;
            QTest::qWaitFor(
                [&] {
                    head += socket.readAll();
                    return head.size() >= 1000;
                },
                20000);
            QVERIFY2(head.size() >= 1000, head.constData());
            QVERIFY(head.startsWith("HTTP/1.1 200"));
            if (abort)
                socket.abort();
            else
                socket.close();
            QTest::qWait(100); // the service notices the closed connection
        }

        ServiceTestClient client(service);
        const ServiceTestClient::Reply whole = client.get(QStringLiteral("/api/mac/releases/") + name);
        QCOMPARE(whole.status, 200);
        QCOMPARE(whole.header("Content-Type"), QList<QByteArray> { "application/gzip" });
        QCOMPARE(whole.header("Content-Length"), QList<QByteArray> { QByteArray::number(archive.size()) });
        QCOMPARE(whole.body.size(), archive.size());
        QVERIFY(whole.body == archive);
        const ServiceTestClient::Reply feed = client.get(QStringLiteral("/api/mac/latest"));
        QCOMPARE(feed.status, 200);
        QCOMPARE(feed.json.value(QStringLiteral("version")).toString(), QStringLiteral("2.1.0"));
        QCOMPARE(feed.json.value(QStringLiteral("sha256")).toString(),
            QString::fromLatin1(QCryptographicHash::hash(archive, QCryptographicHash::Sha256).toHex()));
        QCOMPARE(client.get(QStringLiteral("/api/mac/releases/Kavori-9.9.9.tar.gz")).status, 404);
    }
};

QTEST_MAIN(TestServiceWebPages)
#include "TestServiceWebPages.moc"
