#include "RequestFraming.h"

#include <QList>
#include <algorithm>
#include <optional>

namespace kavori::service {

namespace {

// A chunk's size line is a few hex digits and perhaps an extension: anything longer is no chunk.
constexpr qsizetype longestChunkLine = 1024;

// Where a blank line ends the text (after its line feed), searching from `from`; -1 when none yet.
qsizetype blankLineEnd(const QByteArray& text, qsizetype from)
{
    for (qsizetype i = std::max<qsizetype>(from, 1); i < text.size(); ++i) {
        if (text[i] != '\n')
            continue;
        if (text[i - 1] == '\n' || (text[i - 1] == '\r' && i >= 2 && text[i - 2] == '\n'))
            return i + 1;
    }
    return -1;
}

} // namespace

RequestFraming::RequestFraming(qint64 maxBodyBytes, qint64 maxChunkedBytes, qsizetype maxHeadBytes)
    : m_maxBodyBytes(maxBodyBytes)
    , m_maxChunkedBytes(maxChunkedBytes)
    , m_maxHeadBytes(maxHeadBytes)
{
}

RequestFraming::Verdict RequestFraming::take(QByteArrayView bytes)
{
    while (m_verdict == Verdict::Fine && !bytes.isEmpty()) {
        switch (m_state) {
        case State::Head:
        case State::Trailer: {
            // Blank lines before a request line are skipped, as the HTTP server skips them.
            if (m_state == State::Head && m_head.isEmpty()) {
                while (!bytes.isEmpty() && (bytes.front() == '\r' || bytes.front() == '\n'))
                    bytes = bytes.sliced(1);
                if (bytes.isEmpty())
                    break;
            }
            const qsizetype searchFrom = std::max<qsizetype>(m_head.size() - 3, 0);
            const qsizetype room = m_maxHeadBytes - m_head.size() + 1;
            const QByteArrayView part = bytes.first(std::min<qsizetype>(bytes.size(), room));
            m_head.append(part);
            // A trailer that is no more than its blank line ends at once.
            const bool bareTrailer
                = m_state == State::Trailer && (m_head.startsWith("\r\n") || m_head.startsWith('\n'));
            const qsizetype end = bareTrailer ? m_head.indexOf('\n') + 1 : blankLineEnd(m_head, searchFrom);
            if (end < 0) {
                if (m_head.size() > m_maxHeadBytes)
                    m_verdict = Verdict::HeadTooLarge;
                bytes = bytes.sliced(part.size());
                break;
            }
            bytes = bytes.sliced(part.size() - (m_head.size() - end));
            m_head.truncate(end);
            if (m_state == State::Trailer)
                finishRequest();
            else
                m_verdict = endOfHead();
            break;
        }
        case State::Body:
        case State::ChunkData: {
            const qint64 n = std::min<qint64>(m_remaining, bytes.size());
            m_remaining -= n;
            bytes = bytes.sliced(n);
            if (m_remaining == 0) {
                if (m_state == State::Body)
                    finishRequest();
                else
                    m_state = State::ChunkEnd;
            }
            break;
        }
        case State::ChunkEnd: {
            // The line end after a chunk's data.
            const char c = bytes.front();
            bytes = bytes.sliced(1);
            if (c == '\n')
                m_state = State::ChunkSize;
            else if (c != '\r')
                m_verdict = Verdict::Malformed;
            break;
        }
        case State::ChunkSize: {
            const qsizetype lineEnd = bytes.indexOf('\n');
            const QByteArrayView part = lineEnd < 0 ? bytes : bytes.first(lineEnd + 1);
            m_head.append(part);
            bytes = bytes.sliced(part.size());
            if (m_head.size() > longestChunkLine) {
                m_verdict = Verdict::Malformed;
                break;
            }
            if (lineEnd < 0)
                break;
            const qsizetype extension = m_head.indexOf(';');
            const QByteArray digits = (extension < 0 ? m_head : m_head.first(extension)).trimmed();
            m_head.clear();
            bool ok = false;
            const qint64 size = digits.size() <= 15 ? digits.toLongLong(&ok, 16) : -1;
            if (!ok || size < 0) {
                m_verdict = digits.size() > 15 ? Verdict::BodyTooLarge : Verdict::Malformed;
                break;
            }
            m_chunkedBytes += size;
            if (m_chunkedBytes > m_maxChunkedBytes) {
                m_verdict = Verdict::BodyTooLarge;
                break;
            }
            m_remaining = size;
            m_state = size == 0 ? State::Trailer : State::ChunkData;
            break;
        }
        }
    }
    return m_verdict;
}

RequestFraming::Verdict RequestFraming::endOfHead()
{
    std::optional<qint64> length;
    bool chunked = false;
    const QList<QByteArray> lines = m_head.split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed().toLower();
        if (name == "content-length") {
            const bool digits = !value.isEmpty()
                && std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
            if (!digits)
                return Verdict::Malformed;
            if (value.size() > 18)
                return Verdict::BodyTooLarge;
            const qint64 given = value.toLongLong();
            // Two lengths that differ leave the body's end to guesswork.
            if (length && *length != given)
                return Verdict::Malformed;
            length = given;
        } else if (name == "transfer-encoding" && value.contains("chunked")) {
            chunked = true;
        }
    }
    m_head.clear();
    if (length && *length > m_maxBodyBytes)
        return Verdict::BodyTooLarge;
    if (chunked) {
        m_chunkedBytes = 0;
        m_state = State::ChunkSize;
    } else if (length && *length > 0) {
        m_remaining = *length;
        m_state = State::Body;
    } else {
        finishRequest();
    }
    return Verdict::Fine;
}

void RequestFraming::finishRequest()
{
    m_head.clear();
    m_remaining = 0;
    m_state = State::Head;
    ++m_completed;
}

} // namespace kavori::service
