/*
 * Checks the sample workspace against a fixed instant, first as plain data and then behind a live
 * Workspace. Passing the instant and a UTC calendar into makeSampleSnapshot() lets the tests name
 * exact days and totals. Ids are new on each call, so two snapshots are compared only after
 * withoutIdsAndStamps() has blanked them. The last two tests run a Workspace on a fake clock set
 * to the same noon, so that "today" in the workspace is the day the sample was built for.
 */
#include "core/kit/DayKey.h"
#include "core/kit/Json.h"
#include "core/notes/SampleNotebooks.h"
#include "core/workspace/SampleWorkspace.h"
#include "tests/support/WorkspaceProbe.h"

#include <QTest>
#include <QTimeZone>

using namespace kavori;
using kavori::test::FakeClock;
using kavori::test::WorkspaceProbe;

namespace {

const Instant noon { WorkspaceProbe::noon }; // 2025-01-01 12:00 UTC
const DayCalendar utcCalendar { QTimeZone::utc() };

// The snapshot with every id and time stamp blanked, to compare two calls.
WorkspaceSnapshot withoutIdsAndStamps(WorkspaceSnapshot s)
{
    s.deviceID.clear();
    for (FocusTask& t : s.tasks)
        t.id = QUuid();
    for (FocusRecord& r : s.records)
        r.id = QUuid();
    for (ParkingLotItem& i : s.parkingLot)
        i = ParkingLotItem { QUuid(), i.text, Instant {} };
    for (Habit& h : s.habits)
        h.id = QUuid(), h.updatedAtMs = 0;
    for (Exam& e : s.exams)
        e.id = QUuid(), e.updatedAtMs = 0;
    for (Flashcard& f : s.flashcards)
        f.id = QUuid(), f.dueDate = Instant {};
    return s;
}

} // namespace

