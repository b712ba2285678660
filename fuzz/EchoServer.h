#pragma once

#include <QAbstractHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QList>
#include <QUrl>

namespace kavori::fuzz {

// An HTTP server that answers every request it reads with its number, and keeps what it read: the
// reader of Qt's HTTP server, as the service's routes meet it.
class EchoServer final : public QAbstractHttpServer {
public:
    struct Seen {
        QHttpServerRequest::Method method;
        QUrl url;
        QList<QPair<QByteArray, QByteArray>> fields;
        QByteArray body;
    };
    QList<Seen> seen;

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override
    {
        seen.append({ request.method(), request.url(), request.headers(), request.body() });
        makeResponder(request, socket)
            .write(
                QByteArray::number(seen.size()), QByteArrayLiteral("text/plain"), QHttpServerResponder::StatusCode::Ok);
        return true;
    }
    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override { }
};

} // namespace kavori::fuzz
