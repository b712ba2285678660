#include "DeviceOwnerAuthenticator.h"

#include <QCoreApplication>

namespace kavori {

// Kept among the texts that speak of this computer (PlatformTexts shows them too), where their
// translations are.
QString DeviceOwnerAuthenticator::unavailableMessage()
{
    return QCoreApplication::translate("PlatformTexts", "Password authentication is unavailable on this computer.");
}

QString DeviceOwnerAuthenticator::notSucceededMessage()
{
    return QCoreApplication::translate("PlatformTexts", "Authentication did not succeed. Try again.");
}

} // namespace kavori
