/*
 * Drives Updater through checking, downloading, verifying, staging and restarting against an HTTPS
 * server that runs inside the test process on a loopback port. initTestCase starts the server
 * once; its test routes answer from member fields, which init resets before each row and
 * serveManifest or the test then fills. Timeouts and check intervals follow a FakeClock while
 * network replies need the real event loop, so tests alternate clock.advance with settle.
 * FakeUpdatePlatform stands in for the system and records what it is asked to do, except in
 * updatesATemporaryInstall, where InstallPlatform does the real work. Results are read from the
 * updater's state, the request counter and the files under m_dir.
 */
#include "FakeUpdatePlatform.h"
#include "UpdateTestSupport.h"
#include "core/cloud/CloudAPI.h"
#include "core/platform/LinuxUpdatePlatform.h"
#include "core/updater/Updater.h"
#include "service/admin/ReleaseFeed.h"
#include "service/http/CertificateAuthority.h"
#include "tests/app/ui/PseudoTranslator.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFileInfo>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QJsonArray>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace kavori;
using namespace std::chrono_literals;

namespace {

// The releases offered as updates, such as 1.9.0, 2.0.0 and 2.1.0, are newer than this; 1.3.9 is
// the older one used for clean-up.
const QString kRunning = QStringLiteral("1.4.2");

// This system's platform for an install in a temporary folder, run by another process.
class InstallPlatform final : public UpdatePlatform {
public:
    // The process id is that of the process the install script must see quit before it swaps the
    // folders.
    InstallPlatform(QString appFolder, qint64 pid)
        : m_appFolder(std::move(appFolder))
        , m_pid(pid)
    {
    }
    StepResult unpackArchive(const QString& archive, const QString& unpackFolder) override
    {
        return m_linux.unpackArchive(archive, unpackFolder);
    }
    void removeUnpacked(const QString& unpackFolder) override { m_linux.removeUnpacked(unpackFolder); }
    StepResult copyAppFolder(const QString& from, const QString& to) override
    {
        return m_linux.copyAppFolder(from, to);
    }
    // Really starts the command, so a script handed over here swaps the folders on disk.
    StepResult runShell(const QString& command) override { return m_linux.runShell(command); }
    // With this test's own id the install script would wait for the test itself to end.
    qint64 processId() const override { return m_pid; }
    // Points the swap at the temporary install instead of the folder this test program runs from.
    QString runningAppFolder() const override { return m_appFolder; }
    bool isWritable(const QString& path) const override { return m_linux.isWritable(path); }

private:
    LinuxUpdatePlatform m_linux;
    QString m_appFolder;
    qint64 m_pid;
};

// Waits for a check started without awaiting it, with the event loop running.
bool settle(Updater& updater)
{
    // Returns at once if the updater is not busy, for example when a check was refused straight
    // away, and false after 20 seconds. The fake clock stands still meanwhile, so waiting here
    // does not expire a toast.
    return QTest::qWaitFor([&] { return !updater.state().isBusy(); }, 20000);
}

} // namespace

