#include "ShellParts.h"

#include "BrowserWebAuth.h"
#include "DeviceOwnerAuthenticator.h"
#include "cloud/SavedSession.h"
#include "cloud/SessionVault.h"
#include "kit/Json.h"
#include "notes/DocumentLibrary.h"
#include "updater/Updater.h"

#include <QTemporaryDir>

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
    parts.webAuth = std::make_unique<BrowserWebAuth>([](const QUrl&) { return false; });
}

} // namespace kavori::bench
