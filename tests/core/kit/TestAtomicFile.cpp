#include "core/kit/AtomicFile.h"
#include "core/kit/HeldFileWriter.h"
#include "tests/support/FailingDevice.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <mutex>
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

// The writes a HeldFileWriter makes: what each wrote and whether on the test's own thread, how
// many ran at once at most. Each write takes `slow` (a busy disk) and fails while `failing` is set.
struct WriteLog {
    struct Write {
        QByteArray bytes;
        bool onMainThread = false;
    };
    std::mutex mutex;
    std::vector<Write> writes;
    std::atomic<int> running { 0 };
    std::atomic<int> mostAtOnce { 0 };
    std::atomic<bool> failing { false };
    std::chrono::milliseconds slow { 0 };

    HeldFileWriter::Write write()
    {
        return [this](const QString& path, const QByteArray& bytes) -> std::optional<QString> {
            const int now = ++running;
            for (int most = mostAtOnce; now > most && !mostAtOnce.compare_exchange_weak(most, now);) { }
            QThread::msleep(ulong(slow.count()));
            {
                const std::lock_guard lock(mutex);
                writes.push_back({ bytes, QThread::currentThread() == QCoreApplication::instance()->thread() });
            }
            std::optional<QString> error;
            if (failing)
                error = QStringLiteral("No space left on device");
            else
                error = AtomicFile::write(path, { bytes });
            --running;
            return error;
        };
    }

    QList<QByteArray> written()
    {
        const std::lock_guard lock(mutex);
        QList<QByteArray> all;
        for (const Write& w : writes)
            all << w.bytes;
        return all;
    }

    int onMainThread()
    {
        const std::lock_guard lock(mutex);
        return int(std::count_if(writes.begin(), writes.end(), [](const Write& w) { return w.onMainThread; }));
    }
};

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

    // Bytes that keep changing are held: none is written while they change, the newest is written
    // once they rest, off the thread that holds them.
    void heldBytesAreWrittenOnceTheyRestOffTheHoldingThread()
    {
        TempDir dir;
        const QString path = dir.filePath(QStringLiteral("index.json"));
        kavori::test::FakeClock clock;
        WriteLog log;
        HeldFileWriter writer(path, clock, std::chrono::milliseconds(1000), log.write());
        QSignalSpy written(&writer, &HeldFileWriter::written);
        for (int page = 1; page <= 30; ++page) {
            writer.hold(QByteArray::number(page));
            clock.advance(std::chrono::milliseconds(100));
        }
        QCoreApplication::processEvents();
        QVERIFY(log.written().isEmpty());
        QVERIFY(writer.hasUnwritten());
        clock.advance(std::chrono::milliseconds(900));
        QTRY_COMPARE(written.count(), 1);
        QCOMPARE(written.front().front().toString(), QString());
        QCOMPARE(log.written(), QList<QByteArray> { "30" });
        QCOMPARE(log.onMainThread(), 0);
        QCOMPARE(TempDir::read(path), QByteArray("30"));
        QVERIFY(!writer.hasUnwritten());
    }

    // release(): what is held is written now, still off the holding thread. finish(): written on
    // the holding thread, which waits for it; so does the writer's end.
    void releaseWritesNowAndFinishWaits()
    {
        TempDir dir;
        const QString path = dir.filePath(QStringLiteral("index.json"));
        kavori::test::FakeClock clock;
        WriteLog log;
        log.slow = std::chrono::milliseconds(50);
        {
            HeldFileWriter writer(path, clock, std::chrono::milliseconds(1000), log.write());
            writer.hold("released");
            writer.release();
            QTRY_VERIFY(!writer.hasUnwritten());
            QCOMPARE(TempDir::read(path), QByteArray("released"));
            QCOMPARE(log.onMainThread(), 0);

            writer.hold("finished");
            writer.finish();
            QCOMPARE(TempDir::read(path), QByteArray("finished"));
            QVERIFY(!writer.hasUnwritten());

            // Being written off the thread when the writer goes: its end waits for it.
            writer.hold("at the end");
            writer.release();
        }
        QCOMPARE(TempDir::read(path), QByteArray("at the end"));
        QCOMPARE(log.written(), (QList<QByteArray> { "released", "finished", "at the end" }));
        QCOMPARE(clock.pendingCount(), 0);
    }

    // One write at a time, in the order held: a write now waits for the one under way and takes
    // the place of what is held; the newest bytes are the file's.
    void writesKeepTheirOrderOneAtATime()
    {
        TempDir dir;
        const QString path = dir.filePath(QStringLiteral("index.json"));
        kavori::test::FakeClock clock;
        WriteLog log;
        log.slow = std::chrono::milliseconds(40);
        HeldFileWriter writer(path, clock, std::chrono::milliseconds(1000), log.write());
        writer.hold("1");
        writer.release();
        writer.hold("2"); // held while 1 is written
        writer.release();
        QCOMPARE(writer.writeNow("3"), std::nullopt);
        QCOMPARE(TempDir::read(path), QByteArray("3"));
        writer.hold("4");
        writer.release();
        writer.hold("5");
        writer.release();
        writer.hold("6");
        clock.advance(std::chrono::milliseconds(1000));
        QTRY_VERIFY(!writer.hasUnwritten());
        QCOMPARE(TempDir::read(path), QByteArray("6"));
        const QList<QByteArray> order = log.written();
        QCOMPARE(order.mid(0, 2), (QList<QByteArray> { "1", "3" }));
        QCOMPARE(order.back(), QByteArray("6"));
        QVERIFY(std::is_sorted(order.begin(), order.end()));
        QCOMPARE(log.mostAtOnce.load(), 1);
        QCOMPARE(log.onMainThread(), 1); // writeNow's own
    }

    // A write that fails is told and its bytes stay owed: not tried again at once, but at the
    // next release or the end, unless newer bytes take their place.
    void aFailedWriteStaysOwed()
    {
        TempDir dir;
        const QString path = dir.filePath(QStringLiteral("index.json"));
        kavori::test::FakeClock clock;
        WriteLog log;
        log.failing = true;
        {
            HeldFileWriter writer(path, clock, std::chrono::milliseconds(1000), log.write());
            QSignalSpy written(&writer, &HeldFileWriter::written);
            writer.hold("kept");
            clock.advance(std::chrono::milliseconds(1000));
            QTRY_COMPARE(written.count(), 1);
            QCOMPARE(written.front().front().toString(), QStringLiteral("No space left on device"));
            QVERIFY(writer.hasUnwritten());
            clock.advance(std::chrono::milliseconds(5000));
            QTest::qWait(50);
            QCOMPARE(log.written().size(), 1);
            QVERIFY(!QFileInfo::exists(path));

            log.failing = false;
            QVERIFY(writer.writeNow("whole") == std::nullopt);
            QVERIFY(!writer.hasUnwritten()); // written over by newer bytes
            log.failing = true;
            writer.hold("owed");
            writer.release();
            QTRY_COMPARE(written.count(), 2);
            log.failing = false;
        }
        QCOMPARE(TempDir::read(path), QByteArray("owed"));
    }
};

QTEST_GUILESS_MAIN(TestAtomicFile)
#include "TestAtomicFile.moc"
