#pragma once

#include "app/settings/SettingsState.h"

namespace kavori {

class DeviceOwnerAuthenticator;
class Workspace;

// What Settings reaches of the other screens and this computer, handed over by the window: the
// tone player, the help guides, and the app lock offered when `appLock` (the one the lock screen
// uses) can unlock. The Settings screen and the Settings card are both built with it.
SettingsServices windowSettingsServices(Workspace& workspace, DeviceOwnerAuthenticator* appLock);

} // namespace kavori
