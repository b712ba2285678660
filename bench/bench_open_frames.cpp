// Opening a notebook page and the document reader as a user meets them: the whole app in its
// window on the heavy workspace, under a display server (Xvfb), from the call a click makes to
// the first frame that shows the content and to the settled frame (the last before 100 ms
// without frames).
//
//   bench_open_frames notebook|pdf|find
//
// notebook: a notebook whose pages hold 400 strokes of 40 points, opened on its first page never
// drawn before; then the page left shown for 2 s, and Today chosen: the resident memory with the
// Notes screen at rest, with the page at rest, 3 s and 12 s after Today came (what Notes held
// given back), and the frames once the entrance has come to rest (none should repaint the whole
// window), and, to compare with, Today's before Notes was ever shown. pdf: a 300-page PDF (30
// lines a page) opened in the reader. find: the same, then in that reader, every page's text in,
// "chlorophyll" set in the find field (9,000 matches), then "blue light".
// Prints one line per case: the times in ms, the main thread's processor time from the call to the
// settled frame, the longest turn of the event loop (wall and processor time) and the frames.
// Run with QT_SCALE_FACTOR=2 for a 2x display; bench/open_frames.sh runs builds in turn.
// KAVORI_BENCH_TRACE_PAINTS=1 lists every widget painted while a case is timed, on stderr.
#include "ResidentParts.h"
#include "ShellParts.h"
#include "ThreadCpuClock.h"
#include "app/notes/library/NotebookCoverCache.h"
#include "app/notes/library/NotebookCoverTile.h"
#include "app/notes/library/NotesView.h"
#include "app/notes/page/InkLayerCache.h"
#include "app/notes/page/NotebookPageView.h"
#include "app/notes/page/TextBoxEditorSheet.h"
#include "app/notes/reader/DocumentReaderView.h"
#include "app/notes/reader/FindCapsule.h"
#include "app/notes/reader/PdfDocumentView.h"
#include "app/shell/AppNavigation.h"
#include "app/shell/AppWindow.h"
#include "app/shell/KavoriApp.h"
#include "app/shell/MainWindowView.h"
#include "app/ui/Appearance.h"
#include "app/ui/ApplicationTheme.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/MotionTransition.h"
#include "app/ui/PictureMemory.h"
#include "core/kit/Heap.h"
#include "core/notes/DocumentLibrary.h"
#include "core/workspace/Workspace.h"
#include "tests/app/notes/reader/PdfFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPaintEvent>
#include <QRegion>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

using namespace kavori;

namespace {

// Records when each frame of a window ends, how much of the window it repainted, and the longest
// turn of the event loop.
class FrameClock final : public QApplication {
public:
    using QApplication::QApplication;

    bool recording = false;
    QElapsedTimer since;
    std::vector<double> frameEndMs;
    // Whether the content was on screen at each frame's end.
    std::function<bool()> contentShown;
    std::vector<bool> frameShowsContent;
    // Whether a motion still moved at each frame's end.
    std::vector<bool> frameMoving;
    // The share of the window each frame repainted (0 … 1): the union of its widgets' paint events.
    std::vector<double> frameShare;
    double longestTurnMs = 0;
    double longestTurnCpuMs = 0;

    void clearFrames()
    {
        frameEndMs.clear();
        frameShowsContent.clear();
        frameMoving.clear();
        frameShare.clear();
        m_painted = QRegion();
    }

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (recording && event->type() == QEvent::Paint && receiver->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(receiver);
            if (qEnvironmentVariableIsSet("KAVORI_BENCH_TRACE_PAINTS")) {
                const QRect r = static_cast<QPaintEvent*>(event)->region().boundingRect();
                QTextStream(stderr) << "paint " << double(since.nsecsElapsed()) / 1e6 << ' '
                                    << widget->metaObject()->className() << ' ' << r.width() << 'x' << r.height()
                                    << '\n';
            }
            m_painted
                |= static_cast<QPaintEvent*>(event)->region().translated(widget->mapTo(widget->window(), QPoint()));
        }
        if (!recording || m_depth > 0)
            return QApplication::notify(receiver, event);
        ++m_depth;
        QElapsedTimer turn;
        turn.start();
        const double cpu = bench::threadCpuMs();
        const bool result = QApplication::notify(receiver, event);
        --m_depth;
        longestTurnMs = std::max(longestTurnMs, double(turn.nsecsElapsed()) / 1e6);
        longestTurnCpuMs = std::max(longestTurnCpuMs, bench::threadCpuMs() - cpu);
        if (event->type() == QEvent::UpdateRequest && receiver->isWidgetType()
            && static_cast<QWidget*>(receiver)->isWindow()) {
            auto* window = static_cast<QWidget*>(receiver);
            frameEndMs.push_back(double(since.nsecsElapsed()) / 1e6);
            frameShowsContent.push_back(contentShown && contentShown());
            frameMoving.push_back(MotionTransition::anyRunning());
            qint64 painted = 0;
            for (const QRect& r : (m_painted & window->rect()))
                painted += qint64(r.width()) * r.height();
            frameShare.push_back(double(painted) / std::max<qint64>(qint64(window->width()) * window->height(), 1));
            m_painted = QRegion();
        }
        return result;
    }

private:
    int m_depth = 0;
    QRegion m_painted; // what the frame under way repainted, in its window's coordinates
};

