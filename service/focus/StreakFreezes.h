#pragma once

#include "service/host/ServiceContext.h"

#include <QDate>
#include <QSet>
#include <QString>
#include <QTimeZone>

namespace kavori::service {

// Streak freezes: every account may spend a few each calendar month (UTC); a freeze covers the
// day before the one it is spent on, in the caller's time zone, so a streak runs on over that
// day without adding to it.
struct StreakFreezes {
    static constexpr int perMonth = 2;

    // The freezes left to spend this month.
    static int balance(ServiceContext& ctx, const QString& userId);
    // The days covered by a freeze.
    static QSet<QDate> coveredDays(ServiceContext& ctx, const QString& userId);

    enum class Outcome { spent, noneLeft, alreadyCovered, failed };
    // Spends one freeze on the day before today in `zone`; `covered` names that day.
    static Outcome spend(ServiceContext& ctx, const QString& userId, const QTimeZone& zone, QDate* covered);
};

} // namespace kavori::service
