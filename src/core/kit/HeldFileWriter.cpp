#include "HeldFileWriter.h"

#include "AtomicFile.h"

#include <mutex>
#include <utility>

namespace kavori {

// What a write off the holding thread ended with, until the holding thread takes it.
struct HeldFileWriter::Done {
    std::mutex mutex;
    std::optional<std::optional<QString>> error; // set: a write ended and was not taken yet
    QByteArray bytes;
};

HeldFileWriter::HeldFileWriter(QString path, Clock& clock, std::chrono::milliseconds rest, Write write, QObject* parent)
    : QObject(parent)
    , m_path(std::move(path))
    , m_clock(clock)
    , m_rest(rest)
    , m_write(std::move(write))
    , m_done(std::make_shared<Done>())
{
    if (!m_write)
        m_write = [](const QString& path, const QByteArray& bytes) { return AtomicFile::write(path, { bytes }); };
    m_thread.setMaxThreadCount(1);
}

HeldFileWriter::~HeldFileWriter()
{
    // Whoever listened may be gone by now: an owner that wants the outcome finishes first.
    blockSignals(true);
    finish();
}

void HeldFileWriter::hold(QByteArray bytes)
{
    m_held = std::move(bytes);
    m_owed = false;
    cancelRest();
    m_resting = m_clock.schedule(m_rest, this, [this] {
        m_resting.reset();
        // A write under way starts this one as it ends.
        if (!m_writing)
            startWrite();
    });
}

void HeldFileWriter::release()
{
    cancelRest();
    if (!m_writing)
        startWrite();
    else
        m_owed = false; // written as soon as the write under way ends
}

void HeldFileWriter::finish()
{
    cancelRest();
    waitForWrite();
    if (!m_held)
        return;
    const QByteArray bytes = *std::exchange(m_held, std::nullopt);
    m_owed = false;
    report(m_write(m_path, bytes), bytes);
}

std::optional<QString> HeldFileWriter::writeNow(const QByteArray& bytes)
{
    cancelRest();
    waitForWrite();
    std::optional<QByteArray> replaced = std::exchange(m_held, std::nullopt);
    std::optional<QString> error = m_write(m_path, bytes);
    if (error && replaced) {
        m_held = std::move(replaced);
        m_owed = true;
    }
    return error;
}

void HeldFileWriter::startWrite()
{
    if (!m_held)
        return;
    m_writing = true;
    m_owed = false;
    QByteArray bytes = *std::exchange(m_held, std::nullopt);
    // This object outlives the write: it waits for it before it goes.
    m_thread.start([this, write = m_write, path = m_path, bytes = std::move(bytes), done = m_done] {
        std::optional<QString> error = write(path, bytes);
        {
            const std::lock_guard lock(done->mutex);
            done->error = std::move(error);
            done->bytes = bytes;
        }
        QMetaObject::invokeMethod(
            this, [this] { collect(true); }, Qt::QueuedConnection);
    });
}

void HeldFileWriter::collect(bool next)
{
    std::optional<std::optional<QString>> error;
    QByteArray bytes;
    {
        const std::lock_guard lock(m_done->mutex);
        error = std::exchange(m_done->error, std::nullopt);
        bytes = std::exchange(m_done->bytes, QByteArray());
    }
    if (!error)
        return; // taken already by a wait
    m_writing = false;
    report(*error, std::move(bytes));
    // Bytes owed after a failure wait for a release or the end: the disk that refused them would
    // most likely refuse them again at once.
    if (next && !m_resting && !m_owed)
        startWrite();
}

void HeldFileWriter::waitForWrite()
{
    if (!m_writing)
        return;
    m_thread.waitForDone();
    collect(false);
}

void HeldFileWriter::report(const std::optional<QString>& error, QByteArray bytes)
{
    if (error && !m_held) {
        m_held = std::move(bytes);
        m_owed = true;
    }
    Q_EMIT written(error.value_or(QString()));
}

void HeldFileWriter::cancelRest()
{
    if (m_resting)
        m_clock.cancel(*std::exchange(m_resting, std::nullopt));
}

} // namespace kavori
