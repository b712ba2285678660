#pragma once

#include "Http.h"
#include "ServiceContext.h"

#include <QHttpServer>
#include <QJsonObject>
#include <type_traits>

namespace kavori::service {

// Installs a route only a signed-in caller may use; anyone else gets the 401 reply. The handler
// takes the caller, then the request and/or the body when it asks for them: a handler that takes
// the body gets the 400 reply for a body that is not a JSON object before it runs.
template <class Handler>
void routeSignedIn(
    QHttpServer& server, ServiceContext& ctx, const QString& path, QHttpServerRequest::Method method, Handler handler)
{
    using Request = const QHttpServerRequest&;
    using Body = const QJsonObject&;
    constexpr bool takesBody = std::is_invocable_v<const Handler&, const Caller&, Body>
        || std::is_invocable_v<const Handler&, const Caller&, Request, Body>;
    server.route(path, method, [&ctx, handler = std::move(handler)](Request request) -> QHttpServerResponse {
        const std::optional<Caller> caller = ctx.caller(request);
        if (!caller)
            return ctx.unauthorised();
        if constexpr (takesBody) {
            QJsonObject body;
            if (auto refused = http::readObject(request, body))
                return std::move(*refused);
            if constexpr (std::is_invocable_v<const Handler&, const Caller&, Body>)
                return handler(*caller, body);
            else
                return handler(*caller, request, body);
        } else if constexpr (std::is_invocable_v<const Handler&, const Caller&, Request>) {
            return handler(*caller, request);
        } else {
            return handler(*caller);
        }
    });
}

} // namespace kavori::service
