// The shared focus timer: PUT stores a device's state (unless another device changed the timer
// later than the state's own change), stamped after the state it replaces, GET returns it, and
// the event stream sends
// every change to each connected device of the account as one "data:" line of JSON, the sending
// device's own change included (it carries that device's id, so the device can skip it).
#include "core/kit/Clock.h"
#include "service/host/Routes.h"
#include "service/host/ServiceContext.h"
#include "service/host/SignedInRoute.h"
#include "service/host/UserDocuments.h"
#include "service/http/Http.h"

#include <QElapsedTimer>
#include <QHttpServer>
#include <QHttpServerResponder>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <list>
#include <memory>
#include <utility>
#include <vector>

namespace kavori::service {

namespace {

using Status = QHttpServerResponse::StatusCode;
using Method = QHttpServerRequest::Method;

const QString runtimeKind = QStringLiteral("runtime");
constexpr int keepAliveMs = 15000;

// A reader that has not yet taken this much of what was sent to it is behind: rather than the
// service holding every update for it, only the latest waits until it has caught up (each update
// is the whole state, so the ones between are not missed). A reader behind this long is cut off.
constexpr qint64 mostHeldForAReader = 256 * 1024;
constexpr qint64 longestBehindMs = 30000;

// The open event streams, each of one signed-in session: a stream ends when its session does
// (signed out, removed as a device, every device signed out, account deleted). Lives as long as
// the server.
class RuntimeStreams final : public QObject {
public:
    RuntimeStreams(ServiceContext& ctx, QObject* parent)
        : QObject(parent)
        , m_ctx(ctx)
    {
        m_keepAlive.setInterval(keepAliveMs);
        m_keepAlive.setTimerType(Qt::CoarseTimer);
        // Also ends the streams of sessions that expired meanwhile.
        connect(&m_keepAlive, &QTimer::timeout, this, [this] {
            closeEnded();
            writeAll({}, QByteArrayLiteral(": keep-alive\n\n"), false);
        });
        m_ctx.accounts().whenSessionsEnd([self = QPointer<RuntimeStreams>(this)] {
            if (self)
                self->closeEnded();
        });
    }

    void open(const Caller& caller, QHttpServerResponder&& responder, const QByteArray& first)
    {
        auto stream = std::make_unique<Stream>(
            Stream { caller.userId, caller.sessionId, std::move(responder), nullptr, {}, QElapsedTimer() });
        stream->socket = stream->responder.socket();
        if (!stream->socket)
            return;
        stream->responder.writeStatusLine(QHttpServerResponder::StatusCode::Ok);
        stream->responder.writeHeaders(
            { { "Content-Type", "text/event-stream" }, { "Cache-Control", "no-store" }, { "Connection", "close" } });
        stream->responder.writeBody(first);
        QTcpSocket* socket = stream->socket;
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] { drop(socket); });
        connect(socket, &QIODevice::bytesWritten, this, [this, socket] { catchUp(socket); });
        if (auto* tls = qobject_cast<QSslSocket*>(socket))
            connect(tls, &QSslSocket::encryptedBytesWritten, this, [this, socket] { catchUp(socket); });
        m_streams.push_back(std::move(stream));
        if (!m_keepAlive.isActive())
            m_keepAlive.start();
    }

    // Sends the text to every stream of the account (of every account when userId is empty). A
    // state update waits, in place of any before it, for a reader that is behind.
    void writeAll(const QString& userId, const QByteArray& text, bool isState = true)
    {
        std::vector<QPointer<QTcpSocket>> cut; // cut once out of the list: cutting tells drop() at once
        for (auto it = m_streams.begin(); it != m_streams.end();) {
            Stream& s = **it;
            if (!s.socket || s.socket->state() != QAbstractSocket::ConnectedState) {
                it = m_streams.erase(it);
                continue;
            }
            if (!userId.isEmpty() && s.userId != userId) {
                ++it;
                continue;
            }
            if (s.behind.isValid() && s.behind.hasExpired(longestBehindMs)) {
                cut.push_back(s.socket);
                it = m_streams.erase(it);
                continue;
            }
            if (held(*s.socket) > mostHeldForAReader) {
                if (!s.behind.isValid())
                    s.behind.start();
                if (isState)
                    s.waiting = text;
            } else {
                // Caught up: the newest state goes out, or the one that waited in place of a keep-alive.
                const QByteArray out = isState || s.waiting.isEmpty() ? text : s.waiting;
                s.waiting.clear();
                s.behind.invalidate();
                s.responder.writeBody(out);
            }
            ++it;
        }
        for (const QPointer<QTcpSocket>& socket : cut) {
            if (socket)
                socket->abort();
        }
        if (m_streams.empty())
            m_keepAlive.stop();
    }

