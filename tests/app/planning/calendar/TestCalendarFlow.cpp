// The whole path of a scheduled block: a task the service knows is placed into a free hour from
// the timeline, the calendar request reaches the in-process local service without the sheet
// waiting for it, and the block is then removed from the timeline. A task the service does not
// know yet, or a failing service, leaves the local schedule standing.
#include "CalendarFixture.h"
#include "app/planning/calendar/DayTimelineGrid.h"
#include "app/planning/calendar/ScheduleSlotSheet.h"
#include "app/planning/calendar/TimelineLayout.h"
#include "app/ui/KavoriButton.h"
#include "core/account/AccountSession.h"
#include "core/cloud/CloudAPI.h"
#include "core/kit/CloudHelpers.h"
#include "tests/support/RunTask.h"
#include "tests/support/ServiceFixture.h"

#include <QJsonArray>
#include <QLoggingCategory>
#include <QTest>

using namespace kavori;
using namespace kavori::test;

class TestCalendarFlow : public QObject {
    Q_OBJECT
    ServiceFixture m_service;
    QNetworkAccessManager m_network;
    std::unique_ptr<CloudAPI> m_api;

    QJsonArray blocks() const
    {
        const CloudResult<QJsonValue> reply = run(m_api->json(QStringLiteral("/api/calendar/blocks"), "GET"));
        return reply ? reply.value().toObject().value(QStringLiteral("blocks")).toArray() : QJsonArray();
    }

    QString serviceTask(const QString& title)
    {
        const QJsonObject body { { "title", title }, { "project", "Inbox" }, { "priority", "medium" } };
        const CloudResult<QJsonValue> reply = run(m_api->json(QStringLiteral("/api/tasks"), "POST", body));
        return reply ? reply.value().toObject().value("task").toObject().value("_id").toString() : QString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        WorkspaceProbe::pinTimeZoneToUtc();
        useIsolatedStandardPaths();
        QLoggingCategory::setFilterRules(QStringLiteral("kavori.service.*.info=false"));
        QString error;
        QVERIFY2(m_service.startOnSystemClock(&error), qPrintable(error));
        m_api = m_service.signedInApp(QStringLiteral("planner@example.com"),
            { &m_network, nullptr, QStringLiteral("0.1.0") }, QStringLiteral("Planner"));
        QVERIFY(m_api);
    }

    void scheduleIntoAFreeSlotReachesTheServiceThenRemove()
    {
        const QString remote = serviceTask(QStringLiteral("Essay plan"));
        QVERIFY(!remote.isEmpty());
        FocusTask essay = makeTask(QStringLiteral("Essay plan"), QStringLiteral("2026-12-14"), remote);
        essay.estimatedMinutes = 45;
        CalendarFixture f({ essay });
        AccountSession session(*m_api, f.probe.ws());
        // The fixture's view has no session: this one is built like the Tasks screen builds it.
        CalendarWeekView::Options options;
        options.calendar = DayCalendar(QTimeZone::utc());
        options.locale = QLocale(QLocale::English, QLocale::UnitedStates);
        CalendarWeekView view(f.probe.ws(), &session, std::move(options));
        view.resize(760, 1100);
        view.show();
        DayTimelineGrid* grid = view.grid();
        QVERIFY(grid->day().freeHours[7]); // 15:00

        QTest::mouseClick(grid, Qt::LeftButton, {}, timelineLayout::freeSlot(15, grid->width()).center().toPoint());
        ScheduleSlotSheet* sheet = view.sheet();
        QVERIFY(sheet);
        QCOMPARE(sheet->state().selectedTaskID, essay.id);
        QCOMPARE(sheet->state().durationMinutes, 45);
        sheet->scheduleButton()->click();
        // The sheet closed at once; the local start stands before any reply.
        QVERIFY(!view.sheet());
        const Instant start = CalendarFixture::friday(QTime(15, 0));
        QCOMPARE(f.task(essay.id)->scheduledAt, start);
        QCOMPARE(f.task(essay.id)->dueDate, QStringLiteral("2026-12-11"));
        QCOMPARE(grid->day().blocks.size(), size_t(1));
        QVERIFY(!grid->day().freeHours[7]);

        QTRY_COMPARE(blocks().size(), 1);
        const QJsonObject block = blocks().first().toObject();
        QCOMPARE(block.value("taskId").toString(), remote);
        QCOMPARE(block.value("startsAt").toString(), cloudDate(start));
        QCOMPARE(block.value("durationMinutes").toInt(), 45);

        // Remove from the timeline: the hour is free again and the task waits among the unscheduled.
        const QRectF r = timelineLayout::block(grid->day().blocks.front(), grid->width());
        QTest::mouseClick(grid, Qt::LeftButton, {}, timelineLayout::blockRemove(r).center().toPoint());
        QVERIFY(!f.task(essay.id)->scheduledAt);
        QVERIFY(grid->day().freeHours[7]);
        QCOMPARE(grid->day().blocks.size(), size_t(0));
    }

    // No service id yet: no calendar request; a refused request changes nothing locally.
    void localScheduleStandsWithoutTheService()
    {
        const int before = blocks().size();
        const FocusTask fresh = makeTask(QStringLiteral("Not synced yet"));
        FocusTask gone = makeTask(
            QStringLiteral("Deleted at the service"), std::nullopt, QStringLiteral("64b0000000000000000000ff"));
        CalendarFixture f({ fresh, gone });
        AccountSession session(*m_api, f.probe.ws());
        scheduleSlot::SheetState state;
        state.selectedTaskID = fresh.id;
        QVERIFY(scheduleSlot::confirm(f.probe.ws(), state, CalendarFixture::friday(QTime(16, 0)), &session));
        state.selectedTaskID = gone.id;
        const auto refused
            = scheduleSlot::confirm(f.probe.ws(), state, CalendarFixture::friday(QTime(17, 0)), &session);
        QVERIFY(refused && refused->calendar);
        QTest::qWait(300); // the refused request comes and goes
        QCOMPARE(blocks().size(), before);
        QCOMPARE(f.task(fresh.id)->scheduledAt, CalendarFixture::friday(QTime(16, 0)));
        QCOMPARE(f.task(gone.id)->scheduledAt, CalendarFixture::friday(QTime(17, 0)));
    }
};

QTEST_MAIN(TestCalendarFlow)
#include "TestCalendarFlow.moc"
