// What the local service answers where the app sends the browser ("/home", "/premium") and where
// it checks for updates when the service has no releases to offer.
#include "FakeClock.h"
#include "LocalService.h"
#include "ServiceTestClient.h"
#include "TempDir.h"
#include "updater/Updater.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QSslCertificate>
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
        kavori::test::TempDir dir;
        LocalService service(LocalService::Options { dir.path(), 0, {}, nullptr });
        QString error;
        QVERIFY2(service.start(&error), qPrintable(error));
        ServiceTestClient client(service);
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
        kavori::test::TempDir dir;
        const QString releases = withFolder ? dir.filePath(QStringLiteral("releases")) : QString();
        if (withFolder)
            QVERIFY(QDir().mkpath(releases));
        LocalService service(LocalService::Options { dir.filePath(QStringLiteral("data")), 0, releases, nullptr });
        QString error;
        QVERIFY2(service.start(&error), qPrintable(error));
        ServiceTestClient client(service);
        const ServiceTestClient::Reply feed = client.get(QStringLiteral("/api/mac/latest"));
        QCOMPARE(feed.status, 200);
        QCOMPARE(feed.json.value(QStringLiteral("version")).toString(), QStringLiteral("0.0.0"));

        // "Check for Updates…" against it says the app is up to date.
        kavori::test::FakeClock clock;
        kavori::UpdaterOptions options;
        options.currentVersion = QStringLiteral("1.4.0");
        options.serviceOrigin = service.baseUrl();
        QFile ca(service.caCertificatePath());
        QVERIFY(ca.open(QIODevice::ReadOnly));
        options.caCertificates = QSslCertificate::fromData(ca.readAll());
        options.pendingUpdateRoot = dir.filePath(QStringLiteral("pending"));
        options.clock = &clock;
        kavori::Updater updater(options);
        updater.checkForUpdates(true);
        QVERIFY(QTest::qWaitFor([&] { return !updater.state().isBusy(); }, 20000));
        QCOMPARE(updater.state(), kavori::UpdateState::upToDate(QStringLiteral("1.4.0")));
    }
};

QTEST_MAIN(TestServiceWebPages)
#include "TestServiceWebPages.moc"