    // Ends the streams whose session has ended.
    void closeEnded()
    {
        const qint64 now = m_ctx.now().toMSecsSinceEpoch();
        std::vector<QPointer<QTcpSocket>> ending;
        for (auto it = m_streams.begin(); it != m_streams.end();) {
            Stream& s = **it;
            if (s.socket
                && m_ctx.db()
                       .scalar(QStringLiteral("SELECT 1 FROM sessions WHERE id = ? AND expires_ms > ?"),
                           { s.sessionId, now })
                       .isValid()) {
                ++it;
                continue;
            }
            ending.push_back(s.socket);
            it = m_streams.erase(it);
        }
        endAll(ending);
        if (m_streams.empty())
            m_keepAlive.stop();
    }

    // Ends every stream (tests of reconnection).
    void closeAll()
    {
        std::vector<QPointer<QTcpSocket>> ending;
        for (auto& s : m_streams)
            ending.push_back(s->socket);
        m_streams.clear();
        m_keepAlive.stop();
        endAll(ending);
    }

private:
    struct Stream {
        QString userId;
        QString sessionId;
        QHttpServerResponder responder;
        QPointer<QTcpSocket> socket;
        QByteArray waiting; // the latest update, for a reader that is behind
        QElapsedTimer behind; // since when the reader is behind; invalid when it is not
    };

    // Once a reader that was behind has taken most of what it held, the latest update goes out.
    void catchUp(QTcpSocket* socket)
    {
        for (const std::unique_ptr<Stream>& s : m_streams) {
            if (s->socket != socket || !s->behind.isValid() || held(*socket) > mostHeldForAReader)
                continue;
            const QByteArray text = std::exchange(s->waiting, QByteArray());
            s->behind.invalidate();
            if (!text.isEmpty())
                s->responder.writeBody(text);
            return;
        }
    }

    static qint64 held(QTcpSocket& socket)
    {
        auto* tls = qobject_cast<QSslSocket*>(&socket);
        return socket.bytesToWrite() + (tls ? tls->encryptedBytesToWrite() : 0);
    }

    // A reader that keeps up hears the end; one that does not is cut off. Called with the streams
    // already out of the list, since a socket may report its end at once.
    static void endAll(const std::vector<QPointer<QTcpSocket>>& sockets)
    {
        for (const QPointer<QTcpSocket>& socket : sockets) {
            if (!socket)
                continue;
            if (held(*socket) > mostHeldForAReader)
                socket->abort();
            else
                socket->disconnectFromHost();
        }
    }

    void drop(QTcpSocket* socket)
    {
        m_streams.remove_if([socket](const std::unique_ptr<Stream>& s) { return s->socket == socket || !s->socket; });
    }

    ServiceContext& m_ctx;
    std::list<std::unique_ptr<Stream>> m_streams;
    QTimer m_keepAlive;
};

// No device has set the timer yet: a change of any device is later than this one.
QJsonObject idleState()
{
    return QJsonObject { { QStringLiteral("runtime"),
                             QJsonObject { { QStringLiteral("status"), QStringLiteral("idle") },
                                 { QStringLiteral("mode"), QStringLiteral("focus") },
                                 { QStringLiteral("targetMinutes"), 25 }, { QStringLiteral("breakMinutes"), 5 } } },
        { QStringLiteral("sync"), QJsonObject { { QStringLiteral("changedAtMs"), 0 } } } };
}

// When the stored state was changed on its device: the time the device gave, else its arrival.
double changedAt(const QJsonObject& state)
{
    const QJsonObject sync = state.value(QStringLiteral("sync")).toObject();
    const QJsonValue changed = sync.value(QStringLiteral("changedAtMs"));
    return changed.isDouble() ? changed.toDouble() : sync.value(QStringLiteral("updatedAtMs")).toDouble();
}

QJsonObject withServerTime(QJsonObject state, ServiceContext& ctx)
{
    state.insert(QStringLiteral("serverTimeMs"), double(ctx.now().toMSecsSinceEpoch()));
    return state;
}

