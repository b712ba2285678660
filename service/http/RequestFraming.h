#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace kavori::service {

// Follows the requests arriving on one connection as the HTTP server will read them, whatever the
// method and however the bytes are split: where each head ends, how long each body runs (announced
// or chunked). Judges each request as its head arrives, and a chunked body as it grows, so a
// request that would make the service hold too much is refused before it is read. Framing that two
// readers could take differently (a lone carriage return or line feed where a line end belongs, a
// chunk extension, a folded header line, two lengths, a length beside chunks) is refused as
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

private:
    enum class State { Head, Body, ChunkSize, ChunkSizeEnd, ChunkData, ChunkDataEnd, ChunkDataLineFeed, Trailer };

    Verdict takeHeadBytes(QByteArrayView& bytes);
    Verdict takeChunkSize(char c);
    Verdict endOfHead();
    void finishRequest();

    qint64 m_maxBodyBytes;
    qint64 m_maxChunkedBytes;
    qsizetype m_maxHeadBytes;
    State m_state = State::Head;
    Verdict m_verdict = Verdict::Fine;
    QByteArray m_head; // the head (or the trailer) arrived so far
    qint64 m_remaining = 0; // of the body or the chunk
    int m_sizeDigits = 0; // of the chunk size line being read
    quint64 m_chunkSize = 0;
    qint64 m_chunkedBytes = 0;
    qint64 m_completed = 0;
    qint64 m_announced = 0;
    qint64 m_announcedCompleted = 0;
};

} // namespace kavori::service
