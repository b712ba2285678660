// Not a test: renders the main window while saves fail (light and dark) to PNG files for looking
// at them. Usage: save_failure_shots [folder] (default /tmp/shell-shots).
#include "ShellFixture.h"
#include "app/shell/AppWindow.h"
#include "app/shell/MainWindowView.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/SaveFailureBanner.h"
#include "tests/support/FailingDevice.h"

#include <QApplication>
#include <QDir>
#include <QTest>

using namespace kavori;
using namespace kavori::test;

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    KavoriFont::installBundledFonts();
    Appearance appearance;
    Appearance::setShared(&appearance);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/shell-shots");
    QDir().mkpath(folder);

    for (ThemeMode mode : { ThemeMode::light, ThemeMode::dark }) {
        ShellFixture fixture;
        auto workspace = std::make_unique<Workspace>(fixture.dir.filePath(QStringLiteral("workspace.json")));
        // Taken before the pointer is moved into the app. Moving a unique_ptr does not move the
        // object, so the reference stays good for as long as the app keeps the workspace.
        Workspace& ws = *workspace;
        auto app = fixture.make(std::move(workspace), std::nullopt);
        app->session().enterSamplePreview();
        // Comes after the preview is entered, so that the saves below are really attempted on the
        // sample data.
        ws.setSavingSuspended(false);
        // The function hands out a bare pointer, so the device is owned out here and outlives the
        // call. A further save replaces it with a new one.
        std::unique_ptr<FailingDevice> device;
        ws.setWriteDeviceForTesting([&](QIODevice&) {
            device = std::make_unique<FailingDevice>(100);
            device->open(QIODevice::WriteOnly);
            return device.get();
        });
        ws.editData([&](WorkspaceSnapshot& d) { d.themeMode = themeMode::rawValue(mode); });
        ws.persist();
        // Blocks until the save has ended, so the failure has already happened when the window is
        // first shown.
        ws.waitForSaves();
        AppWindow& window = app->window();
        window.resize(1120, 740);
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.show();
        QTest::qWait(450);
        const QString name = mode == ThemeMode::light ? QStringLiteral("light") : QStringLiteral("dark");
        window.grab().save(folder + QStringLiteral("/save-failed-%1.png").arg(name));
        // Looked up once and used again after the good save. isVisible() gives a true answer here,
        // because Qt counts the window as shown although it is not on the display.
        auto* banner = window.findChild<SaveFailureBanner*>();
        std::printf("%s: banner %s\n", qPrintable(name), banner && banner->isVisible() ? "shown" : "MISSING");
        // A save that succeeds takes it away.
        ws.setWriteDeviceForTesting({});
        // With an empty function set, this save no longer goes to the failing device, and the wait
        // below makes sure it has ended before the second picture.
        ws.persist();
        ws.waitForSaves();
        QTest::qWait(100);
        window.grab().save(folder + QStringLiteral("/save-recovered-%1.png").arg(name));
        std::printf("%s after a good save: banner %s\n", qPrintable(name),
            banner && banner->isVisible() ? "STILL SHOWN" : "hidden");
    }
    // The result is in the printed lines and the pictures: the exit code is 0 whether or not the
    // banner came and went.
    return 0;
}
