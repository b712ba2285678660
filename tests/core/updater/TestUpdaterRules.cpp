/*
 * Checks the rules that decide whether an update is offered, accepted, installed and kept, without
 * contacting a server or running the install script. The pure rules are called with table rows and
 * their return values compared. The checks on install folders, the record of attempts and leftover
 * unpack folders work on real files, each in a temporary folder of its own. The script the updater
 * builds is compared as text. That script waits for the new version to delete the folder it
 * replaced, so the expected script and the check of that deletion describe two halves of one
 * agreement and have to change together.
 */
#include "core/kit/Json.h"
#include "core/platform/LinuxUpdatePlatform.h"
#include "core/updater/InstallAttempts.h"
#include "core/updater/Updater.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace kavori;

// QTest stores table cells by metatype, and errorMessages_data() has a column of this type.
Q_DECLARE_METATYPE(kavori::UpdaterError)

using VersionList = QList<qint64>;

namespace {

// Builds the manifest for the version comparison, where just version and build matter. The other
// optional fields stay unset, and the URL is a filler under the reserved .invalid domain, which
// never resolves.
ReleaseManifest manifest(const QString& version, std::optional<qint64> build = std::nullopt)
{
    ReleaseManifest m;
    m.version = version;
    m.build = build;
    m.url = QStringLiteral("https://example.invalid/Kavori.tar.gz");
    return m;
}

// JSON written with single quotes, to keep the tables readable.
QByteArray j(const char* text)
{
    // Replaces every apostrophe, so a value in these tables cannot contain one itself: {'build':7}
    // becomes {"build":7}.
    return QByteArray(text).replace('\'', '"');
}

} // namespace

