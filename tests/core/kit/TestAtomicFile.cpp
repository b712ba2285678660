#include "core/kit/AtomicFile.h"
#include "tests/support/FailingDevice.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <sys/stat.h>

using namespace kavori;
using kavori::test::FileSizeLimit;
using kavori::test::TempDir;

namespace {

QStringList filesIn(const QString& dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

constexpr QFile::Permissions userBits = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;

} // namespace

class TestAtomicFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void writesAndReplacesWhole_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::newRow("new file") << false;
        QTest::newRow("replaces a file") << true;
    }

    void writesAndReplacesWhole()
    {
        QFETCH(bool, existing);
        TempDir dir;
        const QString path = dir.filePath(QStringLiteral("file.json"));
        if (existing)
            dir.write(QStringLiteral("file.json"), "old content that is longer than the new one");
        QCOMPARE(AtomicFile::write(path, { "{\"a\":", "1}" }), std::nullopt);
        QCOMPARE(TempDir::read(path), QByteArray("{\"a\":1}"));
        QCOMPARE(filesIn(dir.path()), QStringList { QStringLiteral("file.json") });
    }

    // A disk that fills up part-way (the file-size limit stands for it) leaves the old file as it
    // was and no temporary behind, and the failure is reported, never taken for success.
    void fullDiskKeepsTheOldFile_data()
    {
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<qint64>("size");
        QTest::newRow("nothing fits") << qint64(0) << qint64(1000);
        QTest::newRow("half fits") << qint64(500) << qint64(1000);
        QTest::newRow("all but the last byte") << qint64(99'999) << qint64(100'000);
        QTest::newRow("large file cut off") << qint64(1 << 20) << qint64(3 << 20);
    }

    void fullDiskKeepsTheOldFile()
    {
        QFETCH(qint64, limit);
        QFETCH(qint64, size);
        TempDir dir;
        const QString path = dir.write(QStringLiteral("file.json"), "old");
        const QByteArray bytes(size, 'x');
        std::optional<QString> error;
        {
            FileSizeLimit full(limit);
            QVERIFY(full.isActive());
            error = AtomicFile::write(path, { bytes });
        }
        QVERIFY(error);
        QVERIFY(!error->isEmpty());
        QCOMPARE(TempDir::read(path), QByteArray("old"));
        QCOMPARE(filesIn(dir.path()), QStringList { QStringLiteral("file.json") });
        // Room again: the next write goes through.
        QCOMPARE(AtomicFile::write(path, { bytes }), std::nullopt);
        QCOMPARE(TempDir::read(path), bytes);
    }

    void failedWriteThroughADeviceKeepsTheOldFile()
    {
        TempDir dir;
        const QString path = dir.write(QStringLiteral("file.json"), "old");
        AtomicFile file(path);
        QVERIFY(file.open());
        test::FailingDevice device(3);
        device.open(QIODevice::WriteOnly);
        QVERIFY(!file.write(&device, "0123456789"));
        QVERIFY(!file.errorString().isEmpty());
        QVERIFY(!file.commit());
        QCOMPARE(TempDir::read(path), QByteArray("old"));
        QCOMPARE(filesIn(dir.path()), QStringList { QStringLiteral("file.json") });
    }

    void cancelledOrDroppedFileLeavesNothing()
    {
        TempDir dir;
        const QString path = dir.write(QStringLiteral("file.json"), "old");
        {
            AtomicFile file(path);
            QVERIFY(file.open());
            QVERIFY(file.write("new"));
        } // never committed
        QCOMPARE(TempDir::read(path), QByteArray("old"));
        QCOMPARE(filesIn(dir.path()), QStringList { QStringLiteral("file.json") });
    }

    // A file holding secrets is never readable by others, not even while it is being written.
    void ownerOnlyFromTheFirstByte()
    {
        TempDir dir;
        const QString path = dir.filePath(QStringLiteral("session.vault"));
        const mode_t previousMask = umask(0);
        AtomicFile file(path, AtomicFile::Access::ownerOnly);
        const bool opened = file.open();
        umask(previousMask);
        QVERIFY(opened);
        const QStringList names = filesIn(dir.path());
        QCOMPARE(names.size(), 1);
        QCOMPARE(QFileInfo(dir.filePath(names[0])).permissions() & ~userBits, QFile::ReadOwner | QFile::WriteOwner);
        QVERIFY(file.write("secret"));
        QVERIFY(file.commit());
        QCOMPARE(QFileInfo(path).permissions() & ~userBits, QFile::ReadOwner | QFile::WriteOwner);
    }

    // A replacement keeps the permissions the user gave the file.
    void normalFileKeepsItsPermissions()
    {
        TempDir dir;
        const QString path = dir.write(QStringLiteral("export.csv"), "old");
        const QFile::Permissions given = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
        QVERIFY(QFile::setPermissions(path, given));
        QCOMPARE(AtomicFile::write(path, { "new" }), std::nullopt);
        QCOMPARE(QFileInfo(path).permissions() & ~userBits, given);
    }

    // Saving through a link replaces the file it points to and keeps the link.
    void savingThroughALinkKeepsTheLink()
    {
        TempDir dir;
        const QString target = dir.write(QStringLiteral("real.json"), "old");
        const QString link = dir.filePath(QStringLiteral("link.json"));
        QVERIFY(QFile::link(target, link));
        QCOMPARE(AtomicFile::write(link, { "new" }), std::nullopt);
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(TempDir::read(target), QByteArray("new"));
    }

    void staleTemporariesOfThatFileOnlyAreRemoved()
    {
        TempDir dir;
        const QString path = dir.write(QStringLiteral("workspace.json"), "{}");
        dir.write(QStringLiteral("workspace.json.saving-abc"), "{");
        dir.write(QStringLiteral("workspace.json.saving-"), "{");
        dir.write(QStringLiteral("workspace.json.damaged-1"), "{");
        dir.write(QStringLiteral("other.json.saving-abc"), "{");
        AtomicFile::removeStaleTemporaries(path);
        QCOMPARE(filesIn(dir.path()),
            (QStringList { QStringLiteral("other.json.saving-abc"), QStringLiteral("workspace.json"),
                QStringLiteral("workspace.json.damaged-1") }));
    }

    void ownerOnlyFolderCreatesEveryMissingLevel()
    {
        TempDir dir;
        const QString deep = dir.filePath(QStringLiteral("a/b/c"));
        const mode_t previousMask = umask(0);
        const bool made = AtomicFile::makeOwnerOnlyFolder(deep);
        umask(previousMask);
        QVERIFY(made);
        for (const QString& level : { QStringLiteral("a"), QStringLiteral("a/b"), QStringLiteral("a/b/c") })
            QCOMPARE(QFileInfo(dir.filePath(level)).permissions() & ~userBits,
                QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // A folder that is already there keeps its permissions.
        QVERIFY(AtomicFile::makeOwnerOnlyFolder(dir.path()));
        QVERIFY(!AtomicFile::makeOwnerOnlyFolder(dir.write(QStringLiteral("plain"), "x")));
    }
};

QTEST_GUILESS_MAIN(TestAtomicFile)
#include "TestAtomicFile.moc"
