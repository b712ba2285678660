// The application against the in-process local service: the window starts on the sign-in
// screen, signing up with the e-mail code switches it to the main window, showing it boots the
// session (which confirms the user with the service), and logging out from the account menu
// brings the sign-in screen back.
#include "ShellFixture.h"
#include "app/shell/AccountFooter.h"
#include "app/shell/AccountMenuPopup.h"
#include "app/shell/AccountMenuRow.h"
#include "app/shell/AppWindow.h"
#include "app/shell/MainWindowView.h"
#include "app/shell/SidebarView.h"
#include "app/signin/BrowserWebAuth.h"
#include "app/signin/SignInView.h"
#include "tests/support/ServiceFixture.h"

#include <QAbstractButton>
#include <QTest>

using namespace kavori;
using namespace kavori::test;

namespace {
template <class T> void drop(QCoro::Task<T>&&) { }
} // namespace

class TestShellEndToEnd : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void signUpOpensTheMainWindowAndLogOutCloses()
    {
        TempDir dir;
        useIsolatedStandardPaths();
        ServiceFixture service;
        QString error;
        QVERIFY2(service.startOnSystemClock(&error), qPrintable(error));

        QNetworkAccessManager network;
        KavoriAppParts parts;
        parts.workspace = std::make_unique<Workspace>(WorkspaceSnapshot {}, Clock::system());
        parts.api = service.appClient({ &network, nullptr, QStringLiteral("0.1.0") });
        QVERIFY(parts.api);
        parts.session = std::make_unique<AccountSession>(*parts.api, *parts.workspace);
        parts.documentLibrary = std::make_unique<DocumentLibrary>(dir.filePath(QStringLiteral("library")));
        UpdaterOptions options;
        options.pendingUpdateRoot = dir.filePath(QStringLiteral("pending"));
        options.feedURL = QUrl(QStringLiteral("https://127.0.0.1:9/feed.json"));
        parts.updater = std::make_unique<Updater>(options);
        parts.authenticator = std::make_unique<FakeAuthenticator>();
        parts.webAuth = std::make_unique<BrowserWebAuth>([](const QUrl&) { return false; });
        KavoriApp app(std::move(parts));

        AppWindow& window = app.window();
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.show();
        QVERIFY(window.hasBooted());
        QCOMPARE(window.shownContent(), WindowContent::signIn);
        QVERIFY(window.contentWidget()->findChild<SignInView*>());

        // Signing up at once: boot's answer (no session yet) may come before or after, and must
        // not undo the sign-in either way.
        const QString email = QStringLiteral("ada@example.com");
        QVERIFY(QCoro::waitFor(app.session().signUp(QStringLiteral("Ada Lovelace"), email)));
        const QString code = service.service->lastEmailCode(email);
        QCOMPARE(code.size(), 6);
        QVERIFY(QCoro::waitFor(app.session().signInWithCode(email, code, QString())));
        QTRY_COMPARE_WITH_TIMEOUT(window.shownContent(), WindowContent::main, 10000);
        auto* main = qobject_cast<MainWindowView*>(window.contentWidget());
        QVERIFY(main);
        QCOMPARE(main->sidebar()->footer()->firstNameText(), QStringLiteral("Ada"));
        QCOMPARE(main->accountMenu()->headerText(), email);
        QCOMPARE(app.navigation().selectedTab(), Destination::today);

        main->sidebar()->footer()->accountButton()->click();
        QVERIFY(main->accountMenuShown());
        main->accountMenu()->logOutRow()->click();
        QTRY_COMPARE_WITH_TIMEOUT(window.shownContent(), WindowContent::signIn, 10000);
        QVERIFY(!app.session().user());
        QVERIFY(window.contentWidget()->findChild<SignInView*>());
        window.hide();
    }
};

QTEST_MAIN(TestShellEndToEnd)
#include "TestShellEndToEnd.moc"
