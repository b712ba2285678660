/*
 * Builds install folders in a temporary directory, runs the installSwap functions and the
 * command-line helper on them, and checks what is left on disk. The data functions name a starting
 * state and the expected outcome; the test of the same name builds that state with makeFolder or
 * test::makeAppFolder, makes the call and compares. A folder is recognised by the text of its
 * version.txt, which versionOf reads back, so "old" and "new" show which copy ended up at which
 * path. No state passes between rows, as each one works in its own TempDir.
 */
#include "UpdateTestSupport.h"
#include "core/updater/InstallSwap.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

using namespace kavori;

// The install swap and its repair on real folders: every state a swap cut short can leave.
class TestInstallSwap : public QObject {
    Q_OBJECT

    static QByteArray versionOf(const QString& install)
    {
        // Rows without an install at the path expect an empty array here, so a missing version.txt
        // has to read as empty.
        return test::readAll(install + QStringLiteral("/share/kavori/version.txt"));
    }

    // The folders a test puts beside "kavori", by suffix: "" is the install path itself.
    // A value names the version of a whole install, "empty" an empty folder, "partial" a copy cut
    // short (no marker), "other" a folder that is no install.
    static bool makeFolder(const QString& path, const QString& what)
    {
        if (what == QLatin1String("empty"))
            return QDir().mkpath(path);
        // Both kinds get a version.txt holding their own name and nothing else, so "someone else's
        // folder" can later be recognised by the text "other".
        if (what == QLatin1String("partial") || what == QLatin1String("other")) {
            if (!QDir().mkpath(path + QStringLiteral("/share/kavori")))
                return false;
            QFile f(path + QStringLiteral("/share/kavori/version.txt"));
            // The bytes may still sit in QFile's buffer at this point; the destructor flushes and
            // closes the file on return.
            return f.open(QIODevice::WriteOnly) && f.write(what.toUtf8()) > 0;
        }
        return test::makeAppFolder(path, what);
    }

private Q_SLOTS:
    void replacePutsTheNewInstallInPlace_data()
    {
        // Naming the method makes the rename path run even on a system where the exchange would
        // succeed.
        QTest::addColumn<installSwap::Method>("method");
        QTest::newRow("exchange") << installSwap::Method::exchange;
        QTest::newRow("renames") << installSwap::Method::renames;
    }
    void replacePutsTheNewInstallInPlace()
    {
        QFETCH(installSwap::Method, method);
        test::TempDir dir;
        // The space and the apostrophe are there to catch path handling that splits or quotes
        // wrongly.
        const QString target = dir.filePath(QStringLiteral("Ana's Apps/kavori"));
        QVERIFY(test::makeAppFolder(target, QStringLiteral("old")));
        QVERIFY(test::makeAppFolder(installSwap::freshPath(target), QStringLiteral("new")));

        // std::nullopt means success; a refused swap returns the reason as text instead.
        QCOMPARE(installSwap::replace(installSwap::freshPath(target), target, installSwap::backupPath(target), method),
            std::nullopt);
        QCOMPARE(versionOf(target), QByteArray("new"));
        QCOMPARE(versionOf(installSwap::backupPath(target)), QByteArray("old"));
        QVERIFY(!QFileInfo::exists(installSwap::freshPath(target)));
    }

