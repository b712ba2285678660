// The Notes screen's notebooks shelf with 500 notebooks in 50 folders: typing one character into
// the search (the filter, the grid's model and a repaint of the screen), the filter alone, and
// the folder tree order of 2,000 folders; one frame of a tile rising under the pointer, and one
// frame of the open notebook's presentation fading in, page turn and add-text panel sliding in,
// each at 1× and 2× device scale.
#include "app/notes/library/FolderTree.h"
#include "app/notes/library/NotebookCoverTile.h"
#include "app/notes/library/NotebooksShelf.h"
#include "app/notes/library/NotesView.h"
#include "app/notes/library/ShelfFilters.h"
#include "app/notes/library/ShelfGridView.h"
#include "app/notes/library/ShelfHeader.h"
#include "app/notes/library/TileHoverMotion.h"
#include "app/notes/page/NotebookPageView.h"
#include "app/notes/page/PageTurnOverlay.h"
#include "app/notes/page/PresentPageOverlay.h"
#include "app/notes/page/TextBoxEditorSheet.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/MotionTransition.h"
#include "core/account/AccountSession.h"
#include "core/cloud/CloudAPI.h"
#include "core/kit/SystemClock.h"
#include "core/notes/DocumentLibrary.h"
#include "core/workspace/Workspace.h"
#include "tests/support/InMemorySessionVault.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QVariantAnimation>
#include <benchmark/benchmark.h>

using namespace kavori;

namespace {

// Six of the sixteen words contain a c in either case (Organic, chemistry, Cell, Lecture, Physics,
// Thermodynamics), so the random titles are a mix with and without the letter the benchmarks type.
const QStringList words { "Organic", "chemistry", "Cell", "biology", "Lecture", "notes", "Physics", "lab",
    "Thermodynamics", "Week", "Revision", "Essay", "History", "Maths", "Problem", "sets" };

// The fixed seed gives the same tree on every run, which keeps timings comparable. A parent's
// index is drawn below the folder's own, so f10 can sit in f0 … f9 and no cycle can form; f0 has
// nothing before it and stays at the top.
std::vector<NoteFolder> folders(int count, quint32 seed)
{
    QRandomGenerator random(seed);
    std::vector<NoteFolder> out;
    for (int i = 0; i < count; ++i) {
        NoteFolder f;
        f.id = QStringLiteral("f%1").arg(i);
        f.name = words[random.bounded(words.size())] + u' ' + QString::number(random.bounded(100));
        // A third at the top, the rest inside an earlier folder.
        if (i > 0 && random.bounded(3) != 0)
            f.parentID = QStringLiteral("f%1").arg(random.bounded(i));
        out.push_back(f);
    }
    return out;
}

// Builds 500 notebooks of 4 pages with 3 text boxes each: 2,000 pages and 6,000 boxes. Box ids run
// 0 … 2 on every page, so they are unique within a page and not across the library.
WorkspaceSnapshot library()
{
    WorkspaceSnapshot data;
    data.folders = folders(50, 7);
    QRandomGenerator random(11);
    for (int i = 0; i < 500; ++i) {
        Notebook n;
        n.id = QStringLiteral("nb-%1").arg(i);
        n.title = words[random.bounded(words.size())] + u' ' + words[random.bounded(words.size())];
        n.cover = QStringLiteral("blue");
        // The bound has to match the folder count asked for above; a larger one would index past
        // the end of the vector.
        n.folderID = data.folders[size_t(random.bounded(50))].id;
        for (int p = 0; p < 4; ++p) {
            NotePage page = NotePage::defaultPage();
            page.title = QStringLiteral("Page %1").arg(p + 1);
            for (int b = 0; b < 3; ++b)
                page.textBoxes.push_back(TextBox { QString::number(b), 0.1, 0.1, 0.3,
                    words[random.bounded(words.size())] + QStringLiteral(" and more words here"), {}, {}, {} });
            n.pages.push_back(page);
        }
        data.notebooks.push_back(n);
    }
    return data;
}

// Member order matters: each object is built from references or pointers to earlier ones, and
// destruction runs in reverse, so the view goes first, then the session, the cloud client and the
// network manager, with the workspace and the temporary folder last.
struct Screen {
    QTemporaryDir dir;
    std::unique_ptr<Workspace> workspace;
    std::unique_ptr<DocumentLibrary> documents;
    QNetworkAccessManager network;
    std::unique_ptr<CloudAPI> api;
    std::unique_ptr<AccountSession> session;
    std::unique_ptr<NotesView> view;

