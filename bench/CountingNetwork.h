#pragma once

#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <memory>

// A network access manager that counts the body bytes every request sends and every reply brings,
// and per route (method and path, without the query) also the header bytes: the request line and
// the headers the client set (Qt adds Host, Connection and the like, about 100 bytes more), and
// the reply's status line and headers.
class CountingNetwork final : public QNetworkAccessManager {
public:
    qint64 sent = 0;
    qint64 received = 0;
    int requests = 0;

    struct Route {
        int requests = 0;
        qint64 bodySent = 0;
        qint64 headersSent = 0;
        qint64 bodyReceived = 0;
        qint64 headersReceived = 0;
        QMap<int, int> statuses;
    };
    QMap<QByteArray, Route> routes;

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* outgoingData) override
    {
        ++requests;
        const QByteArray method = op == CustomOperation
            ? request.attribute(QNetworkRequest::CustomVerbAttribute).toByteArray()
            : op == GetOperation    ? QByteArray("GET")
            : op == PutOperation    ? QByteArray("PUT")
            : op == PostOperation   ? QByteArray("POST")
            : op == DeleteOperation ? QByteArray("DELETE")
                                    : QByteArray("HEAD");
        const QByteArray path = request.url().path(QUrl::FullyEncoded).toUtf8();
        const QByteArray key = method + ' ' + path;
        Route& route = routes[key];
        ++route.requests;
        // "METHOD target HTTP/1.1\r\n", each "Name: value\r\n", the closing "\r\n".
        route.headersSent += method.size() + 1
            + request.url().toString(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::FullyEncoded).size() + 11 + 2;
        for (const QByteArray& name : request.rawHeaderList())
            route.headersSent += name.size() + 2 + request.rawHeader(name).size() + 2;
        if (outgoingData) {
            sent += outgoingData->size();
            route.bodySent += outgoingData->size();
        }
        QNetworkReply* reply = QNetworkAccessManager::createRequest(op, request, outgoingData);
        auto last = std::make_shared<qint64>(0);
        connect(reply, &QNetworkReply::downloadProgress, this, [this, last, key](qint64 got, qint64) {
            received += got - *last;
            routes[key].bodyReceived += got - *last;
            *last = got;
        });
        connect(reply, &QNetworkReply::finished, this, [this, reply, key] {
            Route& r = routes[key];
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            ++r.statuses[status];
            if (status == 0)
                return;
            r.headersReceived
                += 9 + 4 + reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray().size() + 2 + 2;
            for (const QNetworkReply::RawHeaderPair& pair : reply->rawHeaderPairs())
                r.headersReceived += pair.first.size() + 2 + pair.second.size() + 2;
        });
        return reply;
    }
};
