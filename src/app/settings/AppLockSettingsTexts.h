#pragma once

#include <QString>

// The app-lock texts of the security pane, in this computer's own words (the lock asks for the
// computer password; there is no fingerprint sensor to name).
namespace kavori::appLockSettingsText {

inline QString rowTitle() { return QStringLiteral("Computer password lock"); }
inline QString rowSubtitle() { return QStringLiteral("Require your computer password when opening Kavori"); }
inline QString heading() { return QStringLiteral("App lock"); }

} // namespace kavori::appLockSettingsText
