#pragma once

#include "service/host/ServiceContext.h"

#include <QDate>
#include <QHttpServerRequest>
#include <QJsonArray>
#include <QMap>
#include <QTimeZone>
#include <optional>

namespace kavori::service {

// A user's finished focus minutes per day in one time zone, as the statistics and insights
// endpoints report them.
struct FocusFigures {
    QDate today;
    QMap<QDate, qint64> minutes; // days with focus, over the last `days` days
    QJsonArray heatmap; // {"date", "minutes"} per day with focus, oldest first
    int streak = 0; // days with focus in a row, reaching today or yesterday
                    // (a day covered by a streak freeze keeps the run going)
    int freezeBalance = 0; // streak freezes left to spend

    static FocusFigures read(ServiceContext& ctx, const QString& userId, const QTimeZone& zone, int days);
};

// The "timezone" query item of a request (UTC when absent); no value when it names no zone.
std::optional<QTimeZone> requestedZone(const QHttpServerRequest& request);

} // namespace kavori::service
