/*
 * Builds the Today screen over a seeded workspace, acts on it with clicks, keys or direct
 * workspace edits, and compares the texts, geometry, widget identity or pixels that follow. Most
 * tests go through Screen, which owns the fixture, the app and the view; those that need
 * navigation, a stepped clock or a restart build the app's window through ShellFixture themselves.
 * Where motion matters, a MotionSettingScope is made before the screen, and running animations are
 * paused and set to chosen times instead of being watched in real time. Widgets that a refresh
 * replaces wait for deletion, so tests flush the deferred deletes before they count or look up
 * children.
 */
#include "app/platform/InterfaceLanguage.h"
#include "app/shell/AppWindow.h"
#include "app/shell/MainWindowView.h"
#include "app/today/ArrangeTodayPopover.h"
#include "app/today/BrainDumpCard.h"
#include "app/today/FocusFigures.h"
#include "app/today/NoteToSelfCard.h"
#include "app/today/NoteToSelfDraft.h"
#include "app/today/TodayHeader.h"
#include "app/today/TodayLabel.h"
#include "app/today/TodayTaskColumn.h"
#include "app/today/TodayTaskList.h"
#include "app/today/TodayTaskListModel.h"
#include "app/today/TodayView.h"
#include "app/today/WeekCard.h"
#include "app/ui/AnimatedValue.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriAccent.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriCheckCircle.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriMotion.h"
#include "app/ui/MotionEffect.h"
#include "app/ui/MotionTransition.h"
#include "app/ui/TaskRowAnimations.h"
#include "app/ui/TaskRowPainter.h"
#include "app/ui/TaskUndoToast.h"
#include "core/workspace/TodayCardKind.h"
#include "tests/app/shell/ShellFixture.h"
#include "tests/app/ui/FakeDesktopAppearance.h"
#include "tests/support/FakeClock.h"
#include "tests/support/WorkspaceProbe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHelpEvent>
#include <QHoverEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QToolTip>
#include <QVariantAnimation>
#include <functional>

using namespace kavori;
using namespace kavori::test;

// Lets the card kind be a column of a data table: QTest keeps each cell with its meta type and
// QFETCH reads it back by that type. The macro specialises a Qt template in the global namespace,
// so it has to stand outside the unnamed namespace below.
Q_DECLARE_METATYPE(kavori::TodayCardKind)
using WorkspaceChange = std::function<void(kavori::Workspace&)>;
// Rows that carry a change wrap their lambda as WorkspaceChange(...), because a bare lambda has a
// type of its own and would not match the column's type. The alias also gives this macro one plain
// name to register.
Q_DECLARE_METATYPE(WorkspaceChange)

namespace {

// Many open tasks for today, every fifth with a title that wraps to two lines.
WorkspaceSnapshot longDay(int count)
{
    WorkspaceSnapshot data;
    FocusTask one;
    for (int i = 0; i < count; ++i) {
        FocusTask t;
        t.id = QUuid::createUuid();
        // Rows 2, 7, 12 and so on get the long title. The first row and, for the counts used in
        // these tests (60, 300, 400 and 600), the last row are therefore short ones: 599 % 5 is 4.
        // With two row heights in the list, a row's place cannot be had by multiplying its number
        // by one height.
        t.title = i % 5 == 2 ? QStringLiteral("Task %1: write the lab report on enzyme kinetics with all four graphs, "
                                              "the error analysis and every citation checked against the reading list")
                                   .arg(i)
                             : QStringLiteral("Task %1").arg(i);
        t.project = QStringLiteral("Inbox");
        t.priority = QStringLiteral("Normal");
        data.tasks.push_back(t);
    }
    return data;
}

// Whether a row of a Today list lies wholly inside the page's scrolled view.
bool rowInView(TodayView* view, TodayTaskList* list, int row)
{
    QScrollArea* page = view->scrollArea();
    const QRect rect = list->visualRect(list->taskModel()->index(row));
    // visualRect answers in the list viewport's coordinates. Mapping its corner into the page's
    // viewport brings in how far the page is scrolled, which is what decides whether the row is on
    // show; a row cut by the page's edge does not count as in view.
    const QRect inPage(list->viewport()->mapTo(page->viewport(), rect.topLeft()), rect.size());
    return !rect.isEmpty() && page->viewport()->rect().contains(inPage);
}

// The argument order differs from makeTask: here the completed flag comes second and the due day
// last, there the other way round. Without a due day an open task lands on today's open list,
// which the tests below rely on.
FocusTask task(const QString& title, bool completed = false, std::optional<QString> due = std::nullopt)
{
    return makeTask(title, due, completed, QStringLiteral("Inbox"));
}

QStringList titles(const TodayTaskList* list)
{
    // Reads the model, not what is painted, so the titles of a list are known also while its
    // section is collapsed, as the completed one is in tickAndUndo.
    QStringList out;
    for (const TaskRow& t : list->taskModel()->tasks())
        out << t.title;
    return out;
}

// Counts the paint events a widget receives.
struct PaintCounter : QObject {
    // The filter sees the events sent to this one widget, not those of its children, so a page and
    // a list's viewport need a counter each. Qt drops a filter object that is destroyed, so a
    // counter may go before the widget it watches.
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning false passes the event on to the widget: counting must not stop the paint it
        // counts.
        return false;
    }
    int paints = 0;
};

// The Today screen on its own, over a workspace in memory and a signed-in test user.
struct Screen {
    // The order of these three members matters. Members are destroyed in reverse, so the view goes
    // first, while the workspace and session it was given still exist, then the app, then the
    // fixture that made it.
    ShellFixture fixture;
    std::unique_ptr<KavoriApp> app;
    std::unique_ptr<TodayView> view;
    // Counts the calls of the view's first callback, the one that opens Focus. Tests expect
    // exactly one call for a started round.
    int openedFocus = 0;

    // Each call of the notebook callback adds one entry made of the id and the page index, so
    // opening the first page of "nb-new" leaves "nb-new@0".
    QStringList openedNotebooks;

    // The callbacks given to the view capture this, so a Screen has to stay where it was made for
    // as long as its view lives. Passing shown as false leaves the view hidden, for tests that
    // look at it before its first paint or set its direction before it shows.
    explicit Screen(WorkspaceSnapshot data = {}, int width = 1200, bool shown = true)
    {
        app = fixture.make(std::move(data), testUser());
        view = std::make_unique<TodayView>(
            app->workspace(), app->session(), [this] { ++openedFocus; },
            [this](const QString& id, int page) { openedNotebooks << QStringLiteral("%1@%2").arg(id).arg(page); });
        view->resize(width, 900);
        if (shown)
            view->show();
    }
    Workspace& workspace() const { return app->workspace(); }
    QStringList labels(TodayCardKind kind) const
    {
        // Rows replaced by a refresh go once the click that caused it has returned.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QStringList out;
        // The texts come in the order of the object tree, not by position on screen, and the
        // expected lists are written in that order. isVisibleTo asks whether a label would show
        // once the view does, so hidden parts are left out even in a view not shown; empty labels
        // are skipped.
        for (const TodayLabel* l : view->card(kind)->findChildren<TodayLabel*>()) {
            if (l->isVisibleTo(view.get()) && !l->text().isEmpty())
                out << l->text();
        }
        return out;
    }
    TodayTaskColumn* column() const { return view->taskColumn(); }
    void clickCheck(TodayTaskList* list, int row)
    {
        // The click is aimed at the row's resting place, not at where a running animation draws
        // it. It goes to the viewport, the widget on which an item view takes its mouse events.
        const QRect r = list->visualRect(list->taskModel()->index(row));
        const QPoint at = TodayTaskList::checkRect(r).center().toPoint();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    }
};

} // namespace

