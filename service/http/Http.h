#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

// Small helpers every endpoint group shares: strict body reading, replies, cookies, ids.
namespace kavori::service::http {

// Bodies above this size are refused before they are parsed.
constexpr qsizetype maxBodyBytes = 1024 * 1024;
// No route takes a larger body (a notebook of up to 32 MB in its JSON request): anything larger
// is refused from its headers, unread.
constexpr qint64 maxRequestBytes = 40LL * 1024 * 1024;

// A JSON reply with the given status.
QHttpServerResponse reply(
    const QJsonObject& body, QHttpServerResponse::StatusCode status = QHttpServerResponse::StatusCode::Ok);
// A JSON reply whose text is already written.
QHttpServerResponse replyText(
    const QByteArray& json, QHttpServerResponse::StatusCode status = QHttpServerResponse::StatusCode::Ok);
// A refusal: {"error": message} plus "code" when given.
QHttpServerResponse error(QHttpServerResponse::StatusCode status, const QString& message, const QString& code = {});

// A JSON reply that can run to tens of megabytes, with its entity tag (none when empty).
struct LargeJson {
    QByteArray text;
    QByteArray etag;
    QList<std::pair<QByteArray, QByteArray>> headers; // any further headers
};
// A JSON reply too large to hold (an account's export), written to a file first, with any further
// headers: it goes out from the file a piece at a time.
struct JsonFile {
    std::unique_ptr<QIODevice> file; // open for reading, at its start
    QList<std::pair<QByteArray, QByteArray>> headers;
};
// A reply of any of these kinds.
using Reply = std::variant<QHttpServerResponse, LargeJson, JsonFile>;
// Writes the reply. Large JSON goes out a piece at a time, each as the connection has taken most
// of the one before: written whole, the TLS layer copies the body through buffers that grow by
// doubling, which costs more than building it, and a slow reader makes the service hold it
// several times over.
void send(Reply reply, QHttpServerResponder&& responder);
// Sends an open file as a 200 reply of that content type, read and written a piece at a time in
// the same way: a file of any size is never held in memory whole, and a client that stops
// reading or leaves part-way ends only its own connection.
void sendFile(std::unique_ptr<QIODevice> file, const QByteArray& contentType, QHttpServerResponder&& responder,
    const QList<std::pair<QByteArray, QByteArray>>& headers = {});

// The value of a request header, compared case-insensitively; empty when absent.
QByteArray header(const QHttpServerRequest& request, QByteArrayView name);
// The value of the named cookie of the request's Cookie header, or none.
std::optional<QByteArray> cookie(const QHttpServerRequest& request, QByteArrayView name);
// A Set-Cookie value for an HttpOnly, Secure, SameSite=Lax cookie on path "/";
// a maxAgeSeconds of 0 deletes it.
QByteArray setCookie(QByteArrayView name, QByteArrayView value, qint64 maxAgeSeconds);

// Reads the request body as a JSON object sent as application/json. On failure returns the 400
// reply to send.
std::optional<QHttpServerResponse> readObject(const QHttpServerRequest& request, QJsonObject& out);
// Reads an application/x-www-form-urlencoded body ('+' is a space). On failure returns the 400 reply.
std::optional<QHttpServerResponse> readForm(const QHttpServerRequest& request, QMap<QString, QString>& out);

// Typed field readers for request objects: a missing or null key gives no value, a key of another
// type sets `problem` to a ready 400 message naming the key.
std::optional<QString> text(const QJsonObject& o, const QString& key, QString& problem, qsizetype maxLength = 10000);
std::optional<bool> flag(const QJsonObject& o, const QString& key, QString& problem);
std::optional<qint64> wholeNumber(const QJsonObject& o, const QString& key, QString& problem, qint64 low, qint64 high);

// 24 lower-case hexadecimal digits from the system's secure generator: the id of every record.
QString newObjectId();
// Random bytes from the system's secure generator, written in base64url without padding.
QByteArray randomToken(int bytes = 32);
// SHA-256 of the bytes, hexadecimal: what is stored in place of a secret token or code.
QString digest(QByteArrayView bytes);
// Compares two secrets in time that does not depend on where they differ.
bool sameSecret(QByteArrayView a, QByteArrayView b);

// The wire form of an instant: ISO 8601 UTC with milliseconds and Z.
QString cloudDate(const QDateTime& t);
// Reads the wire form, with or without fractional seconds, any offset. Invalid when it does not read.
QDateTime parseCloudDate(const QString& text);

// Lower-cased, trimmed e-mail address when it is plausible; empty otherwise.
QString normalizedEmail(const QString& text);

} // namespace kavori::service::http
