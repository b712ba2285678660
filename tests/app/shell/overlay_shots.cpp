// Not a test: renders the main window's settings card (every pane and a search), the help sheet
// and the devices sheet, light and dark, at a wide and a narrow window, to PNG files for looking
// at them. Usage: overlay_shots [folder] (default /tmp/overlay-shots).
#include "ShellFixture.h"
#include "app/settings/SettingsPanel.h"
#include "app/shell/AccountFooter.h"
#include "app/shell/AccountMenuPopup.h"
#include "app/shell/AppWindow.h"
#include "app/shell/MainWindowView.h"
#include "app/shell/SidebarView.h"
#include "app/shell/SignedInDevicesSheet.h"
#include "app/ui/Appearance.h"
#include "app/ui/ApplicationTheme.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>

using namespace kavori;
using namespace kavori::test;

namespace {

// The overlays are pictured by grabbing the whole window, so they appear in place over the screen
// behind them. The caller may trigger a change and call this at once, since the settling time is
// spent here.
void shoot(QWidget& widget, const QString& path)
{
    QTest::qWait(450); // let springs and fades settle
    widget.grab().save(path);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    KavoriFont::installBundledFonts();
    Appearance appearance;
    Appearance::setShared(&appearance);
    ApplicationTheme theme(appearance);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/overlay-shots");
    QDir().mkpath(folder);

    for (ThemeMode mode : { ThemeMode::light, ThemeMode::dark }) {
        for (int width : { 1120, 900 }) {
            ShellFixture fixture;
            auto app = fixture.make(WorkspaceSnapshot {}, std::nullopt);
            app->session().enterSamplePreview();
            WorkspaceSnapshot data = app->workspace().data();
            data.themeMode = themeMode::rawValue(mode);
            // The theme is put into a copy of the sample data and handed back before the window is
            // first shown, so no picture catches a change of theme.
            app->workspace().setData(data);
            AppWindow& window = app->window();
            window.resize(width, width == 1120 ? 740 : 620);
            window.setAttribute(Qt::WA_DontShowOnScreen);
            window.show();
            QTest::qWait(300);
            auto* main = qobject_cast<MainWindowView*>(window.contentWidget());
            if (!main)
                return 1;
            const QString tag = QStringLiteral("%1-%2").arg(mode == ThemeMode::light ? "light" : "dark").arg(width);
            main->setShowSettingsModal(true);
            auto* panel = main->findChild<SettingsPanel*>();
            // One panel is kept open and switched from tab to tab. A pane added to allCases() gets
            // its picture without a change here.
            for (SettingsTab tab : settingsTab::allCases()) {
                panel->state().selectTab(tab);
                // The two-argument arg() fills both places in one pass, so a percent sign in the
                // first text could not be taken for a place marker.
                shoot(window, folder + QStringLiteral("/settings-%1-%2.png").arg(settingsTab::rawValue(tab), tag));
            }
            // The loop ends on the last tab; this gives the search a fixed pane to start from.
            panel->state().selectTab(SettingsTab::account);
            panel->searchField()->setFocus();
            // Sends real key events, letter by letter, so the field reacts as it does to typing,
            // which setting its text would not fully do.
            QTest::keyClicks(panel->searchField(), QStringLiteral("no"));
            shoot(window, folder + QStringLiteral("/settings-search-%1.png").arg(tag));
            main->setShowSettingsModal(false);
            // Shorter than the settling time because the next shoot() waits another 450 ms before
            // it grabs.
            QTest::qWait(100);
            main->sidebar()->footer()->accountButton()->click();
            shoot(window, folder + QStringLiteral("/account-menu-%1.png").arg(tag));
            main->setShowAccountMenu(false);
            QTest::qWait(100);
            main->sidebar()->footer()->devicesButton()->click();
            shoot(window, folder + QStringLiteral("/devices-%1.png").arg(tag));
            // Closes the sheet by its own button. The pointer is used unchecked, so the click on
            // the devices button must have brought the sheet up by now.
            main->findChild<SignedInDevicesSheet*>()->doneButton()->click();
            QTest::qWait(100);
            // Help is reached by way of the account menu, so the menu is opened first. Emitting
            // its signal then runs whatever is connected to it without finding and clicking the
            // entry.
            main->sidebar()->footer()->accountButton()->click();
            QTest::qWait(100);
            Q_EMIT main->accountMenu()->helpRequested();
            shoot(window, folder + QStringLiteral("/help-%1.png").arg(tag));
            window.hide();
        }
    }
    // Clears the shared pointer before the local object it refers to goes out of scope.
    Appearance::setShared(nullptr);
    return 0;
}
