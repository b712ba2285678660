#pragma once

#include "InstanceChannel.h"

#include <QList>
#include <QUuid>

class QLocalServer;
class QLocalSocket;

namespace kavori {

// The instance channel over a local socket that only the same user can reach: it lives in the
// user's private runtime folder, is created with owner-only access, and the peer's user id is
// checked on every connection. One JSON line per connection, answered with "ok", or with
// "refused" when the line is malformed or longer than a request may be. A request whose identity
// was served lately is answered "ok" and not served again: its sender sent it once more because
// the answer was slow. A sending read after its sender stopped waiting for the answer is dropped
// unanswered and unserved.
class LocalInstanceChannel : public InstanceChannel {
    Q_OBJECT
public:
    // serverName: a socket path or name; the default is per user.
    explicit LocalInstanceChannel(QString serverName = defaultServerName(), QObject* parent = nullptr);
    ~LocalInstanceChannel() override;

    // <runtime folder>/kavori-instance, else a name carrying the user id.
    static QString defaultServerName();
    const QString& serverName() const { return m_serverName; }
    bool isListening() const;

    Handover forward(const InstanceRequest& request) override;
    bool listen() override;

    // How long a later start waits for the running one, and how long an idle connection may stay.
    static constexpr int forwardTimeoutMs = 1500;
    // How long before its sender stops waiting a sending is no longer served.
    static constexpr int answerMarginMs = 500;
    static constexpr int idleTimeoutMs = 3000;
    // How many served identities are remembered: far more than a start resends in its wait.
    static constexpr int servedIdsKept = 64;

private:
    void acceptConnections();
    void readFrom(QLocalSocket* socket);

    QString m_serverName;
    QLocalServer* m_server = nullptr;
    QList<QUuid> m_servedIds; // newest last
};

// Whether the process at the other end of a connected local socket runs as this user.
bool localPeerIsSameUser(qintptr socketDescriptor);

} // namespace kavori