// A frame that repaints this share of the window or more repaints it whole.
constexpr double wholeShare = 0.9;

double heldMb(qint64 bytes)
{
    return std::round(double(bytes) / (1 << 20) * 10) / 10;
}

// The resident memory by kind of mapping, as fields of a line.
QString residentParts()
{
    const ResidentParts parts = ResidentParts::read();
    const auto mb = [](double value) { return QString::number(value, 'f', 1); };
    return QStringLiteral(",heap_mb=%1,thread_heaps_mb=%2,large_blocks_mb=%3,files_mb=%4,shared_mb=%5")
        .arg(mb(parts.heap), mb(parts.threadHeaps), mb(parts.largeBlocks), mb(parts.files), mb(parts.shared));
}

double residentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return std::round(line.mid(6).trimmed().split(' ').front().toDouble() / 1024 * 10) / 10;
    }
    return -1;
}

void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Figures {
    double firstMs = -1; // the first frame showing the content
    double settledMs = -1; // the last frame before 100 ms without one
    double doneMs = -1; // `done` true (the page's own picture, every match in)
    double cpuMs = 0; // the main thread's processor time from the call to the settled frame
    double longestTurnMs = 0;
    double longestTurnCpuMs = 0;
    int frames = 0;
    double restMs = -1; // the end of the last frame a motion moved in
    int framesAfterRest = 0;
    int wholeAfterRest = 0; // of those, the ones that repainted the whole window
    double largestShareAfterRest = 0;
};

// Calls `start` as a click would, then lets the loop run until `done` holds and no frame has come
// for 100 ms (at most 10 s).
Figures measure(FrameClock& app, const std::function<void()>& start, const std::function<bool()>& shown,
    const std::function<bool()>& done)
{
    app.clearFrames();
    app.contentShown = shown;
    app.longestTurnMs = 0;
    app.longestTurnCpuMs = 0;
    Figures f;
    const double cpu0 = bench::threadCpuMs();
    double cpuAtLastFrame = cpu0;
    app.since.start();
    app.recording = true;
    {
        // The call itself is a turn of the loop too (the click's handler).
        QElapsedTimer turn;
        turn.start();
        start();
        app.longestTurnMs = std::max(app.longestTurnMs, double(turn.nsecsElapsed()) / 1e6);
        app.longestTurnCpuMs = std::max(app.longestTurnCpuMs, bench::threadCpuMs() - cpu0);
    }
    size_t framesSeen = 0;
    while (app.since.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
        if (app.frameEndMs.size() != framesSeen) {
            framesSeen = app.frameEndMs.size();
            cpuAtLastFrame = bench::threadCpuMs();
        }
        if (f.doneMs < 0 && done())
            f.doneMs = double(app.since.nsecsElapsed()) / 1e6;
        const double lastFrame = app.frameEndMs.empty() ? 0 : app.frameEndMs.back();
        if (f.doneMs >= 0 && double(app.since.nsecsElapsed()) / 1e6 - std::max(lastFrame, f.doneMs) > 100)
            break;
    }
    app.recording = false;
    for (size_t i = 0; i < app.frameEndMs.size(); ++i) {
        if (app.frameShowsContent[i]) {
            f.firstMs = app.frameEndMs[i];
            break;
        }
    }
    f.settledMs = app.frameEndMs.empty() ? -1 : app.frameEndMs.back();
    f.cpuMs = cpuAtLastFrame - cpu0;
    f.longestTurnMs = app.longestTurnMs;
    f.longestTurnCpuMs = app.longestTurnCpuMs;
    f.frames = int(app.frameEndMs.size());
    size_t rest = 0;
    for (size_t i = 0; i < app.frameMoving.size(); ++i) {
        if (app.frameMoving[i]) {
            rest = i + 1;
            f.restMs = app.frameEndMs[i];
        }
    }
    for (size_t i = rest; i < app.frameShare.size(); ++i) {
        ++f.framesAfterRest;
        f.wholeAfterRest += app.frameShare[i] >= wholeShare ? 1 : 0;
        f.largestShareAfterRest = std::max(f.largestShareAfterRest, app.frameShare[i]);
    }
    return f;
}

