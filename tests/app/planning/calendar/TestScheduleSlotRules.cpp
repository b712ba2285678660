// The "Schedule focus block" sheet without its widgets: preselection, the enabled state, the
// texts, what confirming writes into the workspace, when a calendar request is made and what it
// carries, and "Focus" keeping a round that waits for its note.
#include "app/planning/calendar/CalendarActions.h"
#include "app/planning/calendar/ScheduleSlotRules.h"
#include "core/cloud/CloudAPI.h"
#include "core/kit/DayKey.h"
#include "tests/app/ui/LanguageScope.h"
#include "tests/support/WorkspaceProbe.h"

#include <QTest>

using namespace kavori;
using namespace kavori::test;

namespace {

// Tuesday 15 December 2026, 14:00 UTC (tests run in UTC).
const Instant tuesday14 = Instant::fromDateTime(QDateTime(QDate(2026, 12, 15), QTime(14, 0), Qt::UTC));

FocusTask withEstimate(FocusTask task, std::optional<qint64> minutes)
{
    task.estimatedMinutes = minutes;
    return task;
}

const FocusTask* find(const Workspace& ws, const QUuid& id)
{
    for (const FocusTask& t : ws.data().tasks) {
        if (t.id == id)
            return &t;
    }
    return nullptr;
}

} // namespace

class TestScheduleSlotRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { WorkspaceProbe::pinTimeZoneToUtc(); }

    void preselection()
    {
        scheduleSlot::SheetState empty;
        scheduleSlot::preselect(empty, {});
        QVERIFY(!empty.selectedTaskID);
        QCOMPARE(empty.durationMinutes, 30);
        QVERIFY(!scheduleSlot::canSchedule(empty));
        empty.quickTaskTitle = QStringLiteral("  \n ");
        QVERIFY(!scheduleSlot::canSchedule(empty));
        empty.quickTaskTitle = QStringLiteral("Read");
        QVERIFY(scheduleSlot::canSchedule(empty));

        // Only open tasks without a start, in workspace order; the first is picked with its estimate.
        FocusTask done = makeTask(QStringLiteral("done"));
        done.completed = true;
        FocusTask placed = makeTask(QStringLiteral("placed"));
        placed.scheduledAt = tuesday14;
        const FocusTask first = withEstimate(makeTask(QStringLiteral("first")), 40);
        const FocusTask second = makeTask(QStringLiteral("second"));
        const auto list = scheduleSlot::unscheduledTasks({ done, placed, first, second });
        QCOMPARE(list.size(), size_t(2));
        QCOMPARE(list[0].id, first.id);
        scheduleSlot::SheetState state;
        scheduleSlot::preselect(state, list);
        QCOMPARE(state.selectedTaskID, first.id);
        QCOMPARE(state.durationMinutes, 40); // no chip matches: none is highlighted
        QVERIFY(scheduleSlot::canSchedule(state));
        // A row without an estimate keeps the length; preselection runs once only.
        scheduleSlot::pickTask(state, second);
        QCOMPARE(state.selectedTaskID, second.id);
        QCOMPARE(state.durationMinutes, 40);
        scheduleSlot::preselect(state, list);
        QCOMPARE(state.selectedTaskID, second.id);
    }

    void texts()
    {
        QCOMPARE(scheduleSlot::offsetLabel(0), QStringLiteral(":00"));
        QCOMPARE(scheduleSlot::offsetLabel(30), QStringLiteral(":30"));
        QCOMPARE(scheduleSlot::durationLabel(45), QStringLiteral("45m"));
        FocusTask chem = withEstimate(makeTask(QStringLiteral("Lab")), 40);
        chem.project = QStringLiteral("Chemistry");
        QCOMPARE(scheduleSlot::taskDetail(chem), QStringLiteral("Chemistry \u00b7 40m"));
        QCOMPARE(scheduleSlot::taskDetail(makeTask(QStringLiteral("x"))), QStringLiteral("Inbox"));
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const Instant friday = Instant::fromDateTime(QDateTime(QDate(2026, 12, 11), QTime(9, 30), Qt::UTC));
        QCOMPARE(scheduleSlot::dateLine(friday, DayCalendar(QTimeZone::utc()), us),
            QStringLiteral("Friday, Dec 11, ") + us.toString(QTime(9, 30), QLocale::ShortFormat));
        QCOMPARE(scheduleSlot::targetDate(tuesday14, 30), tuesday14.addingSeconds(1800));
    }

    // The sheet's date keeps the language's own order, words and marks ("Freitag, 11. Dez." in
    // German, never English's "Freitag, Dez. 11"), then the time as the language joins it.
    void dateLineInTheLanguagesOrder_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::newRow("English") << int(AppLanguage::en) << "Friday, Dec 11, "
                                 << "9:30 AM";
        QTest::newRow("German") << int(AppLanguage::de) << "Freitag, 11. Dez., "
                                << "09:30";
        QTest::newRow("Arabic") << int(AppLanguage::ar) << "الجمعة، ١١ ديسمبر، "
                                << "٩:٣٠ ص";
        QTest::newRow("Hindi") << int(AppLanguage::hi) << "शुक्रवार, 11 दिस॰, "
                               << "9:30 AM";
    }
    void dateLineInTheLanguagesOrder()
    {
        QFETCH(int, language);
        QFETCH(QString, date);
        QFETCH(QString, time);
        const test::LanguageScope scope { AppLanguage(language) };
        QVERIFY(scope.complete());
        const QLocale locale
            = InterfaceLanguage::locale(AppLanguage(language), QLocale(QLocale::English, QLocale::UnitedStates));
        const Instant friday = Instant::fromDateTime(QDateTime(QDate(2026, 12, 11), QTime(9, 30), Qt::UTC));
        QCOMPARE(scheduleSlot::dateLine(friday, DayCalendar(QTimeZone::utc()), locale), date + time);
    }

    // A typed title makes a task through the quick-add grammar; the sheet's day and length win.
    void typedTitleMakesAndSchedulesATask()
    {
        const FocusTask other = makeTask(QStringLiteral("Selected"), std::nullopt, QStringLiteral("r-1"));
        WorkspaceSnapshot snap;
        snap.tasks = { other };
        WorkspaceProbe probe(snap);
        scheduleSlot::SheetState state;
        state.selectedTaskID = other.id;
        state.minuteOffset = 30;
        state.durationMinutes = 45;
        state.quickTaskTitle = QStringLiteral("  Essay outline #English !high 20m tomorrow ");
        const auto done = scheduleSlot::confirm(probe.ws(), state, tuesday14, nullptr);
        QVERIFY(done);
        QVERIFY(!done->calendar); // no service id yet: only the write queue carries it
        const FocusTask* made = find(probe.ws(), done->task.id);
        QVERIFY(made);
        QCOMPARE(made->title, QStringLiteral("Essay outline"));
        QCOMPARE(made->project, QStringLiteral("English"));
        QCOMPARE(made->priority, QStringLiteral("High"));
        QCOMPARE(made->dueDate, QStringLiteral("2026-12-15"));
        QCOMPARE(made->estimatedMinutes, 45);
        QCOMPARE(made->scheduledAt, tuesday14.addingSeconds(1800));
        QVERIFY(!find(probe.ws(), other.id)->scheduledAt); // the selection was ignored
        QVERIFY(probe.savedSnapshot());
    }

    // Nothing to schedule: nothing changes and the sheet stays.
    void nothingToSchedule_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("selectMissing");
        QTest::newRow("empty, no selection") << QString() << false;
        QTest::newRow("selected task deleted meanwhile") << QString() << true;
    }
    void nothingToSchedule()
    {
        QFETCH(QString, typed);
        QFETCH(bool, selectMissing);
        WorkspaceSnapshot snap;
        snap.tasks = { makeTask(QStringLiteral("Stays")) };
        WorkspaceProbe probe(snap);
        const WorkspaceSnapshot before = probe.ws().data();
        scheduleSlot::SheetState state;
        state.quickTaskTitle = typed;
        if (selectMissing)
            state.selectedTaskID = QUuid::createUuid();
        QVERIFY(!scheduleSlot::confirm(probe.ws(), state, tuesday14, nullptr));
        QCOMPARE(probe.ws().data(), before);
        QVERIFY(!probe.fileWritten());
    }

    // The stored estimate is held within 5…240; the calendar is asked for the chosen length,
    // which the client holds within 15…480.
    void lengthsOfAKnownTask_data()
    {
        QTest::addColumn<qint64>("estimate");
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<qint64>("sent");
        QTest::newRow("3") << qint64(3) << qint64(5) << qint64(15);
        QTest::newRow("45") << qint64(45) << qint64(45) << qint64(45);
        QTest::newRow("300") << qint64(300) << qint64(240) << qint64(300);
    }
    void lengthsOfAKnownTask()
    {
        QFETCH(qint64, estimate);
        QFETCH(qint64, stored);
        QFETCH(qint64, sent);
        FocusTask task = withEstimate(
            makeTask(QStringLiteral("Known"), QStringLiteral("2026-12-20"), QStringLiteral("64b000000000000000000001")),
            estimate);
        WorkspaceSnapshot snap;
        snap.tasks = { task };
        WorkspaceProbe probe(snap);
        scheduleSlot::SheetState state;
        scheduleSlot::preselect(state, scheduleSlot::unscheduledTasks(probe.ws().data().tasks));
        QCOMPARE(state.durationMinutes, estimate);
        const auto done = scheduleSlot::confirm(probe.ws(), state, tuesday14, nullptr);
        QVERIFY(done);
        const FocusTask* now = find(probe.ws(), task.id);
        QCOMPARE(now->estimatedMinutes, stored);
        QCOMPARE(now->scheduledAt, tuesday14);
        QCOMPARE(now->dueDate, QStringLiteral("2026-12-15")); // moved to the block's day
        QVERIFY(done->calendar);
        QCOMPARE(done->calendar->taskID, QStringLiteral("64b000000000000000000001"));
        QCOMPARE(done->calendar->startISO, QStringLiteral("2026-12-15T14:00:00.000Z"));
        const QJsonObject body = CloudAPI::calendarTaskBody(
            done->calendar->taskID, done->calendar->startISO, done->calendar->durationMinutes);
        QCOMPARE(body.value(QStringLiteral("durationMinutes")).toInteger(), sent);
    }

    // "Focus" while a finished round waits for its note: the round is saved (no note) first.
    void focusKeepsTheWaitingRound()
    {
        const FocusTask essay = makeTask(QStringLiteral("Essay"));
        const FocusTask reading = makeTask(QStringLiteral("Reading"));
        WorkspaceSnapshot snap;
        snap.tasks = { essay, reading };
        WorkspaceProbe probe(snap);
        Workspace& ws = probe.ws();
        ws.start(essay.id);
        ws.finishCurrentRound(probe.clock().now().addingSeconds(25 * 60));
        QVERIFY(ws.completedDraft());
        QCOMPARE(ws.data().records.size(), size_t(0));

        calendarActions::startFocus(ws, reading.id);
        QCOMPARE(ws.data().records.size(), size_t(1));
        QCOMPARE(ws.data().records[0].task, QStringLiteral("Essay"));
        QVERIFY(!ws.completedDraft());
        QCOMPARE(ws.activeTaskID(), reading.id);
        QVERIFY(ws.running());
        QVERIFY(!ws.isBreak());

        // Without a waiting round nothing is saved.
        ws.reset();
        calendarActions::startFocus(ws, essay.id);
        QCOMPARE(ws.data().records.size(), size_t(1));
        QCOMPARE(ws.activeTaskID(), essay.id);
    }
};

QTEST_GUILESS_MAIN(TestScheduleSlotRules)
#include "TestScheduleSlotRules.moc"
