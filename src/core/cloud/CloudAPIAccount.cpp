// Account, device and notification calls of CloudAPI.
#include "CloudAPI.h"
#include "ReplyReading.h"
#include "core/kit/AtomicFile.h"
#include "core/kit/Clock.h"
#include "core/kit/CloudHelpers.h"
#include "core/kit/Numbers.h"
#include "core/kit/Text.h"

#include <QCoreApplication>
#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace kavori {

namespace {

// Trimmed text, absent when blank.
std::optional<QString> trimmedText(const QJsonObject& o, const char* key)
{
    const std::optional<QString> t = reply::text(o, key);
    if (!t)
        return std::nullopt;
    QString trimmed = text::trimmed(*t);
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(std::move(trimmed));
}

// The list under key when the reply is an object holding one, else the reply itself when it
// is a list of objects, else an empty list.
QJsonArray listReply(const QJsonValue& reply, const char* key)
{
    if (reply.isObject()) {
        if (std::optional<QJsonArray> list = reply::listOfObjects(reply::at(reply.toObject(), key)))
            return *list;
        return {};
    }
    return reply::listOfObjects(reply).value_or(QJsonArray());
}

} // namespace

// The label, version and time zone are taken by value, so the coroutine frame owns them while the
// request is out, whatever the caller does with its own strings. The reply's content is dropped:
// the caller learns only whether the call succeeded.
QCoro::Task<CloudResult<void>> CloudAPI::reportCurrentDevice(
    QString label, QString appVersion, QString timeZone, std::stop_token stop)
{
    const QJsonObject body { { QStringLiteral("label"), label }, { QStringLiteral("appVersion"), appVersion },
        { QStringLiteral("timeZone"), timeZone } };
    CloudResult<QJsonValue> answer = co_await json(QStringLiteral("/api/account/devices"), "POST", body, stop);
    if (!answer)
        co_return answer.error();
    co_return CloudResult<void>();
}

QCoro::Task<CloudResult<AccountProfile>> CloudAPI::fetchAccountProfile(std::stop_token stop)
{
    CloudResult<QJsonValue> answer = co_await json(QStringLiteral("/api/account"), "GET", std::nullopt, stop);
    if (!answer)
        co_return answer.error();
    // A reply without a "profile" object is not a failure. The caller then gets a default
    // AccountProfile, so an empty profile has to be handled apart from an error.
    const std::optional<QJsonObject> profile = reply::object(answer->toObject(), "profile");
    if (!profile)
        co_return AccountProfile {};
    co_return AccountProfile { trimmedText(*profile, "name"), trimmedText(*profile, "email"),
        trimmedText(*profile, "image") };
}

// Turns the numeric tier into a label: zero or below is "Free", 1 is "Plus" and anything higher is
// "Pro". A tier of 1.9 is cut to 1 and gives "Plus", while 0.5 is cut to 0 and gives "Free". A
// missing tier counts as 0.
QCoro::Task<CloudResult<QString>> CloudAPI::fetchPlanLabel(std::stop_token stop)
{
    CloudResult<QJsonValue> answer = co_await json(QStringLiteral("/api/premium/status"), "GET", std::nullopt, stop);
    if (!answer)
        co_return answer.error();
    const QString free = QStringLiteral("Free");
    if (!answer->isObject())
        co_return free;
    const QJsonObject object = answer->toObject();
    // Truncated toward zero and saturated, so no number the service sends can misbehave.
    const qint64 tier = numbers::truncatedSaturating(reply::number(object, "tier").value_or(0));
    if (tier <= 0)
        co_return free;
    if (const std::optional<QString> expiry = reply::nonEmptyText(object, "expiresAt")) {
        // Only an expiry that can be read and lies in the past takes the plan away. A missing or
        // unreadable date leaves the tier as it was sent.
        const std::optional<Instant> expiresAt = parseCloudDate(*expiry);
        if (expiresAt && *expiresAt < now())
            co_return free;
    }
    // A named value: GCC 12 destroys a conditional's temporary twice inside co_return.
    const QString label = tier == 1 ? QStringLiteral("Plus") : QStringLiteral("Pro");
    co_return label;
}

