// Not a test: renders the command palette, the tray panels and the tray ring to PNG files for
// looking at them. Usage: shell_integration_shots [folder] (default /tmp/shell-shots).

#include "app/focus/AmbientAudioEngine.h"
#include "app/focus/TrayTimerView.h"
#include "app/platform/LinuxTrayIcon.h"
#include "app/shell/CommandPaletteView.h"
#include "app/shell/TrayIndicator.h"
#include "app/shell/TrayRing.h"
#include "app/ui/Appearance.h"
#include "app/ui/Colors.h"
#include "app/ui/KavoriFont.h"
#include "tests/app/focus/FakeAmbientBackend.h"
#include "tests/support/WorkspaceProbe.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QLineEdit>
#include <QPainter>

using namespace kavori;
using namespace kavori::test;
using namespace std::chrono_literals;

namespace {

// Writes the widget as it looks now to name.png in dir.
void save(QWidget& w, const QString& dir, const QString& name)
{
    // Lets pending layout, show and repaint events run first; otherwise the picture could miss the
    // change just made.
    QApplication::processEvents();
    w.grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

// Something for the palette's backdrop to dim: paper with a sidebar strip and a heading.
class FakeWindow : public QWidget {
public:
    void paintEvent(QPaintEvent*) override
    {
        // Read on every paint, so the same class draws the light and the dark pass.
        const ColorScheme scheme = Appearance::shared().scheme();
        QPainter p(this);
        p.fillRect(rect(), kavoriPaper(scheme));
        p.fillRect(QRect(0, 0, 240, height()), kavoriSidebar(scheme));
        p.setPen(kavoriInk(scheme));
        p.setFont(KavoriFont::headlineMedium());
        p.drawText(QPoint(280, 80), QStringLiteral("Today"));
    }
};

// All tasks share one date, so they differ only in title, project and whether they are done.
FocusTask task(const QString& title, const QString& project, bool done = false)
{
    return makeTask(title, QStringLiteral("2025-01-01"), done, project);
}

Notebook notebook(const QString& title, const QString& cover, int pages)
{
    Notebook n;
    // The title doubles as the id, so sample notebooks need distinct titles.
    n.id = title;
    n.title = title;
    n.cover = cover;
    // The pages are left default-made, since only their number varies; 0 gives a notebook with no
    // pages.
    n.pages.resize(pages);
    return n;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    KavoriFont::installBundledFonts();
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/shell-shots");
    QDir().mkpath(dir);
    WorkspaceProbe::pinTimeZoneToUtc();

    // Chosen to suit the "bio" search below: the text occurs in the notebooks Biology and
    // Biochemistry, in the flashcards title and in the project of two tasks, while the other
    // entries do not contain it.
    WorkspaceSnapshot s;
    s.tasks = { task("Essay draft: the causes of 1848", "history"), task("Lab report & graphs", "chemistry"),
        task("Flashcards — cell biology", "biology", true), task("Past paper 2019", "maths"),
        task("Revise photosynthesis", "biology") };
    s.notebooks = { notebook("Biology", "cream", 12), notebook("Chemistry", "blue", 4), notebook("History", "sage", 0),
        notebook("Biochemistry", "white", 2) };
    WorkspaceProbe probe(s);
    Workspace& ws = probe.ws();
    Appearance appearance;
    // The shared pointer refers to this local object, so it is set before any widget is made that
    // reads the scheme.
    Appearance::setShared(&appearance);

    for (const bool dark : { false, true }) {
        appearance.setThemeMode(dark ? ThemeMode::dark : ThemeMode::light);
        // The accent changes along with the theme, so the two passes show two accents as well.
        ws.editData(
            [&](WorkspaceSnapshot& d) { d.accentName = dark ? QStringLiteral("matcha") : QStringLiteral("pomodoro"); });
        const QString suffix = dark ? QStringLiteral("-dark") : QStringLiteral("-light");
        FakeWindow window;
        window.resize(1120, 740);
        // The window owns the palette and deletes it at the end of each pass, hence no delete
        // here.
        auto* palette = new CommandPaletteView(ws, {}, &window);
        window.show();
        save(window, dir, QStringLiteral("palette-empty") + suffix);
        palette->searchField()->setText(QStringLiteral("bio"));
        save(window, dir, QStringLiteral("palette-bio") + suffix);
    }
    // The loop ends in dark mode; the tray panels below are meant to be drawn in light.
    appearance.setThemeMode(ThemeMode::light);

    AmbientAudioEngine ambient(std::make_unique<FakeAmbientBackend>());
    // The indicator's callbacks capture these two flags by reference, so changing one and calling
    // refresh() is enough to move the panel to another state.
    bool accessible = true;
    bool locked = false;
    LinuxTrayIcon trayIcon;
    TrayIndicator extra(ws, trayIcon,
        { [&] { return accessible; }, [&] { return locked; },
            [&](QWidget* parent) { return new TrayTimerView(ws, ambient, {}, {}, parent); }, {}, {} });
    ws.start();
    // Moves the probe's clock on instead of waiting, so the panel shows a round 7 minutes 12
    // seconds in.
    probe.clock().advance(7min + 12s);
    extra.showPanel();
    save(*extra.panel(), dir, QStringLiteral("tray-panel-timer"));
    accessible = false;
    locked = true;
    extra.refresh();
    // The panel's content has just been swapped, so it is fitted again before the picture is
    // taken.
    extra.panel()->adjustSize();
    save(*extra.panel(), dir, QStringLiteral("tray-panel-locked"));
    // Accessible stays false, so with the lock lifted the panel shows the signed-out state.
    locked = false;
    extra.refresh();
    extra.panel()->adjustSize();
    save(*extra.panel(), dir, QStringLiteral("tray-panel-signed-out"));

    // The ring at a few steps, running and paused, enlarged 4× on light and dark strips.
    const double steps[] = { 0, 0.25, 0.5, 0.75, 0.991, 1 };
    // Six steps of 72 px make 432 px across; two backgrounds times two states make four rows, 288
    // px down.
    QImage strip(6 * 72, 2 * 2 * 72, QImage::Format_ARGB32);
    QPainter p(&strip);
    for (int row = 0; row < 4; ++row) {
        // Rows 0 and 1 are light, 2 and 3 dark; the odd row of each pair shows the paused ring.
        const bool darkRow = row >= 2;
        const bool paused = row % 2 == 1;
        p.fillRect(QRect(0, row * 72, strip.width(), 72), darkRow ? QColor(40, 40, 40) : QColor(236, 236, 236));
        for (int i = 0; i < 6; ++i) {
            const QImage ring = trayRing::tinted(trayRing::image(steps[i], paused), darkRow ? Qt::white : Qt::black);
            // A 60 px ring in a 72 px cell leaves a 6 px margin on each side.
            p.drawImage(QRectF(i * 72 + 6, row * 72 + 6, 60, 60), ring);
        }
    }
    // The painter has to let go of the image before it is saved.
    p.end();
    strip.save(QDir(dir).filePath(QStringLiteral("tray-rings.png")));
    return 0;
}
