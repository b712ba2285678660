// Not a test: renders the planning tools as the Tasks screen shows them — the Review and Brain
// dump tabs, the import sheet in both modes and the exam sheet — in light and dark to PNG files.
// Usage: planning_tools_shots [folder] [LANGUAGE] (default /tmp/planning-tools-shots; LANGUAGE a
// raw value such as de or ar, the file names then ending in it).
#include "app/planning/tools/BrainDumpView.h"
#include "app/planning/tools/ExamEditorSheet.h"
#include "app/planning/tools/TaskImportSheet.h"
#include "app/shell/AppWindow.h"
#include "app/shell/MainWindowView.h"
#include "app/tasks/TasksView.h"
#include "app/ui/Appearance.h"
#include "app/ui/ApplicationTheme.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriCalendar.h"
#include "app/ui/KavoriDateField.h"
#include "app/ui/KavoriFont.h"
#include "core/workspace/Workspace.h"
#include "tests/app/shell/ShellFixture.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTest>

using namespace kavori;
using namespace kavori::test;

namespace {

// The wait runs the event loop, so animations and late layouts finish before the widget is drawn.
// The picture format follows from the path's suffix, and an existing file is replaced.
void shoot(QWidget& widget, const QString& path)
{
    QTest::qWait(450); // let springs and fades settle
    widget.grab().save(path);
}

// The first T anywhere below root, or null. A null root is accepted, so a caller can pass a sheet
// that may not be open and test one result for both cases.
template <class T> T* find(QWidget* root)
{
    return root ? root->findChild<T*>() : nullptr;
}

// The window with a popup drawn over it where it stands on the screen: a popup is a window of
// its own, which grabbing the main window leaves out.
void shootWithPopup(QWidget& window, QWidget& popup, const QString& path)
{
    QTest::qWait(450);
    QPixmap shot = window.grab();
    QPainter p(&shot);
    // Onto a clear ground: the popup's rounded corners let the window show through.
    QPixmap over(popup.size() * popup.devicePixelRatioF());
    // The pixmap has the popup's size in device pixels and is told the ratio, so drawing stays in
    // logical units. At a ratio of 2 a 300 by 200 popup is rendered into 600 by 400 pixels and
    // still covers 300 by 200 in the shot.
    over.setDevicePixelRatio(popup.devicePixelRatioF());
    over.fill(Qt::transparent);
    // DrawChildren without DrawWindowBackground: with the background drawn, the corners left clear
    // above would be filled.
    popup.render(&over, QPoint(), QRegion(), QWidget::DrawChildren);
    // The difference of the two global positions is the popup's place relative to the window, so
    // it lands where it stood on the screen.
    p.drawPixmap(popup.mapToGlobal(QPoint(0, 0)) - window.mapToGlobal(QPoint(0, 0)), over);
    // The painter has to let go of the pixmap before it is saved.
    p.end();
    shot.save(path);
}

} // namespace

