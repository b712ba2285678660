#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <utility>

namespace kavori::service {

// Follows the requests arriving on one connection as the HTTP server will read them, whatever the
// method and however the bytes are split: where each head ends, how long each body runs (announced
// or chunked). Judges each request as its head arrives, and a chunked body as it grows, so a
// request that would make the service hold too much is refused before it is read. Framing that two
// readers could take differently (a lone carriage return or line feed where a line end belongs, a
// chunk extension, a trailer, a folded header line, two lengths, a length beside chunks) is refused as
// malformed: the service reads each byte one way only.
class RequestFraming {
public:
    enum class Verdict {
        Fine,
        BodyTooLarge, // 413
        HeadTooLarge, // 431
        Malformed, // 400: the body's length cannot be known for sure
    };

    RequestFraming(qint64 maxBodyBytes, qint64 maxChunkedBytes, qsizetype maxHeadBytes);

    // Takes the bytes that arrived next. Once a verdict other than Fine is given, it stays.
    Verdict take(QByteArrayView bytes);
    // Part of a request has arrived, not all of it.
    bool midRequest() const { return m_state != State::Head || !m_head.isEmpty(); }
    // Requests whose last byte has arrived.
    qint64 completed() const { return m_completed; }
    // Body bytes announced on this connection so far (lengths, and the sizes of the chunks begun),
    // and those of the requests that have arrived whole.
    qint64 bodyBytesAnnounced() const { return m_announced; }
    qint64 bodyBytesCompleted() const { return m_announcedCompleted; }
    // Body bytes that have arrived on this connection so far: what it makes the service hold.
    qint64 bodyBytesArrived() const { return m_arrived; }

    // Where a request arrived whole: the count of the connection's bytes up to its last one, and
    // the body bytes of the connection up to its end.
    struct Ended {
        qint64 end = 0;
        qint64 bodyBytes = 0;
    };
    // The requests that have arrived whole since the last call, in order.
    QList<Ended> takeEnded() { return std::exchange(m_ended, {}); }

private:
    enum class State { Head, Body, ChunkSize, ChunkSizeEnd, ChunkData, ChunkDataEnd, ChunkDataLineFeed, LastChunkEnd };

    void takeStep(QByteArrayView& bytes);
    Verdict takeHeadBytes(QByteArrayView& bytes);
    Verdict takeChunkSize(char c);
    Verdict endOfHead();
    void finishRequest();

    qint64 m_maxBodyBytes;
    qint64 m_maxChunkedBytes;
    qsizetype m_maxHeadBytes;
    State m_state = State::Head;
    Verdict m_verdict = Verdict::Fine;
    QByteArray m_head; // the head arrived so far (or the carriage return after the last chunk)
    qint64 m_remaining = 0; // of the body or the chunk
    int m_sizeDigits = 0; // of the chunk size line being read
    quint64 m_chunkSize = 0;
    qint64 m_chunkedBytes = 0;
    qint64 m_completed = 0;
    qint64 m_announced = 0;
    qint64 m_announcedCompleted = 0;
    qint64 m_arrived = 0;
    qint64 m_position = 0; // bytes taken before the current call
    bool m_finished = false; // a request ended in the step being taken
    QList<Ended> m_ended;
};

} // namespace kavori::service
