// Not a test: runs the main window on the display (Xvfb) with a round running, lets the seconds
// and the header's breath repaint it in parts, then saves what the display shows beside a fresh
// render of the whole window, and the difference between them — after running, and after a
// minimise and restore. Light and dark, the Focus screen and Today.
// Usage (under xvfb-run, QT_QPA_PLATFORM=xcb): live_frame_shots [folder]
#include "ShellFixture.h"
#include "app/shell/AppWindow.h"
#include "app/shell/MainWindowView.h"
#include "app/ui/Appearance.h"
#include "app/ui/ApplicationTheme.h"
#include "app/ui/KavoriFont.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>
#include <QTextStream>

using namespace kavori;
using namespace kavori::test;

namespace {

// Saves the display's frame and a fresh render; prints how many pixels differ and where.
void compare(AppWindow& window, const QString& folder, const QString& name)
{
    const QImage shown = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage fresh = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    shown.save(folder + QStringLiteral("/%1-display.png").arg(name));
    fresh.save(folder + QStringLiteral("/%1-fresh.png").arg(name));
    int differing = 0;
    QRect where;
    QImage diff(fresh.size(), QImage::Format_RGB32);
    diff.fill(Qt::white);
    for (int y = 0; y < std::min(shown.height(), fresh.height()); ++y) {
        for (int x = 0; x < std::min(shown.width(), fresh.width()); ++x) {
            if (shown.pixel(x, y) != fresh.pixel(x, y)) {
                ++differing;
                where |= QRect(x, y, 1, 1);
                diff.setPixel(x, y, qRgb(255, 0, 0));
            }
        }
    }
    diff.save(folder + QStringLiteral("/%1-diff.png").arg(name));
    QTextStream(stdout) << name << ": " << shown.width() << 'x' << shown.height() << " on display, " << differing
                        << " pixels differ from a fresh render"
                        << (differing ? QStringLiteral(" within %1,%2 %3x%4")
                                            .arg(where.x())
                                            .arg(where.y())
                                            .arg(where.width())
                                            .arg(where.height())
                                      : QString())
                        << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    KavoriFont::installBundledFonts();
    Appearance appearance;
    Appearance::setShared(&appearance);
    ApplicationTheme theme(appearance);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/live-frame-shots");
    QDir().mkpath(folder);

    for (const ThemeMode mode : { ThemeMode::light, ThemeMode::dark }) {
        for (const Destination screen : { Destination::focus, Destination::today }) {
            const QString name = QStringLiteral("%1-%2")
                                     .arg(screen == Destination::focus ? u"focus" : u"today")
                                     .arg(mode == ThemeMode::light ? u"light" : u"dark");
            ShellFixture fixture;
            WorkspaceSnapshot data;
            data.themeMode = themeMode::rawValue(mode);
            auto app = fixture.make(data, testUser());
            AppWindow& window = app->window();
            window.resize(1120, 740);
            window.show();
            if (!QTest::qWaitForWindowExposed(&window))
                return 1;
            app->navigation().setSelectedTab(screen);
            app->workspace().start(std::nullopt);
            // Seconds and breaths repaint parts of the window; the grab follows a second's paint.
            QTest::qWait(3300);
            compare(window, folder, name + QStringLiteral("-running"));
            window.showMinimized();
            QTest::qWait(2200);
            window.showNormal();
            QTest::qWait(300);
            compare(window, folder, name + QStringLiteral("-restored"));
            window.hide();
        }
    }
    Appearance::setShared(nullptr);
    return 0;
}
