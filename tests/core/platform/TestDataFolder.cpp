// The one data folder, and the move of what earlier versions kept in "KavoriMac" into it: whole,
// after a kill at any moment, on a full disk and across file systems.
#include "core/notes/DocumentLibrary.h"
#include "core/platform/DataFolder.h"
#include "core/workspace/Workspace.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTest>
#include <cstdio>
#include <sys/stat.h>

using namespace kavori;
using namespace kavori::test;

namespace {

// Every file under folder, by its path relative to it, with its bytes.
QMap<QString, QByteArray> filesUnder(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), TempDir::read(path));
    }
    return files;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// What an earlier version left: a workspace, a damaged copy set aside and a document library.
QMap<QString, QByteArray> layEarlierFolder(const QString& earlier, int documents = 3)
{
    QMap<QString, QByteArray> laid;
    const auto lay = [&](const QString& name, const QByteArray& bytes) {
        writeFile(QDir(earlier).filePath(name), bytes);
        laid.insert(name, bytes);
    };
    lay(QStringLiteral("workspace.json"), R"({"tasks":[{"title":"Read chapter 3"}]})");
    lay(QStringLiteral("workspace.damaged-1.json"), "{\"tas");
    lay(QStringLiteral("documents/manifest.json"), "[]");
    for (int i = 0; i < documents; ++i)
        lay(QStringLiteral("documents/file-%1.pdf").arg(i), QByteArray(4096 + i, char('a' + i % 26)));
    return laid;
}

// A folder on another file system than the temporary folder, when the machine has one.
QString otherFileSystem(const QString& than)
{
    struct stat here { };
    struct stat there { };
    const QString shm = QStringLiteral("/dev/shm");
    if (::stat(QFile::encodeName(than).constData(), &here) != 0
        || ::stat(QFile::encodeName(shm).constData(), &there) != 0 || here.st_dev == there.st_dev
        || !QFileInfo(shm).isWritable())
        return {};
    return shm;
}

} // namespace

