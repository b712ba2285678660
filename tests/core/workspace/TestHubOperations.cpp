/*
 * Checks how a workspace handles parked thoughts, habits, exams and flashcards. A test fills a
 * WorkspaceSnapshot, starts a WorkspaceProbe from it, calls an operation through ws(), then
 * compares the resulting data, whether a file was written and which events were recorded, in
 * order. Most tests are table driven: a _data slot lists the rows and Qt Test runs the slot of the
 * same name once per row, with a new probe each time. Time comes from the probe's clock, which
 * starts at noon on 2025-01-01 and moves only when a test advances it, so day keys and stamps can
 * be compared exactly.
 */
#include "core/kit/Uuid.h"
#include "tests/support/WorkspaceProbe.h"

#include <QTest>

using namespace kavori;
using namespace std::chrono_literals;
using kavori::test::WorkspaceProbe;

namespace {

// Must name the same UTC day as noonMs, because the habit and exam tests use it as the current day
// of the probe's clock.
const QString today = QStringLiteral("2025-01-01");
const qint64 noonMs = 1735732800000; // the probe's start, in ms since 1970

// A queued write that keeps the queue non-empty, so every save shows as a "pending" event.
PendingWrite seedWrite()
{
    PendingWrite w { newUuid(), PendingWriteKind::saveSession };
    w.sessionStartedAt = Instant { 1 };
    w.sessionEndedAt = Instant { 2 };
    return w;
}

// Starting point for tests that count saves through events. With one write already queued, a save
// adds "pending" to the event list, and a queue size that stays at 1 shows that the operation
// queued nothing of its own.
WorkspaceSnapshot seeded()
{
    WorkspaceSnapshot s;
    s.pending = { seedWrite() };
    return s;
}

// Builds an exam with a goal of 20 hours and the stamp 1. That stamp is far from noonMs, so an
// operation that stamps the exam again is easy to tell from one that leaves it alone.
Exam exam(const QString& title, const QString& dateKey)
{
    return Exam { newUuid(), title, QStringLiteral("Chemistry"), dateKey, 20, 1 };
}

Notebook notebook(const QString& id)
{
    return Notebook::make(id, id, QStringLiteral("olive"), std::nullopt, std::nullopt, Instant { 0 }, {}, std::nullopt,
        std::nullopt, 0, std::nullopt, false);
}

} // namespace

