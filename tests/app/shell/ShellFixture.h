#pragma once

// A whole application object on test parts: a workspace in memory, an API client on an address
// nothing listens on with a session vault in memory, a library and updater in a temporary folder
// and an authenticator that answers as told. Nothing reaches the network unless the window is
// shown.
#include "app/platform/DeviceOwnerAuthenticator.h"
#include "app/shell/KavoriApp.h"
#include "app/signin/BrowserWebAuth.h"
#include "core/account/AccountSession.h"
#include "core/cloud/CloudAPI.h"
#include "core/cloud/SavedSession.h"
#include "core/kit/Json.h"
#include "core/notes/DocumentLibrary.h"
#include "core/updater/Updater.h"
#include "core/workspace/Workspace.h"
#include "tests/support/InMemorySessionVault.h"
#include "tests/support/TempDir.h"

#include <QNetworkAccessManager>

namespace kavori::test {

class FakeAuthenticator final : public DeviceOwnerAuthenticator {
public:
    AppLockAuthResult answer = AppLockAuthResult::cancelled();
    int evaluations = 0;
    QCoro::Task<bool> isAvailable() override { co_return true; }
    QCoro::Task<AppLockAuthResult> evaluate(QString) override
    {
        ++evaluations;
        co_return answer;
    }
};

inline CloudUser testUser(bool admin = false)
{
    CloudUser user;
    user.id = QStringLiteral("user-1");
    user.name = QStringLiteral("  ada lovelace ");
    user.email = QStringLiteral("ada@example.org");
    if (admin)
        user.isAdmin = true;
    return user;
}

// The longest figures a student meets, for looking at what fits: a whole day of focus ending at
// now, and freezes to spend.
inline void addLongestFigures(WorkspaceSnapshot& data, Instant now)
{
    FocusRecord wholeDay;
    wholeDay.id = QUuid::createUuid();
    wholeDay.seconds = 1440 * 60;
    wholeDay.endedAt = now;
    wholeDay.task = QStringLiteral("Revision");
    data.records.insert(data.records.begin(), wholeDay);
    data.streakFreezes = 2;
}

struct ShellFixture {
    TempDir dir;
    QNetworkAccessManager network;

    // savedUser: the vault already holds a signed-in session for this user.
    std::unique_ptr<KavoriApp> make(WorkspaceSnapshot snapshot, std::optional<CloudUser> savedUser)
    {
        return make(std::make_unique<Workspace>(std::move(snapshot), Clock::system()), std::move(savedUser));
    }

    std::unique_ptr<KavoriApp> make(std::unique_ptr<Workspace> workspace, std::optional<CloudUser> savedUser)
    {
        useIsolatedStandardPaths();
        std::shared_ptr<SessionVault> vault = this->vault;
        if (!vault)
            vault = std::make_shared<test::InMemorySessionVault>();
        if (savedUser) {
            SavedSession saved;
            saved.user = savedUser;
            (void)vault->write(json::encode(saved));
        }
        KavoriAppParts parts;
        parts.workspace = std::move(workspace);
        parts.api = std::make_unique<CloudAPI>(QUrl(QStringLiteral("https://127.0.0.1:9")), &network, vault);
        parts.session = std::make_unique<AccountSession>(*parts.api, *parts.workspace);
        parts.documentLibrary = std::make_unique<DocumentLibrary>(dir.filePath(QStringLiteral("library")));
        UpdaterOptions options;
        options.pendingUpdateRoot = dir.filePath(QStringLiteral("pending"));
        options.feedURL = QUrl(QStringLiteral("https://127.0.0.1:9/feed.json"));
        parts.updater = std::make_unique<Updater>(options);
        if (ownerCheck) {
            parts.authenticator = std::move(ownerCheck);
        } else {
            auto authenticator = std::make_unique<FakeAuthenticator>();
            this->authenticator = authenticator.get();
            parts.authenticator = std::move(authenticator);
        }
        parts.webAuth = std::make_unique<BrowserWebAuth>([](const QUrl&) { return false; });
        return std::make_unique<KavoriApp>(std::move(parts));
    }

    FakeAuthenticator* authenticator = nullptr;
    // When set before make(): the saved sign-in's vault instead of one in memory.
    std::shared_ptr<SessionVault> vault;
    // When set before make(): the application's owner check instead of the scripted one.
    std::unique_ptr<DeviceOwnerAuthenticator> ownerCheck;
};

} // namespace kavori::test
