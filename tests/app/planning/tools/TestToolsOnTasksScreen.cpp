// The planning tools as the Tasks screen hosts them: the Review and Brain dump tabs and the import
// and exam sheets, built through the screen's hooks the way the main window builds them.
#include "app/planning/tools/BrainDumpItemModel.h"
#include "app/planning/tools/BrainDumpView.h"
#include "app/planning/tools/CsvFilePicker.h"
#include "app/planning/tools/ExamEditorSheet.h"
#include "app/planning/tools/ReviewDayBars.h"
#include "app/planning/tools/TaskImportSheet.h"
#include "app/planning/tools/WeeklyReviewView.h"
#include "app/tasks/SubjectsSection.h"
#include "app/tasks/TaskListModel.h"
#include "app/tasks/TasksView.h"
#include "app/ui/KavoriButton.h"
#include "tests/app/tasks/TasksFixture.h"

#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTest>

using namespace kavori;
using namespace kavori::test;

namespace {

// Takes the place of the file dialog, because TaskImportSheet needs a picker to be built. next
// stays empty in these tests, so asking for a file would count as a cancel: done is not called.
struct ScriptedPicker final : CsvFilePicker {
    QString next;
    void pick(QWidget*, std::function<void(const QString&)> done) override
    {
        if (!next.isEmpty())
            done(next);
    }
};

// Owns a Tasks screen with the hooks for its planning tools, plus the fixture it works on. The
// view is the last member and so is destroyed first, while the workspace, the session and the
// picker it uses still exist. The hooks capture this, so a Screen has to stay where it was built.
struct Screen {
    TasksFixture f;
    ScriptedPicker picker;
    // Goes up by both routes to Focus: the screen's own hook and the callback given to the review
    // page.
    int openedFocus = 0;
    std::unique_ptr<TasksView> view;

    explicit Screen(std::vector<FocusTask> tasks = {})
    {
        f.workspace->editData([&](WorkspaceSnapshot& d) { d.tasks = std::move(tasks); });
        TasksViewHooks hooks;
        hooks.accent = KavoriAccent::ocean;
        hooks.onOpenFocus = [this] { ++openedFocus; };
        // The builders return new widgets without a parent and keep no pointer to them, so owning
        // them is left to the view that gets them.
        hooks.buildReviewPage
            = [this] { return new WeeklyReviewView(*f.workspace, KavoriAccent::ocean, [this] { ++openedFocus; }); };
        hooks.buildBrainDumpPage = [this] { return new BrainDumpView(*f.workspace, KavoriAccent::ocean); };
        // The screen's own onClose is handed on to the sheet. Saving, cancelling or Escape inside
        // the sheet thus reaches the screen, and the tests see it as showsImportSheet or
        // showsExamSheet turning false.
        hooks.buildImportSheet = [this](std::function<void()> onClose) {
            return new TaskImportSheet(*f.workspace, KavoriAccent::ocean, picker, std::move(onClose));
        };
        hooks.buildExamSheet
            = [this](const QString& subject, const QStringList& subjects, std::function<void()> onClose) {
                  return new ExamEditorSheet(*f.workspace, KavoriAccent::ocean, subject, subjects, std::move(onClose));
              };
        view = std::make_unique<TasksView>(*f.workspace, *f.session, std::move(hooks));
        view->resize(1100, 760);
        view->show();
        QTest::qWaitForWindowExposed(view.get());
    }
    QStringList rows() const
    {
        QStringList titles;
        for (const TaskListModel::Row& t : view->listModel()->rows())
            titles << t.title;
        return titles;
    }
};

} // namespace