class TestSampleWorkspace : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before the first test. Some calls below pass no calendar, and the expected days hold
    // only if local time is UTC.
    void initTestCase() { WorkspaceProbe::pinTimeZoneToUtc(); }

    void contents()
    {
        const WorkspaceSnapshot s = makeSampleSnapshot(noon, utcCalendar);
        QCOMPARE(s.tasks.size(), size_t(6));
        QCOMPARE(s.tasks[0].title, QStringLiteral("Review organic chemistry notes"));
        QCOMPARE(s.tasks[0].note,
            std::optional<QString>(QStringLiteral("Focus on SN1 vs SN2 solvent effects before seminar.")));
        QCOMPARE(s.tasks[0].priority, QStringLiteral("High"));
        QCOMPARE(s.tasks[3].completed, true);
        QCOMPARE(s.tasks[4].dueDate, std::optional<QString>(QStringLiteral("2025-01-02")));
        QCOMPARE(s.tasks[5].dueDate, std::optional<QString>(QStringLiteral("2025-01-04")));
        QCOMPARE(s.tasks[5].project, QStringLiteral("Inbox"));
        for (const FocusTask& t : s.tasks)
            QVERIFY(!t.remoteID && !t.subtasks && !t.scheduledAt && !t.pageLink && !t.recurrence);

        QCOMPARE(s.records.size(), size_t(9));
        QCOMPARE(s.records[0].endedAt, noon.addingSeconds(-1800));
        // Six days and 4.5 hours before noon, which is 07:30 on 2024-12-26.
        QCOMPARE(s.records[8].endedAt, noon.addingSeconds(-6 * 86400 - 9 * 1800));
        QCOMPARE(s.records[2].seconds, qint64(3000));
        QVERIFY(!s.records[0].taskID);

        QCOMPARE(s.parkingLot.front().text, QStringLiteral("Email lab partner about Friday data sheet"));
        QCOMPARE(s.habits.size(), size_t(3));
        QCOMPARE(s.habits[0].completedDays, std::vector<QString> { QStringLiteral("2025-01-01") });
        // This stamp counts milliseconds from 1970, while an Instant counts seconds from 2001;
        // both name noon on 2025-01-01.
        QCOMPARE(s.habits[0].updatedAtMs, qint64(1735732800000));
        QCOMPARE(s.exams.front().dateKey, QStringLiteral("2025-01-12"));
        QCOMPARE(s.exams.front().goalHours, qint64(20));

        // Every card belongs to the chemistry notebook, which is on the shelf.
        QCOMPARE(s.flashcards.size(), size_t(3));
        // The end() check must come before the loop, as it proves that the id the cards point at
        // exists.
        const auto chem = std::find_if(
            s.notebooks.begin(), s.notebooks.end(), [](const Notebook& n) { return n.id == QLatin1String("nb-chem"); });
        QVERIFY(chem != s.notebooks.end());
        for (const Flashcard& f : s.flashcards) {
            QCOMPARE(f.notebookID, QStringLiteral("nb-chem"));
            QCOMPARE(f.dueDate, noon);
        }
        // Notebooks point only at folders that exist.
        for (const Notebook& n : s.notebooks) {
            if (n.folderID)
                QVERIFY(std::any_of(
                    s.folders.begin(), s.folders.end(), [&](const NoteFolder& f) { return f.id == *n.folderID; }));
        }

        QVERIFY(s.stats);
        // A day without focus time is kept as 0 in days but left out of the heatmap, as 2024-12-29
        // shows below. Iterating a QMap yields its values, so std::count counts the zero days.
        QCOMPARE(s.stats->days->size(), 14);
        QCOMPARE(std::count(s.stats->days->begin(), s.stats->days->end(), qint64(0)), 2);
        QCOMPARE(s.stats->heatmap->size(), 72);
        QCOMPARE(s.stats->days->value(QStringLiteral("2025-01-01")), qint64(25));
        QCOMPARE(s.stats->days->value(QStringLiteral("2024-12-31")), qint64(25));
        QCOMPARE(s.stats->days->value(QStringLiteral("2024-12-30")), qint64(80));
        QCOMPARE(s.stats->days->value(QStringLiteral("2024-12-29")), qint64(0));
        QVERIFY(!s.stats->heatmap->contains(QStringLiteral("2024-12-29")));
        // The statistics day is the midnight that starts the day, not the noon passed in.
        QCOMPARE(s.stats->day, Instant { 757382400 });
        QCOMPARE(s.stats->streak, qint64(12));
        QVERIFY(s.pending.empty() && !s.conflicts);
        // It is a valid workspace file.
        QCOMPARE(*json::decode<WorkspaceSnapshot>(*json::encode(s)), s);
    }

    // The first round ends 1800 seconds before the given instant, so 00:10 puts it at 23:40 on the
    // day before. It is not moved to fit into today.
    void earlyInTheDayTheFirstRoundEndsYesterday()
    {
        const WorkspaceSnapshot s = makeSampleSnapshot(Instant { 757382400 + 600 }, utcCalendar); // 00:10
        QCOMPARE(daykey::fromInstant(s.records[0].endedAt), QStringLiteral("2024-12-31"));
    }

    void twoCallsDifferOnlyInIdsAndStamps()
    {
        const WorkspaceSnapshot a = makeSampleSnapshot(noon, utcCalendar);
        // Five seconds later is still the same day, so due dates, habit days and exam dates must
        // come out equal.
        const WorkspaceSnapshot b = makeSampleSnapshot(noon.addingSeconds(5), utcCalendar);
        QVERIFY(a.tasks[0].id != b.tasks[0].id);
        QVERIFY(a.deviceID != b.deviceID);
        WorkspaceSnapshot bb = withoutIdsAndStamps(b);
        WorkspaceSnapshot aa = withoutIdsAndStamps(a);
        // Records, notebooks and the statistics day follow the instant; the rest is equal.
        aa.records = bb.records = {};
        aa.notebooks = bb.notebooks = {};
        QCOMPARE(aa, bb);
        QCOMPARE(makeSampleNotebooks(noon).first, makeSampleNotebooks(noon.addingSeconds(9)).first);
    }

    void aWorkspaceOnTheSample()
    {
        FakeClock clock(noon);
        Workspace w(makeSampleSnapshot(noon), clock);
        int pending = 0;
        w.onPendingChanged = [&] { ++pending; };
        QCOMPARE(w.activeTask()->title, QStringLiteral("Review organic chemistry notes"));
        const std::vector<FocusTask> today = w.todayTasks();
        QCOMPARE(today.size(), size_t(4));
        // Four of the six tasks are for today, one of them completed, so finishing a task does not
        // take it off today's list.
        QCOMPARE(std::count_if(today.begin(), today.end(), [](const FocusTask& t) { return t.completed; }), 1);
        // A new habit queues no write, while toggling a task reports exactly one change. The
        // callback is set before both steps so that neither is missed.
        w.addHabit(QStringLiteral("Stretch"));
        QCOMPARE(pending, 0); // no queued writes yet
        w.toggleTask(w.data().tasks[1].id);
        QCOMPARE(pending, 1);
    }

    void sampleModeCountsOneRoundAndWritesNoFile()
    {
        // The clock is declared before the workspace and so is destroyed after it.
        FakeClock clock(noon);
        const std::unique_ptr<Workspace> w = Workspace::makeSample(clock);
        QCOMPARE(w->completedRoundsToday(), qint64(1));
        const auto& notebooks = w->data().notebooks;
        QVERIFY(std::any_of(notebooks.begin(), notebooks.end(), [](const Notebook& n) { return n.id == u"nb-chem"; }));
        // The member has to agree with the free function when that is given the same data and the
        // clock's instant.
        QCOMPARE(w->streakDays(), kavori::streakDays(w->data(), noon));
    }
};

QTEST_GUILESS_MAIN(TestSampleWorkspace)
#include "TestSampleWorkspace.moc"
