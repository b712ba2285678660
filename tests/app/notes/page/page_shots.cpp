// Renders the notebook page view to PNG files for looking at them, light and dark:
// page_shots [out-dir]
#include "app/notes/page/NotebookPageView.h"
#include "app/notes/page/TextBoxEditorSheet.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriFont.h"
#include "core/account/AccountSession.h"
#include "core/cloud/CloudAPI.h"
#include "core/workspace/Workspace.h"
#include "tests/support/FakeClock.h"
#include "tests/support/InMemorySessionVault.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <cstdio>

using namespace kavori;

namespace {

// Makes 61 points with x running from 0.12 to 0.82. The sine covers 12 radians, a little under two
// full waves. An amplitude of 0 gives a straight line, which the highlighter strokes use.
InkStroke wave(double y, double amplitude, const QString& colour, double width,
    const QString& tool = QStringLiteral("pen"), std::optional<QString> nib = std::nullopt)
{
    InkPoints points;
    for (int i = 0; i <= 60; ++i) {
        const double t = i / 60.0;
        points.push_back({ 0.12 + 0.7 * t, y + amplitude * std::sin(t * 12), 0.5 });
    }
    return InkStroke::make(QUuid::createUuid().toString(QUuid::WithoutBraces), tool, colour, width, nib, points);
}

NotePage page(const QString& title, const QString& paper, const QString& templateName)
{
    NotePage p = NotePage::defaultPage();
    p.title = title;
    p.paper = paper;
    p.templateName = templateName;
    return p;
}

// Handles events for 150 ms, then gives a page turn up to 60 times 50 ms, 3 seconds, to end. After
// that it takes the picture in whatever state the widget is. A widget that is no NotebookPageView
// skips the second wait.
void shoot(QWidget& widget, const QString& path)
{
    QTest::qWait(150);
    // After the page turn, not in the middle of it.
    if (auto* view = qobject_cast<NotebookPageView*>(&widget))
        for (int i = 0; i < 60 && view->isTurningPage(); ++i)
            QTest::qWait(50);
    widget.grab().save(path);
    std::printf("%s\n", qPrintable(path));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    KavoriFont::installBundledFonts();
    Appearance appearance;
    Appearance::setShared(&appearance);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/page-shots");
    QDir().mkpath(folder);
    kavori::test::useIsolatedStandardPaths();
    kavori::test::TempDir dir;
    kavori::test::FakeClock clock;

    // The directory, clock, workspace, API and session are declared in the order they build on
    // each other, so each is destroyed before what it was built from.
    Workspace ws(dir.filePath(QStringLiteral("workspace.json")), clock);
    const Notebook other
        = ws.createNotebook(QStringLiteral("Chemistry"), QStringLiteral("ocean"), QStringLiteral("grid"));
    // Created after the other notebook on purpose: the edit below fills notebooks.front() while
    // the views open book.id, so the newest notebook is taken to come first. This is a copy made
    // before the edit, so only its id is of use later.
    const Notebook book = ws.createNotebook(QStringLiteral("Biology"), QStringLiteral("sage"), QStringLiteral("ruled"));
    ws.editData([&](WorkspaceSnapshot& s) {
        Notebook& nb = s.notebooks.front();
        NotePage ruled = page(QStringLiteral("Cell membranes"), QStringLiteral("cream"), QStringLiteral("ruled"));
        ruled.strokes = { wave(0.2, 0.015, QStringLiteral("#2C2A28"), 0.003),
            wave(0.26, 0.01, QStringLiteral("#1E6FD9"), 0.004, QStringLiteral("pen"), QStringLiteral("italic")),
            wave(0.31, 0.0, QStringLiteral("#F2C94C"), 0.02, QStringLiteral("highlighter")) };
        ruled.textBoxes
            = { TextBox { QStringLiteral("b1"), 0.1, 0.36, 0.5,
                    QStringLiteral(
                        "Key terms\n• phospholipid bilayer\n- cholesterol\n1. passive transport\n2. active transport"),
                    true },
                  TextBox { QStringLiteral("b2"), 0.62, 0.36, 0.3, QStringLiteral("Exam on Friday"), std::nullopt, true,
                      true } };
        // The last cell is left empty so that the picture shows an empty cell too.
        ruled.tables = std::vector { NoteTable { QStringLiteral("t1"), 0.08, 0.62, 0.84, 0.22,
            { { QStringLiteral("Process"), QStringLiteral("Energy"), QStringLiteral("Example") },
                { QStringLiteral("Diffusion"), QStringLiteral("No"), QStringLiteral("O₂ into cells") },
                { QStringLiteral("Pumping"), QStringLiteral("ATP"), QString() } } } };
        ruled.recordingFileName = QStringLiteral("lecture.m4a");
        NotePage grid = page(QStringLiteral("Graphs"), QStringLiteral("white"), QStringLiteral("grid"));
        grid.strokes = { wave(0.4, 0.08, QStringLiteral("#C0392B"), 0.004) };
        grid.typedText = QStringLiteral(
            "Typed notes stay selectable: the rate doubles for every 10 °C rise until the enzyme denatures.");
        // Dark paper with light ink, to judge strokes, text and table lines against it.
        NotePage dotted = page(QStringLiteral("Night reading"), QStringLiteral("slate"), QStringLiteral("dotted"));
        dotted.strokes = { wave(0.3, 0.02, QStringLiteral("#F2EFE9"), 0.003),
            wave(0.36, 0.0, QStringLiteral("#E66A50"), 0.02, QStringLiteral("highlighter")) };
        dotted.textBoxes
            = { TextBox { QStringLiteral("b3"), 0.1, 0.45, 0.6, QStringLiteral("• on slate paper\n• light ink") } };
        dotted.tables = std::vector { NoteTable { QStringLiteral("t2"), 0.1, 0.62, 0.6, 0.2,
            { { QStringLiteral("A"), QStringLiteral("B") }, { QStringLiteral("1"), QStringLiteral("2") } } } };
        NotePage living = page(QStringLiteral("Today snapshot"), QStringLiteral("cream"), QStringLiteral("blank"));
        living.live = NoteLive { QStringLiteral("today"), QStringLiteral("2026-12-13"), 30, 45,
            QStringLiteral("Today snapshot") };
        living.typedText = QStringLiteral("Below the card: what I got done today.");
        // The order fixes the page indexes, and the list of file names in the loop below has to
        // follow it.
        nb.pages = { ruled, grid, dotted, living };
    });
    // Gives the second notebook some content, as it fills the other side of the split picture.
    ws.addTable(other.id, 0, 3, 3);
    ws.addTextBox(other.id, 0, QStringLiteral("Moles and molar mass"));

    QNetworkAccessManager* network = nullptr;
    CloudAPI api(QUrl(QStringLiteral("https://127.0.0.1:9")), network, std::make_shared<test::InMemorySessionVault>(),
        CloudEnvironment { &clock });
    AccountSession session(api, ws);

    for (ThemeMode mode : { ThemeMode::light, ThemeMode::dark }) {
        appearance.setThemeMode(mode);
        const QString tone = mode == ThemeMode::light ? QStringLiteral("light") : QStringLiteral("dark");
        // Built anew for each theme, after the mode is set, so nothing toggled in the light round
        // carries over into the dark one.
        NotebookPageView view(ws, session, book.id, KavoriAccent::ocean, nullptr, nullptr,
            { .upload = [](const Notebook&) {}, .pdfUi = std::nullopt });
        view.resize(1280, 900);
        // Has to be set before show(): the view is then laid out and can be grabbed without a
        // window appearing on the screen.
        view.setAttribute(Qt::WA_DontShowOnScreen);
        view.show();
        const QStringList names { QStringLiteral("ruled"), QStringLiteral("grid"), QStringLiteral("dotted-slate"),
            QStringLiteral("living") };
        for (int i = 0; i < names.size(); ++i) {
            view.setCurrentPageIndex(i);
            shoot(view, folder + QStringLiteral("/page-%1-%2.png").arg(names[i], tone));
        }
        // The toolbar in a main window 1440, 1120 and 900 wide (the sidebar takes 233).
        for (const int window : { 1440, 1120, 900 }) {
            // The view gets what the sidebar leaves: 1207, 887 and 667 wide. The page beneath is
            // still the last one from the loop above.
            view.resize(window - 233, 900);
            shoot(view, folder + QStringLiteral("/toolbar-%1-%2.png").arg(window).arg(tone));
            if (window == 900) {
                view.fillMoreMenu();
                // popup() returns at once, where exec() would block until the menu closed, so the
                // menu can be grabbed while it is open.
                view.moreToolsMenu()->popup(view.moreToolsButton()->mapToGlobal(QPoint(0, 28)));
                QTest::qWait(300);
                view.moreToolsMenu()->grab().save(folder + QStringLiteral("/toolbar-more-menu-%1.png").arg(tone));
                view.moreToolsMenu()->close();
            }
        }
        view.resize(1280, 900);
        view.setCurrentPageIndex(0);
        view.toggleAddingBox();
        shoot(view, folder + QStringLiteral("/page-add-text-%1.png").arg(tone));
        // A toggle, so this second call ends the adding mode before the split is taken. The split
        // is switched off the same way below.
        view.toggleAddingBox();
        view.chooseSplitNotebook(other.id);
        view.toggleSplit();
        shoot(view, folder + QStringLiteral("/split-%1.png").arg(tone));
        view.toggleSplit();
        // Read from the workspace and not from book, which was copied before the boxes were added.
        // This is the "Key terms" box of the first page.
        TextBoxEditorSheet sheet(ws.data().notebooks.front().pages[0].textBoxes[0], KavoriAccent::ocean);
        sheet.setAttribute(Qt::WA_DontShowOnScreen);
        sheet.show();
        shoot(sheet, folder + QStringLiteral("/editor-%1.png").arg(tone));
    }
    return 0;
}