class TestToolsOnTasksScreen : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void brainDumpStartsEmptyOnEveryVisit()
    {
        Screen s;
        s.view->setFilter(TasksFilter::brainDump);
        auto* dump = qobject_cast<BrainDumpView*>(s.view->currentTabPage());
        QVERIFY(dump);
        dump->editor()->setPlainText(QStringLiteral("one\ntwo\nthree\nfour"));
        dump->prepare();
        // Both calls take index 0: once "one" has gone, "two" moves up into its place, and "three"
        // and "four" are left.
        dump->sendToToday(0);
        dump->sendToToday(0);
        QCOMPARE(dump->model()->items(), (QStringList { "three", "four" }));

        s.view->setFilter(TasksFilter::today);
        // "two" was sent last and stands first, so a sent task goes in at the top of the list.
        QCOMPARE(s.rows(), (QStringList { "two", "one" }));
        s.view->setFilter(TasksFilter::brainDump);
        // Looked up again because the page may have been built anew; the old pointer is not used
        // after the tab has changed.
        auto* again = qobject_cast<BrainDumpView*>(s.view->currentTabPage());
        QVERIFY(again);
        QVERIFY(again->model()->items().isEmpty());
        QVERIFY(again->editor()->toPlainText().isEmpty());
    }

    void reviewTabOpensFocus()
    {
        Screen s({ makeTask(QStringLiteral("late"), QStringLiteral("2025-03-01")) });
        s.view->setFilter(TasksFilter::weeklyReview);
        auto* review = s.view->currentTabPage()->findChild<WeeklyReviewView*>();
        QVERIFY(review);
        review->focusOn(s.f.workspace->data().tasks[0].id);
        QCOMPARE(s.openedFocus, 1);
        QVERIFY(s.f.workspace->running());
    }

    // In a short window the review tab scrolls: its card keeps its full height, so the day bars
    // and their weekday labels are never cut off at the card's bottom edge.
    void reviewKeepsItsDayBarsWhole_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("overdue");
        QTest::newRow("tall, nothing overdue") << 900 << 0;
        QTest::newRow("short, nothing overdue") << 420 << 0;
        QTest::newRow("short, many overdue") << 520 << 12;
    }
    void reviewKeepsItsDayBarsWhole()
    {
        QFETCH(int, height);
        QFETCH(int, overdue);
        std::vector<FocusTask> tasks;
        for (int i = 0; i < overdue; ++i)
            tasks.push_back(makeTask(QStringLiteral("late %1").arg(i), QStringLiteral("2025-03-01")));
        Screen s(tasks);
        // As in the main window: the screen gets the window's height, whatever its content asks.
        s.view->layout()->setSizeConstraint(QLayout::SetNoConstraint);
        // Otherwise the view's minimum size could keep it from shrinking to 420, and the short
        // rows would test nothing.
        s.view->setMinimumSize(0, 0);
        s.view->resize(1100, height);
        s.view->setFilter(TasksFilter::weeklyReview);
        QTRY_COMPARE(s.view->height(), height);
        QWidget* page = s.view->currentTabPage();
        // findChild does not look at the object it is called on, so both cases are covered: the
        // page is the review view, or the page holds it.
        auto* review = qobject_cast<WeeklyReviewView*>(page);
        if (!review)
            review = page->findChild<WeeklyReviewView*>();
        QVERIFY(review);
        QWidget* bars = review->dayBars();
        QWidget* card = bars->parentWidget();
        QTRY_VERIFY(bars->isVisible());
        // Layout requests are posted, not run at once. Sending them now gives the card and the
        // bars their final places before they are measured.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QRect inCard(bars->mapTo(card, QPoint(0, 0)), bars->size());
        QVERIFY2(card->rect().contains(inCard),
            qPrintable(QStringLiteral("bars %1..%2 in a card %3 high")
                           .arg(inCard.top())
                           .arg(inCard.bottom())
                           .arg(card->height())));
        // Lying inside the card is not enough, as bars squeezed flat would also fit. Their height
        // must be the one they ask for.
        QCOMPARE(bars->height(), bars->sizeHint().height());
        // And they can be scrolled into view whole.
        auto* scroll = qobject_cast<QScrollArea*>(page);
        QVERIFY(scroll);
        scroll->ensureWidgetVisible(bars, 0, 0);
        const QRect inViewport(bars->mapTo(scroll->viewport(), QPoint(0, 0)), bars->size());
        QVERIFY(scroll->viewport()->rect().contains(inViewport));
    }

    void importSheetByKeyboard()
    {
        Screen s({ makeTask(QStringLiteral("Buy milk")) });
        s.view->importButton()->click();
        QVERIFY(s.view->showsImportSheet());
        auto* sheet = s.view->importSheet()->findChild<TaskImportSheet*>();
        QVERIFY(sheet);
        QVERIFY(sheet->isVisible());
        QTRY_VERIFY(sheet->pasteEditor()->hasFocus());
        sheet->pasteEditor()->setPlainText(QStringLiteral("buy milk\nCall the bank tomorrow"));
        QCOMPARE(sheet->primaryButton()->text(), QStringLiteral("Import 1 task"));
        // Tab leaves the editor; Return then imports.
        QTest::keyClick(sheet->pasteEditor(), Qt::Key_Tab);
        // Sent to whatever Tab has reached; a Return in the editor would add a line instead.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!s.view->showsImportSheet());
        QCOMPARE(s.f.workspace->data().tasks.size(), size_t(2));
        // "tomorrow" has been taken out of the title, and the new task stands before the old one.
        QCOMPARE(s.f.workspace->data().tasks[0].title, QStringLiteral("Call the bank"));
    }

    void examSheetFromTheSubjectsTab()
    {
        // The task's subject is what the sheet later offers as its single suggestion.
        Screen s({ makeTask(QStringLiteral("Lab"), std::nullopt, false, QStringLiteral("Chemistry")) });
        s.view->setFilter(TasksFilter::subjects);
        s.view->showExamSheet(QStringLiteral("Chemistry"));
        auto* sheet = s.view->examSheet()->findChild<ExamEditorSheet*>();
        QVERIFY(sheet);
        QCOMPARE(sheet->subjectField()->text(), QStringLiteral("Chemistry"));
        QCOMPARE(sheet->suggestions().size(), 1);
        QCOMPARE(sheet->suggestions()[0]->text(), QStringLiteral("Chemistry"));
        QTRY_VERIFY(sheet->titleField()->hasFocus());
        QTest::keyClicks(sheet->titleField(), QStringLiteral("Midterm"));
        QTest::keyClick(sheet->titleField(), Qt::Key_Escape);
        QTRY_VERIFY(!s.view->showsExamSheet());
        QVERIFY(s.f.workspace->data().exams.empty());

        s.view->showExamSheet(QString());
        // The sheet is fetched again, since the first one has been closed and its pointer may no
        // longer be valid.
        sheet = s.view->examSheet()->findChild<ExamEditorSheet*>();
        QTRY_VERIFY(sheet->titleField()->hasFocus());
        QTest::keyClicks(sheet->titleField(), QStringLiteral("Midterm"));
        QTest::keyClick(sheet->titleField(), Qt::Key_Return);
        QTRY_VERIFY(!s.view->showsExamSheet());
        QCOMPARE(s.f.workspace->data().exams.size(), size_t(1));
        // The sheet was opened without a subject and none was typed, so saving fills in General
        // and does not pick up the task's Chemistry.
        QCOMPARE(s.f.workspace->data().exams[0].subject, QStringLiteral("General"));
    }
};

QTEST_MAIN(TestToolsOnTasksScreen)
#include "TestToolsOnTasksScreen.moc"
