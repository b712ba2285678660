// Not a test: frames of the Notes screen's motion held at moments of their springs — a notebook
// tile rising, a cover swatch growing, the bands under the page toolbar sliding in, a page turn
// forward and back, the presentation fading in and out, the notebook leaving as the library comes
// in, document and shared cards rising — light and dark, at a wide and a narrow window, as PNG
// files for looking at them.
// Usage: notes_motion_shots [folder] (default /tmp/notes-motion-shots).
#include "NotesFixture.h"
#include "app/notes/library/CoverSwatchButton.h"
#include "app/notes/library/DocumentsShelf.h"
#include "app/notes/library/NewNotebookSheet.h"
#include "app/notes/library/NotebooksShelf.h"
#include "app/notes/library/NotesView.h"
#include "app/notes/library/SharedShelf.h"
#include "app/notes/library/ShelfGridView.h"
#include "app/notes/library/TileHoverMotion.h"
#include "app/notes/page/NotebookPageView.h"
#include "app/notes/page/PageTurnOverlay.h"
#include "app/notes/page/PresentPageOverlay.h"
#include "app/notes/page/SplitFocusStrip.h"
#include "app/notes/page/TextBoxEditorSheet.h"
#include "app/ui/Appearance.h"
#include "app/ui/ApplicationTheme.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/LeavingPicture.h"
#include "app/ui/MotionTransition.h"
#include "core/notes/SampleNotebooks.h"

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QTest>
#include <QVariantAnimation>

using namespace kavori;
using namespace kavori::test;

namespace {

// Grabs the screen (or a part of it) with the animation held at each moment, then lets it end.
void frames(QWidget& screen, QVariantAnimation* animation, const QString& stem, std::initializer_list<int> moments,
    QRect part = {})
{
    // Callers pass their lookups straight in, so a missing animation arrives here as null. No
    // picture is written for that stem then, and the closing wait is skipped too.
    if (!animation)
        return;
    // Paused, the animation no longer follows the clock, so only setCurrentTime below decides
    // which moment a picture shows, however long a grab takes.
    animation->pause();
    for (int ms : moments) {
        animation->setCurrentTime(ms);
        // Lets the layout and update events posted by the new value run before the grab, which
        // would otherwise miss them.
        QApplication::processEvents();
        // The part is in the screen's own coordinates, so callers map a child's rectangle to the
        // screen first.
        const QPixmap shot = screen.grab(part.isNull() ? QRect(QPoint(0, 0), screen.size()) : part);
        // Moments are padded to three digits so that the files sort in time order: 60 gives
        // -060ms.png and 400 gives -400ms.png.
        shot.save(stem + QStringLiteral("-%1ms.png").arg(ms, 3, 10, QLatin1Char('0')));
    }
    // Goes on from the last moment held, and the wait gives the rest of the motion time to end
    // before the caller changes the screen again.
    animation->resume();
    QTest::qWait(700);
}

// Searches all levels below the owner and takes the first animation found. A null owner gives
// null, which frames accepts.
QVariantAnimation* animationOf(QObject* owner)
{
    return owner ? owner->findChild<QVariantAnimation*>() : nullptr;
}

// Only a transition directly under the widget counts, so one that belongs to a nested widget is
// not held by mistake. A null widget or a missing transition ends as null.
QVariantAnimation* transitionOf(QWidget* widget)
{
    return animationOf(widget ? widget->findChild<MotionTransition*>(QString(), Qt::FindDirectChildrenOnly) : nullptr);
}

// Grabs the screen while one Notes screen leaves and the next comes in, both held at each moment.
void switchFrames(NotesView& view, const QString& stem, std::initializer_list<int> moments)
{
    QList<QVariantAnimation*> held;
    // The picture of the screen that leaves is a direct child of the view. Without one, only the
    // incoming screen is held.
    if (auto* leaving = view.findChild<LeavingPicture*>(QString(), Qt::FindDirectChildrenOnly))
        held << animationOf(leaving->motion());
    held << transitionOf(view.currentPage());
    // Either lookup can have given null; with those removed the loops below can use every entry
    // unchecked.
    held.removeAll(nullptr);
    for (QVariantAnimation* animation : held)
        animation->pause();
    // Unlike frames, this writes a file for each moment even when nothing is held; the pictures
    // then show the view as it stands.
    for (int ms : moments) {
        // Both animations are set to the same moment before the grab, so a picture does not mix
        // two times.
        for (QVariantAnimation* animation : held)
            animation->setCurrentTime(ms);
        QApplication::processEvents();
        view.grab().save(stem + QStringLiteral("-%1ms.png").arg(ms, 3, 10, QLatin1Char('0')));
    }
    for (QVariantAnimation* animation : held)
        animation->resume();
    QTest::qWait(700);
}

// A card of a shelf's grid rising under the pointer, close up.
void cardFrames(NotesView& view, ShelfGridView* grid, const QString& stem)
{
    auto* lift = grid ? grid->findChild<TileHoverMotion*>() : nullptr;
    // An empty shelf has no first card to hover or measure, so it leaves without pictures.
    if (!lift || grid->model()->rowCount() == 0)
        return;
    const QModelIndex first = grid->model()->index(0, 0);
    // The margin keeps what the risen card draws outside its resting place in the picture: a 200
    // by 100 card is shot at 232 by 132.
    const QRect card = grid->visualRect(first).adjusted(-16, -16, 16, 16);
    // Hovering comes before frames because an animation that is not running cannot be paused.
    lift->setHovered(first);
    // visualRect answers in the viewport's coordinates. Only the corner needs mapping to the view,
    // as the size stays the same.
    frames(view, animationOf(lift), stem, { 0, 60, 400 },
        QRect(grid->viewport()->mapTo(&view, card.topLeft()), card.size()));
    // An invalid index means that no card is hovered; the wait lets the card settle before the
    // next shelf is shown.
    lift->setHovered({});
    QTest::qWait(600);
}

} // namespace