// Sends the new name, then merges the reply with the saved user and passes the result to remember.
// A failure there is returned as this call's error, although the request itself has already
// succeeded by then.
QCoro::Task<CloudResult<CloudUser>> CloudAPI::updateProfile(
    QString name, std::optional<QString> country, std::stop_token stop)
{
    const QString trimmedName = text::trimmed(name);
    if (trimmedName.isEmpty())
        co_return CloudFailure { 400, QCoreApplication::translate("CloudAPI", "Please enter a valid name.") };
    QJsonObject body { { QStringLiteral("name"), trimmedName } };
    // An absent country leaves the key out of the request, while a blank one is sent as empty
    // text, so the two reach the service as different requests.
    if (country)
        body.insert(QStringLiteral("country"), text::trimmed(*country));
    CloudResult<QJsonValue> answer = co_await json(QStringLiteral("/api/account"), "PATCH", body, stop);
    if (!answer)
        co_return answer.error();
    const QJsonObject object = answer->toObject();
    // The fields are read from "profile" when the reply nests them there, otherwise from the top
    // level of the reply itself.
    const QJsonObject taken = reply::object(object, "profile").value_or(object);

    // Built on the saved user as it is now: changes made while the request was out survive.
    const std::optional<CloudUser>& saved = m_saved.user;
    CloudUser user;
    user.id = saved ? saved->id : QString();
    // Each field prefers what the service returned. The name falls back to the one just sent,
    // while email and image fall back to the saved user's, so a reply that leaves them out does
    // not erase them.
    user.name = reply::nonEmptyText(taken, "name").value_or(trimmedName);
    user.email = reply::nonEmptyText(taken, "email");
    if (!user.email && saved)
        user.email = saved->email;
    user.image = reply::nonEmptyText(taken, "image");
    if (!user.image && saved)
        user.image = saved->image;
    user.isAdmin = saved ? saved->isAdmin : std::nullopt;
    if (CloudResult<void> stored = remember(user); !stored)
        co_return stored.error();
    co_return user;
}

QCoro::Task<CloudResult<QJsonArray>> CloudAPI::fetchAccountDevices(std::stop_token stop)
{
    // Both reply shapes are accepted because listReply can take the entries from a bare list as
    // well as from an object's "devices" member.
    CloudResult<QJsonValue> answer
        = co_await json(QStringLiteral("/api/account/devices"), "GET", std::nullopt, stop, ReplyShape::objectOrArray);
    if (!answer)
        co_return answer.error();
    co_return listReply(*answer, "devices");
}

// Runs fetchAccountDevices and parses each entry in the order received. Entries that
// parseAccountDevice turns down are left out without failing the call, so the result can be
// shorter than the raw list.
QCoro::Task<CloudResult<std::vector<AccountDevice>>> CloudAPI::fetchParsedDevices(std::stop_token stop)
{
    CloudResult<QJsonArray> raw = co_await fetchAccountDevices(stop);
    if (!raw)
        co_return raw.error();
    std::vector<AccountDevice> devices;
    for (const QJsonValue& element : *raw) {
        if (std::optional<AccountDevice> device = parseAccountDevice(element.toObject()))
            devices.push_back(std::move(*device));
    }
    co_return devices;
}

// Needs only a usable id; the other fields have fallbacks. For example {"_id":"a1"} becomes device
// a1 with the label "Signed-in device", not current, while {"id":"","_id":"a1"} gives nothing.
std::optional<AccountDevice> CloudAPI::parseAccountDevice(const QJsonObject& object)
{
    // "_id" only stands in when "id" is not text at all; an empty "id" skips the entry.
    const std::optional<QString> id
        = reply::text(object, "id").has_value() ? reply::text(object, "id") : reply::text(object, "_id");
    if (!id || id->isEmpty())
        return std::nullopt;
    return AccountDevice { *id,
        reply::nonEmptyText(object, "label").value_or(QCoreApplication::translate("CloudAPI", "Signed-in device")),
        reply::flag(object, "current").value_or(false), reply::nonEmptyText(object, "lastSeenAt") };
}

