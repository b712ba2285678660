#pragma once

#include "AddressThrottle.h"
#include "service/host/ServiceContext.h"
#include "service/http/Http.h"

#include <QHttpServer>
#include <QJsonObject>
#include <memory>

namespace kavori::service {

// Installs a POST route anyone may call that creates something, held to `allowed` requests per
// client address within the window: past it the caller gets the 429 reply. The handler runs on
// a counted request with its body, read as a JSON object (the 400 reply when it is not one).
template <class Handler>
void routeThrottledByAddress(
    QHttpServer& server, ServiceContext& ctx, const QString& path, int allowed, qint64 windowMs, Handler handler)
{
    auto throttle = std::make_shared<AddressThrottle>(allowed, windowMs);
    server.route(path, QHttpServerRequest::Method::Post,
        [&ctx, throttle, handler = std::move(handler)](const QHttpServerRequest& request) -> QHttpServerResponse {
            if (!throttle->admit(request.remoteAddress(), ctx.now().toMSecsSinceEpoch()))
                return http::error(QHttpServerResponse::StatusCode::TooManyRequests,
                    QStringLiteral("Too many attempts. Please wait before trying again."));
            QJsonObject body;
            if (auto refused = http::readObject(request, body))
                return std::move(*refused);
            return handler(body);
        });
}

} // namespace kavori::service
