/*
 * Sends one JSON POST over a plain or TLS socket and parses the HTTP/1.x answer by hand, counting
 * bytes as they come. post() sets up the watchers and the deadline, then send() connects; from
 * there the socket's signals drive readMore(), which moves bytes into m_pending and lets
 * readHead() and readBody() consume them. m_stage carries the parser's place from one signal to
 * the next, so an answer may be split at any byte. Success, refusal, deadline and a lost caller
 * all end in finish(), which calls the callback once.
 */
#include "ModelExchange.h"

#include <QSslSocket>
#include <QTcpSocket>

namespace kavori::service {

namespace {

// How far the socket reads ahead of what has been counted, and the most a head or a chunk's size
// line may take.
constexpr qint64 readWindow = 64 * 1024;
constexpr qsizetype maxHead = 64 * 1024;
constexpr qsizetype maxSizeLine = 1024;

} // namespace

void ModelExchange::post(const QUrl& endpoint, const QByteArray& json, qint64 maxBytes, int deadlineMs, QObject* parent,
    QTcpSocket* caller, Done done)
{
    auto* exchange = new ModelExchange(endpoint, maxBytes, parent, std::move(done));
    // A socket that has already closed won't emit disconnected again, so its state is checked
    // first. In this case `done` runs before post() returns.
    if (!caller || caller->state() != QAbstractSocket::ConnectedState)
        return exchange->finish(std::nullopt);
    const auto callerLeft = [exchange] { exchange->finish(std::nullopt); };
    connect(caller, &QAbstractSocket::disconnected, exchange, callerLeft);
    // Both signals may fire for one caller; finish() ignores the second.
    connect(caller, &QObject::destroyed, exchange, callerLeft);
    // One deadline for the whole answer: a model that drips its answer would otherwise hold the
    // caller for ever.
    exchange->m_deadline.setSingleShot(true);
    connect(&exchange->m_deadline, &QTimer::timeout, exchange, [exchange] { exchange->finish(std::nullopt); });
    // Started before send(), so connecting and the TLS handshake use up the same time.
    exchange->m_deadline.start(deadlineMs);
    exchange->send(json);
}

ModelExchange::ModelExchange(const QUrl& endpoint, qint64 maxBytes, QObject* parent, Done done)
    : QObject(parent)
    , m_endpoint(endpoint)
    , m_maxBytes(maxBytes)
    , m_done(std::move(done))
    , m_socket(new QSslSocket(this))
{
}

void ModelExchange::send(const QByteArray& json)
{
    const bool tls = m_endpoint.scheme() == u"https";
    if (!tls && m_endpoint.scheme() != u"http")
        return finish(std::nullopt);
    // The socket takes in no more than this window from the network until it is read.
    m_socket->setReadBufferSize(readWindow);
    connect(m_socket, &QSslSocket::readyRead, this, &ModelExchange::readMore);
    connect(m_socket, &QSslSocket::disconnected, this, &ModelExchange::readMore);
    connect(m_socket, &QSslSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        // The peer closing ends an answer that runs until close; anything else is a failure.
        if (error == QAbstractSocket::RemoteHostClosedError)
            return readMore();
        finish(std::nullopt);
    });
    const int port = m_endpoint.port(tls ? 443 : 80);
    QByteArray host = m_endpoint.host(QUrl::FullyEncoded).toUtf8();
    // An IPv6 host needs brackets to keep its colons apart from the port's: ::1 with port 8080
    // becomes [::1]:8080.
    if (host.contains(':'))
        host = '[' + host + ']';
    if (m_endpoint.port() != -1)
        host += ':' + QByteArray::number(port);
    const QByteArray target = m_endpoint.path(QUrl::FullyEncoded).toUtf8()
        + (m_endpoint.hasQuery() ? '?' + m_endpoint.query(QUrl::FullyEncoded).toUtf8() : QByteArray());
    // One request per connection, closed after the answer.
    const QByteArray request = "POST " + (target.isEmpty() ? QByteArray("/") : target) + " HTTP/1.1\r\nHost: " + host
        + "\r\nContent-Type: application/json\r\nAccept: application/json\r\nConnection: close\r\nContent-Length: "
        + QByteArray::number(json.size()) + "\r\n\r\n" + json;
    // Over TLS the request waits for the handshake to finish, not just for the connection.
    connect(m_socket, tls ? &QSslSocket::encrypted : &QSslSocket::connected, this,
        [this, request] { m_socket->write(request); });
    if (tls)
        m_socket->connectToHostEncrypted(m_endpoint.host(), quint16(port));
    else
        m_socket->connectToHost(m_endpoint.host(), quint16(port));
}

void ModelExchange::readMore()
{
    if (m_stage == Stage::Done)
        return;
    // Bytes can still be buffered after the peer has closed, so the loop below drains them before
    // the close is judged.
    const bool closed = m_socket->state() != QAbstractSocket::ConnectedState;
    // Taken a window at a time: the socket reads on only as this frees room.
    while (m_stage != Stage::Done && m_socket->bytesAvailable() > 0) {
        m_pending += m_socket->read(readWindow);
        // An incomplete head returns true and leaves the stage at Head, which makes readBody() do
        // nothing until more arrives.
        if ((m_stage == Stage::Head && !readHead()) || !readBody())
            return finish(std::nullopt);
    }
    // The status is judged only here: an error answer's body is read and counted like any other,
    // then dropped.
    if (m_stage == Stage::Done)
        return finish(m_status >= 200 && m_status < 300 ? std::optional(m_body) : std::nullopt);
    // A close completes only an answer without a declared length; a sized or chunked one that
    // stops early is a failure.
    if (closed)
        finish(
            m_stage == Stage::UntilClose && m_status >= 200 && m_status < 300 ? std::optional(m_body) : std::nullopt);
}

