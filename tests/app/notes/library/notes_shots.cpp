// Not a test: renders the Notes screen with the sample notebooks (each shelf, the popovers, the
// new-notebook sheet, the opening placeholder) in light and dark to PNG files for looking at them,
// and the Notes destination inside the main window.
// Usage: notes_shots [folder] (default /tmp/notes-shots).
#include "NotesFixture.h"
#include "app/notes/library/DocumentFilePicker.h"
#include "app/notes/library/NewFolderPopover.h"
#include "app/notes/library/NotebooksShelf.h"
#include "app/notes/library/NotesView.h"
#include "app/notes/library/ShelfHeader.h"
#include "app/notes/library/TrashPopover.h"
#include "app/shell/AppWindow.h"
#include "app/shell/MainWindowView.h"
#include "app/ui/Appearance.h"
#include "app/ui/ApplicationTheme.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "core/notes/SampleNotebooks.h"
#include "tests/app/shell/ShellFixture.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QTest>

using namespace kavori;
using namespace kavori::test;

namespace {

// Waits before the grab so that motion started by the caller's last change can end. Callers
// therefore change the state and call this at once.
void shoot(QWidget& widget, const QString& path)
{
    QTest::qWait(450);
    widget.grab().save(path);
}

// Grabs the screen with a popup drawn where it sits over it.
void shootWithPopup(QWidget& screen, QWidget* popup, const QString& path)
{
    QTest::qWait(300);
    // A grab holds the widget and its children only. A popup is a window of its own and has to be
    // painted in afterwards.
    QPixmap shot = screen.grab();
    // With no popup showing, the plain screen is still saved under the same name.
    if (popup && popup->isVisible()) {
        // The painter lives only in this block, so it has finished with the pixmap before the
        // save.
        QPainter p(&shot);
        // The popup's corner goes through global coordinates into the screen's: a popup at 500,
        // 300 over a screen at 200, 100 is drawn at 300, 200.
        p.drawPixmap(screen.mapFromGlobal(popup->mapToGlobal(QPoint(0, 0))), popup->grab());
    }
    shot.save(path);
}

// Answers as if the user had chosen nothing, so no file dialog can open and hold up the run.
class NoPicker final : public DocumentFilePicker {
public:
    std::optional<QString> chooseDocument(QWidget*) override { return std::nullopt; }
};

} // namespace

