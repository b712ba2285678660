#pragma once

#include "AnswerFraming.h"

#include <QByteArray>
#include <QTcpSocket>
#include <functional>

namespace kavori::service {

// The connection as the HTTP server sees it: it reads only the requests the connection's guard has
// framed and written out in plain form, handed on one at a time, and what it writes goes straight
// to the caller's connection. Closing it closes that connection; once that has gone, this reports
// itself disconnected, so the server and the routes let go of it as of any socket.
class FramedSocket final : public QTcpSocket {
    Q_OBJECT
public:
    // What closing it does to the caller's connection: at once, or once what is written has gone.
    using Close = std::function<void(bool abort)>;

    FramedSocket(QTcpSocket* connection, Close close, QObject* parent = nullptr);
    ~FramedSocket() override;

    // Hands the plain bytes to the server to read.
    void deliver(const QByteArray& plain);
    // Bytes the server has written so far: an answer has begun once this changes.
    qint64 written() const { return m_written; }
    // Where the answers it writes end.
    AnswerFraming& answers() { return m_answers; }
    // The caller's connection has gone.
    void connectionClosed();
    // The guard answers the caller from now on: what the server writes goes nowhere.
    void seal() { m_sealed = true; }

    qint64 bytesAvailable() const override;
    // What the caller's connection still holds to send, plain and encrypted.
    qint64 bytesToWrite() const override;
    void close() override;
    void disconnectFromHost() override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    QTcpSocket* m_connection;
    Close m_close;
    QByteArray m_unread;
    qint64 m_readAt = 0; // in m_unread: what is before has been read
    qint64 m_written = 0;
    AnswerFraming m_answers;
    bool m_sealed = false;
};

} // namespace kavori::service
