// Not a test: a reader opens two share links in the app against the in-process local service;
// saves the notebook opened from the second and then the Shared shelf holding both, light and
// dark, 1120 and 900 px wide, to PNG files for looking at them.
#include "SignedInDevice.h"
#include "app/notes/library/NotesView.h"
#include "app/notes/library/SharedShelf.h"
#include "app/shell/ShareInviteHandler.h"
#include "app/ui/Appearance.h"
#include "app/ui/ApplicationTheme.h"
#include "app/ui/KavoriFont.h"
#include "core/account/AccountSession.h"
#include "core/account/NotebookSync.h"
#include "core/cloud/CloudAPI.h"
#include "core/notes/DocumentLibrary.h"
#include "core/workspace/Workspace.h"
#include "tests/support/RunTask.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTextStream>

using namespace kavori;
using namespace kavori::test;

// For each mode an owner makes, uploads and shares two notebooks, and a reader then opens both
// links through the invite handler and the Notes view. A failed start, sign-in or share link ends
// the run with exit code 1.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // Comes before the service, devices and views are made, so that any standard path they look up
    // is already switched.
    useIsolatedStandardPaths();
    KavoriFont::installBundledFonts();
    Appearance appearance;
    Appearance::setShared(&appearance);
    ApplicationTheme theme(appearance);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/shared-shelf-shots");
    QDir().mkpath(folder);
    QTextStream err(stderr);

    TempDir dir;
    ServiceFixture localService;
    QString error;
    if (!localService.startOnSystemClock(&error)) {
        err << error << '\n';
        return 1;
    }
    for (const ThemeMode mode : { ThemeMode::light, ThemeMode::dark }) {
        const QString scheme = mode == ThemeMode::light ? QStringLiteral("light") : QStringLiteral("dark");
        appearance.setThemeMode(mode);
        SignedInDevice owner;
        SignedInDevice reader;
        // One service runs for both modes, so account names begin with the scheme. The dark pass
        // thus uses other accounts, and its shelf holds only its own two notebooks.
        if (!owner.signIn(localService, scheme + QStringLiteral("-lena@example.com"), QStringLiteral("Lena Park"))
            || !reader.signIn(localService, scheme + QStringLiteral("-tom@example.com"), QStringLiteral("Tom Reyes"))) {
            err << "sign-in failed\n";
            return 1;
        }
        QStringList links;
        for (const auto& [title, cover] :
            { std::pair { "Organic chemistry", "olive" }, { "Linear algebra", "blue" } }) {
            const Notebook made = owner.workspace->createNotebook(QString::fromUtf8(title), cover, "ruled");
            // Added before the upload so that the shared copy has something on its first page.
            owner.workspace->addTextBox(made.id, 0, QStringLiteral("Chapter 1 notes"));
            // The copy in made dates from before the text box, so the notebook is read from the
            // workspace again. This relies on a new notebook being placed first.
            runVoid(owner.session->notebooks().uploadNotebook(owner.workspace->data().notebooks.front()));
            // The link is asked for once the upload has ended, or after ten seconds at most.
            QTest::qWaitFor([&] { return !owner.session->notebooks().isUploading(made.id); }, 10000);
            const auto link = run(owner.api->createShareLink(made.id, QStringLiteral("read")));
            if (!link.ok()) {
                err << "share link failed\n";
                return 1;
            }
            // Keeps only what follows the last slash and puts it behind the app's own scheme: a
            // link ending in /abc becomes an invite for abc.
            links << QStringLiteral("kavori://invite/") + link->section(u'/', -1);
            // The invite page as a browser shows it, when Chromium is there.
            const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
            // One invite page per mode is enough, so only the first link is shown. Without
            // Chromium that picture is left out and the run goes on.
            if (links.size() == 1 && !chromium.isEmpty()) {
                QProcess browser;
                // The browser's error output appears with this program's own, which helps when its
                // picture is missing.
                browser.setProcessChannelMode(QProcess::ForwardedErrorChannel);
                // Its profile and caches stay in the temporary folder, out of the user's home.
                QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
                env.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("browser")));
                browser.setProcessEnvironment(env);
                QStringList args { QStringLiteral("--headless"), QStringLiteral("--no-sandbox"),
                    QStringLiteral("--ignore-certificate-errors"), QStringLiteral("--hide-scrollbars"),
                    QStringLiteral("--window-size=900,640"),
                    QStringLiteral("--user-data-dir=") + dir.filePath(QStringLiteral("browser/profile")),
                    QStringLiteral("--screenshot=") + folder + QStringLiteral("/invite-page-%1.png").arg(scheme),
                    *link };
                // Put in front so that the page's address stays the last argument.
                if (mode == ThemeMode::dark)
                    args.prepend(QStringLiteral("--force-dark-mode"));
                browser.start(chromium, args);
                // Waiting this way keeps events running here, so the in-process service can answer
                // the browser; a blocking wait on the process would stop them. A browser that
                // fails to start also counts as not running.
                QTest::qWaitFor([&] { return browser.state() == QProcess::NotRunning; }, 60000);
            }
        }

        // Declared before the library that uses its path, so the folder is removed only after the
        // library is gone.
        QTemporaryDir documents;
        DocumentLibrary library(documents.path());
        // Carries a notebook from the invite handler to the view. Both lambdas hold it by
        // reference, so it has to outlive the view and the handler.
        std::optional<SharedShelfItem> requested;
        NotesViewHooks hooks;
        // The exchange hands over the item and leaves nothing behind, so one request is served
        // once.
        hooks.takeRequestedSharedNotebook = [&requested] { return std::exchange(requested, std::nullopt); };
        NotesView view(
            *reader.workspace, library, *reader.session, NotesCloudLink::forSession(*reader.session), std::move(hooks));
        view.resize(1120, 740);
        view.show();
        ShareInviteHandler::Inputs inputs;
        // Both answers are fixed because the reader has already signed in above.
        inputs.isSignedIn = [] { return true; };
        inputs.isWorkspaceAccessible = [] { return true; };
        inputs.userId = [&reader] { return reader.userId; };
        inputs.accept = [&reader](QString l) { return reader.api->acceptShareLink(std::move(l)); };
        inputs.openShared = [&](const SharedNotebookSummary& item) {
            // Set before the view is told, since the view gets the item through the hook above.
            requested = item;
            view.serveRequestedNotebook();
        };
        // Messages meant for the user go to the error stream, so a refused invite can be seen in
        // the terminal.
        inputs.showMessage = [&err](const QString&, const QString& message) { err << message << '\n'; };
        ShareInviteHandler handler(inputs);
        for (const QString& link : links) {
            // Runs an event loop until the coroutine has finished, so the links are handled
            // strictly one after the other.
            QCoro::waitFor(handler.handle(QUrl(link)));
            QTest::qWaitFor([&] { return view.state().route() == NotesRoute::pageView; }, 10000);
        }
        QTest::qWait(300);
        view.grab().save(folder + QStringLiteral("/opened-%1.png").arg(scheme));
        view.state().backToLibrary();
        // The shelf pointer can still be null just after the switch, so it is tested before its
        // visibility.
        QTest::qWaitFor([&] { return view.sharedShelf() && view.sharedShelf()->isVisible(); }, 5000);
        for (const int width : { 1120, 900 }) {
            view.resize(width, 740);
            // Gives the shelf time to lay out its cards again at the new width.
            QTest::qWait(300);
            view.grab().save(folder + QStringLiteral("/shared-shelf-%1-%2.png").arg(scheme).arg(width));
        }
    }
    // The shared pointer must not outlast the appearance, which is destroyed when main returns.
    Appearance::setShared(nullptr);
    return 0;
}
