/*
 * Checks the weekly review at three depths: the rules that turn a summary into tile values, bar
 * heights and texts, the painted day bars, and the whole view over a workspace. The rule and bar
 * tests mostly run over data rows, while the view tests build a Screen, whose workspace runs on a
 * clock set to Wednesday 12 March 2025, so the dates in their data are chosen around that day.
 * Actions enter by mouse, by key or through focusOn, and the outcome is read back from both the
 * view and the workspace.
 */
#include "ToolsFixture.h"
#include "app/planning/tools/OverdueRowDelegate.h"
#include "app/planning/tools/OverdueTaskModel.h"
#include "app/planning/tools/ReviewDayBars.h"
#include "app/planning/tools/WeeklyReviewRules.h"
#include "app/planning/tools/WeeklyReviewView.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/TokenLabel.h"
#include "tests/app/ui/LanguageScope.h"

#include <QListView>
#include <QTest>

// The tile test passes whole summaries as a data column, and QTest::addColumn and QFETCH find a
// column's type through Qt's metatypes.
Q_DECLARE_METATYPE(kavori::WeeklyReviewSummary)

using namespace kavori;
using namespace kavori::test;

namespace {

// Takes seconds, not minutes, so callers write 25 * 60. The fresh id keeps two records in one
// snapshot from sharing an identity.
FocusRecord record(Instant endedAt, qint64 seconds, bool abandoned = false)
{
    FocusRecord r;
    r.id = QUuid::createUuid();
    r.endedAt = endedAt;
    r.seconds = seconds;
    r.abandoned = abandoned;
    return r;
}

// Fills only the days; the totals and the best day keep their defaults. It takes at most seven
// values: labels has seven entries and would be read past its end by an eighth. The day at index 6
// is today, so a shorter list has no today.
WeeklyReviewSummary summaryOf(std::vector<qint64> minutes)
{
    WeeklyReviewSummary s;
    const QStringList labels { "Thu", "Fri", "Sat", "Sun", "Mon", "Tue", "Wed" };
    for (size_t i = 0; i < minutes.size(); ++i)
        s.days.push_back({ QStringLiteral("2025-03-0%1").arg(i + 1), labels[qsizetype(i)], minutes[i], i == 6 });
    return s;
}

} // namespace

// QTest runs each private slot as a test, except that a slot ending in _data supplies the rows for
// the test of the same name, which then runs once per row.
class TestWeeklyReview : public QObject {
    Q_OBJECT

    struct Screen {
        // Declared before the view, so it is destroyed after it: the view is built on this
        // fixture's workspace.
        ToolsFixture f;
        // Counts the calls of the callback handed to the view, which is how the tests see that the
        // Focus screen was asked for.
        int openedFocus = 0;
        std::unique_ptr<WeeklyReviewView> view;
        explicit Screen(WorkspaceSnapshot snapshot = {})
            : f(std::move(snapshot))
        {
            // The callback captures this, so a Screen has to stay where it was built; a moved one
            // would count into the old object.
            view = std::make_unique<WeeklyReviewView>(*f.workspace, KavoriAccent::pomodoro, [this] { ++openedFocus; });
            view->resize(800, 760);
            // Shown because the tests ask isVisible, which is false for a child of a hidden
            // window, and click at row positions that need a finished layout.
            view->show();
        }
        QStringList tileTexts() const
        {
            QStringList texts;
            for (TokenLabel* l : view->tileValues())
                texts << l->text();
            return texts;
        }
        // The row's rectangle in the list viewport's coordinates. Clicks are therefore sent to
        // viewport() and not to the list itself.
        QRect row(int i) const { return view->overdueList()->visualRect(view->overdueModel()->index(i)); }
    };

private Q_SLOTS:
    void tilesAndBestDay_data()
    {
        QTest::addColumn<WeeklyReviewSummary>("summary");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("best");
        WeeklyReviewSummary empty;
        // Finished tasks without any focus time: the task tile still counts 3 while the focus
        // figures stay at zero.
        empty.completedTasksCount = 3;
        QTest::newRow("nothing yet") << empty << QStringList { "0m", "0", "3", "0/7" } << QString();
        WeeklyReviewSummary busy;
        busy.totalFocusMinutes = 185;
        busy.completedRounds = 7;
        busy.completedTasksCount = 12;
        busy.activeDaysCount = 4;
        busy.bestDayLabel = QStringLiteral("Tue");
        busy.bestDayMinutes = 75;
        QTest::newRow("a busy week") << busy << QStringList { "185m", "7", "12", "4/7" }
                                     << QStringLiteral("Best: Tue \u00B7 75m");
        // Copies the empty summary and adds a label only, so bestDayMinutes is left at its default
        // and the label alone must not produce a text.
        WeeklyReviewSummary labelNoMinutes = empty;
        labelNoMinutes.bestDayLabel = QStringLiteral("Mon");
        QTest::newRow("a best day without minutes is not named")
            << labelNoMinutes << QStringList { "0m", "0", "3", "0/7" } << QString();
    }
    void tilesAndBestDay()
    {
        QFETCH(WeeklyReviewSummary, summary);
        QFETCH(QStringList, values);
        QFETCH(QString, best);
        const std::vector<weeklyReview::Tile> tiles = weeklyReview::tiles(summary);
        QStringList shown;
        for (const weeklyReview::Tile& t : tiles)
            shown << t.value;
        QCOMPARE(shown, values);
        QCOMPARE(tiles[0].label, QStringLiteral("Focus time"));
        QCOMPARE(tiles[3].label, QStringLiteral("Active days"));
        // An absent text is turned into an empty one here, so an empty "best" column stands for no
        // best day.
        QCOMPARE(weeklyReview::bestDayText(summary).value_or(QString()), best);
    }

