#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace kavori::service {

// Follows the requests arriving on one connection as the HTTP server will read them, whatever the
// method and however the bytes are split: where each head ends, how long each body runs (announced
// or chunked). Judges each request as its head arrives, and a chunked body as it grows, so a
// request that would make the service hold too much is refused before it is read.
class RequestFraming {
public:
    enum class Verdict {
        Fine,
        BodyTooLarge, // 413
        HeadTooLarge, // 431
        Malformed, // 400: the body's length cannot be known
    };

    RequestFraming(qint64 maxBodyBytes, qint64 maxChunkedBytes, qsizetype maxHeadBytes);

    // Takes the bytes that arrived next. Once a verdict other than Fine is given, it stays.
    Verdict take(QByteArrayView bytes);
    // Part of a request has arrived, not all of it.
    bool midRequest() const { return m_state != State::Head || !m_head.isEmpty(); }
    // Requests whose last byte has arrived.
    qint64 completed() const { return m_completed; }

private:
    enum class State { Head, Body, ChunkSize, ChunkData, ChunkEnd, Trailer };

    Verdict endOfHead();
    void finishRequest();

    qint64 m_maxBodyBytes;
    qint64 m_maxChunkedBytes;
    qsizetype m_maxHeadBytes;
    State m_state = State::Head;
    Verdict m_verdict = Verdict::Fine;
    QByteArray m_head; // the head (or a chunk's size line, or the trailer) arrived so far
    qint64 m_remaining = 0; // of the body or the chunk
    qint64 m_chunkedBytes = 0;
    qint64 m_completed = 0;
};

} // namespace kavori::service