void print(const QString& name, const Figures& f)
{
    QTextStream(stdout) << name << ",first_frame_ms=" << f.firstMs << ",settled_ms=" << f.settledMs
                        << ",done_ms=" << f.doneMs << ",main_cpu_ms=" << f.cpuMs
                        << ",longest_turn_ms=" << f.longestTurnMs << ",longest_turn_cpu_ms=" << f.longestTurnCpuMs
                        << ",frames=" << f.frames << ",rest_ms=" << f.restMs
                        << ",frames_after_rest=" << f.framesAfterRest << ",whole_after_rest=" << f.wholeAfterRest
                        << ",largest_after_rest_pct=" << std::round(f.largestShareAfterRest * 100) << '\n';
}

// A notebook of 4 pages, each with 400 strokes of 40 points of handwriting-like ink and a text box.
Notebook inkedNotebook(const QString& folderID)
{
    Notebook nb { QStringLiteral("NB-INK"), QStringLiteral("Dense lecture"), QStringLiteral("olive") };
    nb.folderID = folderID;
    for (int p = 0; p < 4; ++p) {
        NotePage page { QStringLiteral("ink-page-%1").arg(p), std::nullopt, QStringLiteral("ruled"),
            QStringLiteral("cream") };
        for (int s = 0; s < 400; ++s) {
            InkStroke stroke { QStringLiteral("ink-%1-%2").arg(p).arg(s), QStringLiteral("pen"),
                QStringLiteral("#1F2A44"), 0.002 + 0.001 * (s % 3) };
            const double row = 0.06 + 0.88 * (s % 40) / 40.0;
            for (int q = 0; q < 40; ++q) {
                const double t = q / 40.0;
                stroke.points.push_back(
                    { 0.08 + 0.085 * (s / 40) + 0.08 * t, row + 0.008 * std::sin(t * 20 + s + p), 0.4 + 0.2 * t });
            }
            page.strokes.push_back(std::move(stroke));
        }
        page.textBoxes.push_back({ QStringLiteral("ink-box-%1").arg(p), 0.1, 0.9, 0.4, QStringLiteral("Summary") });
        nb.pages.push_back(std::move(page));
    }
    return nb;
}

} // namespace

