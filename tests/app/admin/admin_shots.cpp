// Not a test: renders the admin dashboard's four tabs, the help sheet and the signed-in devices
// sheet, light and dark, to PNG files for looking at them. Usage: admin_shots [folder]
// (default /tmp/admin-shots).
#include "app/admin/AdminView.h"
#include "app/shell/AccountFooter.h"
#include "app/shell/AccountMenuPopup.h"
#include "app/shell/AccountMenuRow.h"
#include "app/shell/MainWindowView.h"
#include "app/shell/SidebarView.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "tests/app/shell/ShellFixture.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>

using namespace kavori;
using namespace kavori::test;

namespace {

// The wait runs the event loop for 450 ms, so the scripted reads, layout and timers can move on
// before the widget is painted into an image. The file suffix selects the PNG format.
void shoot(QWidget& widget, const QString& path)
{
    QTest::qWait(450);
    widget.grab().save(path);
}

// The health value has three cases: true for a passed check, false for a failed one and nullopt
// for one that couldn't be read. The people include a blank name, a name with markup and the free
// plan in two spellings, so the pictures show those cases too.
AdminSnapshot sampleSnapshot(std::optional<bool> healthy)
{
    AdminSnapshot s;
    s.activeToday = 42;
    s.totalUsers = 1318;
    s.sessionsToday = 187;
    s.openFeedback = 3;
    s.openErrors = 1;
    s.systemHealthy = healthy;
    s.liveEntries = { { "t-0", "timer", "Focus timer running", "18m left · Linux" },
        { "t-1", "timer", "Focus timer paused", "7m left · App" }, { "t-2", "timer", "Break timer", "4m left · iPad" },
        { "w-0", "writing", "Writing in notebook", "Tablet" } };
    s.recentUsers = { { "u1", "Ada Lovelace", "ada@example.com", 48, 1260, "Pro", std::nullopt },
        { "u2", "Grace Hopper", "grace@example.com", 12, 305, "Plus", std::nullopt },
        { "u3", "", "", 0, 0, "Free", std::nullopt },
        { "u4", "Linus <script>", "linus@example.com", 3, 125, "FREE", std::nullopt } };
    return s;
}

// The services are the same whatever the overall value says, with one of the three degraded.
// Without incidents the list stays empty.
SystemStatusSnapshot sampleStatus(const QString& overall, bool incidents)
{
    SystemStatusSnapshot s;
    s.overall = overall;
    s.services
        = { { "api", "API", "operational" }, { "sync", "Sync", "degraded" }, { "storage", "Storage", "operational" } };
    if (incidents)
        s.incidents = { { "i1", "Slow notebook sync", "minor", "We are moving the sync queue to a larger disk." } };
    return s;
}

// Both answers are captured by value, so they can be given again on a later read and don't depend
// on the caller's variables. Either argument may be a CloudFailure, which converts to the result
// type.
AdminReads scripted(CloudResult<AdminSnapshot> snapshot, CloudResult<SystemStatusSnapshot> status)
{
    AdminReads r;
    r.snapshot = [snapshot](std::stop_token) -> QCoro::Task<CloudResult<AdminSnapshot>> { co_return snapshot; };
    r.status = [status](std::stop_token) -> QCoro::Task<CloudResult<SystemStatusSnapshot>> { co_return status; };
    return r;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    KavoriFont::installBundledFonts();
    Appearance appearance;
    // The shared appearance is this local object, so it must outlive everything that uses it. The
    // views are created inside the loop below and are gone before it is destroyed.
    Appearance::setShared(&appearance);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/admin-shots");
    // Creates missing parent folders as well, and an existing folder is fine.
    QDir().mkpath(folder);

    for (ThemeMode mode : { ThemeMode::light, ThemeMode::dark }) {
        // Set before any view of this pass is built, so each one starts in the right scheme. The
        // scheme name is part of each file name, which keeps the dark pass from overwriting the
        // light one.
        appearance.setThemeMode(mode);
        const QString scheme = mode == ThemeMode::dark ? QStringLiteral("dark") : QStringLiteral("light");

        // The dashboard, every tab, with a health check that passed.
        {
            AdminView view(
                scripted(sampleSnapshot(true), sampleStatus(QStringLiteral("operational"), true)), KavoriAccent::ocean);
            view.resize(980, 680);
            // Set before show(), so the view goes through its normal show and layout steps without
            // a window appearing on the screen.
            view.setAttribute(Qt::WA_DontShowOnScreen);
            view.show();
            for (AdminTab tab : adminTab::allCases()) {
                view.state().setSelectedTab(tab);
                shoot(view, folder + QStringLiteral("/admin-%1-%2.png").arg(adminTab::rawValue(tab), scheme));
            }
        }
        // Running with the health check unread and a degraded report; a failed status read.
        {
            AdminView view(scripted(sampleSnapshot(std::nullopt), sampleStatus(QStringLiteral("degraded"), false)),
                KavoriAccent::pomodoro);
            view.resize(980, 520);
            view.setAttribute(Qt::WA_DontShowOnScreen);
            view.show();
            view.state().setSelectedTab(AdminTab::running);
            shoot(view, folder + QStringLiteral("/admin-running-unknown-%1.png").arg(scheme));
        }
        {
            // The snapshot read succeeds here and only the status read fails, which is enough to
            // make the first load fail. The tab stays at its default.
            AdminView view(
                scripted(sampleSnapshot(false), CloudFailure { 0, QStringLiteral("Couldn’t reach Kavori.") }),
                KavoriAccent::matcha);
            view.resize(980, 520);
            view.setAttribute(Qt::WA_DontShowOnScreen);
            view.show();
            shoot(view, folder + QStringLiteral("/admin-failed-%1.png").arg(scheme));
        }

        // The two sheets as the main window shows them, over a sample-preview account.
        ShellFixture fixture;
        auto app = fixture.make(WorkspaceSnapshot {}, std::nullopt);
        app->session().enterSamplePreview();
        // The data is copied, changed and set back as a whole. The stored theme is given the same
        // mode as the appearance, so the account and the pass agree.
        WorkspaceSnapshot data = app->workspace().data();
        data.themeMode = themeMode::rawValue(mode);
        data.accentName = QStringLiteral("lavender");
        app->workspace().setData(data);
        MainWindowView view(
            app->workspace(), app->session(), app->documentLibrary(), app->updater(), app->navigation());
        view.resize(1120, 760);
        view.setAttribute(Qt::WA_DontShowOnScreen);
        view.show();
        // The sheets are opened by clicking, as a user would: the account button first, then the
        // help row in the menu.
        view.sidebar()->footer()->accountButton()->click();
        view.accountMenu()->helpRow()->click();
        shoot(view, folder + QStringLiteral("/help-%1.png").arg(scheme));
        // Without a help sheet the search picture is skipped, and the run goes on to the devices
        // sheet.
        if (auto* help = view.findChild<QWidget*>(QStringLiteral("helpSheet"))) {
            if (auto* field = help->findChild<QLineEdit*>())
                field->setText(QStringLiteral("ctrl"));
            shoot(view, folder + QStringLiteral("/help-search-%1.png").arg(scheme));
            help->findChild<KavoriButton*>()->click();
        }
        view.sidebar()->footer()->devicesButton()->click();
        shoot(view, folder + QStringLiteral("/devices-%1.png").arg(scheme));
    }
    return 0;
}