    Screen()
    {
        workspace = std::make_unique<Workspace>(library(), Clock::system());
        workspace->setSavingSuspended(true);
        documents = std::make_unique<DocumentLibrary>(dir.path());
        // The service address is on the local machine and the session vault lives in memory, so no
        // remote server takes part in the timings.
        api = std::make_unique<CloudAPI>(
            QUrl(QStringLiteral("https://127.0.0.1:9")), &network, std::make_shared<test::InMemorySessionVault>());
        session = std::make_unique<AccountSession>(*api, *workspace);
        view = std::make_unique<NotesView>(*workspace, *documents, *session, NotesCloudLink {}, NotesViewHooks {});
        // The frames the benchmarks paint into use this same size; change them together.
        view->resize(1180, 780);
    }
};

void BM_TypeOneCharacterOnTheShelf(benchmark::State& state)
{
    Screen screen;
    QImage frame(1180, 780, QImage::Format_ARGB32_Premultiplied);
    QLineEdit* search = screen.view->header()->searchField();
    {
        // One render before the loop keeps the work of a first paint out of the timing.
        QPainter p(&frame);
        screen.view->render(&p);
    }
    for (auto _ : state) {
        search->setText(QStringLiteral("c")); // the filter, the grid's new model and layout
        QPainter p(&frame);
        screen.view->render(&p);
        // Ended by hand so that finishing the paint is timed; left to the scope, the painter would
        // outlive the pause below.
        p.end();
        state.PauseTiming();
        // QLineEdit reports a change only when its text differs, so without this reset the next
        // round's setText would trigger no filtering. The reset itself filters too, hence the
        // paused timer.
        search->clear();
        state.ResumeTiming();
    }
    state.counters["notebooks"] = 500;
}

// The same keystroke without the render; set against the benchmark above, it separates filtering
// and layout from painting.
void BM_TypeOneCharacterWithoutPaint(benchmark::State& state)
{
    Screen screen;
    QLineEdit* search = screen.view->header()->searchField();
    for (auto _ : state) {
        search->setText(QStringLiteral("c"));
        state.PauseTiming();
        search->clear();
        state.ResumeTiming();
    }
}

void BM_PaintOnly(benchmark::State& state)
{
    Screen screen;
    QImage frame(1180, 780, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&frame);
        screen.view->render(&p);
    }
}

void BM_PaintGridOnly(benchmark::State& state)
{
    Screen screen;
    screen.view->show();
    QImage frame(1180, 780, QImage::Format_ARGB32_Premultiplied);
    // A scroll area's items are painted on its viewport, so rendering that leaves the rest of the
    // screen out.
    QWidget* grid = screen.view->notebooksShelf()->grid()->viewport();
    for (auto _ : state) {
        QPainter p(&frame);
        grid->render(&p, QPoint(), QRegion(0, 0, 1180, 700));
    }
}

