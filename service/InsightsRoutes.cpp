// Insights: the focus figures of the progress screens in the caller's time zone — today's
// minutes, the streak, a year of heatmap and a focus score for the last seven days.
#include "Http.h"
#include "Routes.h"
#include "ServiceContext.h"

#include <QHttpServer>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QSqlQuery>
#include <QTimeZone>
#include <algorithm>

namespace kavori::service {

namespace {

using Status = QHttpServerResponse::StatusCode;
using Method = QHttpServerRequest::Method;

// Also the longest streak that can be reported, since no older day is loaded.
constexpr int heatmapDays = 365;
// Seven days at this many minutes a day score 100.
constexpr qint64 scoreMinutesPerDay = 60;

} // namespace

void installInsightsRoutes(QHttpServer& server, ServiceContext& ctx)
{
    server.route(QStringLiteral("/api/insights"), Method::Get, [&ctx](const QHttpServerRequest& request) {
        const std::optional<Caller> caller = ctx.caller(request);
        if (!caller)
            return ctx.unauthorised();
        const QString zoneName = request.query().queryItemValue(QStringLiteral("timezone"), QUrl::FullyDecoded);
        // Without a timezone parameter the days are counted in UTC; a name Qt does not know gives
        // an invalid zone and a 400.
        const QTimeZone zone = zoneName.isEmpty() ? QTimeZone(QByteArrayLiteral("UTC")) : QTimeZone(zoneName.toUtf8());
        if (!zone.isValid())
            return http::error(Status::BadRequest, QStringLiteral("Unknown time zone."));
        const QDate today = ctx.now().toTimeZone(zone).date();
        // Goes back 364 days, so that today itself is the 365th.
        const QDate first = today.addDays(-(heatmapDays - 1));
        QMap<QDate, qint64> minutes;
        QSqlQuery q;
        // Starts a day early because local days can begin before the UTC date does: at UTC+14, the
        // first day begins at 10:00 UTC the day before. The loop drops whatever falls outside the
        // window.
        ctx.db().run(q,
            QStringLiteral("SELECT ended_ms, duration_minutes FROM focus_sessions WHERE user_id = ? AND ended_ms >= ? "
                           "AND abandoned = 0"),
            { caller->userId, QDateTime(first.addDays(-1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch() });
        while (q.next()) {
            // A session belongs wholly to the local day it ended on, even when it began before
            // midnight.
            const QDate day = QDateTime::fromMSecsSinceEpoch(q.value(0).toLongLong(), Qt::UTC).toTimeZone(zone).date();
            if (day >= first && day <= today)
                minutes[day] += q.value(1).toLongLong();
        }
        QJsonArray heatmap;
        // QMap iterates by date, oldest first; days without sessions are left out.
        for (auto it = minutes.cbegin(); it != minutes.cend(); ++it)
            heatmap.append(QJsonObject { { QStringLiteral("date"), it.key().toString(Qt::ISODate) },
                { QStringLiteral("minutes"), it.value() } });
        int streak = 0;
        // A day not yet started does not break the streak: with 0 minutes today, 30 yesterday and
        // 25 the day before, it is 2.
        QDate day = minutes.value(today) > 0 ? today : today.addDays(-1);
        // value() gives 0 for a missing day without adding it, which ends the loop.
        while (minutes.value(day) > 0) {
            ++streak;
            day = day.addDays(-1);
        }
        qint64 week = 0;
        for (int i = 0; i < 7; ++i)
            week += minutes.value(today.addDays(-i));
        // The full score takes 420 minutes over the week: 210 give 50, and 600 are capped at 100.
        const qint64 score = std::min<qint64>(100, week * 100 / (7 * scoreMinutesPerDay));
        return http::reply(QJsonObject { { QStringLiteral("focusToday"), minutes.value(today) },
            { QStringLiteral("heatmap"), heatmap }, { QStringLiteral("streak"), streak },
            { QStringLiteral("focusScore"), score }, { QStringLiteral("timezone"), QString::fromUtf8(zone.id()) } });
    });
}

} // namespace kavori::service