QCoro::Task<CloudResult<void>> CloudAPI::revokeDevice(QString id, std::stop_token stop)
{
    // Only the unreserved characters stay literal, so an id can never add to the query.
    const QByteArray encoded = QUrl::toPercentEncoding(id);
    // An empty id is refused before anything is sent, so a DELETE with a bare "id=" never goes
    // out. An id such as "a&b" is sent as "a%26b". Percent-encoded text is plain ASCII, so reading
    // it as Latin-1 loses nothing.
    if (encoded.isEmpty())
        co_return CloudFailure { 400, QCoreApplication::translate("CloudAPI", "Choose a device to remove.") };
    CloudResult<QJsonValue> answer = co_await json(
        QStringLiteral("/api/account/devices?id=") + QString::fromLatin1(encoded), "DELETE", std::nullopt, stop);
    if (!answer)
        co_return answer.error();
    co_return CloudResult<void>();
}

// Posts an empty JSON object and passes on only success or failure. Nothing in this method touches
// the saved user or the local session, so that is left to the caller.
QCoro::Task<CloudResult<void>> CloudAPI::revokeAllSessions(std::stop_token stop)
{
    CloudResult<QJsonValue> answer
        = co_await json(QStringLiteral("/api/account/sessions/revoke-all"), "POST", QJsonObject(), stop);
    if (!answer)
        co_return answer.error();
    co_return CloudResult<void>();
}

QCoro::Task<CloudResult<QJsonArray>> CloudAPI::fetchNotifications(std::stop_token stop)
{
    CloudResult<QJsonValue> answer
        = co_await json(QStringLiteral("/api/notifications"), "GET", std::nullopt, stop, ReplyShape::objectOrArray);
    if (!answer)
        co_return answer.error();
    co_return listReply(*answer, "notifications");
}

// Works like fetchParsedDevices: a failed fetch is passed on, and entries without a usable id are
// skipped while the rest keep their order.
QCoro::Task<CloudResult<std::vector<AccountNotification>>> CloudAPI::fetchParsedNotifications(std::stop_token stop)
{
    CloudResult<QJsonArray> raw = co_await fetchNotifications(stop);
    if (!raw)
        co_return raw.error();
    std::vector<AccountNotification> notifications;
    for (const QJsonValue& element : *raw) {
        if (std::optional<AccountNotification> notification = parseAccountNotification(element.toObject()))
            notifications.push_back(std::move(*notification));
    }
    co_return notifications;
}

std::optional<AccountNotification> CloudAPI::parseAccountNotification(const QJsonObject& object)
{
    // Here "_id" comes first and "id" stands in, the reverse of parseAccountDevice. An empty "_id"
    // still drops the entry, even when "id" holds text.
    const std::optional<QString> id
        = reply::text(object, "_id").has_value() ? reply::text(object, "_id") : reply::text(object, "id");
    if (!id || id->isEmpty())
        return std::nullopt;
    AccountNotification n;
    n.id = *id;
    n.title = reply::nonEmptyText(object, "title").value_or(QStringLiteral("Kavori"));
    // "body" wins whenever it is text, even empty text; "message" is read only when "body" is not
    // text.
    n.message = reply::text(object, "body").value_or(reply::text(object, "message").value_or(QString()));
    if (const std::optional<QString> created = reply::text(object, "createdAt"))
        n.createdAt = parseCloudDate(*created);
    // The read state is taken from the first member that is present: "unread", then "read" turned
    // round, then "readAt". So {"read":true} is not unread, and an entry with none of the three
    // counts as unread.
    if (const std::optional<bool> unread = reply::flag(object, "unread"))
        n.unread = *unread;
    else if (const std::optional<bool> read = reply::flag(object, "read"))
        n.unread = !*read;
    else
        n.unread = !reply::nonEmptyText(object, "readAt").has_value();
    return n;
}