// Takes each state of the tools in turn, once per theme. Exits with 1 when the window does not
// hold the Tasks screen, 2 when the Brain dump page is not there and 3 when the import sheet did
// not open; 0 means the run reached its end.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    KavoriFont::installBundledFonts();
    Appearance appearance;
    // The shared pointer refers to a local of main, so it is cleared again before main ends.
    Appearance::setShared(&appearance);
    ApplicationTheme theme(appearance);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/planning-tools-shots");
    // Creates missing parent folders too and is content when the folder exists. Saving a pixmap
    // does not create folders.
    QDir().mkpath(folder);
    const QString csv = QStringLiteral(KAVORI_TEST_DATA_DIR "/tasks/todoist-export.csv");
    const QString language = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();

    for (const ThemeMode mode : { ThemeMode::light, ThemeMode::dark }) {
        // The ending of the file names: "light" or "dark" alone, or "dark-ar" when the second
        // argument is ar.
        const QString scheme = (mode == ThemeMode::light ? QStringLiteral("light") : QStringLiteral("dark"))
            + (language.isEmpty() ? QString() : u'-' + language);
        // Each theme gets an app of its own, so the tasks added for the light pictures are not
        // there in the dark ones.
        ShellFixture fixture;
        WorkspaceSnapshot own;
        if (!language.isEmpty())
            own.language = language;
        auto app = fixture.make(own, std::nullopt);
        app->session().enterSamplePreview();
        WorkspaceSnapshot data = app->workspace().data();
        data.themeMode = themeMode::rawValue(mode);
        data.accentName = QStringLiteral("ocean");
        // Set a second time, because this data was read after the sample preview was entered and
        // is written back whole.
        if (!language.isEmpty())
            data.language = language;
        app->workspace().setData(data);
        theme.setAccent(KavoriAccent::ocean); // as the app's shell does for the stored accent
        AppWindow& window = app->window();
        window.resize(1280, 800);
        // Has to be set before show(): the window is then laid out and counts as visible without
        // appearing on the desktop.
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.show();
        app->navigation().setSelectedTab(Destination::tasks);
        auto* main = qobject_cast<MainWindowView*>(window.contentWidget());
        auto* tasks = main ? qobject_cast<TasksView*>(main->detailScreen()) : nullptr;
        if (!tasks)
            return 1;

        tasks->setFilter(TasksFilter::weeklyReview);
        shoot(window, folder + QStringLiteral("/review-%1.png").arg(scheme));
        // Two tasks left behind last week.
        for (const char* title : { "Finish the titration write-up 40m #Chemistry yesterday", "Email the tutor" }) {
            // Adding may yield no task, in which case there is no id to use. Clearing the schedule
            // takes away any time the task was given on adding.
            if (auto task = app->workspace().addTask(QString::fromUtf8(title)))
                app->workspace().setTaskSchedule(task->id, std::nullopt);
        }
        {
            // Works by position: the first two tasks in the list get the old dates, so the list
            // must hold at least two. The block ends the copy's life once it has been written
            // back.
            WorkspaceSnapshot late = app->workspace().data();
            late.tasks[0].dueDate = QStringLiteral("2024-01-08");
            late.tasks[1].dueDate = QStringLiteral("2024-01-09");
            app->workspace().setData(late);
        }
        shoot(window, folder + QStringLiteral("/review-overdue-%1.png").arg(scheme));

        tasks->setFilter(TasksFilter::brainDump);
        auto* dump = qobject_cast<BrainDumpView*>(tasks->currentTabPage());
        if (!dump)
            return 2;
        // Four shapes of input: a plain line, one with a project, a length and a priority mark, a
        // comma-separated list, and one with spaces around it.
        dump->editor()->setPlainText(QStringLiteral("Email Dr. Novak about the lab slot\nRevise #Biology 40m !high\n"
                                                    "eggs, flour, sugar\n  call the bank  "));
        shoot(window, folder + QStringLiteral("/brain-dump-typed-%1.png").arg(scheme));
        dump->prepare();
        // Typed after prepare() has run on the first text, so the picture shows its result
        // together with a new line in the editor.
        dump->editor()->setPlainText(QStringLiteral("Book the library room"));
        shoot(window, folder + QStringLiteral("/brain-dump-sorting-%1.png").arg(scheme));

        tasks->setFilter(TasksFilter::today);
        tasks->showImportSheet();
        auto* import = find<TaskImportSheet>(tasks->importSheet());
        if (!import)
            return 3;
        // An existing title opens the pasted text, and its last two lines differ only in case, so
        // the preview has two kinds of repeated title to deal with.
        const QString existing = app->workspace().data().tasks.front().title;
        import->pasteEditor()->setPlainText(existing
            + QStringLiteral("\nRead chapter 5 tomorrow 30m #History\n"
                             "Lab write-up !high\nflashcards\nFlashcards"));
        import->updatePreview();
        shoot(window, folder + QStringLiteral("/import-paste-%1.png").arg(scheme));
        import->setMode(taskImport::Mode::csv);
        import->loadCsvFile(csv);
        shoot(window, folder + QStringLiteral("/import-csv-%1.png").arg(scheme));
        import->loadCsvFile(folder + QStringLiteral("/missing.csv"));
        // Asks for a file that this program does not write, to bring up the error. It needs a
        // folder that holds no missing.csv.
        shoot(window, folder + QStringLiteral("/import-csv-error-%1.png").arg(scheme));
        import->cancelButton()->click();
        // Lets the cancelled sheet go before the exam sheet is opened.
        QTest::qWait(50);

        tasks->showExamSheet(QStringLiteral("Chemistry"));
        // The field is found by its object name. If the sheet or the field is absent, the typing
        // is skipped and the picture is still taken.
        if (auto* title
            = tasks->examSheet() ? tasks->examSheet()->findChild<QLineEdit*>(QStringLiteral("examTitle")) : nullptr)
            QTest::keyClicks(title, QStringLiteral("Organic Chemistry Midterm"));
        shoot(window, folder + QStringLiteral("/exam-%1.png").arg(scheme));
        if (auto* exam = find<ExamEditorSheet>(tasks->examSheet())) {
            // A wide and a narrow window, since the calendar's place depends on the room around
            // the date field.
            for (const int width : { 1120, 900 }) {
                window.resize(width, 760);
                // The layout must have followed the new size before the popup opens, or it would
                // be placed by the field's old position.
                QTest::qWait(100);
                KavoriDateField* date = exam->dateField();
                date->setFocus();
                date->showPopup();
                shootWithPopup(window, *date->calendar(),
                    folder + QStringLiteral("/exam-calendar-%1-%2.png").arg(width).arg(scheme));
                date->hidePopup();
            }
            window.resize(1280, 800);
        }
        window.hide();
    }
    Appearance::setShared(nullptr);
    return 0;
}
