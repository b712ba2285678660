#pragma once

#include <QString>

namespace kavori {

class DeviceInfo;

// Names this computer and the application in the User-Agent and in the account's device list.
namespace DeviceDescriptor {

// Version used when the application declares none.
inline constexpr QLatin1StringView fallbackVersion { "0.1.0" };

// The application's version, trimmed; "0.1.0" when it has none.
QString currentAppVersion(const QString& declaredVersion);
// The application's version from QCoreApplication.
QString currentAppVersion();
// "Framework Laptop · Debian GNU/Linux 12": friendly model, the Apple chip when there is one, and
// the system.
QString currentLabel(const DeviceInfo& device);
// The friendly name of a model identifier; other identifiers give the computer's name, else
// "Computer" (translated: the label is the name the account's device list shows).
QString friendlyModel(const QString& raw, const QString& computerName);

} // namespace DeviceDescriptor

} // namespace kavori
