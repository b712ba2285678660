// Where the day timeline's parts stand: which row a point falls in, the free slot inside its row,
// and a block's controls side by side without overlapping, for open and completed blocks.
#include "app/planning/calendar/TimelineLayout.h"
#include "tests/support/WorkspaceProbe.h"

#include <QTest>

using namespace kavori;

class TestTimelineLayout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void hourUnderAPoint_data()
    {
        QTest::addColumn<double>("y");
        QTest::addColumn<int>("hour"); // -1: none
        QTest::newRow("above the grid") << 7.9 << -1;
        QTest::newRow("top of the first row") << 8.0 << 8;
        QTest::newRow("inside 08:00") << 63.9 << 8;
        // The grid starts at y = 8 with rows 56 high, and a row owns its top edge: 8 + 56 = 64
        // already counts as 09:00.
        QTest::newRow("top of 09:00") << 64.0 << 9;
        QTest::newRow("last row") << 8.0 + 13 * 56 + 30 << 21;
        // Fourteen rows from 08:00 end at 8 + 14 * 56 = 792, and that bottom edge belongs to no
        // hour.
        QTest::newRow("below the grid") << 8.0 + 14 * 56 << -1;
    }
    void hourUnderAPoint()
    {
        QFETCH(double, y);
        QFETCH(int, hour);
        QCOMPARE(timelineLayout::hourAt(y).value_or(-1), hour);
    }

    void freeSlotSitsInsideItsRow()
    {
        const QRectF row = timelineLayout::hourRow(13, 600);
        const QRectF slot = timelineLayout::freeSlot(13, 600);
        QCOMPARE(slot.left(), timelineLayout::contentLeft);
        QCOMPARE(slot.right(), 600.0);
        QCOMPARE(slot.top(), row.top() + 5);
        // Row 13 starts at 8 + 5 * 56 = 288, so the slot spans 293 to 339, and its centre, 316,
        // maps back to hour 13.
        QCOMPARE(slot.height(), 46.0);
        QCOMPARE(timelineLayout::hourAt(slot.center().y()), 13);
    }

    void blockControlsDoNotOverlap_data()
    {
        QTest::addColumn<bool>("open");
        QTest::newRow("open") << true;
        QTest::newRow("completed") << false;
    }
    void blockControlsDoNotOverlap()
    {
        QFETCH(bool, open);
        calendarDay::ScheduledBlock b;
        b.startMinutes = 600;
        b.durationMinutes = 15;
        const QRectF r = timelineLayout::block(b, 640);
        // At 56 per hour, 15 minutes would be only 14 high; a short block is raised to 34 so that
        // its controls fit.
        QCOMPARE(r.height(), 34.0);
        const QRectF check = timelineLayout::blockCheck(r);
        const QRectF text = timelineLayout::blockText(r, open, 40);
        const QRectF focus = timelineLayout::blockFocus(r, 40);
        const QRectF remove = timelineLayout::blockRemove(r);
        QVERIFY(r.contains(check) && r.contains(remove));
        QVERIFY(check.right() < text.left());
        // A completed block's text may run up to the remove control, while an open block's text
        // has to end before the focus button.
        QVERIFY(text.right() < (open ? focus.left() : remove.left()));
        QVERIFY(focus.right() < remove.left());
        QVERIFY(text.width() > 300);
    }

    // The grid grows to show a block that runs on below 22:00.
    void contentHeightIncludesOverflow()
    {
        QCOMPARE(timelineLayout::contentHeight({}), 8.0 + 784);
        calendarDay::ScheduledBlock late;
        late.startMinutes = 1290;
        late.durationMinutes = 120;
        // 21:30 lies 13.5 * 56 = 756 below the grid's top. The block stands 2 lower than that and
        // is 4 shorter than its 112 of time, so the content ends at 874 instead of 792.
        QCOMPARE(timelineLayout::contentHeight({ late }), 8.0 + 758 + 108);
    }
};

QTEST_GUILESS_MAIN(TestTimelineLayout)
#include "TestTimelineLayout.moc"
