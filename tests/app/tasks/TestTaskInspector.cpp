// The task inspector: loading and saving the working copy, the outside-edit mend, due date,
// reminders, steps, the consent card and the notebook page link.
#include "TasksFixture.h"
#include "app/platform/InterfaceLanguage.h"
#include "app/tasks/DuePill.h"
#include "app/tasks/TaskInspectorView.h"
#include "app/tasks/TasksRules.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriCheckCircle.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/PillSegments.h"
#include "app/ui/TokenLabel.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

using namespace kavori;
using namespace kavori::test;

namespace {

// Member order matters here: members are destroyed in reverse, so the view goes before the fixture
// whose workspace, api and reminders it was built with. The connection below captures `this`, so a
// harness has to stay where it was constructed for as long as the view lives.
struct InspectorHarness {
    TasksFixture f;
    FocusTask task;
    std::unique_ptr<TaskInspectorView> view;

    explicit InspectorHarness(FocusTask t)
        : task(std::move(t))
    {
        // The workspace holds exactly this one task. The edit happens before the view exists, so
        // it does not reach the view; the setTask call below does the first load.
        f.workspace->editData([&](WorkspaceSnapshot& d) { d.tasks = { task }; });
        view = std::make_unique<TaskInspectorView>(*f.workspace, *f.api, KavoriAccent::ocean, f.reminders.get());
        // Plays the part of the panel's host: after each workspace change the stored task is
        // handed back to the view. A save, a pill click or an outside edit therefore reloads the
        // view before the test looks at it. Once the task is deleted the lookup finds nothing and
        // the view keeps what it had. With the view as context object, the connection ends when
        // the view does.
        QObject::connect(f.workspace.get(), &Workspace::dataChanged, view.get(), [this] {
            if (const FocusTask* t = f.task(task.id))
                view->setTask(*t);
        });
        view->setTask(task);
        view->resize(312, 1200);
    }
    // Looks the task up afresh on each call, so it shows the latest saved state and not the copy
    // in `task`. It dereferences the result unchecked and may be called only while the task
    // exists; the delete test asks the fixture directly for that reason.
    const FocusTask& stored() const { return *f.task(task.id); }
};

// Page ids are built from the notebook id and a zero-based position: "bio" with 3 pages gives
// bio-p0, bio-p1 and bio-p2. No page title is set, so a test that needs one assigns it afterwards.
Notebook notebook(const QString& id, const QString& title, int pages)
{
    Notebook nb;
    nb.id = id;
    nb.title = title;
    for (int i = 0; i < pages; ++i) {
        NotePage p;
        p.id = QStringLiteral("%1-p%2").arg(id).arg(i);
        nb.pages.push_back(p);
    }
    return nb;
}

} // namespace

