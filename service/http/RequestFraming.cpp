#include "RequestFraming.h"

#include <QList>
#include <algorithm>
#include <optional>
#include <string_view>

namespace kavori::service {

namespace {

// A chunk size has at most this many hexadecimal digits: more is no size a body can have.
constexpr int longestChunkSize = 16;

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

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A control character other than the tab and the line ends: no head holds one.
bool controlCharacter(char c)
{
    const auto u = uchar(c);
    return (u < 0x20 && c != '\t' && c != '\r' && c != '\n') || u == 0x7f;
}

bool isToken(QByteArrayView name)
{
    constexpr std::string_view separators = "()<>@,;:\\\"/[]?={}";
    return !name.isEmpty() && std::all_of(name.begin(), name.end(), [&](char c) {
        return uchar(c) > 0x20 && uchar(c) < 0x7f && separators.find(c) == std::string_view::npos;
    });
}

// The fields of a head (after its request line), each a name, a colon and a value;
// none when a line is folded onto the one before or is no field, which readers take differently.
std::optional<QList<std::pair<QByteArray, QByteArray>>> fieldsOf(const QByteArray& text, qsizetype firstLine)
{
    QList<std::pair<QByteArray, QByteArray>> fields;
    const QList<QByteArray> lines = text.split('\n');
    for (qsizetype i = firstLine; i < lines.size(); ++i) {
        QByteArrayView line = lines[i];
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue; // the blank line that ends the text
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0 || !isToken(line.first(colon)))
            return std::nullopt;
        fields.append({ line.first(colon).toByteArray().toLower(), line.sliced(colon + 1).trimmed().toByteArray() });
    }
    return fields;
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
    const qsizetype size = bytes.size();
    while (m_verdict == Verdict::Fine && !bytes.isEmpty()) {
        m_finished = false;
        takeStep(bytes);
        if (m_finished)
            m_ended.append({ m_position + (size - bytes.size()), m_announcedCompleted });
    }
    m_position += size - bytes.size();
    return m_verdict;
}

void RequestFraming::takeStep(QByteArrayView& bytes)
{
    {
        switch (m_state) {
        case State::Head:
            m_verdict = takeHeadBytes(bytes);
            break;
        case State::LastChunkEnd: {
            // The HTTP server takes the two bytes after the last chunk as the request's end,
            // whatever they are: only a bare line end, no trailer fields, is read alike.
            const char wanted = m_head.isEmpty() ? '\r' : '\n';
            if (bytes.front() != wanted) {
                m_verdict = Verdict::Malformed;
                break;
            }
            bytes = bytes.sliced(1);
            if (wanted == '\r')
                m_head = "\r";
            else
                finishRequest();
            break;
        }
        case State::Body:
        case State::ChunkData: {
            const qint64 n = std::min<qint64>(m_remaining, bytes.size());
            m_remaining -= n;
            m_arrived += n;
            bytes = bytes.sliced(n);
            if (m_remaining == 0) {
                if (m_state == State::Body)
                    finishRequest();
                else
                    m_state = State::ChunkDataEnd;
            }
            break;
        }
        case State::ChunkDataEnd:
        case State::ChunkDataLineFeed: {
            // A chunk's data ends with a carriage return and a line feed, nothing else.
            const char wanted = m_state == State::ChunkDataEnd ? '\r' : '\n';
            if (bytes.front() != wanted) {
                m_verdict = Verdict::Malformed;
                break;
            }
            bytes = bytes.sliced(1);
            if (m_state == State::ChunkDataEnd) {
                m_state = State::ChunkDataLineFeed;
            } else {
                m_state = State::ChunkSize;
                m_sizeDigits = 0;
                m_chunkSize = 0;
            }
            break;
        }
        case State::ChunkSize:
        case State::ChunkSizeEnd:
            m_verdict = takeChunkSize(bytes.front());
            bytes = bytes.sliced(1);
            break;
        }
    }
}

RequestFraming::Verdict RequestFraming::takeHeadBytes(QByteArrayView& bytes)
{
    // Blank lines before a request line are skipped, as the HTTP server skips them.
    if (m_head.isEmpty()) {
        while (!bytes.isEmpty() && (bytes.front() == '\r' || bytes.front() == '\n'))
            bytes = bytes.sliced(1);
        if (bytes.isEmpty())
            return Verdict::Fine;
    }
    const qsizetype checkFrom = std::max<qsizetype>(m_head.size() - 1, 0);
    const qsizetype searchFrom = std::max<qsizetype>(m_head.size() - 3, 0);
    const qsizetype room = m_maxHeadBytes - m_head.size() + 1;
    const QByteArrayView part = bytes.first(std::min<qsizetype>(bytes.size(), room));
    m_head.append(part);
    const qsizetype end = blankLineEnd(m_head, searchFrom);
    // A carriage return ends a line only with the line feed after it: the HTTP server takes a lone
    // one, or one before another byte, as a line end where this reader would not.
    for (qsizetype i = checkFrom; i < (end < 0 ? m_head.size() : end); ++i) {
        if (controlCharacter(m_head[i]) || (m_head[i] == '\r' && i + 1 < m_head.size() && m_head[i + 1] != '\n'))
            return Verdict::Malformed;
    }
    if (end < 0) {
        bytes = bytes.sliced(part.size());
        return m_head.size() > m_maxHeadBytes ? Verdict::HeadTooLarge : Verdict::Fine;
    }
    bytes = bytes.sliced(part.size() - (m_head.size() - end));
    m_head.truncate(end);
    return endOfHead();
}

RequestFraming::Verdict RequestFraming::takeChunkSize(char c)
{
    if (m_state == State::ChunkSizeEnd) {
        if (c != '\n')
            return Verdict::Malformed;
        m_remaining = qint64(m_chunkSize);
        m_state = m_chunkSize == 0 ? State::LastChunkEnd : State::ChunkData;
        return Verdict::Fine;
    }
    // Hexadecimal digits and a carriage return: an extension, a space or a lone line feed is
    // read differently by different readers, and no client of the service sends one.
    if (c == '\r') {
        if (m_sizeDigits == 0)
            return Verdict::Malformed;
        m_chunkedBytes += qint64(m_chunkSize);
        m_announced += qint64(m_chunkSize);
        m_state = State::ChunkSizeEnd;
        return Verdict::Fine;
    }
    const int digit = hexValue(c);
    if (digit < 0 || m_sizeDigits == longestChunkSize)
        return Verdict::Malformed;
    ++m_sizeDigits;
    m_chunkSize = m_chunkSize * 16 + quint64(digit);
    // Judged as the digits come: the body's bytes together stay within their share.
    if (m_chunkSize > quint64(m_maxChunkedBytes - m_chunkedBytes))
        return Verdict::BodyTooLarge;
    return Verdict::Fine;
}

RequestFraming::Verdict RequestFraming::endOfHead()
{
    // A tunnel hands the connection over to bytes that are no requests.
    if (m_head.startsWith("CONNECT "))
        return Verdict::Malformed;
    const auto fields = fieldsOf(m_head, 1);
    if (!fields)
        return Verdict::Malformed;
    std::optional<qint64> length;
    bool chunked = false;
    for (const auto& [name, value] : *fields) {
        if (name == "content-length") {
            const bool digits = !value.isEmpty()
                && std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
            // A second length, even an equal one, leaves the body's end to the reader's choice.
            if (!digits || length)
                return Verdict::Malformed;
            if (value.size() > 18)
                return Verdict::BodyTooLarge;
            length = value.toLongLong();
        } else if (name == "transfer-encoding") {
            // Chunks alone: any other coding, or a second field, is read differently by readers.
            if (chunked || value.toLower() != "chunked")
                return Verdict::Malformed;
            chunked = true;
        } else if (name == "upgrade") {
            // The HTTP server stops reading requests after an upgrade; no route offers one.
            return Verdict::Malformed;
        }
    }
    if (length && chunked)
        return Verdict::Malformed;
    m_head.clear();
    if (length && *length > m_maxBodyBytes)
        return Verdict::BodyTooLarge;
    if (chunked) {
        m_chunkedBytes = 0;
        m_sizeDigits = 0;
        m_chunkSize = 0;
        m_state = State::ChunkSize;
    } else if (length && *length > 0) {
        m_announced += *length;
        m_remaining = *length;
        m_state = State::Body;
    } else {
        finishRequest();
    }
    return Verdict::Fine;
}

void RequestFraming::finishRequest()
{
    m_finished = true;
    m_head.clear();
    m_remaining = 0;
    m_state = State::Head;
    m_announcedCompleted = m_announced;
    ++m_completed;
}

} // namespace kavori::service