    void replaceRefusesWithoutTouchingTheInstall_data()
    {
        QTest::addColumn<QString>("fresh");
        QTest::addColumn<QString>("backup");
        // A null QString in either column means that folder is not created.
        QTest::newRow("fresh copy cut short") << "partial" << QString();
        QTest::newRow("fresh missing") << QString() << QString();
        // The fresh copy is whole in this row, so the occupied backup path is the sole reason to
        // refuse.
        QTest::newRow("backup in the way") << "new"
                                           << "other";
    }
    void replaceRefusesWithoutTouchingTheInstall()
    {
        QFETCH(QString, fresh);
        QFETCH(QString, backup);
        test::TempDir dir;
        const QString target = dir.filePath(QStringLiteral("kavori"));
        QVERIFY(test::makeAppFolder(target, QStringLiteral("old")));
        if (!fresh.isEmpty())
            QVERIFY(makeFolder(installSwap::freshPath(target), fresh));
        if (!backup.isEmpty())
            QVERIFY(makeFolder(installSwap::backupPath(target), backup));

        const std::optional<QString> failed
            = installSwap::replace(installSwap::freshPath(target), target, installSwap::backupPath(target));
        QVERIFY(failed.has_value());
        QVERIFY(!failed->isEmpty());
        QCOMPARE(versionOf(target), QByteArray("old"));
        // The version text would still match if the install had lost its marker, so wholeness is
        // checked as well.
        QVERIFY(installSwap::isWholeInstall(target));
    }

    // Each row is a state a kill can leave beside (or instead of) the install; repair() must leave
    // a whole install where one can be had, and never replace a folder that holds anything.
    void repairMendsASwapCutShort_data()
    {
        // The first three columns are makeFolder states, an empty string meaning absent. "whole"
        // is both the expected return value of repair() and the expected state of the target, and
        // "version" is what its version.txt must read afterwards.
        QTest::addColumn<QString>("install");
        QTest::addColumn<QString>("fresh");
        QTest::addColumn<QString>("backup");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<QByteArray>("version");
        // The install has gone to the backup path and the fresh copy has not moved in yet. With
        // two whole copies to choose from, the new one wins.
        QTest::newRow("killed between the fallback's renames") << QString() << "new"
                                                               << "old" << true << QByteArray("new");
        QTest::newRow("install path left an empty folder") << "empty"
                                                           << "new"
                                                           << "old" << true << QByteArray("new");
        QTest::newRow("only the replaced install left") << QString() << QString() << "old" << true << QByteArray("old");
        QTest::newRow("empty folder and the replaced install")
            << "empty" << QString() << "old" << true << QByteArray("old");
        // The partial copy has no marker, so repair passes over it and brings the backup back.
        QTest::newRow("fresh copy not whole") << QString() << "partial"
                                              << "old" << true << QByteArray("old");
        // A whole install at the target is kept, although another whole copy lies at the fresh
        // path.
        QTest::newRow("install in place") << "new"
                                          << "old" << QString() << true << QByteArray("new");
        QTest::newRow("nothing to bring back") << QString() << "partial" << QString() << false << QByteArray();
        // Whole copies lie on both sides, yet the target holds foreign content, so repair reports
        // false and moves nothing in.
        QTest::newRow("someone else's folder") << "other"
                                               << "new"
                                               << "old" << false << QByteArray("other");
    }
    void repairMendsASwapCutShort()
    {
        QFETCH(QString, install);
        QFETCH(QString, fresh);
        QFETCH(QString, backup);
        QFETCH(bool, whole);
        QFETCH(QByteArray, version);
        test::TempDir dir;
        const QString target = dir.filePath(QStringLiteral("kavori"));
        if (!install.isEmpty())
            QVERIFY(makeFolder(target, install));
        if (!fresh.isEmpty())
            QVERIFY(makeFolder(installSwap::freshPath(target), fresh));
        if (!backup.isEmpty())
            QVERIFY(makeFolder(installSwap::backupPath(target), backup));

        // The return value and the disk are checked separately, so repair cannot report a success
        // it did not achieve.
        QCOMPARE(installSwap::repair(target), whole);
        QCOMPARE(installSwap::isWholeInstall(target), whole);
        QCOMPARE(versionOf(target), version);
        if (install == QLatin1String("other")) // left exactly as it was
            QVERIFY(installSwap::isWholeInstall(installSwap::freshPath(target)));
    }