bool ModelExchange::readHead()
{
    for (;;) {
        const qsizetype end = m_pending.indexOf("\r\n\r\n");
        // No blank line yet: wait for more, unless the unfinished head has already outgrown its
        // limit.
        if (end < 0)
            return m_pending.size() <= maxHead;
        if (end > maxHead)
            return false;
        // Splitting at the line feed leaves a carriage return on the lines, which the trimming
        // below removes.
        const QList<QByteArray> lines = m_pending.left(end).split('\n');
        m_pending.remove(0, end + 4);
        const QList<QByteArray> statusLine = lines.first().trimmed().split(' ');
        if (statusLine.size() < 2 || !statusLine.first().startsWith("HTTP/1."))
            return false;
        bool number = false;
        m_status = statusLine.at(1).toInt(&number);
        if (!number)
            return false;
        // An interim answer (100 Continue) comes before the real one.
        if (m_status >= 100 && m_status < 200)
            continue;
        std::optional<qint64> length;
        bool chunked = false;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines.at(i).indexOf(':');
            if (colon <= 0)
                return false;
            const QByteArray name = lines.at(i).left(colon).trimmed().toLower();
            const QByteArray value = lines.at(i).mid(colon + 1).trimmed();
            // Another coding, or a list such as "gzip, chunked", is refused, since only chunk
            // framing is undone here.
            if (name == "transfer-encoding") {
                if (value.toLower() != "chunked")
                    return false;
                chunked = true;
            } else if (name == "content-length") {
                const qint64 n = value.toLongLong(&number);
                // A repeated length must agree: 120 twice passes, 120 and then 121 is refused.
                if (!number || n < 0 || (length && *length != n))
                    return false;
                length = n;
            }
        }
        // With both, the two could disagree on where the body ends.
        if (chunked && length)
            return false;
        if (chunked) {
            m_stage = Stage::ChunkSize;
        } else if (length) {
            if (*length > m_maxBytes)
                return false;
            m_left = *length;
            // An empty body has to end here, because readBody() changes stage only when there are
            // bytes to read.
            m_stage = m_left == 0 ? Stage::Done : Stage::Sized;
        } else {
            m_stage = Stage::UntilClose;
        }
        return true;
    }
}

bool ModelExchange::readBody()
{
    while (m_stage != Stage::Done && m_stage != Stage::Head && !m_pending.isEmpty()) {
        switch (m_stage) {
        case Stage::UntilClose:
            if (!keep(std::exchange(m_pending, {})))
                return false;
            break;
        case Stage::Sized:
        case Stage::ChunkData: {
            // Takes no more than the body or chunk still lacks: with m_left 5 and 12 bytes
            // pending, 5 are kept and 7 stay for the next stage.
            const qsizetype take = qsizetype(std::min<qint64>(m_left, m_pending.size()));
            if (!keep(m_pending.left(take)))
                return false;
            m_pending.remove(0, take);
            m_left -= take;
            if (m_left == 0)
                m_stage = m_stage == Stage::Sized ? Stage::Done : Stage::ChunkEnd;
            break;
        }
        case Stage::ChunkEnd:
            // The line break after a chunk may itself be split between reads, so a lone byte
            // waits.
            if (m_pending.size() < 2)
                return true;
            if (!m_pending.startsWith("\r\n"))
                return false;
            m_pending.remove(0, 2);
            m_stage = Stage::ChunkSize;
            break;
        case Stage::ChunkSize: {
            const qsizetype end = m_pending.indexOf("\r\n");
            if (end < 0)
                return m_pending.size() <= maxSizeLine;
            if (end > maxSizeLine)
                return false;
            const QByteArray line = m_pending.left(end);
            m_pending.remove(0, end + 2);
            const qsizetype semicolon = line.indexOf(';');
            bool number = false;
            // The size is hexadecimal and may be followed by an extension: "1a;x=1" gives 26. An
            // empty size fails the conversion and is refused.
            const QByteArray digits = (semicolon < 0 ? line : line.left(semicolon)).trimmed();
            const qint64 size = digits.toLongLong(&number, 16);
            // Bounds one chunk; keep() bounds their sum.
            if (!number || size < 0 || size > m_maxBytes)
                return false;
            // The last chunk ends the answer; trailers after it are not needed.
            m_left = size;
            m_stage = size == 0 ? Stage::Done : Stage::ChunkData;
            break;
        }
        default:
            return true;
        }
    }
    return true;
}

bool ModelExchange::keep(const QByteArray& bytes)
{
    // Checked before appending, so m_body never exceeds the cap; a body of exactly m_maxBytes
    // passes.
    if (m_body.size() + bytes.size() > m_maxBytes)
        return false;
    m_body += bytes;
    return true;
}

void ModelExchange::finish(std::optional<QByteArray> body)
{
    // An empty m_done marks an exchange that has already ended.
    if (!m_done)
        return;
    m_stage = Stage::Done;
    m_deadline.stop();
    // Disconnected before abort(), whose own signals would otherwise come back into this object.
    m_socket->disconnect(this);
    m_socket->abort();
    const Done done = std::exchange(m_done, {});
    // Deletion is deferred because finish() often runs inside a signal of the socket or timer this
    // object owns.
    deleteLater();
    done(std::move(body));
}

} // namespace kavori::service