int main(int argc, char** argv)
{
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray("notebook");
    heap::configureForLargeDocuments(); // as the application's main() does
    QApplication::setApplicationName(QStringLiteral("KavoriBench"));
    FrameClock application(argc, argv);
    KavoriFont::installBundledFonts();
    Appearance appearance;
    Appearance::setShared(&appearance);
    ApplicationTheme theme(appearance);

    QTemporaryDir dir;
    std::optional<KavoriAppParts> parts = bench::heavyOfflineParts(dir, [](WorkspaceSnapshot& snapshot) {
        snapshot.notebooks.insert(snapshot.notebooks.begin(), inkedNotebook(snapshot.folders.front().id));
    });
    if (!parts)
        return 1;
    KavoriApp app(std::move(*parts));
    AppWindow& window = app.window();
    window.resize(1120, 740);
    window.show();
    // Start-up settles: the heavy parts read (a notebook opened before waits for them), the first
    // paints, the failed boot request.
    QElapsedTimer starting;
    starting.start();
    while (!app.workspace().isLoaded() && starting.elapsed() < 60000)
        wait(50);
    wait(3000);
    if (!qobject_cast<MainWindowView*>(window.contentWidget())) {
        QTextStream(stderr) << "the main window did not open\n";
        return 1;
    }
    const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
    // Today before Notes was ever shown: what the figures after Notes compare with.
    if (mode == "notebook")
        QTextStream(stdout) << "today at start,scale=" << scale << ",rss_mb=" << residentMb() << residentParts()
                            << '\n';
    app.navigation().setSelectedTab(Destination::notes);
    wait(1500);
    auto* notes = window.findChild<NotesView*>();
    if (!notes) {
        QTextStream(stderr) << "the Notes screen did not open\n";
        return 1;
    }
    // What the Notes screen holds at rest, the memory kept ready for its motions' pictures included.
    if (mode == "notebook")
        QTextStream(stdout) << "notes shown,scale=" << scale << ",rss_mb=" << residentMb()
                            << ",picture_memory_mb=" << heldMb(PictureMemory::shared().keptBytes()) << residentParts()
                            << '\n';

    if (mode == "notebook") {
        const Figures f = measure(
            application, [&] { notes->state().openNotebook(QStringLiteral("NB-INK"), 0); },
            [&] {
                NotebookPageView* page = notes->pageView();
                return page && page->isVisible();
            },
            [&] { return notes->pageView() != nullptr; });
        print(QStringLiteral("notebook 400 strokes,scale=%1").arg(scale), f);
        // The page left at rest: what the screen holds with it, and whatever still repaints.
        application.clearFrames();
        application.recording = true;
        wait(2000);
        application.recording = false;
        const int whole = int(std::count_if(application.frameShare.begin(), application.frameShare.end(),
            [](double share) { return share >= wholeShare; }));
        QTextStream(stdout) << "page at rest,scale=" << scale << ",rss_mb=" << residentMb()
                            << ",ink_layers_mb=" << heldMb(InkLayerCache::shared().bytes())
                            << ",picture_memory_mb=" << heldMb(PictureMemory::shared().keptBytes())
                            << ",frames=" << application.frameShare.size() << ",whole=" << whole << residentParts()
                            << '\n';
        // Today chosen: what Notes held is given back once it is no longer shown.
        app.navigation().setSelectedTab(Destination::today);
        wait(3000);
        const double soon = residentMb();
        const QString soonParts = residentParts();
        wait(9000);
        QTextStream(stdout) << "today after notes,scale=" << scale << ",rss_mb=" << soon
                            << ",ink_layers_mb=" << heldMb(InkLayerCache::shared().bytes())
                            << ",picture_memory_mb=" << heldMb(PictureMemory::shared().keptBytes())
                            << ",covers_mb=" << heldMb(NotebookCoverCache::shared().bytes())
                            << ",lift_pictures_mb=" << heldMb(NotebookCoverTile::liftPictureBytes()) << soonParts
                            << ",rss_12s_mb=" << residentMb() << '\n';
        return 0;
    }

    const QString pdfPath = dir.filePath(QStringLiteral("Big.pdf"));
    const bool written = test::writePdf(pdfPath, 300, [](int page) {
        QStringList lines;
        for (int line = 0; line < 30; ++line)
            lines << QStringLiteral("Line %1 of page %2: chlorophyll absorbs red and blue light.").arg(line).arg(page);
        return lines;
    });
    const std::optional<Document> pdf = written ? app.documentLibrary().importFile(pdfPath) : std::nullopt;
    if (!pdf) {
        QTextStream(stderr) << "the PDF could not be imported\n";
        return 1;
    }
    notes->state().setShelfKind(ShelfKind::documents);
    wait(1500);
    const auto reader = [&] { return window.findChild<DocumentReaderView*>(); };
    const auto pdfView = [&]() -> PdfDocumentView* {
        DocumentReaderView* r = reader();
        return r ? r->pdfView() : nullptr;
    };
    const Figures open = measure(
        application, [&] { notes->state().openDocument(pdf->id); },
        [&] {
            PdfDocumentView* view = pdfView();
            return view && view->isVisible();
        },
        [&] {
            PdfDocumentView* view = pdfView();
            return view && view->showsPage(0);
        });
    print(QStringLiteral("pdf open,scale=%1").arg(scale), open);
    if (mode == "pdf")
        return 0;
    PdfDocumentView* view = pdfView();
    if (!view) {
        QTextStream(stderr) << "the reader did not open\n";
        return 1;
    }
    QElapsedTimer reading;
    reading.start();
    while (!view->allTextRead() && reading.elapsed() < 60000)
        wait(20);
    wait(500);
    const auto findAll = [&](const QString& text) {
        return measure(
            application, [&] { reader()->findCapsule()->setText(text); }, [&] { return true; },
            [&] { return view->matches().size() >= 9000; });
    };
    print(QStringLiteral("find first,scale=%1").arg(scale), findAll(QStringLiteral("chlorophyll")));
    print(QStringLiteral("find second,scale=%1").arg(scale), findAll(QStringLiteral("blue light")));
    return 0;
}
