// Opening a notebook page and the document reader as a user meets them: the whole app in its
// window on the heavy workspace, under a display server (Xvfb), from the call a click makes to
// the first frame that shows the content and to the settled frame (the last before 100 ms
// without frames).
//
//   bench_open_frames notebook|pdf|find
//
// notebook: a notebook whose pages hold 400 strokes of 40 points, opened on its first page never
// drawn before. pdf: a 300-page PDF (30 lines a page) opened in the reader. find: the same, then
// in that reader, every page's text in, "chlorophyll" set in the find field (9,000 matches), then
// "blue light".
// Prints one line per case: the times in ms, the main thread's processor time from the call to the
// settled frame, the longest turn of the event loop (wall and processor time) and the frames.
// Run with QT_SCALE_FACTOR=2 for a 2x display; bench/open_frames.sh runs builds in turn.
#include "AppNavigation.h"
#include "AppWindow.h"
#include "KavoriApp.h"
#include "MainWindowView.h"
#include "NotesView.h"
#include "PdfFixture.h"
#include "ShellParts.h"
#include "ThreadCpuClock.h"
#include "notes/DocumentLibrary.h"
#include "page/NotebookPageView.h"
#include "page/TextBoxEditorSheet.h"
#include "reader/DocumentReaderView.h"
#include "reader/FindCapsule.h"
#include "reader/PdfDocumentView.h"
#include "ui/Appearance.h"
#include "ui/ApplicationTheme.h"
#include "ui/KavoriFont.h"
#include "workspace/Workspace.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <cmath>
#include <functional>
#include <vector>

using namespace kavori;

namespace {

// Records when each frame of a window ends and the longest turn of the event loop.
class FrameClock final : public QApplication {
public:
    using QApplication::QApplication;

    bool recording = false;
    QElapsedTimer since;
    std::vector<double> frameEndMs;
    // Whether the content was on screen at each frame's end.
    std::function<bool()> contentShown;
    std::vector<bool> frameShowsContent;
    double longestTurnMs = 0;
    double longestTurnCpuMs = 0;

    bool notify(QObject* receiver, QEvent* event) override
    {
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
            frameEndMs.push_back(double(since.nsecsElapsed()) / 1e6);
            frameShowsContent.push_back(contentShown && contentShown());
        }
        return result;
    }

private:
    int m_depth = 0;
};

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
};

// Calls `start` as a click would, then lets the loop run until `done` holds and no frame has come
// for 100 ms (at most 10 s).
Figures measure(FrameClock& app, const std::function<void()>& start, const std::function<bool()>& shown,
    const std::function<bool()>& done)
{
    app.frameEndMs.clear();
    app.frameShowsContent.clear();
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
    return f;
}

void print(const QString& name, const Figures& f)
{
    QTextStream(stdout) << name << ",first_frame_ms=" << f.firstMs << ",settled_ms=" << f.settledMs
                        << ",done_ms=" << f.doneMs << ",main_cpu_ms=" << f.cpuMs
                        << ",longest_turn_ms=" << f.longestTurnMs << ",longest_turn_cpu_ms=" << f.longestTurnCpuMs
                        << ",frames=" << f.frames << '\n';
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
    app.navigation().setSelectedTab(Destination::notes);
    wait(1500);
    auto* notes = window.findChild<NotesView*>();
    if (!notes) {
        QTextStream(stderr) << "the Notes screen did not open\n";
        return 1;
    }
    const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
    // What the Notes screen holds at rest, the memory kept ready for its motions' pictures included.
    if (mode == "notebook") {
        QFile status(QStringLiteral("/proc/self/status"));
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : status.readAll().split('\n')) {
                if (line.startsWith("VmRSS:"))
                    QTextStream(stdout) << "notes shown,scale=" << scale
                                        << ",rss_mb=" << line.mid(6).trimmed().split(' ').front().toLongLong() / 1024
                                        << '\n';
            }
        }
    }

    if (mode == "notebook") {
        const Figures f = measure(
            application, [&] { notes->state().openNotebook(QStringLiteral("NB-INK"), 0); },
            [&] {
                NotebookPageView* page = notes->pageView();
                return page && page->isVisible();
            },
            [&] { return notes->pageView() != nullptr; });
        print(QStringLiteral("notebook 400 strokes,scale=%1").arg(scale), f);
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
