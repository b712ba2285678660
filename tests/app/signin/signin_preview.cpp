// Not a test: the sign-in screen against a running account service (the compiled-in origin,
// https://localhost:8443 unless configured), for trying it by hand before the application
// window arrives. Quits once signed in. The session is kept in memory only.
#include "app/signin/AccountSessionSignIn.h"
#include "app/signin/BrowserWebAuth.h"
#include "app/signin/SignInController.h"
#include "app/signin/SignInView.h"
#include "app/ui/KavoriFont.h"
#include "core/account/AccountSession.h"
#include "core/cloud/CloudAPI.h"
#include "core/kit/Clock.h"
#include "core/workspace/Workspace.h"
#include "tests/support/InMemorySessionVault.h"

#include <QApplication>
#include <QTextStream>

using namespace kavori;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kavori"));
    KavoriFont::installBundledFonts();
    CloudAPI api(CloudAPI::serviceOrigin(), nullptr, std::make_shared<test::InMemorySessionVault>());
    Workspace workspace(std::nullopt);
    AccountSession session(api, workspace);
    AccountSessionSignIn backend(session);
    BrowserWebAuth webAuth;
    SignInController controller(backend, webAuth, Clock::system());
    SignInView view(controller);
    view.setWindowTitle(QStringLiteral("Kavori"));
    view.resize(560, 760);
    QObject::connect(&session, &AccountSession::userChanged, &view, [&] {
        if (!session.user())
            return;
        QTextStream(stdout) << "Signed in as " << session.user()->email.value_or(session.user()->id) << ".\n";
        QApplication::quit();
    });
    view.show();
    QTextStream(stdout) << "Signing in to " << api.origin().toString() << '\n';
    return QApplication::exec();
}
