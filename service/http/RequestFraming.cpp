#include "RequestFraming.h"

#include <QList>
#include <algorithm>
#include <optional>
#include <string_view>

namespace kavori::service {

namespace {

// A chunk size has at most this many hexadecimal digits: more is no size a body can have.
constexpr int longestChunkSize = 16;

// The longest length value read: more digits are no length a body can have.
constexpr int longestLength = 18;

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

bool isTarget(QByteArrayView target)
{
    return !target.isEmpty()
        && std::all_of(target.begin(), target.end(), [](char c) { return uchar(c) > 0x20 && uchar(c) < 0x7f; });
}

QByteArrayView withoutSpaceAround(QByteArrayView text)
{
    while (!text.isEmpty() && (text.front() == ' ' || text.front() == '\t'))
        text = text.sliced(1);
    while (!text.isEmpty() && (text.back() == ' ' || text.back() == '\t'))
        text.chop(1);
    return text;
}

// Whether a comma-separated field value names the token, in any case.
bool namesToken(QByteArrayView value, QByteArrayView token)
{
    for (const QByteArrayView item : QByteArray(value.toByteArray()).split(',')) {
        if (withoutSpaceAround(item).compare(token, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

RequestFraming::RequestFraming(qint64 maxBodyBytes, qint64 maxChunkedBytes, qsizetype maxHeadBytes, BodyLimit bodyLimit)
    : m_maxBodyBytes(maxBodyBytes)
    , m_maxChunkedBytes(maxChunkedBytes)
    , m_maxHeadBytes(maxHeadBytes)
    , m_bodyLimit(std::move(bodyLimit))
{
}

RequestFraming::Verdict RequestFraming::take(QByteArrayView bytes)
{
    while (m_verdict == Verdict::Fine && !bytes.isEmpty())
        takeStep(bytes);
    return m_verdict;
}

void RequestFraming::takeStep(QByteArrayView& bytes)
{
    switch (m_state) {
    case State::Head:
        m_verdict = takeHeadBytes(bytes);
        break;
    case State::Body:
    case State::ChunkData: {
        const qint64 n = std::min<qint64>(m_remaining, bytes.size());
        m_remaining -= n;
        addBody(bytes.first(n));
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
    case State::ChunkDataLineFeed:
    case State::LastChunkEnd:
        m_verdict = takeChunkEnd(bytes);
        break;
    case State::ChunkSize:
    case State::ChunkSizeEnd:
        m_verdict = takeChunkSize(bytes.front());
        bytes = bytes.sliced(1);
        break;
    case State::Closed:
        m_pastTheLast += bytes.size();
        bytes = {};
        break;
    }
}

RequestFraming::Verdict RequestFraming::takeHeadBytes(QByteArrayView& bytes)
{
    // Blank lines before a request line are skipped.
    if (m_head.isEmpty()) {
        while (!bytes.isEmpty() && (bytes.front() == '\r' || bytes.front() == '\n'))
            bytes = bytes.sliced(1);
        if (bytes.isEmpty())
            return Verdict::Fine;
    }
    const qsizetype checkFrom = std::max<qsizetype>(m_head.size() - 1, 0);
    const qsizetype searchFrom = std::max<qsizetype>(m_head.size() - 3, 0);
    // One byte past the limit at most: enough to tell a head that runs past it.
    const qsizetype room = m_maxHeadBytes - m_head.size() + 1;
    const QByteArrayView part = bytes.first(std::min<qsizetype>(bytes.size(), room));
    m_head.append(part);
    const qsizetype end = blankLineEnd(m_head, searchFrom);
    // A carriage return ends a line only with the line feed after it.
    for (qsizetype i = checkFrom; i < (end < 0 ? m_head.size() : end); ++i) {
        if (controlCharacter(m_head[i]) || (m_head[i] == '\r' && i + 1 < m_head.size() && m_head[i + 1] != '\n'))
            return Verdict::Malformed;
    }
    if (end < 0) {
        bytes = bytes.sliced(part.size());
        return m_head.size() > m_maxHeadBytes ? Verdict::HeadTooLarge : Verdict::Fine;
    }
    if (end > m_maxHeadBytes)
        return Verdict::HeadTooLarge;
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
        m_state = State::ChunkSizeEnd;
        return Verdict::Fine;
    }
    const int digit = hexValue(c);
    if (digit < 0 || m_sizeDigits == longestChunkSize)
        return Verdict::Malformed;
    ++m_sizeDigits;
    m_chunkSize = m_chunkSize * 16 + quint64(digit);
    // Judged as the digits come: the body's bytes together stay within their share.
    if (m_chunkSize > quint64(m_chunkedLimit - m_chunked.size()))
        return Verdict::BodyTooLarge;
    return Verdict::Fine;
}

RequestFraming::Verdict RequestFraming::takeChunkEnd(QByteArrayView& bytes)
{
    // A chunk's data, and the last chunk, end with a carriage return and a line feed, nothing else:
    // no trailer fields.
    const bool lineFeed = m_state == State::ChunkDataLineFeed || (m_state == State::LastChunkEnd && !m_head.isEmpty());
    if (bytes.front() != (lineFeed ? '\n' : '\r'))
        return Verdict::Malformed;
    bytes = bytes.sliced(1);
    if (m_state == State::ChunkDataEnd) {
        m_state = State::ChunkDataLineFeed;
    } else if (m_state == State::ChunkDataLineFeed) {
        m_state = State::ChunkSize;
        m_sizeDigits = 0;
        m_chunkSize = 0;
    } else if (!lineFeed) {
        m_head = "\r";
    } else {
        // Whole: handed on with its length.
        m_plainHead.insert(m_lengthAt, "Content-Length: " + QByteArray::number(m_chunked.size()) + "\r\n");
        m_pieces.append({ Piece::Kind::Head, std::exchange(m_plainHead, {}), false });
        if (!m_chunked.isEmpty())
            m_pieces.append({ Piece::Kind::Body, std::exchange(m_chunked, {}), false });
        finishRequest();
    }
    return Verdict::Fine;
}

RequestFraming::Verdict RequestFraming::endOfHead()
{
    const QList<QByteArray> lines = m_head.split('\n');
    QByteArrayView requestLine = lines.front();
    if (requestLine.endsWith('\r'))
        requestLine.chop(1);
    // Method, target and version, one space apart.
    const QList<QByteArray> parts = requestLine.toByteArray().split(' ');
    if (parts.size() != 3 || !isToken(parts[0]) || !isTarget(parts[1])
        || (parts[2] != "HTTP/1.1" && parts[2] != "HTTP/1.0"))
        return Verdict::Malformed;
    // A tunnel hands the connection over to bytes that are no requests.
    if (parts[0] == "CONNECT")
        return Verdict::Malformed;
    QByteArray plain = requestLine.toByteArray() + "\r\n";
    std::optional<qint64> length;
    bool chunked = false;
    bool continues = false;
    int fields = 0;
    qsizetype lengthAt = -1;
    const bool http10 = parts[2] == "HTTP/1.0";
    m_closes = http10;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QByteArrayView line = lines[i];
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue; // the blank line that ends the head
        // A line folded onto the one before, or no field at all, is read differently by readers.
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0 || !isToken(line.first(colon)))
            return Verdict::Malformed;
        const QByteArrayView name = line.first(colon);
        const QByteArrayView value = withoutSpaceAround(line.sliced(colon + 1));
        if (name.compare("content-length", Qt::CaseInsensitive) == 0) {
            const bool digits = !value.isEmpty()
                && std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
            // A second length, even an equal one, leaves the body's end to the reader's choice.
            if (!digits || length)
                return Verdict::Malformed;
            if (value.size() > longestLength)
                return Verdict::BodyTooLarge;
            length = value.toLongLong();
            lengthAt = plain.size();
            ++fields;
            continue;
        }
        if (name.compare("transfer-encoding", Qt::CaseInsensitive) == 0) {
            // Chunks alone: any other coding, or a second field, is read differently by readers.
            if (chunked || value.compare("chunked", Qt::CaseInsensitive) != 0)
                return Verdict::Malformed;
            chunked = true;
            lengthAt = plain.size();
            ++fields;
            continue;
        }
        if (name.compare("upgrade", Qt::CaseInsensitive) == 0)
            return Verdict::Malformed; // no route offers one
        if (name.compare("expect", Qt::CaseInsensitive) == 0
            && value.compare("100-continue", Qt::CaseInsensitive) == 0) {
            // This reader answers it; an HTTP/1.0 caller knows no interim answer, and sends its body
            // unasked.
            continues = !http10;
            continue;
        }
        if (name.compare("connection", Qt::CaseInsensitive) == 0 && namesToken(value, "close"))
            m_closes = true;
        plain += name.toByteArray() + ": " + value.toByteArray() + "\r\n";
        ++fields;
    }
    if (length && chunked)
        return Verdict::Malformed;
    if (fields > maxFields)
        return Verdict::HeadTooLarge;
    // Refused from the head, unread, when the route it names takes less: a form held to its
    // deadline holds little.
    const qint64 limit = m_bodyLimit ? std::min(m_maxBodyBytes, m_bodyLimit(parts[0], parts[1])) : m_maxBodyBytes;
    if (length && *length > limit)
        return Verdict::BodyTooLarge;
    m_head.clear();
    plain += "\r\n";
    if (continues && (chunked || (length && *length > 0)))
        m_pieces.append({ Piece::Kind::Continue, {}, false });
    if (chunked) {
        m_plainHead = std::move(plain);
        m_lengthAt = lengthAt;
        m_chunkedLimit = std::min(m_maxChunkedBytes, limit);
        m_chunked.clear();
        m_sizeDigits = 0;
        m_chunkSize = 0;
        m_state = State::ChunkSize;
        return Verdict::Fine;
    }
    if (length)
        plain.insert(lengthAt, "Content-Length: " + QByteArray::number(*length) + "\r\n");
    m_pieces.append({ Piece::Kind::Head, std::move(plain), false });
    if (length && *length > 0) {
        m_remaining = *length;
        m_state = State::Body;
    } else {
        finishRequest();
    }
    return Verdict::Fine;
}

void RequestFraming::addBody(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return;
    m_arrived += bytes.size();
    if (m_state == State::ChunkData) {
        m_chunked.append(bytes);
        return;
    }
    // Follows the piece before when that is body too: a body arrives in many small reads.
    if (!m_pieces.isEmpty() && m_pieces.back().kind == Piece::Kind::Body)
        m_pieces.back().bytes.append(bytes);
    else
        m_pieces.append({ Piece::Kind::Body, bytes.toByteArray(), false });
}

void RequestFraming::finishRequest()
{
    m_pieces.append({ Piece::Kind::End, {}, m_closes });
    m_head.clear();
    m_remaining = 0;
    m_state = m_closes ? State::Closed : State::Head;
    ++m_completed;
}

} // namespace kavori::service
