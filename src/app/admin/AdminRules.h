#pragma once

#include "app/ui/Colors.h"
#include "app/ui/KavoriAccent.h"
#include "core/cloud/AdminSnapshot.h"
#include "core/cloud/SystemStatusSnapshot.h"

#include <QString>
#include <optional>
#include <vector>

// The administrator dashboard's rules, free of widgets: status words and colours, the metric
// cards, the live entry kinds, the people table cells and the running section's status.
namespace kavori::adminRules {

// The fixed status colours; they never follow the user's accent.
QColor statusGreen(ColorScheme scheme);
QColor statusAmber(ColorScheme scheme);
QColor statusRed(ColorScheme scheme);
// The writing entries' blue: the ocean accent's values, fixed.
QColor writingBlue(ColorScheme scheme);

// Green for "operational", "ok", "healthy"; amber for "degraded", "minor", "partial"; red for
// anything else. Lower-cased, not trimmed.
QColor statusColor(const QString& word, ColorScheme scheme);
// First letter of each space-separated word upper case, the rest lower case, whatever the locale.
QString capitalized(const QString& word);

// What colours a metric card's icon.
enum class Tint { accent, inkSoft, green, amber, red };
QColor tintColor(Tint tint, KavoriAccent accent, ColorScheme scheme);

struct MetricCard {
    QString title;
    QString value;
    QString detail;
    QString icon;
    Tint tint = Tint::accent;
    bool operator==(const MetricCard&) const = default;
};
// The four cards of the Today tab, in order.
std::vector<MetricCard> metricCards(const AdminSnapshot& snapshot);

// The live entry kind's symbol and colour: timer, writing, anything else.
QString liveKindSymbol(const QString& kind);
QColor colorForLiveKind(const QString& kind, KavoriAccent accent, ColorScheme scheme);
// "3 active".
QString liveCountText(qsizetype count);

// People table cells.
QString userName(const AdminUserSummary& user);
bool isFreePlan(const QString& plan);
QString sessionsCell(qint64 sessions);
QString focusCell(qint64 minutes);
QString shownCountText(qsizetype count);

// The Running tab's status card.
struct RunningStatus {
    bool allClear = false;
    QString statusWord;
    QString title;
    QString subtitle;
    QString badge;
    bool operator==(const RunningStatus&) const = default;
};
// All clear only for a held health check that passed and the overall word "operational"; a
// health check that could not be read is never shown as passing.
RunningStatus runningStatus(
    const std::optional<AdminSnapshot>& snapshot, const std::optional<SystemStatusSnapshot>& status);

} // namespace kavori::adminRules
