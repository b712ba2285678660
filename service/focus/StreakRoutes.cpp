// Streak freezes: spending one protects yesterday in the caller's time zone (the zone the
// signed-in device reported, else UTC). The balance travels with the focus statistics.
#include "StreakFreezes.h"
#include "service/host/Routes.h"
#include "service/host/ServiceContext.h"
#include "service/host/SignedInRoute.h"
#include "service/http/Http.h"

#include <QHttpServer>
#include <QJsonObject>
#include <QTimeZone>

namespace kavori::service {

namespace {

using Status = QHttpServerResponse::StatusCode;
using Method = QHttpServerRequest::Method;

// The zone belongs to the session, not the account, so two devices of one account may protect
// different days at the same moment. A missing row or a NULL reads as an empty name.
QTimeZone sessionZone(ServiceContext& ctx, const Caller& caller)
{
    const QString name
        = ctx.db()
              .scalar(QStringLiteral("SELECT time_zone FROM sessions WHERE id = ?"), { caller.sessionId })
              .toString();
    const QTimeZone zone(name.toUtf8());
    // A name Qt does not know gives an invalid zone; UTC takes its place, so spend() gets a zone
    // it can convert to.
    return !name.isEmpty() && zone.isValid() ? zone : QTimeZone::utc();
}

} // namespace

// Only a spent freeze leaves the switch; the other outcomes return their error there.
void installStreakRoutes(QHttpServer& server, ServiceContext& ctx)
{
    routeSignedIn(server, ctx, QStringLiteral("/api/account/streak/freeze"), Method::Post,
        [&ctx](const Caller& caller, const QJsonObject&) {
            // Set by spend() before it opens its transaction, though only the success answer reads
            // it.
            QDate day;
            switch (StreakFreezes::spend(ctx, caller.userId, sessionZone(ctx, caller), &day)) {
            case StreakFreezes::Outcome::noneLeft:
                return http::error(Status::BadRequest, QStringLiteral("No streak freezes left this month."));
            case StreakFreezes::Outcome::alreadyCovered:
                return http::error(Status::Conflict, QStringLiteral("Yesterday is already protected by a freeze."));
            case StreakFreezes::Outcome::failed:
                return http::error(Status::InternalServerError, QStringLiteral("Couldn’t save the streak freeze."));
            case StreakFreezes::Outcome::spent:
                break;
            }
            // Counted again after the commit, so this freeze is already taken off: the first of
            // two in a month answers 1.
            return http::reply(QJsonObject { { QStringLiteral("protectedDay"), day.toString(Qt::ISODate) },
                { QStringLiteral("streakFreezes"),
                    QJsonObject { { QStringLiteral("balance"), StreakFreezes::balance(ctx, caller.userId) } } } });
        });
}

} // namespace kavori::service