class TestDataFolder : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { useIsolatedStandardPaths(); }

    void everyFileLivesUnderOneFolder()
    {
        const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        QCOMPARE(dataFolder::path(), data + QStringLiteral("/Kavori"));
        QCOMPARE(dataFolder::filePath(u"workspace.json"), data + QStringLiteral("/Kavori/workspace.json"));
    }

    void earlierFolderMovesIn_data()
    {
        QTest::addColumn<bool>("dataFolderExists");
        QTest::newRow("no data folder yet: one rename") << false;
        QTest::newRow("the data folder holds the sign-in already") << true;
    }

    void earlierFolderMovesIn()
    {
        QFETCH(bool, dataFolderExists);
        TempDir dir;
        const QString earlier = dir.filePath(QStringLiteral("KavoriMac"));
        const QString into = dir.filePath(QStringLiteral("Kavori"));
        QMap<QString, QByteArray> expected = layEarlierFolder(earlier);
        if (dataFolderExists) {
            dir.write(QStringLiteral("Kavori/session.vault"), "sealed");
            dir.write(QStringLiteral("Kavori/Recordings/lecture-a-1.m4a"), "audio");
            expected.insert(QStringLiteral("session.vault"), "sealed");
            expected.insert(QStringLiteral("Recordings/lecture-a-1.m4a"), "audio");
        }

        const dataFolder::Adoption adoption = dataFolder::adoptEarlierFolder(earlier, into);

        QCOMPARE(adoption.keptBack, QStringList());
        QVERIFY(adoption.moved > 0);
        QCOMPARE(filesUnder(into), expected);
        QVERIFY(!QFileInfo::exists(earlier));
        // Nothing left to do on the next start.
        QCOMPARE(dataFolder::adoptEarlierFolder(earlier, into), dataFolder::Adoption());
        QCOMPARE(filesUnder(into), expected);
    }

    // What the app's start does: the workspace an earlier version wrote is where it reads it.
    void theStartMovesTheEarlierWorkspaceToWhereItIsRead()
    {
        const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        const QMap<QString, QByteArray> laid = layEarlierFolder(data + QStringLiteral("/KavoriMac"));

        dataFolder::adoptEarlierFolder();
        QVERIFY(dataFolder::create());

        QCOMPARE(TempDir::read(Workspace::defaultStorageURL()), laid.value(QStringLiteral("workspace.json")));
        QCOMPARE(
            TempDir::read(DocumentLibrary::defaultDirectory() + QStringLiteral("/manifest.json")), QByteArray("[]"));
        QVERIFY(!QFileInfo::exists(data + QStringLiteral("/KavoriMac")));
    }

    void aDifferentFileOfTheSameNameIsNeverReplaced()
    {
        TempDir dir;
        const QString earlier = dir.filePath(QStringLiteral("KavoriMac"));
        const QString into = dir.filePath(QStringLiteral("Kavori"));
        layEarlierFolder(earlier, 1);
        dir.write(QStringLiteral("Kavori/workspace.json"), "{\"tasks\":[]}");
        // The same document in both: a move cut short after its copy was in place.
        dir.write(QStringLiteral("Kavori/documents/file-0.pdf"), QByteArray(4096, 'a'));

        const dataFolder::Adoption adoption = dataFolder::adoptEarlierFolder(earlier, into);

        QCOMPARE(adoption.keptBack, QStringList { QStringLiteral("workspace.json") });
        QCOMPARE(TempDir::read(QDir(into).filePath(QStringLiteral("workspace.json"))), QByteArray("{\"tasks\":[]}"));
        QCOMPARE(TempDir::read(QDir(earlier).filePath(QStringLiteral("workspace.json"))),
            QByteArray(R"({"tasks":[{"title":"Read chapter 3"}]})"));
        QVERIFY(!QFileInfo::exists(QDir(earlier).filePath(QStringLiteral("documents/file-0.pdf"))));
        QCOMPARE(TempDir::read(QDir(into).filePath(QStringLiteral("documents/manifest.json"))), QByteArray("[]"));
    }

    // A kill at random moments of the move: each time, every file is whole on one side or the
    // other; one uninterrupted start then finishes the move.
    void aKillAtAnyMomentLosesNothing_data()
    {
        QTest::addColumn<bool>("acrossFileSystems");
        QTest::newRow("one file system") << false;
        QTest::newRow("across file systems") << true;
    }

    void aKillAtAnyMomentLosesNothing()
    {
        QFETCH(bool, acrossFileSystems);
        TempDir dir;
        std::unique_ptr<QTemporaryDir> elsewhere;
        QString earlierParent = dir.path();
        if (acrossFileSystems) {
            const QString other = otherFileSystem(dir.path());
            if (other.isEmpty())
                QSKIP("no second file system here");
            elsewhere = std::make_unique<QTemporaryDir>(other + QStringLiteral("/kavori-test-XXXXXX"));
            QVERIFY(elsewhere->isValid());
            earlierParent = elsewhere->path();
        }
        // Lays both folders afresh; the data folder and its documents exist, so the documents
        // move one by one (or are copied across).
        QMap<QString, QByteArray> expected;
        const auto lay = [&](const QString& earlier, const QString& into) {
            expected = layEarlierFolder(earlier, 400);
            writeFile(QDir(into).filePath(QStringLiteral("session.vault")), "sealed");
            writeFile(QDir(into).filePath(QStringLiteral("documents/notes.md")), "# Notes");
            expected.insert(QStringLiteral("session.vault"), "sealed");
            expected.insert(QStringLiteral("documents/notes.md"), "# Notes");
        };
        const auto startMover = [](QProcess& mover, const QString& earlier, const QString& into) {
            mover.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--adopt"), earlier, into });
            // Waited for until it has begun: its start alone takes longer than the move.
            return mover.waitForStarted() && mover.waitForReadyRead(10000);
        };

        // Kills land within the time one whole move takes on this machine: a fixed window is
        // all after the move on a fast machine, all before it on a slow one.
        int longestWaitMs = 0;
        {
            const QString earlier = QDir(earlierParent).filePath(QStringLiteral("timing-from"));
            const QString into = dir.filePath(QStringLiteral("timing-into"));
            lay(earlier, into);
            QProcess timed;
            QVERIFY(startMover(timed, earlier, into));
            QElapsedTimer moving;
            moving.start();
            QVERIFY(timed.waitForFinished(60000));
            longestWaitMs = int(moving.elapsed() * 3 / 4);
            QVERIFY(!QFileInfo::exists(earlier));
        }

        // A busy machine may still finish a move before its kill; such a move is laid again,
        // so that kills in the middle are what is checked.
        int cutShort = 0;
        for (int attempt = 0; attempt < 10 && cutShort == 0; ++attempt) {
            const QString earlier = QDir(earlierParent).filePath(QStringLiteral("KavoriMac-%1").arg(attempt));
            const QString into = dir.filePath(QStringLiteral("Kavori-%1").arg(attempt));
            lay(earlier, into);
            const auto checkNothingLost = [&] {
                QMap<QString, QByteArray> seen = filesUnder(into);
                const QMap<QString, QByteArray> left = filesUnder(earlier);
                for (auto it = left.begin(); it != left.end(); ++it) {
                    // A whole copy may stand on both sides until its original is removed.
                    if (seen.contains(it.key()))
                        QCOMPARE(seen.value(it.key()), it.value());
                    seen.insert(it.key(), it.value());
                }
                for (auto it = seen.begin(); it != seen.end(); ++it) {
                    if (!expected.contains(it.key()))
                        QVERIFY2(it.key().contains(u".kavori-adopting") || it.key().contains(u".tmp"),
                            qPrintable(it.key())); // only partial copies are extra
                }
                for (auto it = expected.begin(); it != expected.end(); ++it)
                    QCOMPARE(seen.value(it.key()), it.value());
            };

            for (int round = 0; round < 30 && QFileInfo::exists(earlier); ++round) {
                QProcess mover;
                QVERIFY(startMover(mover, earlier, into));
                QTest::qSleep(int(QRandomGenerator::global()->bounded(0, longestWaitMs + 1)));
                mover.kill();
                mover.waitForFinished();
                if (mover.exitStatus() == QProcess::CrashExit)
                    ++cutShort;
                checkNothingLost();
            }
            const dataFolder::Adoption last = dataFolder::adoptEarlierFolder(earlier, into);
            QCOMPARE(last.keptBack, QStringList());
            QCOMPARE(filesUnder(into), expected);
            QVERIFY(!QFileInfo::exists(earlier));
        }
        QVERIFY(cutShort > 0);
    }

    // A copy across file systems that meets a full disk keeps the original and leaves no part.
    void aFullDiskKeepsTheEarlierFile()
    {
        TempDir dir;
        const QString other = otherFileSystem(dir.path());
        if (other.isEmpty())
            QSKIP("no second file system here");
        QTemporaryDir elsewhere(other + QStringLiteral("/kavori-test-XXXXXX"));
        QVERIFY(elsewhere.isValid());
        const QString earlier = elsewhere.filePath(QStringLiteral("KavoriMac"));
        const QString into = dir.filePath(QStringLiteral("Kavori"));
        const QMap<QString, QByteArray> laid = layEarlierFolder(earlier, 1);
        const QByteArray big(256 * 1024, 'w');
        writeFile(QDir(earlier).filePath(QStringLiteral("workspace.json")), big);
        dir.write(QStringLiteral("Kavori/session.vault"), "sealed");

        dataFolder::Adoption adoption;
        {
            FileSizeLimit full(64 * 1024);
            QVERIFY(full.isActive());
            adoption = dataFolder::adoptEarlierFolder(earlier, into);
        }
        QVERIFY(adoption.keptBack.contains(QStringLiteral("workspace.json")));
        QCOMPARE(TempDir::read(QDir(earlier).filePath(QStringLiteral("workspace.json"))), big);
        QVERIFY(!QFileInfo::exists(QDir(into).filePath(QStringLiteral("workspace.json"))));
        for (const QString& name : filesUnder(into).keys())
            QVERIFY2(!name.contains(u".kavori-adopting"), qPrintable(name));

        // With room again, the next start finishes the move.
        QCOMPARE(dataFolder::adoptEarlierFolder(earlier, into).keptBack, QStringList());
        QCOMPARE(TempDir::read(QDir(into).filePath(QStringLiteral("workspace.json"))), big);
        QCOMPARE(TempDir::read(QDir(into).filePath(QStringLiteral("documents/file-0.pdf"))),
            laid.value(QStringLiteral("documents/file-0.pdf")));
        QVERIFY(!QFileInfo::exists(earlier));
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The mover the kill test starts and kills: one move, as a start of the app makes it.
    if (argc == 4 && qstrcmp(argv[1], "--adopt") == 0) {
        std::fputs("moving\n", stdout);
        std::fflush(stdout);
        dataFolder::adoptEarlierFolder(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
        return 0;
    }
    TestDataFolder test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "TestDataFolder.moc"
