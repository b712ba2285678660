#include "KeychainSessionVault.h"

#include <QCoreApplication>

namespace kavori {

QString KeychainSessionVault::unlockMessage()
{
    // Named among the texts that speak of this computer, where its translations are kept.
    return QCoreApplication::translate(
        "PlatformTexts", "Unlock your computer’s keyring to access your Kavori account.");
}

QString KeychainSessionVault::saveMessage()
{
    return QCoreApplication::translate("KeychainSessionVault", "Couldn’t save your sign-in securely.");
}

QString KeychainSessionVault::removeMessage()
{
    return QCoreApplication::translate("KeychainSessionVault", "Couldn’t remove the saved sign-in.");
}

} // namespace kavori
