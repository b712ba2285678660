#pragma once

#include "core/kit/Json.h"

#include <QString>
#include <array>
#include <optional>

namespace kavori {

// The cards of the Today rail. The raw value (the case name) is the card's identity and the
// text stored in the workspace file.
enum class TodayCardKind {
    upNext,
    thisWeek,
    comingUp,
    habits,
    countdown,
    noteToSelf,
    notebook,
    subjects,
    brainDump,
    weeklyReview,
};

namespace todaycard {

// Every card, in declaration order.
inline constexpr std::array<TodayCardKind, 10> allCases = {
    TodayCardKind::upNext,
    TodayCardKind::thisWeek,
    TodayCardKind::comingUp,
    TodayCardKind::habits,
    TodayCardKind::countdown,
    TodayCardKind::noteToSelf,
    TodayCardKind::notebook,
    TodayCardKind::subjects,
    TodayCardKind::brainDump,
    TodayCardKind::weeklyReview,
};

// The rail of a user who never arranged it.
inline constexpr std::array<TodayCardKind, 5> defaultOrder = {
    TodayCardKind::upNext,
    TodayCardKind::thisWeek,
    TodayCardKind::countdown,
    TodayCardKind::habits,
    TodayCardKind::noteToSelf,
};

QString rawValue(TodayCardKind card);
// Exact, case-sensitive match of a raw value; anything else gives no card.
std::optional<TodayCardKind> fromRawValue(QStringView text);
QString title(TodayCardKind card);
// Symbol name of the card's icon.
QString icon(TodayCardKind card);

} // namespace todaycard

bool readJson(const QJsonValue& v, TodayCardKind& out, json::ReadContext& ctx);
void writeJson(json::Writer& w, TodayCardKind card);

} // namespace kavori