// A slot ending in _data fills the table for the slot named like it, which then runs once per row.
// QtTest runs the private slots that return void and take no argument, so the static helpers
// placed among them are not taken for tests: each returns a value or needs an argument. No member
// state is carried from one test to the next.
class TestTodayView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void quickAdd_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("openRows");
        QTest::addColumn<int>("laterCount");
        QTest::addColumn<QString>("fieldAfter");
        // The new task is expected above "Existing" and without its outer spaces, and the field is
        // left empty for the next one.
        QTest::newRow("plain title, trimmed")
            << QStringLiteral("  Read chapter 3  ") << QStringList { "Read chapter 3", "Existing" } << 0 << QString();
        // Return on nothing but spaces adds no task and leaves the field as typed, so the spaces
        // themselves are the expected text afterwards.
        QTest::newRow("blank stays") << QStringLiteral("   ") << QStringList { "Existing" } << 0
                                     << QStringLiteral("   ");
        // The workspace's grammar keeps the whole text as the title when only grammar words are
        // given; the field is emptied either way.
        QTest::newRow("grammar words only")
            << QStringLiteral("tomorrow 30m") << QStringList { "Existing" } << 1 << QString();
        // The due day takes the task off the open list, which keeps just "Existing", and puts it
        // into Later. The title, subject and minutes taken from this line are checked at the end
        // of the test.
        QTest::newRow("due tomorrow goes to Later")
            << QStringLiteral("Revise cells tomorrow 30m #Biology") << QStringList { "Existing" } << 1 << QString();
    }
    void quickAdd()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, openRows);
        QFETCH(int, laterCount);
        QFETCH(QString, fieldAfter);
        WorkspaceSnapshot data;
        data.tasks = { task(QStringLiteral("Existing")) };
        Screen s(data);
        QLineEdit* field = s.column()->quickField();
        QTest::keyClicks(field, typed);
        // Read before Return is pressed, since Return empties the field. The button follows the
        // trimmed text: with three spaces typed it stays hidden.
        QCOMPARE(s.column()->addButton()->isVisibleTo(s.view.get()), !typed.trimmed().isEmpty());
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(titles(s.column()->openList()), openRows);
        QCOMPARE(s.column()->laterList()->taskModel()->rowCount(), laterCount);
        // The section's visibility is checked beside the row count, so an empty Later section left
        // on the page fails as well.
        QCOMPARE(s.column()->laterSection()->isVisibleTo(s.view.get()), laterCount > 0);
        QCOMPARE(field->text(), fieldAfter);
        // Two rows land in Later, but "tomorrow 30m" keeps its words as the title. The # picks out
        // the row in which the grammar leaves a title of its own. The added task is read from the
        // front of the task list, where quick add puts it.
        if (laterCount && typed.contains(u'#')) {
            const FocusTask& added = s.workspace().data().tasks.front();
            QCOMPARE(added.title, QStringLiteral("Revise cells"));
            QCOMPARE(added.project, QStringLiteral("Biology"));
            QCOMPARE(added.estimatedMinutes, std::optional<qint64>(30));
        }
    }

    // Ticking the last open task: the caught-up card, the Completed badge and the toast; Undo
    // brings the row back.
    void tickAndUndo()
    {
        WorkspaceSnapshot data;
        // One open and one finished task make the numbers below: one left before the tick, then
        // "all 2 tasks" and "2/2 done" after it.
        data.tasks = { task(QStringLiteral("Only one")), task(QStringLiteral("Done before"), true) };
        Screen s(data);
        TodayTaskColumn* column = s.column();
        QVERIFY(!column->emptyDayCard()->isVisibleTo(s.view.get()));
        QCOMPARE(column->leftCount()->text(), QStringLiteral("1 left"));
        s.clickCheck(column->openList(), 0);
        QVERIFY(column->emptyDayCard()->isVisibleTo(s.view.get()));
        QCOMPARE(column->emptyTitle()->text(), QStringLiteral("All caught up for today."));
        QCOMPARE(column->emptyLine()->text(), QStringLiteral("You finished all 2 tasks on your Today list."));
        QVERIFY(!column->leftCount()->isVisibleTo(s.view.get()));
        // The task just ticked stands above the one finished earlier.
        QCOMPARE(titles(column->completedList()), QStringList({ "Only one", "Done before" }));
        QVERIFY(s.view->undoToast()->isVisible());
        QCOMPARE(s.view->undoToast()->title(), QStringLiteral("Only one"));
        QCOMPARE(s.view->header()->doneText()->text(), QStringLiteral("2/2 done"));

        s.view->undoToast()->undoButton()->click();
        QVERIFY(!s.view->undoToast()->isShown());
        // Undo puts the task back on the open list, so the open list holds its single row again.
        QCOMPARE(titles(column->openList()), QStringList({ "Only one" }));
    }

    // Keyboard: Space on the focused row ticks it; unticking a completed row re-opens it and
    // empties the undo slot.
    void keyboardToggle()
    {
        WorkspaceSnapshot data;
        data.tasks = { task(QStringLiteral("First")), task(QStringLiteral("Second")) };
        Screen s(data);
        // Gives the view the application's active window, so that setFocus on the list can take
        // hold.
        QApplication::setActiveWindow(s.view.get());
        TodayTaskList* open = s.column()->openList();
        open->setFocus();
        // An item view that gains the focus without a current row makes its first row current.
        // Down therefore goes to "Second", and Space ticks that one, leaving "First".
        QTest::keyClick(open, Qt::Key_Down);
        QTest::keyClick(open, Qt::Key_Space);
        QCOMPARE(titles(open), QStringList({ "First" }));
        QVERIFY(s.workspace().lastCompletedTaskForUndo());
        // The list is expanded before its row is clicked: clickCheck needs a row laid out at a
        // real place in a visible list.
        s.column()->completedExpander()->click();
        QVERIFY(s.column()->completedList()->isVisibleTo(s.view.get()));
        s.clickCheck(s.column()->completedList(), 0);
        QCOMPARE(titles(open), QStringList({ "First", "Second" }));
        // Re-opening the task by hand leaves nothing to undo. Were the slot kept, a later undo
        // would act on a task that is already open.
        QVERIFY(!s.workspace().lastCompletedTaskForUndo());
        // The Completed section went away with its list and comes back as it was: expanded.
        QVERIFY(!s.column()->completedSection()->isVisibleTo(s.view.get()));
        // Ticking the other task brings the Completed section back without another click on the
        // expander, which shows that the expanded state outlived the section's absence.
        s.clickCheck(open, 0);
        QVERIFY(s.column()->completedList()->isVisibleTo(s.view.get()));
    }

    // Expanded rows come in fading while moving down from the top edge and leave the same way;
    // a click during the entrance lands on the row where it will rest.
    void expandedRowsMoveInFromTheTop()
    {
        WorkspaceSnapshot data;
        data.tasks = { task("Open one"), task("Done A", true), task("Done B", true) };
        Screen s(data);
        TodayTaskList* done = s.column()->completedList();
        // The search is kept to direct children so that it finds the list's own transition and not
        // one held by a widget further down.
        auto* motion = done->findChild<MotionTransition*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(motion);
        s.column()->completedExpander()->click();
        QVERIFY(done->isVisibleTo(s.view.get()));
        QVERIFY(motion->isRunning());
        auto* animation = motion->findChild<QVariantAnimation*>();
        // The animation is paused and then set to chosen times. What is read at 0 and 60 ms is
        // then the curve's value and does not depend on how fast the machine runs the test.
        animation->pause();
        animation->setCurrentTime(0);
        // At the start the rows are moved up by the list's whole height and are fully transparent,
        // so they enter from behind the top edge.
        QCOMPARE(motion->effect()->shift(), QPointF(0, -done->sizeHint().height()));
        QCOMPARE(motion->effect()->opacity(), 0.0);
        animation->setCurrentTime(60);
        QVERIFY(motion->effect()->shift().y() < 0 && motion->effect()->shift().y() > -done->sizeHint().height());
        // The click comes while the rows are still drawn above their places. clickCheck aims at
        // the resting place, and the task found on the open list must be the one that rests there.
        const QString first = titles(done).front();
        s.clickCheck(done, 0);
        QVERIFY(titles(s.column()->openList()).contains(first));
        animation->resume();
        QTRY_VERIFY(!motion->isRunning());
        QVERIFY(motion->effect()->isAtRest());

        s.column()->completedExpander()->click();
        // Collapsing starts a motion of its own, and the list stays visible until that has ended.
        // Hence the wait in the next check instead of an immediate comparison.
        QVERIFY(motion->isLeaving());
        QTRY_VERIFY(!done->isVisibleTo(s.view.get()));
    }

    void emptyDay()
    {
        // With no tasks at all, the empty-day card has texts other than the caught-up ones, and
        // the done figure is left out of the header instead of reading "0/0".
        Screen s;
        QCOMPARE(s.column()->emptyTitle()->text(), QStringLiteral("Your day is open."));
        QCOMPARE(s.column()->emptyLine()->text(), QStringLiteral("Add a task above or start a quiet focus round."));
        QVERIFY(!s.column()->completedSection()->isVisibleTo(s.view.get()));
        QVERIFY(!s.column()->laterSection()->isVisibleTo(s.view.get()));
        QVERIFY(!s.view->header()->doneText()->isVisibleTo(s.view.get()));
        QCOMPARE(s.view->header()->minutesText()->text(), QStringLiteral("0 min today"));
        QVERIFY(!s.view->header()->dotUsesAccent());
        // The end of the greeting is compared, the test user's name in the case it is stored in.
        // The words before the name are left open.
        QCOMPARE(s.view->header()->greeting()->text().endsWith(QStringLiteral(", ada")), true);
    }

    void breakpoint_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("wide");
        // The two rows stand on either side of the limit, so a comparison changed from "at least
        // 860" to "more than 860" fails the first one.
        QTest::newRow("860 is wide") << 860 << true;
        QTest::newRow("859 is narrow") << 859 << false;
    }
    void breakpoint()
    {
        QFETCH(int, width);
        QFETCH(bool, wide);
        Screen s({}, width);
        QCOMPARE(s.view->isWideLayout(), wide);
        QWidget* upNext = s.view->card(TodayCardKind::upNext);
        // Positions are compared in the view's coordinates, because the column and the cards may
        // have different parents in the two layouts.
        const int columnY = s.column()->mapTo(s.view.get(), QPoint()).y();
        const int upNextY = upNext->mapTo(s.view.get(), QPoint()).y();
        if (wide) {
            QVERIFY(upNext->mapTo(s.view.get(), QPoint()).x() > s.column()->mapTo(s.view.get(), QPoint()).x());
        } else {
            QVERIFY(upNextY < columnY); // up next leads the rail, so it stands above the column
            // In the narrow layout the rail is split around the task column: up next stands above
            // it and this week below it. Checking both tells the split from a rail moved as a
            // whole above or below.
            const int weekY = s.view->card(TodayCardKind::thisWeek)->mapTo(s.view.get(), QPoint()).y();
            QVERIFY(weekY > columnY);
        }
    }

    // The date and streak line is never cut: beside the figures and the arrange button in a
    // 900-wide window it takes a second line when it needs one.
    void dateLineShowsWhole_data()
    {
        QTest::addColumn<int>("width");
        // The view is built without its window, so each row gives it the window's width less 233:
        // 667, 627 and 1207 pixels. The first two fall under the 860 limit of the wide layout and
        // the last one lies over it.
        QTest::newRow("900 window") << 900 - 233;
        QTest::newRow("860 window") << 860 - 233;
        QTest::newRow("1440 window") << 1440 - 233;
    }
    void dateLineShowsWhole()
    {
        QFETCH(int, width);
        WorkspaceSnapshot data;
        const Instant now = Clock::system().now();
        // One round on each of twelve days, counted back from now in steps of 86400 seconds, gives
        // the header a streak to name and so the longer form of the date line.
        for (int day = 0; day < 12; ++day) {
            FocusRecord r;
            r.id = QUuid::createUuid();
            r.seconds = 1500;
            r.endedAt = Instant { now.seconds - 86400.0 * day };
            r.task = QStringLiteral("Revision");
            data.records.push_back(r);
        }
        Screen s(data, width);
        QVERIFY(QTest::qWaitForWindowExposed(s.view.get()));
        TodayLabel* date = s.view->header()->dateLine();
        QVERIFY(date);
        QVERIFY2(date->text().contains(QStringLiteral("streak")), qPrintable(date->text()));
        // The label has no useful width until the layout has run, so the test waits for one before
        // it measures.
        QTRY_VERIFY(date->width() > 0);
        const QFontMetricsF metrics(KavoriFont::ui(13, QFont::Medium));
        // The text is measured again apart from the label, wrapped at the label's width in a box
        // so tall that height sets no limit. The font has to be the one the header uses, or the
        // comparison means nothing. Half a pixel is allowed for, as widgets have whole-pixel sizes
        // and the metrics do not.
        const QRectF needed = metrics.boundingRect(QRectF(0, 0, date->width(), 1e5), Qt::TextWordWrap, date->text());
        QVERIFY2(needed.height() <= date->height() + 0.5 && needed.width() <= date->width() + 0.5,
            qPrintable(QStringLiteral("%1x%2 in %3x%4")
                           .arg(needed.width())
                           .arg(needed.height())
                           .arg(date->width())
                           .arg(date->height())));
        // Nothing else of the header lies over it.
        const QRect inHeader(date->mapTo(s.view->header(), QPoint()), date->size());
        // Both rectangles are taken in the header's coordinates, since the pill and the date line
        // may sit in different containers.
        for (QWidget* w : s.view->header()->findChildren<QWidget*>(QStringLiteral("figuresPill")))
            QVERIFY(!QRect(w->mapTo(s.view->header(), QPoint()), w->size()).intersects(inHeader));
    }

    // The greeting takes the row's width when the figures pill and "Arrange Today" would leave it
    // a narrow column (German in a 900-wide window once broke it into ten lines of 130 px): they
    // move to a row of their own under it. With room, they stay beside it. Either way nothing of
    // the header lies over the greeting.
    void greetingKeepsARowsWidth_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("beside");
        // At 900 the view is 667 wide and the controls are expected below the greeting, in German
        // and in English. The two wider rows, 887 and 1207, expect them beside it, German
        // included, so the outcome depends on the room left and not on the language alone.
        QTest::newRow("German, 900 window") << int(AppLanguage::de) << 900 - 233 << false;
        QTest::newRow("English, 900 window") << int(AppLanguage::en) << 900 - 233 << false;
        QTest::newRow("German, 1120 window") << int(AppLanguage::de) << 1120 - 233 << true;
        QTest::newRow("Arabic, 1440 window") << int(AppLanguage::ar) << 1440 - 233 << true;
    }
    void greetingKeepsARowsWidth()
    {
        QFETCH(int, language);
        QFETCH(int, width);
        QFETCH(bool, beside);
        WorkspaceSnapshot data;
        data.language = appLanguage::rawValue(AppLanguage(language));
        // A whole day of focus: the pill's longest figure.
        FocusRecord r;
        r.id = QUuid::createUuid();
        // 1275 minutes are 21 hours and 15 minutes in a single round.
        r.seconds = 1275 * 60;
        r.endedAt = Clock::system().now();
        r.task = QStringLiteral("Revision");
        data.records.push_back(r);
        Screen s(data, width);
        QVERIFY(QTest::qWaitForWindowExposed(s.view.get()));
        TodayHeader* header = s.view->header();
        // Checks that the language set in the snapshot has reached the header. Otherwise the
        // German rows would measure English texts and could pass without testing anything.
        if (AppLanguage(language) == AppLanguage::de)
            QCOMPARE(header->arrangeButton()->text(), QStringLiteral("Heute anordnen"));
        TodayLabel* greeting = header->greeting();
        QTRY_VERIFY(greeting->width() > 0);
        // Layout requests still in the queue are handled now, so that the rectangles read below
        // are those of a finished layout.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // Brings a widget's rectangle into the header's coordinates, so that parts with different
        // parents can be compared.
        const auto inHeader = [header](const QWidget* w) { return QRect(w->mapTo(header, QPoint()), w->size()); };
        const QRect text = inHeader(greeting);
        const QRect trailing = inHeader(header->trailing());
        QVERIFY2(
            greeting->width() >= TodayHeader::minimumGreetingWidth, qPrintable(QString::number(greeting->width())));
        // The greeting is shown whole in its lines.
        QVERIFY(greeting->height() >= greeting->heightForWidth(greeting->width()));
        QVERIFY(!trailing.intersects(text));
        QVERIFY(trailing.right() <= header->width() && trailing.left() >= 0);
        // Trailing controls that begin above the greeting's lower edge share its row. Together
        // with the check that the two do not overlap, this means side by side; if they begin at or
        // below that edge they have a row of their own.
        QCOMPARE(trailing.top() < text.bottom(), beside);
        // Once the controls have moved down, nothing is left to share the row, so the greeting
        // must be exactly as wide as the header.
        if (!beside)
            QCOMPARE(greeting->width(), header->width());
    }

    void arrange_data()
    {
        // Each step is "action:card", the card given by its raw value, and the steps are carried
        // out in order through the panel's own buttons. The other two columns hold the panel's two
        // lists afterwards, as shown to the user.
        QTest::addColumn<QStringList>("steps"); // "hide:thisWeek", "up:habits", "add:thisWeek"
        QTest::addColumn<QStringList>("showing");
        QTest::addColumn<QStringList>("adding");
        // No steps: this is the order of a workspace without a stored arrangement, from which the
        // other rows start as well.
        QTest::newRow("never arranged") << QStringList {}
                                        << QStringList { "Up next", "This week", "Exam countdown", "Habits",
                                               "Note to self" }
                                        << QStringList { "Coming up", "Recent notebook", "Subjects", "Brain dump",
                                               "Weekly review" };
        // Nothing else was moved in between, so the card goes back to second place and not to the
        // end.
        QTest::newRow("hide then add returns to its place")
            << QStringList { "hide:thisWeek", "add:thisWeek" }
            << QStringList { "Up next", "This week", "Exam countdown", "Habits", "Note to self" }
            << QStringList { "Coming up", "Recent notebook", "Subjects", "Brain dump", "Weekly review" };
        // Hiding this week leaves up next, countdown, habits and note to self. Moving habits up
        // puts it before the countdown. After that change this week no longer returns to second
        // place but is added at the end.
        QTest::newRow("hide, move another, add goes last")
            << QStringList { "hide:thisWeek", "up:habits", "add:thisWeek" }
            << QStringList { "Up next", "Habits", "Exam countdown", "Note to self", "This week" }
            << QStringList { "Coming up", "Recent notebook", "Subjects", "Brain dump", "Weekly review" };
        // Note to self is hidden first and up next second, yet up next leads the list of cards to
        // add: that list does not follow the order of hiding.
        QTest::newRow("hidden listed in declaration order")
            << QStringList { "hide:noteToSelf", "hide:upNext" }
            << QStringList { "This week", "Exam countdown", "Habits" }
            << QStringList { "Up next", "Coming up", "Note to self", "Recent notebook", "Subjects", "Brain dump",
                   "Weekly review" };
        // Subjects is added after note to self, goes one place up and then one place down, so it
        // ends last again. The two moves show that a card just added has working buttons.
        QTest::newRow("add a new card, move it down")
            << QStringList { "add:subjects", "up:subjects", "down:subjects" }
            << QStringList { "Up next", "This week", "Exam countdown", "Habits", "Note to self", "Subjects" }
            << QStringList { "Coming up", "Recent notebook", "Brain dump", "Weekly review" };
    }
    void arrange()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, showing);
        QFETCH(QStringList, adding);
        Screen s;
        s.view->toggleArrangePopover();
        ArrangeTodayPopover* popover = s.view->arrangePopover();
        QVERIFY(popover->isVisible());
        // Each change goes to the account service through the preferences exchange.
        int preferencePushes = 0;
        // The callback already installed is kept and called from the new one. Replacing it
        // outright would cut off whoever listens to preference changes while the test counts them.
        const auto push = s.workspace().onPreferencesChanged;
        s.workspace().onPreferencesChanged = [&] {
            ++preferencePushes;
            if (push)
                push();
        };
        for (const QString& step : steps) {
            // The card's name has to be a raw value that todaycard knows, because the optional
            // result is dereferenced at once. An action other than hide, add or up is taken as a
            // move down.
            const QStringList parts = step.split(QLatin1Char(':'));
            const TodayCardKind card = *todaycard::fromRawValue(parts[1]);
            const auto action = parts[0] == u"hide" ? ArrangeTodayPopover::Action::hide
                : parts[0] == u"add"                ? ArrangeTodayPopover::Action::add
                : parts[0] == u"up"                 ? ArrangeTodayPopover::Action::moveUp
                                                    : ArrangeTodayPopover::Action::moveDown;
            // The button is looked up again for each step, since an earlier step may have moved
            // the card to the other list, where it has different buttons. A disabled button fails
            // with the step's name, because a click on it would do nothing.
            KavoriButton* button = popover->button(card, action);
            QVERIFY2(button && button->isEnabled(), qPrintable(step));
            button->click();
        }
        QVERIFY(popover->isVisible()); // nothing in the panel closes it
        // One change reported per step: neither a step that goes unreported nor one reported twice
        // passes.
        QCOMPARE(preferencePushes, steps.size());
        QCOMPARE(popover->showingTitles(), showing);
        QCOMPARE(popover->addTitles(), adding);
        QCOMPARE(popover->showsAddSection(), !adding.isEmpty());
        QStringList rail;
        for (const TodayCardKind kind : s.view->railOrder())
            rail << todaycard::title(kind);
        // The rail on the page is read separately from the panel's list, so the two cannot drift
        // apart unnoticed.
        QCOMPARE(rail, showing);
        s.view->toggleArrangePopover();
        QVERIFY(!popover->isVisible());
    }

    // Moving or hiding a card sets the rows in place: the row moves with its card, the button
    // pressed keeps the keyboard focus, and the other rows stay the same widgets.
    void arrangeKeepsRowsAndFocus()
    {
        Screen s;
        s.view->toggleArrangePopover();
        ArrangeTodayPopover* popover = s.view->arrangePopover();
        using A = ArrangeTodayPopover::Action;
        const std::vector<TodayCardKind> order = s.workspace().orderedTodayCards();
        QVERIFY(order.size() >= 3);
        const TodayCardKind first = order[0];
        const TodayCardKind second = order[1];
        const TodayCardKind third = order[2];
        // These are guarded pointers. They turn null when their button is destroyed, which is how
        // the checks below tell a row that was moved from one that was built again.
        const QPointer<KavoriButton> down = popover->button(first, A::moveDown);
        const QPointer<KavoriButton> secondHide = popover->button(second, A::hide);
        const QPointer<KavoriButton> thirdUp = popover->button(third, A::moveUp);
        down->setFocus();
        // The button is pressed from the keyboard while it holds the focus. That is the case in
        // which a rebuilt row would drop the focus and stop a user who presses it repeatedly.
        QTest::keyClick(down, Qt::Key_Space);
        QCOMPARE(
            popover->showingTitles().mid(0, 2), (QStringList { todaycard::title(second), todaycard::title(first) }));
        QVERIFY(down && secondHide && thirdUp);
        QCOMPARE(popover->button(first, A::moveDown), down.data());
        // Asks the panel for its own focus widget instead of the application's, so the answer does
        // not depend on which window is active.
        QCOMPARE(popover->focusWidget(), down.data());
        QCOMPARE(popover->button(second, A::hide), secondHide.data());
        // The two cards have changed places: the first now has one above it and may move up, while
        // the second leads and may not.
        QVERIFY(popover->button(first, A::moveUp)->isEnabled());
        QVERIFY(!popover->button(second, A::moveUp)->isEnabled());

        // Hiding one card moves only its row to "Add cards"; the rows above and below stay.
        secondHide->click();
        // The hidden card's row is deleted only once events are handled, so the test waits for the
        // guarded pointer to turn null.
        QTRY_VERIFY(!secondHide);
        QVERIFY(popover->addTitles().contains(todaycard::title(second)));
        QVERIFY(popover->button(second, A::add));
        QCOMPARE(popover->button(first, A::moveDown), down.data());
        QCOMPARE(popover->button(third, A::moveUp), thirdUp.data());
        // With the second card gone the first leads the rail again, so its "up" button has to be
        // disabled in place, on the row that was kept.
        QVERIFY(!popover->button(first, A::moveUp)->isEnabled());
    }

    void arrangeButtonsDisabledAtTheEnds()
    {
        WorkspaceSnapshot data;
        // Two cards are the shortest rail that still has a separate top and bottom, and hiding one
        // of them leaves a single card.
        data.todayCardOrder = std::vector<QString> { QStringLiteral("habits"), QStringLiteral("thisWeek") };
        Screen s(data);
        s.view->toggleArrangePopover();
        ArrangeTodayPopover* popover = s.view->arrangePopover();
        using A = ArrangeTodayPopover::Action;
        QVERIFY(!popover->button(TodayCardKind::habits, A::moveUp)->isEnabled());
        QVERIFY(popover->button(TodayCardKind::habits, A::moveDown)->isEnabled());
        QVERIFY(!popover->button(TodayCardKind::thisWeek, A::moveDown)->isEnabled());
        QVERIFY(popover->button(TodayCardKind::habits, A::hide)->isEnabled());
        // The card left over is first and last at once, so it can move neither way. It cannot be
        // hidden either, so the panel never empties the rail.
        popover->button(TodayCardKind::habits, A::hide)->click();
        for (const A action : { A::moveUp, A::moveDown, A::hide })
            QVERIFY(!popover->button(TodayCardKind::thisWeek, action)->isEnabled());
    }

    // Tab walks the page in reading order: the header's Arrange Today, quick add, the lists, then
    // the cards in rail order, also after the rail was rearranged.
    void tabOrderFollowsThePage()
    {
        WorkspaceSnapshot data;
        data.tasks = { task(QStringLiteral("Essay")), task(QStringLiteral("Lab")) };
        // An order unlike the one the cards are declared in, so a Tab order taken from creation
        // instead of the rail would be noticed.
        data.todayCardOrder = std::vector<QString> { QStringLiteral("noteToSelf"), QStringLiteral("brainDump"),
            QStringLiteral("habits") };
        Habit stretch;
        stretch.id = QUuid::createUuid();
        stretch.title = QStringLiteral("Stretch");
        data.habits = { stretch };
        Screen s(data);
        s.view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.view.get()));
        s.view->header()->arrangeButton()->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(s.view->header()->arrangeButton()->hasFocus());
        // Where each control belongs: the header, the task column, or a card of the rail.
        const auto sectionOf = [&](QWidget* w) -> QString {
            // The section is found by ancestry, so whichever inner widget takes the focus counts
            // for its card. The order of these tests decides nothing, as the three kinds of
            // section do not contain one another.
            if (s.view->header()->isAncestorOf(w) || w == s.view->header())
                return QStringLiteral("header");
            if (s.view->taskColumn()->isAncestorOf(w))
                return QStringLiteral("tasks");
            for (const TodayCardKind kind : s.view->railOrder()) {
                if (s.view->card(kind) == w || s.view->card(kind)->isAncestorOf(w))
                    return todaycard::rawValue(kind);
            }
            return QStringLiteral("elsewhere");
        };
        QStringList visited { QStringLiteral("header") };
        QWidget* first = nullptr;
        // The walk stops when Tab has come round to its starting button. The limit of 40 keeps a
        // focus loop that never returns there from hanging the test.
        for (int i = 0; i < 40; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            QVERIFY(now);
            if (i == 0)
                first = now;
            // A section is noted when the walk enters it, not for each control. A section left and
            // entered again appears twice and fails the comparison.
            if (visited.last() != sectionOf(now))
                visited << sectionOf(now);
            if (now == s.view->header()->arrangeButton())
                break;
        }
        // The first stop after the header is checked by itself, since the list of sections would
        // not tell which control of the task column came first.
        QCOMPARE(first, static_cast<QWidget*>(s.view->taskColumn()->quickField()));
        // Stops outside the sections are dropped, and so is the header at the end, which is there
        // because the walk closed its circle. What remains is one pass down the page.
        visited.removeAll(QStringLiteral("elsewhere"));
        if (visited.size() > 1 && visited.last() == u"header")
            visited.removeLast();
        const QStringList expected { "header", "tasks", "noteToSelf", "brainDump", "habits" };
        QVERIFY2(visited == expected, qPrintable(visited.join(u'|')));
    }

    // The list is as tall as its rows at its width, after a title changes length without the
    // number of tasks changing and after the window narrows and widens again.
    void listHeightFollowsTitlesAndWidth()
    {
        const QString longTitle
            = QStringLiteral("Write the lab report on enzyme kinetics with all four graphs and the "
                             "error analysis the tutor asked for last week, then check every citation");
        WorkspaceSnapshot data;
        data.tasks = { task(QStringLiteral("Call the library")), task(QStringLiteral("Read chapter four")) };
        Screen s(data);
        TodayTaskList* list = s.view->taskColumn()->openList();
        // Adds up the rows as the list places them, which gives a height to compare with the
        // widget's own. The two differ if rows are laid out anew while the widget keeps its old
        // height, or the other way round.
        const auto rowsHeight = [list] {
            int total = 0;
            for (int row = 0; row < list->taskModel()->rowCount(); ++row)
                total += list->visualRect(list->taskModel()->index(row)).height(); // hairline included
            return total;
        };
        // Two single-line rows have one hairline between them, hence the extra pixel. The last row
        // has none below it.
        QTRY_COMPARE(list->height(), 2 * TodayTaskList::rowHeight + 1);
        const int oneLine = list->height();
        const QUuid second = s.workspace().data().tasks[1].id;
        // The title changes through the workspace while the number of tasks stays at two, so a
        // list that takes its height anew only when rows come or go would fail here.
        s.workspace().editData([&](WorkspaceSnapshot& d) { d.tasks[1].title = longTitle; });
        QTRY_VERIFY(list->height() > oneLine);
        QTRY_COMPARE(list->height(), rowsHeight());
        const int wide = list->height();
        // In a narrower view the long title needs at least as many lines, so the height may grow
        // or stay equal, but not shrink.
        s.view->resize(900, 900);
        QTRY_VERIFY(list->height() >= wide);
        QTRY_COMPARE(list->height(), rowsHeight());
        s.view->resize(1200, 900);
        // Back at 1200 the height must be exactly the earlier one: no height measured for the
        // narrow width may be left in use.
        QTRY_COMPARE(list->height(), wide);
        s.workspace().editData([&](WorkspaceSnapshot& d) {
            for (FocusTask& t : d.tasks) {
                // The task is found by its id, which stays the same while titles change, so the
                // edit does not depend on its position. With a short title again, the list returns
                // to its first height.
                if (t.id == second)
                    t.title = QStringLiteral("Read chapter five");
            }
        });
        QTRY_COMPARE(list->height(), oneLine);
    }

    void longListMeasuresRowsAsTheyShow_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("1200 px") << 1200;
        QTest::newRow("900 px") << 900;
    }

    // A long list measures, before its first paint, only the rows a screen can show; the others
    // are measured after that paint, and then the list is exactly as tall as its rows, each row
    // in its place, and the page scrolled to its end shows the last row.
    void longListMeasuresRowsAsTheyShow()
    {
        QFETCH(int, width);
        const int count = 600;
        // The view is built but not shown. This is the one moment at which the rows measured ahead
        // of the first paint can be counted.
        Screen s(longDay(count), width, false);
        TodayTaskList* list = s.column()->openList();
        QCOMPARE(list->taskModel()->rowCount(), count);
        // How many rows of the smallest height fill the screen, plus one for a row cut at the
        // edge. Rows with two lines are taller, so fewer of them fit and the bound holds for any
        // mix.
        const int screenRows = list->screen()->geometry().height() / TodayTaskList::rowHeight + 1;
        QVERIFY(list->measuredRowCount() > 0);
        QVERIFY2(list->measuredRowCount() <= screenRows, qPrintable(QString::number(list->measuredRowCount())));

        s.view->show();
        QVERIFY(QTest::qWaitForWindowExposed(s.view.get()));
        // The remaining rows are measured as events are handled after the first paint, so their
        // number is waited for and not compared at once.
        QTRY_COMPARE(list->measuredRowCount(), count);
        int rowsHeight = 0;
        for (int row = 0; row < count; ++row)
            rowsHeight += list->rowHeightAt(row, list->viewport()->width());
        QTRY_COMPARE(list->height(), rowsHeight);
        // Each row must begin exactly where the one before ends. A gap or an overlap left by
        // guessed heights would shift every row after it, and the first one out of place is
        // reported.
        int top = 0;
        for (int row = 0; row < count; ++row) {
            const QRect rect = list->visualRect(list->taskModel()->index(row));
            QCOMPARE(rect.top(), top);
            QCOMPARE(rect.height(), list->rowHeightAt(row, list->viewport()->width()));
            top += rect.height();
        }

        // The wait below sets the bar to its maximum on every try. The maximum may still grow
        // while the page takes over the list's height, and a value set once would then stop short
        // of the end.
        QScrollBar* bar = s.view->scrollArea()->verticalScrollBar();
        // Once the page has taken the list's last height.
        QTRY_VERIFY((bar->setValue(bar->maximum()), rowInView(s.view.get(), list, count - 1)));
        // Makes sure that the page really scrolled: if 600 rows fitted into the view, seeing the
        // last one would prove nothing.
        QVERIFY(!rowInView(s.view.get(), list, 0));
    }

    void paintedBeforeTheRowsBelowAreMeasured_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("atEnd");
        // Two widths, two schemes and two places on the page make eight rows, each named after its
        // combination.
        for (int width : { 1120, 900 }) {
            for (bool dark : { false, true }) {
                for (bool atEnd : { false, true })
                    QTest::addRow("%d, %s%s", width, dark ? "dark" : "light", atEnd ? ", at the end" : "")
                        << width << dark << atEnd;
            }
        }
    }

    // Today drawn while the rows below the screen are not measured yet looks exactly as it does
    // once they are: at the top of the page, and with the keyboard gone to the last row.
    void paintedBeforeTheRowsBelowAreMeasured()
    {
        QFETCH(int, width);
        QFETCH(bool, dark);
        QFETCH(bool, atEnd);
        // Reduce motion is on, so no running animation can make the two pictures differ. The scope
        // comes before both screens so that it is in force while they are built.
        MotionSettingScope look(true, dark ? ColorScheme::dark : ColorScheme::light);
        const int count = 400;
        // Two screens with the same titles: one is drawn at once, the other only after all its
        // rows are measured. Drawing one screen twice would not do, as its first picture is needed
        // from before the event loop has run.
        Screen early(longDay(count), width);
        Screen late(longDay(count), width);
        TodayTaskList* earlyList = early.column()->openList();
        TodayTaskList* lateList = late.column()->openList();
        // The page from the quick-add bar down, scroll bar included; the header above holds the
        // first control, which only the window shown later draws with the focus ring.
        const auto below = [](const Screen& s) {
            // With the page at its end the column's top lies above the view and y is negative. It
            // is then taken as 0, so the whole view is grabbed.
            const int top = s.column()->mapTo(s.view.get(), QPoint()).y();
            return s.view->grab(QRect(0, std::max(top, 0), s.view->width(), s.view->height() - std::max(top, 0)));
        };
        // The current row is set to the first one before End is pressed, so both screens come to
        // the last row by the same step.
        const auto toEnd = [](TodayTaskList* list) {
            list->setCurrentIndex(list->taskModel()->index(0));
            QTest::keyClick(list, Qt::Key_End);
        };
        // Laid out as for its first frame: the posted layout requests handled, nothing else.
        QCoreApplication::sendPostedEvents();
        if (atEnd)
            toEnd(earlyList);
        else
            QVERIFY(earlyList->measuredRowCount() < count);
        // Drawn without waiting for anything, so the event loop has had no chance to measure the
        // rows below in the meantime.
        const QImage first = below(early).toImage();

        QVERIFY(QTest::qWaitForWindowExposed(late.view.get()));
        QTRY_COMPARE(lateList->measuredRowCount(), count);
        // Both screens share one event loop, so the early one catches up during these waits. Its
        // picture was taken before that.
        QTRY_COMPARE(earlyList->measuredRowCount(), count);
        if (atEnd)
            toEnd(lateList);
        QTest::qWait(20);
        const QImage measured = below(late).toImage();
        // Compared ahead of the pixels, so that a difference in size is reported as such and not
        // as two unequal images.
        QCOMPARE(first.size(), measured.size());
        QVERIFY(first == measured);
        if (atEnd)
            QVERIFY(rowInView(late.view.get(), lateList, count - 1));
    }

    void activationDrawsTodayAgainOnlyForALookThatChanges_data()
    {
        QTest::addColumn<bool>("inactiveLooksDifferent");
        QTest::newRow("inactive colours as the active ones") << false;
        QTest::newRow("inactive rows in colours of their own") << true;
    }

    // The window loses activation and gains it back (which comes most often just after its first
    // frame): Today, which holds the keyboard, gets it back but draws nothing again, neither the
    // page nor the rows in view, unless the rows look different in an inactive window.
    void activationDrawsTodayAgainOnlyForALookThatChanges()
    {
        QFETCH(bool, inactiveLooksDifferent);
        MotionSettingScope look(true, ColorScheme::light);
        const int count = 60;
        Screen screen(longDay(count), 1120);
        TodayView* view = screen.view.get();
        TodayTaskList* list = screen.column()->openList();
        // Without this palette the inactive text has the same colour as the active one, and a
        // repaint would change no pixel. With it the rows have to be drawn again.
        if (inactiveLooksDifferent) {
            QPalette palette = list->palette();
            palette.setColor(QPalette::Inactive, QPalette::Text, Qt::darkGray);
            list->setPalette(palette);
        }
        view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(view));
        view->setFocus();
        QCOMPARE(QApplication::focusWidget(), view);
        // All rows are measured and the first paints have passed before any counting starts.
        // Otherwise late work of the first frames would be taken for repaints caused by the
        // activation.
        QTRY_COMPARE(list->measuredRowCount(), count);
        QTest::qWait(50);

        // The counters are put in at this point, when the view is active, focused and at rest, so
        // they count just what the change of activation brings.
        PaintCounter page(view);
        PaintCounter rows(list->viewport());
        // A second window is needed to take the activation away. It lives to the end of the test,
        // so its closing causes no further change while paints are counted.
        QWidget other;
        other.resize(200, 200);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(view));
        QCOMPARE(QApplication::focusWidget(), view);
        // Paints are posted and come later, so a repaint set off by the activation needs this time
        // to arrive. Compared at once, zero would prove nothing.
        QTest::qWait(50);
        if (inactiveLooksDifferent) {
            // That there was a repaint is what counts here. Its number depends on how Qt merges
            // updates, so it is left open.
            QVERIFY(rows.paints > 0);
        } else {
            QCOMPARE(page.paints, 0);
            QCOMPARE(rows.paints, 0);
        }
    }

    void keyboardReachesTheLastRow_data()
    {
        QTest::addColumn<bool>("measuredFirst");
        QTest::addColumn<Qt::Key>("key");
        // The rows that begin unmeasured are the harder case: the list has to know the heights
        // above a row before the page can scroll to its true place.
        QTest::newRow("End before the rows are measured") << false << Qt::Key_End;
        QTest::newRow("End once they are") << true << Qt::Key_End;
        QTest::newRow("arrows") << false << Qt::Key_Down;
    }

    // The keyboard moves through the whole list and the page follows the row it reaches, rows
    // not measured yet included; Home brings the page back to the first row.
    void keyboardReachesTheLastRow()
    {
        QFETCH(bool, measuredFirst);
        QFETCH(Qt::Key, key);
        const int count = 300;
        Screen s(longDay(count), 1200);
        TodayTaskList* list = s.column()->openList();
        if (measuredFirst) {
            QVERIFY(QTest::qWaitForWindowExposed(s.view.get()));
            QTRY_COMPARE(list->measuredRowCount(), count);
        }
        // Where a click or the focus coming in puts it; waiting for the window to take the focus
        // would let the rows be measured.
        list->setCurrentIndex(list->taskModel()->index(0));
        // Makes sure that the case is what its name says. Had all the rows been measured by now,
        // the test would repeat the other one.
        if (!measuredFirst)
            QVERIFY(list->measuredRowCount() < count);
        if (key == Qt::Key_End) {
            QTest::keyClick(list, key);
        } else {
            // Every step down is checked, 299 of them. A page that lags behind and catches up at
            // the end would pass a check made on the last row alone.
            for (int row = 1; row < count; ++row) {
                QTest::keyClick(list, key);
                QVERIFY2(rowInView(s.view.get(), list, row), qPrintable(QString::number(row)));
            }
        }
        QCOMPARE(list->currentIndex().row(), count - 1);
        QVERIFY(rowInView(s.view.get(), list, count - 1));
        QVERIFY(!rowInView(s.view.get(), list, 0));
        // Checked without waiting: going to the last row measures whatever was still missing, as
        // its place depends on all the heights above it.
        QCOMPARE(list->measuredRowCount(), count);
        int rowsHeight = 0;
        for (int row = 0; row < count; ++row)
            rowsHeight += list->rowHeightAt(row, list->viewport()->width());
        QCOMPARE(list->height(), rowsHeight);

        QTest::keyClick(list, Qt::Key_Home);
        QCOMPARE(list->currentIndex().row(), 0);
        // Scrolling back must not need the old position: the first row has to be wholly inside the
        // view again.
        QVERIFY(rowInView(s.view.get(), list, 0));
    }

    // Today's lists draw the shared task row: a long title wraps to a second line in a taller row
    // and the list grows to hold it; an empty subject keeps its chip; the start button's tooltip
    // says "Start focus".
    void rowsAreTheSharedTaskRow()
    {
        WorkspaceSnapshot data;
        FocusTask longOne
            = task(QStringLiteral("Write the lab report on enzyme kinetics with all four graphs and the "
                                  "error analysis the tutor asked for last week, then check every citation against the "
                                  "reading list and send it before Friday"));
        FocusTask bare = task(QStringLiteral("Call the library"));
        // The helper sets "Inbox" as the subject, so it is taken out again to get a task with no
        // subject at all.
        bare.project = QString();
        data.tasks = { longOne, bare };
        Screen s(data);
        TodayTaskList* list = s.view->taskColumn()->openList();
        QTest::qWait(50);
        const QRect first = list->visualRect(list->taskModel()->index(0));
        const QRect second = list->visualRect(list->taskModel()->index(1));
        QVERIFY(first.height() > second.height());
        // The second row is the last one, so it carries no hairline and has exactly the height of
        // one line. The first row's hairline is part of its own height, so the two heights add up
        // to the list's.
        QCOMPARE(second.height(), TodayTaskList::rowHeight);
        QCOMPARE(list->height(), first.height() + second.height());
        const TaskRowContent content = TodayTaskList::contentOf(list->taskModel()->task(1));
        // An empty text inside the optional stands for a chip without words. An optional without a
        // value would mean no chip, so the two must not be treated alike.
        QCOMPARE(TaskRowPainter::chipText(content), std::optional(QString()));
        QCOMPARE(TaskRowPainter::layout(content, first.width(), false).titleLines.size(), 1);
        QCOMPARE(TaskRowPainter::layout(TodayTaskList::contentOf(list->taskModel()->task(0)), first.width(), false)
                     .titleLines.size(),
            2);

        const QPoint start = TodayTaskList::startRect(second).center().toPoint();
        // The delegate is asked directly, with the list's viewport for the global position and the
        // row's rectangle in the option. No pointer has to rest on the button, so no tooltip delay
        // comes into the test.
        QHelpEvent help(QEvent::ToolTip, start, list->viewport()->mapToGlobal(start));
        QStyleOptionViewItem option;
        option.rect = second;
        option.widget = list;
        QVERIFY(list->itemDelegate()->helpEvent(&help, list, option, list->taskModel()->index(1)));
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("Start focus"));
    }

    // The Arrange Today panel opens inside the window, however narrow and short it is.
    void arrangePanelStaysInTheWindow_data()
    {
        QTest::addColumn<QSize>("size");
        // The sizes given to the view are 887 by 740 and 667 by 580. The second is the tighter one
        // in both directions.
        QTest::newRow("1120 × 740") << QSize(1120 - 233, 740);
        QTest::newRow("900 × 580") << QSize(900 - 233, 580);
    }
    void arrangePanelStaysInTheWindow()
    {
        QFETCH(QSize, size);
        Screen s;
        s.view->resize(size);
        QTest::qWait(50);
        s.view->toggleArrangePopover();
        ArrangeTodayPopover* popover = s.view->arrangePopover();
        QVERIFY(popover->isVisible());
        // The panel's geometry is compared in screen coordinates, so the view's rectangle is
        // mapped there first.
        const QRect window(s.view->mapToGlobal(QPoint(0, 0)), s.view->size());
        QVERIFY2(window.contains(popover->geometry()),
            qPrintable(QStringLiteral("%1,%2 %3×%4")
                           .arg(popover->x())
                           .arg(popover->y())
                           .arg(popover->width())
                           .arg(popover->height())));
        // A hidden card's row washes under the pointer.
        // The row on show (rows of an earlier build wait for deletion, hidden).
        QWidget* row = nullptr;
        for (QWidget* w : popover->findChildren<QWidget*>(QStringLiteral("hidden:comingUp"))) {
            if (w->isVisible())
                row = w;
        }
        QVERIFY(row);
        // The panel's layout settles (its scroll bar comes) before the row is looked at.
        QTest::qWait(50);
        const QImage rest = row->grab().toImage();
        const QPointF at = QPointF(row->rect().center());
        // The events are made by hand and sent straight to the row, so the real pointer need not
        // move. The old position of (-1, -1) lies outside the row, as for a pointer just coming
        // in.
        QHoverEvent enter(QEvent::HoverEnter, at, row->mapToGlobal(at), QPointF(-1, -1));
        QCoreApplication::sendEvent(row, &enter);
        QTRY_VERIFY(row->grab().toImage() != rest);
        QHoverEvent leave(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1), at);
        QCoreApplication::sendEvent(row, &leave);
        // The picture has to return to exactly what it was at rest, so that no trace of the wash
        // stays behind.
        QTRY_COMPARE(row->grab().toImage(), rest);
        s.view->toggleArrangePopover();
    }

    void motionOnAndReduced_data()
    {
        // A table shared by several tests, whose own _data slots call it. QtTest does not run a
        // slot ending in _data by itself, so this one can stand without a test of its name.
        QTest::addColumn<bool>("reduce");
        QTest::newRow("motion on") << false;
        QTest::newRow("reduce motion") << true;
    }

    // A hidden card's row in Arrange Today eases its wash in under the pointer and out after it,
    // on the hover ease-out; at once under reduce motion.
    void hiddenRowWashEases_data() { motionOnAndReduced_data(); }
    void hiddenRowWashEases()
    {
        QFETCH(bool, reduce);
        // The setting is made before the screen and outlasts it: the inner block destroys the
        // screen first, so no widget sees the setting change back.
        MotionSettingScope motion(reduce);
        {
            Screen s;
            s.view->toggleArrangePopover();
            ArrangeTodayPopover* popover = s.view->arrangePopover();
            QVERIFY(popover->isVisible());
            QWidget* row = nullptr;
            for (QWidget* w : popover->findChildren<QWidget*>(QStringLiteral("hidden:comingUp"))) {
                if (w->isVisible())
                    row = w;
            }
            QVERIFY(row);
            auto* wash = row->findChild<AnimatedValue*>();
            QVERIFY(wash);
            // The wash's strength at the row's middle: how far its colour is from the bare panel.
            const QColor bare = row->grab().toImage().pixelColor(row->width() / 2, 2);
            const auto washAt = [&] {
                const QColor c = row->grab().toImage().pixelColor(row->width() / 2, 2);
                // Differences in lightness and in alpha are added up, so a wash is noticed
                // whichever of the two it changes. Equal colours give 0.
                return std::abs(c.lightness() - bare.lightness()) + std::abs(c.alpha() - bare.alpha());
            };
            const QPointF at = QPointF(row->rect().center());
            QHoverEvent enter(QEvent::HoverEnter, at, row->mapToGlobal(at), QPointF(-1, -1));
            QCoreApplication::sendEvent(row, &enter);
            auto* animation = wash->findChild<QVariantAnimation*>();
            if (reduce) {
                // Under reduce motion the value jumps during the event itself, so all three checks
                // follow without a wait.
                QVERIFY(!wash->isAnimating());
                QCOMPARE(wash->value(), 1.0);
                QVERIFY(washAt() > 0);
            } else {
                QVERIFY(wash->isAnimating());
                QCOMPARE(animation->duration(), 120);
                // Paused straight after the event, then set to 0, so the time that passed between
                // the event and this line does not count.
                animation->pause();
                animation->setCurrentTime(0);
                QCOMPARE(wash->value(), 0.0);
                QCOMPARE(washAt(), 0);
                animation->setCurrentTime(40);
                // At 40 of 120 ms a steady motion would stand at a third. The limits of 0.2 and 1
                // show that the wash is under way and leave the exact curve open.
                QVERIFY(wash->value() > 0.2 && wash->value() < 1);
                animation->setCurrentTime(120);
                const int full = washAt();
                QVERIFY(full > 0);
                animation->resume();
                QTRY_VERIFY(!wash->isAnimating());
                QCOMPARE(wash->value(), 1.0);
            }
            // Leaving is checked on both settings: the value is 0 at once with reduce motion,
            // while otherwise the way back is animated too and has to be waited for.
            QHoverEvent leave(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1), at);
            QCoreApplication::sendEvent(row, &leave);
            if (reduce)
                QCOMPARE(wash->value(), 0.0);
            else
                QVERIFY(wash->isAnimating());
            QTRY_COMPARE(wash->value(), 0.0);
            QVERIFY(!wash->isAnimating());
            QCOMPARE(washAt(), 0);
            s.view->toggleArrangePopover();
        }
    }

    // Completing a task on Today: the rows below it on the open list slide up to their places on
    // the undo toast's spring, and the task comes into the completed list fading in with its disc
    // growing on the quick spring. Its undo brings it back to the open list, the disc shrinking
    // away, while the rows below move down. At once under reduce motion.
    void completionMovesWithTheSpring_data() { motionOnAndReduced_data(); }
    void completionMovesWithTheSpring()
    {
        using Channel = TaskRowAnimations::Channel;
        QFETCH(bool, reduce);
        MotionSettingScope motion(reduce);
        WorkspaceSnapshot data;
        // Three open tasks leave two rows to slide when the first is ticked, and the finished one
        // makes the completed section exist from the start.
        data.tasks = { task("First"), task("Second"), task("Third"), task("Done before", true) };
        const QUuid first = data.tasks[0].id;
        Screen s(data);
        QVERIFY(QTest::qWaitForWindowExposed(s.view.get()));
        TodayTaskList* open = s.column()->openList();
        TodayTaskList* done = s.column()->completedList();
        s.column()->completedExpander()->click();
        auto* expand = done->findChild<MotionTransition*>(QString(), Qt::FindDirectChildrenOnly);
        // The completed list is opened first and its own entrance waited out, so that this motion
        // does not mix with the one under test.
        QTRY_VERIFY(!expand->isRunning());
        const TaskRowAnimations* animations = open->animations();
        // Both lists use the same animations object. That is what lets a task's disc go on moving
        // when its row leaves one list and appears in the other.
        QVERIFY(animations && animations == done->animations());
        // The places are noted before anything moves. Later rows are compared with them: "Second"
        // starts at the second place and must end at the first.
        const QRect firstPlace = open->visualRect(open->taskModel()->index(0));
        const QRect secondPlace = open->visualRect(open->taskModel()->index(1));
        const auto rowOf = [](TodayTaskList* list, const QString& title) { return int(titles(list).indexOf(title)); };
        // Where a row is drawn now, its fade and its disc.
        const auto drawn
            = [&](TodayTaskList* list, int row, qreal* opacity = nullptr, TaskRowPainter::State* state = nullptr) {
                  // A state of its own is passed when the caller asks for none, because applyTo
                  // needs one to write to. The rectangle given in is the row's resting place and
                  // the one returned is where it is drawn.
                  TaskRowPainter::State own;
                  const TaskRow& t = list->taskModel()->task(row);
                  return animations->applyTo(state ? *state : own, list,
                      list->visualRect(list->taskModel()->index(row)), t.id, t.completed, opacity);
              };
        // Stops a value's animation at a chosen time and returns it, so the caller can read its
        // duration or step it further. The animation has to be resumed afterwards, since a paused
        // one never ends.
        const auto freeze = [](AnimatedValue* value, int ms) {
            auto* animation = value->findChild<QVariantAnimation*>();
            animation->pause();
            animation->setCurrentTime(ms);
            return animation;
        };

        s.clickCheck(open, 0);
        QCOMPARE(titles(open), QStringList({ "Second", "Third" }));
        QVERIFY(titles(done).contains(QStringLiteral("First")));
        // Both lists are laid out now instead of at the next event, so visualRect already gives
        // the places after the tick when the motion's start is read.
        open->doItemsLayout();
        done->doItemsLayout();
        qreal opacity = 0;
        TaskRowPainter::State state;
        if (reduce) {
            // No slide is made for either list, so the rows are at their final places with full
            // opacity in the first frame after the click.
            QVERIFY(!animations->slide(open) && !animations->slide(done));
            QCOMPARE(drawn(open, 0), firstPlace);
            drawn(done, rowOf(done, QStringLiteral("First")), &opacity, &state);
            QCOMPARE(opacity, 1.0);
            QVERIFY(!animations->isAnimating());
            QVERIFY(!state.done || *state.done == 1.0);
        } else {
            QVariantAnimation* slide = freeze(animations->slide(open), 0);
            QCOMPARE(slide->duration(), KavoriMotion::quick().durationMs());
            // At time 0 the new top row, "Second", is still drawn at the second place. This is
            // what makes it appear to slide up instead of jumping.
            QCOMPARE(drawn(open, 0), secondPlace);
            freeze(animations->slide(done), 0);
            drawn(done, rowOf(done, QStringLiteral("First")), &opacity);
            QCOMPARE(opacity, 0.0);
            AnimatedValue* disc = animations->animation(first, Channel::done);
            QVERIFY(disc);
            QVariantAnimation* growth = freeze(disc, 0);
            QCOMPARE(growth->duration(), KavoriMotion::quick().durationMs());
            drawn(done, rowOf(done, QStringLiteral("First")), nullptr, &state);
            QCOMPARE(state.done, std::optional<qreal>(0.0));
            growth->setCurrentTime(100);
            slide->setCurrentTime(100);
            drawn(done, rowOf(done, QStringLiteral("First")), nullptr, &state);
            // At 100 ms the disc must have grown past 0.3. The upper limit lies a little above 1
            // to leave room for a spring that swings past its target.
            QVERIFY(*state.done > 0.3 && *state.done < 1.05);
            QVERIFY(drawn(open, 0).top() > firstPlace.top() && drawn(open, 0).top() < secondPlace.top());
            // freeze paused several animations, and the wait below ends only after each of them
            // has run out. They are found by their state, so none has to be remembered.
            for (QVariantAnimation* a : s.view->findChildren<QVariantAnimation*>()) {
                if (a->state() == QAbstractAnimation::Paused)
                    a->resume();
            }
            QTRY_VERIFY(!animations->isAnimating());
            QCOMPARE(drawn(open, 0), firstPlace);
            // At rest the task's disc animation is gone, not merely finished. The undo below
            // therefore begins with a fresh one.
            QVERIFY(!animations->animation(first, Channel::done));
        }

        QTest::qWait(20);
        // The undo is called on the workspace, not by the toast's button, so the lists move
        // because the data changed.
        s.workspace().undoLastTaskCompletion();
        QCOMPARE(titles(open), QStringList({ "First", "Second", "Third" }));
        open->doItemsLayout();
        if (reduce) {
            QVERIFY(!animations->isAnimating());
            QCOMPARE(drawn(open, 1), secondPlace);
        } else {
            freeze(animations->slide(open), 0);
            // The same rule in the other direction: "Second" is now row 1 but is drawn at the
            // first place when the motion starts, and moves down from there.
            QCOMPARE(drawn(open, 1), firstPlace);
            drawn(open, 0, &opacity);
            QCOMPARE(opacity, 0.0);
            AnimatedValue* disc = animations->animation(first, Channel::done);
            // The disc heads for 0 although the task is already open. It must be drawn shrinking
            // in the row that has come back.
            QVERIFY(disc && disc->isAnimating() && disc->target() == 0);
            for (QVariantAnimation* a : s.view->findChildren<QVariantAnimation*>()) {
                if (a->state() == QAbstractAnimation::Paused)
                    a->resume();
            }
            QTRY_VERIFY(!animations->isAnimating());
            QCOMPARE(drawn(open, 1), secondPlace);
        }
    }

    // The week bars grow into place on the gentle spring just after the screen shows; with
    // reduce motion they are there at once. Nothing runs once they stand.
    void weekBarsGrowWhenShown_data() { motionOnAndReduced_data(); }
    void weekBarsGrowWhenShown()
    {
        QFETCH(bool, reduce);
        MotionSettingScope motion(reduce);
        {
            Screen s;
            auto* week = qobject_cast<WeekCard*>(s.view->card(TodayCardKind::thisWeek));
            QVERIFY(week);
            AnimatedValue* growth = week->barGrowth();
            if (reduce) {
                QCOMPARE(growth->value(), 1.0);
                // The wait covers the delay after which the growth would start with motion on, so
                // a late start is noticed as well.
                QTest::qWait(120);
                QVERIFY(!growth->isAnimating());
            } else {
                // Read before any event is handled: the bars have not begun to grow, since the
                // start waits a moment after the screen shows.
                QCOMPARE(growth->value(), 0.0);
                QTRY_VERIFY(growth->isAnimating());
                auto* animation = growth->findChild<QVariantAnimation*>();
                QCOMPARE(animation->duration(), KavoriMotion::gentle().durationMs());
                animation->pause();
                animation->setCurrentTime(0);
                QCOMPARE(growth->value(), 0.0);
                animation->setCurrentTime(150);
                QVERIFY(growth->value() > 0.3 && growth->value() < 1.05);
                animation->resume();
                QTRY_VERIFY(!growth->isAnimating());
                QCOMPARE(growth->value(), 1.0);
            }
        }
    }

    // Every visit of Today shows the week grown, not only the first: back from Focus the bars
    // grow again on the gentle spring just after the screen shows (at once under reduce motion),
    // and a whole day of focus stands at full height, not as a stub. The motion's start waits on
    // the workspace's clock, stepped here; the spring itself is stepped to its end.
    void weekBarsGrowOnEveryVisit_data()
    {
        QTest::addColumn<bool>("reduce");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("motion on") << false << false << Qt::LeftToRight;
        QTest::newRow("motion on, dark, right to left") << false << true << Qt::RightToLeft;
        QTest::newRow("reduce motion") << true << false << Qt::LeftToRight;
        QTest::newRow("reduce motion, dark, right to left") << true << true << Qt::RightToLeft;
    }
    void weekBarsGrowOnEveryVisit()
    {
        QFETCH(bool, reduce);
        QFETCH(bool, dark);
        QFETCH(Qt::LayoutDirection, direction);
        const ColorScheme scheme = dark ? ColorScheme::dark : ColorScheme::light;
        MotionSettingScope look(reduce, scheme);
        // A fixed late evening, so that the day does not change during the test and the date has
        // no influence on the bars.
        const Instant start = Instant::fromDateTime(QDateTime(QDate(2025, 1, 8), QTime(23, 30)));
        FakeClock clock(start);
        WorkspaceSnapshot data;
        FocusRecord day;
        day.id = QUuid::createUuid();
        // 1440 minutes, a whole day in one round. A bar scaled for ordinary days has to hold it
        // and still reach its full height.
        day.seconds = 1440 * 60;
        day.endedAt = start;
        day.task = QStringLiteral("Revision");
        data.records.push_back(day);
        ShellFixture fixture;
        // The workspace is made here and handed over, because it has to run on the stepped clock.
        // The clock is declared before the app and so outlives it.
        auto app = fixture.make(std::make_unique<Workspace>(std::move(data), clock), testUser());
        AppWindow& window = app->window();
        window.setLayoutDirection(direction);
        window.resize(1120, 740);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* main = qobject_cast<MainWindowView*>(window.contentWidget());
        QPointer<TodayView> today = qobject_cast<TodayView*>(main->detailScreen());
        QVERIFY(today);
        auto* week = qobject_cast<WeekCard*>(today->card(TodayCardKind::thisWeek));
        QVERIFY(week);
        AnimatedValue* growth = week->barGrowth();
        const QColor accent = accent::color(accent::resolve(app->workspace().data().accentName), scheme);
        // The rows holding the accent: the goal's fill (5 px) and today's bar.
        const auto accentRows = [&] {
            // Counts the pixel rows in which the accent occurs at least once, and leaves a row at
            // the first hit. Width does not count, so the number follows the height of the
            // accent-coloured parts alone.
            const QImage image = week->grab().toImage();
            int rows = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (image.pixelColor(x, y).rgb() == accent.rgb()) {
                        ++rows;
                        break;
                    }
                }
            }
            return rows;
        };
        // Runs the same checks for both visits. With motion on, it expects the bars flat, moves
        // the clock on by 100 ms to set off the growth, and then sets the spring to its end. A
        // second visit that skipped the growth fails at the first comparison.
        const auto visit = [&](const char* which) {
            if (reduce) {
                QCOMPARE(growth->value(), 1.0);
            } else {
                QCOMPARE(growth->value(), 0.0);
                // Less than 14 rows beyond the 5 of the goal's fill: today's bar is still a stub.
                // The picture is checked besides the value, because a value of 0 does not show
                // that the painting follows it.
                QVERIFY2(accentRows() < 5 + 14, which);
                clock.advance(std::chrono::milliseconds(100));
                QVERIFY2(growth->isAnimating(), which);
                auto* spring = growth->findChild<QVariantAnimation*>();
                // Setting the time to the full duration ends the animation, so nothing has to be
                // waited for in real time.
                spring->setCurrentTime(spring->duration());
            }
            QVERIFY2(!growth->isAnimating(), which);
            QCOMPARE(growth->value(), 1.0);
            // The fill's 5 rows and at least 60 for the bar, 65 in all. A bar that stayed a stub,
            // or that was scaled away by the very long day, falls short of this.
            QVERIFY2(accentRows() >= 5 + 60, which);
        };
        visit("first visit");

        app->navigation().setSelectedTab(Destination::focus);
        QVERIFY(!today->isVisible());
        // Time passes while Focus is shown, and none of it may start or finish a growth that
        // belongs to the next visit.
        clock.advance(std::chrono::milliseconds(500));
        app->navigation().setSelectedTab(Destination::today);
        // The same screen object comes back, so the growth starts because the screen is shown
        // again and not because it was built anew.
        QCOMPARE(main->detailScreen(), today.data());
        QVERIFY(today->isVisible());
        visit("second visit");
        window.hide();
    }

    // Right to left the week reads from the right: the goal's fill grows from the right end and
    // today's bar (the last day) stands at the left.
    void weekBarsReadInTheDirection_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("left to right") << Qt::LeftToRight;
        QTest::newRow("right to left") << Qt::RightToLeft;
    }
    void weekBarsReadInTheDirection()
    {
        QFETCH(Qt::LayoutDirection, direction);
        // With reduce motion the bars stand at once, so the picture is not taken in the middle of
        // the growth.
        MotionSettingScope motion(true);
        WorkspaceSnapshot data;
        FocusRecord r;
        r.id = QUuid::createUuid();
        r.seconds = 3 * 3600;
        r.endedAt = Clock::system().now();
        r.task = QStringLiteral("Revision");
        data.records.push_back(r);
        // Shown only after the direction is set, so that the first layout already runs the right
        // way.
        Screen s(data, 1200, false);
        s.view->setLayoutDirection(direction);
        s.view->show();
        QVERIFY(QTest::qWaitForWindowExposed(s.view.get()));
        auto* week = qobject_cast<WeekCard*>(s.view->card(TodayCardKind::thisWeek));
        QVERIFY(week);
        QTRY_COMPARE(week->barGrowth()->value(), 1.0);
        const QImage image = week->grab().toImage();
        const QColor accent = accent::color(accent::resolve(s.workspace().data().accentName), ColorScheme::light);
        // The accent's own pixels: the goal's fill and today's bar.
        qint64 sum = 0, count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y).rgb() == accent.rgb()) {
                    // Adds up the horizontal positions of the accent's pixels. Their average tells
                    // on which side most of the accent lies.
                    sum += x;
                    ++count;
                }
            }
        }
        // More than 50 pixels make sure that the average comes from the bar and the fill and not
        // from a few strays, and that the division below is never by zero.
        QVERIFY(count > 50);
        const bool leftHalf = sum / count < image.width() / 2;
        // The goal's fill pulls the average to one side and today's bar to the other. The bar
        // weighs more, so the average lies on the bar's side: the left half when reading from
        // right to left, the right half otherwise.
        QCOMPARE(leftHalf, direction == Qt::RightToLeft);
    }

    // The week's day letters come from the interface language, also where the system's locale is
    // C (LANG=C.UTF-8), whose day "names" are the digits 1 … 7.
    void weekBarLettersFollowTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("wednesday");
        QTest::newRow("English") << int(AppLanguage::en) << QStringLiteral("W");
        QTest::newRow("German") << int(AppLanguage::de) << QStringLiteral("M");
        QTest::newRow("Arabic") << int(AppLanguage::ar) << QStringLiteral("ر");
        QTest::newRow("Hindi") << int(AppLanguage::hi) << QStringLiteral("बु");
    }
    void weekBarLettersFollowTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, wednesday);
        const QLocale::Language system = QLocale::system().language();
        if (AppLanguage(language) == AppLanguage::en && system != QLocale::C && system != QLocale::English)
            QSKIP("English keeps the names of the system's own locale, which is neither C nor English here");
        // The default locale is set to C before the screen is built, so a day name that came from
        // the default locale would turn up as a digit. The guard sets the English interface locale
        // again even when a check ends the test early.
        QLocale::setDefault(QLocale::c());
        const auto restore = qScopeGuard([] { QLocale::setDefault(InterfaceLanguage::locale(AppLanguage::en)); });
        WorkspaceSnapshot data;
        data.language = appLanguage::rawValue(AppLanguage(language));
        Screen s(data);
        const std::vector<DayEntry>& week = FocusFigures::of(s.workspace()).current().week;
        QCOMPARE(week.size(), size_t(7));
        QStringList initials;
        // All seven days are checked, the short letter and the longer label alike, since either of
        // them could be taken from the wrong locale.
        for (const DayEntry& day : week) {
            QVERIFY(!day.initial.isEmpty() && !day.label.isEmpty());
            QVERIFY2(!day.initial.at(0).isDigit() && !day.label.at(0).isDigit(), qPrintable(day.label));
            initials << day.initial;
        }
        // Looked for among all seven letters: the position of Wednesday depends on the day on
        // which the test runs.
        QVERIFY2(initials.contains(wednesday), qPrintable(initials.join(u' ')));
    }

    // The figures read from the whole focus history are worked out once per change of the
    // workspace, not once per visit or per card: a Today screen built again (a later visit)
    // finds them ready, and a new round shows at once on every screen.
    void focusFiguresOncePerChange()
    {
        const Instant now = Clock::system().now();
        WorkspaceSnapshot data;
        for (int i = 0; i < 200; ++i) {
            FocusRecord r;
            r.id = QUuid::createUuid();
            r.seconds = 1500;
            // The newest of the 200 rounds ended 30 hours ago and the oldest 229 hours ago. None
            // falls on today, which is why the header starts at "0 min today", while the recent
            // ones still fill the week card.
            r.endedAt = Instant { now.seconds - 3600.0 * (i + 30) };
            r.task = QStringLiteral("Revision");
            data.records.push_back(r);
        }
        Screen s(data);
        // One object belongs to the workspace and is shared by whatever screen stands on it. Its
        // counter therefore shows the work of all of them together.
        FocusFigures& figures = FocusFigures::of(s.workspace());
        const int atFirstVisit = figures.computations();
        QCOMPARE(atFirstVisit, 1); // the header and the week card share one working out
        QCOMPARE(s.view->header()->minutesText()->text(), QStringLiteral("0 min today"));
        const QString weekBefore = s.labels(TodayCardKind::thisWeek).join(u'|');

        TodayView later(
            s.workspace(), s.app->session(), [] {}, [](const QString&, int) {});
        later.resize(1200, 900);
        later.show();
        // The second screen was built and shown over the same workspace without working anything
        // out again. It must nevertheless show the same figures, as the next checks confirm.
        QCOMPARE(figures.computations(), atFirstVisit);
        QCOMPARE(later.header()->minutesText()->text(), QStringLiteral("0 min today"));
        QCOMPARE(later.header()->greeting()->text(), s.view->header()->greeting()->text());

        // A round of 1500 seconds that ends now adds 25 minutes to today. Both screens are open at
        // this point, so a count that rises by two would mean that each did the work for itself.
        s.workspace().editRecords([&](std::vector<FocusRecord>& records) {
            FocusRecord r;
            r.id = QUuid::createUuid();
            r.seconds = 1500;
            r.endedAt = now;
            r.task = QStringLiteral("Revision");
            records.insert(records.begin(), r);
        });
        // Both screens show the new round; it was worked out once for them.
        QCOMPARE(figures.computations(), atFirstVisit + 1);
        QCOMPARE(s.view->header()->minutesText()->text(), QStringLiteral("25 min today"));
        QCOMPARE(later.header()->minutesText()->text(), QStringLiteral("25 min today"));
        QVERIFY(s.labels(TodayCardKind::thisWeek).join(u'|') != weekBefore);
        // A change elsewhere in the workspace is a change too: worked out once more, same figures.
        s.workspace().editData([](WorkspaceSnapshot& d) { d.tasks.push_back(task(QStringLiteral("Essay"))); });
        QCOMPARE(figures.computations(), atFirstVisit + 2);
        QCOMPARE(later.header()->minutesText()->text(), QStringLiteral("25 min today"));
        // A screen that only refreshes without a change asks nothing again.
        later.header()->refresh(0, 0);
        QCOMPARE(figures.computations(), atFirstVisit + 2);
    }

    // Today is kept while another destination shows: a later visit shows the same screen, read
    // again once if (and only if) something it shows changed while it was away, and started
    // afresh (top of the page, sections closed, fields empty), so it looks exactly like a new one.
    void keptAcrossVisits_data()
    {
        // The word in this column picks what the test does while the screen is away. "at once"
        // differs by leaving without a pause after the typing, and "start" by leaving through a
        // button on the screen itself.
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("readAgain");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("dark");
        // Left before the typed text's new layout was worked out.
        QTest::newRow("left at once") << QStringLiteral("at once") << false << 1120 << false;
        QTest::newRow("nothing") << QStringLiteral("nothing") << false << 1120 << false;
        QTest::newRow("nothing, dark at 900") << QStringLiteral("nothing") << false << 900 << true;
        QTest::newRow("task added on Tasks") << QStringLiteral("task") << true << 1120 << false;
        QTest::newRow("task added, dark at 900") << QStringLiteral("task") << true << 900 << true;
        QTest::newRow("round saved") << QStringLiteral("round") << true << 1120 << true;
        QTest::newRow("task made active") << QStringLiteral("active") << true << 900 << false;
        QTest::newRow("the next hour") << QStringLiteral("hour") << true << 1120 << false;
        QTest::newRow("the next day") << QStringLiteral("day") << true << 1120 << false;
        QTest::newRow("the next day, dark at 900") << QStringLiteral("day") << true << 900 << true;
        // The click that changes the workspace also leaves for Focus.
        QTest::newRow("round started from the screen") << QStringLiteral("start") << false << 1120 << false;
    }

    void keptAcrossVisits()
    {
        QFETCH(QString, change);
        QFETCH(bool, readAgain);
        QFETCH(int, width);
        QFETCH(bool, dark);
        MotionSettingScope look(false, dark ? ColorScheme::dark : ColorScheme::light);
        // Ten past nine: an hour later it is still the same day, so the "hour" row tests the hour
        // alone and the "day" row the date.
        const Instant start = Instant::fromDateTime(QDateTime(QDate(2025, 1, 8), QTime(9, 10)));
        FakeClock clock(start);
        WorkspaceSnapshot data = everyCard();
        ShellFixture fixture;
        auto app = fixture.make(std::make_unique<Workspace>(std::move(data), clock), testUser());
        Workspace& ws = app->workspace();
        // The open task and the later one are added through the workspace's own grammar, so the
        // second is due on the day after the clock's date. The "day" row needs exactly that.
        ws.addTask(QStringLiteral("Read notes"));
        ws.addTask(QStringLiteral("Revise cells tomorrow"));
        AppWindow& window = app->window();
        window.resize(width, 740);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* main = qobject_cast<MainWindowView*>(window.contentWidget());
        QPointer<TodayView> kept = qobject_cast<TodayView*>(main->detailScreen());
        QVERIFY(kept);
        QCOMPARE(titles(kept->taskColumn()->laterList()), QStringList({ "Revise cells" }));

        // View state a visit leaves behind.
        QTest::keyClicks(kept->taskColumn()->quickField(), QStringLiteral("half typed"));
        // Together with the half-typed text this leaves an open section, a filled field on a card
        // and a scrolled page behind. Each of them has to be gone at the next visit.
        kept->taskColumn()->laterExpander()->click();
        QVERIFY(kept->taskColumn()->laterExpanded());
        auto* dump = qobject_cast<BrainDumpCard*>(kept->card(TodayCardKind::brainDump));
        QVERIFY(dump);
        dump->field()->setText(QStringLiteral("a thought"));
        kept->scrollArea()->verticalScrollBar()->setValue(kept->scrollArea()->verticalScrollBar()->maximum());
        QVERIFY(kept->scrollArea()->verticalScrollBar()->value() > 0);
        if (change != u"at once")
            QTest::qWait(50); // as between a user's key and their click

        // In this row the workspace changes while the screen is still on show, and the click
        // itself leads to Focus. The screen has taken that change in before it goes, so no second
        // reading is expected on return.
        if (change == u"start") {
            ws.setActiveTaskID(ws.data().tasks.front().id);
            QTest::qWait(50);
            kept->card(TodayCardKind::upNext)->findChild<KavoriButton*>(QStringLiteral("upNextStart"))->click();
            QVERIFY(ws.running());
            QCOMPARE(app->navigation().selectedTab(), Destination::focus);
        } else {
            app->navigation().setSelectedTab(Destination::tasks);
        }
        QVERIFY(!kept->isVisible());
        // The count is taken once the screen is hidden. Readings caused by typing, by the click or
        // by leaving are therefore not counted as readings of the next visit.
        const int readsBefore = kept->refreshes();
        if (change == u"task") {
            ws.addTask(QStringLiteral("Essay plan"));
        } else if (change == u"round") {
            ws.editRecords([&](std::vector<FocusRecord>& records) {
                FocusRecord r;
                r.id = QUuid::createUuid();
                r.seconds = 1500;
                r.endedAt = start;
                r.task = QStringLiteral("Read notes");
                records.insert(records.begin(), r);
            });
        } else if (change == u"active") {
            ws.setActiveTaskID(ws.data().tasks.front().id);
        } else if (change == u"hour") {
            // Only the wall clock moves on here, the workspace's data stays as it is. The screen
            // has to notice by itself that what it shows depends on the time.
            clock.setWallClock(Instant { start.seconds + 3600 });
        } else if (change == u"day") {
            clock.setWallClock(Instant { start.seconds + 24 * 3600 });
        }
        // Nothing is read while the screen is away, however often the workspace changes.
        QCOMPARE(kept->refreshes(), readsBefore);

        app->navigation().setSelectedTab(Destination::today);
        QCOMPARE(main->detailScreen(), kept.data());
        QVERIFY(kept->isVisible());
        // At most one reading, however much changed, and none when nothing did. Reading at every
        // visit would show the right content too, so only the count tells the difference.
        QCOMPARE(kept->refreshes(), readsBefore + (readAgain ? 1 : 0));
        QCOMPARE(kept->taskColumn()->quickField()->text(), QString());
        QVERIFY(!kept->taskColumn()->laterExpanded());
        QCOMPARE(dump->field()->text(), QString());
        QCOMPARE(kept->scrollArea()->verticalScrollBar()->value(), 0);
        if (change == u"task")
            QVERIFY(titles(kept->taskColumn()->openList()).contains(QStringLiteral("Essay plan")));
        if (change == u"round")
            QCOMPARE(kept->header()->minutesText()->text(), QStringLiteral("25 min today"));
        // The task added with "tomorrow" is due on the new day, so it has moved from Later to the
        // open list.
        if (change == u"day")
            QVERIFY(titles(kept->taskColumn()->openList()).contains(QStringLiteral("Revise cells")));

        // Pixel for pixel what a screen built now shows, beside it in the same window.
        TodayView fresh(
            ws, app->session(), [] {}, [](const QString&, int) {}, kept->parentWidget());
        // The same parent, size and place as the kept screen, so that nothing but its history
        // could make the two pictures differ.
        fresh.setGeometry(kept->geometry());
        fresh.show();
        // Once both have settled (the new one lays itself out over a few events).
        QCOMPARE(kept->grab().size(), fresh.grab().size());
        QTRY_VERIFY_WITH_TIMEOUT(kept->grab().toImage() == fresh.grab().toImage(), 3000);
        window.hide();
    }

    // A text being typed keeps its text and cursor while the workspace changes underneath.
    void typedTextSurvivesRefresh()
    {
        WorkspaceSnapshot data;
        data.tasks = { task(QStringLiteral("Existing")) };
        Screen s(data);
        QLineEdit* field = s.column()->quickField();
        QTest::keyClicks(field, QStringLiteral("half typed"));
        // The cursor is put into the middle of the text, after "half". Setting the text again
        // would send it to the end, and the comparison with 4 would fail.
        field->setCursorPosition(4);
        // Ticking the task changes the list next to the field and so makes the column refresh
        // while the text is unfinished.
        s.workspace().toggleTaskWithUndo(s.workspace().data().tasks.front().id);
        QCOMPARE(field->text(), QStringLiteral("half typed"));
        QCOMPARE(field->cursorPosition(), 4);
    }

    static WorkspaceSnapshot everyCard()
    {
        WorkspaceSnapshot data;
        // An empty list is set first because the member is optional: without a value it means a
        // rail never arranged, which shows the default cards and not all of them.
        data.todayCardOrder = std::vector<QString> {};
        for (const TodayCardKind card : todaycard::allCases)
            data.todayCardOrder->push_back(todaycard::rawValue(card));
        return data;
    }

    void emptyCards_data()
    {
        QTest::addColumn<TodayCardKind>("kind");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("up next") << TodayCardKind::upNext
                                 << QStringList { "Up next", "Clear desk",
                                        "Start an open focus round whenever you’re ready." };
        // Two labels and no more, although the card also shows letters under its bars: labels
        // collects TodayLabel widgets only.
        QTest::newRow("this week") << TodayCardKind::thisWeek << QStringList { "This week", "0 / 300 min" };
        QTest::newRow("coming up") << TodayCardKind::comingUp
                                   << QStringList { "Coming up", "No upcoming tasks scheduled after today." };
        QTest::newRow("habits") << TodayCardKind::habits
                                << QStringList { "Habits",
                                       "Add daily habits in Tasks → Habits to check them off here." };
        QTest::newRow("countdown") << TodayCardKind::countdown
                                   << QStringList { "Exam countdown", "No upcoming exams scheduled." };
        QTest::newRow("notebook") << TodayCardKind::notebook
                                  << QStringList { "Recent notebook",
                                         "Create a notebook in Notes to jump back in here." };
        QTest::newRow("subjects") << TodayCardKind::subjects
                                  << QStringList { "Subjects",
                                         "Tag a task with #Subject to see your active subjects here." };
        QTest::newRow("brain dump") << TodayCardKind::brainDump << QStringList { "Brain dump" };
        // The figures come in pairs, each value before its caption. An empty week shows zeros here
        // and no sentence, unlike the cards for tasks, exams and notebooks.
        QTest::newRow("weekly review") << TodayCardKind::weeklyReview
                                       << QStringList { "Weekly review", "0m", "Focus", "0", "Rounds", "0", "Done",
                                              "0/7", "Days" };
    }
    void emptyCards()
    {
        QFETCH(TodayCardKind, kind);
        QFETCH(QStringList, shown);
        Screen s(everyCard());
        // The complete list is compared, so a stray label on an empty card fails as well as a
        // missing text.
        QCOMPARE(s.labels(kind), shown);
    }

    // The weekly review's four figures are shown as they are built, in every language: plain
    // decimal digits without grouping, "m" after the minutes and the English labels; neither
    // is looked up as a translation. The best day's text is a phrase of the language, its
    // minutes whole in the language's digits.
    void weeklyReviewFiguresAreShownAsBuilt_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<qint64>("minutes");
        QTest::addColumn<QString>("bestDigits");
        // The English and German rows cover three to five digits, so that a separator for
        // thousands would be noticed; the Arabic ones also tell the language's own digits from
        // plain ones.
        QTest::newRow("English 999") << int(AppLanguage::en) << qint64(999) << "999";
        QTest::newRow("English 1440") << int(AppLanguage::en) << qint64(1440) << "1440";
        QTest::newRow("German 1250") << int(AppLanguage::de) << qint64(1250) << "1250";
        QTest::newRow("German 10080") << int(AppLanguage::de) << qint64(10080) << "10080";
        QTest::newRow("Arabic 1000") << int(AppLanguage::ar) << qint64(1000) << "١٠٠٠";
        QTest::newRow("Arabic 12345") << int(AppLanguage::ar) << qint64(12345) << "١٢٣٤٥";
    }
    void weeklyReviewFiguresAreShownAsBuilt()
    {
        QFETCH(int, language);
        QFETCH(qint64, minutes);
        QFETCH(QString, bestDigits);
        WorkspaceSnapshot data = everyCard();
        data.language = appLanguage::rawValue(AppLanguage(language));
        FocusRecord r;
        r.id = QUuid::createUuid();
        r.seconds = minutes * 60;
        // Ended a minute ago, so the round counts for the current week. However long it is, it
        // remains one round on one day, as the expected figures say.
        r.endedAt = Instant { Clock::system().now().seconds - 60 };
        r.task = QStringLiteral("Revision");
        data.records.push_back(r);
        // One finished task and one open one: "Done" must count 1 and not 2.
        data.tasks = { task(QStringLiteral("Essay plan"), true), task(QStringLiteral("Lab report")) };
        Screen s(data);
        QWidget* card = s.view->card(TodayCardKind::weeklyReview);
        QStringList figures;
        for (const char* label : { "Focus", "Rounds", "Done", "Days" }) {
            // The parts are found by object names that hold the English caption in every language,
            // so the lookup works for Arabic as it does for English.
            QWidget* metric = card->findChild<QWidget*>(QStringLiteral("metric:") + QLatin1String(label));
            QVERIFY(metric);
            QStringList texts;
            for (const TodayLabel* l : metric->findChildren<TodayLabel*>())
                texts << l->text();
            figures << texts.join(u'|');
        }
        // Value and caption are joined, so 1250 minutes in German read "1250m|Focus". A grouped
        // "1.250m" or a translated caption would not match.
        QCOMPARE(figures,
            QStringList({ QString::number(minutes) + QStringLiteral("m|Focus"), QStringLiteral("1|Rounds"),
                QStringLiteral("1|Done"), QStringLiteral("1/7|Days") }));
        QString best;
        for (const QString& text : s.labels(TodayCardKind::weeklyReview)) {
            // In English the figure "999m" contains the digits looked for, so it is left out by
            // name. What remains is the phrase about the best day.
            if (text.contains(bestDigits) && text != QString::number(minutes) + u'm')
                best = text;
        }
        QVERIFY2(!best.isEmpty(), qPrintable(s.labels(TodayCardKind::weeklyReview).join(u'|')));
    }

    void cardsKeepTheirControls_data()
    {
        QTest::addColumn<TodayCardKind>("kind");
        QTest::addColumn<QString>("control");
        QTest::newRow("up next") << TodayCardKind::upNext << QStringLiteral("upNextStart");
        QTest::newRow("coming up") << TodayCardKind::comingUp << QStringLiteral("comingUpRow");
        QTest::newRow("habits") << TodayCardKind::habits << QStringLiteral("habitRow");
        QTest::newRow("notebook") << TodayCardKind::notebook << QStringLiteral("openNotebook");
        QTest::newRow("brain dump") << TodayCardKind::brainDump << QStringLiteral("dismiss");
    }
    // A change of what a card shows sets it in place: its controls stay the same widgets, the one
    // holding the keyboard focus keeps it, and the card shows the new texts.
    void cardsKeepTheirControls()
    {
        QFETCH(TodayCardKind, kind);
        QFETCH(QString, control);
        WorkspaceSnapshot data = everyCard();
        // A second screen made just to ask the workspace which day is today. The due dates are
        // counted from that key, so they agree with the day the screen itself goes by.
        Screen probe;
        const QDate today = QDate::fromString(probe.workspace().todayKey(), Qt::ISODate);
        // One task without a date feeds up next and one due in two days feeds coming up. The
        // habit, the notebook and the parked thought below do the same for the remaining cards of
        // the table.
        data.tasks = { task(QStringLiteral("Essay plan")),
            task(QStringLiteral("Lab report"), false, today.addDays(2).toString(Qt::ISODate)) };
        Habit stretch;
        stretch.id = QUuid::createUuid();
        stretch.title = QStringLiteral("Stretch");
        data.habits = { stretch };
        Screen s(data);
        s.workspace().setActiveTaskID(data.tasks[0].id);
        s.workspace().createNotebook(QStringLiteral("Biology"), QStringLiteral("blue"), QStringLiteral("blank"));
        s.workspace().parkThought(QStringLiteral("Call home"));
        s.view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.view.get()));

        QWidget* card = s.view->card(kind);
        QWidget* found = card->findChild<QWidget*>(control);
        QVERIFY(found);
        // The row's first control, or the button itself.
        QWidget* target = found;
        // The name may belong to a whole row that does not take the focus itself. Then its first
        // child that Tab can reach stands for it.
        if (!(found->focusPolicy() & Qt::TabFocus)) {
            for (QWidget* w : found->findChildren<QWidget*>()) {
                if (w->focusPolicy() & Qt::TabFocus) {
                    target = w;
                    break;
                }
            }
        }
        // Guarded, so it turns null if the card replaces the control. A plain pointer would be
        // left pointing at a deleted widget.
        const QPointer<QWidget> kept = target;
        kept->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(kept->hasFocus());
        const QStringList before = s.labels(kind);

        // Every title the cards show changes at once, as after a sync.
        s.workspace().editData([](WorkspaceSnapshot& d) {
            // All cards change in a single edit, so each row of the table tests its card under the
            // same refresh.
            for (FocusTask& t : d.tasks)
                t.title += QStringLiteral(" (edited)");
            for (Habit& h : d.habits)
                h.title += QStringLiteral(" (edited)");
            for (Notebook& n : d.notebooks)
                n.title += QStringLiteral(" (edited)");
            for (ParkingLotItem& p : d.parkingLot)
                p.text += QStringLiteral(" (edited)");
        });
        // labels flushes the deferred deletes first. A control replaced by the refresh is
        // therefore really gone when the guarded pointer is looked at below.
        const QStringList after = s.labels(kind);
        QVERIFY2(after != before, qPrintable(after.join(QLatin1Char('|'))));
        QVERIFY2(after.join(QLatin1Char('|')).contains(QStringLiteral(" (edited)")),
            qPrintable(after.join(QLatin1Char('|'))));
        QVERIFY(kept);
        QVERIFY(kept->isVisible());
        // The focus is checked last: a control that was hidden for a moment and shown again would
        // still exist but would have lost the keyboard.
        QVERIFY(kept->hasFocus());
    }

    // Up next names the active task with its estimate and starts a round on it; Focus opens.
    void upNextStartsTheActiveTask()
    {
        WorkspaceSnapshot data = everyCard();
        FocusTask t = task(QStringLiteral("Essay plan"));
        t.project = QStringLiteral("History");
        // The estimate of 40 differs from the round's length of 25, so the last check can tell
        // which of the two the started round took.
        t.estimatedMinutes = 40;
        data.tasks = { t };
        Screen s(data);
        s.workspace().setActiveTaskID(t.id);
        QCOMPARE(s.labels(TodayCardKind::upNext), QStringList({ "Up next", "Essay plan", "40 min · History" }));
        auto* start = s.view->card(TodayCardKind::upNext)->findChild<KavoriButton*>(QStringLiteral("upNextStart"));
        QCOMPARE(start->text(), QStringLiteral("Start focus · 40 min"));
        start->click();
        QVERIFY(s.workspace().running());
        QCOMPARE(s.workspace().activeTaskID(), std::optional<QUuid>(t.id));
        // The callback was called once, so the click both starts the round and asks for Focus to
        // open.
        QCOMPARE(s.openedFocus, 1);
        QCOMPARE(s.workspace().durationSeconds(), qint64(25 * 60)); // the estimate does not set the round
    }

    // Coming up: the next three later tasks; ticking one brings the fourth in and the toast up.
    void comingUpTicks()
    {
        WorkspaceSnapshot data = everyCard();
        Screen probe;
        const QDate today = QDate::fromString(probe.workspace().todayKey(), Qt::ISODate);
        // The tasks are stored from the latest day to the nearest, so the card has to sort them by
        // day. Taking the first three as stored would show days 5, 4 and 3.
        for (int day = 5; day >= 1; --day) {
            FocusTask t = task(QStringLiteral("In %1").arg(day), false, today.addDays(day).toString(Qt::ISODate));
            // One task has a subject of its own and shows it after the date. Those left in "Inbox"
            // show the date alone, as the check for the first day confirms.
            if (day == 2)
                t.project = QStringLiteral("Maths");
            data.tasks.push_back(t);
        }
        Screen s(data);
        QWidget* card = s.view->card(TodayCardKind::comingUp);
        QVERIFY(s.labels(TodayCardKind::comingUp).contains(QStringLiteral("Next 3")));
        QVERIFY(s.labels(TodayCardKind::comingUp).contains(today.addDays(2).toString(Qt::ISODate) + " · Maths"));
        QVERIFY(s.labels(TodayCardKind::comingUp).contains(today.addDays(1).toString(Qt::ISODate)));
        // The first circle belongs to the nearest day, "In 1". Once that is ticked, days 2, 3 and
        // 4 fill the three places.
        card->findChild<KavoriCheckCircle*>()->click();
        QVERIFY(s.view->undoToast()->isVisible());
        QCOMPARE(s.view->undoToast()->title(), QStringLiteral("In 1"));
        const QStringList after = s.labels(TodayCardKind::comingUp);
        QVERIFY(after.contains(QStringLiteral("In 4")));
        QVERIFY(!after.contains(QStringLiteral("In 1")));
    }

    void countdownAndSubjects()
    {
        WorkspaceSnapshot data = everyCard();
        Screen probe;
        const QDate today = QDate::fromString(probe.workspace().todayKey(), Qt::ISODate);
        // An exam from yesterday is no longer counted down to, but its subject still appears on
        // the subjects card, with no open tasks.
        Exam past { QUuid::createUuid(), QStringLiteral("Old quiz"), QStringLiteral("Art"),
            today.addDays(-1).toString(Qt::ISODate) };
        // The spaces around the subject are deliberate: the countdown shows them as stored, while
        // the subjects card must count this exam and the task's "Biology" as one subject and not
        // list it twice.
        Exam soon { QUuid::createUuid(), QStringLiteral("Cell test"), QStringLiteral(" Biology "),
            today.addDays(3).toString(Qt::ISODate) };
        data.exams = { past, soon };
        FocusTask t = task(QStringLiteral("Read"));
        t.project = QStringLiteral("Biology");
        data.tasks = { t };
        Screen s(data);
        QCOMPARE(s.labels(TodayCardKind::countdown), QStringList({ "Cell test", " Biology ", "In 3d" }));
        QCOMPARE(s.labels(TodayCardKind::subjects),
            QStringList({ "Subjects", "Biology", "Exam 3d", "1 open", "Art", "0 open" }));
    }

    void habitsTick()
    {
        WorkspaceSnapshot data = everyCard();
        for (int i = 1; i <= 6; ++i)
            data.habits.push_back({ QUuid::createUuid(), QStringLiteral("Habit %1").arg(i), {}, 0 });
        Screen s(data);
        QWidget* card = s.view->card(TodayCardKind::habits);
        // Six habits exist and four have a circle, so the card shows a limited number of them.
        QCOMPARE(card->findChildren<KavoriCheckCircle*>().size(), 4);
        card->findChildren<KavoriCheckCircle*>().first()->click();
        // Replaced rows are deleted before the card is searched again, so that the first circle
        // found belongs to the rows on show.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(s.workspace().data().habits[0].isDone(s.workspace().todayKey()));
        QVERIFY(s.view->card(TodayCardKind::habits)->findChildren<KavoriCheckCircle*>().first()->isDone());
    }

    void notebookOpensFirstPage()
    {
        WorkspaceSnapshot data = everyCard();
        data.notebooks.resize(2);
        data.notebooks[0].id = QStringLiteral("nb-old");
        // The notebook changed least recently is stored first. The card has to choose by the time
        // of change, 20 against 10, and not by position.
        data.notebooks[0].title = QStringLiteral("Old");
        data.notebooks[0].updatedAt = Instant { 10 };
        data.notebooks[1].id = QStringLiteral("nb-new");
        data.notebooks[1].title = QStringLiteral("New");
        data.notebooks[1].updatedAt = Instant { 20 };
        data.notebooks[1].pages.resize(1);
        Screen s(data);
        QCOMPARE(s.labels(TodayCardKind::notebook), QStringList({ "Recent notebook", "New", "1 page" }));
        s.view->card(TodayCardKind::notebook)->findChild<KavoriButton*>(QStringLiteral("openNotebook"))->click();
        // The id and the page are both passed on: page 0, the first one of the notebook chosen.
        QCOMPARE(s.openedNotebooks, QStringList({ "nb-new@0" }));
    }

    // Parking trims, lists the three newest, counts all; promote makes a task, dismiss drops it.
    void brainDump()
    {
        Screen s(everyCard());
        auto* card = qobject_cast<BrainDumpCard*>(s.view->card(TodayCardKind::brainDump));
        QVERIFY(card);
        // Blank text offers no button to park, and Return neither parks it nor clears it, the same
        // rule as in the quick-add field.
        QTest::keyClicks(card->field(), QStringLiteral("   "));
        QVERIFY(!card->parkButton()->isVisibleTo(s.view.get()));
        QTest::keyClick(card->field(), Qt::Key_Return);
        QCOMPARE(card->field()->text(), QStringLiteral("   "));
        card->field()->clear();
        // Five thoughts are two more than the card lists, and the last has spaces around it for
        // the trimming.
        for (const char* thought : { "one", "two", "three", "four", "  five  " }) {
            QTest::keyClicks(card->field(), QString::fromLatin1(thought));
            QTest::keyClick(card->field(), Qt::Key_Return);
        }
        QCOMPARE(card->field()->text(), QString());
        QCOMPARE(s.workspace().data().parkingLot.front().text, QStringLiteral("five"));
        QStringList shown = s.labels(TodayCardKind::brainDump);
        // The heading counts all five, while the rows show the three newest from the top.
        QCOMPARE(shown, QStringList({ "Brain dump", "5 parked", "five", "four", "three" }));
        const auto tasksBefore = s.workspace().data().tasks.size();
        // Rows replaced by the last refresh are deleted first. Otherwise findChild could return
        // the button of a row that is no longer shown.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The first row is "five", so that thought becomes the newest task and leaves the list,
        // which then holds four.
        card->findChild<KavoriButton*>(QStringLiteral("promote"))->click();
        QCOMPARE(s.workspace().data().tasks.size(), tasksBefore + 1);
        QCOMPARE(s.workspace().data().tasks.front().title, QStringLiteral("five"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The first row is now "four". Dropping it leaves three, and the number of tasks stays as
        // it was after the promotion.
        card->findChild<KavoriButton*>(QStringLiteral("dismiss"))->click();
        QCOMPARE(s.labels(TodayCardKind::brainDump), QStringList({ "Brain dump", "3 parked", "three", "two", "one" }));
        QCOMPARE(s.workspace().data().tasks.size(), tasksBefore + 1);
    }

    // A day with something on every card: a task for today and one for tomorrow, a habit, an
    // exam, a notebook and a parked thought.
    static WorkspaceSnapshot fullDay(const QString& todayKey)
    {
        // The caller passes the workspace's own day, so that the task due tomorrow and the exam in
        // six days count from the same date as the cards do.
        WorkspaceSnapshot data = everyCard();
        const QDate today = QDate::fromString(todayKey, Qt::ISODate);
        FocusTask now = task(QStringLiteral("Essay"));
        now.project = QStringLiteral("History");
        FocusTask later = task(QStringLiteral("Lab write-up"), false, today.addDays(1).toString(Qt::ISODate));
        later.project = QStringLiteral("Biology");
        data.tasks = { now, later };
        data.habits = { { QUuid::createUuid(), QStringLiteral("Stretch"), {}, 0 } };
        data.exams = { { QUuid::createUuid(), QStringLiteral("Cell test"), QStringLiteral("Biology"),
            today.addDays(6).toString(Qt::ISODate) } };
        data.notebooks.resize(1);
        data.notebooks[0].id = QStringLiteral("nb");
        data.notebooks[0].title = QStringLiteral("Lab book");
        data.notebooks[0].updatedAt = Instant { 10 };
        data.parkingLot = { { QUuid::createUuid(), QStringLiteral("Buy pens") } };
        return data;
    }

    // What a sync brings most often: a task's new version, nothing any card shows.
    static void newVersions(Workspace& ws)
    {
        ws.editTasks([](std::vector<FocusTask>& tasks) {
            // Each call makes every revision one "+" longer, starting from an empty text where
            // there was none. The tasks therefore really change each time, while no title, date or
            // subject does.
            for (FocusTask& t : tasks)
                t.revision = t.revision.value_or(QString()) + QStringLiteral("+");
        });
    }

    static QList<QPointer<QWidget>> widgetsOf(QWidget* card)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QList<QPointer<QWidget>> out;
        // Guarded pointers to every widget in the card, taken after pending deletions. A widget
        // destroyed later turns null in the list, which the tests use to see what a change
        // replaced.
        for (QWidget* w : card->findChildren<QWidget*>())
            out << w;
        return out;
    }

    void cardKeepsItsWidgetsUntilWhatItShowsChanges_data()
    {
        // Each row has one change its card does not show and one that it does. "shown" is the full
        // text of the card after the second.
        QTest::addColumn<TodayCardKind>("kind");
        QTest::addColumn<WorkspaceChange>("elsewhere");
        QTest::addColumn<WorkspaceChange>("touching");
        QTest::addColumn<QStringList>("shown");
        // Whether the touching change takes rows away with their items.
        QTest::addColumn<bool>("rowsGo");
        const auto park = [](Workspace& ws) { ws.parkThought(QStringLiteral("Call the lab")); };
        const auto tickHabit = [](Workspace& ws) { ws.toggleHabitToday(ws.data().habits.front().id); };
        // Gives a null id when no task has the title. The rows capture this helper by copy,
        // because their changes run in the test, after this function has returned.
        const auto taskNamed = [](Workspace& ws, const QString& title) {
            for (const FocusTask& t : ws.data().tasks) {
                if (t.title == title)
                    return t.id;
            }
            return QUuid();
        };
        QTest::newRow("habits") << TodayCardKind::habits << WorkspaceChange(park)
                                << WorkspaceChange([](Workspace& ws) { ws.addHabit(QStringLiteral("Read")); })
                                << QStringList { "Habits", "Stretch", "Read" } << false;
        // The ticked task is the only later one, so its row goes and the empty text takes its
        // place. It is the one row of the table in which widgets are expected to disappear.
        QTest::newRow("coming up") << TodayCardKind::comingUp << WorkspaceChange(tickHabit)
                                   << WorkspaceChange([taskNamed](Workspace& ws) {
                                          ws.toggleTaskWithUndo(taskNamed(ws, QStringLiteral("Lab write-up")));
                                      })
                                   << QStringList { "Coming up", "No upcoming tasks scheduled after today." } << true;
        // Parking touches this card, so ticking a habit serves as the change elsewhere.
        QTest::newRow("brain dump") << TodayCardKind::brainDump << WorkspaceChange(tickHabit) << WorkspaceChange(park)
                                    << QStringList { "Brain dump", "2 parked", "Call the lab", "Buy pens" } << false;
        QTest::newRow("countdown") << TodayCardKind::countdown << WorkspaceChange(park)
                                   << WorkspaceChange([](Workspace& ws) {
                                          ws.updateExam(ws.data().exams.front().id, QStringLiteral("Cell quiz"),
                                              std::nullopt, std::nullopt);
                                      })
                                   << QStringList { "Cell quiz", "Biology", "In 6d" } << false;
        QTest::newRow("up next") << TodayCardKind::upNext << WorkspaceChange(park)
                                 << WorkspaceChange([taskNamed](Workspace& ws) {
                                        ws.setActiveTaskID(taskNamed(ws, QStringLiteral("Lab write-up")));
                                    })
                                 << QStringList { "Up next", "Lab write-up", "25 min · Biology" } << false;
        // Ticking the essay raises "Done" from 0 to 1 and changes a figure in place, without
        // adding or removing a widget.
        QTest::newRow("weekly review") << TodayCardKind::weeklyReview << WorkspaceChange(park)
                                       << WorkspaceChange([taskNamed](Workspace& ws) {
                                              ws.toggleTaskWithUndo(taskNamed(ws, QStringLiteral("Essay")));
                                          })
                                       << QStringList { "Weekly review", "0m", "Focus", "0", "Rounds", "1", "Done",
                                              "0/7", "Days" }
                                       << false;
    }

    // A change the card does not show keeps its widgets as they are (a sync's new task versions
    // arrive hundreds at a time); one it shows sets the new state in place: the widgets stay,
    // but for the rows of items that went.
    void cardKeepsItsWidgetsUntilWhatItShowsChanges()
    {
        QFETCH(TodayCardKind, kind);
        QFETCH(WorkspaceChange, elsewhere);
        QFETCH(WorkspaceChange, touching);
        QFETCH(QStringList, shown);
        QFETCH(bool, rowsGo);
        Screen probe;
        Screen s(fullDay(probe.workspace().todayKey()));
        QWidget* card = s.view->card(kind);
        const QList<QPointer<QWidget>> before = widgetsOf(card);
        const QStringList labelsBefore = s.labels(kind);
        newVersions(s.workspace());
        elsewhere(s.workspace());
        // The same widgets in the same order. A card built again with equal texts would pass a
        // comparison of labels but not this one.
        QCOMPARE(widgetsOf(card), before);
        QVERIFY(!before.contains(nullptr));
        QCOMPARE(s.labels(kind), labelsBefore);
        touching(s.workspace());
        QCOMPARE(s.labels(kind), shown);
        const QList<QPointer<QWidget>> after = widgetsOf(card);
        // Compared both ways: a card that loses widgets without need fails, and so does one that
        // keeps the row of an item that has gone.
        QCOMPARE(before.contains(nullptr), rowsGo);
        // Whatever survived must still be in the card. New widgets may have joined it, so the two
        // lists need not be equal.
        for (const QPointer<QWidget>& w : before)
            QVERIFY(!w || after.contains(w));
    }

    // Whatever the changes, a kept card shows exactly what a card built now shows: the same
    // widgets with the same texts and states, painted the same, through the accent and the
    // scheme changing.
    void keptCardsPaintAsFreshOnes()
    {
        // Reduce motion keeps every card at rest, so that two pictures taken one after the other
        // can be equal.
        MotionSettingScope motion(true, ColorScheme::light);
        Screen probe;
        Screen s(fullDay(probe.workspace().todayKey()), 1200);
        Workspace& ws = s.workspace();
        // The changes build on one another: the kept screen goes through all of them, and after
        // each it is compared with a screen that knows only the result.
        const std::vector<WorkspaceChange> changes {
            newVersions,
            [](Workspace& ws) { ws.parkThought(QStringLiteral("Call the lab")); },
            [](Workspace& ws) { ws.toggleHabitToday(ws.data().habits.front().id); },
            [](Workspace& ws) { ws.editData([](WorkspaceSnapshot& d) { d.accentName = QStringLiteral("ocean"); }); },
            [&motion](Workspace&) { motion.desktop.set(ColorScheme::dark, true); },
            [](Workspace& ws) { ws.setActiveTaskID(ws.data().tasks.front().id); },
            newVersions,
        };
        for (const WorkspaceChange& change : changes) {
            change(ws);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // Built anew for every change from the workspace as it now stands, and gone again
            // before the next one.
            TodayView fresh(
                ws, s.app->session(), [] {}, [](const QString&, int) {});
            fresh.resize(s.view->size());
            fresh.show();
            // Both laid out as they would be on screen by the next frame.
            for (int i = 0; i < 3; ++i)
                QCoreApplication::processEvents();
            for (const TodayCardKind kind : s.view->railOrder()) {
                if (kind == TodayCardKind::thisWeek || kind == TodayCardKind::noteToSelf)
                    continue; // never built again: their pieces follow the workspace as they paint
                QWidget* kept = s.view->card(kind);
                QWidget* made = fresh.card(kind);
                // The widgets are compared as text before the pixels. A wrong label or state is
                // then named in the failure, where unequal images would only tell which card
                // differs.
                QCOMPARE(describe(kept), describe(made));
                QCOMPARE(kept->size(), made->size());
                QVERIFY2(kept->grab().toImage() == made->grab().toImage(), qPrintable(todaycard::rawValue(kind)));
            }
        }
    }

    // The visible widgets of a card, each with its class, name, text and state.
    static QStringList describe(QWidget* card)
    {
        QStringList out;
        for (QWidget* w : card->findChildren<QWidget*>()) {
            // Hidden widgets are left out: a kept card may hold parts it does not need at the
            // moment, which a fresh one may never have made.
            if (!w->isVisibleTo(card))
                continue;
            QString line = QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName();
            if (const auto* label = qobject_cast<TodayLabel*>(w))
                line += u' ' + label->text();
            if (const auto* button = qobject_cast<QAbstractButton*>(w))
                line += u' ' + button->text() + u' ' + button->accessibleName() + u' ' + button->toolTip();
            if (const auto* check = qobject_cast<KavoriCheckCircle*>(w))
                line += check->isDone() ? QStringLiteral(" done") : QStringLiteral(" open");
            out << line;
        }
        return out;
    }

    void tabReachesEveryControlInReadingOrder_data()
    {
        QTest::addColumn<WorkspaceChange>("change");
        QTest::newRow("nothing a card shows") << WorkspaceChange(newVersions);
        QTest::newRow("a card in the middle built again")
            << WorkspaceChange([](Workspace& ws) { ws.toggleHabitToday(ws.data().habits.front().id); });
        QTest::newRow("the last card's rows built again")
            << WorkspaceChange([](Workspace& ws) { ws.parkThought(QStringLiteral("Call the lab")); });
        // Two cards change, their replaced widgets are deleted, and then comes an update that no
        // card shows. The Tab order set by the earlier changes has to survive that last one.
        QTest::newRow("cards built again, then nothing a card shows") << WorkspaceChange([](Workspace& ws) {
            ws.toggleHabitToday(ws.data().habits.front().id);
            ws.parkThought(QStringLiteral("Call the lab"));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            newVersions(ws);
        });
    }

    // After any change Tab goes once through every control of the page: the header, the task
    // column, then each card in rail order, and inside a card as it reads, row by row.
    void tabReachesEveryControlInReadingOrder()
    {
        QFETCH(WorkspaceChange, change);
        Screen probe;
        Screen s(fullDay(probe.workspace().todayKey()), 1200);
        s.view->resize(1200, 3000); // every card in view
        s.view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.view.get()));
        change(s.workspace());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QWidget* start = s.view->header()->arrangeButton();
        start->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(start->hasFocus());

        // The sections stand in the order in which Tab should visit them: 0 is the header, 1 the
        // task column, and the cards follow from 2 on in rail order.
        std::vector<QWidget*> sections { s.view->header(), s.view->taskColumn() };
        for (const TodayCardKind kind : s.view->railOrder())
            sections.push_back(s.view->card(kind));
        const auto sectionOf = [&](QWidget* w) -> int {
            for (size_t i = 0; i < sections.size(); ++i) {
                if (sections[i] == w || sections[i]->isAncestorOf(w))
                    return int(i);
            }
            return -1;
        };
        // The controls Tab should reach, gathered from the widgets themselves: visible, enabled,
        // open to Tab, and not passing their focus to another widget, which would be counted in
        // its place.
        QSet<QWidget*> expected;
        for (QWidget* section : sections) {
            for (QWidget* w : section->findChildren<QWidget*>()) {
                if (w->isVisibleTo(s.view.get()) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)
                    && !w->focusProxy())
                    expected.insert(w);
            }
        }
        QList<QWidget*> visited { start };
        bool roundTheWindow = false;
        // The walk ends when Tab is back at the button it began with. Stops outside the sections
        // are passed over, and 200 steps are the limit for a chain that never closes.
        for (int i = 0; i < 200 && !roundTheWindow; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            QVERIFY(now);
            roundTheWindow = now == start;
            if (!roundTheWindow && sectionOf(now) >= 0)
                visited << now;
        }
        QVERIFY(roundTheWindow);
        QCOMPARE(QSet<QWidget*>(visited.begin(), visited.end()), expected);
        // With the same set of widgets, an equal count means that none was visited twice.
        QCOMPARE(visited.size(), expected.size());
        for (qsizetype i = 1; i < visited.size(); ++i) {
            QWidget* a = visited[i - 1];
            QWidget* b = visited[i];
            // The section number may stay or rise but never fall, so Tab does not return to a card
            // it has left.
            QVERIFY2(sectionOf(a) <= sectionOf(b),
                qPrintable(QString::fromLatin1(a->metaObject()->className()) + QStringLiteral(" → ")
                    + QString::fromLatin1(b->metaObject()->className())));
            if (sectionOf(a) != sectionOf(b) || sectionOf(a) < 2)
                continue;
            // In a card: the next control is further along the same line, or on a line below.
            const QRect ra(a->mapTo(s.view.get(), QPoint(0, 0)), a->size());
            const QRect rb(b->mapTo(s.view.get(), QPoint(0, 0)), b->size());
            // Two controls share a line when their vertical extents overlap. Then the next one has
            // to begin to the right of the one before; otherwise it has to begin below it.
            const bool sameLine = rb.top() < ra.bottom() && ra.top() < rb.bottom();
            QVERIFY2(sameLine ? rb.left() >= ra.right() : rb.top() >= ra.bottom(),
                qPrintable(QString::fromLatin1(a->metaObject()->className()) + QStringLiteral(" → ")
                    + QString::fromLatin1(b->metaObject()->className())));
        }
    }

    // Typing in the note and leaving Today before the delayed save stores the note at once;
    // leaving without a change writes nothing.
    void noteFlushedWhenTodayGoes()
    {
        WorkspaceSnapshot data;
        // The note holds characters that would be markup in rich text. They have to come through
        // the editor and the store as typed.
        data.noteToSelf = QStringLiteral("Bring <b>calculator</b>");
        Screen s(data);
        auto* card = qobject_cast<NoteToSelfCard*>(s.view->card(TodayCardKind::noteToSelf));
        QVERIFY(card);
        QCOMPARE(card->editor()->toPlainText(), QStringLiteral("Bring <b>calculator</b>"));
        QVERIFY(card->clearButton()->isVisibleTo(s.view.get()));
        card->editor()->moveCursor(QTextCursor::End);
        QTest::keyClicks(card->editor(), QStringLiteral(" and ruler"));
        QVERIFY(s.view->noteDraft().hasPendingSave());
        // The text is still waiting for its delayed save: the workspace holds the old note.
        // Without this check, a note saved on every key would pass as well.
        QCOMPARE(s.workspace().data().noteToSelf, std::optional<QString>(QStringLiteral("Bring <b>calculator</b>")));
        // Destroying the view is what must store the pending text. Nothing else runs between this
        // line and the comparison.
        s.view.reset();
        QCOMPARE(s.workspace().data().noteToSelf,
            std::optional<QString>(QStringLiteral("Bring <b>calculator</b> and ruler")));

        s.view = std::make_unique<TodayView>(
            s.app->workspace(), s.app->session(), [] {}, [](const QString&, int) {});
        // The spy is set up after the new view is built, so it counts just what its going away
        // writes. With no edit made, that is nothing.
        QSignalSpy changes(&s.workspace(), &Workspace::dataChanged);
        s.view.reset();
        QCOMPARE(changes.count(), 0);
    }

    // "Clear" empties the editor and drops the stored note at once.
    void noteClear()
    {
        WorkspaceSnapshot data;
        data.noteToSelf = QStringLiteral("old");
        Screen s(data);
        auto* card = qobject_cast<NoteToSelfCard*>(s.view->card(TodayCardKind::noteToSelf));
        card->clearButton()->click();
        QCOMPARE(card->editor()->toPlainText(), QString());
        // The stored note has no value afterwards. An empty text left in its place would not pass
        // here.
        QVERIFY(!s.workspace().data().noteToSelf);
        QVERIFY(!card->clearButton()->isVisibleTo(s.view.get()));
    }

    // Through the real window: quick add, tick, undo, rearrange; a restart shows the same rail.
    void flowThroughTheWindowAndRestart()
    {
        ShellFixture fixture;
        const QString path = fixture.dir.filePath(QStringLiteral("workspace.json"));
        std::vector<TodayCardKind> arranged;
        {
            // The inner block ends the first app before the second one opens the same file, so the
            // second sees only what was written to disk.
            auto app = fixture.make(std::make_unique<Workspace>(path), testUser());
            AppWindow& window = app->window();
            window.resize(1280, 900);
            window.show();
            auto* main = qobject_cast<MainWindowView*>(window.contentWidget());
            QVERIFY(main);
            auto* today = qobject_cast<TodayView*>(main->detailScreen());
            QVERIFY(today);
            QLineEdit* field = today->taskColumn()->quickField();
            QTest::keyClicks(field, QStringLiteral("Revise cells tomorrow 30m #Biology"));
            QTest::keyClick(field, Qt::Key_Return);
            QTest::keyClicks(field, QStringLiteral("Read notes"));
            QTest::keyClick(field, Qt::Key_Return);
            QCOMPARE(titles(today->taskColumn()->laterList()), QStringList({ "Revise cells" }));
            QCOMPARE(titles(today->taskColumn()->openList()), QStringList({ "Read notes" }));
            TodayTaskList* open = today->taskColumn()->openList();
            const QRect row = open->visualRect(open->taskModel()->index(0));
            // A real click on the tick circle inside the window, with the row's place taken from
            // the list, as the screen is not built through Screen here.
            QTest::mouseClick(open->viewport(), Qt::LeftButton, {}, TodayTaskList::checkRect(row).center().toPoint());
            QVERIFY(today->undoToast()->isVisible());
            QTest::mouseClick(today->undoToast()->undoButton(), Qt::LeftButton);
            QCOMPARE(titles(today->taskColumn()->openList()), QStringList({ "Read notes" }));
            QTest::mouseClick(today->header()->arrangeButton(), Qt::LeftButton);
            QVERIFY(today->showsArrangePopover());
            // The countdown goes from third to second place, and brain dump joins the five default
            // cards at the end. That gives the six cards and the two positions checked below.
            today->arrangePopover()->button(TodayCardKind::countdown, ArrangeTodayPopover::Action::moveUp)->click();
            today->arrangePopover()->button(TodayCardKind::brainDump, ArrangeTodayPopover::Action::add)->click();
            arranged = today->railOrder();
            QCOMPARE(arranged.size(), size_t(6));
            QCOMPARE(arranged[1], TodayCardKind::countdown);
            QCOMPARE(arranged.back(), TodayCardKind::brainDump);
            window.close();
        }
        auto app = fixture.make(std::make_unique<Workspace>(path), testUser());
        app->window().resize(1280, 900);
        app->window().show();
        auto* main = qobject_cast<MainWindowView*>(app->window().contentWidget());
        auto* today = qobject_cast<TodayView*>(main->detailScreen());
        QVERIFY(today);
        QVERIFY(today->railOrder() == arranged);
        // The task ticked and then undone is open after the restart too, so the undo was stored
        // and not merely shown.
        QCOMPARE(titles(today->taskColumn()->openList()), QStringList({ "Read notes" }));
    }
};

// Provides main with a QApplication and runs the slots. The moc file is included after it because
// the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestTodayView)
#include "TestTodayView.moc"
