// Not a test: renders every settings pane (light and dark) against the in-process local service
// to PNG files for looking at them. Usage: settings_shots [folder] (default /tmp/settings-shots).
#include "FakeReminderScheduler.h"
#include "app/settings/ConfirmIdentitySheet.h"
#include "app/settings/SettingsPanel.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriFont.h"
#include "core/account/AccountSession.h"
#include "core/cloud/CloudAPI.h"
#include "core/workspace/Workspace.h"
#include "tests/support/ServiceFixture.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QTest>
#include <QTimer>

using namespace kavori;

// Sets up one in-process service, one workspace and one signed-in session, then shares them
// between all the panels it photographs. Each theme pass builds a first panel for the tab and
// search pictures, then two wide ones on a fake reminder scheduler, and finally returns to the
// first for the identity sheet. Every picture follows the same order: change the state, wait with
// the event loop running, grab. A failed service start, client or account ends the run with 1
// before any picture.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    KavoriFont::installBundledFonts();
    Appearance appearance;
    Appearance::setShared(&appearance);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/settings-shots");
    QDir().mkpath(folder);
    test::useIsolatedStandardPaths();
    test::TempDir dir;
    test::ServiceFixture service;
    QString error;
    if (!service.startOnSystemClock(&error)) {
        qWarning() << error;
        return 1;
    }
    QNetworkAccessManager network;
    // The client is given a bare pointer to network, which is declared first and so is destroyed
    // after it.
    const std::unique_ptr<CloudAPI> api = service.appClient({ &network, nullptr, QStringLiteral("1.4.0") });
    if (!api || !service.addAccount(QStringLiteral("ada@example.com"), QStringLiteral("Ada Lovelace")))
        return 1;
    Workspace workspace(dir.filePath(QStringLiteral("workspace.json")));
    // Starts the evening note at 21, so the later switch to 22 is a real change of hour.
    workspace.editData([](WorkspaceSnapshot& s) {
        s.eveningNoteEnabled = true;
        s.eveningNoteHour = 21;
    });
    AccountSession session(*api, workspace);
    // Blocks on the coroutine while events still run, so the sign-in attempt has finished before
    // the first panel is built.
    QCoro::waitFor(
        session.signInWithPassword(QStringLiteral("ada@example.com"), test::ServiceFixture::password, QString()));

    for (ThemeMode mode : { ThemeMode::light, ThemeMode::dark }) {
        appearance.setThemeMode(mode);
        SettingsPanel panel(workspace, session, KavoriAccent::ocean, SettingsServices {}, true, [] {});
        panel.resize(780, 560);
        // Set before show(): the panel is then laid out and painted as a visible widget without a
        // window appearing on the desktop.
        panel.setAttribute(Qt::WA_DontShowOnScreen);
        panel.show();
        QTest::qWait(600);
        const QString suffix = mode == ThemeMode::light ? QStringLiteral("light") : QStringLiteral("dark");
        for (SettingsTab tab : settingsTab::allCases()) {
            panel.state().selectTab(tab);
            QTest::qWait(500);
            // Only the light pass starts the setup flow, so the dark security picture shows the
            // pane without it.
            if (tab == SettingsTab::security && mode == ThemeMode::light) {
                panel.state().startTOTPSetupFlow();
                QTest::qWait(500);
                panel.state().setTotpVerifyCode(QStringLiteral("12345"));
                QTest::qWait(100);
            }
            // The two-value arg() fills both places in one pass, so a percent sign in the first
            // value could not be taken for a place marker.
            panel.grab().save(folder + QStringLiteral("/%1-%2.png").arg(settingsTab::rawValue(tab), suffix));
        }
        // The loop leaves its last tab selected; going back to account gives the search picture
        // the same starting point in both themes.
        panel.state().selectTab(SettingsTab::account);
        panel.searchField()->setText(QStringLiteral("2fa"));
        QTest::qWait(300);
        panel.grab().save(folder + QStringLiteral("/search-2fa-%1.png").arg(suffix));
        panel.searchField()->clear();

        // As the Settings destination in windows 1120 and 900 pixels wide.
        for (int width : { 1120, 900 }) {
            // A desktop that keeps the earlier evening note, as on a full disk.
            test::FakeReminderScheduler refusing;
            refusing.keepEarlier = true;
            SettingsServices services;
            // Only the address is handed over, so the scheduler is declared before the panel that
            // uses it and outlives it.
            services.reminders = &refusing;
            SettingsPanel wide(workspace, session, KavoriAccent::ocean, services, false, {});
            wide.resize(width, 700);
            wide.setAttribute(Qt::WA_DontShowOnScreen);
            wide.show();
            QTest::qWait(400);
            for (SettingsTab tab : { SettingsTab::account, SettingsTab::security, SettingsTab::notifications }) {
                wide.state().selectTab(tab);
                QTest::qWait(400);
                wide.grab().save(
                    folder + QStringLiteral("/%1-%2-%3.png").arg(settingsTab::rawValue(tab)).arg(width).arg(suffix));
            }
            // Notifications comes last in the list above, so that pane is still selected when the
            // refused change is drawn.
            wide.state().setEveningNoteEnabled(true);
            wide.state().setEveningNoteHour(22);
            QTest::qWait(400);
            wide.grab().save(folder + QStringLiteral("/notifications-refused-%1-%2.png").arg(width).arg(suffix));
        }

        // The proof asked before a guarded change, after a wrong password: the panel opens the
        // sheet itself when the state asks for it.
        SettingsState& st = panel.state();
        // Armed before the prompt is set and due at 600 ms, within the 900 ms wait below, so the
        // captured references are still alive when it runs. If no sheet is found, no picture is
        // written; otherwise reject() closes it before the next theme.
        QTimer::singleShot(600, [&panel, &folder, &suffix] {
            if (auto* sheet = panel.findChild<ConfirmIdentitySheet*>()) {
                sheet->grab().save(folder + QStringLiteral("/confirm-identity-%1.png").arg(suffix));
                sheet->reject();
            }
        });
        st.identityPrompt = QStringLiteral("Enter your password to turn on two-step sign-in.");
        st.identityError = QStringLiteral("Incorrect password");
        st.setIdentitySecret(QStringLiteral("wrong horse"));
        QTest::qWait(900);
        st.identityError.reset();
    }
    return 0;
}
