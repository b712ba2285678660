#include "FramedSocket.h"

#include <QSslSocket>
#include <algorithm>
#include <cstring>

namespace kavori::service {

FramedSocket::FramedSocket(QTcpSocket* connection, Close close, QObject* parent)
    : QTcpSocket(parent)
    , m_connection(connection)
    , m_close(std::move(close))
{
    setPeerAddress(connection->peerAddress());
    setPeerPort(connection->peerPort());
    setLocalAddress(connection->localAddress());
    setLocalPort(connection->localPort());
    setSocketState(QAbstractSocket::ConnectedState);
    QIODevice::open(QIODevice::ReadWrite);
    // The routes pace what they write by this, whether the plain or the encrypted side has moved.
    connect(connection, &QIODevice::bytesWritten, this, [this](qint64 bytes) { Q_EMIT bytesWritten(bytes); });
    if (auto* tls = qobject_cast<QSslSocket*>(connection))
        connect(tls, &QSslSocket::encryptedBytesWritten, this, [this](qint64 bytes) { Q_EMIT bytesWritten(bytes); });
}

FramedSocket::~FramedSocket()
{
    // Gone without a word: its base would otherwise report a disconnection from a half-destroyed
    // object.
    setSocketState(QAbstractSocket::UnconnectedState);
}

void FramedSocket::deliver(const QByteArray& plain)
{
    if (state() != QAbstractSocket::ConnectedState || plain.isEmpty())
        return;
    m_unread.append(plain);
    Q_EMIT readyRead();
}

void FramedSocket::connectionClosed()
{
    if (state() == QAbstractSocket::UnconnectedState)
        return;
    m_unread = QByteArray();
    m_readAt = 0;
    setSocketState(QAbstractSocket::UnconnectedState);
    Q_EMIT stateChanged(QAbstractSocket::UnconnectedState);
    Q_EMIT disconnected();
}

qint64 FramedSocket::bytesAvailable() const
{
    return QIODevice::bytesAvailable() + m_unread.size() - m_readAt;
}

qint64 FramedSocket::bytesToWrite() const
{
    const auto* tls = qobject_cast<const QSslSocket*>(m_connection);
    return m_connection->bytesToWrite() + (tls ? tls->encryptedBytesToWrite() : 0);
}

void FramedSocket::close()
{
    // Reached from abort() as well: the caller's connection goes at once.
    if (state() != QAbstractSocket::UnconnectedState)
        m_close(true);
}

void FramedSocket::disconnectFromHost()
{
    if (state() != QAbstractSocket::UnconnectedState)
        m_close(false);
}

qint64 FramedSocket::readData(char* data, qint64 maxSize)
{
    // Read from where the last read ended, and let go once all is read: a body handed over whole
    // is read a piece at a time, and taking each piece off its front would copy the rest each time.
    const qint64 n = std::min<qint64>(maxSize, m_unread.size() - m_readAt);
    if (n > 0) {
        std::memcpy(data, m_unread.constData() + m_readAt, size_t(n));
        m_readAt += n;
    }
    if (m_readAt == m_unread.size()) {
        m_unread = QByteArray();
        m_readAt = 0;
    }
    return n;
}

qint64 FramedSocket::writeData(const char* data, qint64 size)
{
    if (state() != QAbstractSocket::ConnectedState || m_sealed)
        return -1;
    const qint64 n = m_connection->write(data, size);
    if (n > 0) {
        m_written += n;
        m_answers.take(QByteArrayView(data, n));
    }
    return n;
}

} // namespace kavori::service
