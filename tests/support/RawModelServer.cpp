/*
 * Listens on a free loopback port and gives each connection to the test's function when its first
 * bytes arrive.
 */
#include "RawModelServer.h"

#include <QTcpSocket>

namespace kavori::test {

RawModelServer::RawModelServer(std::function<void(QTcpSocket*)> answer)
    : m_answer(std::move(answer))
{
    m_server.listen(QHostAddress::LocalHost);
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                socket->readAll();
                // A request may come in several pieces, each with its own readyRead. The mark is
                // set before m_answer runs, so later bytes start no second answer.
                if (socket->property("answering").toBool())
                    return;
                socket->setProperty("answering", true);
                m_answer(socket);
            });
        }
    });
}

QUrl RawModelServer::url() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/v1/chat/completions").arg(m_server.serverPort()));
}

} // namespace kavori::test
