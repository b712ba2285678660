// The help and devices sheets as the main window opens them, and the devices sheet against the
// in-process local service: a second device is listed and removed, then every session ends.
#include "ShellFixture.h"
#include "app/help/HelpSheetView.h"
#include "app/shell/AccountFooter.h"
#include "app/shell/AccountMenuPopup.h"
#include "app/shell/AccountMenuRow.h"
#include "app/shell/MainWindowView.h"
#include "app/shell/SidebarView.h"
#include "app/shell/SignedInDevicesSheet.h"
#include "app/ui/KavoriButton.h"
#include "tests/support/RunTask.h"
#include "tests/support/ServiceFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

using namespace kavori;
using namespace kavori::test;

// Checks the two sheets at two depths. The first slot builds a whole main window from a prepared
// snapshot, reaches each sheet by the clicks a user makes, and reads the window's flag, the child
// widget and the keyboard focus to see it open and close. The second slot has no window: it signs
// one account in twice through separate clients and lets a bare devices sheet act on the first
// session. Flags that flip inside a click are read straight after it, while results that need the
// event loop are polled.
class TestSheetsEndToEnd : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void mainWindowOpensAndClosesTheSheets()
    {
        ShellFixture fixture;
        WorkspaceSnapshot snapshot;
        snapshot.language = QStringLiteral("de");
        auto app = fixture.make(std::move(snapshot), testUser());
        // Declared after app, so it is destroyed first, while the workspace, session and
        // navigation handed to it still exist.
        MainWindowView view(
            app->workspace(), app->session(), app->documentLibrary(), app->updater(), app->navigation());
        view.resize(1100, 760);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.activateWindow();
        // QApplication::focusWidget() names a widget only while one of the application's windows
        // is active, so the focus checks below depend on this wait.
        QVERIFY(QTest::qWaitForWindowActive(&view));

        // Help from the account menu: the sheet in the workspace's language; Done closes it.
        view.sidebar()->footer()->accountButton()->click();
        view.accountMenu()->helpRow()->click();
        QVERIFY(view.showHelpSheet());
        auto* help = view.findChild<HelpSheetView*>();
        QVERIFY(help);
        QCOMPARE(help->language(), AppLanguage::de);
        QVERIFY(!help->topics().empty());
        QCOMPARE(view.settingsPanel()->size(), QSize(580, 520));
        // The search field has focus: typing filters at once.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(help->searchField()));
        // The topics were non-empty a moment ago, so an empty card list now shows that the keys
        // reached the filter, not that the sheet had nothing to show.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("zzzz"));
        QVERIFY(help->cards().isEmpty());
        help->doneButton()->click();
        QVERIFY(!view.showHelpSheet());
        // The flag is already down when the click returns, but the widget may be deleted later
        // from the event loop, hence the polling.
        QTRY_VERIFY(!view.findChild<HelpSheetView*>());

        // Devices from the footer; Escape closes it.
        view.sidebar()->footer()->devicesButton()->click();
        QVERIFY(view.showDevicesSheet());
        auto* devices = view.findChild<SignedInDevicesSheet*>();
        QVERIFY(devices);
        QCOMPARE(view.settingsPanel()->width(), 500);
        // Focus is already in the sheet: Escape closes it.
        QTRY_VERIFY(devices->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!view.showDevicesSheet());
        QTRY_VERIFY(!view.findChild<SignedInDevicesSheet*>());
    }

    void devicesAgainstTheLocalService()
    {
        useIsolatedStandardPaths();
        ServiceFixture service;
        QString error;
        QVERIFY2(service.startOnSystemClock(&error), qPrintable(error));
        const QString email = QStringLiteral("ada@example.com");
        QVERIFY(service.addAccount(email, QStringLiteral("Ada")));

        // Both service clients get the address of this one manager, so it is declared before them
        // and outlives them.
        QNetworkAccessManager network;
        Workspace workspace(WorkspaceSnapshot {}, Clock::system());
        auto api = service.appClient({ &network, nullptr, QStringLiteral("1.0.0") });
        QVERIFY(api);
        AccountSession session(*api, workspace);
        // waitFor runs a nested event loop until the sign-in ends, which lets the network reply
        // arrive while this line blocks.
        QVERIFY(QCoro::waitFor(session.signInWithPassword(email, ServiceFixture::password, QString())));
        // The same account on a second device.
        auto otherApi = service.appClient({ &network, nullptr, QStringLiteral("2.0.0") });
        QVERIFY(otherApi);
        Workspace otherWorkspace(WorkspaceSnapshot {}, Clock::system());
        AccountSession other(*otherApi, otherWorkspace);
        QVERIFY(QCoro::waitFor(other.signInWithPassword(email, ServiceFixture::password, QString())));

        int closes = 0;
        SignedInDevicesSheet sheet(session, KavoriAccent::pomodoro, [&closes] { ++closes; });
        sheet.setAttribute(Qt::WA_DontShowOnScreen);
        sheet.show();
        QTRY_COMPARE_WITH_TIMEOUT(sheet.rows().size(), 2, 10000);
        QTRY_VERIFY(!sheet.loading());
        // A copy of the list: the two iterators taken from it stay valid when the removal below
        // changes the session's own devices.
        const std::vector<AccountDevice> listed = session.devices();
        const auto current
            = std::find_if(listed.begin(), listed.end(), [](const AccountDevice& d) { return d.current; });
        const auto second
            = std::find_if(listed.begin(), listed.end(), [](const AccountDevice& d) { return !d.current; });
        QVERIFY(current != listed.end() && second != listed.end());
        // The device in use gets no remove button; leaving it is the work of the sign-out button.
        QCOMPARE(sheet.removeButton(current->id), nullptr);

        // Removing the second device ends its session at the service.
        QTest::mouseClick(sheet.removeButton(second->id), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(sheet.rows().size(), 1, 10000);
        QCOMPARE(sheet.statusMessage(), std::nullopt);
        // The second client asks for itself. An ended session may come back as an error or as an
        // answer without a user, and either one counts.
        const CloudResult<std::optional<CloudUser>> gone = run(otherApi->fetchSessionUser());
        QVERIFY(!gone || !gone->has_value());

        // Signing out everywhere closes the sheet and signs this computer out.
        QTest::mouseClick(sheet.signOutAllButton(), Qt::LeftButton);
        QMessageBox* box = sheet.confirmDialog();
        QVERIFY(box);
        // The button is found by its text. If none matches, nothing is clicked and the wait for
        // closes to reach 1 runs out.
        for (QAbstractButton* b : box->buttons()) {
            if (b->text() == QStringLiteral("Sign out everywhere"))
                b->click();
        }
        QTRY_COMPARE_WITH_TIMEOUT(closes, 1, 10000);
        QVERIFY(!session.user());
    }
};

QTEST_MAIN(TestSheetsEndToEnd)
#include "TestSheetsEndToEnd.moc"