class TestTaskInspector : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void loadAndSave_data()
    {
        QTest::addColumn<int>("estimate"); // -1: none
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("shownEstimate");
        QTest::addColumn<qint64>("savedEstimate");
        QTest::addColumn<QString>("savedSubject");
        // Loading shows the stored estimate as it is, and only saving brings it into range: 1 is
        // displayed unchanged but written back as 5, the lowest value the stepper reaches.
        QTest::newRow("1 minute shows 1, saves 5") << 1 << "Maths"
                                                   << "Estimate: 1 min" << qint64(5) << "Maths";
        // Saving makes the displayed default real: a task without an estimate is stored with 25
        // even though nobody touched the stepper.
        QTest::newRow("no estimate shows and saves 25") << -1 << "Maths"
                                                        << "Estimate: 25 min" << qint64(25) << "Maths";
        QTest::newRow("empty subject saves Inbox") << 30 << ""
                                                   << "Estimate: 30 min" << qint64(30) << "Inbox";
    }
    void loadAndSave()
    {
        QFETCH(int, estimate);
        QFETCH(QString, subject);
        QFETCH(QString, shownEstimate);
        QFETCH(qint64, savedEstimate);
        QFETCH(QString, savedSubject);
        FocusTask t = makeTask(QStringLiteral("Essay"), std::nullopt, false, QStringLiteral("Maths"));
        // For -1 the optional is left unset, which is a different case from an estimate of 0.
        if (estimate >= 0)
            t.estimatedMinutes = estimate;
        InspectorHarness h(t);
        QCOMPARE(h.view->estimateLabel()->text(), shownEstimate);
        QCOMPARE(h.view->notesField()->toPlainText(), QString());
        h.view->subjectField()->setFocus();
        // Typing replaces the selection, so the field ends up holding just the row's subject. For
        // the empty row keyClicks sends no key at all, and the Backspace below is what removes the
        // selected text.
        h.view->subjectField()->selectAll();
        QTest::keyClicks(h.view->subjectField(), subject);
        if (subject.isEmpty())
            QTest::keyClick(h.view->subjectField(), Qt::Key_Backspace);
        // The click writes the draft to the workspace, whose change signal reloads the view
        // through the harness. The checks that follow read the store, not the fields.
        h.view->saveButton()->click();
        QCOMPARE(h.stored().estimatedMinutes, std::optional(savedEstimate));
        QCOMPARE(h.stored().project, savedSubject);
        QVERIFY(!h.stored().note); // an empty note stays absent
    }

    // A change from outside is merged field by field: the title was edited here and keeps its
    // text, while the untouched note and subject take the incoming values. Without that merge, the
    // save at the end would write the old note and subject over the synced ones.
    void outsideEditToAnUntouchedFieldSurvivesSave()
    {
        InspectorHarness h(makeTask(QStringLiteral("Essay")));
        // Into the field and to the end of the title, then typing.
        h.view->titleField()->setFocus();
        QTest::keyClick(h.view->titleField(), Qt::Key_End);
        QTest::keyClicks(h.view->titleField(), QStringLiteral(" draft"));
        // A sync changes the note and the subject of the same task while it is shown.
        h.f.workspace->updateTask(
            h.task.id, TaskEdit { .note = QStringLiteral("From the phone"), .project = QStringLiteral("History") });
        // The untouched field has to follow at once, before any save, since the save writes what
        // the view holds.
        QCOMPARE(h.view->notesField()->toPlainText(), QStringLiteral("From the phone"));
        QCOMPARE(h.view->titleField()->text(), QStringLiteral("Essay draft"));
        // Return in the title field saves, with no click on the save button. The stored task must
        // then carry the local title together with both outside changes.
        QTest::keyClick(h.view->titleField(), Qt::Key_Return);
        QCOMPARE(h.stored().title, QStringLiteral("Essay draft"));
        QCOMPARE(h.stored().note, std::optional(QStringLiteral("From the phone")));
        QCOMPARE(h.stored().project, QStringLiteral("History"));
    }

    void tabLeavesTheNotesField_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("toTitle");
        QTest::newRow("tab moves on") << Qt::Key_Tab << Qt::KeyboardModifiers() << false;
        // Qt reports Shift+Tab as Key_Backtab with the Shift modifier still set, so the row sends
        // both.
        QTest::newRow("shift tab moves back") << Qt::Key_Backtab << Qt::KeyboardModifiers(Qt::ShiftModifier) << true;
    }

    // A note holds no tab characters: the keyboard walks through it like through the other fields.
    void tabLeavesTheNotesField()
    {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, toTitle);
        FocusTask t = makeTask(QStringLiteral("Essay"));
        t.note = QStringLiteral("Read chapter");
        InspectorHarness h(t);
        h.view->show();
        // A widget has keyboard focus only in an active window, so the test waits for activation
        // before it moves focus. Without this, the hasFocus checks could fail for reasons
        // unrelated to the tab key.
        QVERIFY(QTest::qWaitForWindowActive(h.view.get()));
        QPlainTextEdit* notes = h.view->notesField();
        notes->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(notes->hasFocus());
        notes->moveCursor(QTextCursor::End);

        QTest::keyClick(notes, key, modifiers);
        // An inserted tab would show up as a changed text, so the unchanged note proves that the
        // key was not taken as input.
        QCOMPARE(notes->toPlainText(), QStringLiteral("Read chapter"));
        QVERIFY(!notes->hasFocus());
        // Focus may be nowhere, so the pointer is tested before use. It also has to stay inside
        // the panel: leaving the notes field by dropping focus or jumping out of the view does not
        // count.
        QWidget* now = QApplication::focusWidget();
        QVERIFY(now && h.view->isAncestorOf(now));
        // Going back must land on the title. Going forward only has to land on something else, so
        // inserting a new field after the notes does not break this row.
        QCOMPARE(now == h.view->titleField(), toTitle);
    }

    void anotherTaskDiscardsUnsavedEditsButKeepsTheStepText()
    {
        TasksFixture f;
        const FocusTask a = makeTask(QStringLiteral("A"));
        FocusTask b = makeTask(QStringLiteral("B"));
        b.priority = QStringLiteral("High");
        f.workspace->editData([&](WorkspaceSnapshot& d) { d.tasks = { a, b }; });
        // Built without the harness, so nothing reloads the view on workspace changes and setTask
        // is called only where the test does it. The null pointer stands for running without a
        // reminder scheduler.
        TaskInspectorView view(*f.workspace, *f.api, KavoriAccent::ocean, nullptr);
        view.setTask(a);
        // Emitting the signal stands in for a click on the first segment. Together with the
        // estimate click it leaves A with two unsaved changes.
        Q_EMIT view.priorityPills()->activated(0);
        view.estimateUp()->click();
        QTest::keyClicks(view.stepField(), QStringLiteral("half-typed"));
        // A task with another id replaces the draft instead of being merged into it. Were A's
        // edits treated as touched fields here, they would end up on B. The step field is not part
        // of the draft and keeps its text.
        view.setTask(b);
        QCOMPARE(view.draft().priorityText(), QStringLiteral("High"));
        // B has no estimate, so the label falls back to 25. A value carried over from A's click on
        // the up button would show here.
        QCOMPARE(view.estimateLabel()->text(), QStringLiteral("Estimate: 25 min"));
        QCOMPARE(view.stepField()->text(), QStringLiteral("half-typed"));
        // Dropped edits must not be saved on the way out: A still has its original priority and no
        // estimate.
        QCOMPARE(f.task(a.id)->priority, QStringLiteral("Normal"));
        QCOMPARE(f.task(a.id)->estimatedMinutes, std::nullopt);
    }

    void estimateStepper_data()
    {
        QTest::addColumn<qint64>("from");
        QTest::addColumn<int>("direction");
        QTest::addColumn<qint64>("to");
        QTest::newRow("up by five") << qint64(25) << 1 << qint64(30);
        QTest::newRow("down by five") << qint64(25) << -1 << qint64(20);
        // Steps go to the next multiple of five and do not simply add five: 23 goes up to 25 and
        // down to 20, where plain addition would give 28 and 18.
        QTest::newRow("off grid up") << qint64(23) << 1 << qint64(25);
        QTest::newRow("off grid down") << qint64(23) << -1 << qint64(20);
        // Values outside 5 to 180 are pulled to the nearer end, whatever the direction says: 1
        // stepped down gives 5, and 200 stepped up gives 180.
        QTest::newRow("below range") << qint64(1) << -1 << qint64(5);
        QTest::newRow("above range") << qint64(200) << 1 << qint64(180);
        QTest::newRow("top stays") << qint64(180) << 1 << qint64(180);
        QTest::newRow("bottom stays") << qint64(5) << -1 << qint64(5);
    }
    void estimateStepper()
    {
        QFETCH(qint64, from);
        QFETCH(int, direction);
        QFETCH(qint64, to);
        // The rule is a static function of value and direction, so it is tested without building a
        // view.
        QCOMPARE(TaskInspectorView::steppedEstimate(from, direction), to);
    }

    void startFocusSavesFirstAndCloseDoesNot()
    {
        InspectorHarness h(makeTask(QStringLiteral("Essay")));
        QSignalSpy focus(h.view.get(), &TaskInspectorView::focusRequested);
        QSignalSpy close(h.view.get(), &TaskInspectorView::closeRequested);
        // Clears the loaded title first, so that the typed word is the whole new title.
        h.view->titleField()->setText(QString());
        QTest::keyClicks(h.view->titleField(), QStringLiteral("Unsaved"));
        // Closing only emits the signal; the view and its draft live on. That lets the same
        // unsaved title serve for both halves of the test: close leaves "Essay" in the store, and
        // start then writes "Unsaved".
        h.view->closeButton()->click();
        QCOMPARE(close.count(), 1);
        QCOMPARE(h.stored().title, QStringLiteral("Essay"));
        h.view->startButton()->click();
        QCOMPARE(h.stored().title, QStringLiteral("Unsaved"));
        QCOMPARE(focus.count(), 1);
        // The signal carries the task's id, so the receiver finds the task in the workspace, where
        // the edited title is already stored.
        QCOMPARE(focus.at(0).at(0).toUuid(), h.task.id);
    }

    void completedTaskHasNoStartButtonAndDeleteCloses()
    {
        InspectorHarness h(makeTask(QStringLiteral("Essay"), std::nullopt, true));
        // The view is never shown in this test, so isVisible would be false for every child.
        // isHidden tells whether the button itself was hidden.
        QVERIFY(h.view->startButton()->isHidden());
        QSignalSpy close(h.view.get(), &TaskInspectorView::closeRequested);
        const QUuid id = h.task.id;
        h.view->deleteButton()->click();
        // Uses the fixture's lookup, which returns null for a deleted task, because stored() would
        // dereference that null.
        QVERIFY(!h.f.task(id));
        QCOMPARE(close.count(), 1);
    }

    // The chips and the priority pill read whole in every language: each chip takes the width
    // its words need (wrapping to another line inside the panel rather than clipping "Nächste
    // Woche"), and the priority's labels are the language's, also after a switch.
    void chipsAndPriorityReadWholeInTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("priorities");
        QTest::newRow("English") << int(AppLanguage::en) << QStringList { "Low", "Normal", "High" };
        QTest::newRow("German") << int(AppLanguage::de) << QStringList { "Niedrig", "Normal", "Hoch" };
        QTest::newRow("Arabic") << int(AppLanguage::ar) << QStringList { "منخفضة", "عادية", "عالية" };
        QTest::newRow("Hindi") << int(AppLanguage::hi) << QStringList { "कम", "सामान्य", "उच्च" };
    }
    void chipsAndPriorityReadWholeInTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QStringList, priorities);
        // The language applies to the whole process and the other tests compare English texts. A
        // guard restores it even when a failed check returns early from the function.
        const auto english = qScopeGuard([] { InterfaceLanguage::apply(AppLanguage::en); });
        FocusTask t = makeTask(QStringLiteral("Essay"));
        t.priority = QStringLiteral("High");
        InspectorHarness h(t);
        h.view->show();
        QVERIFY(QTest::qWaitForWindowExposed(h.view.get()));
        // Switched with the panel open: it takes the new words in place.
        InterfaceLanguage::apply(AppLanguage(language));
        // Compared with retries, because the new words may arrive only once the event loop has
        // run.
        QTRY_COMPARE(h.view->priorityPills()->options(), priorities);
        // The stored priority stays the English word in every language and only the labels change:
        // "High" is index 2, whether it reads "Hoch" or "उच्च". Saving a label instead would leave
        // a value that no longer matches after a switch.
        QCOMPARE(h.view->priorityPills()->selectedIndex(), 2);
        QCOMPARE(h.view->draft().priorityText(), QStringLiteral("High"));
        QTRY_VERIFY(h.view->duePills().front()->text() != QString() && h.view->layout()->geometry().isValid());
        // Runs any pending layout now, so the positions measured below belong to the new texts and
        // not to the previous language.
        h.view->layout()->activate();
        // Widths are measured in this semibold font for every pill, not in the font a pill happens
        // to be using, so the check does not depend on which pill is active.
        const QFont widest = KavoriFont::ui(11.5, QFont::DemiBold);
        for (const std::vector<DuePill*>* pills : { &h.view->duePills(), &h.view->reminderPills() }) {
            // Starts out null for each group, and a null rectangle intersects nothing, so the
            // first pill passes. After that each pill is compared with the one before it.
            QRect previous;
            for (DuePill* pill : *pills) {
                // Mapped into the panel's coordinates, so that pills can be compared with each
                // other and with the panel's edges.
                const QRect r(pill->mapTo(h.view.get(), QPoint()), pill->size());
                const qreal needed = QFontMetricsF(widest).horizontalAdvance(pill->text());
                QVERIFY2(r.width() >= needed,
                    qPrintable(QStringLiteral("%1: %2 < %3").arg(pill->text()).arg(r.width()).arg(needed)));
                // QRect::right() is left + width - 1, so a pill that starts at 0 and fills a 312
                // wide panel ends at 311 and still passes. Both edges are checked because Arabic
                // lays the row out from the right.
                QVERIFY2(r.left() >= 0 && r.right() < h.view->width(), qPrintable(pill->text()));
                QVERIFY(!r.intersects(previous));
                previous = r;
            }
        }
    }

    void dueDatePills()
    {
        InspectorHarness h(makeTask(QStringLiteral("Essay")));
        const auto& pills = h.view->duePills();
        QCOMPARE(h.view->dueLabel()->text(), QStringLiteral("No due date"));
        // The fourth pill clears the date, so it is disabled while there is none. The second and
        // third set tomorrow and a week from today.
        QVERIFY(!pills[3]->isEnabled());
        // An unsaved title is left pending on purpose: a due date pill writes to the store at
        // once, and it must write the date alone.
        QTest::keyClicks(h.view->titleField(), QStringLiteral(" unsaved"));
        pills[1]->click();
        QCOMPARE(h.stored().dueDate, std::optional(h.f.dayFromToday(1)));
        QCOMPARE(h.view->dueLabel()->text(), h.f.dayFromToday(1));
        QVERIFY(pills[1]->isActive() && !pills[0]->isActive() && !pills[2]->isActive());
        QCOMPARE(h.stored().title, QStringLiteral("Essay")); // the title edit stays unsaved
        pills[2]->click();
        QCOMPARE(h.stored().dueDate, std::optional(h.f.dayFromToday(7)));
        pills[3]->click();
        QCOMPARE(h.stored().dueDate, std::nullopt);
        QVERIFY(!pills[3]->isEnabled());
    }

    void reminderPillsStoreScheduleAndWithdraw()
    {
        InspectorHarness h(makeTask(QStringLiteral("Essay")));
        const auto& pills = h.view->reminderPills();
        QCOMPARE(h.view->reminderLabel()->text(), QStringLiteral("No reminder"));
        QVERIFY(!pills[3]->isEnabled());
        // The title is changed but not saved. The reminder text is taken from the field as it
        // stands, with its outer spaces, which the body check below relies on.
        h.view->titleField()->setText(QStringLiteral("  Essay, edited "));
        pills[0]->click();
        // The first pill means thirty minutes from now on the fixture's clock, hence 1800 seconds.
        QCOMPARE(h.stored().reminderAt->seconds, h.f.clock.now().addingSeconds(1800).seconds);
        QVERIFY(h.view->reminderLabel()->text().startsWith(QStringLiteral("Today, ")));
        QCOMPARE(h.f.reminders->pending().size(), 1);
        QCOMPARE(h.f.reminders->pending().value(h.task.id).body, QStringLiteral("  Essay, edited "));
        QVERIFY(pills[3]->isEnabled());
        pills[2]->click();
        QVERIFY(h.view->reminderLabel()->text().startsWith(QStringLiteral("Tomorrow, ")));
        // Choosing another time replaces the scheduled reminder. A count of 2 would mean the task
        // reminds twice.
        QCOMPARE(h.f.reminders->pending().size(), 1);
        // Clearing has two effects that must stay together: the time leaves the stored task, and
        // the scheduled reminder is withdrawn.
        pills[3]->click();
        QCOMPARE(h.stored().reminderAt, std::nullopt);
        QVERIFY(h.f.reminders->pending().isEmpty());
        QCOMPARE(h.view->reminderLabel()->text(), QStringLiteral("No reminder"));
    }

    void stepsAreAddedTickedAndDeleted()
    {
        InspectorHarness h(makeTask(QStringLiteral("Essay")));
        QTest::keyClicks(h.view->stepField(), QStringLiteral("Outline"));
        QTest::keyClick(h.view->stepField(), Qt::Key_Return);
        // Return on a blank text adds no step, yet still empties the field, as the next two checks
        // show.
        QTest::keyClicks(h.view->stepField(), QStringLiteral("   "));
        QTest::keyClick(h.view->stepField(), Qt::Key_Return);
        QCOMPARE(h.view->stepField()->text(), QString());
        QCOMPARE(h.view->stepTitles(), QStringList { "Outline" });
        // The row is fetched anew for every action instead of being kept in a variable, because
        // each change to the task reloads the view and may replace its rows.
        h.view->stepRow(0)->findChild<KavoriCheckCircle*>()->click();
        QTRY_VERIFY(h.stored().subtasks->front().completed);
        QVERIFY(h.view->stepRow(0)->findChild<TokenLabel*>()->font().strikeOut());
        h.view->stepRow(0)->findChild<KavoriButton*>(QStringLiteral("stepDelete"))->click();
        // A task without steps may hold either no list or an empty one; both count as deleted.
        QTRY_VERIFY(!h.stored().subtasks || h.stored().subtasks->empty());
        QVERIFY(h.view->stepTitles().isEmpty());
    }

    void consentCardSendsNothingUntilEnabled()
    {
        InspectorHarness h(makeTask(QStringLiteral("Essay")));
        h.view->suggestButton()->click();
        QVERIFY(h.view->showsAIOptIn());
        QVERIFY(!h.view->isSuggestingSteps());
        h.view->notNowButton()->click();
        QVERIFY(!h.view->showsAIOptIn());
        // "Not now" is no lasting answer: asking again brings the card back instead of sending a
        // request or doing nothing.
        h.view->suggestButton()->click();
        QVERIFY(h.view->showsAIOptIn());
        // Neither showing the card nor putting it off may store consent.
        QVERIFY(h.f.workspace->data().aiHelpEnabled != true);
    }

    void blankTitlesSendNothing()
    {
        FocusTask t = makeTask(QStringLiteral("  "));
        InspectorHarness h(t);
        // Consent is given here so that the blank title is the only thing left that can stop the
        // request. No message appears either.
        h.f.workspace->editData([](WorkspaceSnapshot& d) { d.aiHelpEnabled = true; });
        h.view->suggestButton()->click();
        QVERIFY(!h.view->isSuggestingSteps());
        QVERIFY(h.view->aiMessageLabel()->isHidden());
    }

    void pageLinkSection()
    {
        WorkspaceSnapshot snapshot;
        // The two notebooks cover both menu shapes: three pages need a submenu, a single page does
        // not. The ampersand checks escaping, and one titled page among untitled ones checks the
        // labels.
        Notebook bio = notebook(QStringLiteral("bio"), QStringLiteral("Bio & Chem"), 3);
        bio.pages[1].title = QStringLiteral("Cells");
        snapshot.notebooks = { bio, notebook(QStringLiteral("maths"), QStringLiteral("Maths"), 1) };
        InspectorHarness h(makeTask(QStringLiteral("Essay")));
        h.f.workspace->editData([&](WorkspaceSnapshot& d) { d.notebooks = snapshot.notebooks; });
        QVERIFY(h.view->linkCard()->isHidden());
        QCOMPARE(h.view->linkMenuButton()->text(), QStringLiteral("Link to notebook page…"));

        // Built without a parent, so the test owns the menu and has to delete it. Its actions can
        // be triggered without the menu ever being opened.
        std::unique_ptr<QMenu> menu(h.view->buildLinkMenu(nullptr));
        const QList<QAction*> items = menu->actions();
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0]->text(), QStringLiteral("Bio && Chem")); // shown as text, not a mnemonic
        QVERIFY(items[0]->menu());
        QCOMPARE(items[0]->menu()->actions()[1]->text(), QStringLiteral("Cells"));
        QVERIFY(!items[1]->menu());
        items[0]->menu()->actions()[1]->trigger();
        // The link stores notebook id, page id and zero-based position. The position is kept
        // alongside the id so that the page can still be named when the notebook is gone.
        QCOMPARE(h.stored().pageLink, std::optional(TaskPageLink { "bio", "bio-p1", 1 }));
        QVERIFY(!h.view->linkCard()->isHidden());
        // The label shows a single ampersand, while the menu item needs it doubled.
        QCOMPARE(h.view->linkNotebookLabel()->text(), QStringLiteral("Bio & Chem"));
        QCOMPARE(h.view->linkPageLabel()->text(), QStringLiteral("Cells"));
        QCOMPARE(h.view->linkMenuButton()->text(), QStringLiteral("Change linked page…"));

        QSignalSpy open(h.view.get(), &TaskInspectorView::openNotebookPageRequested);
        h.view->openLinkedPage();
        QCOMPARE(open.count(), 1);
        QCOMPARE(open.at(0).at(0).toString(), QStringLiteral("bio"));
        // The request names the page by its zero-based position, not by its id.
        QCOMPARE(open.at(0).at(1).toInt(), 1);

        // The menu reflects the state at the time it was built, so it is built again now that a
        // link exists: two notebooks, a separator and the entry that removes the link make four.
        menu.reset(h.view->buildLinkMenu(nullptr));
        QCOMPARE(menu->actions().size(), 4);
        QVERIFY(menu->actions()[2]->isSeparator());
        menu->actions()[3]->trigger();
        QCOMPARE(h.stored().pageLink, std::nullopt);

        // The notebook goes away: the link stays, shown by position.
        h.view->setPageLink(TaskPageLink { "bio", "bio-p2", 2 });
        h.f.workspace->editData([](WorkspaceSnapshot& d) { d.notebooks.clear(); });
        QCOMPARE(h.view->linkNotebookLabel()->text(), QStringLiteral("Linked notebook"));
        // Positions count from 0 and the text counts from 1, so position 2 reads "Page 3".
        QCOMPARE(h.view->linkPageLabel()->text(), QStringLiteral("Page 3"));
        // With no notebooks left there is nothing to choose from, so the hint takes the place of
        // the menu button.
        QVERIFY(h.view->linkMenuButton()->isHidden());
        QVERIFY(!h.view->linkHint()->isHidden());
    }
};

// Supplies the main function and the application object that widgets need. The .moc include below
// belongs to it, because a Q_OBJECT class declared in a .cpp file needs its generated code in the
// same file.
QTEST_MAIN(TestTaskInspector)
#include "TestTaskInspector.moc"