// QTest runs each private slot as a test. A slot with the same name plus _data is not run by
// itself; it fills the rows first, and the test body then runs once per row.
class TestUpdaterRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The strict form: exactly three non-empty runs of digits with two dots between them and
    // nothing before or after. parseVersion() below is lenient on purpose, so a version that
    // parses is not thereby valid.
    void validVersion_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "1.4.2" << true;
        QTest::newRow("wide numbers") << "10.0.12" << true;
        QTest::newRow("leading v") << "v1.4.2" << false;
        QTest::newRow("two parts") << "1.4" << false;
        QTest::newRow("four parts") << "1.4.2.1" << false;
        QTest::newRow("suffix") << "1.4.2-beta" << false;
        QTest::newRow("leading space") << " 1.4.2" << false;
        // The whole text has to match. In a regular expression a closing $ also matches before a
        // final line break, so a pattern relying on it would accept this row.
        QTest::newRow("trailing line break") << "1.2.3\n" << false;
        QTest::newRow("line break then more") << "1.2.3\n../x" << false;
        QTest::newRow("empty part") << "1..2" << false;
        QTest::newRow("empty") << "" << false;
        // Unicode counts these characters as digits, and QChar::isDigit() says yes to them. Only 0
        // to 9 may pass, which rules out a check built on that function.
        QTest::newRow("arabic-indic digits") << QStringLiteral("\u0661.\u0662.\u0663") << false;
        QTest::newRow("fullwidth digits") << QStringLiteral("\uFF11.2.3") << false;
        QTest::newRow("path separator") << "1.2/3" << false;
    }
    void validVersion()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(Updater::isValidVersion(text), valid);
    }

    // Parsing never fails; it makes the best of any text. Spaces and the letter v in either case
    // are stripped from both ends, so " vV1.2 v" leaves "1.2". The rest is split at the dots and
    // each piece gives its leading digits: "1.2rc1" has the pieces "1" and "2rc1" and reads 1, 2.
    // A piece without digits keeps its place as 0, whereas an empty piece disappears, which shifts
    // later numbers to the left.
    void parseVersion_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<VersionList>("parts");
        QTest::newRow("leading v") << "v2.10.3" << VersionList { 2, 10, 3 };
        QTest::newRow("mixed trim") << " vV1.2 v" << VersionList { 1, 2 };
        QTest::newRow("rc suffix") << "1.2rc1" << VersionList { 1, 2 };
        QTest::newRow("letter piece") << "1.x.3" << VersionList { 1, 0, 3 };
        QTest::newRow("empty pieces dropped") << "1..2" << VersionList { 1, 2 };
        QTest::newRow("empty") << "" << VersionList {};
        // Twenty nines do not fit into 64 bits. The piece reads 0 instead of wrapping round or
        // stopping the parse, and the 3 after it is still read. The next row holds the largest
        // value that fits.
        QTest::newRow("overflow reads 0") << "1.99999999999999999999.3" << VersionList { 1, 0, 3 };
        QTest::newRow("largest 64-bit") << "9223372036854775807" << VersionList { 9223372036854775807LL };
    }
    void parseVersion()
    {
        QFETCH(QString, text);
        QFETCH(VersionList, parts);
        QCOMPARE(Updater::parseVersion(text), parts);
    }

    void newerVersion_data()
    {
        QTest::addColumn<QString>("candidate");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<bool>("newer");
        QTest::newRow("patch up") << "1.2.4"
                                  << "1.2.3" << true;
        QTest::newRow("equal") << "1.2.3"
                               << "1.2.3" << false;
        QTest::newRow("older") << "1.2.2"
                               << "1.2.3" << false;
        QTest::newRow("numeric not textual") << "1.10.0"
                                             << "1.9.9" << true;
        QTest::newRow("missing reads 0") << "1.2.0"
                                         << "1.2" << false;
        QTest::newRow("longer wins") << "1.2.0.1"
                                     << "1.2" << true;
        QTest::newRow("v prefix") << "v1.4.2"
                                  << "1.4.2" << false;
        QTest::newRow("major beats rest") << "2.0.0"
                                          << "1.99.99" << true;
    }
    void newerVersion()
    {
        QFETCH(QString, candidate);
        QFETCH(QString, reference);
        QFETCH(bool, newer);
        QCOMPARE(Updater::isNewerVersion(candidate, reference), newer);
    }

    // The running build is 17 in each row, set in manifestNewer(). A higher version wins whatever
    // its build, a lower one loses whatever its build, and the build breaks the tie only between
    // equal versions. A manifest without a build cannot win a tie.
    void manifestNewer_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<std::optional<qint64>>("build");
        QTest::addColumn<QString>("running");
        QTest::addColumn<bool>("newer");
        const std::optional<qint64> none;
        QTest::newRow("newer version any build") << "1.4.3" << std::optional<qint64>(1) << "1.4.2" << true;
        QTest::newRow("same version higher build") << "1.4.2" << std::optional<qint64>(18) << "1.4.2" << true;
        QTest::newRow("same version same build") << "1.4.2" << std::optional<qint64>(17) << "1.4.2" << false;
        QTest::newRow("same version lower build") << "1.4.2" << std::optional<qint64>(16) << "1.4.2" << false;
        QTest::newRow("same version no build") << "1.4.2" << none << "1.4.2" << false;
        QTest::newRow("older version higher build") << "1.4.1" << std::optional<qint64>(99) << "1.4.2" << false;
        QTest::newRow("running with v") << "1.4.2" << std::optional<qint64>(18) << "v1.4.2" << true;
        // isNewerVersion() finds neither of 1.4.0 and 1.4 newer, yet build 99 does not win here.
        // Having the same version is therefore a stricter condition than neither being newer,
        // though a leading v, as in the row above, makes no difference.
        QTest::newRow("running shorter, build ignored") << "1.4.0" << std::optional<qint64>(99) << "1.4" << false;
        // By its numbers 1.5 is above 1.4.2. It is still turned down because it has two parts, so
        // a manifest has to pass the strict form before any comparison counts.
        QTest::newRow("invalid version") << "1.5" << std::optional<qint64>(99) << "1.4.2" << false;
    }
    void manifestNewer()
    {
        QFETCH(QString, version);
        QFETCH(std::optional<qint64>, build);
        QFETCH(QString, running);
        QFETCH(bool, newer);
        QCOMPARE(Updater::isManifestNewer(manifest(version, build), running, 17), newer);
    }

    // A usable checksum is 64 hex digits once outer white space is trimmed, and it comes back in
    // lower case so that it can be compared as text. Anything else yields nothing, the same answer
    // as for a missing checksum, so callers have one case to handle. The sample is 16 digits
    // repeated four times, which makes 64.
    void sha256_data()
    {
        const QString hex = QStringLiteral("0123456789abcdef").repeated(4);
        QTest::addColumn<std::optional<QString>>("input");
        QTest::addColumn<std::optional<QString>>("result");
        QTest::newRow("absent") << std::optional<QString>() << std::optional<QString>();
        QTest::newRow("upper with spaces and line break")
            << std::optional<QString>(QStringLiteral("  ") + hex.toUpper() + QStringLiteral(" \n"))
            << std::optional<QString>(hex);
        QTest::newRow("63 digits") << std::optional<QString>(hex.left(63)) << std::optional<QString>();
        QTest::newRow("65 digits") << std::optional<QString>(hex + QLatin1Char('0')) << std::optional<QString>();
        QTest::newRow("non-hex") << std::optional<QString>(hex.left(63) + QLatin1Char('g')) << std::optional<QString>();
        // 32 digits, a space and the 31 digits from position 33 on make 64 characters again. The
        // length is right, so only a look at each character can refuse it.
        QTest::newRow("inner space") << std::optional<QString>(hex.left(32) + QLatin1Char(' ') + hex.mid(33))
                                     << std::optional<QString>();
        QTest::newRow("empty") << std::optional<QString>(QString()) << std::optional<QString>();
    }
    void sha256()
    {
        QFETCH(std::optional<QString>, input);
        QFETCH(std::optional<QString>, result);
        QCOMPARE(Updater::validatedSHA256(input), result);
    }

    // The scheme has to be https and a host has to be present. QUrl lowercases the scheme while
    // parsing, so HTTPS passes. Without a scheme the whole text parses as a relative path, which
    // leaves the scheme empty.
    void downloadURL_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "https://updates.example.com/Kavori.tar.gz" << true;
        QTest::newRow("capital scheme") << "HTTPS://updates.example.com/x" << true;
        QTest::newRow("http") << "http://updates.example.com/x" << false;
        QTest::newRow("file") << "file:///tmp/x" << false;
        QTest::newRow("ftp") << "ftp://updates.example.com/x" << false;
        QTest::newRow("empty host") << "https:///x" << false;
        QTest::newRow("no scheme") << "updates.example.com/x" << false;
    }
    void downloadURL()
    {
        QFETCH(QString, url);
        QFETCH(bool, allowed);
        QCOMPARE(Updater::isAllowedDownloadURL(QUrl(url)), allowed);
    }

    // Version and URL are required, the other fields optional. An optional field may be missing or
    // null, and unknown keys are ignored, so a feed can gain fields without breaking older
    // readers. A field of the wrong type spoils the whole manifest instead of being dropped: a
    // build of '7' in quotes is not read as 7.
    void manifestDecoding_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("readable");
        QTest::newRow("minimal") << j("{'version':'1.2.3','url':'https://h/x'}") << true;
        QTest::newRow("full, extra key") << j(
            "{'version':'1.2.3','build':7,'minMacOS':'14.0','url':'https://h/x','sha256':'ab','sizeBytes':10,"
            "'notes':['a','b'],'channel':'beta'}")
                                         << true;
        QTest::newRow("null build") << j("{'version':'1.2.3','build':null,'url':'https://h/x'}") << true;
        QTest::newRow("build as text") << j("{'version':'1.2.3','build':'7','url':'https://h/x'}") << false;
        QTest::newRow("notes as text") << j("{'version':'1.2.3','notes':'new','url':'https://h/x'}") << false;
        QTest::newRow("size as text") << j("{'version':'1.2.3','sizeBytes':'10','url':'https://h/x'}") << false;
        QTest::newRow("no url") << j("{'version':'1.2.3'}") << false;
        QTest::newRow("no version") << j("{'url':'https://h/x'}") << false;
        QTest::newRow("array") << j("[]") << false;
        QTest::newRow("not json") << QByteArray("<html>") << false;
    }
    void manifestDecoding()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, readable);
        QCOMPARE(json::decode<ReleaseManifest>(json).has_value(), readable);
    }

    // Goes through JSON in both directions: text to manifest to the same text, then a manifest
    // with more fields to text and back to an equal manifest.
    void manifestRoundTrip()
    {
        const QByteArray text = "{\"version\":\"1.2.3\",\"url\":\"https://h/x\"}";
        const auto minimal = json::decode<ReleaseManifest>(text);
        QVERIFY(minimal);
        QVERIFY(!minimal->build && !minimal->minMacOS && !minimal->sha256 && !minimal->sizeBytes && !minimal->notes);
        // Compared byte for byte, so this pins the key order, the lack of spaces and the unescaped
        // slashes, and that unset fields are left out instead of written as null.
        QCOMPARE(*json::encode(*minimal), text);

        ReleaseManifest full = *minimal;
        full.build = 4;
        full.notes = std::vector<QString> { QStringLiteral("Faster sync") };
        QCOMPARE(json::decode<ReleaseManifest>(*json::encode(full)), std::optional<ReleaseManifest>(full));
    }

    // The order of precedence is an explicit feed, then KAVORI_UPDATE_URL, then a fixed path on
    // the service origin. The variable belongs to the whole process, so it is cleared first, to
    // keep the developer's own setting out, and again at the end for the tests that follow.
    void feedChoice()
    {
        const QUrl origin(QStringLiteral("https://service.example"));
        const QUrl explicitFeed(QStringLiteral("https://other.example/feed"));
        qunsetenv("KAVORI_UPDATE_URL");
        QCOMPARE(Updater::chooseFeedURL(std::nullopt, origin),
            QUrl(QStringLiteral("https://service.example/api/mac/latest")));
        qputenv("KAVORI_UPDATE_URL", "http://plain.example/latest");
        // Taken as given here; the check refuses it for not being https.
        QCOMPARE(Updater::chooseFeedURL(std::nullopt, origin), QUrl(QStringLiteral("http://plain.example/latest")));
        QCOMPARE(Updater::chooseFeedURL(explicitFeed, origin), explicitFeed);
        // A space is not allowed in a host, so this text gives an invalid QUrl. An unusable
        // variable counts as unset and the default feed is chosen, unlike the http address above,
        // which is well formed and is taken.
        qputenv("KAVORI_UPDATE_URL", "http://bad host/%zz");
        QCOMPARE(Updater::chooseFeedURL(std::nullopt, origin),
            QUrl(QStringLiteral("https://service.example/api/mac/latest")));
        qunsetenv("KAVORI_UPDATE_URL");
    }

    // Pins the exact wording shown to the user. The network row carries a detail, "Host
    // unreachable", that must not turn up in the message. Status 0 gets a sentence of its own, so
    // that nobody reads "HTTP 0".
    void errorMessages_data()
    {
        using K = UpdaterError::Kind;
        QTest::addColumn<UpdaterError>("error");
        QTest::addColumn<QString>("message");
        QTest::newRow("network") << UpdaterError::networkError(QStringLiteral("Host unreachable"))
                                 << QStringLiteral("Couldn’t reach update server. Check your connection.");
        QTest::newRow("503") << UpdaterError::badResponse(503) << QStringLiteral("Update server returned HTTP 503.");
        QTest::newRow("status 0") << UpdaterError::badResponse(0)
                                  << QStringLiteral("Update server returned an unexpected response.");
        QTest::newRow("manifest") << UpdaterError::of(K::invalidManifest)
                                  << QStringLiteral("Update manifest was unreadable.");
        QTest::newRow("version") << UpdaterError::of(K::invalidVersion)
                                 << QStringLiteral("Update version number was invalid.");
        QTest::newRow("checksum") << UpdaterError::of(K::missingChecksum)
                                  << QStringLiteral("Update is missing a valid SHA-256 checksum.");
        QTest::newRow("https") << UpdaterError::of(K::insecureDownloadURL)
                               << QStringLiteral("Update download URL must use HTTPS.");
        QTest::newRow("mismatch") << UpdaterError::of(K::checksumMismatch)
                                  << QStringLiteral("Downloaded update failed SHA-256 verification.");
        QTest::newRow("unpack") << UpdaterError::of(K::unpackFailed)
                                << QStringLiteral("Couldn’t open the downloaded update archive.");
        QTest::newRow("no app") << UpdaterError::of(K::appNotFoundInArchive)
                                << QStringLiteral("Kavori wasn’t found in the update archive.");
        QTest::newRow("copy") << UpdaterError::of(K::copyFailed)
                              << QStringLiteral("Couldn’t unpack the downloaded update.");
    }
    void errorMessages()
    {
        QFETCH(UpdaterError, error);
        QFETCH(QString, message);
        QCOMPARE(error.message(), message);
        // Wrapping an UpdaterError keeps its message, while a platform failure shows a general
        // sentence and withholds its own text, here "disk full".
        QCOMPARE(UpdateFailure(error).message(), message);
        QCOMPARE(UpdateFailure::platform(QStringLiteral("disk full")).message(),
            QStringLiteral("Couldn’t check for updates."));
    }

    // An update may replace a folder only if it carries the install marker, does not lie in one of
    // the refused places, and both it and its parent folder can be written.
    void installTarget_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("readOnly");
        QTest::addColumn<bool>("accepted");
        // The folders that carry the install marker are listed in installTarget().
        QTest::newRow("user install") << "/home/ana/.local/opt/kavori" << QStringList {} << true;
        QTest::newRow("named like the app folder") << "/opt/Apps/Kavori.app" << QStringList {} << true;
        QTest::newRow("build folder") << "/home/ana/src/kavori/build/src/app/shell/.." << QStringList {} << false;
        QTest::newRow("system prefix") << "/usr" << QStringList {} << false;
        // The list of installs holds just the resolved spelling, so this row passes only if x/..
        // is removed before the marker is looked up. That x is read-only must not matter, because
        // it is not the parent of the resolved path.
        QTest::newRow("dot segments resolved to an install")
            << "/home/ana/.local/opt/x/../kavori" << QStringList { "/home/ana/.local/opt/x" } << true;
        // This folder and the translocated one below are in the list of installs, so the marker is
        // present and it is the location alone that refuses them.
        QTest::newRow("volumes") << "/Volumes/Kavori/Kavori.app" << QStringList {} << false;
        QTest::newRow("translocation") << "/private/var/folders/x/AppTranslocation/y/Kavori.app" << QStringList {}
                                       << false;
        // Both folders are needed: the script renames the install itself and creates its .partial,
        // .new and .old neighbours in the parent.
        QTest::newRow("install read-only")
            << "/home/ana/.local/opt/kavori" << QStringList { "/home/ana/.local/opt/kavori" } << false;
        QTest::newRow("folder read-only")
            << "/home/ana/.local/opt/kavori" << QStringList { "/home/ana/.local/opt" } << false;
    }
    void installTarget()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, readOnly);
        QFETCH(bool, accepted);
        const QStringList installs { "/home/ana/.local/opt/kavori", "/opt/Apps/Kavori.app",
            "/Volumes/Kavori/Kavori.app", "/private/var/folders/x/AppTranslocation/y/Kavori.app" };
        // The two functions stand in for the disk: the first answers whether a path is writable,
        // the second whether it has the marker. An empty result means accepted; otherwise it holds
        // the message for the user, which is the same for each reason.
        const auto result = Updater::validateInstallTarget(
            path, [&](const QString& p) { return !readOnly.contains(p); },
            [&](const QString& p) { return installs.contains(p); });
        QCOMPARE(!result.has_value(), accepted);
        if (result)
            QCOMPARE(*result, QStringLiteral("Install Kavori with scripts/install.sh to update it automatically."));
    }

    // Leaves out the marker function, so the default one looks at the real disk. Writability is
    // always answered with yes, which leaves the marker as the only thing that changes the result.
    void installMarkerOnDisk()
    {
        test::TempDir dir;
        const QString install = dir.filePath(QStringLiteral("kavori"));
        QVERIFY(QDir().mkpath(install));
        const auto writable = [](const QString&) { return true; };
        QVERIFY(Updater::validateInstallTarget(install, writable).has_value());
        // A folder by the marker's name is no marker.
        QVERIFY(QDir().mkpath(install + QLatin1Char('/') + Updater::installMarkerName()));
        QVERIFY(Updater::validateInstallTarget(install, writable).has_value());
        // The folder has to go first, since a file cannot be created under a name that a folder
        // holds.
        QVERIFY(QDir(install).rmdir(Updater::installMarkerName()));
        dir.write(QStringLiteral("kavori/") + Updater::installMarkerName(), "Kavori\n");
        QVERIFY(!Updater::validateInstallTarget(install, writable).has_value());
    }

    // After an update the previous version lies beside the install with .old added to its name. It
    // is deleted only if both folders carry the marker. A kavori.old without one may be the user's
    // own folder, and a program running from an unmarked folder has no claim on its neighbours.
    void replacedInstallIsRemovedOnlyBesideAnInstall_data()
    {
        QTest::addColumn<bool>("currentMarked");
        QTest::addColumn<bool>("oldMarked");
        QTest::addColumn<bool>("removed");
        QTest::newRow("both installs") << true << true << true;
        QTest::newRow("old folder is something else") << true << false << false;
        QTest::newRow("running from elsewhere") << false << true << false;
    }
    void replacedInstallIsRemovedOnlyBesideAnInstall()
    {
        QFETCH(bool, currentMarked);
        QFETCH(bool, oldMarked);
        QFETCH(bool, removed);
        test::TempDir dir;
        const QString marker = Updater::installMarkerName();
        dir.write(QStringLiteral("kavori/bin/kavori"), "new");
        dir.write(QStringLiteral("kavori.old/bin/kavori"), "old");
        if (currentMarked)
            dir.write(QStringLiteral("kavori/") + marker, "");
        if (oldMarked)
            dir.write(QStringLiteral("kavori.old/") + marker, "");
        // The path passed in is that of the current install; the .old name is derived from it. The
        // return value and the disk must agree, and the current install has to survive in each
        // row.
        QCOMPARE(Updater::removeReplacedInstall(dir.filePath(QStringLiteral("kavori"))), removed);
        QCOMPARE(QFileInfo::exists(dir.filePath(QStringLiteral("kavori.old"))), !removed);
        QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("kavori/bin/kavori"))));
    }

    // The record of versions that could not start is replaced whole or not at all: a disk too
    // full for the new record reports the failure and keeps the old one, so a version that could
    // not start is still refused at the next start.
    void attemptsRecordSurvivesAFullDisk_data()
    {
        QTest::addColumn<QString>("step"); // what the full disk interrupts
        QTest::addColumn<QByteArray>("before"); // the record on disk
        QTest::addColumn<QString>("failedAtNextStart"); // what the next start of 1.4.2 learns
        // Two records to start from. The first already lists 2.0.0 as failed. The second says that
        // 1.4.2 tried to install 2.0.0, so if 1.4.2 is the version that starts next, the update
        // did not take and settle() has to move 2.0.0 to the failed ones.
        const QByteArray refused = j("{'failed':['2.0.0']}");
        const QByteArray attempted = j("{'attempted':'2.0.0','from':'1.4.2'}");
        QTest::newRow("an attempt recorded") << "record" << refused << "";
        QTest::newRow("a failed start settled") << "settle" << attempted << "2.0.0";
    }
    void attemptsRecordSurvivesAFullDisk()
    {
        QFETCH(QString, step);
        QFETCH(QByteArray, before);
        QFETCH(QString, failedAtNextStart);
        test::TempDir dir;
        const QString path = dir.write(QStringLiteral("Kavori/update-attempts.json"), before);
        {
            // The record is read before the limit begins, and the block ends both objects before
            // the checks below. The limit is declared last and so is lifted first; what follows
            // runs with room on the disk again.
            InstallAttempts attempts(path);
            // Smaller than any record: no write of it can reach the disk whole.
            test::FileSizeLimit full(8);
            // Without a working limit the writes would succeed and the checks below would fail for
            // a misleading reason.
            QVERIFY(full.isActive());
            if (step == QLatin1String("record")) {
                QVERIFY(!attempts.recordAttempt(QStringLiteral("2.1.0"), QStringLiteral("1.4.2")));
                QVERIFY(!attempts.errorString().isEmpty());
            } else {
                // This run still knows, from what it read.
                QCOMPARE(attempts.settle(QStringLiteral("1.4.2")), std::optional<QString>(QStringLiteral("2.0.0")));
                QVERIFY(attempts.isRefused(QStringLiteral("2.0.0")));
                QVERIFY(!attempts.errorString().isEmpty());
            }
        }
        QCOMPARE(test::TempDir::read(path), before);
        // A replacement written to a second file must not leave that file behind. Hidden files are
        // listed too, since a temporary name may start with a dot.
        QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden),
            QStringList { QStringLiteral("update-attempts.json") });
        // A fresh object on the same path plays the next start. In the "record" row no attempt
        // reached the disk, so nothing is reported as failed and 2.0.0 stays refused from the old
        // list. In the "settle" row the untouched attempt is found again, reported as 2.0.0, and
        // this time saved.
        InstallAttempts next(path);
        const std::optional<QString> failed = next.settle(QStringLiteral("1.4.2"));
        QCOMPARE(failed.value_or(QString()), failedAtNextStart);
        QVERIFY(next.isRefused(QStringLiteral("2.0.0")));
        QVERIFY(next.errorString().isEmpty());
    }

    // The install script did not start after all: the record forgets the attempt. Where it cannot
    // be rewritten (a full disk) the failure is reported and the attempt still goes with the
    // file, so the next start never takes the version that did not run for one that could not
    // start.
    void aForgottenAttemptIsNeverTakenForAFailedStart_data()
    {
        QTest::addColumn<bool>("diskFull");
        QTest::newRow("room on the disk") << false;
        QTest::newRow("disk full") << true;
    }
    void aForgottenAttemptIsNeverTakenForAFailedStart()
    {
        QFETCH(bool, diskFull);
        test::TempDir dir;
        const QString path = dir.write(QStringLiteral("Kavori/update-attempts.json"), j("{'failed':['2.0.0']}"));
        {
            InstallAttempts attempts(path);
            // Recorded while there is still room, so that there is an attempt on the disk to
            // forget.
            QVERIFY(attempts.recordAttempt(QStringLiteral("2.1.0"), QStringLiteral("1.4.2")));
            // Optional, so that the limit exists in one row only and, once created, lasts until
            // the end of the block and covers forgetAttempt().
            std::optional<test::FileSizeLimit> full;
            if (diskFull)
                QVERIFY(full.emplace(8).isActive());
            QCOMPARE(attempts.forgetAttempt(), !diskFull);
            QCOMPARE(attempts.errorString().isEmpty(), !diskFull);
        }
        // With room, the record is back to 2.0.0 as its one failed version. On a full disk the
        // file is gone and 2.0.0 is forgotten with it: losing an old refusal is accepted, blaming
        // 2.1.0 for a start that never happened is not.
        InstallAttempts next(path);
        QCOMPARE(next.settle(QStringLiteral("1.4.2")), std::nullopt);
        QVERIFY(!next.isRefused(QStringLiteral("2.1.0")));
        // With room, what was known before stays known.
        QCOMPARE(next.isRefused(QStringLiteral("2.0.0")), !diskFull);
    }

    // A staging killed while unpacking leaves its folder in the temporary folder; the next start
    // removes exactly those.
    void staleUnpackFoldersAreRemoved()
    {
        // Sets out two real leftovers and several near misses. A leftover has to be a real folder
        // whose name is the fixed prefix followed by a UUID.
        test::TempDir dir;
        const QString stale = QStringLiteral("kavori-update-mount-0F3C2A1B-9D8E-4F70-A6B5-C4D3E2F1A0B9");
        dir.write(stale + QStringLiteral("/Kavori.app/bin/kavori"), "unpacked");
        const QString otherStale = QStringLiteral("kavori-update-mount-11111111-2222-3333-4444-555555555555");
        // An empty folder counts as well; the staging may have been killed before anything was
        // unpacked.
        QVERIFY(QDir(dir.path()).mkdir(otherStale));
        // Has the prefix but no UUID after it, so it may belong to someone else and stays. The
        // next entry has a fitting name but is a file, and stays too.
        dir.write(QStringLiteral("kavori-update-mount-notes/keep.txt"), "someone's");
        dir.write(QStringLiteral("kavori-update-mount-AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE"), "a file");
        dir.write(QStringLiteral("Kavori/PendingUpdate/2.0.0/Kavori.app/bin/kavori"), "staged");
        // A link with a fitting name that leads to the folder of staged updates. Following it
        // would delete the staged 2.0.0, which is why that file is checked again at the end.
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("Kavori")),
            dir.filePath(QStringLiteral("kavori-update-mount-99999999-8888-7777-6666-555555555555"))));
        // System entries include links whose target is missing, so the link would still be listed
        // if its target had been deleted.
        const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);

        // The count covers the two leftovers, and the listing must lack exactly those names. A
        // second call finds nothing more and returns 0.
        QCOMPARE(Updater::removeStaleUnpackFolders(dir.path()), 2);
        QStringList expected = before;
        expected.removeAll(stale);
        expected.removeAll(otherStale);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), expected);
        QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("Kavori/PendingUpdate/2.0.0/Kavori.app/bin/kavori"))));
        QCOMPARE(Updater::removeStaleUnpackFolders(dir.path()), 0);
    }

    // Compares the complete install script for a path with an apostrophe in it. An unquoted one
    // would end the shell string early, and the rm and mv lines would then act on other paths.
    void scriptTextQuotesApostrophes()
    {
        const QString target = QStringLiteral("/home/ana/Ana's Apps/kavori");
        // The arguments are the process to wait for, the install to replace, the staged
        // application, its staging folder and the name for the replaced version. The .partial and
        // .new names are not passed in; the script text derives them from the target.
        const QString script = Updater::buildInstallScript(4242, target,
            QStringLiteral("/home/ana/.local/share/Kavori/PendingUpdate/1.2.3/Kavori.app"),
            QStringLiteral("/home/ana/.local/share/Kavori/PendingUpdate/1.2.3"), target + QStringLiteral(".old"));
        // A single-quoted shell string cannot contain an apostrophe, so each one becomes '\'':
        // close the string, add an escaped apostrophe, open the string again. The double backslash
        // here is C++ escaping for one.
        const QString t = QStringLiteral("'/home/ana/Ana'\\''s Apps/kavori'");
        const QString b = QStringLiteral("'/home/ana/Ana'\\''s Apps/kavori.old'");
        const QString n = QStringLiteral("'/home/ana/Ana'\\''s Apps/kavori.new'");
        const QString part = QStringLiteral("'/home/ana/Ana'\\''s Apps/kavori.partial'");
        // Both paths name the helper of the version being replaced. Before the swap it lies in the
        // install folder; afterwards that folder is called .old, so the way back has to look for
        // it there.
        const QString swapBefore = QStringLiteral("'/home/ana/Ana'\\''s Apps/kavori/bin/kavori-install-swap'");
        const QString swapAfter = QStringLiteral("'/home/ana/Ana'\\''s Apps/kavori.old/bin/kavori-install-swap'");
        const QString s = QStringLiteral("'/home/ana/.local/share/Kavori/PendingUpdate/1.2.3/Kavori.app'");
        const QString p = QStringLiteral("'/home/ana/.local/share/Kavori/PendingUpdate/1.2.3'");
        // Used three times in the script: after the swap, after a swap back, and when the
        // installation failed, so that some version is started again in each case.
        const QString launch = QStringLiteral("nohup '/home/ana/Ana'\\''s Apps/kavori/bin/kavori' >/dev/null 2>&1 &");
        // Waits up to 150 × 0.2 = 30 seconds for the old process and gives up before touching any
        // file. The copy goes to .partial and is renamed to .new once complete, so .new is never
        // half a copy. After the swap, the new version has 1500 × 0.2 = 300 seconds to delete
        // .old; if it ends before that, the folders are swapped back. running() treats a zombie as
        // ended, because a dead child keeps its /proc entry until the shell collects it. Without
        // the helper, swap() makes do with two renames.
        const QStringList expected = {
            QStringLiteral("running() { [ -e \"/proc/$1\" ] && ! grep -qs ') [ZX] ' \"/proc/$1/stat\"; }"),
            QStringLiteral("swap() { if [ -x \"$1\" ]; then \"$1\" swap \"$2\" \"$3\" \"$4\"; "
                           "else mv \"$3\" \"$4\" && mv \"$2\" \"$3\"; fi; }"),
            QStringLiteral("PID=4242"),
            QStringLiteral("ELAPSED=0"),
            QStringLiteral("while kill -0 \"$PID\" 2>/dev/null; do"),
            QStringLiteral("    if [ \"$ELAPSED\" -ge 150 ]; then exit 1; fi"),
            QStringLiteral("    sleep 0.2"),
            QStringLiteral("    ELAPSED=$((ELAPSED + 1))"),
            QStringLiteral("done"),
            QStringLiteral("rm -rf ") + part + QLatin1Char(' ') + n,
            QStringLiteral("if [ -e ") + b + QStringLiteral(" ]; then mv ") + b + QLatin1Char(' ') + part
                + QStringLiteral(" && rm -rf ") + part + QStringLiteral("; fi"),
            QStringLiteral("if cp -a ") + s + QLatin1Char(' ') + part + QStringLiteral(" && mv ") + part
                + QLatin1Char(' ') + n + QStringLiteral(" && swap ") + swapBefore + QLatin1Char(' ') + n
                + QLatin1Char(' ') + t + QLatin1Char(' ') + b + QStringLiteral("; then"),
            QStringLiteral("    rm -rf ") + s,
            QStringLiteral("    rmdir ") + p + QStringLiteral(" 2>/dev/null || true"),
            QStringLiteral("    ") + launch,
            QStringLiteral("    NEW=$!"),
            QStringLiteral("    WAITED=0"),
            QStringLiteral("    while [ -d ") + b
                + QStringLiteral(" ] && running \"$NEW\" && [ \"$WAITED\" -lt 1500 ]; do"),
            QStringLiteral("        sleep 0.2"),
            QStringLiteral("        WAITED=$((WAITED + 1))"),
            QStringLiteral("    done"),
            QStringLiteral("    if [ -d ") + b + QStringLiteral(" ] && ! running \"$NEW\"; then"),
            QStringLiteral("        swap ") + swapAfter + QLatin1Char(' ') + b + QLatin1Char(' ') + t + QLatin1Char(' ')
                + n + QStringLiteral(" && rm -rf ") + n,
            QStringLiteral("        ") + launch,
            QStringLiteral("    fi"),
            QStringLiteral("else"),
            QStringLiteral("    rm -rf ") + part + QLatin1Char(' ') + n,
            QStringLiteral("    if [ -d ") + b + QStringLiteral(" ] && [ ! -e ") + t + QStringLiteral(" ]; then"),
            QStringLiteral("        mv ") + b + QLatin1Char(' ') + t + QStringLiteral(" 2>/dev/null || true"),
            QStringLiteral("    fi"),
            QStringLiteral("    ") + launch,
            QStringLiteral("fi"),
        };
        // Compared as lists of lines, so order and indentation count, and a difference is reported
        // by the index of its line.
        QCOMPARE(script.split(QLatin1Char('\n')), expected);
        QVERIFY(script.endsWith(QLatin1String("\nfi")));

        // The command quotes the whole script once more, so every apostrophe is escaped twice.
        const QString command = Updater::installCommand(script);
        // The script has to outlive the application that launches it: nohup ignores the hangup
        // signal, the final & leaves it in the background, and its output is discarded.
        QVERIFY(command.startsWith(QLatin1String("nohup /bin/sh -c '")));
        QVERIFY(command.endsWith(QLatin1String("' >/dev/null 2>&1 &")));
        // Traces the second round of quoting: in '\'' each of the three apostrophes becomes '\''
        // again while the backslash stays as it is, so 4 characters turn into 3 × 4 + 1 = 13.
        QVERIFY(command.contains(QLatin1String("'\\''/home/ana/Ana'\\''\\'\\'''\\''s Apps/kavori'\\''")));
    }

    // Decides for each archive entry, from its name, type and link target alone, whether it may be
    // unpacked. Names must stay inside the archive, and link targets inside the application
    // folder. The type is stored as an int, so the enum needs no metatype, and is cast back in
    // archiveMembers().
    void archiveMembers_data()
    {
        using T = LinuxUpdatePlatform::MemberType;
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("file") << "Kavori.app/bin/kavori" << int(T::file) << "" << true;
        QTest::newRow("dot prefix") << "./Kavori.app/bin/kavori" << int(T::file) << "" << true;
        QTest::newRow("root dir") << "./" << int(T::directory) << "" << true;
        QTest::newRow("absolute") << "/etc/passwd" << int(T::file) << "" << false;
        QTest::newRow("dot-dot") << "Kavori.app/../../evil" << int(T::file) << "" << false;
        QTest::newRow("leading dot-dot") << "../evil" << int(T::directory) << "" << false;
        // Two dots count only as a whole path piece; a search for ".." anywhere in the text would
        // refuse this name.
        QTest::newRow("dots in a name") << "Kavori.app/lib/a..b" << int(T::file) << "" << true;
        QTest::newRow("library link inside") << "Kavori.app/lib/libx.so.1" << int(T::symlink) << "libx.so.1.2" << true;
        // A symbolic link is resolved from the folder it lies in: from Kavori.app/lib,
        // ../share/res leads to Kavori.app/share/res. In the next row three steps up from there
        // pass the archive root.
        QTest::newRow("link up but inside") << "Kavori.app/lib/res" << int(T::symlink) << "../share/res" << true;
        QTest::newRow("link escaping") << "Kavori.app/lib/res" << int(T::symlink) << "../../../etc" << false;
        QTest::newRow("link absolute") << "Kavori.app/lib/res" << int(T::symlink) << "/etc" << false;
        QTest::newRow("top link up") << "evil" << int(T::symlink) << ".." << false;
        // Only the application folder is installed: inside the archive is not inside the app.
        QTest::newRow("link to the archive root") << "Kavori.app/share" << int(T::symlink) << ".." << false;
        QTest::newRow("link beside the app") << "Kavori.app/bin/tool" << int(T::symlink) << "../../outside" << false;
        // Starts in Kavori.app/share, so one step up is the application folder itself, which is
        // still inside. The same target two rows above starts in Kavori.app and lands one level
        // too high.
        QTest::newRow("link to the app folder") << "Kavori.app/share/top" << int(T::symlink) << ".." << true;
        // As text this comes back to Kavori.app, which the row above allows. On disk, x could
        // itself be a link, and .. would then climb from wherever it leads, so going up after a
        // named folder is refused.
        QTest::newRow("climb through a named folder") << "Kavori.app/p" << int(T::symlink) << "q/x/../.." << false;
        // The target of a hard link is given from the archive root, not from the folder of the
        // link. other/file therefore lies beside the application, while the next row has to spell
        // out Kavori.app/bin/kavori.
        QTest::newRow("hard link beside the app") << "Kavori.app/bin/k2" << int(T::hardlink) << "other/file" << false;
        QTest::newRow("hard link inside") << "Kavori.app/bin/k2" << int(T::hardlink) << "Kavori.app/bin/kavori" << true;
        QTest::newRow("hard link absolute") << "Kavori.app/bin/k2" << int(T::hardlink) << "/etc/shadow" << false;
        QTest::newRow("hard link dot-dot") << "Kavori.app/bin/k2" << int(T::hardlink) << "../x" << false;
        QTest::newRow("device") << "Kavori.app/dev" << int(T::other) << "" << false;
    }
    void archiveMembers()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        QFETCH(QString, link);
        QFETCH(bool, allowed);
        // memberRefusal() returns the reason for a refusal, so an empty text means the entry is
        // allowed. The wording of the reason is not checked.
        QCOMPARE(
            LinuxUpdatePlatform::memberRefusal(name, LinuxUpdatePlatform::MemberType(type), link).isEmpty(), allowed);
    }
};

// Provides a main() with QCoreApplication, so the tests run on machines without a display. The
// .moc include after it is needed because a class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestUpdaterRules)
#include "TestUpdaterRules.moc"