// Renders the Notes view alone in both schemes, then the main window in both. Most shots set one
// piece of state and clear it afterwards, so a new shot should also leave the view as it found it.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    KavoriFont::installBundledFonts();
    Appearance appearance;
    Appearance::setShared(&appearance);
    ApplicationTheme theme(appearance);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/notes-shots");
    QDir().mkpath(folder);

    for (const ThemeMode mode : { ThemeMode::light, ThemeMode::dark }) {
        const QString scheme = mode == ThemeMode::light ? QStringLiteral("light") : QStringLiteral("dark");
        appearance.setThemeMode(mode);

        WorkspaceSnapshot data;
        auto [folders, notebooks] = makeSampleNotebooks(Clock::system().now());
        data.folders = folders;
        data.notebooks = notebooks;
        // The queued reading place below refers to this notebook by its id, so the two must change
        // together.
        data.notebooks.push_back(notebook("pack", "Thermodynamics reading pack", 12));
        // These lines reach the pack through back(), so they have to follow the push_back
        // directly.
        data.notebooks.back().sourceName = QStringLiteral("thermo-pack.pdf");
        data.notebooks.back().cover = QStringLiteral("cream");
        NotesFixture fixture(data);
        // The three imports differ in type, PDF, Markdown and plain text, so the documents shelf
        // shows a card for each.
        fixture.library->importFile(fixture.writePdf(QStringLiteral("Lecture 3 – Entropy.pdf"), 12));
        fixture.library->importFile(
            fixture.dir.write(QStringLiteral("Reaction mechanisms.md"), "# SN1 & SN2\n\nNotes."));
        fixture.library->importFile(fixture.dir.write(QStringLiteral("Reading list.txt"), "Atkins, chapter 3"));
        // Both replies are queued before the view is built, so they are there when it asks.
        fixture.cloud.placeReplies.push_back(std::vector<ShelfReadingPlace> { { "pack", 6 } });
        fixture.cloud.sharedReplies.push_back(std::vector<SharedShelfItem> {
            { "s1", "Organic chemistry study group", "o1", "Marie Laurent", "olive", {} },
            { "s2", "Physics problem sets", "o2", "Sam Okafor", "blue", {} },
            { "s3", "Biology lab notes", "o3", "Ada Novak", "lilac", {} } });

        NotesViewHooks hooks;
        hooks.accent = KavoriAccent::pomodoro;
        hooks.picker = std::make_shared<NoPicker>();
        NotesView view(*fixture.workspace, *fixture.library, *fixture.session, fixture.cloud.link(), hooks);
        view.resize(1180, 780);
        view.setAttribute(Qt::WA_DontShowOnScreen);
        view.show();
        shoot(view, folder + QStringLiteral("/notes-notebooks-%1.png").arg(scheme));

        // The samples may hold no folder, and back() on an empty list is undefined.
        if (!data.folders.empty()) {
            view.state().setSelectedFolderID(data.folders.back().id);
            shoot(view, folder + QStringLiteral("/notes-notebooks-folder-%1.png").arg(scheme));
            view.state().setSelectedFolderID(std::nullopt);
        }
        // Gives the trash popover something to list, and the notebook stays in the trash for the
        // header shots. It is the second one because the first is opened at the end of the pass;
        // at() throws if there are fewer than two.
        view.state().trashNotebook(data.notebooks.at(1).id);
        view.state().setShowingTrash(true);
        shootWithPopup(view, view.trashPopover(), folder + QStringLiteral("/notes-trash-%1.png").arg(scheme));
        view.state().setShowingTrash(false);
        view.state().setShowingNewFolder(true);
        shootWithPopup(view, view.newFolderPopover(), folder + QStringLiteral("/notes-new-folder-%1.png").arg(scheme));
        view.state().setShowingNewFolder(false);
        view.state().setShowingNewNotebook(true);
        shoot(view, folder + QStringLiteral("/notes-new-notebook-%1.png").arg(scheme));
        view.state().setShowingNewNotebook(false);

        // The header on every shelf at narrower widths, the trash count shown.
        for (const int width : { 900, 650 }) {
            view.resize(width, 780);
            for (const ShelfKind kind : shelfKind::allCases()) {
                view.state().setShelfKind(kind);
                // The width fills %1, then the two-argument call fills the shelf and the scheme
                // together: 650 in dark gives a name that starts notes-header-650- and ends in
                // -dark.png.
                shoot(view,
                    folder
                        + QStringLiteral("/notes-header-%1-%2-%3.png")
                              .arg(width)
                              .arg(shelfKind::rawValue(kind), scheme));
            }
        }
        // The loop ends on its last shelf at 650 px, so both shelf and size are put back for the
        // full-width shots.
        view.state().setShelfKind(ShelfKind::notebooks);
        view.resize(1180, 780);

        view.state().setShelfKind(ShelfKind::documents);
        shoot(view, folder + QStringLiteral("/notes-documents-%1.png").arg(scheme));
        // A one-letter file ending in .key is imported to bring up the error that the next shot is
        // named for.
        view.state().importDocument(fixture.dir.write(QStringLiteral("slides.key"), "x"));
        view.state().closeDocument();
        shoot(view, folder + QStringLiteral("/notes-documents-error-%1.png").arg(scheme));
        // Cleared so that the message does not stay for later shots.
        view.state().setDocumentError(std::nullopt);

        view.state().setShelfKind(ShelfKind::shared);
        shoot(view, folder + QStringLiteral("/notes-shared-%1.png").arg(scheme));
        // The word occurs in none of the three shared titles or owner names, so the search finds
        // nothing.
        view.state().setSearchQuery(QStringLiteral("zebra"));
        shoot(view, folder + QStringLiteral("/notes-shared-nomatch-%1.png").arg(scheme));
        view.state().setSearchQuery(QString());

        // The id below belongs to none of the notebooks set up above. With the gate held first,
        // the cloud cannot answer, and the opening placeholder stays up long enough to be shot.
        fixture.cloud.gate.held = true;
        view.state().openNotebook(QStringLiteral("somewhere-else"), 0);
        shoot(view, folder + QStringLiteral("/notes-opening-%1.png").arg(scheme));
        // Goes back before the gate opens, so the held answer no longer finds the placeholder
        // waiting for it.
        view.state().backToLibrary();
        fixture.cloud.gate.open();
        view.state().openNotebook(data.notebooks.front().id, 0);
        shoot(view, folder + QStringLiteral("/notes-open-%1.png").arg(scheme));
        view.hide();
    }

    // The destination inside the main window, with the sample preview's notebooks.
    for (const ThemeMode mode : { ThemeMode::light, ThemeMode::dark }) {
        ShellFixture fixture;
        auto app = fixture.make(WorkspaceSnapshot {}, std::nullopt);
        app->session().enterSamplePreview();
        // Read after the sample preview has been entered. A copy taken earlier would be empty, and
        // setData would put that over the preview's notebooks.
        WorkspaceSnapshot data = app->workspace().data();
        // Here the mode and accent travel in the workspace data, not through the appearance object
        // as in the loop above.
        data.themeMode = themeMode::rawValue(mode);
        data.accentName = QStringLiteral("ocean");
        app->workspace().setData(data);
        AppWindow& window = app->window();
        window.resize(1280, 800);
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.show();
        app->navigation().setSelectedTab(Destination::notes);
        shoot(window, folder + QStringLiteral("/main-notes-%1.png").arg(mode == ThemeMode::light ? "light" : "dark"));
        // The same window is narrowed, so this also shows how an open screen adapts to a new
        // width.
        window.resize(900, 800);
        shoot(
            window, folder + QStringLiteral("/main-notes-900-%1.png").arg(mode == ThemeMode::light ? "light" : "dark"));
        window.hide();
    }
    // The appearance is a local of main, so the shared pointer is cleared before the object goes.
    Appearance::setShared(nullptr);
    return 0;
}
