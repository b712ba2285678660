#pragma once

#include <QTcpServer>
#include <QUrl>
#include <functional>

class QTcpSocket;

namespace kavori::test {

// A model server on loopback (plain HTTP) that writes its answers by hand, for answers no
// well-behaved server gives: endless, dripping, without a length. `answer` is handed each
// connection's socket once, when its request has arrived, and writes to it as it likes.
class RawModelServer {
public:
    explicit RawModelServer(std::function<void(QTcpSocket*)> answer);

    // The chat-completions address the service is pointed at.
    QUrl url() const;

private:
    std::function<void(QTcpSocket*)> m_answer;
    QTcpServer m_server;
};

} // namespace kavori::test