// Qt Test finds the tests through the private slots and pairs a table with its test by name, so
// renaming a slot means renaming its _data partner too.
class TestHubOperations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the first test. Day keys depend on the time zone: at UTC+12 the probe's
    // noon is already 2025-01-02, and the comparisons with today would fail.
    void initTestCase() { WorkspaceProbe::pinTimeZoneToUtc(); }

    void parkThought_data()
    {
        QTest::addColumn<QString>("text");
        // An empty value means that nothing may be parked, and sends the row into the early-return
        // branch of the test.
        QTest::addColumn<QString>("stored");
        QTest::newRow("trimmed, at the top") << "  two words \n"
                                             << "two words";
        QTest::newRow("blank parks nothing") << " \n\t "
                                             << "";
    }

    void parkThought()
    {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        WorkspaceSnapshot s = seeded();
        s.parkingLot = { ParkingLotItem { newUuid(), QStringLiteral("older"), Instant { 0 } } };
        WorkspaceProbe p(s);
        p.ws().parkThought(text);
        if (stored.isEmpty()) {
            QCOMPARE(p.ws().data().parkingLot, s.parkingLot);
            QVERIFY(!p.fileWritten());
            QCOMPARE(p.events, QStringList {});
            return;
        }
        // The new thought goes in front of the older one, so the newest is read with front() and
        // the size grows from 1 to 2.
        const ParkingLotItem& item = p.ws().data().parkingLot.front();
        QCOMPARE(item.text, stored);
        QCOMPARE(item.createdAt, p.clock().now());
        QCOMPARE(p.ws().data().parkingLot.size(), size_t(2));
        QVERIFY(p.fileWritten());
        // The save comes before the parking signal. The extra parentheses keep the comma inside
        // the braces from splitting the macro's arguments.
        QCOMPARE(p.events, (QStringList { "pending", "parking:" + stored }));
        QCOMPARE(p.queue().size(), 1); // parking is not a task write
    }

    void promoteParkedThought_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("knownID");
        QTest::addColumn<QString>("taskTitle"); // empty: no task
        QTest::addColumn<QString>("due");
        QTest::addColumn<qint64>("minutes");
        QTest::newRow("quick-add words apply") << "Read chapter 4 tomorrow 30m" << true << "Read chapter 4"
                                               << "2025-01-02" << qint64(30);
        // The only word serves twice: it stays as the title, since a task needs one, and it still
        // sets the due date to the day after the probe's start. With no duration in the text the
        // estimate is 25 minutes.
        QTest::newRow("a lone date word is the title") << "tomorrow" << true << "tomorrow"
                                                       << "2025-01-02" << qint64(25);
        // The id is known here, so it is the blank text alone that stops the promotion. The
        // thought must remain in the list, with no task, no queued write and no save.
        QTest::newRow("a blank thought stays parked") << "   " << true << ""
                                                      << "" << qint64(0);
        QTest::newRow("unknown id") << "Read" << false << ""
                                    << "" << qint64(0);
    }

    void promoteParkedThought()
    {
        QFETCH(QString, text);
        QFETCH(bool, knownID);
        QFETCH(QString, taskTitle);
        QFETCH(QString, due);
        QFETCH(qint64, minutes);
        // Starts with an empty queue, unlike the tests that use seeded(). The one queued write and
        // the "pending" event checked below can therefore only come from the new task.
        WorkspaceSnapshot s;
        const ParkingLotItem item { newUuid(), text, Instant { 0 } };
        const ParkingLotItem other { newUuid(), QStringLiteral("other"), Instant { 0 } };
        // The promoted thought is placed second, so the test shows that it is removed by id and
        // not by its position at the front.
        s.parkingLot = { other, item };
        WorkspaceProbe p(s);
        p.ws().promoteParkedThought(knownID ? item.id : newUuid());
        if (taskTitle.isEmpty()) {
            QCOMPARE(p.ws().data().parkingLot, s.parkingLot);
            QVERIFY(p.ws().data().tasks.empty());
            QVERIFY(p.ws().data().pending.empty());
            QVERIFY(!p.fileWritten());
            QCOMPARE(p.events, QStringList {});
            return;
        }
        QCOMPARE(p.ws().data().parkingLot, std::vector<ParkingLotItem> { other });
        const FocusTask& task = p.ws().data().tasks.front();
        QCOMPARE(task.title, taskTitle);
        QCOMPARE(task.dueDate, std::optional<QString>(due));
        QCOMPARE(task.estimatedMinutes, std::optional<qint64>(minutes));
        QCOMPARE(task.project, QStringLiteral("Inbox"));
        // Gives the task's random id a fixed label, so the text of the queued write can be
        // compared as "task=NEW".
        p.name(task.id, QStringLiteral("NEW"));
        QCOMPARE(p.queue().size(), 1);
        QVERIFY(p.queue().front().startsWith(QStringLiteral("createTask task=NEW title=") + taskTitle));
        // One save carries both the task and the removal.
        QVERIFY(p.fileWritten());
        QCOMPARE(p.savedSnapshot()->parkingLot.size(), size_t(1));
        QCOMPARE(p.events, QStringList { "pending" });
    }

    void removeParkedThoughtAlwaysSaves_data()
    {
        QTest::addColumn<bool>("knownID");
        QTest::newRow("known") << true;
        QTest::newRow("unknown still saves") << false;
    }

    void removeParkedThoughtAlwaysSaves()
    {
        QFETCH(bool, knownID);
        WorkspaceSnapshot s = seeded();
        const ParkingLotItem item { newUuid(), QStringLiteral("x"), Instant { 0 } };
        s.parkingLot = { item, item }; // the same id twice: both go
        WorkspaceProbe p(s);
        p.ws().removeParkedThought(knownID ? item.id : newUuid());
        // Both copies share one id, so a known id takes the list from 2 to 0, while an unknown id
        // leaves 2 and still writes the file.
        QCOMPARE(p.ws().data().parkingLot.size(), size_t(knownID ? 0 : 2));
        QVERIFY(p.fileWritten());
        QCOMPARE(p.events, QStringList { "pending" });
    }

    void habits_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QStringList>("daysBefore");
        QTest::addColumn<QStringList>("daysAfter");
        QTest::addColumn<int>("habitsAfter");
        QTest::addColumn<bool>("saved");
        QTest::newRow("add trims and appends") << "add" << QStringList {} << QStringList {} << 2 << true;
        QTest::newRow("add blank does nothing") << "addBlank" << QStringList {} << QStringList {} << 1 << false;
        QTest::newRow("tick appends today")
            << "toggle" << QStringList { "2024-12-31" } << QStringList { "2024-12-31", today } << 1 << true;
        // Today is stored twice around an older day. Unticking has to drop both copies, leaving
        // 2024-12-31 alone; if one stayed behind, the habit would still count as done.
        QTest::newRow("untick removes every copy of today")
            << "toggle" << QStringList { today, "2024-12-31", today } << QStringList { "2024-12-31" } << 1 << true;
        QTest::newRow("tick unknown habit does nothing")
            << "toggleUnknown" << QStringList {} << QStringList {} << 1 << false;
        QTest::newRow("delete") << "delete" << QStringList {} << QStringList {} << 0 << true;
        QTest::newRow("delete unknown still saves and signals")
            << "deleteUnknown" << QStringList {} << QStringList {} << 1 << true;
    }

    void habits()
    {
        QFETCH(QString, operation);
        QFETCH(QStringList, daysBefore);
        QFETCH(QStringList, daysAfter);
        QFETCH(int, habitsAfter);
        QFETCH(bool, saved);
        WorkspaceSnapshot s = seeded();
        // The stamp starts at 1, so finding noonMs later proves that the toggle stamped the habit
        // again.
        const Habit habit { newUuid(), QStringLiteral("Read"), { daysBefore.begin(), daysBefore.end() }, 1 };
        s.habits = { habit };
        WorkspaceProbe p(s);
        Workspace& w = p.ws();
        // The row's operation string picks the call. A string that matches none of the tests falls
        // through to deleting an unknown id, so a new operation needs its own branch here.
        if (operation == QLatin1String("add"))
            w.addHabit(QStringLiteral("  Stretch \n"));
        else if (operation == QLatin1String("addBlank"))
            w.addHabit(QStringLiteral(" \n"));
        else if (operation == QLatin1String("toggle"))
            w.toggleHabitToday(habit.id);
        else if (operation == QLatin1String("toggleUnknown"))
            w.toggleHabitToday(newUuid());
        else if (operation == QLatin1String("delete"))
            w.deleteHabit(habit.id);
        else
            w.deleteHabit(newUuid());

        QCOMPARE(int(w.data().habits.size()), habitsAfter);
        if (operation == QLatin1String("add")) {
            const Habit& added = w.data().habits.back();
            QCOMPARE(added.title, QStringLiteral("Stretch"));
            QVERIFY(added.completedDays.empty());
            QCOMPARE(added.updatedAtMs, noonMs);
        }
        if (operation == QLatin1String("toggle")) {
            const Habit& h = w.data().habits.front();
            // The days are copied into a QStringList because QCOMPARE wants both sides to have the
            // same type. Order counts: a tick puts today after the earlier days.
            QCOMPARE(QStringList(h.completedDays.begin(), h.completedDays.end()), daysAfter);
            QCOMPARE(h.updatedAtMs, noonMs);
            QCOMPARE(h.isDone(today), daysAfter.contains(today));
        }
        QCOMPARE(p.fileWritten(), saved);
        // A change is saved first and signalled to the hub second; an operation that does nothing
        // gives neither event.
        QCOMPARE(p.events, saved ? (QStringList { "pending", "hub" }) : QStringList {});
        QCOMPARE(p.queue().size(), 1);
    }

    // The second toggle undoes the first, so the days end as they began, yet the stamp must still
    // move on. Five seconds between the calls make it noonMs + 5000. The queue is empty here,
    // which is why two saves show only as two "hub" events.
    void tickingTwiceRestoresTheDaysWithANewerStamp()
    {
        WorkspaceSnapshot s;
        const Habit habit { newUuid(), QStringLiteral("Read"), { QStringLiteral("2024-12-30") }, 1 };
        s.habits = { habit };
        WorkspaceProbe p(s);
        p.ws().toggleHabitToday(habit.id);
        p.clock().advance(5s);
        p.ws().toggleHabitToday(habit.id);
        QCOMPARE(p.ws().data().habits.front().completedDays, habit.completedDays);
        QCOMPARE(p.ws().data().habits.front().updatedAtMs, noonMs + 5000);
        QCOMPARE(p.events, (QStringList { "hub", "hub" }));
    }

    void exams_data()
    {
        QTest::addColumn<QString>("operation");
        // These columns are QVariant so that a row can tell a value that is not given (invalid)
        // from one that is given but blank. The two have different results in an update.
        QTest::addColumn<QVariant>("title");
        QTest::addColumn<QVariant>("subject");
        QTest::addColumn<QVariant>("dateKey");
        QTest::addColumn<QString>("expected"); // "title|subject|dateKey|goal" of the last exam, or the count
        QTest::addColumn<bool>("saved");
        const QVariant none;
        QTest::newRow("add: empty subject is General")
            << "add" << QVariant(" Midterm ") << QVariant("") << QVariant("2025-02-01")
            << "Midterm|General|2025-02-01|20" << true;
        // Adding trims the title but keeps the subject's spaces and accepts a date that is no
        // date. An update differs: it trims the subject and the date as well.
        QTest::newRow("add: subject as passed, date not checked")
            << "add" << QVariant("Final") << QVariant(" Bio ") << QVariant("soon") << "Final| Bio |soon|20" << true;
        QTest::newRow("add: blank title")
            << "add" << QVariant("  ") << QVariant("Bio") << QVariant("2025-02-01") << "1" << false;
        // Blank values are not treated alike in an update. A blank subject becomes General,
        // replacing Chemistry, whereas a blank title or date leaves the old value in place.
        QTest::newRow("update: blank subject is General, blank title and date kept")
            << "update" << QVariant("  ") << QVariant("  ") << QVariant(" ") << "Quiz|General|2025-01-05|20" << true;
        QTest::newRow("update: trimmed values") << "update" << QVariant(" Quiz 2 ") << QVariant(" Physics ")
                                                << QVariant(" 2025-03-01 ") << "Quiz 2|Physics|2025-03-01|20" << true;
        // With all three values absent the fields stay as they were, but the exam gets a new
        // stamp, the file is written and the hub is signalled.
        QTest::newRow("update: nothing given still stamps and saves")
            << "update" << none << none << none << "Quiz|Chemistry|2025-01-05|20" << true;
        QTest::newRow("update: unknown exam") << "updateUnknown" << QVariant("x") << none << none << "1" << false;
        QTest::newRow("delete") << "delete" << none << none << none << "0" << true;
        QTest::newRow("delete unknown still saves") << "deleteUnknown" << none << none << none << "1" << true;
    }

    void exams()
    {
        QFETCH(QString, operation);
        QFETCH(QVariant, title);
        QFETCH(QVariant, subject);
        QFETCH(QVariant, dateKey);
        QFETCH(QString, expected);
        QFETCH(bool, saved);
        // Turns an invalid QVariant into nullopt and a valid one, blank or not, into a string,
        // which is how updateExam receives the difference.
        auto opt = [](const QVariant& v) { return v.isValid() ? std::optional<QString>(v.toString()) : std::nullopt; };
        WorkspaceSnapshot s = seeded();
        const Exam quiz = exam(QStringLiteral("Quiz"), QStringLiteral("2025-01-05"));
        s.exams = { quiz };
        WorkspaceProbe p(s);
        Workspace& w = p.ws();
        if (operation == QLatin1String("add"))
            w.addExam(title.toString(), subject.toString(), dateKey.toString());
        else if (operation == QLatin1String("update"))
            w.updateExam(quiz.id, opt(title), opt(subject), opt(dateKey));
        else if (operation == QLatin1String("updateUnknown"))
            w.updateExam(newUuid(), opt(title), opt(subject), opt(dateKey));
        else if (operation == QLatin1String("delete"))
            w.deleteExam(quiz.id);
        else
            w.deleteExam(newUuid());

        // A bar in the expected text marks a row that compares fields; without it the text is a
        // count. The last exam is the right one in both field cases: an added exam is appended,
        // and an update runs on a list of one.
        if (expected.contains(QLatin1Char('|'))) {
            const Exam& e = w.data().exams.back();
            QCOMPARE(QStringLiteral("%1|%2|%3|%4").arg(e.title, e.subject, e.dateKey).arg(e.goalHours), expected);
            QCOMPARE(e.updatedAtMs, noonMs);
        } else {
            QCOMPARE(QString::number(w.data().exams.size()), expected);
            // Deleting the known exam leaves the list empty, where front() must not be called. In
            // the other count rows the original exam has to be unchanged, its stamp included.
            if (!w.data().exams.empty())
                QCOMPARE(w.data().exams.front(), quiz);
        }
        QCOMPARE(p.fileWritten(), saved);
        QCOMPARE(p.events, saved ? (QStringList { "pending", "hub" }) : QStringList {});
    }

    void nextUpcomingExam()
    {
        WorkspaceSnapshot s;
        const Exam a = exam(QStringLiteral("A"), QStringLiteral("2025-01-04"));
        const Exam b = exam(QStringLiteral("B"), QStringLiteral("2025-01-04"));
        const Exam now = exam(QStringLiteral("Today"), today);
        const Exam past = exam(QStringLiteral("Past"), QStringLiteral("2024-12-31"));
        const Exam broken = exam(QStringLiteral("Broken"), QStringLiteral("2025-13-40"));
        // The stored order is deliberately not the date order: today's exam is last, behind a past
        // one and one with an impossible date. A stands before B on the same day, so stored order
        // settles the tie.
        s.exams = { past, broken, a, b, now };
        WorkspaceProbe p(s);
        QCOMPARE(p.ws().nextUpcomingExam(), std::optional<Exam>(now));
        p.clock().advance(24h); // today's exam has passed: the earlier of the two on one day
        QCOMPARE(p.ws().nextUpcomingExam(), std::optional<Exam>(a));
        // The clock now stands at 2025-01-06, after both exams of 2025-01-04. No result also shows
        // that the key 2025-13-40 is skipped, although as plain text it would sort after today.
        p.clock().advance(24h * 4);
        QVERIFY(!p.ws().nextUpcomingExam());
    }

    void flashcards_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("notebookID");
        QTest::addColumn<QStringList>("expectedEvents");
        QTest::addColumn<int>("cards");
        QTest::newRow("add to a shelved notebook uploads it")
            << "add"
            << "nb-1" << QStringList { "pending", "upload:nb-1" } << 2;
        QTest::newRow("add to an unknown notebook stores without upload") << "add"
                                                                          << "nb-x" << QStringList { "pending" } << 2;
        // The card is kept even though its notebook is in the trash; only the upload is left out,
        // just as for an id that no notebook has.
        QTest::newRow("add to a trashed notebook stores without upload")
            << "add"
            << "nb-trash" << QStringList { "pending" } << 2;
        QTest::newRow("blank back adds nothing") << "addBlank"
                                                 << "nb-1" << QStringList {} << 1;
        QTest::newRow("review uploads the card's notebook") << "review"
                                                            << "nb-1" << QStringList { "pending", "upload:nb-1" } << 1;
        QTest::newRow("review an unknown card does nothing") << "reviewUnknown"
                                                             << "nb-1" << QStringList {} << 1;
    }

    void flashcards()
    {
        QFETCH(QString, operation);
        QFETCH(QString, notebookID);
        QFETCH(QStringList, expectedEvents);
        QFETCH(int, cards);
        WorkspaceSnapshot s = seeded();
        s.notebooks = { notebook(QStringLiteral("nb-1")) };
        s.trashedNotebooks = { notebook(QStringLiteral("nb-trash")) };
        // The card starts with an interval of 3 days and a due time at the epoch, so a review
        // visibly changes both.
        const Flashcard card { newUuid(), QStringLiteral("nb-1"), QStringLiteral("Q"), QStringLiteral("A"), 3,
            Instant { 0 } };
        s.flashcards = { card };
        WorkspaceProbe p(s);
        Workspace& w = p.ws();
        if (operation == QLatin1String("add"))
            w.addFlashcard(notebookID, QStringLiteral(" Front "), QStringLiteral(" Back\n"));
        else if (operation == QLatin1String("addBlank"))
            w.addFlashcard(notebookID, QStringLiteral("Front"), QStringLiteral("  "));
        else if (operation == QLatin1String("review"))
            w.reviewFlashcard(card.id, FlashcardRating::good);
        else
            w.reviewFlashcard(newUuid(), FlashcardRating::good);

        QCOMPARE(int(w.data().flashcards.size()), cards);
        if (operation == QLatin1String("add")) {
            const Flashcard& added = w.data().flashcards.back();
            QCOMPARE(added.front, QStringLiteral("Front"));
            QCOMPARE(added.back, QStringLiteral("Back"));
            QCOMPARE(added.notebookID, notebookID);
            // A new card has an interval of one day but is due at once, not a day later.
            QCOMPARE(added.intervalDays, qint64(1));
            QCOMPARE(added.dueDate, p.clock().now());
        }
        if (operation == QLatin1String("review")) {
            const Flashcard& reviewed = w.data().flashcards.front();
            QCOMPARE(reviewed.id, card.id);
            // Rating the card good takes its interval from 3 to 6 days. The due time is counted
            // from the moment of review, not from the old due time: 6 * 86400 seconds after noon
            // on 2025-01-01 is noon on 2025-01-07.
            QCOMPARE(reviewed.intervalDays, qint64(6));
            QCOMPARE(reviewed.dueDate, p.clock().now().addingSeconds(6 * 86400));
        }
        // The seeded queue makes a save show up as at least "pending", so an empty event list is
        // the same as no file written.
        QCOMPARE(p.fileWritten(), !expectedEvents.isEmpty());
        QCOMPARE(p.events, expectedEvents);
    }
};

// Supplies main() with a QCoreApplication, so the tests need no display. The moc output is
// included below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestHubOperations)
#include "TestHubOperations.moc"
