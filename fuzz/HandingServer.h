#pragma once

#include <QTcpServer>

namespace kavori::fuzz {

// A listener that listens on nothing: it hands the HTTP server bound to it the sockets it is given.
class HandingServer final : public QTcpServer {
public:
    void hand(QTcpSocket* socket) { addPendingConnection(socket); }
};

} // namespace kavori::fuzz
