#pragma once

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <memory>

// A network access manager that counts the body bytes every request sends and every reply brings.
class CountingNetwork final : public QNetworkAccessManager {
public:
    qint64 sent = 0;
    qint64 received = 0;
    int requests = 0;

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* outgoingData) override
    {
        ++requests;
        if (outgoingData)
            sent += outgoingData->size();
        QNetworkReply* reply = QNetworkAccessManager::createRequest(op, request, outgoingData);
        auto last = std::make_shared<qint64>(0);
        connect(reply, &QNetworkReply::downloadProgress, this, [this, last](qint64 got, qint64) {
            received += got - *last;
            *last = got;
        });
        return reply;
    }
};
