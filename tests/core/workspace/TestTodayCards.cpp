/*
 * Drives a Workspace through a WorkspaceProbe and checks three things: the today cards, the
 * greeting line and the undo of a completed task. Qt Test runs rail() and greeting() once for each
 * row of the _data function of the same name, and each run builds its own probe, so rows can't
 * affect one another. A rail row replays a list of edits, then compares the visible cards, the
 * cards on offer, the stored order, the recorded events and whether the file was written. undo()
 * is instead one long sequence on a single workspace, where each block starts from the state the
 * last one left, so its steps can't be reordered.
 */
#include "core/kit/Uuid.h"
#include "tests/support/WorkspaceProbe.h"

#include <QTest>
#include <QTimeZone>

using namespace kavori;
using kavori::test::makeTask;
using kavori::test::WorkspaceProbe;

namespace {

// Turns kinds into their raw names, so that results compare directly with the string lists in the
// rows and a failure prints readable names.
QStringList names(const std::vector<TodayCardKind>& cards)
{
    QStringList out;
    for (TodayCardKind c : cards)
        out << todaycard::rawValue(c);
    return out;
}

// The rail of a workspace with no stored order. The sequence matters, since QStringList comparison
// is ordered.
const QStringList defaults { "upNext", "thisWeek", "countdown", "habits", "noteToSelf" };
// The cards a new workspace offers but doesn't show. Together with the defaults they make up the
// ten kinds counted in cardTexts().
const QStringList others { "comingUp", "notebook", "subjects", "brainDump", "weeklyReview" };

QDateTime utc(int y, int m, int d, int h, int min)
{
    return QDateTime(QDate(y, m, d), QTime(h, min), QTimeZone::utc());
}

} // namespace