    void barHeightsShareOneScale_data()
    {
        QTest::addColumn<std::vector<qint64>>("minutes");
        QTest::addColumn<std::vector<double>>("heights");
        QTest::addColumn<QStringList>("labels");
        // The scale never falls below 30, so zero minutes give 0 / 30 * 86 = 0, which is raised to
        // the floor of 8. A day without minutes is labelled with a dot, not "0".
        QTest::newRow("no minutes: all at the floor") << std::vector<qint64> { 0, 0, 0, 0, 0, 0,
            0 } << std::vector<double>(7, 8.0) << QStringList(7, QStringLiteral("\u00B7"));
        // The largest day is 30, so 30 fills the full 86 and 15 gives 15 / 30 * 86 = 43.
        QTest::newRow("largest under 30: scale 30")
            << std::vector<qint64> { 15, 0, 0, 0, 0, 0, 30 } << std::vector<double> { 43, 8, 8, 8, 8, 8, 86 }
            << QStringList { "15", "\u00B7", "\u00B7", "\u00B7", "\u00B7", "\u00B7", "30" };
        QTest::newRow("largest 120: 60 is half")
            << std::vector<qint64> { 120, 60, 0, 0, 0, 0, 0 } << std::vector<double> { 86, 43, 8, 8, 8, 8, 8 }
            << QStringList { "120", "60", "\u00B7", "\u00B7", "\u00B7", "\u00B7", "\u00B7" };
        // With a scale of 100, 4 minutes would be 4 / 100 * 86 = 3.44 high and are raised to 8.
        // The label still says 4, so only the height is adjusted.
        QTest::newRow("small days beside a big one stay at the floor")
            << std::vector<qint64> { 0, 4, 100, 0, 0, 0, 0 } << std::vector<double> { 8, 8, 86, 8, 8, 8, 8 }
            << QStringList { "\u00B7", "4", "100", "\u00B7", "\u00B7", "\u00B7", "\u00B7" };
    }
    void barHeightsShareOneScale()
    {
        QFETCH(std::vector<qint64>, minutes);
        QFETCH(std::vector<double>, heights);
        QFETCH(QStringList, labels);
        const WeeklyReviewSummary s = summaryOf(minutes);
        const double scale = weeklyReview::barScale(s.days);
        ReviewDayBars bars([] { return QColor(Qt::red); });
        // The height comes from the widget's own size hint because the bar heights are compared in
        // pixels below.
        bars.resize(420, bars.sizeHint().height());
        bars.setDays(s.days);
        for (size_t i = 0; i < minutes.size(); ++i) {
            // The rule and the painted widget are held to the same expected height, so neither can
            // change its scaling without the other.
            QCOMPARE(weeklyReview::barHeight(minutes[i], scale), heights[i]);
            QCOMPARE(bars.barRect(i).height(), heights[i]);
            QCOMPARE(weeklyReview::minutesLabel(minutes[i]), labels[qsizetype(i)]);
        }
        // Without days the scale is still 30, so a height can be divided by it.
        QCOMPARE(weeklyReview::barScale({}), 30.0);
    }

