#pragma once

#include <QCoreApplication>
#include <QKeySequence>
#include <QString>

namespace kavori {

// Every text that names the machine, its login password or its keyboard, in this platform's
// words and the same on every screen: "your computer password" rather than a fingerprint reader
// this machine may not have, "this computer", and shortcuts spelled the way the desktop spells
// them (Ctrl+D). Screens take these texts from here and never spell them themselves.
class PlatformTexts {
    Q_DECLARE_TR_FUNCTIONS(PlatformTexts)
public:
    // A shortcut as the desktop writes it in menus ("Ctrl+Shift+P").
    static QString shortcut(const QKeySequence& keys);
    // A shortcut's text set to read left to right inside a right-to-left line ("Ctrl+," rather
    // than ",+Ctrl"), for where it is drawn; a left-to-right line shows it as it was.
    static QString readLeftToRight(const QString& keys);

    // The app lock: its screen, its tray panel, its failure texts and its settings row.
    static QString lockSubtitle(); // under "Kavori is locked"
    static QString unlockButton();
    static QString passwordPlaceholder();
    static QString lockUnavailable();
    static QString lockNotSucceeded();
    static QString trayLockedExplanation();
    static QString appLockSettingTitle();
    static QString appLockSettingSubtitle();

    // This machine among the user's devices and files.
    static QString thisDeviceBadge();
    static QString onThisDevice();
    static QString audioFileMissing();
    static QString revokeAllSessionsMessage();
    static QString signOutSubtitle();
    // The sync conflict banner's explanation: the task was edited here and elsewhere.
    static QString conflictExplanation();

    // The updater's refusal when the running copy is not an install it may replace.
    static QString installToAutoUpdate();

    // The timer's shortcuts as the Focus screen, the header and the help pages mention them.
    static QString deskDisplayTooltip();
    static QString focusKeyHint();
    static QString helpFocusSummary();
    static QString helpFocusBody();
};

} // namespace kavori
