// What the local service answers where the app sends the browser ("/home", "/premium") and where
// it checks for updates and downloads them.
#include "core/updater/Updater.h"
#include "tests/support/ServiceFixture.h"
#include "tests/support/ServingThreadTurns.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTest>
#include <memory>

using kavori::service::LocalService;
using kavori::test::ServiceTestClient;

// Runs a real local service on the test's own thread and asks it for web pages, the update feed
// and release archives over an encrypted connection. Each test starts its own service, and where
// releases matter it points the service at a temporary folder that it fills itself. Because client
// and service share one event loop, waits must keep that loop turning or no answer arrives. The
// tests cover an empty feed, downloads cut off halfway, and a release large enough to take
// noticeable time to hash.
class TestServiceWebPages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        kavori::test::useIsolatedStandardPaths();
        // The wildcard silences info messages of all categories below kavori.service. The timing
        // report printed by the hashing test uses the default category and still appears.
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
        // The page must be the same as without the query, and nothing of the query may come back
        // in it.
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
        // value(0) gives an empty array when the header is missing, so the check fails instead of
        // reading past the list.
        QVERIFY(reply.header("Content-Type").value(0).startsWith("text/html"));
        QVERIFY(QString::fromUtf8(reply.body).contains(says));
        // Checked on each row, so these pages cannot gain a script of their own without changing
        // this test.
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
        // One row gives the service no folder at all, the other a folder that exists but holds
        // nothing. Both have to read as "no release".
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
        // With nothing published the feed still answers with a version, one lower than the 1.4.0
        // the updater below claims to run, so there is nothing to offer.
        QCOMPARE(feed.json.value(QStringLiteral("version")).toString(), QStringLiteral("0.0.0"));

        // "Check for Updates…" against it says the app is up to date.
        kavori::test::FakeClock clock;
        kavori::UpdaterOptions options;
        options.currentVersion = QStringLiteral("1.4.0");
        options.serviceOrigin = service.baseUrl();
        options.caCertificates = f.caCertificates();
        // Without the fixture's certificates the updater could not trust the service; checking
        // here names the cause before the update check fails.
        QVERIFY(!options.caCertificates->isEmpty());
        options.pendingUpdateRoot = dir.filePath(QStringLiteral("pending"));
        // The updater gets a plain pointer, so the clock is declared before it and outlives it.
        options.clock = &clock;
        kavori::Updater updater(options);
        updater.checkForUpdates(true);
        QVERIFY(QTest::qWaitFor([&] { return !updater.state().isBusy(); }, 20000));
        // A failed check is no longer busy either; only comparing the whole state tells it from
        // "up to date".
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
        // The fixed seed gives the same bytes on each run. The size divides evenly by 4, so
        // 3,145,728 numbers fill the whole uninitialised buffer.
        QRandomGenerator(44).fillRange(reinterpret_cast<quint32*>(archive.data()), archive.size() / 4);
        const QString name = QStringLiteral("Kavori-2.1.0.tar.gz");
        {
            // The inner scope closes the file, so all of it is written before the service looks
            // into the folder.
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
            // Written by hand on a bare socket because the test client's get() returns complete
            // replies, and here reading has to stop partway.
            socket.write("GET /api/mac/releases/" + name.toLatin1() + " HTTP/1.1\r\nHost: localhost\r\n\r\n");
            QByteArray head;
            QTest::qWaitFor(
                [&] {
                    // The condition also collects the data: each poll adds what has arrived. One
                    // read may bring more than 1,000 bytes, so the size is only a lower bound.
                    head += socket.readAll();
                    return head.size() >= 1000;
                },
                20000);
            QVERIFY2(head.size() >= 1000, head.constData());
            // Makes sure the archive was being sent; cutting off an error reply would prove
            // nothing.
            QVERIFY(head.startsWith("HTTP/1.1 200"));
            if (abort)
                socket.abort();
            else
                socket.close();
            QTest::qWait(100); // the service notices the closed connection
        }

        // After three cut downloads the same service must still deliver the archive complete and
        // unchanged.
        ServiceTestClient client(service);
        const ServiceTestClient::Reply whole = client.get(QStringLiteral("/api/mac/releases/") + name);
        QCOMPARE(whole.status, 200);
        QCOMPARE(whole.header("Content-Type"), QList<QByteArray> { "application/gzip" });
        QCOMPARE(whole.header("Content-Length"), QList<QByteArray> { QByteArray::number(archive.size()) });
        QCOMPARE(whole.body.size(), archive.size());
        QVERIFY(whole.body == archive);
        const ServiceTestClient::Reply feed = client.get(QStringLiteral("/api/mac/latest"));
        QCOMPARE(feed.status, 200);
        // The version comes from the archive's name: Kavori-2.1.0.tar.gz is offered as 2.1.0.
        QCOMPARE(feed.json.value(QStringLiteral("version")).toString(), QStringLiteral("2.1.0"));
        QCOMPARE(feed.json.value(QStringLiteral("sha256")).toString(),
            QString::fromLatin1(QCryptographicHash::hash(archive, QCryptographicHash::Sha256).toHex()));
        // The name has the right form but no such file exists.
        QCOMPARE(client.get(QStringLiteral("/api/mac/releases/Kavori-9.9.9.tar.gz")).status, 404);
    }

    // The first feed request after a large release is published hashes it off the serving thread:
    // another caller is answered meanwhile, and the feed's caller gets the manifest once the hash
    // is done. The release is a sparse file, so hashing it costs time but no disk.
    void aLargeReleaseIsHashedWithoutHoldingOthersBack()
    {
        kavori::test::TempDir dir;
        const QString releases = dir.filePath(QStringLiteral("releases"));
        QVERIFY(QDir().mkpath(releases));
        kavori::test::ServiceFixture f;
        LocalService::Options options = f.options();
        options.clock = nullptr;
        options.releasesDir = releases;
        QString error;
        QVERIFY2(f.start(options, &error), qPrintable(error));
        ServiceTestClient feedReader(*f.service);
        ServiceTestClient other(*f.service);
        QCOMPARE(other.get(QStringLiteral("/api/status")).status, 200);
        // Asked while the folder is still empty, so the next request has to notice a release that
        // appeared while the service was running.
        QCOMPARE(feedReader.get(QStringLiteral("/api/mac/latest")).json.value("version").toString(),
            QStringLiteral("0.0.0"));

        // Published while the service runs: 64 MB take this machine most of a second to hash.
        constexpr qint64 size = qint64(64) << 20;
        {
            QFile release(QDir(releases).filePath(QStringLiteral("Kavori-3.0.0.tar.gz")));
            QVERIFY(release.open(QIODevice::WriteOnly));
            // Growing an empty file this way makes it read as zeros, which is what the expected
            // hash below is built from.
            QVERIFY(release.resize(size));
        }
        kavori::test::ServingThreadTurns turns;
        // start() returns without waiting for the answer, so the loop below can send other
        // requests while the hash is being worked out.
        const std::unique_ptr<QNetworkReply> feed(feedReader.start("GET", QStringLiteral("/api/mac/latest")));
        turns.start();
        qint64 slowest = 0;
        int answered = 0;
        QElapsedTimer overall;
        overall.start();
        // The limit of 60 seconds keeps a feed that never answers from hanging the test; the
        // isFinished() check after the loop then fails. Each get() inside turns the event loop,
        // which also lets the feed's reply come in.
        while (!feed->isFinished() && overall.elapsed() < 60000) {
            QElapsedTimer clock;
            clock.start();
            QCOMPARE(other.get(QStringLiteral("/api/status")).status, 200);
            slowest = std::max(slowest, clock.elapsed());
            ++answered;
            QTest::qWait(10);
        }
        turns.stop();
        const qint64 longestTurn = turns.longestMicroseconds() / 1000;
        QVERIFY(feed->isFinished());
        qInfo("the feed answered in %lld ms; the serving thread's longest turn %lld ms; %d requests of another "
              "caller meanwhile, the slowest %lld ms",
            overall.elapsed(), longestTurn, answered, slowest);
        // Hashing on the serving thread would appear here as one turn of about the full hashing
        // time. The bound on the slowest request is looser because it covers a whole round trip.
        QVERIFY2(longestTurn < 200, qPrintable(QString::number(longestTurn)));
        QVERIFY2(slowest < 1000, qPrintable(QString::number(slowest)));

        QCryptographicHash zeros(QCryptographicHash::Sha256);
        const QByteArray megabyte(1 << 20, '\0');
        // 64 rounds of one megabyte make up the 67,108,864 bytes of the release. This runs after
        // the measuring has stopped, since it blocks the thread the service answers on.
        for (qint64 n = 0; n < size; n += megabyte.size())
            zeros.addData(megabyte);
        const QJsonObject manifest = QJsonDocument::fromJson(feed->readAll()).object();
        QCOMPARE(manifest.value("version").toString(), QStringLiteral("3.0.0"));
        QCOMPARE(manifest.value("sha256").toString(), QString::fromLatin1(zeros.result().toHex()));
        QCOMPARE(manifest.value("sizeBytes").toInteger(), size);
        // Known now: the next caller is answered from it at once.
        QElapsedTimer again;
        again.start();
        // Comparing the whole manifest shows that the later answer equals the first in every
        // field, not just in its hash.
        QCOMPARE(feedReader.get(QStringLiteral("/api/mac/latest")).json, manifest);
        QVERIFY2(again.elapsed() < 1000, qPrintable(QString::number(again.elapsed())));
    }
};

QTEST_MAIN(TestServiceWebPages)
#include "TestServiceWebPages.moc"
