#pragma once

#include <QBuffer>

namespace kavori::test {

// A writable device that accepts the first N bytes and then fails every write, like a disk
// that fills up mid-write.
class FailingDevice final : public QIODevice {
public:
    explicit FailingDevice(qint64 failAfter, QObject* parent = nullptr);
    QByteArray written() const { return m_data; }
    // The reason a failed write gives, as a system error text would.
    void setFailureText(const QString& text) { m_failureText = text; }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 len) override;

private:
    qint64 m_failAfter;
    QByteArray m_data;
    QString m_failureText = QStringLiteral("No space left on device");
};

} // namespace kavori::test
