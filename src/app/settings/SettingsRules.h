#pragma once

#include "app/ui/Colors.h"
#include "core/account/SyncState.h"
#include "core/cloud/AccountStorageUsage.h"
#include "core/updater/UpdateState.h"

#include <QColor>
#include <QLocale>
#include <QString>
#include <QTimeZone>
#include <optional>

// The settings panel's rules, free of widgets so they are tested without painting.
namespace kavori::settingsRules {

// --- account -------------------------------------------------------------------------------

// The draft differs from the account name: both trimmed, the draft not empty, case-sensitive.
bool nameChanged(const QString& draft, const std::optional<QString>& accountName);
// The avatar letter: the first character of the trimmed name, upper-cased; "K" without one.
QString avatarInitial(const std::optional<QString>& name);
// A device's last-seen text: "Active" when none or empty, the locale's month, day and time for
// an ISO-8601 instant (with or without fractional seconds), else the text unchanged.
QString formatDeviceDate(const std::optional<QString>& lastSeenAt, const QLocale& locale = QLocale(),
    const QTimeZone& zone = QTimeZone::systemTimeZone());

// --- sync and data ------------------------------------------------------------------------

QString syncBadgeLabel(const SyncState& state, bool streamConnected);
enum class SyncDot { green, inkSoft, accent };
SyncDot syncBadgeDot(const SyncState& state);
QString syncStatusDetail(const SyncState& state, bool streamConnected, const QLocale& locale = QLocale(),
    const QTimeZone& zone = QTimeZone::systemTimeZone());
// "kavori-export-<day key>.json".
QString exportFileName(const QString& dayKey);

// --- storage -------------------------------------------------------------------------------

// A byte count for people; a negative count reads as 0.
QString byteText(qint64 bytes);
QString storageQuotaLabel(const AccountStorageUsage& usage, const QString& planLabel);
int storagePercent(const AccountStorageUsage& usage);
struct StorageBar {
    double fraction = 0;
    bool warning = false; // drawn in warning red from 90 % on
    bool operator==(const StorageBar&) const = default;
};
StorageBar storageBar(const AccountStorageUsage& usage);
// The fill width of the bar: the fraction of the width, at least 6 points when above 0.
double storageFillWidth(double fraction, double width);
// The figures drawn while nothing is loaded.
AccountStorageUsage placeholderUsage();

// --- status --------------------------------------------------------------------------------

enum class StatusLevel { green, amber, red };
// By the lower-cased, untrimmed word: operational/ok/healthy green, degraded/minor/partial amber,
// anything else red.
StatusLevel statusLevel(const QString& word);
QString overallStatusTitle(const QString& word);
QColor statusColor(StatusLevel level, ColorScheme scheme);
// Each space-separated word with its first letter upper case and the rest lower case, without
// regard to locale.
QString capitalizedWords(const QString& word);

// --- desktop app -----------------------------------------------------------------------------

QString appVersionLabel(const QString& version, const QString& build);
QString updateStatusSubtitle(const UpdateState& state, const QString& serviceHost);

// --- security -------------------------------------------------------------------------------

inline const QString deletionPhrase = QStringLiteral("delete my account");
// The typed text trimmed and lower-cased equals the phrase exactly.
bool deletionPhraseMatches(const QString& typed);
// A code field's text after the code-field rule: decimal digits of any script as ASCII digits,
// everything else dropped, at most six.
QString filteredCode(const QString& typed);
// The trimmed code is exactly six characters: a code flow may start.
bool isCompleteCode(const QString& code);

// --- notifications ---------------------------------------------------------------------------

inline constexpr int reminderEarliestHour = 17;
inline constexpr int reminderLatestHour = 23;
inline constexpr int reminderDefaultHour = 20;
// The hour the pane shows: 20 when none is stored, else the stored hour limited to 17…23.
int shownReminderHour(const std::optional<qint64>& stored);
int clampedReminderHour(qint64 hour);

} // namespace kavori::settingsRules