// The updater against a local HTTPS server: the service's own release feed, plus fault routes
// whose answers each test sets.
class TestUpdater : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempDir> m_dir;
    // The process's TMPDIR during the tests; leftovers() searches it for forgotten unpack folders.
    QString m_tmp;
    std::unique_ptr<service::CertificateAuthority> m_ca;
    std::unique_ptr<QHttpServer> m_server;
    QUrl m_base;

    // The fault routes' answers.
    int m_feedStatus = 200;
    // Sent as it stands, so a test can spoil the manifest after serveManifest has built it.
    QByteArray m_feedBody;
    // Counts requests to /test/feed alone; checks through the service's own feed do not show here.
    int m_feedRequests = 0;
    QByteArray m_userAgent;
    int m_archiveStatus = 200;
    // The manifest's digest is taken when serveManifest runs, so changing these bytes afterwards
    // makes the two disagree.
    QByteArray m_archive;
    bool m_truncate = false;
    // Sends the archive, then more for as long as the connection stays open.
    bool m_endless = false;
    // Counts bytes handed to the socket, which includes those still waiting in its buffer, so it
    // is an upper bound on what the client received.
    qint64 m_endlessSent = 0;

    QString releasesDir() const { return m_dir->filePath(QStringLiteral("releases")); }
    // The parent folder matters too: the record of update attempts lies beside this folder, and
    // the tests check the permissions of both.
    QString root() const { return m_dir->filePath(QStringLiteral("data/Kavori/PendingUpdate")); }
    QUrl url(const QString& path) const
    {
        QUrl u = m_base;
        u.setPath(path);
        return u;
    }

    // Which authorities the updater trusts: the test server's, none, or what the local service's
    // authority file holds when a request is made (the application's own choice).
    enum class Trust { testServer, nothing, serviceFile };

    // The options hold plain pointers to the clock and the platform, so both must outlive the
    // returned updater; the tests declare them first. Without a feed the updater asks the
    // /test/feed route.
    std::unique_ptr<Updater> makeUpdater(test::FakeClock& clock, test::FakeUpdatePlatform& platform,
        std::optional<QUrl> feed = std::nullopt, Trust trust = Trust::testServer)
    {
        UpdaterOptions o;
        o.currentVersion = kRunning;
        o.currentBuild = 17;
        o.feedURL = feed ? feed : std::optional<QUrl>(url(QStringLiteral("/test/feed")));
        o.serviceOrigin = m_base;
        // An empty list and an unset option differ: the empty list trusts no authority, while
        // unset, as with serviceFile, leaves the updater to read the service's authority file.
        if (trust == Trust::testServer)
            o.caCertificates = QList<QSslCertificate> { m_ca->caCertificate() };
        else if (trust == Trust::nothing)
            o.caCertificates = QList<QSslCertificate> {};
        o.pendingUpdateRoot = root();
        o.clock = &clock;
        o.platform = &platform;
        return std::make_unique<Updater>(o);
    }

    // A release archive holding one application folder named appFolderName.
    QByteArray releaseArchive(const QString& version, const QString& appFolderName = QStringLiteral("Kavori.app"))
    {
        // The name carries version and application folder, so 2.0.0 with Kavori.app and 2.0.0 with
        // Other.app do not share a folder. It is cleared first because m_dir lives as long as the
        // whole test case.
        const QString work = m_dir->filePath(QStringLiteral("build-") + version + appFolderName);
        QDir(work).removeRecursively();
        if (!test::makeAppFolder(work + QLatin1Char('/') + appFolderName, version))
            return {};
        // The archive goes beside the work folder, not into it. stagesTheServicesNewestRelease
        // relies on the resulting names, such as build-2.0.0Kavori.app.tar.gz.
        const QString out = work + QStringLiteral(".tar.gz");
        if (!test::makeArchive(work, { appFolderName }, out))
            return {};
        return test::readAll(out);
    }

    // Fills the feed answer and the archive together, with the right digest. The version and the
    // extra text go into the JSON unescaped, so extra must bring its own leading comma, as in
    // ,"sizeBytes":1234, and a version can smuggle in an escape sequence.
    void serveManifest(const QString& version, const QByteArray& archive, const QString& extra = {})
    {
        m_archive = archive;
        // The four values go into one arg() call, which replaces the markers in a single pass; a
        // percent sign inside a value is therefore not taken for another marker.
        m_feedBody = QStringLiteral("{\"version\":\"%1\",\"url\":\"%2\",\"sha256\":\"%3\"%4}")
                         .arg(version, url(QStringLiteral("/test/archive")).toString(),
                             QString::fromLatin1(test::sha256Hex(archive)), extra)
                         .toUtf8();
    }

    // Looks in both places an update writes to, the staging folder and the temporary folder. The
    // staging folder itself is not listed, so an empty one counts as nothing left.
    QStringList leftovers() const
    {
        QStringList found = test::entriesUnder(root());
        found += QDir(m_tmp).entryList({ QStringLiteral("kavori-update-*") }, QDir::AllEntries | QDir::Hidden);
        return found;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_dir = std::make_unique<test::TempDir>();
        // Temporary files and unpack folders land here, so the tests can see that none is left.
        m_tmp = m_dir->filePath(QStringLiteral("tmp"));
        QVERIFY(QDir().mkpath(m_tmp));
        // Set before an updater exists, and inherited by the child processes that are started
        // later.
        qputenv("TMPDIR", m_tmp.toLocal8Bit());

        m_ca = std::make_unique<service::CertificateAuthority>(m_dir->filePath(QStringLiteral("ca")));
        QString error;
        QVERIFY2(m_ca->ensure(&error), qPrintable(error));

        m_server = std::make_unique<QHttpServer>();
        // The route captures this and reads the fields when a request comes in, which is why a
        // test can change the answer long after the server has started.
        m_server->route(QStringLiteral("/test/feed"), [this](const QHttpServerRequest& request) {
            ++m_feedRequests;
            m_userAgent = request.value("User-Agent");
            return QHttpServerResponse(
                QByteArrayLiteral("application/json"), m_feedBody, QHttpServerResponse::StatusCode(m_feedStatus));
        });
        m_server->route(
            QStringLiteral("/test/archive"), [this](const QHttpServerRequest&, QHttpServerResponder&& responder) {
                if (m_truncate) {
                    // Promises the whole archive, sends a third and hangs up.
                    QTcpSocket* socket = responder.socket();
                    // The reply is written piece by piece because the announced length must differ
                    // from what is sent: for 3000 bytes the header says 3000 and the body stops
                    // after 1000.
                    responder.writeStatusLine();
                    responder.writeHeader("Content-Length", QByteArray::number(m_archive.size()));
                    responder.writeHeader("Content-Type", "application/gzip");
                    responder.writeBody(m_archive.left(m_archive.size() / 3));
                    // Captures the socket, since the responder is gone once the handler returns.
                    // With the socket as context object, the call is dropped if the connection has
                    // already been deleted.
                    QTimer::singleShot(100, socket, [socket] { socket->disconnectFromHost(); });
                    return;
                }
                if (m_endless) {
                    // No length: the body runs until the connection closes, which this end never does.
                    QTcpSocket* socket = responder.socket();
                    responder.writeStatusLine();
                    responder.writeHeader("Content-Type", "application/gzip");
                    responder.writeHeader("Connection", "close");
                    responder.writeBody(m_archive);
                    m_endlessSent = m_archive.size();
                    // The timer is the socket's child, so it stops when the connection is deleted.
                    auto* timer = new QTimer(socket);
                    connect(timer, &QTimer::timeout, socket, [this, socket] {
                        // Adds nothing while more than 256 KiB wait to be sent. Without this cap
                        // the process would fill its own memory and the count would say nothing
                        // about how much the client took.
                        if (socket->state() != QAbstractSocket::ConnectedState || socket->bytesToWrite() > 256 * 1024)
                            return;
                        m_endlessSent += socket->write(QByteArray(64 * 1024, 'z'));
                    });
                    timer->start(1);
                    return;
                }
                responder.write(m_archive, QByteArrayLiteral("application/gzip"),
                    QHttpServerResponder::StatusCode(m_archiveStatus));
            });
        // The path argument is the scheme to redirect to, so one route serves both the allowed and
        // the refused redirect.
        m_server->route(QStringLiteral("/test/redirect/<arg>"),
            [this](const QString& scheme, const QHttpServerRequest&, QHttpServerResponder&& responder) {
                QUrl target = url(QStringLiteral("/test/archive"));
                // The port stays that of the TLS server. A client that followed the http address
                // would fail with a connection error, not with the HTTPS message the test expects.
                target.setScheme(scheme);
                responder.write({ { "Location", target.toEncoded() } }, QHttpServerResponder::StatusCode::Found);
            });
        // Has to come before listen(), which then opens the port with this certificate and key.
        m_server->sslSetup(m_ca->serverCertificate(), m_ca->serverKey());
        // Port 0 lets the system choose a free port; a return value of 0 means that listening
        // failed.
        const quint16 port = m_server->listen(QHostAddress::LocalHost, 0);
        QVERIFY(port != 0);
        m_base = QUrl(QStringLiteral("https://127.0.0.1:%1").arg(port));
        QVERIFY(QDir().mkpath(releasesDir()));
        // Comes after m_base is known, because the feed builds its download addresses from this
        // origin.
        service::ReleaseFeed::install(*m_server, releasesDir(), m_base);
    }

    // Qt Test runs this before each test function and each data row, so a fault set by one row
    // does not reach the next.
    void init()
    {
        m_feedStatus = 200;
        m_feedRequests = 0;
        m_userAgent.clear();
        m_archiveStatus = 200;
        m_truncate = false;
        m_endless = false;
        m_endlessSent = 0;
        // The default manifest offers the running version itself, so a test that sets nothing
        // finds nothing newer and does not start a download.
        m_feedBody
            = QStringLiteral("{\"version\":\"%1\",\"url\":\"https://example.invalid/x\"}").arg(kRunning).toUtf8();
        // Clears the parent of the staging folder as well, since a record of failed attempts kept
        // there would make a later test refuse version 2.0.0.
        QDir(m_dir->filePath(QStringLiteral("data/Kavori"))).removeRecursively();
        // A match can be a folder or a file, so both removals are tried and the one that does not
        // fit has no effect. The comma keeps the two calls in the loop body without braces.
        for (const QString& name : QDir(m_tmp).entryList({ QStringLiteral("kavori-update-*") }, QDir::AllEntries))
            QDir(QDir(m_tmp).filePath(name)).removeRecursively(), QFile::remove(QDir(m_tmp).filePath(name));
    }

    void userCheckFindsNothingNewer()
    {
        test::FakeClock clock;
        test::FakeUpdatePlatform platform;
        auto updater = makeUpdater(clock, platform);
        QList<UpdateState> seen;
        // Records the state at each change signal, so the tests can also compare the states passed
        // on the way and not just the final one.
        connect(updater.get(), &Updater::stateChanged, this, [&] { seen.append(updater->state()); });

        updater->checkForUpdates(true);
        // The state changes inside the call, before the event loop has run; the interface can show
        // the check at once.
        QCOMPARE(updater->state(), UpdateState::checking());
        QVERIFY(updater->showStatusToast());
        QVERIFY(settle(*updater));
        QCOMPARE(updater->state(), UpdateState::upToDate(kRunning));
        QVERIFY(updater->showStatusToast());
        QCOMPARE(m_userAgent, QByteArray("KavoriMac/1.4.2"));

        // The toast lasts exactly five seconds: still there at 4900 ms, gone after the further 100
        // ms.
        clock.advance(4900ms);
        QVERIFY(updater->showStatusToast());
        clock.advance(100ms);
        QVERIFY(!updater->showStatusToast());
        QCOMPARE(updater->state(), UpdateState::idle());
        QCOMPARE(seen,
            (QList<UpdateState> { UpdateState::checking(), UpdateState::upToDate(kRunning), UpdateState::idle() }));
    }

    void automaticChecksRunAfterEightSecondsThenEveryFourHours()
    {
        test::FakeClock clock;
        test::FakeUpdatePlatform platform;
        auto updater = makeUpdater(clock, platform);
        QList<UpdateState> seen;
        connect(updater.get(), &Updater::stateChanged, this, [&] { seen.append(updater->state()); });
        updater->startAutomaticChecks();
        // A second set of timers would double the request counts checked below.
        updater->startAutomaticChecks(); // starts once

        // Stops one millisecond short of the eight seconds, then takes the last step, which pins
        // the delay exactly.
        clock.advance(7999ms);
        QCOMPARE(m_feedRequests, 0);
        clock.advance(1ms);
        QVERIFY(settle(*updater));
        QCOMPARE(m_feedRequests, 1);
        // Silent: nothing newer goes straight back to idle, no toast.
        QCOMPARE(seen, (QList<UpdateState> { UpdateState::checking(), UpdateState::idle() }));
        QVERIFY(!updater->showStatusToast());

        // The clock stood still while the first check ran, so the four hours count from the
        // eight-second mark: no request at 4 h minus 1 ms, the second one a millisecond later.
        clock.advance(4h - 1ms);
        QCOMPARE(m_feedRequests, 1);
        clock.advance(1ms);
        QVERIFY(settle(*updater));
        QCOMPARE(m_feedRequests, 2);
        // The interval repeats and is not a single follow-up.
        clock.advance(4h);
        QVERIFY(settle(*updater));
        QCOMPARE(m_feedRequests, 3);
    }

    void manualCheckDuringARunningCheckIsDropped()
    {
        test::FakeClock clock;
        test::FakeUpdatePlatform platform;
        auto updater = makeUpdater(clock, platform);
        updater->checkForUpdates(false);
        QVERIFY(updater->state().isBusy());
        // The user's request is neither queued nor merged: the running automatic check stays
        // silent, one request is made, and the state ends at idle instead of "up to date".
        updater->checkForUpdates(true);
        QVERIFY(!updater->showStatusToast());
        QVERIFY(settle(*updater));
        QCOMPARE(m_feedRequests, 1);
        QCOMPARE(updater->state(), UpdateState::idle());
    }

    void failedChecks_data()
    {
        // "extra" goes into the manifest as raw JSON. "corruption" is a keyword that failedChecks
        // turns into a change of the served data; an empty one leaves the fault to the other
        // columns.
        QTest::addColumn<int>("feedStatus");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("extra"); // further manifest keys
        QTest::addColumn<QString>("corruption"); // how the served manifest or archive is spoiled
        QTest::addColumn<QString>("message");

        QTest::newRow("503") << 503 << "2.0.0"
                             << ""
                             << ""
                             << "Update server returned HTTP 503.";
        QTest::newRow("unreadable") << 200 << "2.0.0"
                                    << ""
                                    << "not json"
                                    << "Update manifest was unreadable.";
        // The build number is sent as a JSON string instead of a number, and that spoils the whole
        // manifest.
        QTest::newRow("build as text") << 200 << "2.0.0"
                                       << ",\"build\":\"18\""
                                       << ""
                                       << "Update manifest was unreadable.";
        QTest::newRow("two-part version") << 200 << "2.0"
                                          << ""
                                          << ""
                                          << "Update version number was invalid.";
        // The C++ text holds a backslash and an n, which JSON decodes to a line break at the end
        // of the version. A pattern that ends in a plain $ would let this through.
        QTest::newRow("version with line break") << 200 << "2.0.0\\n"
                                                 << ""
                                                 << ""
                                                 << "Update version number was invalid.";
        QTest::newRow("no checksum") << 200 << "2.0.0"
                                     << ""
                                     << "no sha"
                                     << "Update is missing a valid SHA-256 checksum.";
        QTest::newRow("short checksum") << 200 << "2.0.0"
                                        << ""
                                        << "short sha"
                                        << "Update is missing a valid SHA-256 checksum.";
        QTest::newRow("http download") << 200 << "2.0.0"
                                       << ""
                                       << "http url"
                                       << "Update download URL must use HTTPS.";
        // Fails after a complete download, unlike the checksum rows above, which are refused on
        // the manifest alone.
        QTest::newRow("wrong digest") << 200 << "2.0.0"
                                      << ""
                                      << "wrong digest"
                                      << "Downloaded update failed SHA-256 verification.";
        QTest::newRow("archive 404") << 200 << "2.0.0"
                                     << ""
                                     << "archive 404"
                                     << "Update server returned HTTP 404.";
        // A connection that breaks part-way is reported like a server that cannot be reached.
        QTest::newRow("truncated download") << 200 << "2.0.0"
                                            << ""
                                            << "truncated"
                                            << "Couldn’t reach update server. Check your connection.";
        QTest::newRow("no Kavori.app") << 200 << "2.0.0"
                                       << ""
                                       << "other app"
                                       << "Kavori wasn’t found in the update archive.";
        QTest::newRow("not an archive") << 200 << "2.0.0"
                                        << ""
                                        << "not archive"
                                        << "Couldn’t open the downloaded update archive.";
    }
    void failedChecks()
    {
        QFETCH(int, feedStatus);
        QFETCH(QString, version);
        QFETCH(QString, extra);
        QFETCH(QString, corruption);
        QFETCH(QString, message);

        // Starts from a release that is right apart from the version, extra and folder name given
        // by the row; the changes below then spoil one thing, so the expected message can be put
        // down to it.
        serveManifest(version,
            releaseArchive(QStringLiteral("2.0.0"),
                corruption == QLatin1String("other app") ? QStringLiteral("Other.app") : QStringLiteral("Kavori.app")),
            extra);
        m_feedStatus = feedStatus;
        if (corruption == QLatin1String("not json"))
            m_feedBody = "<html>busy</html>";
        // Renames the key, so the digest is still in the text but not where the updater looks for
        // it.
        if (corruption == QLatin1String("no sha"))
            m_feedBody = QByteArray(m_feedBody).replace(",\"sha256\":", ",\"sha\":");
        if (corruption == QLatin1String("short sha"))
            m_feedBody
                = QByteArray(m_feedBody).replace(test::sha256Hex(m_archive), test::sha256Hex(m_archive).left(63));
        if (corruption == QLatin1String("http url"))
            m_feedBody = QByteArray(m_feedBody).replace("https://", "http://");
        // The digest was taken before this byte was added, so it no longer fits the archive.
        if (corruption == QLatin1String("wrong digest"))
            m_archive.append('!');
        if (corruption == QLatin1String("archive 404"))
            m_archiveStatus = 404;
        if (corruption == QLatin1String("truncated"))
            m_truncate = true;
        // The manifest must carry the digest of the 4096 filler bytes, or the check would stop at
        // the checksum and never reach the unpacking. The pattern finds the old digest as the run
        // of 64 hex digits.
        if (corruption == QLatin1String("not archive")) {
            m_archive = QByteArray(4096, 'x');
            m_feedBody = QByteArray(m_feedBody)
                             .replace(QRegularExpression(QStringLiteral("[0-9a-f]{64}"))
                                          .match(QString::fromUtf8(m_feedBody))
                                          .captured()
                                          .toUtf8(),
                                 test::sha256Hex(m_archive));
        }

        test::FakeClock clock;
        test::FakeUpdatePlatform platform;
        auto updater = makeUpdater(clock, platform);

        // Automatic: back to idle without a word.
        updater->checkForUpdates(false);
        QVERIFY(settle(*updater));
        QCOMPARE(updater->state(), UpdateState::idle());
        QVERIFY(!updater->showStatusToast());
        // A failed check has to clean up after itself, whichever step it failed at.
        QCOMPARE(leftovers(), QStringList {});

        // By the user: the message in the state and the toast, for 5 seconds.
        updater->checkForUpdates(true);
        QVERIFY(settle(*updater));
        QCOMPARE(updater->state(), UpdateState::failed(message));
        QVERIFY(updater->showStatusToast());
        // Shown after a switch of language, it reads in the new one.
        {
            test::PseudoTranslator pseudo;
            QCoreApplication::installTranslator(&pseudo);
            // The message is put into words when it is read, not when the failure happened, so a
            // translator installed later still applies.
            QCOMPARE(updater->state().message.text(), test::PseudoTranslator::wrap(message));
            QCoreApplication::removeTranslator(&pseudo);
        }
        QCOMPARE(leftovers(), QStringList {});
        // Each folder given to the platform for unpacking was also given back for removal, in the
        // same order. In rows that fail before unpacking both lists are empty.
        QCOMPARE(platform.removedUnpacks, platform.unpackFolders);
        clock.advance(5s);
        QCOMPARE(updater->state(), UpdateState::idle());
        QVERIFY(!updater->showStatusToast());
    }

    void downloadStopsAtTheManifestSize_data()
    {
        QTest::addColumn<QString>("reply"); // "whole" or "endless"
        // With an archive of 5000 bytes, -1 makes the manifest say 4999 and 1000 makes it say
        // 6000.
        QTest::addColumn<qint64>("sizeChange"); // added to the archive's size in the manifest
        QTest::addColumn<bool>("staged");
        QTest::newRow("exactly the size") << "whole" << qint64(0) << true;
        // The digest fits the archive, so the single byte above the announced size is the reason
        // to refuse.
        QTest::newRow("announced larger") << "whole" << qint64(-1) << false;
        QTest::newRow("endless") << "endless" << qint64(0) << false;
        // The reply starts with the complete archive and runs on with filler, so stopping at the
        // larger size leaves 1000 bytes too many and the digest fails.
        QTest::newRow("endless with room to spare") << "endless" << qint64(1000) << false;
    }
    void downloadStopsAtTheManifestSize()
    {
        QFETCH(QString, reply);
        QFETCH(qint64, sizeChange);
        QFETCH(bool, staged);
        const QByteArray archive = releaseArchive(QStringLiteral("2.0.0"));
        QVERIFY(!archive.isEmpty());
        const qint64 size = archive.size() + sizeChange;
        // The size is optional in the manifest; the tests that leave sizeBytes out still stage
        // their release.
        serveManifest(QStringLiteral("2.0.0"), archive, QStringLiteral(",\"sizeBytes\":%1").arg(size));
        m_endless = reply == QLatin1String("endless");

        test::FakeClock clock;
        test::FakeUpdatePlatform platform;
        auto updater = makeUpdater(clock, platform);
        updater->checkForUpdates(true);
        QVERIFY(settle(*updater));
        if (staged) {
            QVERIFY(updater->state().isReadyToRestart());
            return;
        }
        QCOMPARE(
            updater->state(), UpdateState::failed(QStringLiteral("Downloaded update failed SHA-256 verification.")));
        QCOMPARE(leftovers(), QStringList {});
        QVERIFY(platform.unpackFolders.isEmpty()); // refused before anything was unpacked
        // The endless reply was left at the size: the check ended (it never would have by reading
        // on), and the server got rid of little more than what the network buffers hold.
        if (m_endless)
            QVERIFY2(m_endlessSent < size + 32 * 1024 * 1024, qPrintable(QString::number(m_endlessSent)));
    }

    void downloadRedirects_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("message"); // empty: staged
        QTest::newRow("to https") << "https"
                                  << "";
        QTest::newRow("down to http") << "http"
                                      << "Update download URL must use HTTPS.";
    }
    void downloadRedirects()
    {
        QFETCH(QString, scheme);
        QFETCH(QString, message);
        serveManifest(QStringLiteral("2.0.0"), releaseArchive(QStringLiteral("2.0.0")));
        // Sends the download through the redirect route. The digest stays valid because the
        // redirect ends at the same archive.
        m_feedBody.replace("/test/archive", "/test/redirect/" + scheme.toUtf8());
        test::FakeClock clock;
        test::FakeUpdatePlatform platform;
        auto updater = makeUpdater(clock, platform);
        updater->checkForUpdates(true);
        QVERIFY(settle(*updater));
        // An https redirect is followed to the end and staged; a step down to http ends the check
        // with nothing kept.
        if (message.isEmpty()) {
            QVERIFY(updater->state().isReadyToRestart());
        } else {
            QCOMPARE(updater->state().message.text(), message);
            QCOMPARE(leftovers(), QStringList {});
        }
    }

    // Sets the options by hand, without feedURL, so that the address from the environment is used.
    void insecureFeedIsNeverAsked()
    {
        test::FakeClock clock;
        test::FakeUpdatePlatform platform;
        QUrl plain = url(QStringLiteral("/test/feed"));
        plain.setScheme(QStringLiteral("http"));
        qputenv("KAVORI_UPDATE_URL", plain.toString().toUtf8());
        UpdaterOptions o;
        o.currentVersion = kRunning;
        o.serviceOrigin = m_base;
        o.clock = &clock;
        o.platform = &platform;
        Updater updater(o);
        // The constructor has read the variable by now, as the next check shows. Unsetting it
        // before the first comparison keeps a failing test from leaving it set for the others.
        qunsetenv("KAVORI_UPDATE_URL");
        QCOMPARE(updater.feedURL(), plain);

        updater.checkForUpdates(true);
        // Checked without settle: the refusal comes from the scheme and is there when the call
        // returns.
        QCOMPARE(updater.state(), UpdateState::failed(QStringLiteral("Update download URL must use HTTPS.")));
        // Gives a request sent by mistake time to arrive before the counter is read.
        QTest::qWait(50);
        QCOMPARE(m_feedRequests, 0);
    }

    void untrustedServerIsRefused()
    {
        test::FakeClock clock;
        test::FakeUpdatePlatform platform;
        auto updater = makeUpdater(clock, platform, std::nullopt, Trust::nothing);
        updater->checkForUpdates(true);
        QVERIFY(settle(*updater));
        QCOMPARE(updater->state(),
            UpdateState::failed(QStringLiteral("Couldn’t reach update server. Check your connection.")));
        // The TLS handshake fails before an HTTP request is sent, so the route is not reached.
        QCOMPARE(m_feedRequests, 0);
    }

    void serviceAuthorityWrittenLaterIsTrusted()
    {
        // The local service writes its authority in the data folder on its first start, which
        // may come after the application's: a check after that must trust it without a restart.
        const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
            + QStringLiteral("/kavori-service/tls/ca.pem");
        QFile::remove(path);
        // Runs on the early returns of a failed check or a skip too, so the file does not stay
        // behind for other tests.
        const auto cleanup = qScopeGuard([&] { QFile::remove(path); });
        test::FakeClock clock;
        test::FakeUpdatePlatform platform;
        auto updater = makeUpdater(clock, platform, std::nullopt, Trust::serviceFile);

        updater->checkForUpdates(true);
        QVERIFY(settle(*updater));
        QCOMPARE(updater->state(),
            UpdateState::failed(QStringLiteral("Couldn’t reach update server. Check your connection.")));
        // Without the authority file the service's certificate is not accepted, and the request
        // does not get through.
        QCOMPARE(m_feedRequests, 0);

        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(m_ca->caCertificate().toPem());
        // Closing flushes the certificate to disk; the next line reads the file through another
        // handle.
        file.close();
        if (CloudAPI::serviceAuthorities().isEmpty())
            QSKIP("this build names another file for the service's authority");
        // The service starts a while after the failed check: the closed connection has expired.
        QTest::qWait(1100);

        // The same Updater object is used as for the failed check: the authorities have to be read
        // again for this request and not kept from the start.
        updater->checkForUpdates(true);
        QVERIFY(settle(*updater));
        QCOMPARE(updater->state(), UpdateState::upToDate(kRunning));
        QCOMPARE(m_feedRequests, 1);
    }

    void stagesTheServicesNewestRelease()
    {
        // The whole road through the service's feed: manifest, download, digest, unpacking.
        const QByteArray older = releaseArchive(QStringLiteral("1.9.0"));
        const QByteArray newest = releaseArchive(QStringLiteral("2.0.0"));
        QVERIFY(!older.isEmpty() && !newest.isEmpty());
        // The releases folder is shared by the whole test case, so it is emptied to leave these
        // two archives as the candidates.
        QDir(releasesDir()).removeRecursively();
        QDir().mkpath(releasesDir());
        QFile::copy(m_dir->filePath(QStringLiteral("build-1.9.0Kavori.app.tar.gz")),
            releasesDir() + QStringLiteral("/Kavori-1.9.0.tar.gz"));
        QFile::copy(m_dir->filePath(QStringLiteral("build-2.0.0Kavori.app.tar.gz")),
            releasesDir() + QStringLiteral("/Kavori-2.0.0.tar.gz"));
        // The feed finds the notes by the archive's base name. The blank line between the two is
        // dropped, so two notes are expected below.
        QFile notes(releasesDir() + QStringLiteral("/Kavori-2.0.0.txt"));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("Faster sync\n\nA calmer timer\n");
        notes.close();

        test::FakeClock clock;
        test::FakeUpdatePlatform platform;
        UpdaterOptions o;
        o.currentVersion = kRunning;
        o.serviceOrigin = m_base; // the feed is the service's own
        o.caCertificates = QList<QSslCertificate> { m_ca->caCertificate() };
        o.pendingUpdateRoot = root();
        o.clock = &clock;
        o.platform = &platform;
        Updater updater(o);
        // With no feed set and no variable in the environment, the address is the service origin
        // plus this path.
        QCOMPARE(updater.feedURL(), url(QStringLiteral("/api/mac/latest")));

        QList<UpdateState> seen;
        connect(&updater, &Updater::stateChanged, this, [&] { seen.append(updater.state()); });
        updater.checkForUpdates(true);
        QVERIFY(settle(updater));
        // Compares the first two states alone; what is reported between the start of the download
        // and the end is left open.
        QCOMPARE(seen.mid(0, 2),
            (QList<UpdateState> { UpdateState::checking(), UpdateState::downloading(QStringLiteral("2.0.0")) }));

        const QString staged = root() + QStringLiteral("/2.0.0/Kavori.app");
        // The app's data folder is the session vault's home: made owner-only by whoever makes it.
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
            | QFile::WriteOther | QFile::ExeOther;
        QCOMPARE(
            QFileInfo(m_dir->filePath(QStringLiteral("data/Kavori"))).permissions() & others, QFile::Permissions());
        QCOMPARE(QFileInfo(root()).permissions() & others, QFile::Permissions());
        QCOMPARE(updater.state(),
            UpdateState::readyToRestart(QStringLiteral("2.0.0"),
                { QStringLiteral("Faster sync"), QStringLiteral("A calmer timer") }, QUrl::fromLocalFile(staged)));
        QVERIFY(!updater.showStatusToast());
        // The complete list also proves that the downloaded archive and the temporary unpack
        // folder are gone once the release is staged.
        QCOMPARE(leftovers(),
            (QStringList { "2.0.0", "2.0.0/Kavori.app", "2.0.0/Kavori.app/.kavori-install", "2.0.0/Kavori.app/bin",
                "2.0.0/Kavori.app/bin/kavori", "2.0.0/Kavori.app/bin/kavori-install-swap", "2.0.0/Kavori.app/lib",
                "2.0.0/Kavori.app/lib/libkavori.so.1", "2.0.0/Kavori.app/lib/libkavori.so.1.2",
                "2.0.0/Kavori.app/share", "2.0.0/Kavori.app/share/kavori",
                "2.0.0/Kavori.app/share/kavori/version.txt" }));
        // Unpacking and copying must keep the executable bit and leave links as links, or the
        // staged application would not run as packed.
        QVERIFY(QFileInfo(staged + QStringLiteral("/bin/kavori")).isExecutable());
        QVERIFY(QFileInfo(staged + QStringLiteral("/lib/libkavori.so.1")).isSymLink());
        QCOMPARE(test::readAll(staged + QStringLiteral("/share/kavori/version.txt")), QByteArray("2.0.0"));

        // A staged release stays offered: closing the toast or checking again changes nothing.
        updater.dismissToast();
        QVERIFY(updater.state().isReadyToRestart());
        // No settle is needed: with a release staged, a further check leaves the state as it is.
        updater.checkForUpdates(true);
        QVERIFY(updater.state().isReadyToRestart());
        updater.startAutomaticChecks();
        // Passes the eight-second mark at which the first automatic check would otherwise start.
        clock.advance(10s);
        QVERIFY(updater.state().isReadyToRestart());
    }

    void restagingReplacesLeftovers()
    {
        const QByteArray archive = releaseArchive(QStringLiteral("2.0.0"));
        serveManifest(QStringLiteral("2.0.0"), archive);
        // A crash left an archive and an older staging of the same version behind.
        QVERIFY(QDir().mkpath(root() + QStringLiteral("/2.0.0/Kavori.app")));
        // Version 2.0.0 is newer than the running one, so the clean-up at the start keeps this
        // folder. Staging therefore has to replace it as a whole, or this file would end up mixed
        // into the new release.
        QFile stale(root() + QStringLiteral("/2.0.0/Kavori.app/stale"));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();
        QFile leftover(root() + QLatin1Char('/') + Updater::archiveFileName(QStringLiteral("2.0.0")));
        QVERIFY(leftover.open(QIODevice::WriteOnly));
        // Longer junk under the archive's own name would spoil the digest if a download wrote over
        // it without cutting it off.
        leftover.write(QByteArray(100000, 'z'));
        leftover.close();

        test::FakeClock clock;
        test::FakeUpdatePlatform platform;
        auto updater = makeUpdater(clock, platform);
        // An automatic check stages a release just as a check by the user does; the difference
        // lies in what is said about failures.
        updater->checkForUpdates(false);
        QVERIFY(settle(*updater));
        QVERIFY(updater->state().isReadyToRestart());
        QVERIFY(!QFileInfo::exists(root() + QStringLiteral("/2.0.0/Kavori.app/stale")));
        QVERIFY(!QFileInfo::exists(leftover.fileName()));
        QCOMPARE(
            test::readAll(root() + QStringLiteral("/2.0.0/Kavori.app/share/kavori/version.txt")), QByteArray("2.0.0"));
    }

    // Downloads killed part-way, or while the archive was checked or unpacked, leave files that
    // the next start removes, and so does a swap killed before it removed the release it staged
    // (the running version's, or an older one's); a staged newer release and files of other
    // names stay.
    void openingRemovesKilledDownloads()
    {
        // The name of a download in progress is the archive name with ".saving-" and a suffix.
        // "Kavori-2.0.0.tar.gz.keep" below looks similar but does not follow this pattern, so it
        // has to stay.
        const QString partial = root() + QStringLiteral("/Kavori-2.0.0.tar.gz.saving-k3j2q");
        const QString archive = root() + QStringLiteral("/Kavori-1.9.0.tar.gz");
        // 2.0.0 is newer and stays, 1.4.2 and 1.3.9 are not newer and go, and "1.4.2-mine" is not
        // a plain version number, so it counts as somebody else's.
        for (const char* version : { "2.0.0", "1.4.2", "1.3.9", "1.4.2-mine" })
            QVERIFY(QDir().mkpath(root() + QLatin1Char('/') + version + QStringLiteral("/Kavori.app/bin")));
        for (const QString& path : { partial, archive, root() + QStringLiteral("/2.0.0/Kavori.app/bin/kavori"),
                 root() + QStringLiteral("/1.4.2/Kavori.app/bin/kavori"),
                 root() + QStringLiteral("/1.3.9/Kavori.app/bin/kavori"), root() + QStringLiteral("/notes.txt"),
                 root() + QStringLiteral("/Kavori-2.0.0.tar.gz.keep") }) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(4096, 'k'));
        }
        test::FakeClock clock;
        test::FakeUpdatePlatform platform;
        // Creating the updater is enough to clean up; no check is started in this test.
        auto updater = makeUpdater(clock, platform);
        QCOMPARE(leftovers(),
            (QStringList { "1.4.2-mine", "1.4.2-mine/Kavori.app", "1.4.2-mine/Kavori.app/bin", "2.0.0",
                "2.0.0/Kavori.app", "2.0.0/Kavori.app/bin", "2.0.0/Kavori.app/bin/kavori", "Kavori-2.0.0.tar.gz.keep",
                "notes.txt" }));
        // The staged release must be untouched, not removed and made again.
        QCOMPARE(test::readAll(root() + QStringLiteral("/2.0.0/Kavori.app/bin/kavori")), QByteArray(4096, 'k'));
    }

    void hostileArchivesAreRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("dot-dot member") << "dotdot";
        QTest::newRow("absolute member") << "absolute";
        QTest::newRow("link leading outside") << "link";
        QTest::newRow("link to the archive root") << "archive root";
        QTest::newRow("link beside the app") << "beside";
    }
    void hostileArchivesAreRefused()
    {
        QFETCH(QString, kind);
        const QString work = m_dir->filePath(QStringLiteral("hostile-") + kind);
        QDir(work).removeRecursively();
        // The application folder itself is complete and valid, so a refusal has to come from the
        // member or link added below.
        QVERIFY(test::makeAppFolder(work + QStringLiteral("/Kavori.app"), QStringLiteral("2.0.0")));
        const QString victim = m_dir->filePath(QStringLiteral("victim-") + kind);
        QStringList members { QStringLiteral("Kavori.app") };
        // Tells makeArchive to keep a member name that is absolute or climbs with "..".
        bool absolute = false;
        if (kind == QLatin1String("dotdot")) {
            // Unpacked inside the unpack folder, "Kavori.app/../../victim" would land beside it.
            QVERIFY(QDir().mkpath(work + QStringLiteral("/Kavori.app/sub")));
            QFile f(work + QStringLiteral("/evil"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.close();
            // The path climbs from sub to Kavori.app and on to the work folder, where the file
            // "evil" is. Both it and the folder "sub" must exist for the name to resolve while
            // packing.
            members.append(QStringLiteral("Kavori.app/sub/../../evil"));
            absolute = true;
        } else if (kind == QLatin1String("absolute")) {
            QFile f(victim);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("original");
            f.close();
            members.append(victim);
            absolute = true;
        } else if (kind == QLatin1String("archive root")) {
            // Seen from inside Kavori.app, ".." is the root of the archive, one step outside the
            // application folder.
            QVERIFY(QFile::link(QStringLiteral(".."), work + QStringLiteral("/Kavori.app/up")));
        } else if (kind == QLatin1String("beside")) {
            QFile f(work + QStringLiteral("/outside"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.close();
            members.append(QStringLiteral("outside"));
            // From bin, "../../outside" leads to the file next to Kavori.app. The target is part
            // of the archive, yet the link still leaves the application folder, which is the part
            // that gets staged.
            QVERIFY(QFile::link(QStringLiteral("../../outside"), work + QStringLiteral("/Kavori.app/bin/tool")));
        } else {
            // The remaining kind is "link": an absolute link to a folder that exists outside the
            // archive.
            QVERIFY(QFile::link(m_dir->path(), work + QStringLiteral("/Kavori.app/escape")));
        }
        const QString out = work + QStringLiteral(".tar.gz");
        QVERIFY(test::makeArchive(work, members, out, absolute));
        serveManifest(QStringLiteral("2.0.0"), test::readAll(out));
        QVERIFY(QDir().mkpath(root())); // the one folder a run may leave
        test::FakeUpdatePlatform platform; // its install folder is there before, as the app is
        // Taken after the archive, the staging folder and the platform's install folder exist, so
        // a later difference comes from the updater. The listing starts at m_dir and thus covers
        // the temporary folder and the places the members aim at.
        const QStringList before = test::entriesUnder(m_dir->path());

        test::FakeClock clock;
        auto updater = makeUpdater(clock, platform);
        updater->checkForUpdates(true);
        QVERIFY(settle(*updater));
        QCOMPARE(updater->state(), UpdateState::failed(QStringLiteral("Couldn’t open the downloaded update archive.")));
        QCOMPARE(leftovers(), QStringList {});
        QCOMPARE(test::entriesUnder(m_dir->path()), before);
        if (kind == QLatin1String("absolute"))
            QCOMPARE(test::readAll(victim), QByteArray("original"));
    }

    void install_data()
    {
        // The first row's path has an apostrophe and a space, which the shell command must carry
        // unharmed.
        QTest::addColumn<QString>("appFolder"); // the running application's folder, under the temp folder
        QTest::addColumn<bool>("deleteStaged");
        QTest::addColumn<bool>("shellStarts");
        QTest::addColumn<QString>("message"); // empty: the script is started
        QTest::addColumn<bool>("diskFull"); // while the restart is asked for
        // Every folder named here carries the install marker.
        QTest::newRow("started") << "Ana's Apps/kavori" << false << true << "" << false;
        QTest::newRow("staged files gone")
            << "Apps/kavori" << true << true << "Update files are missing. Check again." << false;
        QTest::newRow("shell fails") << "Apps/kavori" << false << false << "Couldn’t start updater." << false;
        // Without the record a version that cannot start would be offered again: no swap.
        QTest::newRow("attempt cannot be recorded")
            << "Apps/kavori" << false << true << "Couldn’t prepare the update: File too large" << true;
    }
    void install()
    {
        // Stages a release for a marked install folder, then asks for the restart with one thing
        // broken, according to the row.
        QFETCH(QString, appFolder);
        QFETCH(bool, deleteStaged);
        QFETCH(bool, shellStarts);
        QFETCH(QString, message);
        QFETCH(bool, diskFull);
        // The failure is worded in the interface language.
        test::PseudoTranslator pseudo;
        QCoreApplication::installTranslator(&pseudo);
        const auto removePseudo = qScopeGuard([&pseudo] { QCoreApplication::removeTranslator(&pseudo); });
        // Kept because message is replaced by its translated form, while the last comparison needs
        // the plain one.
        const QString inEnglish = message;
        if (!message.isEmpty())
            message = test::PseudoTranslator::wrap(message);

        serveManifest(QStringLiteral("2.0.0"), releaseArchive(QStringLiteral("2.0.0")));
        test::FakeClock clock;
        test::FakeUpdatePlatform platform;
        platform.appFolder = m_dir->filePath(appFolder);
        QVERIFY(QDir().mkpath(platform.appFolder));
        // Without the marker the folder does not count as an install, and the check would end
        // before the download.
        m_dir->write(appFolder + QLatin1Char('/') + Updater::installMarkerName(), "Kavori\n");
        platform.shellResult = shellStarts ? UpdatePlatform::StepResult::ok() : UpdatePlatform::StepResult::failedRun();
        auto updater = makeUpdater(clock, platform);

        // With nothing staged the call is refused and does not even show a failure.
        QVERIFY(!updater->installAndRelaunch()); // nothing staged yet
        QCOMPARE(updater->state(), UpdateState::idle());

        updater->checkForUpdates(true);
        QVERIFY(settle(*updater));
        QVERIFY(updater->state().isReadyToRestart());
        const UpdateState ready = updater->state();
        const QString staged = ready.stagedAppURL.toLocalFile();
        if (deleteStaged)
            QDir(staged).removeRecursively();

        // The limit is lifted right after the one call, so it hits the record of the attempt but
        // not the download before it or the checks after it.
        std::optional<test::FileSizeLimit> full;
        if (diskFull)
            QVERIFY(full.emplace(8).isActive());
        const bool started = updater->installAndRelaunch();
        full.reset();
        QCOMPARE(started, message.isEmpty());
        if (started) {
            // On success the state stays at ready: the script is waiting for the application to
            // quit, and there is nothing new to show.
            QCOMPARE(updater->state(), ready);
            // Builds the expected script from the same parts: the process id the fake platform
            // reports, the running folder, the staged copy, its version folder and the backup path
            // beside the install.
            const QString script = Updater::buildInstallScript(4242, platform.appFolder, staged,
                QFileInfo(staged).path(), platform.appFolder + QStringLiteral(".old"));
            QCOMPARE(platform.shellCommands, QStringList { Updater::installCommand(script) });
            return;
        }
        QCOMPARE(updater->state(), UpdateState::failed(message));
        QVERIFY(updater->showStatusToast());
        // Shown again after a switch of language, it reads in that one.
        QCoreApplication::removeTranslator(&pseudo);
        QCOMPARE(updater->state().message.text(), inEnglish);
        // The failures other than a shell that will not start are found before the shell is used,
        // so no command may have been run.
        if (shellStarts)
            QCOMPARE(platform.shellCommands, QStringList());
        clock.advance(5s);
        QCOMPARE(updater->state(), UpdateState::idle());
        // Once the failure has faded, the release staged before is no longer on offer.
        QVERIFY(!updater->installAndRelaunch());
    }

    // A copy that is not an install its updater may replace (a build folder, a read-only folder)
    // downloads nothing: the first check that finds a newer release says why, once; an
    // automatic check after that stays quiet, a check the user asks for says it again.
    void aCopyThatCannotUpdateDownloadsNothing_data()
    {
        QTest::addColumn<QString>("appFolder");
        QTest::newRow("build folder") << "Build/kavori";
        QTest::newRow("folder read-only") << "ReadOnly/kavori";
    }
    void aCopyThatCannotUpdateDownloadsNothing()
    {
        QFETCH(QString, appFolder);
        serveManifest(QStringLiteral("2.0.0"), releaseArchive(QStringLiteral("2.0.0")));
        test::FakeClock clock;
        test::FakeUpdatePlatform platform;
        platform.appFolder = m_dir->filePath(appFolder);
        QVERIFY(QDir().mkpath(platform.appFolder));
        // The build folder is refused for its missing marker. The read-only one has the marker, so
        // the other reason is the one tested.
        if (appFolder.startsWith(QLatin1String("ReadOnly/")))
            m_dir->write(appFolder + QLatin1Char('/') + Updater::installMarkerName(), "Kavori\n");
        // Names the parent and not the install folder: a swap renames folders beside the install,
        // so the parent has to be writable.
        platform.readOnly = { m_dir->filePath(QStringLiteral("ReadOnly")) };
        auto updater = makeUpdater(clock, platform);
        const UpdateState told
            = UpdateState::failed(QStringLiteral("Install Kavori with scripts/install.sh to update it automatically."));

        updater->checkForUpdates(false);
        QVERIFY(settle(*updater));
        // An automatic check is normally silent about failures; this message is the exception, the
        // first time it comes up.
        QCOMPARE(updater->state(), told);
        QVERIFY(updater->showStatusToast());
        // An empty list shows that the check stopped before unpacking; the archive was not kept
        // either.
        QVERIFY(platform.unpackFolders.isEmpty());
        QCOMPARE(leftovers(), QStringList());
        QVERIFY(!updater->installAndRelaunch());
        clock.advance(5s);
        QCOMPARE(updater->state(), UpdateState::idle());

        // The updater remembers that it has given the reason, so the same finding is not shown
        // again unasked.
        updater->checkForUpdates(false);
        QVERIFY(settle(*updater));
        QCOMPARE(updater->state(), UpdateState::idle());
        QVERIFY(!updater->showStatusToast());

        updater->checkForUpdates(true);
        QVERIFY(settle(*updater));
        QCOMPARE(updater->state(), told);
        QVERIFY(platform.unpackFolders.isEmpty());
        QCOMPARE(leftovers(), QStringList());
        QVERIFY(platform.shellCommands.isEmpty());
    }

    // A restart into a version that could not start brings the previous one back (the install
    // script does that): the start says so, once, and the note stays until the user dismisses it,
    // in the language of the moment. The automatic checks go on behind it unseen, and a newer
    // release they stage meanwhile shows once it is dismissed. That version is never offered
    // again, and a check the user asks for then says why instead of "up to date". A version
    // that started leaves nothing to say.
    void aVersionThatCouldNotStartIsNotOfferedAgain_data()
    {
        QTest::addColumn<QString>("startedVersion"); // the version running after the restart
        QTest::addColumn<QString>("nextRelease"); // what the feed offers then
        QTest::addColumn<QString>("notice"); // said at the start; empty: nothing
        QTest::addColumn<QString>("offered"); // staged at the automatic check; empty: none
        QTest::addColumn<QString>("userCheck"); // what a check the user asks for then says
        const QString kept = QStringLiteral("Kavori v2.0.0 could not start, so v1.4.2 was kept.");
        QTest::newRow("rolled back, same release") << kRunning << "2.0.0" << kept << "" << kept;
        // 1.9.0 is above the running 1.4.2 but below the failed 2.0.0, and it is not offered
        // either. The limit is the failed version, not the running one.
        QTest::newRow("rolled back, older release than the failed one") << kRunning << "1.9.0" << kept << "" << kept;
        // The last column stays empty because this row ends with a staged release and does not
        // reach the user's check.
        QTest::newRow("rolled back, newer release") << kRunning << "2.1.0" << kept << "2.1.0"
                                                    << "";
        QTest::newRow("started") << "2.0.0"
                                 << "2.0.0"
                                 << ""
                                 << ""
                                 << "up to date";
    }
    void aVersionThatCouldNotStartIsNotOfferedAgain()
    {
        QFETCH(QString, startedVersion);
        QFETCH(QString, nextRelease);
        QFETCH(QString, notice);
        QFETCH(QString, offered);
        QFETCH(QString, userCheck);
        serveManifest(QStringLiteral("2.0.0"), releaseArchive(QStringLiteral("2.0.0")));
        test::FakeClock clock;
        test::FakeUpdatePlatform platform;
        {
            auto updater = makeUpdater(clock, platform);
            updater->checkForUpdates(true);
            QVERIFY(settle(*updater));
            QVERIFY(updater->state().isReadyToRestart());
            // Asking for the restart records the attempt on disk; the updater made below, which
            // shares no object state with this one, learns of it from there.
            QVERIFY(updater->installAndRelaunch());
        }
        // The install script ran; the staged copy is gone with it.
        QDir(root()).removeRecursively();

        // Started again: the same version when the new one could not start.
        serveManifest(nextRelease, releaseArchive(nextRelease));
        // From here the counter covers the restarted updater alone.
        m_feedRequests = 0;
        // Filled in by hand because makeUpdater fixes the current version, and here it depends on
        // whether the new version started.
        UpdaterOptions o;
        o.currentVersion = startedVersion;
        o.currentBuild = 17;
        o.feedURL = url(QStringLiteral("/test/feed"));
        o.serviceOrigin = m_base;
        o.caCertificates = QList<QSslCertificate> { m_ca->caCertificate() };
        o.pendingUpdateRoot = root();
        o.clock = &clock;
        o.platform = &platform;
        Updater restarted(o);
        // The notice is in the state as soon as this call returns, before the clock has moved.
        restarted.startAutomaticChecks();
        int checksBehindNotice = 0;
        if (!notice.isEmpty()) {
            QCOMPARE(restarted.state(), UpdateState::failed(notice));
            QVERIFY(restarted.showStatusToast());
            {
                test::PseudoTranslator pseudo;
                QCoreApplication::installTranslator(&pseudo);
                QCOMPARE(restarted.state().message.text(), test::PseudoTranslator::wrap(notice));
                QCoreApplication::removeTranslator(&pseudo);
            }
            // Not hidden by time, nor replaced by the automatic checks that run behind it.
            QSignalSpy shown(&restarted, &Updater::stateChanged);
            QSignalSpy toast(&restarted, &Updater::showStatusToastChanged);
            clock.advance(8s);
            // settle would be no use here: the state shows the notice and not the check behind it,
            // so it would return at once. The request counter is the visible sign of that check.
            QVERIFY(QTest::qWaitFor([&] { return m_feedRequests == 1; }, 20000));
            if (!offered.isEmpty()) {
                // The staged folder on disk is the sign of progress while the notice covers the
                // state.
                QVERIFY(QTest::qWaitFor(
                    [&] { return QFileInfo::exists(QDir(root()).filePath(offered + QStringLiteral("/Kavori.app"))); },
                    20000));
            }
            // The last steps of the check leave no sign to wait for, so they get a short stretch
            // of real time before the clock moves on.
            QTest::qWait(200);
            // The next round comes too, unless a release is staged.
            clock.advance(4h);
            // Without a staged release there are two requests, at eight seconds and four hours
            // later. A staged one ends the asking after the first.
            checksBehindNotice = offered.isEmpty() ? 2 : 1;
            QVERIFY(QTest::qWaitFor([&] { return m_feedRequests == checksBehindNotice; }, 20000));
            // Where one request is expected the wait above ends at once, so a wrong second request
            // gets time to arrive and fail the count further down.
            QTest::qWait(200);
            QCOMPARE(restarted.state(), UpdateState::failed(notice));
            QVERIFY(restarted.showStatusToast());
            // Comparing the state at the end would miss a notice that vanished and came back; the
            // signal counters do not.
            QCOMPARE(shown.count(), 0);
            QCOMPARE(toast.count(), 0);
            restarted.dismissToast();
            // Dismissing uncovers what the checks behind the notice arrived at: the staged release
            // or idle.
            QVERIFY(settle(restarted));
        } else {
            QCOMPARE(restarted.state(), UpdateState::idle());
            clock.advance(8s);
            QVERIFY(settle(restarted));
            checksBehindNotice = 1;
        }
        QVERIFY(!restarted.showStatusToast());
        QCOMPARE(m_feedRequests, checksBehindNotice);
        if (!offered.isEmpty()) {
            QVERIFY(restarted.state().isReadyToRestart());
            QCOMPARE(restarted.state().version, offered);
        } else {
            // Said once: the automatic check that finds the refused version stays quiet.
            QCOMPARE(restarted.state(), UpdateState::idle());
            QCOMPARE(leftovers(), QStringList());

            // A check by the user repeats the reason for refusing the release, where the automatic
            // one was quiet.
            restarted.checkForUpdates(true);
            QVERIFY(settle(restarted));
            QCOMPARE(restarted.state(),
                userCheck == QLatin1String("up to date") ? UpdateState::upToDate(startedVersion)
                                                         : UpdateState::failed(userCheck));
            QVERIFY(restarted.showStatusToast());
            QCOMPARE(leftovers(), QStringList());
            // The automatic checks go on.
            clock.advance(4h);
            QVERIFY(settle(restarted));
            // The two more are the user's check and the next automatic round: 2 + 2 = 4 after a
            // rollback, 1 + 2 = 3 when the new version started.
            QCOMPARE(m_feedRequests, checksBehindNotice + 2);
        }
        // What is remembered stays with the staging folder's parent, and only while it matters.
        const QString memory = QFileInfo(root()).dir().filePath(QStringLiteral("update-attempts.json"));
        // After a rollback the running version is still 1.4.2 and the record must stay to block
        // 2.0.0; once 2.0.0 runs, the record is removed.
        QCOMPARE(QFileInfo::exists(memory), startedVersion == kRunning);
    }

    // The whole road on a temporary install: the feed offers a newer release, the updater checks,
    // downloads, verifies and stages it, the detached script swaps the install folder once the
    // running copy has quit, and the new version starts. A bad checksum or a cut download
    // leaves the install as it was, and the old version still starts.
    void updatesATemporaryInstall_data()
    {
        // An empty fault takes the service's own feed; the other two need the test routes, whose
        // answers can be spoiled.
        QTest::addColumn<QString>("fault");
        QTest::newRow("through the service's feed") << QString();
        QTest::newRow("bad checksum") << QStringLiteral("checksum");
        QTest::newRow("cut download") << QStringLiteral("cut");
    }
    void updatesATemporaryInstall()
    {
        QFETCH(QString, fault);
        test::TempDir dir;
        const QString install = dir.filePath(QStringLiteral("opt/kavori"));
        QVERIFY(test::makeAppFolder(install, kRunning));
        // The application made by makeAppFolder writes its version here when it starts, so the
        // file tells which version was launched last.
        const QString launched = dir.filePath(QStringLiteral("opt/launched"));
        // The running app: quits when the updater's caller quits it.
        QProcess running;
        // Stands in for the running application; the install script waits for this process.
        running.start(QStringLiteral("sleep"), { QStringLiteral("60") });
        QVERIFY(running.waitForStarted());
        // Created after the process has started, because the process id is read here.
        InstallPlatform platform(install, running.processId());

        const QByteArray archive = releaseArchive(QStringLiteral("2.0.0"));
        QVERIFY(!archive.isEmpty());
        std::optional<QUrl> feed;
        if (fault.isEmpty()) {
            // An earlier test may have left an archive of this name in the shared folder; it is
            // removed before the new one is written.
            QFile::remove(releasesDir() + QStringLiteral("/Kavori-2.0.0.tar.gz"));
            QVERIFY(!m_dir->write(QStringLiteral("releases/Kavori-2.0.0.tar.gz"), archive).isEmpty());
            feed = url(QStringLiteral("/api/mac/latest"));
        } else {
            serveManifest(QStringLiteral("2.0.0"), archive);
            // Flips one bit in the middle byte after the digest was taken, so the size still fits
            // and the digest does not.
            if (fault == QLatin1String("checksum"))
                m_archive[m_archive.size() / 2] = char(m_archive[m_archive.size() / 2] ^ 0x20);
            m_truncate = fault == QLatin1String("cut");
        }
        test::FakeClock clock;
        // makeUpdater accepts a FakeUpdatePlatform, so the options for the real platform are
        // filled in here.
        UpdaterOptions o;
        o.currentVersion = kRunning;
        o.feedURL = feed ? feed : std::optional<QUrl>(url(QStringLiteral("/test/feed")));
        o.serviceOrigin = m_base;
        o.caCertificates = QList<QSslCertificate> { m_ca->caCertificate() };
        o.pendingUpdateRoot = root();
        o.clock = &clock;
        o.platform = &platform;
        Updater updater(o);
        updater.checkForUpdates(true);
        QVERIFY(settle(updater));

        if (!fault.isEmpty()) {
            // Compares the kind alone, as the two faults give different messages.
            QCOMPARE(updater.state().kind, UpdateState::Kind::failed);
            QVERIFY(!updater.installAndRelaunch());
            running.kill();
            running.waitForFinished();
            // The install is as it was and starts the old version.
            QCOMPARE(test::readAll(install + QStringLiteral("/share/kavori/version.txt")), kRunning.toUtf8());
            // Really runs the old program: it must exit with 0 and write its version to the
            // "launched" file.
            QCOMPARE(QProcess::execute(install + QStringLiteral("/bin/kavori"), {}), 0);
            QCOMPARE(test::readAll(launched), kRunning.toUtf8() + '\n');
            // Lists folders, so the "launched" file does not count; a fresh, partial or backup
            // copy beside the install would.
            QCOMPARE(QDir(dir.filePath(QStringLiteral("opt"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                QStringList { QStringLiteral("kavori") });
            return;
        }
        QVERIFY(updater.state().isReadyToRestart());
        QVERIFY(updater.installAndRelaunch());
        // The script waits for the app to quit before it touches anything.
        QTest::qWait(500);
        QCOMPARE(test::readAll(install + QStringLiteral("/share/kavori/version.txt")), kRunning.toUtf8());
        // Waiting also collects the exit status. Until that is done the killed child keeps its
        // process id as a zombie, and the script could take it for still running.
        running.kill();
        running.waitForFinished();

        // The script is detached and leaves no handle to wait on, so the file written by the new
        // version is polled for.
        QTRY_COMPARE_WITH_TIMEOUT(test::readAll(launched), QByteArray("2.0.0\n"), 15000);
        QCOMPARE(test::readAll(install + QStringLiteral("/share/kavori/version.txt")), QByteArray("2.0.0"));
        QVERIFY(Updater::isInstallFolder(install));
        // The new version removed the old one as it started; nothing else is left.
        QTRY_COMPARE_WITH_TIMEOUT(
            QDir(dir.filePath(QStringLiteral("opt"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
            QStringList { QStringLiteral("kavori") }, 10000);
        QCOMPARE(test::entriesUnder(root()), QStringList {});
        // Takes the archive out of the releases folder that the tests share.
        QFile::remove(releasesDir() + QStringLiteral("/Kavori-2.0.0.tar.gz"));
    }

    void releaseFeedChoosesTheNewestArchive()
    {
        test::TempDir dir;
        // Each file holds its own name as content, which makes digest and size predictable. 1.10.0
        // beats 1.9.0 when compared by number, though not as text; "9.0" has two parts and ".part"
        // is the wrong ending, so neither counts.
        for (const char* name :
            { "Kavori-1.9.0.tar.gz", "Kavori-1.10.0.tar.gz", "Kavori-9.0.tar.gz", "Kavori-2.0.0.tar.gz.part" })
            dir.write(QString::fromLatin1(name), name);
        dir.write(QStringLiteral("Kavori-1.10.0.txt"), "  Faster sync \n\n");
        const QUrl base(QStringLiteral("https://localhost:8443"));
        const std::optional<QJsonObject> manifest = service::ReleaseFeed::latestManifest(dir.path(), base);
        QVERIFY(manifest);
        QCOMPARE(manifest->value(QStringLiteral("version")).toString(), QStringLiteral("1.10.0"));
        QCOMPARE(manifest->value(QStringLiteral("url")).toString(),
            QStringLiteral("https://localhost:8443/api/mac/releases/Kavori-1.10.0.tar.gz"));
        QCOMPARE(
            manifest->value(QStringLiteral("sha256")).toString().toLatin1(), test::sha256Hex("Kavori-1.10.0.tar.gz"));
        // The content is the text "Kavori-1.10.0.tar.gz", which is 20 characters long.
        QCOMPARE(manifest->value(QStringLiteral("sizeBytes")).toInteger(), qint64(20));
        // Spaces around a note are trimmed and empty lines dropped, leaving one entry.
        QCOMPARE(manifest->value(QStringLiteral("notes")).toArray(), QJsonArray { QStringLiteral("Faster sync") });
        // A releases folder that does not exist gives no manifest instead of an empty one.
        QVERIFY(!service::ReleaseFeed::latestManifest(dir.filePath(QStringLiteral("none")), base));

        // Only the folder's release archives are served, by exact name.
        QVERIFY(!service::ReleaseFeed::archivePath(dir.path(), QStringLiteral("Kavori-1.9.0.tar.gz")).isEmpty());
        // The three refusals differ: a file that exists but is no archive, an archive name with a
        // path in front, and a well-formed name with no file behind it.
        QVERIFY(service::ReleaseFeed::archivePath(dir.path(), QStringLiteral("Kavori-1.10.0.txt")).isEmpty());
        QVERIFY(service::ReleaseFeed::archivePath(dir.path(), QStringLiteral("../Kavori-1.9.0.tar.gz")).isEmpty());
        QVERIFY(service::ReleaseFeed::archivePath(dir.path(), QStringLiteral("Kavori-3.0.0.tar.gz")).isEmpty());
    }

    void emptyFileDigest()
    {
        const QString path = m_dir->write(QStringLiteral("empty"), {});
        // An empty file has a digest like others, so the result must hold a value and not be taken
        // for a read failure.
        QCOMPARE(Updater::sha256Hex(path),
            std::optional<QString>(QStringLiteral("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855")));
        QString error;
        // A file that cannot be read gives std::nullopt and a reason, which keeps it apart from an
        // empty one.
        QCOMPARE(Updater::sha256Hex(m_dir->filePath(QStringLiteral("missing")), &error), std::nullopt);
        QVERIFY(!error.isEmpty());
    }
};

// Provides the QCoreApplication whose event loop serves both the test server and the updater, as
// they share this process.
QTEST_GUILESS_MAIN(TestUpdater)
#include "TestUpdater.moc"