class TestTodayCards : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this once before the first test function, so the zone is already pinned when
    // any workspace is built.
    void initTestCase() { WorkspaceProbe::pinTimeZoneToUtc(); }

    void cardTexts()
    {
        QCOMPARE(todaycard::allCases.size(), size_t(10));
        QCOMPARE(todaycard::title(TodayCardKind::countdown), QStringLiteral("Exam countdown"));
        QCOMPARE(todaycard::icon(TodayCardKind::weeklyReview), QStringLiteral("sparkles"));
        QCOMPARE(todaycard::fromRawValue(u"brainDump"), std::optional<TodayCardKind>(TodayCardKind::brainDump));
        // Raw names match exactly: neither another letter case nor a leading space is forgiven.
        QVERIFY(!todaycard::fromRawValue(u"BrainDump"));
        QVERIFY(!todaycard::fromRawValue(u" brainDump"));
    }

    void rail_data()
    {
        QTest::addColumn<QStringList>("operations"); // "hide:x", "add:x", "move:x:+1"
        // An invalid QVariant means that no order may be stored at all, which is different from
        // storing an order equal to the defaults.
        QTest::addColumn<QVariant>("storedOrder");
        QTest::addColumn<QStringList>("rail");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("new workspace") << QStringList {} << QVariant() << defaults << others << QStringList {};
        // With every card hidden the rail falls back to the defaults instead of staying empty.
        // Each hide still saves, hence five events, and hiding alone never creates a stored order.
        QTest::newRow("hiding all five shows the defaults again")
            << QStringList { "hide:upNext", "hide:thisWeek", "hide:countdown", "hide:habits", "hide:noteToSelf" }
            << QVariant() << defaults << others << QStringList { "prefs", "prefs", "prefs", "prefs", "prefs" };
        // The stored order keeps the five hidden cards and puts comingUp after them, so one
        // visible card is enough to end the fallback. On offer, habits comes before countdown, the
        // reverse of the default rail, so that list doesn't follow the stored order.
        QTest::newRow("after hiding all, adding one shows it alone")
            << QStringList { "hide:upNext", "hide:thisWeek", "hide:countdown", "hide:habits", "hide:noteToSelf",
                   "add:comingUp" }
            << QVariant(QStringList { "upNext", "thisWeek", "countdown", "habits", "noteToSelf", "comingUp" })
            << QStringList { "comingUp" }
            << QStringList { "upNext", "thisWeek", "habits", "countdown", "noteToSelf", "notebook", "subjects",
                   "brainDump", "weeklyReview" }
            << QStringList { "prefs", "prefs", "prefs", "prefs", "prefs", "prefs" };
        // Hiding habits leaves upNext, thisWeek, countdown, noteToSelf. Moving upNext by 1 swaps
        // it with thisWeek and stores those four names without habits, which is why adding habits
        // later puts it last and not back in its old fourth place.
        QTest::newRow("moving stores the visible rail; a card added back goes last")
            << QStringList { "hide:habits", "move:upNext:1", "add:habits" }
            << QVariant(QStringList { "thisWeek", "upNext", "countdown", "noteToSelf", "habits" })
            << QStringList { "thisWeek", "upNext", "countdown", "noteToSelf", "habits" } << others
            << QStringList { "prefs", "prefs", "prefs" };
        // comingUp isn't on the rail, so it can't be moved either. None of the three calls saves
        // or creates a stored order.
        QTest::newRow("moving off either end does nothing")
            << QStringList { "move:upNext:-1", "move:noteToSelf:1", "move:comingUp:1" } << QVariant() << defaults
            << others << QStringList {};
        // upNext starts at index 0 and the offset of 100 is cut to the last index, 4. The other
        // four cards each shift up by one.
        QTest::newRow("a big offset stops at the end")
            << QStringList { "move:upNext:100" }
            << QVariant(QStringList { "thisWeek", "countdown", "habits", "noteToSelf", "upNext" })
            << QStringList { "thisWeek", "countdown", "habits", "noteToSelf", "upNext" } << others
            << QStringList { "prefs" };
        // The visible rail stays the same, but the order goes from unset to an explicit copy of
        // the defaults, and that counts as one save.
        QTest::newRow("adding a card on the rail still saves")
            << QStringList { "add:upNext" } << QVariant(defaults) << defaults << others << QStringList { "prefs" };
    }

    void rail()
    {
        QFETCH(QStringList, operations);
        QFETCH(QVariant, storedOrder);
        QFETCH(QStringList, rail);
        QFETCH(QStringList, offered);
        QFETCH(QStringList, events);
        WorkspaceProbe p;
        for (const QString& op : operations) {
            // Splits "move:upNext:1" into three parts; hide and add have only two, so f[2] may be
            // read only in the last branch.
            const QStringList f = op.split(QLatin1Char(':'));
            // The optional is dereferenced without a check, so every row must spell its card
            // exactly as a raw name.
            const TodayCardKind card = *todaycard::fromRawValue(f[1]);
            if (f[0] == QLatin1String("hide"))
                p.ws().hideTodayCard(card);
            else if (f[0] == QLatin1String("add"))
                p.ws().addTodayCard(card);
            else
                p.ws().moveTodayCard(card, f[2].toLongLong());
        }
        QCOMPARE(names(p.ws().orderedTodayCards()), rail);
        QCOMPARE(names(p.ws().availableHiddenTodayCards()), offered);
        const std::optional<std::vector<QString>>& order = p.ws().data().todayCardOrder;
        // Checks presence first, so that an order stored by mistake fails even where it would give
        // the same rail.
        QCOMPARE(order.has_value(), storedOrder.isValid());
        if (order)
            QCOMPARE(QStringList(order->begin(), order->end()), storedOrder.toStringList());
        QCOMPARE(p.events, events);
        // Ties the two records together: a row that expects no events also expects no file write.
        QCOMPARE(p.fileWritten(), !events.isEmpty());
    }

    void unknownStoredNamesAreSkipped()
    {
        WorkspaceSnapshot s;
        s.todayCardOrder
            = std::vector<QString> { QStringLiteral("habits"), QStringLiteral("mystery"), QStringLiteral("upNext") };
        // The hidden list holds an unknown name too, and it must not disturb the two known cards,
        // which keep their stored sequence.
        s.hiddenTodayCards = std::vector<QString> { QStringLiteral("ghost") };
        WorkspaceProbe p(s);
        QCOMPARE(names(p.ws().orderedTodayCards()), (QStringList { "habits", "upNext" }));
    }

    // The rows fix an order of precedence: finished rounds, then an exam, then a streak, then the
    // time of day. Several cases have two wordings chosen by the date: 4 January gives "Daily goal
    // reached" and 1 January "Strong day so far" for the same three rounds.
    void greeting_data()
    {
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<int>("rounds");
        QTest::addColumn<QString>("examDay");
        QTest::addColumn<int>("streak"); // -1: no service figures
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        // 2025-01-01 Wednesday, 01-04 Saturday, 01-06 Monday.
        QTest::newRow("three rounds win over everything") << utc(2025, 1, 4, 23, 0) << 3 << "2025-01-04" << 20 << ""
                                                          << "Daily goal reached";
        QTest::newRow("three rounds, odd day") << utc(2025, 1, 1, 9, 0) << 3 << "" << -1 << ""
                                               << "Strong day so far";
        QTest::newRow("exam today") << utc(2025, 1, 1, 9, 0) << 0 << "2025-01-01" << 30 << ""
                                    << "Midterm is today";
        // The exam shows up to seven days ahead: from 1 January, the 8th is 7 days away and
        // counts, the 9th is 8 away and doesn't. The expected text holds a no-break space, so an
        // ordinary space would fail the comparison.
        QTest::newRow("exam in 7 days") << utc(2025, 1, 1, 9, 0) << 0 << "2025-01-08" << -1 << ""
                                        << "7d to\u00a0Midterm";
        QTest::newRow("exam in 8 days does not show") << utc(2025, 1, 1, 9, 0) << 0 << "2025-01-09" << -1 << ""
                                                      << "Good morning";
        // Seven is the smallest streak that shows; the row with 6 gets the plain morning text. The
        // expected string also contains an invisible word joiner after the hyphen.
        QTest::newRow("streak 7 on the 10th") << utc(2025, 1, 10, 9, 0) << 0 << "" << 7 << ""
                                              << "7-\u2060day streak";
        QTest::newRow("streak 7 on an odd day") << utc(2025, 1, 9, 9, 0) << 0 << "" << 7 << ""
                                                << "Keep the streak alive";
        QTest::newRow("streak 6 falls through") << utc(2025, 1, 10, 9, 0) << 0 << "" << 6 << ""
                                                << "Good morning";
        // The late texts run from 22:00 through 04:59, across midnight; this row and the next
        // three pin both edges to the minute.
        QTest::newRow("04:59 late") << utc(2025, 1, 2, 4, 59) << 0 << "" << -1 << ""
                                    << "Quiet late session";
        QTest::newRow("05:00 daytime") << utc(2025, 1, 2, 5, 0) << 0 << "" << -1 << ""
                                       << "Good morning";
        QTest::newRow("21:59 evening") << utc(2025, 1, 2, 21, 59) << 0 << "" << -1 << ""
                                       << "Good evening";
        QTest::newRow("22:00 late, odd day") << utc(2025, 1, 1, 22, 0) << 0 << "" << -1 << ""
                                             << "Burning the midnight oil";
        // The weekend texts end at 15:00, and the Monday text below ends at 12:00. After that the
        // ordinary greeting for the hour returns.
        QTest::newRow("Saturday 14:59") << utc(2025, 1, 4, 14, 59) << 0 << "" << -1 << ""
                                        << "Easy weekend";
        QTest::newRow("Saturday 15:00") << utc(2025, 1, 4, 15, 0) << 0 << "" << -1 << ""
                                        << "Good afternoon";
        QTest::newRow("Sunday morning, odd day") << utc(2025, 1, 5, 8, 0) << 0 << "" << -1 << ""
                                                 << "Calm weekend focus";
        QTest::newRow("Monday 11:59") << utc(2025, 1, 6, 11, 59) << 0 << "" << -1 << ""
                                      << "Fresh week";
        QTest::newRow("Monday 12:00") << utc(2025, 1, 6, 12, 0) << 0 << "" << -1 << ""
                                      << "Good afternoon";
        // The name is trimmed at both ends before it is appended. A name of blanks trims to
        // nothing, so the next row expects no comma either.
        QTest::newRow("Wednesday 11:00 with a name") << utc(2025, 1, 1, 11, 0) << 0 << "" << -1 << "  Ada \n"
                                                     << "Good morning, Ada";
        QTest::newRow("a blank name adds nothing") << utc(2025, 1, 1, 11, 0) << 0 << "" << -1 << "  "
                                                   << "Good morning";
    }

    void greeting()
    {
        QFETCH(QDateTime, when);
        const Instant now = Instant::fromDateTime(when);
        QFETCH(int, rounds);
        QFETCH(QString, examDay);
        QFETCH(int, streak);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        WorkspaceSnapshot s;
        if (!examDay.isEmpty())
            s.exams = { Exam { newUuid(), QStringLiteral("Midterm"), QStringLiteral("Chemistry"), examDay, 20, 0 } };
        // Zero would be a real figure, so only a negative value leaves the stats unset.
        if (streak >= 0) {
            CloudStats stats;
            stats.day = now;
            stats.streak = streak;
            s.stats = stats;
        }
        // The same instant goes to the probe and to dynamicGreeting(), so the result never depends
        // on the real clock.
        WorkspaceProbe p(s, now);
        p.ws().setCompletedRoundsToday(rounds);
        QCOMPARE(p.ws().dynamicGreeting(name, now, DayCalendar(QTimeZone::utc())), expected);
    }

    void undo()
    {
        WorkspaceSnapshot s;
        const FocusTask a = makeTask(QStringLiteral("A"), QStringLiteral("2025-01-01"));
        const FocusTask b = makeTask(QStringLiteral("B"), QStringLiteral("2025-01-01"));
        s.tasks = { a, b };
        WorkspaceProbe p(s);
        Workspace& w = p.ws();
        w.toggleTaskWithUndo(a.id);
        w.toggleTaskWithUndo(b.id);
        // Only the latest completion is remembered: B has replaced A, so the undo below reopens B
        // and leaves A done.
        QCOMPARE(w.lastCompletedTaskForUndo(), std::optional<FocusTask>(b)); // the copy from before, still open
        w.undoLastTaskCompletion();
        QVERIFY(w.data().tasks[0].completed);
        QVERIFY(!w.data().tasks[1].completed);
        QVERIFY(!w.lastCompletedTaskForUndo());
        // The undo doesn't withdraw B's earlier update; it queues a third one that sets completed
        // back to false.
        QCOMPARE(p.queue(),
            (QStringList { "updateTask task=A title=A completed=true", "updateTask task=B title=B completed=true",
                "updateTask task=B title=B completed=false" }));
        // Clears what the probe has recorded so that the next check sees only new writes. The
        // workspace's own pending list keeps its three entries.
        p.forget();
        w.undoLastTaskCompletion(); // nothing left to undo
        QVERIFY(!p.fileWritten());
        QCOMPARE(w.data().pending.size(), size_t(3));

        // Reopening through the undo-aware toggle empties the slot.
        w.toggleTaskWithUndo(b.id);
        QVERIFY(w.lastCompletedTaskForUndo());
        w.toggleTaskWithUndo(a.id); // A was done: this reopens it
        QVERIFY(!w.lastCompletedTaskForUndo());

        // A task reopened by hand is not closed again by undo.
        w.toggleTaskWithUndo(a.id);
        // A was completed one line above and is reopened here without the undo-aware call. The
        // undo that follows must leave it open, write nothing and still end with an empty slot.
        w.toggleTask(a.id);
        p.forget();
        w.undoLastTaskCompletion();
        QVERIFY(!w.data().tasks[0].completed);
        QVERIFY(!w.lastCompletedTaskForUndo());
        QVERIFY(!p.fileWritten());

        // An unknown id empties the slot and changes nothing else.
        w.toggleTaskWithUndo(a.id);
        // The toggle of A fills the slot first; without it the check below would pass trivially.
        w.toggleTaskWithUndo(newUuid());
        QVERIFY(!w.lastCompletedTaskForUndo());
    }
};

// Runs without a GUI application object. The .moc include after it is needed because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestTodayCards)
#include "TestTodayCards.moc"