QByteArray dataLine(const QJsonObject& state)
{
    return "data: " + QJsonDocument(state).toJson(QJsonDocument::Compact) + "\n\n";
}

} // namespace

void closeRuntimeStreams(QHttpServer& server)
{
    if (auto* streams = server.findChild<RuntimeStreams*>(QString(), Qt::FindDirectChildrenOnly))
        streams->closeAll();
}

void installRuntimeRoutes(QHttpServer& server, ServiceContext& ctx)
{
    userdocs::ensureTable(ctx);
    auto* streams = new RuntimeStreams(ctx, &server);

    routeSignedIn(server, ctx, QStringLiteral("/api/focus-runtime"), Method::Get, [&ctx](const Caller& caller) {
        return http::reply(withServerTime(userdocs::read(ctx, caller.userId, runtimeKind).value_or(idleState()), ctx));
    });

    routeSignedIn(server, ctx, QStringLiteral("/api/focus-runtime"), Method::Put,
        [&ctx, streams](const Caller& caller, const QJsonObject& body) {
            QString problem;
            const std::optional<QString> deviceId = http::text(body, QStringLiteral("deviceId"), problem, 100);
            const QJsonValue runtime = body.value(QStringLiteral("runtime"));
            const QJsonValue elapsed = body.value(QStringLiteral("elapsedMs"));
            if (!problem.isEmpty())
                return http::error(Status::BadRequest, problem);
            if (!runtime.isObject())
                return http::error(Status::BadRequest, QStringLiteral("“runtime” must be an object."));
            if (!elapsed.isUndefined() && !(elapsed.isDouble() && std::isfinite(elapsed.toDouble())))
                return http::error(Status::BadRequest, QStringLiteral("“elapsedMs” must be a number."));
            const QJsonValue changed = body.value(QStringLiteral("changedAtMs"));
            if (!changed.isUndefined() && !(changed.isDouble() && std::isfinite(changed.toDouble())))
                return http::error(Status::BadRequest, QStringLiteral("“changedAtMs” must be a number."));
            const double arrived = double(ctx.now().toMSecsSinceEpoch());
            // A state sent late (made offline) carries the time of its change; a clock that ran
            // ahead cannot place a change after its arrival. Without one the arrival stands.
            double changedAtMs = changed.isDouble() ? std::clamp(changed.toDouble(), 0.0, arrived) : arrived;
            const std::optional<QJsonObject> stored = userdocs::read(ctx, caller.userId, runtimeKind);
            if (stored) {
                const double storedAt = changedAt(*stored);
                // Another device changed the timer after this late change: the later change
                // stands, and the sender hears it in the answer. A state sent at once always
                // stands: it is the newest.
                if (changed.isDouble() && storedAt > changedAtMs
                    && stored->value(QStringLiteral("sync")).toObject().value(QStringLiteral("deviceId")).toString()
                        != deviceId.value_or(QString()))
                    return http::reply(withServerTime(*stored, ctx));
                // Each state is stamped after the one it replaces, also within one millisecond, so
                // every device orders the account's states the same way the service took them.
                changedAtMs = std::max(changedAtMs, storedAt + 1);
            }
            const QJsonObject state { { QStringLiteral("runtime"), runtime },
                { QStringLiteral("sync"),
                    QJsonObject { { QStringLiteral("deviceId"), deviceId.value_or(QString()) },
                        { QStringLiteral("updatedAtMs"), arrived }, { QStringLiteral("changedAtMs"), changedAtMs },
                        { QStringLiteral("elapsedMs"), std::max(0.0, elapsed.toDouble()) } } } };
            if (!userdocs::write(ctx, caller.userId, runtimeKind, state))
                return http::error(Status::InternalServerError, QStringLiteral("Couldn’t save the timer right now."));
            const QJsonObject sent = withServerTime(state, ctx);
            streams->writeAll(caller.userId, dataLine(sent));
            return http::reply(sent);
        });

    server.route(QStringLiteral("/api/focus-runtime/stream"), Method::Get,
        [&ctx, streams](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
            const std::optional<Caller> caller = ctx.caller(request);
            if (!caller) {
                ctx.unauthorised().write(std::move(responder));
                return;
            }
            // The current state first, so a device that connects late is in step at once.
            const QJsonObject state
                = withServerTime(userdocs::read(ctx, caller->userId, runtimeKind).value_or(idleState()), ctx);
            streams->open(*caller, std::move(responder), ": connected\n\n" + dataLine(state));
        });
}

} // namespace kavori::service
