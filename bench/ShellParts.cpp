/*
 * Puts together what the shell benches hand to the app, with every file under a caller's temporary
 * directory and every address on the local machine. The heavy snapshot is written to disk first,
 * then a workspace is opened on that file, a saved user goes into an in-memory vault, and the API
 * client and session are built on top. The directory must outlive the parts, because its files are
 * removed with it.
 */
#include "ShellParts.h"

#include "HeavyWorkspace.h"
#include "app/platform/DeviceOwnerAuthenticator.h"
#include "app/signin/BrowserWebAuth.h"
#include "core/account/AccountSession.h"
#include "core/cloud/CloudAPI.h"
#include "core/cloud/SavedSession.h"
#include "core/kit/Json.h"
#include "core/notes/DocumentLibrary.h"
#include "core/platform/SessionVault.h"
#include "core/updater/Updater.h"
#include "core/workspace/Workspace.h"
#include "tests/support/InMemorySessionVault.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

namespace kavori::bench {

namespace {

class NeverAuthenticates final : public DeviceOwnerAuthenticator {
public:
    QCoro::Task<bool> isAvailable() override { co_return false; }
    QCoro::Task<AppLockAuthResult> evaluate(QString) override { co_return AppLockAuthResult::cancelled(); }
};

} // namespace

void saveReturningUser(SessionVault& vault)
{
    SavedSession saved;
    saved.user = CloudUser { QStringLiteral("bench-user"), QStringLiteral("Ada Lovelace"),
        QStringLiteral("ada@example.org"), std::nullopt, std::nullopt };
    (void)vault.write(json::encode(saved));
}

void completeShellParts(KavoriAppParts& parts, const QTemporaryDir& dir)
{
    parts.documentLibrary = std::make_unique<DocumentLibrary>(dir.filePath(QStringLiteral("library")));
    UpdaterOptions options;
    options.pendingUpdateRoot = dir.filePath(QStringLiteral("pending"));
    options.feedURL = QUrl(QStringLiteral("https://127.0.0.1:9/feed.json"));
    parts.updater = std::make_unique<Updater>(options);
    parts.authenticator = std::make_unique<NeverAuthenticates>();
    // The callback answers false for every address and opens nothing.
    parts.webAuth = std::make_unique<BrowserWebAuth>([](const QUrl&) { return false; });
}

std::optional<KavoriAppParts> heavyOfflineParts(const QTemporaryDir& dir)
{
    return heavyOfflineParts(dir, [](WorkspaceSnapshot&) {});
}

std::optional<KavoriAppParts> heavyOfflineParts(
    const QTemporaryDir& dir, const std::function<void(WorkspaceSnapshot&)>& adjust)
{
    WorkspaceSnapshot snapshot = heavyWorkspace();
    adjust(snapshot);
    const QString file = dir.filePath(QStringLiteral("workspace.json"));
    QFile out(file);
    // A snapshot that fails to encode becomes an empty array, whose write returns 0, so this one
    // test catches failures to open, encode and write.
    if (!out.open(QIODevice::WriteOnly) || out.write(json::encode(snapshot).value_or(QByteArray())) <= 0) {
        QTextStream(stderr) << "cannot write the heavy workspace\n";
        return std::nullopt;
    }
    // Closing flushes the buffered text, which must be on disk before the workspace opens the same
    // path.
    out.close();
    KavoriAppParts parts;
    parts.workspace = std::make_unique<Workspace>(file, Workspace::Loading::heavyPartsLater);
    auto vault = std::make_shared<test::InMemorySessionVault>();
    // The user is stored before the API client receives the vault.
    saveReturningUser(*vault);
    parts.api = std::make_unique<CloudAPI>(QUrl(QStringLiteral("https://127.0.0.1:9")), nullptr, vault);
    // The session gets the objects, not the pointers. Returning `parts` moves only the pointers,
    // so both objects keep their addresses.
    parts.session = std::make_unique<AccountSession>(*parts.api, *parts.workspace);
    completeShellParts(parts, dir);
    return parts;
}

} // namespace kavori::bench
