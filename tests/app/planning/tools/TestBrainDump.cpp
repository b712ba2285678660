/*
 * Checks the brain dump from raw text to finished tasks. The first tests call the rules directly:
 * splitting text into thoughts, finding the later day and sending one thought to the workspace.
 * The rest drive a real view over a fixture workspace: text goes into the editor, preparing moves
 * it into the list model as rows, and each row then leaves by mouse, key or direct call, either as
 * a task or removed. Rows are addressed by position, so after each departure the following indexes
 * refer to the shortened list.
 */
#include "ToolsFixture.h"
#include "app/planning/tools/BrainDumpItemModel.h"
#include "app/planning/tools/BrainDumpRowDelegate.h"
#include "app/planning/tools/BrainDumpRules.h"
#include "app/planning/tools/BrainDumpView.h"
#include "app/ui/KavoriButton.h"

#include <QListView>
#include <QPlainTextEdit>
#include <QTest>

// Lets Instant be used as a test data column, since columns are stored by meta type. The macro has
// to stand outside any namespace and before the first use of the type.
Q_DECLARE_METATYPE(kavori::Instant)

using namespace kavori;
using namespace kavori::test;

class TestBrainDump : public QObject {
    Q_OBJECT

    // The view laid out at a usable size, with its list's row rectangles ready for clicks.
    struct Screen {
        // Declared before the view because the view is built on its workspace. Members are
        // destroyed in reverse order, so the view also goes first.
        ToolsFixture f;
        BrainDumpView view { *f.workspace, KavoriAccent::pomodoro };
        Screen()
        {
            view.resize(720, 640);
            view.show();
        }
        void type(const QString& text) { view.editor()->setPlainText(text); }
        // The target is a pointer to one of the delegate's part rectangles, so a test names the
        // control and the delegate's own geometry supplies the point. Clicks therefore follow any
        // change in the row layout.
        void click(int row, QRectF BrainDumpRowDelegate::Parts::*part)
        {
            QListView* list = view.listView();
            // visualRect is in viewport coordinates, which is why the click below goes to the
            // viewport and not to the list itself.
            const QRect rect = list->visualRect(view.model()->index(row));
            QTest::mouseClick(
                list->viewport(), Qt::LeftButton, {}, (BrainDumpRowDelegate::parts(rect).*part).center().toPoint());
        }
    };

private Q_SLOTS:
    void splitsAtEveryLineBreak_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("items");
        const QStringList ab { QStringLiteral("a"), QStringLiteral("b") };
        QTest::newRow("line feed") << QStringLiteral("a\nb") << ab;
        QTest::newRow("line tabulation") << QStringLiteral("a\u000Bb") << ab;
        QTest::newRow("form feed") << QStringLiteral("a\u000Cb") << ab;
        QTest::newRow("carriage return") << QStringLiteral("a\rb") << ab;
        QTest::newRow("CR LF is one break") << QStringLiteral("a\r\nb") << ab;
        QTest::newRow("next line") << QStringLiteral("a\u0085b") << ab;
        QTest::newRow("line separator") << QStringLiteral("a\u2028b") << ab;
        QTest::newRow("paragraph separator") << QStringLiteral("a\u2029b") << ab;
        // Breaks at the start, at the end or in a row yield empty pieces, and these never become
        // items.
        QTest::newRow("empty pieces and ends dropped") << QStringLiteral("\n\na\n\n\nb\n") << ab;
        QTest::newRow("the CRLF example") << QStringLiteral("Buy milk\r\n\r\n  call the bank  \r\nread ch. 4")
                                          << QStringList { "Buy milk", "call the bank", "read ch. 4" };
        // Trimming covers Unicode spaces too, here the no-break space U+00A0 and the ideographic
        // space U+3000.
        QTest::newRow("tabs and no-break spaces trimmed") << QStringLiteral("\t\u00A0a\u00A0\t\n \u3000b ") << ab;
        QTest::newRow("commas, semicolons, tabs and bullets stay") << QStringLiteral(
            "eggs, flour, sugar\n- one; two\tthree") << QStringList { "eggs, flour, sugar", "- one; two\tthree" };
        QTest::newRow("white space only") << QStringLiteral(" \t\r\n\u2028 ") << QStringList {};
    }
    void splitsAtEveryLineBreak()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, items);
        QCOMPARE(brainDump::splitThoughts(text), items);
        // The button's rule has to agree with the split: text can be prepared exactly when at
        // least one item would come out of it.
        QCOMPARE(brainDump::canPrepare(text), !items.isEmpty());
    }

    void laterIsTwoCalendarDaysAhead_data()
    {
        QTest::addColumn<Instant>("now");
        QTest::addColumn<QString>("due");
        QTest::newRow("year end") << zonedInstant("Europe/Berlin", 2025, 12, 30, 23, 30)
                                  << QStringLiteral("2026-01-01");
        QTest::newRow("Friday to Sunday")
            << zonedInstant("Europe/Berlin", 2025, 3, 14, 9) << QStringLiteral("2025-03-16");
        // 00:30 in Berlin is still 23:30 on 28 March in UTC, so counting from the UTC date would
        // give 30 March. The day in between has only 23 hours, yet counts as a full calendar day.
        QTest::newRow("across the spring change")
            << zonedInstant("Europe/Berlin", 2025, 3, 29, 0, 30) << QStringLiteral("2025-03-31");
    }
    void laterIsTwoCalendarDaysAhead()
    {
        QFETCH(Instant, now);
        QFETCH(QString, due);
        QCOMPARE(brainDump::laterDueKey(now, DayCalendar(QTimeZone("Europe/Berlin"))), due);
    }

    void sendMakesTasksWithTheButtonsDay_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("later");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("priority");
        QTest::addColumn<qint64>("estimate");
        // "tomorrow" is taken out of the title, but the day of the button wins, so the task is due
        // today. With no length typed, the estimate is 25.
        QTest::newRow("day word leaves the title") << "Call mum tomorrow" << false << "Call mum"
                                                   << "Inbox"
                                                   << "Normal" << qint64(25);
        QTest::newRow("quick-add words apply") << "Revise #Biology 40m !high" << true << "Revise"
                                               << "Biology"
                                               << "High" << qint64(40);
    }
    void sendMakesTasksWithTheButtonsDay()
    {
        QFETCH(QString, item);
        QFETCH(bool, later);
        QFETCH(QString, title);
        QFETCH(QString, project);
        QFETCH(QString, priority);
        QFETCH(qint64, estimate);
        ToolsFixture f;
        const Instant now = f.clock.now();
        const std::optional<FocusTask> task
            = brainDump::send(*f.workspace, item, later ? brainDump::SendTo::later : brainDump::SendTo::today, now);
        QVERIFY(task);
        // New tasks go to the front of the workspace's list, which later tests rely on when they
        // read the first entry.
        QCOMPARE(f.tasks().front().id, task->id);
        QCOMPARE(task->title, title);
        QCOMPARE(task->project, project);
        QCOMPARE(task->priority, priority);
        QCOMPARE(task->estimatedMinutes, std::optional(estimate));
        // Later is two days ahead, so the expected 14 March means the fixture's clock stands on 12
        // March 2025.
        QCOMPARE(task->dueDate, std::optional(later ? QStringLiteral("2025-03-14") : f.today()));
    }

    void prepareIsOfferedOnlyForText()
    {
        Screen s;
        QVERIFY(!s.view.prepareButton()->isEnabled());
        // White space and line breaks alone split into no items, so the button stays off although
        // the editor is not empty.
        s.type(QStringLiteral("  \t\n \n"));
        QVERIFY(!s.view.prepareButton()->isEnabled());
        s.type(QStringLiteral("x"));
        QVERIFY(s.view.prepareButton()->isEnabled());
        // isHidden tells whether the list itself was hidden, whatever the state of its parents. It
        // stays so until there are rows to show.
        QVERIFY(s.view.listView()->isHidden());
    }

    void dumpFourLinesAndSendTwoToToday()
    {
        Screen s;
        s.view.editor()->setFocus();
        QTest::keyClicks(s.view.editor(), QStringLiteral("Buy milk"));
        QTest::keyClick(s.view.editor(), Qt::Key_Return);
        QTest::keyClicks(s.view.editor(), QStringLiteral("call the bank"));
        QTest::keyClick(s.view.editor(), Qt::Key_Return);
        QTest::keyClicks(s.view.editor(), QStringLiteral("read ch. 4 #Physics"));
        QTest::keyClick(s.view.editor(), Qt::Key_Return);
        QTest::keyClicks(s.view.editor(), QStringLiteral("eggs, flour, sugar"));
        s.view.prepareButton()->click();
        QCOMPARE(s.view.model()->items(),
            (QStringList { "Buy milk", "call the bank", "read ch. 4 #Physics", "eggs, flour, sugar" }));
        // Preparing empties the editor, which in turn disables the button, so the same text cannot
        // be added twice by a second click.
        QVERIFY(s.view.editor()->toPlainText().isEmpty());
        QVERIFY(!s.view.prepareButton()->isEnabled());
        // Waits for the list to show, as the click below needs valid row rectangles.
        QTRY_VERIFY(s.view.listView()->isVisible());

        // By mouse on the third row, then by keyboard on the (now) first.
        s.click(2, &BrainDumpRowDelegate::Parts::today);
        s.view.listView()->setFocus();
        s.view.listView()->setCurrentIndex(s.view.model()->index(0));
        QTest::keyClick(s.view.listView(), Qt::Key_Return);

        // Row 2, "read ch. 4 #Physics", left first and then row 0, "Buy milk"; the two rows that
        // were not touched keep their order.
        QCOMPARE(s.view.model()->items(), (QStringList { "call the bank", "eggs, flour, sugar" }));
        QCOMPARE(s.f.tasks().size(), size_t(2));
        // "Buy milk" was sent last and therefore comes first.
        QCOMPARE(s.f.tasks()[0].title, QStringLiteral("Buy milk"));
        QCOMPARE(s.f.tasks()[1].title, QStringLiteral("read ch. 4"));
        QCOMPARE(s.f.tasks()[1].project, QStringLiteral("Physics"));
        for (const FocusTask& t : s.f.tasks())
            QCOMPARE(t.dueDate, std::optional(s.f.today()));
    }

    void laterAndRemoveByMouseAndKeys()
    {
        Screen s;
        s.type(QStringLiteral("one\ntwo\nthree"));
        s.view.prepare();
        s.click(0, &BrainDumpRowDelegate::Parts::later);
        QCOMPARE(s.f.tasks().front().dueDate, std::optional(QStringLiteral("2025-03-14")));
        // Row 0 is now "two", because "one" left with the click before. Removing it creates no
        // task, so only "three" remains in the list.
        s.click(0, &BrainDumpRowDelegate::Parts::remove);
        QCOMPARE(s.view.model()->items(), QStringList { "three" });
        s.view.listView()->setFocus();
        s.view.listView()->setCurrentIndex(s.view.model()->index(0));
        // Shift with Return also turns the current row into a task, which makes two together with
        // "one".
        QTest::keyClick(s.view.listView(), Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(s.f.tasks().size(), size_t(2));
        QCOMPARE(s.f.tasks().front().title, QStringLiteral("three"));
        // The list hides again once its last row has gone.
        QVERIFY(s.view.listView()->isHidden());
    }

    void sortingByKeyboardRunsDownTheList_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("nextCurrent");
        // The expected text is the current row after the key. With "one" gone from row 0, "two"
        // has moved up into its place.
        QTest::newRow("today, first") << 0 << int(Qt::Key_Return) << "two";
        QTest::newRow("today, middle") << 1 << int(Qt::Key_Return) << "three";
        QTest::newRow("remove, middle") << 1 << int(Qt::Key_Delete) << "three";
        // Nothing follows the last row, so the current row falls back to the one above it.
        QTest::newRow("today, last") << 2 << int(Qt::Key_Return) << "two";
    }

    // After a thought leaves, the one that took its place is the current row, so Return after
    // Return sorts the list from top to bottom.
    void sortingByKeyboardRunsDownTheList()
    {
        QFETCH(int, row);
        QFETCH(int, key);
        QFETCH(QString, nextCurrent);
        Screen s;
        s.type(QStringLiteral("one\ntwo\nthree"));
        s.view.prepare();
        s.view.listView()->setFocus();
        s.view.listView()->setCurrentIndex(s.view.model()->index(row));
        QTest::keyClick(s.view.listView(), Qt::Key(key));
        QCOMPARE(s.view.model()->rowCount(), 2);
        // The current row is read from the view's selection, not from the model, because the next
        // key press acts on that row.
        QCOMPARE(s.view.listView()->currentIndex().data().toString(), nextCurrent);
    }

    void preparingAgainAppendsAndKeepsDuplicates()
    {
        Screen s;
        s.type(QStringLiteral("same\nsame"));
        s.view.prepare();
        s.type(QStringLiteral("new"));
        s.view.prepare();
        // The second prepare adds its item below the rows still waiting, and equal thoughts are
        // not merged.
        QCOMPARE(s.view.model()->items(), (QStringList { "same", "same", "new" }));
        // Today on the second of two equal items removes only that row.
        s.view.sendToToday(1);
        // Sending goes by row and not by text; matching on the text could have taken both equal
        // rows.
        QCOMPARE(s.view.model()->items(), (QStringList { "same", "new" }));
        QCOMPARE(s.f.tasks().size(), size_t(1));
    }

    void quickAddWordsAloneAreNotLost()
    {
        // An item of quick-add words only still leaves as a task: the words become its title.
        Screen s;
        s.type(QStringLiteral("#Math 30m\nreal one"));
        s.view.prepare();
        s.view.sendToToday(0);
        QCOMPARE(s.view.model()->items(), QStringList { "real one" });
        QCOMPARE(s.f.tasks().size(), size_t(1));
        // Without any other words the raw text serves as the title, so the task is not left
        // nameless. The project and the length are still read from it.
        QCOMPARE(s.f.tasks()[0].title, QStringLiteral("#Math 30m"));
        QCOMPARE(s.f.tasks()[0].project, QStringLiteral("Math"));
        QCOMPARE(s.f.tasks()[0].estimatedMinutes, std::optional<qint64>(30));
        // Rows out of range are ignored.
        s.view.sendToToday(5);
        // With one row left, 5 lies past the end and -1 before the start; neither may change the
        // list.
        s.view.remove(-1);
        QCOMPARE(s.view.model()->items(), QStringList { "real one" });
    }
};

// The view and its key and mouse events need a full QApplication, which this macro creates.
QTEST_MAIN(TestBrainDump)
#include "TestBrainDump.moc"
