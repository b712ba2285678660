// The web pages the app opens in the browser ("/home" after a Discord sign-in, "/premium" for
// the plans). The local service has no web site: each answers with a short plain page saying so,
// instead of an error.
#include "service/host/Routes.h"
#include "service/host/ServiceContext.h"

#include <QHttpServer>

namespace kavori::service {

namespace {

QByteArray page(const QString& title, const QString& text)
{
    // Fixed texts only: nothing from the request is echoed into the page.
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>%1</title>"
                          "<meta name=\"viewport\" content=\"width=device-width\">"
                          "<style>body{font-family:sans-serif;max-width:36em;margin:4em auto;padding:0 1em;"
                          "color:#2c2a28;background:#f8f6f0}</style></head>\n"
                          "<body><h1>%1</h1><p>%2</p></body></html>\n")
        .arg(title, text)
        .toUtf8();
}

} // namespace

void installWebPageRoutes(QHttpServer& server, ServiceContext&)
{
    server.route(QStringLiteral("/home"), QHttpServerRequest::Method::Get, [] {
        return QHttpServerResponse(QByteArrayLiteral("text/html; charset=utf-8"),
            page(QStringLiteral("Kavori"),
                QStringLiteral("You are signed in. You can close this page and go back to the Kavori app.")));
    });
    server.route(QStringLiteral("/premium"), QHttpServerRequest::Method::Get, [] {
        return QHttpServerResponse(QByteArrayLiteral("text/html; charset=utf-8"),
            page(QStringLiteral("Kavori plans"),
                QStringLiteral("This local Kavori service has no paid plans: every feature is included.")));
    });
}

} // namespace kavori::service
