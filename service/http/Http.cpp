/*
 * Writes JSON, text and file answers for the HTTP routes and reads their requests back into
 * checked values. An answer passes through send(), which writes short JSON whole and passes long
 * JSON or an open file to stream(), where the socket's own signals pull the body out piece by
 * piece. On the way in, readObject() and readForm() return a finished error response or nothing,
 * and text(), flag() and wholeNumber() then pick fields from the object, reporting through a
 * shared problem string. The rest makes and compares identifiers, tokens, cookies, dates and email
 * addresses; apart from the streaming, nothing is remembered between calls.
 */
#include "Http.h"

#include "GuardedConnection.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSslSocket>
#include <QStringDecoder>
#include <QTimeZone>
#include <cmath>

namespace kavori::service::http {

using Status = QHttpServerResponse::StatusCode;

QHttpServerResponse reply(const QJsonObject& body, Status status)
{
    QHttpServerResponse response(body, status);
    response.addHeader(QByteArrayLiteral("Cache-Control"), QByteArrayLiteral("no-store"));
    return response;
}

// Takes JSON already serialized and sends it unparsed, so the caller answers for its being valid.
QHttpServerResponse replyText(const QByteArray& json, Status status)
{
    QHttpServerResponse response(QByteArrayLiteral("application/json"), json, status);
    response.addHeader(QByteArrayLiteral("Cache-Control"), QByteArrayLiteral("no-store"));
    return response;
}

namespace {

// Both the largest JSON text sent in one go and the step in which longer bodies are fed to the
// socket.
constexpr qsizetype piece = 256 * 1024;

// A body on its way out: held in memory, or read from a file a piece at a time.
struct Sending {
    // Kept here because the body outlives the call that started it; it goes with the last share of
    // this struct.
    QHttpServerResponder responder;
    QByteArray text;
    // When set, the body is read from here and text stays empty; when null, text holds the body.
    std::unique_ptr<QIODevice> file;
    qint64 size = 0;
    // How much of size has been handed to the responder, not how much has reached the client.
    qint64 at = 0;
    // Each slot holds a share of this struct, so cutting these connections is what frees it while
    // the socket lives on.
    QList<QMetaObject::Connection> connections;
};

// Hands the body to the connection a piece at a time, each as the connection has taken most of
// the one before. Everything hangs on the socket's signals: a client that leaves part-way takes
// its socket, and with it the rest of the body and the responder, and nothing else.
void stream(std::shared_ptr<Sending> sending, QTcpSocket* socket)
{
    auto* tls = qobject_cast<QSslSocket*>(socket);
    // What the connection still holds: plain text not yet encrypted and encrypted bytes not yet sent.
    const auto held = [socket, tls] { return socket->bytesToWrite() + (tls ? tls->encryptedBytesToWrite() : 0); };
    const auto feed = [sending, held, socket] {
        // Tops the connection up to about two pieces. With 600 KiB to send and nothing leaving
        // meanwhile, two pieces of 256 KiB go at once, the loop stops at 512 KiB held, and the
        // last 88 KiB follow when a signal finds less than that waiting.
        while (sending->at < sending->size && held() < 2 * piece) {
            const qint64 n = std::min<qint64>(piece, sending->size - sending->at);
            if (sending->file) {
                const QByteArray chunk = sending->file->read(n);
                if (chunk.isEmpty()) {
                    // The file shrank or failed under us: the promised length cannot be kept, so
                    // the connection ends and the client sees a cut download, not a wrong one.
                    sending->at = sending->size;
                    // The position was moved to the end first, so the code after the loop cuts the
                    // connections and feed does not run again for this socket.
                    socket->abort();
                    break;
                }
                sending->responder.writeBody(chunk);
                // A read may return fewer bytes than asked for, so the position moves by what
                // came.
                sending->at += chunk.size();
            } else {
                sending->responder.writeBody(sending->text.constData() + sending->at, n);
                sending->at += n;
            }
        }
        if (sending->at < sending->size)
            return;
        // All handed over: the body and the responder go with the last connection.
        for (const QMetaObject::Connection& c : std::as_const(sending->connections))
            QObject::disconnect(c);
    };
    // The open file is one more the connection holds, counted with the connections.
    if (sending->file)
        GuardedConnection::countOpenFile(socket, sending->file.get());
    // On a TLS socket held() also falls as encrypted bytes leave, which this signal does not
    // report; hence the second connection below.
    sending->connections << QObject::connect(socket, &QIODevice::bytesWritten, socket, feed);
    if (tls)
        sending->connections << QObject::connect(tls, &QSslSocket::encryptedBytesWritten, tls, feed);
    // Starts the flow, since no signal may come before something is written. It runs after the
    // connections are stored, so that a body handed over whole in this first call still finds them
    // to cut.
    feed();
}

} // namespace

// Uses up the responder on whichever path matches the kind of answer. The caller must not touch it
// afterwards, as a streamed body may still be on its way when this returns.
void send(Reply answer, QHttpServerResponder&& responder)
{
    if (QHttpServerResponse* response = std::get_if<QHttpServerResponse>(&answer)) {
        response->write(std::move(responder));
        return;
    }
    if (JsonFile* written = std::get_if<JsonFile>(&answer)) {
        // Added here because sendFile() sets no caching rule of its own.
        written->headers.prepend(std::pair { QByteArrayLiteral("Cache-Control"), QByteArrayLiteral("no-store") });
        sendFile(
            std::move(written->file), QByteArrayLiteral("application/json"), std::move(responder), written->headers);
        return;
    }
    LargeJson& reply = std::get<LargeJson>(answer);
    // Fetched while the responder is still ours: further down it is moved away in the same call
    // that needs the socket.
    QTcpSocket* socket = responder.socket();
    // A text of exactly 262144 bytes still goes whole; one byte more is streamed. Without a socket
    // there are no signals to pace a stream by.
    if (reply.text.size() <= piece || !socket) {
        QHttpServerResponse whole = replyText(reply.text);
        if (!reply.etag.isEmpty())
            whole.setHeader(QByteArrayLiteral("ETag"), reply.etag);
        for (const auto& [name, value] : std::as_const(reply.headers))
            whole.addHeader(name, value);
        whole.write(std::move(responder));
        return;
    }
    responder.writeStatusLine(Status::Ok);
    responder.writeHeader(QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json"));
    responder.writeHeader(QByteArrayLiteral("Cache-Control"), QByteArrayLiteral("no-store"));
    if (!reply.etag.isEmpty())
        responder.writeHeader(QByteArrayLiteral("ETag"), reply.etag);
    for (const auto& [name, value] : std::as_const(reply.headers))
        responder.writeHeader(name, value);
    responder.writeHeader(QByteArrayLiteral("Content-Length"), QByteArray::number(reply.text.size()));
    // Read before the text is moved: the braces below are evaluated left to right, so asking there
    // would measure the emptied text.
    const qint64 size = reply.text.size();
    stream(std::make_shared<Sending>(Sending { std::move(responder), std::move(reply.text), nullptr, size, 0, {} }),
        socket);
}

// Takes over the file, which must already be open for reading and know its size.
void sendFile(std::unique_ptr<QIODevice> file, const QByteArray& contentType, QHttpServerResponder&& responder,
    const QList<std::pair<QByteArray, QByteArray>>& headers)
{
    QTcpSocket* socket = responder.socket();
    if (!socket) {
        responder.write(file->readAll(), contentType);
        return;
    }
    // Settled once, as the promised length: a file that grows later is sent only up to here, and
    // one that shrinks ends the connection in stream().
    const qint64 size = file->size();
    responder.writeStatusLine(Status::Ok);
    responder.writeHeader(QByteArrayLiteral("Content-Type"), contentType);
    for (const auto& [name, value] : headers)
        responder.writeHeader(name, value);
    responder.writeHeader(QByteArrayLiteral("Content-Length"), QByteArray::number(size));
    // stream() would never call writeBody() for an empty body, so it is called here.
    if (size == 0) {
        responder.writeBody(QByteArray()); // ends the headers
        return;
    }
    stream(std::make_shared<Sending>(Sending { std::move(responder), {}, std::move(file), size, 0, {} }), socket);
}

// The code member is left out when empty, so clients see either {"error": …} or {"error": …,
// "code": …}.
QHttpServerResponse error(Status status, const QString& message, const QString& code)
{
    QJsonObject body { { QStringLiteral("error"), message } };
    if (!code.isEmpty())
        body.insert(QStringLiteral("code"), code);
    return reply(body, status);
}

// The first match wins, whatever its letter case. An absent header and an empty one look the same
// to the caller.
QByteArray header(const QHttpServerRequest& request, QByteArrayView name)
{
    const auto headers = request.headers();
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

// Nothing means no such cookie, while a cookie with no value gives an empty array. The name is
// matched with its letter case, and the first match wins.
std::optional<QByteArray> cookie(const QHttpServerRequest& request, QByteArrayView name)
{
    const auto headers = request.headers();
    for (const auto& [key, value] : headers) {
        if (key.compare("cookie", Qt::CaseInsensitive) != 0)
            continue;
        for (const QByteArray& pair : value.split(';')) {
            const QByteArray item = pair.trimmed();
            const qsizetype eq = item.indexOf('=');
            // Only the first equals sign divides: in "a=1; sid=x=y", asking for sid gives "x=y".
            // Items without a name are passed over.
            if (eq > 0 && item.left(eq).trimmed() == name)
                return item.mid(eq + 1).trimmed();
        }
    }
    return std::nullopt;
}

// Name and value are written as they are, so they must hold no semicolon or line break. An age of
// zero or less deletes the cookie.
QByteArray setCookie(QByteArrayView name, QByteArrayView value, qint64 maxAgeSeconds)
{
    QByteArray out = name.toByteArray() + '=' + value.toByteArray() + "; Path=/; HttpOnly; Secure; SameSite=Lax";
    out += "; Max-Age=" + QByteArray::number(std::max<qint64>(0, maxAgeSeconds));
    // For clients that know Expires but not Max-Age.
    if (maxAgeSeconds <= 0)
        out += "; Expires=Thu, 01 Jan 1970 00:00:00 GMT";
    return out;
}

namespace {

// Qt 6.4's server has read the whole body before a route runs, so this is as early as a body
// can be refused: by its announced length first, then by what arrived.
std::optional<QHttpServerResponse> checkSize(const QHttpServerRequest& request)
{
    bool announced = false;
    const qint64 length = header(request, "content-length").trimmed().toLongLong(&announced);
    // A missing or unreadable length leaves announced false, and the size that arrived decides
    // alone. A body of exactly maxBodyBytes passes.
    if ((announced && length > maxBodyBytes) || request.body().size() > maxBodyBytes)
        return error(Status::BadRequest, QStringLiteral("The request is too large."));
    return std::nullopt;
}

// Parameters and letter case are ignored: "Application/JSON; charset=utf-8" passes,
// "application/problem+json" does not.
bool isJsonContentType(const QByteArray& value)
{
    const QByteArray type = value.split(';').first().trimmed().toLower();
    return type == "application/json";
}

} // namespace

// Nothing returned means success. The object is written only then, so after a refusal it holds
// what it held before.
std::optional<QHttpServerResponse> readObject(const QHttpServerRequest& request, QJsonObject& out)
{
    if (auto refused = checkSize(request))
        return refused;
    const QByteArray body = request.body();
    if (body.trimmed().isEmpty())
        return error(Status::BadRequest, QStringLiteral("The request needs a JSON body."));
    // Only JSON content types: a cross-site HTML form cannot send one without the browser asking first.
    if (!isJsonContentType(header(request, "content-type")))
        return error(Status::BadRequest, QStringLiteral("Send the request body as application/json."));
    QJsonParseError parseError {};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return error(Status::BadRequest, QStringLiteral("The request body isn’t valid JSON."));
    if (!doc.isObject())
        return error(Status::BadRequest, QStringLiteral("The request body must be a JSON object."));
    out = doc.object();
    return std::nullopt;
}

// Nothing returned means success. After a refusal midway the map may hold the fields read so far,
// so it must not be used.
std::optional<QHttpServerResponse> readForm(const QHttpServerRequest& request, QMap<QString, QString>& out)
{
    if (auto refused = checkSize(request))
        return refused;
    const QByteArray type = header(request, "content-type").split(';').first().trimmed().toLower();
    if (type != "application/x-www-form-urlencoded")
        return error(Status::BadRequest, QStringLiteral("Send the form as application/x-www-form-urlencoded."));
    out.clear();
    const QByteArray body = request.body();
    if (body.isEmpty())
        return std::nullopt;
    for (QByteArray pair : body.split('&')) {
        if (pair.isEmpty())
            continue;
        // Has to come before percent-decoding, so that an encoded plus survives: "a%2Bb+c" becomes
        // "a+b c".
        pair.replace('+', ' ');
        const qsizetype eq = pair.indexOf('=');
        const QByteArray rawName = eq < 0 ? pair : pair.left(eq);
        const QByteArray rawValue = eq < 0 ? QByteArray() : pair.mid(eq + 1);
        // Stateless, so a character cut short at the end of a name is an error and is not
        // completed by the value's bytes. One check after both covers both.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString name = decoder(QByteArray::fromPercentEncoding(rawName));
        const QString value = decoder(QByteArray::fromPercentEncoding(rawValue));
        if (decoder.hasError())
            return error(Status::BadRequest, QStringLiteral("The form isn’t valid UTF-8."));
        // Compared after decoding, so "a=1&%61=2" counts as naming the same field twice.
        if (out.contains(name))
            return error(Status::BadRequest, QStringLiteral("The form names “%1” twice.").arg(name));
        out.insert(name, value);
    }
    return std::nullopt;
}

// Nothing is returned both for an absent or null field and for a bad one; only problem tells them
// apart. It is left alone when all is well, so several reads can share one string, checked after
// the last. The length is counted in UTF-16 units, not bytes.
std::optional<QString> text(const QJsonObject& o, const QString& key, QString& problem, qsizetype maxLength)
{
    const QJsonValue v = o.value(key);
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    if (!v.isString()) {
        problem = QStringLiteral("“%1” must be text.").arg(key);
        return std::nullopt;
    }
    const QString s = v.toString();
    if (s.size() > maxLength) {
        problem = QStringLiteral("“%1” is too long.").arg(key);
        return std::nullopt;
    }
    return s;
}

// Reports as text() does. Nothing is converted: 1 and "true" are refused.
std::optional<bool> flag(const QJsonObject& o, const QString& key, QString& problem)
{
    const QJsonValue v = o.value(key);
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    if (!v.isBool()) {
        problem = QStringLiteral("“%1” must be true or false.").arg(key);
        return std::nullopt;
    }
    return v.toBool();
}

// Reports as text() does. 3.0 passes as 3, while 3.5 and "3" are refused. The comparison is made
// in doubles, so the bounds should stay within 2^53, past which neighbouring whole numbers run
// together.
std::optional<qint64> wholeNumber(const QJsonObject& o, const QString& key, QString& problem, qint64 low, qint64 high)
{
    const QJsonValue v = o.value(key);
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    const double d = v.toDouble();
    if (!v.isDouble() || d != std::floor(d) || d < double(low) || d > double(high)) {
        problem = QStringLiteral("“%1” must be a whole number from %2 to %3.").arg(key).arg(low).arg(high);
        return std::nullopt;
    }
    return qint64(d);
}

// Three 32-bit words from the system's generator make 12 bytes, written as 24 hex digits.
QString newObjectId()
{
    quint32 words[3];
    QRandomGenerator::system()->fillRange(words);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex());
}

// The argument counts random bytes, not characters: 32 bytes give a token of 43, fit for URLs and
// cookies without escaping.
QByteArray randomToken(int bytes)
{
    QByteArray raw(bytes, Qt::Uninitialized);
    for (int i = 0; i < bytes; ++i)
        raw[i] = char(QRandomGenerator::system()->bounded(256));
    return raw.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

QString digest(QByteArrayView bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// Values of equal length are walked to the end wherever they differ, so the time taken does not
// show how much of a guess was right. Two empty values count as equal.
bool sameSecret(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

// Converted to UTC first, because the Z is simply appended: 14:30 at +02:00 becomes 12:30:00.000Z.
QString cloudDate(const QDateTime& t)
{
    return t.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QLatin1Char('Z');
}

// The pattern insists on seconds and a zone, since Qt would read a time without a zone as local.
// It checks only the shape: a month 13 gets past it and is caught by isValid(). Failure gives an
// invalid date.
QDateTime parseCloudDate(const QString& text)
{
    static const QRegularExpression form(
        QStringLiteral(R"(^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}(\.\d+)?(Z|[+-]\d{2}:\d{2})$)"));
    if (!form.match(text).hasMatch())
        return {};
    const QDateTime t = QDateTime::fromString(text, Qt::ISODateWithMs);
    return t.isValid() ? t.toUTC() : QDateTime();
}

QString normalizedEmail(const QString& text)
{
    const QString email = text.trimmed().toLower();
    static const QRegularExpression form(QStringLiteral(R"(^[^\s@]+@[^\s@]+\.[^\s@]+$)"));
    if (email.size() > 254 || !form.match(email).hasMatch())
        return {};
    return email;
}

} // namespace kavori::service::http
