// Not a test: renders the Progress screen with the sample workspace to PNG files for looking at
// them — week and month mode, wide and compact, light and dark, a selected day, both banners.
// Usage: progress_shots [folder] (default /tmp/progress-shots).
#include "app/progress/DayBarsChart.h"
#include "app/progress/FreezeBanner.h"
#include "app/progress/MonthModeView.h"
#include "app/progress/MonthRingGrid.h"
#include "app/progress/ProgressView.h"
#include "app/progress/StreakFreezeFlow.h"
#include "app/progress/WeekModeView.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriFont.h"
#include "core/workspace/SampleWorkspace.h"
#include "core/workspace/Workspace.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QVBoxLayout>

using namespace kavori;

namespace {

// Waits 120 ms with the event loop running, so pending layout and repaints can settle before the
// widget is grabbed; a grab taken straight after a mode change or resize could catch a
// half-updated screen.
void shoot(QWidget& widget, const QString& path)
{
    QTest::qWait(120);
    widget.grab().save(path);
    std::printf("%s\n", qPrintable(path));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    KavoriFont::installBundledFonts();
    Appearance appearance;
    // The shared pointer refers to this local object, which outlives the pages because each page
    // is destroyed at the end of its own pass.
    Appearance::setShared(&appearance);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/progress-shots");
    QDir().mkpath(folder);

    for (ThemeMode mode : { ThemeMode::light, ThemeMode::dark }) {
        // The theme is set before the page is built, since the palette below reads the current
        // scheme once per pass.
        appearance.setThemeMode(mode);
        const QString tone = mode == ThemeMode::light ? QStringLiteral("light") : QStringLiteral("dark");
        // Each tone gives four pictures per width plus two banners at the wide one, so a full run
        // writes 2 x (2 x 4 + 2) = 20 files.
        for (int width : { 1180, 720 }) {
            const QString size = width > 900 ? QStringLiteral("wide") : QStringLiteral("compact");
            // A fresh snapshot for each pass keeps the freeze spent in the wide pass from lowering
            // the balance in the compact one.
            WorkspaceSnapshot sample = makeSampleSnapshot(Instant::systemNow());
            if (sample.stats)
                sample.stats->freezes = 2;
            // Declared before the page, so the workspace is destroyed after the view that holds a
            // reference to it.
            Workspace ws(sample, Clock::system());
            // The window paints the page behind every screen.
            QWidget page;
            page.setAutoFillBackground(true);
            QPalette pal = page.palette();
            pal.setColor(QPalette::Window, kavoriPaper(appearance.scheme()));
            page.setPalette(pal);
            auto* layout = new QVBoxLayout(&page);
            layout->setContentsMargins(0, 0, 0, 0);
            // With no session, a freeze is spent locally at once, so the banner needs no service
            // to appear.
            auto* screen = new ProgressView(ws, nullptr, &page);
            ProgressView& view = *screen;
            layout->addWidget(screen);
            page.resize(width, 1500);
            // Lets show() lay out and polish the page without a window appearing on the desktop.
            page.setAttribute(Qt::WA_DontShowOnScreen);
            page.show();
            shoot(page, folder + QStringLiteral("/week-%1-%2.png").arg(size, tone));
            const auto days = view.weekMode()->bars()->days();
            // back() needs at least one day; with none, the picture below repeats the plain week.
            if (!days.empty())
                view.weekMode()->toggleDay(days.back().dateKey);
            shoot(page, folder + QStringLiteral("/week-day-%1-%2.png").arg(size, tone));
            view.setMode(ProgressView::Mode::month);
            shoot(page, folder + QStringLiteral("/month-%1-%2.png").arg(size, tone));
            const auto monthDays = view.monthMode()->rings()->days();
            for (const auto& d : monthDays) {
                if (d.isToday)
                    view.monthMode()->toggleDay(d.dateKey);
            }
            shoot(page, folder + QStringLiteral("/month-day-%1-%2.png").arg(size, tone));
            // Only the wide pass gets here, which is why the banner file names carry the tone but
            // no size.
            if (width > 900) {
                view.setMode(ProgressView::Mode::week);
                // Calls apply() directly, because going through the confirmation would open a
                // message box.
                view.freezeFlow()->apply();
                page.resize(width, 420);
                shoot(page, folder + QStringLiteral("/banner-%1.png").arg(tone));
                // How a refusal looks (the words are the service's).
                view.banner()->setFeedback(QStringLiteral("No streak freezes left this month."), true);
                shoot(page, folder + QStringLiteral("/banner-error-%1.png").arg(tone));
            }
        }
    }
    return 0;
}
