// Insights: the focus figures of the progress screens in the caller's time zone — today's
// minutes, the streak, a year of heatmap and a focus score for the last seven days.
#include "FocusFigures.h"
#include "service/host/Routes.h"
#include "service/host/ServiceContext.h"
#include "service/host/SignedInRoute.h"
#include "service/http/EntityTag.h"
#include "service/http/Http.h"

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

constexpr int heatmapDays = 365;
// Seven days at this many minutes a day score 100.
constexpr qint64 scoreMinutesPerDay = 60;

} // namespace

void installInsightsRoutes(QHttpServer& server, ServiceContext& ctx)
{
    routeSignedIn(server, ctx, QStringLiteral("/api/insights"), Method::Get,
        [&ctx](const Caller& caller, const QHttpServerRequest& request) {
            const std::optional<QTimeZone> zone = requestedZone(request);
            if (!zone)
                return http::error(Status::BadRequest, QStringLiteral("Unknown time zone."));
            const FocusFigures figures = FocusFigures::read(ctx, caller.userId, *zone, heatmapDays);
            qint64 week = 0;
            for (int i = 0; i < 7; ++i)
                week += figures.minutes.value(figures.today.addDays(-i));
            const qint64 score = std::min<qint64>(100, week * 100 / (7 * scoreMinutesPerDay));
            return EntityTag::replyByContent(request, caller.userId, QByteArrayView("insights"),
                QJsonObject { { QStringLiteral("focusToday"), figures.minutes.value(figures.today) },
                    { QStringLiteral("heatmap"), figures.heatmap }, { QStringLiteral("streak"), figures.streak },
                    { QStringLiteral("focusScore"), score },
                    { QStringLiteral("streakFreezes"),
                        QJsonObject { { QStringLiteral("balance"), figures.freezeBalance } } },
                    { QStringLiteral("timezone"), QString::fromUtf8(zone->id()) } });
        });
}

} // namespace kavori::service
