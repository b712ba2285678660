/*
 * Turns account, sync, storage, service and update data into the words, numbers and colours that
 * settings show, and tidies what is typed there. The functions keep no state of their own, so they
 * can be called in any order. Dates pass through one strict parser and share a clock format chosen
 * from the locale. A service word is first reduced to a level, which then decides the title and
 * the colour. Missing or unknown input gets a defined answer, such as zero, a fallback label or
 * the most serious level.
 */
#include "SettingsRules.h"

#include "app/ui/LocaleDates.h"
#include "core/account/AccountSession.h"
#include "core/kit/Digits.h"
#include "core/kit/Text.h"

#include <QCoreApplication>
#include <QDateTime>
#include <cmath>

namespace kavori::settingsRules {

namespace {

bool uses12HourClock(const QLocale& locale)
{
    // Qt writes the AM/PM marker as "AP" or "ap" in a time pattern, so "h:mm AP" counts as 12-hour
    // and "HH:mm" doesn't.
    return locale.timeFormat(QLocale::ShortFormat).contains(QLatin1Char('a'), Qt::CaseInsensitive);
}

QString timeFormat(const QLocale& locale)
{
    return uses12HourClock(locale) ? QStringLiteral("h:mm AP") : QStringLiteral("HH:mm");
}

// The length test refuses short forms first: yyyy-MM-ddTHH:mm:ssZ, down to the second with its
// zone, is exactly 20 characters.
std::optional<QDateTime> parseInternetDate(const QString& text)
{
    // Qt's ISO reader takes both forms; anything else is refused, dates without a zone too.
    if (text.size() < 20)
        return std::nullopt;
    const QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    // Text without a zone is read as local time, which would mean a different moment on each
    // computer.
    if (!parsed.isValid() || parsed.timeSpec() == Qt::LocalTime)
        return std::nullopt;
    return parsed;
}

} // namespace

bool nameChanged(const QString& draft, const std::optional<QString>& accountName)
{
    const QString d = text::trimmed(draft);
    // Both sides are trimmed, so added spaces aren't a change. An empty draft never counts as one,
    // while any other draft does if the account has no name yet.
    return !d.isEmpty() && d != text::trimmed(accountName.value_or(QString()));
}

QString avatarInitial(const std::optional<QString>& name)
{
    const QString trimmed = text::trimmed(name.value_or(QString()));
    if (trimmed.isEmpty())
        return QStringLiteral("K");
    return text::prefixCharacters(trimmed, 1).toUpper();
}

// A missing time reads "Active", and one the parser refuses goes to the session's own wording. The
// zone is applied before date and time are split: 23:30 UTC shows as 01:30 on the next day in a
// zone two hours ahead.
QString formatDeviceDate(const std::optional<QString>& lastSeenAt, const QLocale& locale, const QTimeZone& zone)
{
    if (!lastSeenAt || lastSeenAt->isEmpty())
        return QCoreApplication::translate("SettingsRules", "Active");
    const std::optional<QDateTime> at = parseInternetDate(*lastSeenAt);
    if (!at)
        return AccountSession::lastSeenText(*lastSeenAt);
    // The day and month in the locale's own order and marks ("Mar 5", "5. März", "3月5日").
    const QDateTime local = at->toTimeZone(zone);
    const QString date
        = locale.toString(local.date(), localeDates::fromLongDate(locale, false, true, true, false, false));
    return localeDates::dateThenTime(date, locale.toString(local.time(), timeFormat(locale)));
}

// The stream matters only once synced; whatever is neither synced, offline nor syncing reads
// "Signed out".
QString syncBadgeLabel(const SyncState& state, bool streamConnected)
{
    if (state.isSynced())
        return streamConnected ? QCoreApplication::translate("SettingsRules", "Live")
                               : QCoreApplication::translate("SettingsRules", "Synced");
    if (state.isOffline())
        return QCoreApplication::translate("SettingsRules", "Offline");
    if (state.isSyncing())
        return QCoreApplication::translate("SettingsRules", "Syncing…");
    return QCoreApplication::translate("SettingsRules", "Signed out");
}

SyncDot syncBadgeDot(const SyncState& state)
{
    if (state.isSynced())
        return SyncDot::green;
    if (state.isSyncing())
        return SyncDot::accent;
    // Offline and signed out share this dot, so only the label tells them apart.
    return SyncDot::inkSoft;
}

QString syncStatusDetail(const SyncState& state, bool streamConnected, const QLocale& locale, const QTimeZone& zone)
{
    // The pointer is both the test for a synced state and the source of the time; an offline state
    // answers with its own message instead.
    if (const Instant* at = state.syncedAt()) {
        const QDateTime when = at->toDateTime().toTimeZone(zone);
        const QString time = locale.toString(when, timeFormat(locale));
        return (streamConnected
                ? QCoreApplication::translate("SettingsRules", "Live stream connected · last updated %1")
                : QCoreApplication::translate("SettingsRules", "Synced · last updated %1"))
            .arg(time);
    }
    if (const QString* message = state.offlineMessage())
        return *message;
    if (state.isSyncing())
        return QCoreApplication::translate("SettingsRules", "Syncing with Kavori Cloud…");
    return QCoreApplication::translate("SettingsRules", "Signed out");
}

QString exportFileName(const QString& dayKey)
{
    return QStringLiteral("kavori-export-") + dayKey + QStringLiteral(".json");
}

QString byteText(qint64 bytes)
{
    // SI units count in thousands, so 1,500,000 bytes is 1.5 MB; a negative count is shown as
    // zero.
    return QLocale().formattedDataSize(std::max<qint64>(bytes, 0), 1, QLocale::DataSizeSIFormat);
}

QString storageQuotaLabel(const AccountStorageUsage& usage, const QString& planLabel)
{
    const qint64 limit = usage.limitBytes.value_or(AccountStorageUsage::defaultLimitBytes);
    // Limits are matched in binary gigabytes with some slack: 5,000,000,000 bytes is about 4.66
    // and still reads "5 GB Free", but 50,000,000,000 is about 46.6, misses the 50 and falls
    // through to its size and planLabel.
    const double gib = double(limit) / 1073741824.0;
    if (std::fabs(gib - 50) < 1)
        return QCoreApplication::translate("SettingsRules", "50 GB Plus");
    if (std::fabs(gib - 5) < 0.5)
        return QCoreApplication::translate("SettingsRules", "5 GB Free");
    return byteText(limit) + QLatin1Char(' ') + planLabel;
}

int storagePercent(const AccountStorageUsage& usage)
{
    // Also keeps the division below from meeting zero. Unlike storageQuotaLabel, no default limit
    // steps in here.
    if (!usage.limitBytes || *usage.limitBytes < 1)
        return 0;
    const double f = double(usage.usedBytes) / double(*usage.limitBytes);
    if (f < 0)
        return 0;
    return int(std::round(std::min(f, 1.0) * 100));
}

StorageBar storageBar(const AccountStorageUsage& usage)
{
    if (!usage.limitBytes || *usage.limitBytes < 1)
        return {};
    const double f = double(usage.usedBytes) / double(*usage.limitBytes);
    if (f < 0)
        return {};
    // The flag turns on at exactly 0.9, so 45 of 50 gives 0.9 with it set, and 60 of 50 gives a
    // full bar.
    if (f < 0.9)
        return { f, false };
    return { std::min(f, 1.0), true };
}

double storageFillWidth(double fraction, double width)
{
    if (fraction <= 0)
        return 0;
    // A sliver stays visible: 0.01 of 200 would be 2 and is drawn 6 wide.
    return std::max(fraction * width, 6.0);
}

AccountStorageUsage placeholderUsage()
{
    AccountStorageUsage usage;
    usage.limitBytes = AccountStorageUsage::defaultLimitBytes;
    return usage;
}

StatusLevel statusLevel(const QString& word)
{
    const QString w = word.toLower();
    if (w == QLatin1String("operational") || w == QLatin1String("ok") || w == QLatin1String("healthy"))
        return StatusLevel::green;
    if (w == QLatin1String("degraded") || w == QLatin1String("minor") || w == QLatin1String("partial"))
        return StatusLevel::amber;
    // A word not listed above counts as a disruption, so a new healthy word has to be added there.
    return StatusLevel::red;
}

QString overallStatusTitle(const QString& word)
{
    switch (statusLevel(word)) {
    case StatusLevel::green:
        return QCoreApplication::translate("SettingsRules", "All systems operational");
    case StatusLevel::amber:
        return QCoreApplication::translate("SettingsRules", "Partial service degradation");
    case StatusLevel::red:
        // Red leaves the switch for the shared return, and without a default branch the compiler
        // can warn about a level not handled.
        break;
    }
    return QCoreApplication::translate("SettingsRules", "Service disruption");
}

QColor statusColor(StatusLevel level, ColorScheme scheme)
{
    const bool dark = scheme == ColorScheme::dark;
    switch (level) {
    case StatusLevel::green:
        return dark ? QColor(159, 202, 165) : QColor(66, 102, 73);
    case StatusLevel::amber:
        return QColor(217, 130, 43);
    case StatusLevel::red:
        break;
    }
    return dark ? QColor(230, 106, 80) : QColor(184, 59, 44);
}

QString capitalizedWords(const QString& word)
{
    QString out = word.toLower();
    bool atStart = true;
    for (QChar& c : out) {
        if (atStart)
            c = c.toUpper();
        // Only a space starts a new word: "READ-ONLY MODE" becomes "Read-only Mode".
        atStart = c == QLatin1Char(' ');
    }
    return out;
}

QString appVersionLabel(const QString& version, const QString& build)
{
    // Build "1" adds nothing, while version "2.3" with build "45" gives "2.3 (45)".
    if (build.isEmpty() || build == QLatin1String("1"))
        return version;
    return version + QStringLiteral(" (") + build + QLatin1Char(')');
}

QString updateStatusSubtitle(const UpdateState& state, const QString& serviceHost)
{
    switch (state.kind) {
    case UpdateState::Kind::idle:
        return QCoreApplication::translate("SettingsRules", "Checks %1 automatically in the background")
            .arg(serviceHost);
    case UpdateState::Kind::checking:
        return QCoreApplication::translate("SettingsRules", "Checking for updates…");
    case UpdateState::Kind::upToDate:
        return QCoreApplication::translate("SettingsRules", "You’re on the latest version (v%1)").arg(state.version);
    case UpdateState::Kind::downloading:
        return QCoreApplication::translate("SettingsRules", "Downloading v%1…").arg(state.version);
    case UpdateState::Kind::readyToRestart:
        return QCoreApplication::translate("SettingsRules", "v%1 is downloaded and ready to install")
            .arg(state.version);
    case UpdateState::Kind::failed:
        return state.message.text();
    }
    return {};
}

bool deletionPhraseMatches(const QString& typed)
{
    // Only the typed side is lowered, so deletionPhrase itself has to be in lower case.
    return text::trimmed(typed).toLower() == deletionPhrase;
}

QString filteredCode(const QString& typed)
{
    // Digits of any script are kept as the ASCII digits the service issued.
    QString out;
    for (const QChar c : text::asciiDigits(typed)) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            out.append(c);
        // Further digits are dropped: "12 34-567" gives "123456".
        if (out.size() == 6)
            break;
    }
    return out;
}

bool isCompleteCode(const QString& code)
{
    // Counts characters without checking that they are digits, so it relies on filteredCode having
    // run first.
    return text::trimmed(code).size() == 6;
}

int shownReminderHour(const std::optional<qint64>& stored)
{
    return stored ? clampedReminderHour(*stored) : reminderDefaultHour;
}

int clampedReminderHour(qint64 hour)
{
    // Clamped while still 64 bits wide, so a huge stored value lands on the latest hour instead of
    // being cut off by int.
    return int(std::clamp<qint64>(hour, reminderEarliestHour, reminderLatestHour));
}

} // namespace kavori::settingsRules