QCoro::Task<CloudResult<void>> CloudAPI::markAllNotificationsRead(std::stop_token stop)
{
    const QJsonObject body { { QStringLiteral("all"), true } };
    CloudResult<QJsonValue> answer = co_await json(QStringLiteral("/api/notifications/mark-read"), "POST", body, stop);
    if (!answer)
        co_return answer.error();
    co_return CloudResult<void>();
}

// Streams the export into a file at path. Failures of the request or the reply come back as the
// CloudResult's error, while a file problem comes back as a successful result holding the file's
// error text. A default ExportFileError therefore means the export was written, and callers must
// check both levels.
QCoro::Task<CloudResult<CloudAPI::ExportFileError>> CloudAPI::exportAccountJSON(QString path, std::stop_token stop)
{
    // The request is built before the file is opened, so a call that cannot be authorized ends
    // without touching the path.
    CloudResult<Request> built = authorizedRequest(QStringLiteral("/api/account/export"), "GET", "application/json");
    if (!built)
        co_return built.error();
    AtomicFile file(path);
    if (!file.open())
        co_return ExportFileError(file.errorString());
    // The body goes to the file as it arrives. Its first and last bytes other than white space
    // must be those of one JSON object; checking more would mean reading the whole back.
    bool fileFailed = false;
    // The sink can only answer true or false, so these flags record why it gave up and are read
    // once send has returned. The sink captures them by reference, so they must outlive the send.
    bool notAnObject = false;
    char last = 0;
    qint64 written = 0;
    const auto isSpace = [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; };
    const BodySink sink = [&](QByteArrayView piece) {
        // Looks for the first byte that is not white space; last stays 0 until one is found, so a
        // body that starts with several blank pieces is still checked. Once last is set, this loop
        // is skipped for later pieces.
        for (qsizetype i = 0; i < piece.size() && last == 0; ++i) {
            if (isSpace(piece[i]))
                continue;
            last = piece[i];
            if (last != '{') {
                notAnObject = true;
                return false;
            }
        }
        // Scans back from the end, so the cost is usually a byte or two per piece. The pieces
        // {"a":1 and } followed by a lone line break leave last at '1', then '}', and the blank
        // piece does not change it.
        for (qsizetype i = piece.size() - 1; i >= 0; --i) {
            if (!isSpace(piece[i])) {
                last = piece[i];
                break;
            }
        }
        written += piece.size();
        if (!file.write(piece)) {
            fileFailed = true;
            return false;
        }
        return true;
    };
    // Sent without the JSON call: the body is handed over as it is and its cookies are not kept.
    CloudResult<HttpReply> answer = co_await send(std::move(*built), QByteArray(), stop, sink);
    const CloudFailure refused { 502,
        QCoreApplication::translate("CloudAPI", "Couldn’t export your account data right now.") };
    // Checked before the answer because the sink also stops the transfer when a write fails. The
    // user then sees the file's own error, not the one that came from breaking off the request.
    if (fileFailed)
        co_return ExportFileError(file.errorString());
    if (!answer) {
        file.cancel();
        if (notAnObject)
            co_return refused;
        co_return answer.error();
    }
    // A page from something in between, or a body cut short, is not an export to hand the user.
    if (answer->status < 200 || answer->status > 299 || written == 0 || last != '}') {
        file.cancel();
        co_return refused;
    }
    // Reached only after the status, the size and both end bytes have been checked, so a refused
    // reply is never committed.
    if (!file.commit())
        co_return ExportFileError(file.errorString());
    co_return ExportFileError();
}

} // namespace kavori
