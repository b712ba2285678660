#pragma once

#include <QByteArrayView>
#include <QtGlobal>

class QHttpServer;

// Each endpoint group installs its routes from its own file.
namespace kavori::service {

class ServiceContext;

void installAuthRoutes(QHttpServer& server, ServiceContext& ctx); // AuthRoutes.cpp
void installDiscordRoutes(QHttpServer& server, ServiceContext& ctx); // DiscordRoutes.cpp
void installAccountRoutes(QHttpServer& server, ServiceContext& ctx); // AccountRoutes.cpp
void installTaskRoutes(QHttpServer& server, ServiceContext& ctx); // TaskRoutes.cpp
void installFocusSessionRoutes(QHttpServer& server, ServiceContext& ctx); // FocusSessionRoutes.cpp
void installRuntimeRoutes(QHttpServer& server, ServiceContext& ctx); // RuntimeRoutes.cpp
// Ends every open timer event stream (tests of reconnection).
void closeRuntimeStreams(QHttpServer& server); // RuntimeRoutes.cpp
void installNotesRoutes(QHttpServer& server, ServiceContext& ctx); // NotesRoutes.cpp
// The most request body the route of this method and target takes, told from the request's head:
// a notebook save takes a notebook, every other route a small JSON body or form.
qint64 largestRequestBody(QByteArrayView method, QByteArrayView target); // NotesRoutes.cpp
void installHubRoutes(QHttpServer& server, ServiceContext& ctx); // HubRoutes.cpp
void installInsightsRoutes(QHttpServer& server, ServiceContext& ctx); // InsightsRoutes.cpp
void installWebPageRoutes(QHttpServer& server, ServiceContext& ctx); // WebPageRoutes.cpp
void installStreakRoutes(QHttpServer& server, ServiceContext& ctx); // StreakRoutes.cpp
void installAdminRoutes(QHttpServer& server, ServiceContext& ctx); // AdminRoutes.cpp
// Two-step sign-in settings, account deletion, storage usage and the status page.
void installSettingsRoutes(QHttpServer& server, ServiceContext& ctx); // SettingsRoutes.cpp
// Page history, reading places, revoking share links and the web page a share link opens.
void installNotesShareRoutes(QHttpServer& server, ServiceContext& ctx); // NotesShareRoutes.cpp
// The user's calendar of focus blocks.
void installCalendarRoutes(QHttpServer& server, ServiceContext& ctx); // CalendarRoutes.cpp

} // namespace kavori::service
