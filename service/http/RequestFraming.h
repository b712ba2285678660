#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <functional>
#include <utility>

namespace kavori::service {

// The one reader of the requests arriving on one connection: it decides where each starts and ends,
// whatever the method and however the bytes are split, and writes each out again in one plain form
// for the HTTP server behind it: the request line, the fields (at most as many as that server
// takes), an exact Content-Length in place of any other framing (a chunked body is gathered and
// handed on whole), and the body. The server reads nothing else, so no byte is read two ways.
// Each request is judged as its head arrives, and a chunked body as it grows, so a request that
// would make the service hold too much is refused before it is read; framing that could be taken
// more than one way (a line that is no request line, a lone carriage return, a chunk extension, a
// trailer, a folded line, two lengths, a length beside chunks) is refused as malformed.
class RequestFraming {
public:
    enum class Verdict {
        Fine,
        BodyTooLarge, // 413
        HeadTooLarge, // 431: too long, or more fields than the server takes
        Malformed, // 400
    };

    // The most fields a head may have: the HTTP server drops every field of a head with more.
    static constexpr int maxFields = 100;

    // What the bytes taken make of the requests, in order.
    struct Piece {
        enum class Kind {
            Continue, // a head asked to be told to send its body
            Head, // the plain head of a request
            Body, // body bytes that follow it
            End, // the request is whole
        };
        Kind kind = Kind::End;
        QByteArray bytes; // of a Head or a Body
        bool closes = false; // of an End: the caller asked for the connection to close after its answer
    };

    // The most body bytes the route a request names takes, from its method and target; at most the
    // framing's own bound counts.
    using BodyLimit = std::function<qint64(QByteArrayView method, QByteArrayView target)>;

    RequestFraming(qint64 maxBodyBytes, qint64 maxChunkedBytes, qsizetype maxHeadBytes, BodyLimit bodyLimit = {});

    // Takes the bytes that arrived next. Once a verdict other than Fine is given, it stays. After a
    // request that closes the connection nothing more is read.
    Verdict take(QByteArrayView bytes);
    // The pieces made since the last call.
    QList<Piece> takePieces() { return std::exchange(m_pieces, {}); }
    // Part of a request has arrived, not all of it.
    bool midRequest() const { return (m_state != State::Head && m_state != State::Closed) || !m_head.isEmpty(); }
    // A request that closes the connection has arrived whole: what follows it is no one's to read.
    bool closed() const { return m_state == State::Closed; }
    // Bytes that arrived after it, dropped unread.
    qint64 bytesPastTheLast() const { return m_pastTheLast; }
    // Requests whose last byte has arrived.
    qint64 completed() const { return m_completed; }
    // Body bytes that have arrived on this connection so far: what it makes the service hold.
    qint64 bodyBytesArrived() const { return m_arrived; }

private:
    enum class State {
        Head,
        Body,
        ChunkSize,
        ChunkSizeEnd,
        ChunkData,
        ChunkDataEnd,
        ChunkDataLineFeed,
        LastChunkEnd,
        Closed
    };

    void takeStep(QByteArrayView& bytes);
    Verdict takeHeadBytes(QByteArrayView& bytes);
    Verdict takeChunkSize(char c);
    Verdict takeChunkEnd(QByteArrayView& bytes);
    Verdict endOfHead();
    void addBody(QByteArrayView bytes);
    void finishRequest();

    qint64 m_maxBodyBytes;
    qint64 m_maxChunkedBytes;
    qsizetype m_maxHeadBytes;
    BodyLimit m_bodyLimit;
    qint64 m_chunkedLimit = 0; // of the chunked body being read
    State m_state = State::Head;
    Verdict m_verdict = Verdict::Fine;
    QByteArray m_head; // the head arrived so far (or the carriage return after the last chunk)
    QByteArray m_plainHead; // of a chunked request, until its length is known
    qsizetype m_lengthAt = -1; // where in it the length goes
    QByteArray m_chunked; // the chunks' data so far
    bool m_closes = false; // the request being read closes the connection
    qint64 m_remaining = 0; // of the body or the chunk
    int m_sizeDigits = 0; // of the chunk size line being read
    quint64 m_chunkSize = 0;
    qint64 m_completed = 0;
    qint64 m_arrived = 0;
    qint64 m_pastTheLast = 0;
    QList<Piece> m_pieces;
};

} // namespace kavori::service