// Each mode and width gets a fixture and view of its own, so nothing carries over between passes.
// Within a pass the steps build on each other, and each waits for its motion to end before the
// next begins.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    KavoriFont::installBundledFonts();
    Appearance appearance;
    // Set before any view is built, so that code reading the shared appearance follows the mode
    // chosen in the loop.
    Appearance::setShared(&appearance);
    ApplicationTheme theme(appearance);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/notes-motion-shots");
    // Saving a pixmap does not create folders, so the whole path is made first.
    QDir().mkpath(folder);

    for (const ThemeMode mode : { ThemeMode::light, ThemeMode::dark }) {
        appearance.setThemeMode(mode);
        for (const int width : { 1120, 900 }) {
            const QString tag = QStringLiteral("%1-%2").arg(mode == ThemeMode::light ? "light" : "dark").arg(width);
            WorkspaceSnapshot data;
            auto [folders, notebooks] = makeSampleNotebooks(Clock::system().now());
            data.folders = folders;
            data.notebooks = notebooks;
            NotesFixture fixture(data);
            // Puts a card on the documents shelf; cardFrames would skip an empty one.
            fixture.library->importFile(fixture.writePdf(QStringLiteral("Lecture 3.pdf"), 3));
            // Queued before the view exists, so the reply is ready whenever the view asks for the
            // shared notebooks.
            fixture.cloud.sharedReplies.push_back(std::vector<SharedShelfItem> {
                { "s1", "Physics", "o1", "Marie Curie", "olive", {} }, { "s2", "Maths", "o2", "Ada", "blue", {} } });
            NotesView view(*fixture.workspace, *fixture.library, *fixture.session, fixture.cloud.link(), {});
            view.resize(width, 720);
            // The view counts as shown and gets its layout, but no window appears on the desktop.
            view.setAttribute(Qt::WA_DontShowOnScreen);
            view.show();
            QTest::qWait(500);

            // A tile rising under the pointer: the whole shelf, and the tile close up.
            ShelfGridView* grid = view.notebooksShelf()->grid();
            TileHoverMotion* lift = view.notebooksShelf()->tileLift();
            const QModelIndex first = grid->model()->index(0, 0);
            const QRect tile = grid->visualRect(first).adjusted(-24, -24, 24, 24);
            const QRect part(grid->viewport()->mapTo(&view, tile.topLeft()), tile.size());
            lift->setHovered(first);
            frames(view, animationOf(lift), folder + QStringLiteral("/tile-%1").arg(tag), { 0, 60, 400 }, part);
            // frames has let the motion run on by now, and the hover is cleared only below, so
            // this shows the whole shelf with the tile still raised.
            view.grab().save(folder + QStringLiteral("/tile-shelf-%1.png").arg(tag));
            lift->setHovered({});
            QTest::qWait(600);

            // A cover swatch growing under the pointer.
            view.state().setShowingNewNotebook(true);
            QTest::qWait(400);
            if (NewNotebookSheet* sheet = view.newNotebookSheet()) {
                // Takes the third swatch, so the sheet must offer at least three.
                CoverSwatchButton* swatch = sheet->swatches()[2];
                // No real pointer moves here, so the enter event is made by hand, with its global
                // position matching the local one.
                QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), swatch->mapToGlobal(QPointF(5, 5)));
                QApplication::sendEvent(swatch, &enter);
                // Starts 100 px left of the swatch and 20 px above it to take in its neighbours: a
                // swatch at 300, 200 is shot from 200, 180 to 540, 260.
                const QRect row(swatch->mapTo(&view, QPoint(-100, -20)), QSize(340, 80));
                frames(view, animationOf(swatch), folder + QStringLiteral("/swatch-%1").arg(tag), { 0, 50, 200 }, row);
            }
            view.state().setShowingNewNotebook(false);
            QTest::qWait(400);

            // The notebook: the bands coming in, page turns, the presentation.
            view.state().openNotebook(data.notebooks.front().id, 0);
            QTest::qWait(700);
            NotebookPageView* page = view.pageView();
            // Without a page none of the later steps can run, so the whole program ends with exit
            // code 1, remaining widths and modes included.
            if (!page)
                return 1;
            page->toggleAddingBox();
            frames(
                view, transitionOf(page->addTextPanel()), folder + QStringLiteral("/add-text-in-%1").arg(tag), { 60 });
            // The same call takes the panel away again, and its transition is looked up anew for
            // the way out.
            page->toggleAddingBox();
            frames(
                view, transitionOf(page->addTextPanel()), folder + QStringLiteral("/add-text-out-%1").arg(tag), { 60 });
            page->toggleSplit();
            frames(
                view, transitionOf(page->focusStrip()), folder + QStringLiteral("/strip-in-%1").arg(tag), { 40, 90 });
            page->toggleSplit();
            QTest::qWait(600);

            // Turning needs a second page; index 1 is that page and index 0 the way back.
            if (page->notebook() && page->notebook()->pages.size() > 1) {
                page->turnPage(1);
                frames(view, animationOf(page->findChild<PageTurnOverlay*>()),
                    folder + QStringLiteral("/turn-forward-%1").arg(tag), { 90 });
                page->turnPage(0);
                frames(view, animationOf(page->findChild<PageTurnOverlay*>()),
                    folder + QStringLiteral("/turn-back-%1").arg(tag), { 90 });
            }

            view.state().setPresenting(true);
            frames(view, transitionOf(view.presentation()), folder + QStringLiteral("/present-in-%1").arg(tag),
                { 50, 120 });
            // Taken while the presentation is still up. If closing it deletes the overlay, the
            // QPointer turns null and frames does nothing, where a plain pointer would dangle.
            QPointer<PresentPageOverlay> overlay = view.presentation();
            view.state().setPresenting(false);
            frames(view, transitionOf(overlay), folder + QStringLiteral("/present-out-%1").arg(tag), { 50 });

            view.state().backToLibrary();
            // Called with no wait after the switch, so that both motions are still running when
            // they are paused.
            switchFrames(view, folder + QStringLiteral("/leave-notebook-%1").arg(tag), { 60, 150 });
            view.state().setShelfKind(ShelfKind::documents);
            QTest::qWait(400);
            cardFrames(view, view.documentsShelf()->localGrid(), folder + QStringLiteral("/document-card-%1").arg(tag));
            view.state().setShelfKind(ShelfKind::shared);
            QTest::qWait(400);
            cardFrames(view, view.sharedShelf()->grid(), folder + QStringLiteral("/shared-card-%1").arg(tag));
            view.state().setShelfKind(ShelfKind::notebooks);
            view.hide();
        }
    }
    return 0;
}
