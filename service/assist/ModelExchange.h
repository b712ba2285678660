#pragma once

#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <optional>

class QSslSocket;
class QTcpSocket;

namespace kavori::service {

// One request to the model endpoint and its answer, read on this thread from a connection of its
// own. The answer is read at most a small window ahead of what it has already counted, so a model
// that sends too much is cut off before the service holds much more than the cap: a network layer
// that reads ahead on a thread of its own could take in all the model sends before the cap is
// checked. Deletes itself once it has answered.
class ModelExchange final : public QObject {
public:
    // The answer's body on a 2xx answer within the cap and deadline; none otherwise.
    using Done = std::function<void(std::optional<QByteArray> body)>;

    // Ends, calling `done` with none, as soon as `caller` (the connection of the request it serves)
    // closes or goes: nobody is left to hear the answer, and the model's connection is freed.
    static void post(const QUrl& endpoint, const QByteArray& json, qint64 maxBytes, int deadlineMs, QObject* parent,
        QTcpSocket* caller, Done done);

private:
    ModelExchange(const QUrl& endpoint, qint64 maxBytes, QObject* parent, Done done);

    void send(const QByteArray& json);
    void readMore();
    // Reads what the head and body allow from `m_pending`; false when the answer is refused.
    bool readHead();
    bool readBody();
    bool keep(const QByteArray& bytes);
    void finish(std::optional<QByteArray> body);

    enum class Stage { Head, Sized, ChunkSize, ChunkData, ChunkEnd, UntilClose, Done };

    QUrl m_endpoint;
    qint64 m_maxBytes;
    Done m_done;
    QSslSocket* m_socket;
    QTimer m_deadline;
    Stage m_stage = Stage::Head;
    QByteArray m_pending;
    QByteArray m_body;
    qint64 m_left = 0;
    int m_status = 0;
};

} // namespace kavori::service
