#pragma once

#include "app/shell/KavoriApp.h"

#include <functional>
#include <optional>

class QTemporaryDir;

namespace kavori {
class SessionVault;
struct WorkspaceSnapshot;
} // namespace kavori

// What the shell benches start the app with, besides the workspace, the API client and the session.
namespace kavori::bench {

// Saves a returning user in the vault, so the shell opens on the main window.
void saveReturningUser(SessionVault& vault);

// The document library and pending updates in `dir`, an update feed nobody answers, no device
// owner check and no browser.
void completeShellParts(KavoriAppParts& parts, const QTemporaryDir& dir);

// Everything the app starts with for a returning user offline on the heavy workspace, written to
// `dir`: the boot request goes to a port nobody listens on and fails quietly. Nothing when the
// workspace cannot be written (said on stderr).
std::optional<KavoriAppParts> heavyOfflineParts(const QTemporaryDir& dir);

// The same, with the heavy workspace changed by `adjust` before it is written.
std::optional<KavoriAppParts> heavyOfflineParts(
    const QTemporaryDir& dir, const std::function<void(WorkspaceSnapshot&)>& adjust);

} // namespace kavori::bench
