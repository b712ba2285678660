#include "WindowSettingsServices.h"

#include "app/focus/SoundPlayer.h"
#include "app/help/HelpSheetView.h"
#include "app/platform/DeviceOwnerAuthenticator.h"
#include "app/settings/SettingsPanel.h"
#include "core/workspace/Workspace.h"

#include <QCoroTask>
#include <QPointer>

namespace kavori {

namespace {

// A coroutine of its own, so the guard lives in its frame and not in a lambda that may be gone.
QCoro::Task<bool> lockCanUnlock(QPointer<DeviceOwnerAuthenticator> authenticator)
{
    if (!authenticator)
        co_return false;
    co_return co_await authenticator->isAvailable();
}

QCoro::Task<AppLockAuthResult> confirmLockOwner(QPointer<DeviceOwnerAuthenticator> authenticator)
{
    if (!authenticator)
        co_return AppLockAuthResult::failure(DeviceOwnerAuthenticator::unavailableMessage());
    co_return co_await authenticator->evaluate(SettingsPanel::tr("Turn on the app lock"));
}

} // namespace

SettingsServices windowSettingsServices(Workspace& workspace, DeviceOwnerAuthenticator* appLock)
{
    SettingsServices services;
    services.playAlert = [](const QString& name) { SoundPlayer::shared().playAlert(name); };
    services.helpSheet = [&workspace](std::function<void()> close, QWidget* parent) -> QWidget* {
        return new HelpSheetView(workspace.selectedLanguage(), std::move(close), parent);
    };
    // The lock screen's own check answers: a stand-in without its password prompt would say no on
    // a desktop where the lock does unlock.
    if (appLock) {
        QPointer<DeviceOwnerAuthenticator> guard(appLock);
        services.appLockAvailable = [guard] { return lockCanUnlock(guard); };
        services.confirmAppLock = [guard] { return confirmLockOwner(guard); };
    }
    return services;
}

} // namespace kavori