    // The week runs from the leading side, as Today's and Progress's week charts do: the first
    // day at the left and today at the right, mirrored right to left. Each day's minutes and
    // weekday stay above and below its own bar.
    void weekRunsFromTheLeadingSide_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("left to right") << Qt::LeftToRight;
        QTest::newRow("right to left") << Qt::RightToLeft;
    }
    void weekRunsFromTheLeadingSide()
    {
        QFETCH(Qt::LayoutDirection, direction);
        const QColor today(Qt::red);
        ReviewDayBars bars([today] { return today; });
        bars.setLayoutDirection(direction);
        bars.resize(420, bars.sizeHint().height());
        // The scale is 60, so the first bar is 86 high and today's is 30 / 60 * 86 = 43.
        bars.setDays(summaryOf({ 60, 0, 0, 0, 0, 0, 30 }).days);
        const bool rightToLeft = direction == Qt::RightToLeft;
        for (size_t i = 0; i + 1 < 7; ++i) {
            // From left to right each bar ends before the next begins; from right to left that
            // must be false for each neighbouring pair.
            QCOMPARE(bars.barRect(i).right() < bars.barRect(i + 1).left(), !rightToLeft);
            QVERIFY(bars.barRect(i).left() >= 0 && bars.barRect(i).right() <= bars.width());
        }
        // Today's bar, in its colour, is drawn where its place says.
        const QImage image = bars.grab().toImage();
        // Finds the mean x of the pixels in today's colour. Image and widget coordinates are used
        // as one, which holds at a device pixel ratio of 1.
        qint64 sum = 0, count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // An exact match, so pixels blended with the background at smooth edges are not
                // counted.
                if (image.pixelColor(x, y).rgb() == today.rgb()) {
                    sum += x;
                    ++count;
                }
            }
        }
        // Ends the test here when too little of the colour was found, which also keeps the
        // division below from having a zero count.
        QVERIFY(count > 50);
        // Only x is measured. The y is taken from the bar itself, so this checks the column and
        // not the height.
        QVERIFY(bars.barRect(6).contains(QPointF(qreal(sum) / qreal(count), bars.barRect(6).center().y())));
        // The first day's weekday under its bar: its ink lies in its column alone.
        const QRectF first = bars.barRect(0);
        int inkUnderFirst = 0;
        // Samples the background in the bottom corner at the far end of the week from the first
        // day, away from the ink being counted.
        const QColor paper = image.pixelColor(rightToLeft ? 1 : image.width() - 2, image.height() - 2);
        // Starts 3 pixels below the bar, so its own lower edge is not taken for ink of the
        // weekday.
        for (int y = int(first.bottom()) + 3; y < image.height(); ++y) {
            for (int x = int(first.left()); x < int(first.right()); ++x)
                inkUnderFirst += image.pixelColor(x, y) != paper;
        }
        QVERIFY(inkUnderFirst > 5);
    }

    // A day bar's minutes and the week's focus figure are written whole, in the language's
    // digits, however many: "1440", never "1,440", "1.440" or "١٬٤٤٠".
    void minutesOfThousandsAreWrittenWhole_data()
    {
        // The language travels as an int and is cast back in the test. The rows stand on both
        // sides of 1000, where a number formatted by the locale would gain its first separator.
        QTest::addColumn<int>("language");
        QTest::addColumn<qint64>("minutes");
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QString>("focus");
        QTest::newRow("English 999") << int(AppLanguage::en) << qint64(999) << "999"
                                     << "999m";
        QTest::newRow("English 1440") << int(AppLanguage::en) << qint64(1440) << "1440"
                                      << "1440m";
        QTest::newRow("German 1000") << int(AppLanguage::de) << qint64(1000) << "1000"
                                     << "1000 Min.";
        QTest::newRow("German 12345") << int(AppLanguage::de) << qint64(12345) << "12345"
                                      << "12345 Min.";
        QTest::newRow("Arabic 1440") << int(AppLanguage::ar) << qint64(1440) << "١٤٤٠"
                                     << "١٤٤٠ د";
        QTest::newRow("Arabic 10080") << int(AppLanguage::ar) << qint64(10080) << "١٠٠٨٠"
                                      << "١٠٠٨٠ د";
    }
    void minutesOfThousandsAreWrittenWhole()
    {
        QFETCH(int, language);
        QFETCH(qint64, minutes);
        // A named object, so the language stays in force until the texts below have been made.
        const LanguageScope scope { AppLanguage(language) };
        QVERIFY(scope.complete());
        QTEST(weeklyReview::minutesLabel(minutes), "bar");
        WeeklyReviewSummary summary;
        summary.totalFocusMinutes = minutes;
        // The focus figure is the first tile, an order that tilesAndBestDay also relies on.
        QTEST(weeklyReview::tiles(summary).front().value, "focus");
    }

    void overdueTexts_data()
    {
        QTest::addColumn<qsizetype>("n");
        QTest::addColumn<QString>("subtitle");
        // The casts are needed: a value streamed into a row must have exactly the column's type,
        // and a bare 0 is an int. None, one and many each have their own sentence.
        QTest::newRow("none") << qsizetype(0) << QStringLiteral("You have no overdue tasks.");
        QTest::newRow("one") << qsizetype(1) << QStringLiteral("1 task is past due.");
        QTest::newRow("many") << qsizetype(12) << QStringLiteral("12 tasks are past due.");
    }
    void overdueTexts()
    {
        QFETCH(qsizetype, n);
        QFETCH(QString, subtitle);
        QCOMPARE(weeklyReview::overdueSubtitle(n), subtitle);
        QCOMPARE(weeklyReview::overdueDetail(makeTask("x", QStringLiteral("2025-03-10"), false, "Biology")),
            QStringLiteral("Biology \u00B7 Due 2025-03-10"));
    }

    void showsTheWeekFromTheWorkspace()
    {
        WorkspaceSnapshot data;
        // The week is 6 to 12 March. The 25 and 50 minute rounds count, giving 75m, 2 rounds and 2
        // active days. The abandoned 40 minutes are left out although they fall on Monday, and 1
        // March lies before the week.
        data.records = { record(localInstant(2025, 3, 12, 9), 25 * 60), record(localInstant(2025, 3, 10, 9), 50 * 60),
            record(localInstant(2025, 3, 10, 11), 40 * 60, true), record(localInstant(2025, 3, 1, 9), 90 * 60) };
        data.tasks = { makeTask("done", std::nullopt, true) };
        Screen s(data);
        QCOMPARE(s.tileTexts(), (QStringList { "75m", "2", "1", "2/7" }));
        QVERIFY(s.view->bestDayLabel()->isVisible());
        QCOMPARE(s.view->bestDayLabel()->text(), QStringLiteral("Best: Mon \u00B7 50m"));
        const std::vector<WeeklyReviewDay>& days = s.view->dayBars()->days();
        QCOMPARE(days.size(), size_t(7));
        QVERIFY(days.back().isToday);
        QCOMPARE(days.back().label, QStringLiteral("Wed"));
        // Today's 25 minutes against the largest day's 50 give a bar of 43; the scale is 50 here
        // because that is above the minimum of 30.
        QCOMPARE(s.view->dayBars()->barRect(6).height(), 25.0 / 50.0 * 86.0);
        QCOMPARE(s.view->overdueSubtitle()->text(), QStringLiteral("You have no overdue tasks."));
        QVERIFY(s.view->moveButton()->isHidden());
        QVERIFY(s.view->overdueList()->isHidden());
    }

    void overdueCleanup()
    {
        // A throwaway fixture, made only to learn today's key before the snapshot for the real one
        // exists. Both start at the same clock time, so the key is the same.
        ToolsFixture probe;
        const QString today = probe.today();
        WorkspaceSnapshot data;
        // Two of the five are overdue. A task due today, one without a date and one already
        // completed are not, however old the completed one's date is.
        data.tasks = { makeTask("due yesterday", QStringLiteral("2025-03-11")), makeTask("due today", today),
            makeTask("no date"), makeTask("done late", QStringLiteral("2025-03-01"), true),
            makeTask("long overdue", QStringLiteral("2025-02-01"), false, "History") };
        Screen s(data);
        QCOMPARE(s.view->overdueSubtitle()->text(), QStringLiteral("2 tasks are past due."));
        QCOMPARE(s.view->overdueModel()->tasks().size(), size_t(2));
        // The list keeps the workspace's order and does not sort by date: yesterday's task comes
        // before the one from February.
        QCOMPARE(s.view->overdueModel()->tasks()[0].title, QStringLiteral("due yesterday"));
        QCOMPARE(s.view->overdueModel()->tasks()[1].title, QStringLiteral("long overdue"));
        QVERIFY(s.view->moveButton()->isVisible());

        // Completing by the circle: the task leaves the list and can be undone.
        QTest::mouseClick(s.view->overdueList()->viewport(), Qt::LeftButton, {},
            OverdueRowDelegate::checkRect(s.row(0)).center().toPoint());
        QCOMPARE(s.view->overdueSubtitle()->text(), QStringLiteral("1 task is past due."));
        // Checked before it is read on the next line, since there may be no task to undo.
        QVERIFY(s.f.workspace->lastCompletedTaskForUndo());
        QCOMPARE(s.f.workspace->lastCompletedTaskForUndo()->title, QStringLiteral("due yesterday"));

        s.view->moveButton()->click();
        QCOMPARE(s.view->overdueSubtitle()->text(), QStringLiteral("You have no overdue tasks."));
        QVERIFY(s.view->moveButton()->isHidden());
        // Index 4 is still "long overdue", because completing a task leaves it in the workspace's
        // list. Moving gives it today's date, which is no longer past due.
        QCOMPARE(s.f.tasks()[4].dueDate, std::optional(today));
    }

    void focusByMouseAndKeyboard()
    {
        WorkspaceSnapshot data;
        data.tasks = { makeTask("a", QStringLiteral("2025-03-01")), makeTask("b", QStringLiteral("2025-03-02")) };
        Screen s(data);
        QTest::mouseClick(s.view->overdueList()->viewport(), Qt::LeftButton, {},
            OverdueRowDelegate::focusRect(s.row(1)).center().toPoint());
        QCOMPARE(s.openedFocus, 1);
        QCOMPARE(s.f.workspace->activeTaskID(), std::optional(s.f.tasks()[1].id));
        QVERIFY(s.f.workspace->running());

        // Stops the session started by the mouse, so the Return key below has to start one of its
        // own.
        s.f.workspace->reset();
        s.view->overdueList()->setFocus();
        // The keys act on the current row, so one has to be chosen first.
        s.view->overdueList()->setCurrentIndex(s.view->overdueModel()->index(0));
        QTest::keyClick(s.view->overdueList(), Qt::Key_Return);
        QCOMPARE(s.openedFocus, 2);
        QCOMPARE(s.f.workspace->activeTaskID(), std::optional(s.f.tasks()[0].id));
        // Space completes the row that Return focused. Starting a session did not take the task
        // out of the overdue list.
        QTest::keyClick(s.view->overdueList(), Qt::Key_Space);
        QVERIFY(s.f.tasks()[0].completed);
    }

    void focusKeepsAFinishedRoundWaitingForItsNote()
    {
        WorkspaceSnapshot data;
        data.tasks = { makeTask("late", QStringLiteral("2025-03-01")) };
        Screen s(data);
        // A finished 25 minute round, ended five minutes before the fixture's 10:00, that has not
        // yet been saved as a record.
        CompletedRoundDraft draft;
        draft.startedAt = localInstant(2025, 3, 12, 9, 30);
        draft.endedAt = localInstant(2025, 3, 12, 9, 55);
        draft.durationSeconds = 25 * 60;
        draft.taskTitle = QStringLiteral("earlier work");
        s.f.workspace->setCompletedDraft(draft);

        // Starting on another task must first turn the waiting draft into a record. Otherwise the
        // new round would take its place and the earlier minutes would be lost.
        s.view->focusOn(s.f.tasks()[0].id);

        QVERIFY(!s.f.workspace->completedDraft());
        QCOMPARE(s.f.workspace->data().records.size(), size_t(1));
        const FocusRecord& saved = s.f.workspace->data().records.front();
        // The record carries the draft's own title and end time, not those of the task now being
        // started.
        QCOMPARE(saved.task, QStringLiteral("earlier work"));
        QCOMPARE(saved.seconds, qint64(25 * 60));
        QCOMPARE(saved.endedAt, draft.endedAt);
        QVERIFY(s.f.workspace->running());
        QVERIFY(!s.f.workspace->isBreak());
        QCOMPARE(s.f.workspace->activeTaskID(), std::optional(s.f.tasks()[0].id));
        // The saved round shows in the review at once.
        QCOMPARE(s.tileTexts().at(1), QStringLiteral("1"));
    }
};

QTEST_MAIN(TestWeeklyReview)
#include "TestWeeklyReview.moc"
