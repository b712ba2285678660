// Not a test: renders what a Linux user meets first, in light and dark, with the application
// palette installed as the program installs it: the Focus screen (idle, running, round done,
// parking lot open, ambient popover), the sign-in card, the account menu with its language list,
// and the standard widgets. Usage: linux_shots [folder] (default /tmp/linux-shots).
#include "ShellFixture.h"
#include "app/focus/AmbientPopover.h"
#include "app/focus/FocusView.h"
#include "app/focus/ParkingLotPopover.h"
#include "app/shell/AccountFooter.h"
#include "app/shell/AccountMenuPopup.h"
#include "app/shell/AppWindow.h"
#include "app/shell/MainWindowView.h"
#include "app/shell/SidebarView.h"
#include "app/ui/Appearance.h"
#include "app/ui/ApplicationTheme.h"
#include "app/ui/KavoriFont.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

using namespace kavori;
using namespace kavori::test;
using namespace std::chrono_literals;

namespace {

// Set once in main before the first picture; shoot and standardWidgets both read it.
QString folder;

// The window with any of its open popups drawn where they sit.
void shoot(QWidget& window, const QString& name, std::initializer_list<QWidget*> popups = {})
{
    QTest::qWait(450); // springs and fades settle
    // grab() renders this window and its children only. A popup is a window of its own, so each
    // one is painted onto the picture afterwards.
    QImage image = window.grab().toImage();
    QPainter painter(&image);
    for (QWidget* popup : popups) {
        // Null and hidden popups are skipped. Subtracting the window's corner turns screen
        // positions into picture positions: a popup at (500, 300) over a window at (100, 50) is
        // drawn at (400, 250).
        if (popup && popup->isVisible())
            painter.drawPixmap(popup->geometry().topLeft() - window.geometry().topLeft(), popup->grab());
    }
    painter.end();
    image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    std::printf("%s/%s.png\n", qPrintable(folder), qPrintable(name));
}

// Shows plain Qt widgets under the installed palette, with a menu and a combo list open at the
// same time. The scheme only names the file; the colours come from the appearance main has set
// beforehand.
void standardWidgets(const QString& scheme)
{
    QWidget panel;
    panel.resize(520, 330);
    auto* column = new QVBoxLayout(&panel);
    auto* bar = new QMenuBar(&panel);
    QMenu* file = bar->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("New task"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    file->addAction(QStringLiteral("Desk display"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    file->addSeparator();
    file->addAction(QStringLiteral("Quit"));
    bar->addMenu(QStringLiteral("View"));
    // Set as the layout's menu bar, it sits above the column and outside its margins.
    column->setMenuBar(bar);
    auto* edit = new QLineEdit(&panel);
    edit->setPlaceholderText(QStringLiteral("Park a thought…"));
    column->addWidget(edit);
    auto* filled = new QLineEdit(QStringLiteral("Essay: the causes of the 1848 revolutions"), &panel);
    // Selected text brings the palette's highlight colours into the picture.
    filled->selectAll();
    column->addWidget(filled);
    auto* combo = new QComboBox(&panel);
    combo->addItems({ QStringLiteral("English"), QStringLiteral("Deutsch"), QStringLiteral("日本語") });
    column->addWidget(combo);
    auto* scroll = new QScrollBar(Qt::Horizontal, &panel);
    scroll->setRange(0, 100);
    scroll->setValue(30);
    column->addWidget(scroll);
    column->addStretch();
    panel.show();
    // popup() returns at once, where exec() would block until the menu closed, so the combo list
    // can be opened as well.
    file->popup(panel.mapToGlobal(QPoint(10, 30)));
    combo->showPopup();
    QTest::qWait(300);
    QImage image = panel.grab().toImage();
    QPainter painter(&image);
    painter.drawPixmap(file->geometry().topLeft() - panel.geometry().topLeft(), file->grab());
    // The view sits inside a popup container; its window() is taken so that the frame is drawn
    // along with the list.
    QWidget* list = combo->view()->window();
    // Placed at a fixed spot rather than where it opened, unlike the menu above.
    painter.drawPixmap(QPoint(280, 120), list->grab());
    painter.end();
    // Both popups are closed before the panel that owns them goes out of scope.
    file->hide();
    combo->hidePopup();
    image.save(folder + QStringLiteral("/standard-widgets-%1.png").arg(scheme));
    std::printf("%s/standard-widgets-%s.png\n", qPrintable(folder), qPrintable(scheme));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    KavoriFont::installBundledFonts();
    Appearance appearance;
    Appearance::setShared(&appearance);
    // Built from the appearance object, which has to outlive it; being declared later, the theme
    // is destroyed first.
    ApplicationTheme theme(appearance);
    folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/linux-shots");
    QDir().mkpath(folder);

    for (ThemeMode mode : { ThemeMode::light, ThemeMode::dark }) {
        const QString scheme = mode == ThemeMode::dark ? QStringLiteral("dark") : QStringLiteral("light");
        // Set before standardWidgets, which has no workspace to take a theme from. The app windows
        // below also get the mode through their snapshot's themeMode.
        appearance.setThemeMode(mode);
        standardWidgets(scheme);
        {
            // Signed out: the sign-in card.
            ShellFixture fixture;
            WorkspaceSnapshot data;
            data.themeMode = themeMode::rawValue(mode);
            auto app = fixture.make(data, std::nullopt);
            AppWindow& window = app->window();
            window.resize(1120, 740);
            window.show();
            shoot(window, QStringLiteral("signin-%1").arg(scheme));
        }
        ShellFixture fixture;
        WorkspaceSnapshot data;
        data.themeMode = themeMode::rawValue(mode);
        auto app = fixture.make(data, std::nullopt);
        // Enters the sample before the window is asked for, so that the main view is there to be
        // cast to below; if it is not, the run ends with exit code 1.
        app->session().enterSamplePreview();
        AppWindow& window = app->window();
        window.resize(1120, 740);
        window.show();
        auto* main = qobject_cast<MainWindowView*>(window.contentWidget());
        if (!main)
            return 1;
        app->navigation().setSelectedTab(Destination::focus);
        // Fetched after the tab change, because detailScreen() gives the screen of the selected
        // tab.
        auto* focus = qobject_cast<FocusView*>(main->detailScreen());
        Workspace& ws = app->workspace();
        // The receipt text is set by hand, as no round has been finished in this run.
        ws.setLastReceipt(QStringLiteral("Session saved · synced"));
        shoot(window, QStringLiteral("focus-idle-%1").arg(scheme));

        focus->toggleAmbientPopover();
        shoot(window, QStringLiteral("focus-ambient-%1").arg(scheme), { focus->ambientPopover() });
        // Hidden again so that it is not open during the following steps.
        focus->ambientPopover()->hide();

        ws.start(std::nullopt);
        // With the 450 ms wait inside shoot, the picture is taken about 1.65 seconds after the
        // start.
        QTest::qWait(1200);
        shoot(window, QStringLiteral("focus-running-%1").arg(scheme));

        focus->toggleParkingLot();
        ParkingLotPopover* lot = focus->parkingLotPopover();
        // Real key events go to the field, and Return ends each thought, so the lot is filled the
        // way a user would fill it.
        QTest::keyClicks(lot->field(), QStringLiteral("email the tutor about the deadline"));
        QTest::keyClick(lot->field(), Qt::Key_Return);
        QTest::keyClicks(lot->field(), QStringLiteral("buy milk"));
        QTest::keyClick(lot->field(), Qt::Key_Return);
        shoot(window, QStringLiteral("focus-parking-lot-%1").arg(scheme), { lot });
        lot->hide();

        // Ends the round at the workspace's current time instead of waiting for it to run out.
        ws.finishCurrentRound(ws.clock().now());
        shoot(window, QStringLiteral("focus-round-done-%1").arg(scheme));
        // Drops the finished round's draft so that the account menu is not pictured over the
        // round-done state.
        ws.discardCompletedDraft();

        // The button toggles the menu: this click opens it and the one at the end closes it, after
        // the language list has been put away.
        main->sidebar()->footer()->accountButton()->click();
        main->accountMenu()->setShowLanguageList(true);
        // No popup is passed, so the menu appears in the picture only as part of the window's own
        // grab.
        shoot(window, QStringLiteral("account-menu-%1").arg(scheme));
        main->accountMenu()->setShowLanguageList(false);
        main->sidebar()->footer()->accountButton()->click();
    }
    // The shared pointer refers to a local of main, so it is cleared before that object is
    // destroyed.
    Appearance::setShared(nullptr);
    return 0;
}
