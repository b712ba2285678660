#pragma once

#include <QString>

namespace kavori {

// One day of the weekly review.
struct WeeklyReviewDay {
    QString dayKey;
    QString label; // English weekday abbreviation: Mon … Sun
    qint64 minutes = 0;
    bool isToday = false;

    bool operator==(const WeeklyReviewDay&) const = default;
};

} // namespace kavori
