#pragma once

#include <QIODevice>

// Stands for the workspace's save file and counts what goes through it to its target.
class CountingDevice final : public QIODevice {
public:
    qint64 written = 0;
    QIODevice* target = nullptr;

    CountingDevice() { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        const qint64 n = target->write(data, size);
        if (n > 0)
            written += n;
        return n;
    }
};