    // What a start does beside its own install: the copy in progress and the ".new" folder go,
    // the install, the replaced install (its own rule) and unrelated neighbours stay.
    void leftoversGoOnlyBesideAWholeInstall_data()
    {
        QTest::addColumn<bool>("installWhole");
        QTest::addColumn<bool>("removed");
        QTest::newRow("beside an install") << true << true;
        QTest::newRow("beside a folder that is no install") << false << false;
    }
    void leftoversGoOnlyBesideAWholeInstall()
    {
        QFETCH(bool, installWhole);
        QFETCH(bool, removed);
        test::TempDir dir;
        const QString target = dir.filePath(QStringLiteral("kavori"));
        QVERIFY(makeFolder(target, installWhole ? QStringLiteral("new") : QStringLiteral("other")));
        QVERIFY(makeFolder(installSwap::freshPath(target), QStringLiteral("old")));
        QVERIFY(makeFolder(installSwap::partialPath(target), QStringLiteral("partial")));
        QVERIFY(makeFolder(installSwap::backupPath(target), QStringLiteral("old")));
        // Shares the "kavori" prefix with the real leftovers, so a removal by prefix would be
        // noticed.
        QVERIFY(makeFolder(dir.filePath(QStringLiteral("kavori-notes")), QStringLiteral("other")));

        QCOMPARE(installSwap::removeLeftovers(target), removed);
        QCOMPARE(QFileInfo::exists(installSwap::freshPath(target)), !removed);
        QCOMPARE(QFileInfo::exists(installSwap::partialPath(target)), !removed);
        // The backup stays in both rows, even beside a whole install.
        QVERIFY(QFileInfo::exists(installSwap::backupPath(target)));
        QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("kavori-notes/share/kavori/version.txt"))));
        QVERIFY(QFileInfo::exists(target + QStringLiteral("/share/kavori/version.txt")));
    }

    // The helper the install script and scripts/install.sh run.
    void helperCommandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("version");
        // The names are relative and resolve against the helper's working directory. Exit code 0
        // means done, 1 refused or nothing to repair, 2 a command it does not know.
        QTest::newRow("swap") << QStringList { "swap", "kavori.new", "kavori", "kavori.old" } << 0 << QByteArray("new");
        // The source has no marker, and the whole kavori.new beside it must not be taken in its
        // place.
        QTest::newRow("swap refused") << QStringList { "swap", "kavori.partial", "kavori", "kavori.old" } << 1
                                      << QByteArray("old");
        QTest::newRow("repair of an install in place") << QStringList { "repair", "kavori" } << 0 << QByteArray("old");
        QTest::newRow("repair with nothing to bring back")
            << QStringList { "repair", "elsewhere" } << 1 << QByteArray("old");
        QTest::newRow("unknown command") << QStringList { "exchange", "a", "b" } << 2 << QByteArray("old");
    }
    void helperCommandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, version);
        test::TempDir dir;
        QVERIFY(test::makeAppFolder(dir.filePath(QStringLiteral("kavori")), QStringLiteral("old")));
        QVERIFY(test::makeAppFolder(dir.filePath(QStringLiteral("kavori.new")), QStringLiteral("new")));
        QVERIFY(makeFolder(dir.filePath(QStringLiteral("kavori.partial")), QStringLiteral("partial")));
        QProcess helper;
        helper.setWorkingDirectory(dir.path());
        helper.start(QStringLiteral(KAVORI_INSTALL_SWAP), arguments);
        // Also false when the helper could not be started, so a wrong path fails here and not at
        // the exit code.
        QVERIFY(helper.waitForFinished(10000));
        QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
        QCOMPARE(helper.exitCode(), exitCode);
        // The helper is silent on standard error when it succeeds and has to say something when it
        // fails.
        QCOMPARE(helper.readAllStandardError().isEmpty(), exitCode == 0);
        QCOMPARE(versionOf(dir.filePath(QStringLiteral("kavori"))), version);
    }
};

// Runs on a QCoreApplication without a display; the moc include below is needed because the
// Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestInstallSwap)
#include "TestInstallSwap.moc"
