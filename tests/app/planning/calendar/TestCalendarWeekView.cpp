// The calendar tab driven as a user would: the empty day, hovering and clicking free hours, the
// keyboard over the grid and the sheet, the block controls, the chips and the Today button, and the
// week list.
#include "CalendarFixture.h"
#include "app/planning/calendar/DayStrip.h"
#include "app/planning/calendar/DayTaskListModel.h"
#include "app/planning/calendar/DayTimelineGrid.h"
#include "app/planning/calendar/DurationChips.h"
#include "app/planning/calendar/ScheduleSlotSheet.h"
#include "app/planning/calendar/TimelineLayout.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriCard.h"
#include "app/ui/PillSegments.h"
#include "app/ui/TokenLabel.h"
#include "tests/app/ui/LanguageScope.h"

#include <QLineEdit>
#include <QListView>
#include <QTest>

using namespace kavori;
using namespace kavori::test;

namespace {

QPoint centre(const QRectF& r)
{
    return r.center().toPoint();
}

QPoint slotPoint(const CalendarWeekView& view, int hour)
{
    return centre(timelineLayout::freeSlot(hour, view.grid()->width()));
}

} // namespace

class TestCalendarWeekView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { WorkspaceProbe::pinTimeZoneToUtc(); }

    void anEmptyDay()
    {
        CalendarFixture f;
        const CalendarWeekView& v = *f.view;
        QCOMPARE(v.timelineTitle()->text(), QStringLiteral("Fri 11 \u00b7 Day timeline"));
        QCOMPARE(v.summaryLabel()->text(), QStringLiteral("0m scheduled \u00b7 14h 0m free (08:00\u201321:00)"));
        QCOMPARE(v.grid()->day().freeHours, std::vector<bool>(14, true));
        QVERIFY(!v.unscheduledCard()->isVisible());
        QVERIFY(!v.todayButton()->isVisible());
        QCOMPARE(v.grid()->day().nowMinute, 14 * 60 + 20);

        f.view->modeControl()->activated(1);
        QCOMPARE(v.mode(), calendarDay::CalendarMode::week);
        QCOMPARE(v.weekHeading()->text(), QStringLiteral("Fri 11 \u00b7 0 tasks"));
        QVERIFY(v.weekEmptyText()->isVisible());
        QVERIFY(!v.weekList()->isVisible());
    }

    void hoveringAFreeHourShowsItsRange()
    {
        CalendarFixture f;
        DayTimelineGrid* grid = f.view->grid();
        QTest::mouseMove(grid, slotPoint(*f.view, 9));
        QCOMPARE(grid->hoverRangeText(), QStringLiteral("09:00 \u2013 10:00"));
        QTest::mouseMove(grid, slotPoint(*f.view, 21));
        QCOMPARE(grid->hoverRangeText(), QStringLiteral("21:00 \u2013 22:00"));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(grid, &leave);
        QCOMPARE(grid->hoverRangeText(), QString());
    }

    // The free hour 13 of the fourth chip opens the sheet at 13:00 that day; Escape closes it.
    void aFreeHourOpensTheSheet()
    {
        CalendarFixture f;
        QTest::mouseClick(f.view->dayStrip(), Qt::LeftButton, {},
            centre(DayStrip::chipRect(3, f.view->dayStrip()->width(), f.view->dayStrip()->height())));
        QCOMPARE(f.view->selectedOffset(), 3);
        QVERIFY(f.view->todayButton()->isVisible());
        QTest::mouseClick(f.view->grid(), Qt::LeftButton, {}, slotPoint(*f.view, 13));
        QVERIFY(f.view->sheet());
        QCOMPARE(f.view->activeSlotTarget()->hour, 13);
        QCOMPARE(f.view->sheet()->slotDate(), CalendarFixture::friday(QTime(13, 0), 3));
        QVERIFY(f.view->sheet()->dateLine()->text().startsWith(QStringLiteral("Monday, Dec 14, ")));

        const WorkspaceSnapshot before = f.probe.ws().data();
        QTest::keyClick(f.view->sheet()->quickField(), Qt::Key_Escape);
        QVERIFY(!f.view->activeSlotTarget());
        QCOMPARE(f.probe.ws().data(), before);
        // "Today" brings back the first chip and hides itself.
        f.view->todayButton()->click();
        QCOMPARE(f.view->selectedOffset(), 0);
        QVERIFY(!f.view->todayButton()->isVisible());
    }

    // "Schedule task" opens the next whole hour today and 09:00 on another day.
    void scheduleTaskUsesTheDefaultHour()
    {
        CalendarFixture f({}, QTime(20, 15));
        f.view->scheduleTaskButton()->click();
        QCOMPARE(f.view->activeSlotTarget()->hour, 21);
        f.view->sheet()->cancelButton()->click();
        QVERIFY(!f.view->sheet());
        f.view->setSelectedOffset(1);
        f.view->scheduleTaskButton()->click();
        QCOMPARE(f.view->sheet()->slotDate(), CalendarFixture::friday(QTime(9, 0), 1));
    }

    // Only the keyboard: the grid's cursor, the sheet's list and length, Return to confirm.
    void keyboardSchedulesATask()
    {
        FocusTask essay = makeTask(QStringLiteral("Essay"));
        essay.estimatedMinutes = 40;
        const FocusTask reading = makeTask(QStringLiteral("Reading"));
        CalendarFixture f({ essay, reading, scheduledTask(QStringLiteral("Busy"), QTime(8, 0), 60) });
        DayTimelineGrid* grid = f.view->grid();
        grid->setFocus();
        QTRY_VERIFY(grid->hasFocus());
        QCOMPARE(grid->cursorHour(), 9); // 8 is taken
        QTest::keyClick(grid, Qt::Key_Down);
        QCOMPARE(grid->cursorHour(), 10);
        QTest::keyClick(grid, Qt::Key_Return);
        ScheduleSlotSheet* sheet = f.view->sheet();
        QVERIFY(sheet);
        QCOMPARE(sheet->state().selectedTaskID, essay.id); // preselected, with its estimate
        QCOMPARE(sheet->state().durationMinutes, 40);
        QVERIFY(!sheet->durationChips()->highlighted());
        sheet->taskList()->setFocus();
        QTest::keyClick(sheet->taskList(), Qt::Key_Down);
        QCOMPARE(sheet->state().selectedTaskID, reading.id);
        QCOMPARE(sheet->state().durationMinutes, 40); // no estimate: the length stays
        sheet->durationChips()->setFocus();
        QTest::keyClick(sheet->durationChips(), Qt::Key_Left);
        QCOMPARE(sheet->state().durationMinutes, 90);
        sheet->offsetControl()->setFocus();
        QTest::keyClick(sheet->offsetControl(), Qt::Key_Right);
        QTRY_COMPARE(sheet->state().minuteOffset, 30);
        QTest::keyClick(sheet->offsetControl(), Qt::Key_Return);
        QVERIFY(!f.view->sheet());
        const FocusTask* placed = f.task(reading.id);
        QCOMPARE(placed->scheduledAt, CalendarFixture::friday(QTime(10, 30)));
        QCOMPARE(placed->estimatedMinutes, 90);
        QCOMPARE(f.view->grid()->day().blocks.size(), size_t(2));
        QCOMPARE(
            f.view->summaryLabel()->text(), QStringLiteral("150m scheduled \u00b7 11h 30m free (08:00\u201321:00)"));
        QVERIFY(!f.view->grid()->day().freeHours[2]); // 10:00
        QVERIFY(!f.view->grid()->day().freeHours[3]); // 11:00
        QVERIFY(f.view->grid()->day().freeHours[4]); // the block ends at 12:00 exactly
    }

    // Every length chip of the sheet shows whole inside it: beside the start offset where both
    // fit, below it where the words run longer (German's "15 Min.", French's "15 min" once ran
    // past the sheet's edge, "60 Mi" cut and 90 not there at all).
    void sheetShowsEveryLengthWhole_data()
    {
        QTest::addColumn<int>("raw");
        QTest::addColumn<bool>("besideOffset");
        QTest::newRow("en") << int(AppLanguage::en) << true;
        QTest::newRow("de") << int(AppLanguage::de) << false;
        QTest::newRow("fr") << int(AppLanguage::fr) << false;
        QTest::newRow("ar") << int(AppLanguage::ar) << true;
    }
    void sheetShowsEveryLengthWhole()
    {
        QFETCH(int, raw);
        QFETCH(bool, besideOffset);
        const AppLanguage language = AppLanguage(raw);
        const LanguageScope scope(language);
        QVERIFY(scope.complete());
        CalendarFixture f({ makeTask(QStringLiteral("Essay")) });
        f.view->setLayoutDirection(appLanguage::isRightToLeft(language) ? Qt::RightToLeft : Qt::LeftToRight);
        f.view->requestSlot(14);
        ScheduleSlotSheet* sheet = f.view->sheet();
        QVERIFY(sheet);
        QVERIFY(QTest::qWaitForWindowExposed(f.view.get()));
        DurationChips* chips = sheet->durationChips();
        const QRect inPanel(chips->mapTo(sheet->panel(), QPoint(0, 0)), chips->size());
        QVERIFY2(sheet->panel()->rect().adjusted(20, 0, -20, 0).contains(inPanel),
            qPrintable(QStringLiteral("chips at %1 + %2 in %3")
                           .arg(inPanel.x())
                           .arg(inPanel.width())
                           .arg(sheet->panel()->width())));
        QVERIFY(chips->width() >= chips->sizeHint().width());
        for (int i = 0; i < 6; ++i)
            QVERIFY(chips->rect().contains(chips->chipRect(i).toAlignedRect()));
        const int offsetTop = sheet->offsetControl()->mapTo(sheet->panel(), QPoint(0, 0)).y();
        QCOMPARE(offsetTop == inPanel.y(), besideOffset);
    }

    // A text typed into the new-task field wins over the selection; Return in the field confirms.
    void typedTaskIsMadeAndPlaced()
    {
        const FocusTask other = makeTask(QStringLiteral("Selected"));
        CalendarFixture f({ other });
        f.view->requestSlot(14);
        ScheduleSlotSheet* sheet = f.view->sheet();
        QTest::keyClicks(sheet->quickField(), QStringLiteral("Essay outline #English !high"));
        QVERIFY(sheet->scheduleButton()->isEnabled());
        QTest::keyClick(sheet->quickField(), Qt::Key_Return);
        QVERIFY(!f.view->sheet());
        const FocusTask& made = f.probe.ws().data().tasks.front();
        QCOMPARE(made.title, QStringLiteral("Essay outline"));
        QCOMPARE(made.project, QStringLiteral("English"));
        QCOMPARE(made.scheduledAt, CalendarFixture::friday(QTime(14, 0)));
        QCOMPARE(made.estimatedMinutes, 30);
        QVERIFY(!f.task(other.id)->scheduledAt);
    }

    void emptyPickerAndDisabledSchedule()
    {
        CalendarFixture f({ scheduledTask(QStringLiteral("Placed"), QTime(9, 0), 30) });
        f.view->requestSlot(15);
        ScheduleSlotSheet* sheet = f.view->sheet();
        QVERIFY(sheet->emptyText()->isVisible());
        QCOMPARE(sheet->emptyText()->text(),
            QStringLiteral("All open tasks are already scheduled. Add a quick task below."));
        QVERIFY(!sheet->taskList()->isVisible());
        QVERIFY(!sheet->scheduleButton()->isEnabled());
        QTest::keyClick(sheet->quickField(), Qt::Key_Return); // nothing to schedule: stays
        QCOMPARE(f.view->sheet(), sheet);
    }

    void blockControls()
    {
        FocusTask lab = scheduledTask(QStringLiteral("Lab"), QTime(10, 0), 60);
        lab.project = QStringLiteral("Chemistry");
        FocusTask done = scheduledTask(QStringLiteral("Done"), QTime(13, 0), 30);
        done.completed = true;
        CalendarFixture f({ lab, done });
        DayTimelineGrid* grid = f.view->grid();
        const auto blocks = grid->day().blocks;
        QCOMPARE(blocks.size(), size_t(2));
        QVERIFY(grid->day().blockDetails[0].endsWith(QStringLiteral(" \u00b7 60m \u00b7 Chemistry")));
        const QRectF labRect = timelineLayout::block(blocks[0], grid->width());

        // Focus while a finished round waits for its note: that round is saved first.
        Workspace& ws = f.probe.ws();
        ws.start(done.id);
        ws.finishCurrentRound(f.probe.clock().now().addingSeconds(1500));
        QVERIFY(ws.completedDraft());
        QTest::mouseClick(
            grid, Qt::LeftButton, {}, centre(timelineLayout::blockFocus(labRect, DayTimelineGrid::focusTextWidth())));
        QCOMPARE(f.focusOpened, 1);
        QCOMPARE(ws.data().records.size(), size_t(1));
        QCOMPARE(ws.activeTaskID(), lab.id);
        QVERIFY(ws.running());

        // The check circle completes it; the block stays and still fills its hour.
        QTest::mouseClick(grid, Qt::LeftButton, {}, centre(timelineLayout::blockCheck(labRect)));
        QVERIFY(f.task(lab.id)->completed);
        QVERIFY(!grid->day().freeHours[2]);
        // Remove: the block leaves, its hour is free, and the task is listed as unscheduled.
        QTest::mouseClick(grid, Qt::LeftButton, {}, centre(timelineLayout::blockRemove(labRect)));
        QVERIFY(!f.task(lab.id)->scheduledAt);
        QVERIFY(grid->day().freeHours[2]);
        QVERIFY(f.view->unscheduledCard()->isVisible());
        QCOMPARE(f.view->unscheduledModel()->rows().front().id, lab.id);
    }

    void weekListShowsEveryTaskOfTheDay()
    {
        FocusTask shortOne = scheduledTask(QStringLiteral("Flashcards"), QTime(10, 0), 10);
        const FocusTask due = makeTask(QStringLiteral("Due today"), QStringLiteral("2026-12-11"));
        FocusTask elsewhere = scheduledTask(QStringLiteral("Moved"), QTime(9, 0), 30, 2);
        elsewhere.dueDate = QStringLiteral("2026-12-11");
        CalendarFixture f({ shortOne, due, elsewhere });
        // In the timeline the task scheduled on another day is neither a block nor unscheduled.
        QCOMPARE(f.view->grid()->day().blocks.size(), size_t(1));
        QCOMPARE(f.view->unscheduledModel()->rows().size(), size_t(1));
        f.view->setMode(calendarDay::CalendarMode::week);
        QCOMPARE(f.view->weekHeading()->text(), QStringLiteral("Fri 11 \u00b7 3 tasks"));
        const auto& rows = f.view->weekModel()->rows();
        QCOMPARE(rows.size(), size_t(3));
        QVERIFY(rows[0].detail->endsWith(QStringLiteral(" \u00b7 10m"))); // no minimum here
        QVERIFY(!rows[1].detail);
        // Its dot: today has 3 open tasks, the day of the moved block 1.
        QCOMPARE(f.view->dayStrip()->days().size(), size_t(7));
    }
};

QTEST_MAIN(TestCalendarWeekView)
#include "TestCalendarWeekView.moc"
