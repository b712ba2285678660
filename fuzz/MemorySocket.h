#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QTcpSocket>
#include <memory>

namespace kavori::fuzz {

// A caller's connection held in memory: what it is given arrives as if from the network, and what
// is written to it, and how it was closed, is kept in a record that outlives it.
class MemorySocket final : public QTcpSocket {
public:
    struct Record {
        QByteArray sent;
        bool closed = false; // in the ordinary way, once what was written has gone
        bool aborted = false;
    };

    explicit MemorySocket(std::shared_ptr<Record> record)
        : m_record(std::move(record))
    {
        setPeerAddress(QHostAddress(QHostAddress::LocalHost));
        setSocketState(QAbstractSocket::ConnectedState);
        QIODevice::open(QIODevice::ReadWrite);
    }
    ~MemorySocket() override { setSocketState(QAbstractSocket::UnconnectedState); }

    void receive(QByteArrayView bytes)
    {
        if (state() != QAbstractSocket::ConnectedState)
            return;
        m_in.append(bytes);
        Q_EMIT readyRead();
    }

    qint64 bytesAvailable() const override { return QIODevice::bytesAvailable() + m_in.size(); }
    qint64 bytesToWrite() const override { return 0; }
    void close() override
    {
        if (state() == QAbstractSocket::ConnectedState) {
            m_record->aborted = true;
            end();
        }
    }
    void disconnectFromHost() override
    {
        if (state() == QAbstractSocket::ConnectedState) {
            m_record->closed = true;
            end();
        }
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 n = std::min<qint64>(maxSize, m_in.size());
        std::copy_n(m_in.constData(), n, data);
        m_in.remove(0, n);
        return n;
    }
    qint64 writeData(const char* data, qint64 size) override
    {
        if (state() != QAbstractSocket::ConnectedState)
            return -1;
        m_record->sent.append(data, size);
        // Taken at once, and told as a network connection tells it: on a later turn.
        QMetaObject::invokeMethod(
            this, [this, size] { Q_EMIT bytesWritten(size); }, Qt::QueuedConnection);
        return size;
    }

private:
    void end()
    {
        m_in.clear();
        setSocketState(QAbstractSocket::UnconnectedState);
        Q_EMIT disconnected();
    }

    std::shared_ptr<Record> m_record;
    QByteArray m_in;
};

} // namespace kavori::fuzz
