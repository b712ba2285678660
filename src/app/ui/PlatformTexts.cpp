/*
 * Supplies user-facing sentences about the computer, its password and its shortcuts, looked up at
 * each call, so a text fetched after a change of translator comes in the new language. The class
 * holds no state. Texts that mention keys take them from two local helpers and spell them through
 * shortcut(), so one combination reads the same everywhere; the two lock failure messages come
 * from DeviceOwnerAuthenticator instead.
 */
#include "PlatformTexts.h"

#include "app/platform/DeviceOwnerAuthenticator.h"

namespace kavori {

namespace {

// Shared by the tooltip, the Focus hint and the help text, so one edit here changes all three. It
// only feeds the wording: nothing in this class binds the key.
QKeySequence deskDisplayKeys()
{
    return QKeySequence(Qt::CTRL | Qt::Key_D);
}

QKeySequence startOrPauseKeys()
{
    return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P);
}

} // namespace

QString PlatformTexts::shortcut(const QKeySequence& keys)
{
    return keys.toString(QKeySequence::NativeText);
}

// Empty text stays empty, and text that already starts with the mark is returned unchanged, so a
// second call adds nothing. "Ctrl+," comes back two characters longer, which matters when
// comparing it with unmarked text.
QString PlatformTexts::readLeftToRight(const QString& keys)
{
    // Left-to-right marks at both ends: the "+" and "," between them then belong to the keys'
    // own left-to-right run, where a right-to-left line would otherwise turn them to ",+Ctrl".
    if (keys.isEmpty() || keys.startsWith(QChar(0x200E)))
        return keys;
    return QChar(0x200E) + keys + QChar(0x200E);
}

QString PlatformTexts::lockSubtitle()
{
    return tr("Authenticate with your computer password to continue.");
}

QString PlatformTexts::unlockButton()
{
    return tr("Unlock");
}

QString PlatformTexts::passwordPlaceholder()
{
    return tr("Your computer password");
}

QString PlatformTexts::lockUnavailable()
{
    return DeviceOwnerAuthenticator::unavailableMessage();
}

QString PlatformTexts::lockNotSucceeded()
{
    return DeviceOwnerAuthenticator::notSucceededMessage();
}

QString PlatformTexts::trayLockedExplanation()
{
    return tr("Unlock Kavori with your computer password to control your timer.");
}

QString PlatformTexts::appLockSettingTitle()
{
    return tr("Computer password lock");
}

QString PlatformTexts::appLockSettingSubtitle()
{
    return tr("Require your computer password when opening Kavori");
}

QString PlatformTexts::installToAutoUpdate()
{
    return tr("Install Kavori with scripts/install.sh to update it automatically.");
}

QString PlatformTexts::thisDeviceBadge()
{
    return tr("This computer");
}

QString PlatformTexts::onThisDevice()
{
    return tr("On this computer");
}

QString PlatformTexts::audioFileMissing()
{
    return tr("Audio file not found on this computer.");
}

QString PlatformTexts::revokeAllSessionsMessage()
{
    return tr("This ends every active session, including this computer.");
}

QString PlatformTexts::signOutSubtitle()
{
    return tr("Clear your saved session on this computer");
}

QString PlatformTexts::conflictExplanation()
{
    return tr("This task changed on another device while you were editing it on this computer. Choose which "
              "version to keep.");
}

QString PlatformTexts::deskDisplayTooltip()
{
    return tr("Desk display (%1)").arg(shortcut(deskDisplayKeys()));
}

QString PlatformTexts::focusKeyHint()
{
    return tr("Space to start or pause · %1 desk display").arg(shortcut(deskDisplayKeys()));
}

QString PlatformTexts::helpFocusSummary()
{
    return tr("Keep a calm countdown in your system tray.");
}

QString PlatformTexts::helpFocusBody()
{
    // The two-argument arg() fills both places in one pass, so nothing in the first key text can
    // be taken for a placeholder.
    return tr("Start a 15, 25, or 50 minute round from Today, Focus, or the tray panel. Press %1 for Desk display or "
              "%2 to start/pause from anywhere.")
        .arg(shortcut(deskDisplayKeys()), shortcut(startOrPauseKeys()));
}

} // namespace kavori
