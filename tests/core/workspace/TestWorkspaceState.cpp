/*
 * Drives Workspace with a FakeClock and checks what its getters, setters, signals and callbacks
 * report. Tests that need a file point it at a path inside a TempDir, some after writing an
 * encoded snapshot there; the others pass no path and stay in memory. Qt Test feeds rows from a
 * _data slot to the slot of the same name. Saves complete apart from the call that asks for them,
 * so waitForSaves() comes before a test counts writes or reads a saved file back.
 */
#include "WorkspaceFileFixtures.h"

using namespace kavori;
using namespace kavori::test::workspacefile;
using kavori::test::FakeClock;
using kavori::test::TempDir;

// The workspace's tracked fields, preferences and held saves.
class TestWorkspaceState : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once before the test slots, and a failed check here keeps them from
    // running.
    void initTestCase()
    {
        // Keep the standard locations inside a private folder for the whole run.
        QVERIFY(m_home.isValid());
        qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toLocal8Bit());
    }

    // The turning point is max / 60 = 153722867280912930 minutes, which gives 9223372036854775800
    // seconds, 7 below the largest qint64. One minute more no longer fits, so the result stays at
    // the maximum; the smallest value likewise stays at the minimum.
    void storedFocusMinutesAreConvertedWithoutOverflow_data()
    {
        QTest::addColumn<qint64>("minutes");
        QTest::addColumn<qint64>("seconds");
        constexpr qint64 max = std::numeric_limits<qint64>::max();
        constexpr qint64 min = std::numeric_limits<qint64>::min();
        QTest::newRow("zero") << qint64(0) << qint64(0);
        QTest::newRow("negative") << qint64(-3) << qint64(-180);
        QTest::newRow("largest exact") << max / 60 << (max / 60) * 60;
        QTest::newRow("one past") << max / 60 + 1 << max;
        QTest::newRow("largest") << max << max;
        QTest::newRow("smallest") << min << min;
    }

    void storedFocusMinutesAreConvertedWithoutOverflow()
    {
        QFETCH(qint64, minutes);
        QFETCH(qint64, seconds);
        TempDir dir;
        FakeClock clock;
        WorkspaceSnapshot s = defaultSnapshot();
        s.focusMinutes = minutes;
        const QString path = dir.write(QStringLiteral("workspace.json"), encoded(s));
        Workspace ws(path, clock);
        // The stored minutes come back as they were, even when they are too large; the limit
        // applies to the seconds derived from them.
        QCOMPARE(ws.data().focusMinutes, minutes);
        QCOMPARE(ws.durationSeconds(), seconds);
        QCOMPARE(ws.remainingSeconds(), seconds);
    }

    // The two lists run in parallel, one entry per task. A task without a due day counts as
    // today's, and so does an overdue one: offsets 1 and -2 skip the first task and select index
    // 1.
    void activeTaskIsTheFirstOpenTodayTask_data()
    {
        QTest::addColumn<QList<int>>("completed"); // 1 = done, per task
        QTest::addColumn<QList<int>>("dueOffset"); // days from today; 99 = no due day
        QTest::addColumn<int>("expected"); // index of the selected task, -1 = none
        QTest::newRow("no tasks") << QList<int> {} << QList<int> {} << -1;
        QTest::newRow("first done, second open") << QList<int> { 1, 0 } << QList<int> { 99, 99 } << 1;
        QTest::newRow("all done") << QList<int> { 1, 1 } << QList<int> { 0, 99 } << -1;
        QTest::newRow("only later tasks") << QList<int> { 0, 0 } << QList<int> { 1, 30 } << -1;
        QTest::newRow("later skipped, overdue taken") << QList<int> { 0, 0 } << QList<int> { 1, -2 } << 1;
        QTest::newRow("due today") << QList<int> { 0 } << QList<int> { 0 } << 0;
    }

    void activeTaskIsTheFirstOpenTodayTask()
    {
        QFETCH(QList<int>, completed);
        QFETCH(QList<int>, dueOffset);
        QFETCH(int, expected);
        TempDir dir;
        // Late evening in local time: an hour or more west of UTC, the UTC date is already 6
        // March, so the check of the key passes there only if days are taken in local time.
        FakeClock clock(Instant::fromDateTime(QDateTime(QDate(2025, 3, 5), QTime(23, 30))));
        const QString today = daykey::fromInstant(clock.now());
        QCOMPARE(today, QStringLiteral("2025-03-05"));
        WorkspaceSnapshot s = defaultSnapshot();
        for (qsizetype i = 0; i < completed.size(); ++i) {
            const int offset = dueOffset.at(i);
            s.tasks.push_back(task(QStringLiteral("T%1").arg(i), completed.at(i) == 1,
                offset == 99 ? std::nullopt : daykey::addingDays(today, offset)));
        }
        const QString path = dir.write(QStringLiteral("workspace.json"), encoded(s));
        Workspace ws(path, clock);
        // The index is used only when it is not negative, since -1 turned into a size_t would be
        // far out of range.
        QCOMPARE(ws.activeTaskID(), expected < 0 ? std::nullopt : std::optional(s.tasks.at(size_t(expected)).id));
    }

    // The snapshot's field is optional while conflicts() gives a plain list, so this needs a
    // fixture that has the field set.
    void conflictsComeFromTheSnapshot()
    {
        TempDir dir;
        FakeClock clock;
        const WorkspaceSnapshot s = fullSnapshot();
        const QString path = dir.write(QStringLiteral("workspace.json"), encoded(s));
        Workspace ws(path, clock);
        QCOMPARE(ws.conflicts(), *s.conflicts);
    }

    void persistSignalsQueuedWritesOnly()
    {
        TempDir dir;
        FakeClock clock;
        // Run once with a file and once without, because the callback must not depend on there
        // being anywhere to save.
        for (const std::optional<QString>& path :
            { std::optional(dir.filePath(QStringLiteral("w.json"))), std::optional<QString>() }) {
            Workspace ws(path, clock);
            int calls = 0;
            ws.onPendingChanged = [&] { ++calls; };
            ws.persist();
            ws.waitForSaves();
            QCOMPARE(calls, 0);
            ws.editData([](WorkspaceSnapshot& d) {
                d.pending.push_back({ newUuid(), PendingWriteKind::saveSession });
            });
            // An edit alone neither saves nor calls back; the persist() that follows does.
            QCOMPARE(calls, 0);
            ws.persist();
            ws.waitForSaves();
            QCOMPARE(calls, 1);
            ws.setSelectedThemeMode(ThemeMode::dark); // a preference save signals too
            // Checked without waiting for the save, so the callback has to come from within the
            // setter.
            QCOMPARE(calls, 2);
        }
        // The round without a path must leave nothing behind.
        QCOMPARE(filesIn(dir.path()), QStringList { QStringLiteral("w.json") });
    }

    void settersNotifyOnlyOnChange()
    {
        FakeClock clock;
        Workspace ws(std::nullopt, clock);
        QSignalSpy active(&ws, &Workspace::activeTaskIDChanged);
        QSignalSpy running(&ws, &Workspace::runningChanged);
        QSignalSpy remaining(&ws, &Workspace::remainingSecondsChanged);
        QSignalSpy draft(&ws, &Workspace::completedDraftChanged);
        QSignalSpy data(&ws, &Workspace::dataChanged);

        ws.setActiveTaskID(std::nullopt);
        ws.setRunning(false);
        // 1500 seconds is what a fresh workspace already shows, so this counts as no change.
        ws.setRemainingSeconds(1500);
        ws.setCompletedDraft(std::nullopt);
        ws.setData(ws.data());
        QCOMPARE(active.count() + running.count() + remaining.count() + draft.count() + data.count(), 0);

        const QUuid id = newUuid();
        ws.setActiveTaskID(id);
        ws.setActiveTaskID(id);
        ws.setRunning(true);
        ws.setRemainingSeconds(1499);
        CompletedRoundDraft d { Instant { 1 }, Instant { 2 }, 1, std::nullopt, QStringLiteral("Read"), QString() };
        ws.setCompletedDraft(d);
        ws.setCompletedDraft(d);
        d.note = QStringLiteral("went well");
        ws.setCompletedDraft(d);
        QCOMPARE(active.count(), 1);
        QCOMPARE(running.count(), 1);
        QCOMPARE(remaining.count(), 1);
        // One for the first draft and one for the changed note; setting an equal draft again adds
        // nothing.
        QCOMPARE(draft.count(), 2);

        WorkspaceSnapshot changed = ws.data();
        changed.noteToSelf = QStringLiteral("hi");
        ws.setData(changed);
        ws.setData(changed);
        QCOMPARE(data.count(), 1);
        // In-place edits and the theme setter notify even when nothing changes.
        ws.editData([](WorkspaceSnapshot&) {});
        ws.setSelectedThemeMode(ws.selectedThemeMode());
        // One from setData(), one from the empty edit and one from the theme setter.
        QCOMPARE(data.count(), 3);
    }

    // Space around the stored text is ignored, but the rest must match a known code: " de " gives
    // German, while pt_BR with an underscore falls back to English just as an unknown code does.
    void selectedLanguage_data()
    {
        QTest::addColumn<std::optional<QString>>("stored");
        QTest::addColumn<AppLanguage>("expected");
        QTest::newRow("absent") << std::optional<QString>() << AppLanguage::en;
        QTest::newRow("empty") << std::optional(QString()) << AppLanguage::en;
        QTest::newRow("blanks") << std::optional(QStringLiteral(" \n ")) << AppLanguage::en;
        QTest::newRow("unknown") << std::optional(QStringLiteral("xx")) << AppLanguage::en;
        QTest::newRow("padded de") << std::optional(QStringLiteral(" de ")) << AppLanguage::de;
        QTest::newRow("pt-BR") << std::optional(QStringLiteral("pt-BR")) << AppLanguage::ptBR;
        QTest::newRow("pt_BR") << std::optional(QStringLiteral("pt_BR")) << AppLanguage::en;
    }

    void selectedLanguage()
    {
        QFETCH(std::optional<QString>, stored);
        QFETCH(AppLanguage, expected);
        FakeClock clock;
        Workspace ws(std::nullopt, clock);
        // Written through an edit because the setter takes an AppLanguage and could not store
        // unknown text.
        ws.editData([&](WorkspaceSnapshot& d) { d.language = stored; });
        QCOMPARE(ws.selectedLanguage(), expected);
    }

    // Case counts but surrounding space does not: "Dark" falls back to the system theme, while "
    // dark" is taken as dark.
    void selectedThemeMode_data()
    {
        QTest::addColumn<std::optional<QString>>("stored");
        QTest::addColumn<ThemeMode>("expected");
        QTest::newRow("absent") << std::optional<QString>() << ThemeMode::system;
        QTest::newRow("Dark") << std::optional(QStringLiteral("Dark")) << ThemeMode::system;
        QTest::newRow("blank dark") << std::optional(QStringLiteral(" dark")) << ThemeMode::dark;
        QTest::newRow("light") << std::optional(QStringLiteral("light")) << ThemeMode::light;
    }

    void selectedThemeMode()
    {
        QFETCH(std::optional<QString>, stored);
        QFETCH(ThemeMode, expected);
        FakeClock clock;
        Workspace ws(std::nullopt, clock);
        ws.editData([&](WorkspaceSnapshot& d) { d.themeMode = stored; });
        QCOMPARE(ws.selectedThemeMode(), expected);
    }

    void preferenceSettersStoreRawTextAndPersist()
    {
        TempDir dir;
        FakeClock clock;
        const QString path = dir.filePath(QStringLiteral("workspace.json"));
        Workspace ws(path, clock);
        int preferenceCalls = 0;
        ws.onPreferencesChanged = [&] { ++preferenceCalls; };
        ws.setSelectedLanguage(AppLanguage::zhCN);
        QCOMPARE(ws.data().language, std::optional(QStringLiteral("zh-CN")));
        ws.waitForSaves();
        // Nothing here calls persist(), so finding the language in the file shows that the setter
        // saved it.
        QCOMPARE(json::decode<WorkspaceSnapshot>(TempDir::read(path))->language, ws.data().language);
        ws.setSelectedThemeMode(ThemeMode::light);
        ws.waitForSaves();
        QCOMPARE(
            json::decode<WorkspaceSnapshot>(TempDir::read(path))->themeMode, std::optional(QStringLiteral("light")));
        // Choosing a preference through these setters does not come back through this callback.
        QCOMPARE(preferenceCalls, 0);
    }

    // One minute past 23:59 on the last of December changes day, month and year at once. The same
    // workspace must give the new key, so the key cannot be fixed at construction.
    void todayKeyFollowsTheClock()
    {
        FakeClock clock(Instant::fromDateTime(QDateTime(QDate(2024, 12, 31), QTime(23, 59))));
        Workspace ws(std::nullopt, clock);
        QCOMPARE(ws.todayKey(), QStringLiteral("2024-12-31"));
        clock.advance(std::chrono::minutes(1));
        QCOMPARE(ws.todayKey(), QStringLiteral("2025-01-01"));
    }

    // A pass's held saves become one save at its end; a save of the user's own goes out at once
    // and takes the owed one with it.
    void heldPersistsSaveOnceAtTheEnd()
    {
        TempDir dir;
        FakeClock clock;
        const QString path = dir.filePath(QStringLiteral("workspace.json"));
        Workspace ws(path, clock);
        ws.persist();
        ws.waitForSaves();
        int writes = 0;
        // Counts a write and passes the real file on, so the save still happens. It is installed
        // after the first save, which therefore does not count.
        ws.setWriteDeviceForTesting([&](QIODevice& file) -> QIODevice* {
            ++writes;
            return &file;
        });
        int callbacks = 0;
        ws.onPendingChanged = [&] { ++callbacks; };

        ws.holdPersists();
        ws.addTask(QStringLiteral("Queued"));
        ws.waitForSaves();
        QCOMPARE(writes, 1); // the user's change is saved at once, hold or not
        const int callbacksBefore = callbacks;
        ws.editData([](WorkspaceSnapshot& d) { d.noteToSelf = QStringLiteral("pulled"); });
        ws.persistHeld();
        ws.editData([](WorkspaceSnapshot& d) { d.weeklyGoalMinutes = 600; });
        ws.persistHeld();
        ws.waitForSaves();
        QCOMPARE(writes, 1);
        QCOMPARE(callbacks, callbacksBefore + 2); // a write is still queued: each held save tells
        ws.releasePersists();
        ws.waitForSaves();
        // The two held saves cost one write, and the file must then hold both edits.
        QCOMPARE(writes, 2);
        QCOMPARE(json::decode<WorkspaceSnapshot>(TempDir::read(path)), std::optional(ws.data()));

        // Held, then saved by the user's own change: nothing is owed at the end.
        ws.holdPersists();
        ws.editData([](WorkspaceSnapshot& d) { d.noteToSelf = QStringLiteral("pulled again"); });
        ws.persistHeld();
        ws.addTask(QStringLiteral("Another"));
        ws.waitForSaves();
        // The user's save carries the held note along with the new task, which is why the release
        // below has nothing left to write.
        QCOMPARE(writes, 3);
        ws.releasePersists();
        ws.waitForSaves();
        QCOMPARE(writes, 3);
        QCOMPARE(json::decode<WorkspaceSnapshot>(TempDir::read(path)), std::optional(ws.data()));

        // Without a hold, a held save is a save.
        ws.editData([](WorkspaceSnapshot& d) { d.noteToSelf = QStringLiteral("no hold"); });
        ws.persistHeld();
        ws.waitForSaves();
        QCOMPARE(writes, 4);
        ws.releasePersists(); // an unmatched release changes nothing
        ws.waitForSaves();
        QCOMPARE(writes, 4);
    }

private:
    // A member, so that the folder XDG_DATA_HOME points to lasts through all the slots.
    TempDir m_home;
};

// Supplies main() with a QCoreApplication and no display. The moc output is included below because
// the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestWorkspaceState)
#include "TestWorkspaceState.moc"