// What the screen repaints on each frame of a tile's lift: that tile's area (the grid under it
// and the lifted tile drawn above the shelf), held mid-way.
void BM_LiftedTileFrame(benchmark::State& state)
{
    Screen screen;
    screen.view->show();
    ShelfGridView* grid = screen.view->notebooksShelf()->grid();
    TileHoverMotion* lift = screen.view->notebooksShelf()->tileLift();
    const QModelIndex first = grid->model()->index(0, 0);
    // With 0 as the second argument the tile stays at rest and gives the figure to compare the
    // lifted one with.
    if (state.range(1)) {
        lift->setHovered(first);
        // The lift has to be started before its animation is paused. Paused and set to 60 ms, it
        // stays at one position, so every iteration paints the same picture.
        auto* animation = lift->findChild<QVariantAnimation*>();
        animation->pause();
        animation->setCurrentTime(60);
    }
    const int margin = NotebookCoverTile::liftMargin;
    // The lifted tile reaches beyond its cell, so the area grows on all sides: with a margin of
    // 10, a 200 × 150 cell becomes 220 × 170. visualRect answers in viewport coordinates, while
    // render below takes the view's, hence the mapping.
    const QRect tile = grid->visualRect(first).adjusted(-margin, -margin, margin, margin);
    const QRect area(grid->viewport()->mapTo(screen.view.get(), tile.topLeft()), tile.size());
    const qreal scale = qreal(state.range(0));
    // The image is sized in device pixels, while the ratio lets the painter go on in logical ones:
    // a 220 × 170 area at 2× gets 440 × 340 pixels.
    QImage frame(area.size() * scale, QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(scale);
    for (auto _ : state) {
        QPainter p(&frame);
        screen.view->render(&p, QPoint(), QRegion(area));
    }
}

// A frame of the whole Notes screen with a notebook's motion held mid-way: 0 the presentation
// fading in, 1 a page turn, 2 the add-text panel sliding down; 3 the notebook at rest.
void BM_NotebookMotionFrame(benchmark::State& state)
{
    Screen screen;
    screen.view->show();
    screen.view->state().openNotebook(QStringLiteral("nb-0"), 0);
    // The notebook's entrance settles first.
    QElapsedTimer settling;
    settling.start();
    // Events have to be handled while waiting, since animations advance through the event loop; a
    // plain sleep would leave the entrance where it was.
    while (settling.elapsed() < 600)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    NotebookPageView* page = screen.view->pageView();
    // Stays null for case 3, which skips the hold below and paints the open notebook at rest.
    QVariantAnimation* animation = nullptr;
    if (state.range(0) == 0) {
        screen.view->state().setPresenting(true);
        // Looked up after the motion is started, as in the other two cases, because pausing works
        // on a running animation.
        animation = screen.view->presentation()->findChild<MotionTransition*>()->findChild<QVariantAnimation*>();
    } else if (state.range(0) == 1) {
        page->turnPage(1);
        animation = page->findChild<PageTurnOverlay*>()->findChild<QVariantAnimation*>();
    } else if (state.range(0) == 2) {
        page->toggleAddingBox();
        animation = page->addTextPanel()->findChild<MotionTransition*>()->findChild<QVariantAnimation*>();
    }
    if (animation) {
        animation->pause();
        animation->setCurrentTime(60);
    }
    const qreal scale = qreal(state.range(1));
    // At 2× the 1180 × 780 view becomes 2360 × 1560 pixels, four times as many to fill.
    QImage frame(screen.view->size() * scale, QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(scale);
    for (auto _ : state) {
        QPainter p(&frame);
        screen.view->render(&p);
    }
}

// Calls the filter directly on the data, with no widgets built, so the search's own cost can be
// read apart from the grid's.
void BM_FilterOnly(benchmark::State& state)
{
    const WorkspaceSnapshot data = library();
    for (auto _ : state) {
        auto visible = shelfFilters::visibleNotebooks(data.notebooks, data.folders, std::nullopt, QStringLiteral("c"));
        benchmark::DoNotOptimize(visible.data());
    }
}

// Takes the folder count from the benchmark argument; building the list stays outside the loop, so
// the ordering alone is timed.
void BM_FolderTreeOrder(benchmark::State& state)
{
    const std::vector<NoteFolder> list = folders(int(state.range(0)), 3);
    for (auto _ : state) {
        auto nodes = folderTree::orderedFolderNodes(list);
        benchmark::DoNotOptimize(nodes.data());
    }
    state.counters["folders"] = double(list.size());
}

BENCHMARK(BM_TypeOneCharacterOnTheShelf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeOneCharacterWithoutPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintGridOnly)->Unit(benchmark::kMillisecond);
// The first argument picks the motion and the second the device scale, so { 1, 2 } is a page turn
// at 2×.
BENCHMARK(BM_NotebookMotionFrame)
    ->Args({ 0, 1 })
    ->Args({ 0, 2 })
    ->Args({ 1, 1 })
    ->Args({ 1, 2 })
    ->Args({ 2, 1 })
    ->Args({ 2, 2 })
    ->Args({ 3, 1 })
    ->Args({ 3, 2 })
    ->Unit(benchmark::kMillisecond);
// The order differs from the benchmark above: scale first, then whether the tile is lifted, so {
// 2, 0 } is a resting tile at 2×.
BENCHMARK(BM_LiftedTileFrame)
    ->Args({ 1, 1 })
    ->Args({ 2, 1 })
    ->Args({ 1, 0 })
    ->Args({ 2, 0 })
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FolderTreeOrder)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while the application object is constructed, so this has to
    // come first; the benchmarks then run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Fonts need the application object, and installing them before any screen is built gives
    // every benchmark the same text measurements.
    KavoriFont::installBundledFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
