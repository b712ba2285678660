#pragma once

#include "ServiceContext.h"
#include "service/http/Http.h"

#include <QHttpServer>
#include <QJsonObject>
#include <type_traits>

namespace kavori::service {

// The handler of a signed-in route called with what it asks for: the caller, then the request
// and/or the body.
template <class Handler>
auto callSignedIn(
    const Handler& handler, const Caller& caller, const QHttpServerRequest& request, const QJsonObject& body)
{
    using Request = const QHttpServerRequest&;
    using Body = const QJsonObject&;
    if constexpr (std::is_invocable_v<const Handler&, const Caller&, Body>)
        return handler(caller, body);
    else if constexpr (std::is_invocable_v<const Handler&, const Caller&, Request, Body>)
        return handler(caller, request, body);
    else if constexpr (std::is_invocable_v<const Handler&, const Caller&, Request>)
        return handler(caller, request);
    else
        return handler(caller);
}

// Installs a route only a signed-in caller may use; anyone else gets the 401 reply. The handler
// takes the caller, then the request and/or the body when it asks for them: a handler that takes
// the body gets the 400 reply for a body that is not a JSON object before it runs. A handler may
// answer with an http::Reply, whose large JSON goes out a piece at a time.
template <class Handler>
void routeSignedIn(
    QHttpServer& server, ServiceContext& ctx, const QString& path, QHttpServerRequest::Method method, Handler handler)
{
    using Request = const QHttpServerRequest&;
    using Body = const QJsonObject&;
    constexpr bool takesBody = std::is_invocable_v<const Handler&, const Caller&,
                                   Body> || std::is_invocable_v<const Handler&, const Caller&, Request, Body>;
    using Result = decltype(callSignedIn(
        std::declval<const Handler&>(), std::declval<const Caller&>(), std::declval<Request>(), std::declval<Body>()));
    auto answer = [&ctx, handler = std::move(handler)](Request request) -> Result {
        const std::optional<Caller> caller = ctx.caller(request);
        if (!caller)
            return ctx.unauthorised();
        QJsonObject body;
        if constexpr (takesBody) {
            if (auto refused = http::readObject(request, body))
                return std::move(*refused);
        }
        return callSignedIn(handler, *caller, request, body);
    };
    if constexpr (std::is_same_v<Result, QHttpServerResponse>) {
        server.route(path, method, std::move(answer));
    } else {
        server.route(path, method, [answer = std::move(answer)](Request request, QHttpServerResponder&& responder) {
            http::send(answer(request), std::move(responder));
        });
    }
}

} // namespace kavori::service
