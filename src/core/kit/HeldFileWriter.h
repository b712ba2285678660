#pragma once

#include "Clock.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace kavori {

// One file whose content changes as the user moves (a reading place as pages turn): the newest
// bytes are held while they keep changing and written through AtomicFile off the thread that
// holds them once they rest, so that thread never waits on the disk. Writes go one at a time in
// the order the bytes were held; writeNow() and finish() wait for the write under way first, so
// the file never has two writers. A failed write keeps its bytes owed until something newer is
// held or they are written again.
class HeldFileWriter : public QObject {
    Q_OBJECT
public:
    // Writes bytes as the whole of the file at path; the error text, or nothing when written.
    // Called off the holding thread: it must touch no object of that thread.
    using Write = std::function<std::optional<QString>(const QString& path, const QByteArray& bytes)>;

    // rest: how long held bytes wait for newer ones before they are written. write: how the file
    // is written (AtomicFile::write when empty).
    HeldFileWriter(
        QString path, Clock& clock, std::chrono::milliseconds rest, Write write = {}, QObject* parent = nullptr);
    // Finishes: nothing held is lost.
    ~HeldFileWriter() override;

    // The file's next content, written once nothing newer comes for the rest.
    void hold(QByteArray bytes);
    // What is held is written now, still off this thread; nothing waits for it.
    void release();
    // Waits for the write under way, then writes what is held on this thread: for the end, when
    // waiting is what is wanted. Reports through written() like any write.
    void finish();
    // Writes bytes on this thread in place of what is held, after the write under way; the error,
    // or nothing when written. A failure keeps what was held owed.
    std::optional<QString> writeNow(const QByteArray& bytes);

    // Bytes not yet on disk: held, owed after a failure, or being written.
    bool hasUnwritten() const { return m_held.has_value() || m_writing; }

    // Only tests set it, to see where and how long writes go.
    void setWriteForTesting(Write write) { m_write = std::move(write); }

Q_SIGNALS:
    // A write of held bytes ended: error is empty when the file holds them. Told on this thread.
    void written(const QString& error);

private:
    struct Done;
    void startWrite();
    // Takes the result of the write that ended off this thread, if not taken yet; next: start
    // writing what was held meanwhile, unless it still rests.
    void collect(bool next);
    void waitForWrite();
    void report(const std::optional<QString>& error, QByteArray bytes);
    void cancelRest();

    QString m_path;
    Clock& m_clock;
    std::chrono::milliseconds m_rest;
    Write m_write;
    std::optional<QByteArray> m_held;
    std::optional<Clock::TimerId> m_resting;
    bool m_owed = false; // what is held is what a failed write left, waiting for a release or the end
    bool m_writing = false;
    std::shared_ptr<Done> m_done;
    QThreadPool m_thread; // one thread: writes in order
};

} // namespace kavori
