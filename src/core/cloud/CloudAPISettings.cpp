// Two-step sign-in, account deletion, storage usage and service status calls of CloudAPI.
#include "CloudAPI.h"
#include "ReplyReading.h"
#include "core/kit/Digits.h"
#include "core/kit/Numbers.h"
#include "core/kit/Text.h"
#include "core/kit/Uuid.h"

#include <algorithm>

namespace kavori {

namespace {

// An array whose elements are all strings; anything else counts as absent.
std::optional<QStringList> listOfTexts(const QJsonValue& v)
{
    // One wrong element discards the whole list: ["a", 1] counts as absent, not as ["a"]. An empty
    // array is present, so it ends a firstOf search.
    if (!v.isArray())
        return std::nullopt;
    QStringList out;
    for (const QJsonValue& element : v.toArray()) {
        if (!element.isString())
            return std::nullopt;
        out.append(element.toString());
    }
    return out;
}

std::optional<QStringList> textsAt(const QJsonObject& o, const char* key)
{
    return listOfTexts(reply::at(o, key));
}

// A JSON number as a signed 64-bit integer, its fraction dropped.
std::optional<qint64> integer(const QJsonObject& o, const char* key)
{
    const std::optional<double> n = reply::number(o, key);
    if (!n)
        return std::nullopt;
    return numbers::truncatedSaturating(*n);
}

// The order of the options is their priority. Being there is what counts, so a false flag or a
// zero wins over later options. The options are worked out before the call, so a fallback that
// costs something or has side effects doesn't belong in the list.
template <class T> std::optional<T> firstOf(std::initializer_list<std::optional<T>> options)
{
    for (const std::optional<T>& o : options) {
        if (o)
            return o;
    }
    return std::nullopt;
}

// The same digits go under both names, so the service can read either.
QJsonObject codeBody(const QString& code)
{
    const QString digits = text::asciiDigits(code);
    return QJsonObject { { QStringLiteral("code"), digits }, { QStringLiteral("token"), digits } };
}

// An entry without an id gets a new one at each read, so the same notebook can't be recognised by
// it in the next reply. A missing size counts as 0.
StorageNotebookItem notebookItem(const QJsonObject& o)
{
    return StorageNotebookItem {
        firstOf<QString>({ reply::text(o, "noteId"), reply::text(o, "id") }).value_or(newUuidText()),
        reply::text(o, "title").value_or(QStringLiteral("Untitled")),
        integer(o, "bytes").value_or(0),
    };
}

// Keeps the reply's order and doesn't sort, so it shows the largest only if the service lists them
// first. parseNotesBySize is the one that sorts.
std::vector<StorageNotebookItem> firstEight(const QJsonArray& list)
{
    std::vector<StorageNotebookItem> items;
    for (qsizetype i = 0; i < list.size() && i < 8; ++i)
        items.push_back(notebookItem(list.at(i).toObject()));
    return items;
}

// The members may sit in a nested profile or at the top. Without a profile, inner is the outer
// object itself and the second lookups just repeat the first.
TOTPStatusInfo parseStatus(const QJsonValue& answer)
{
    if (!answer.isObject())
        return {};
    const QJsonObject outer = answer.toObject();
    const QJsonObject inner = reply::object(outer, "profile").value_or(outer);
    TOTPStatusInfo info;
    // The profile's word goes before the outer object's: a false there ends the search even if the
    // outer object says true. With no flag at all, two-step sign-in is shown as off.
    info.enabled = firstOf<bool>({ reply::flag(inner, "totpEnabled"), reply::flag(inner, "enabled"),
                                     reply::flag(outer, "totpEnabled"), reply::flag(outer, "enabled") })
                       .value_or(false);
    info.secret = firstOf<QString>({ reply::text(inner, "secret"), reply::text(outer, "secret") });
    info.otpauthURL = firstOf<QString>({ reply::text(inner, "otpauthUrl"), reply::text(inner, "uri"),
        reply::text(outer, "otpauthUrl"), reply::text(outer, "uri") });
    info.backupCodes = firstOf<QStringList>({ textsAt(inner, "backupCodes"), textsAt(outer, "backupCodes") })
                           .value_or(QStringList());
    return info;
}

// Reads the top level only. It serves the setup reply, which carries the secret, and the verify
// reply, from which only the backup codes are taken.
TOTPStatusInfo parseSetup(const QJsonValue& answer)
{
    if (!answer.isObject())
        return {};
    const QJsonObject o = answer.toObject();
    TOTPStatusInfo info;
    info.enabled = reply::flag(o, "enabled").value_or(false);
    info.secret = reply::text(o, "secret");
    info.otpauthURL = firstOf<QString>({ reply::text(o, "otpauthUrl"), reply::text(o, "uri") });
    info.backupCodes = textsAt(o, "backupCodes").value_or(QStringList());
    return info;
}

// The codes may come under either name. An unreadable reply gives an empty list and not a failure,
// so the caller can't tell it from a reply without codes.
QStringList parseBackupCodes(const QJsonValue& answer)
{
    if (!answer.isObject())
        return {};
    const QJsonObject o = answer.toObject();
    return firstOf<QStringList>({ textsAt(o, "backupCodes"), textsAt(o, "codes") }).value_or(QStringList());
}

// The storage figures of a reply, and whether its notebook list still has to come from the notes list.
AccountStorageUsage parseStorage(const QJsonValue& answer, bool& needsNotes)
{
    // Cleared before the first return, so a reply that is no object gives the default figures and
    // causes no second request.
    needsNotes = false;
    AccountStorageUsage usage;
    usage.limitBytes = AccountStorageUsage::defaultLimitBytes;
    if (!answer.isObject())
        return usage;
    const QJsonObject r = answer.toObject();
    usage.usedBytes = firstOf<qint64>({ integer(r, "usedBytes"), integer(r, "used") }).value_or(0);

    // The flag has three states. True means unlimited, false means a limit is read even where a
    // null stands, and only without a flag does a null quotaBytes or limitBytes mean unlimited.
    const std::optional<bool> unlimitedFlag = reply::flag(r, "unlimited");
    if (unlimitedFlag && *unlimitedFlag) {
        usage.unlimited = true;
        // The default limit set above has to go, or an unlimited account would still show one.
        usage.limitBytes.reset();
    } else if (!unlimitedFlag && (reply::at(r, "quotaBytes").isNull() || reply::at(r, "limitBytes").isNull())) {
        usage.unlimited = true;
        usage.limitBytes.reset();
    } else {
        usage.limitBytes = firstOf<qint64>({ integer(r, "quotaBytes"), integer(r, "limitBytes"), integer(r, "limit") })
                               .value_or(AccountStorageUsage::defaultLimitBytes);
    }

    const QJsonObject b = firstOf<QJsonObject>({ reply::object(r, "categories"), reply::object(r, "breakdown") })
                              .value_or(QJsonObject());
    // Without a figure for notebooks, the whole used size is put down to them. This must come
    // before the files line, which subtracts it.
    usage.notebooksBytes
        = firstOf<qint64>({ integer(b, "notebooks"), integer(r, "notebooksBytes") }).value_or(usage.usedBytes);
    // When no figure is given, files are what remains: 100 used and 70 in notebooks leave 30. With
    // 120 in notebooks the difference would be negative, so it is held at 0.
    usage.filesBytes = firstOf<qint64>({ integer(r, "otherBytes"), integer(b, "files"), integer(r, "filesBytes") })
                           .value_or(std::max<qint64>(usage.usedBytes - usage.notebooksBytes, 0));

    const std::optional<QJsonArray> largest = reply::listOfObjects(reply::at(r, "largest"));
    const std::optional<QJsonArray> notebooks = reply::listOfObjects(reply::at(r, "notebooks"));
    // An empty "largest" list asks for the notes list even if "notebooks" has entries; "notebooks"
    // is used only when "largest" is absent. The flag is the only sign to fetchStorageUsage that a
    // second request is needed.
    if (largest && !largest->isEmpty())
        usage.largestNotebooks = firstEight(*largest);
    else if (!largest && notebooks && !notebooks->isEmpty())
        usage.largestNotebooks = firstEight(*notebooks);
    else
        needsNotes = true;
    return usage;
}

// The eight largest entries of a notes list reply, largest first, ties in reply order.
std::vector<StorageNotebookItem> parseNotesBySize(const QJsonValue& answer)
{
    if (!answer.isObject())
        return {};
    const QJsonObject n = answer.toObject();
    const std::optional<QJsonArray> list = firstOf<QJsonArray>(
        { reply::listOfObjects(reply::at(n, "notes")), reply::listOfObjects(reply::at(n, "notebooks")) });
    if (!list)
        return {};
    std::vector<QJsonObject> entries;
    for (const QJsonValue& v : *list)
        entries.push_back(v.toObject());
    // Sorting comes before the cut to eight, or a large notebook late in the reply would be lost.
    // A missing size sorts as 0: sizes 5, none, 9 come out as 9, 5, none.
    std::stable_sort(entries.begin(), entries.end(), [](const QJsonObject& a, const QJsonObject& b) {
        return integer(a, "bytes").value_or(0) > integer(b, "bytes").value_or(0);
    });
    std::vector<StorageNotebookItem> items;
    for (size_t i = 0; i < entries.size() && i < 8; ++i)
        items.push_back(notebookItem(entries[i]));
    return items;
}

} // namespace

// A reply that is no object returns the snapshot as it was created. An object that merely lacks an
// overall state is read as "operational".
SystemStatusSnapshot SystemStatusSnapshot::fromJson(const QJsonValue& answer)
{
    SystemStatusSnapshot snapshot;
    if (!answer.isObject())
        return snapshot;
    const QJsonObject r = answer.toObject();
    snapshot.overall = firstOf<QString>({ reply::text(r, "overall"), reply::text(r, "status") })
                           .value_or(QStringLiteral("operational"));
    if (const std::optional<QJsonArray> services = reply::listOfObjects(reply::at(r, "services"))) {
        // The index serves only to make up an id: the third service without one becomes "svc-2".
        // Unlike incidents, services are kept even when they have no name.
        for (qsizetype n = 0; n < services->size(); ++n) {
            const QJsonObject s = services->at(n).toObject();
            snapshot.services.push_back(ServiceStatusItem {
                reply::text(s, "id").value_or(QStringLiteral("svc-%1").arg(n)),
                firstOf<QString>({ reply::text(s, "name"), reply::text(s, "label") })
                    .value_or(QStringLiteral("Service")),
                firstOf<QString>({ reply::text(s, "state"), reply::text(s, "status") })
                    .value_or(QStringLiteral("operational")),
            });
        }
    }
    // One of the two lists is used and they are never merged, so "incidents" counts only when
    // "open" can't be read as a list.
    const std::optional<QJsonArray> incidents = firstOf<QJsonArray>(
        { reply::listOfObjects(reply::at(r, "open")), reply::listOfObjects(reply::at(r, "incidents")) });
    for (const QJsonValue& v : incidents.value_or(QJsonArray())) {
        const QJsonObject i = v.toObject();
        const std::optional<QString> title = reply::text(i, "title");
        // An incident without a title has nothing to show and is skipped.
        if (!title)
            continue;
        QString latest;
        // The first update is taken as the latest, which relies on the service listing the newest
        // first.
        if (const std::optional<QJsonArray> updates = reply::listOfObjects(reply::at(i, "updates"));
            updates && !updates->isEmpty())
            latest = reply::text(updates->first().toObject(), "text").value_or(QString());
        snapshot.incidents.push_back(StatusIncidentItem {
            firstOf<QString>({ reply::text(i, "id"), reply::text(i, "_id") }).value_or(newUuidText()),
            *title,
            reply::text(i, "impact").value_or(QStringLiteral("minor")),
            latest,
        });
    }
    return snapshot;
}

QCoro::Task<CloudResult<TOTPStatusInfo>> CloudAPI::fetchTOTPStatus(std::stop_token stop)
{
    CloudResult<QJsonValue> answer = co_await json(QStringLiteral("/api/account"), "GET", std::nullopt, stop);
    if (!answer)
        co_return answer.error();
    co_return parseStatus(*answer);
}

// First of two steps: the reply gives the secret, and the code made from it goes to
// verifyTOTPSetup.
QCoro::Task<CloudResult<TOTPStatusInfo>> CloudAPI::startTOTPSetup(std::stop_token stop)
{
    const QJsonObject body { { QStringLiteral("action"), QStringLiteral("setup") } };
    CloudResult<QJsonValue> answer = co_await json(QStringLiteral("/api/account/totp"), "POST", body, stop);
    if (!answer)
        co_return answer.error();
    co_return parseSetup(*answer);
}

// The success of the call is what says that two-step sign-in is on; an "enabled" member in the
// reply isn't consulted. Only the backup codes are taken over, so secret and address stay unset in
// the result.
QCoro::Task<CloudResult<TOTPStatusInfo>> CloudAPI::verifyTOTPSetup(QString code, std::stop_token stop)
{
    const QJsonObject body = codeBody(text::trimmed(code));
    CloudResult<QJsonValue> answer = co_await json(QStringLiteral("/api/account/totp"), "PUT", body, stop);
    if (!answer)
        co_return answer.error();
    TOTPStatusInfo info;
    info.enabled = true;
    info.backupCodes = parseSetup(*answer).backupCodes;
    co_return info;
}

// Uses the same path and body as verifyTOTPSetup; only the DELETE method makes it turn two-step
// sign-in off.
QCoro::Task<CloudResult<void>> CloudAPI::disableTOTP(QString code, std::stop_token stop)
{
    const QJsonObject body = codeBody(text::trimmed(code));
    CloudResult<QJsonValue> answer = co_await json(QStringLiteral("/api/account/totp"), "DELETE", body, stop);
    if (!answer)
        co_return answer.error();
    co_return CloudResult<void>();
}

QCoro::Task<CloudResult<QStringList>> CloudAPI::regenerateBackupCodes(QString code, std::stop_token stop)
{
    const QString trimmed = text::asciiDigits(text::trimmed(code));
    QJsonObject body;
    // An empty code is left out altogether, so the service sees a missing member and not an empty
    // string.
    if (!trimmed.isEmpty())
        body.insert(QStringLiteral("code"), trimmed);
    CloudResult<QJsonValue> answer
        = co_await json(QStringLiteral("/api/account/totp/backup-codes"), "POST", body, stop);
    if (!answer)
        co_return answer.error();
    co_return parseBackupCodes(*answer);
}

// The phrase goes out under two names. clear() is reached only after the service has accepted, so
// a refused deletion returns before it. Its own result is passed on, so a failure here can also
// mean that the account is gone but clearing failed.
QCoro::Task<CloudResult<void>> CloudAPI::deleteAccount(QString confirmation, std::stop_token stop)
{
    QString value = text::trimmed(confirmation);
    // "delete" in any letter case is turned into the full phrase. Other text is sent as typed and
    // left for the service to judge.
    if (value.compare(QLatin1String("DELETE"), Qt::CaseInsensitive) == 0)
        value = QStringLiteral("delete my account");
    const QJsonObject body { { QStringLiteral("confirmation"), value }, { QStringLiteral("confirm"), value } };
    CloudResult<QJsonValue> answer = co_await json(QStringLiteral("/api/account"), "DELETE", body, stop);
    if (!answer)
        co_return answer.error();
    co_return clear();
}

// Only what the caller supplies is put in the body. The password goes out exactly as typed, since
// spaces may belong to it, while the code is trimmed.
QCoro::Task<CloudResult<void>> CloudAPI::confirmIdentity(
    std::optional<QString> password, std::optional<QString> code, std::stop_token stop)
{
    QJsonObject body;
    if (password)
        body.insert(QStringLiteral("password"), *password);
    if (code)
        body.insert(QStringLiteral("code"), text::asciiDigits(text::trimmed(*code)));
    CloudResult<QJsonValue> answer = co_await json(QStringLiteral("/api/account/reauthenticate"), "POST", body, stop);
    if (!answer)
        co_return answer.error();
    co_return CloudResult<void>();
}

// Shares its path with confirmIdentity; the "email" action is what asks for a code to be sent. A
// reply that is no object reads as an empty one, so it counts as sent, and only an explicit false
// gives false.
QCoro::Task<CloudResult<bool>> CloudAPI::emailIdentityCode(std::stop_token stop)
{
    const QJsonObject body { { QStringLiteral("action"), QStringLiteral("email") } };
    CloudResult<QJsonValue> answer = co_await json(QStringLiteral("/api/account/reauthenticate"), "POST", body, stop);
    if (!answer)
        co_return answer.error();
    // A service that does not say mailed one.
    co_return reply::flag(answer->toObject(), "sent").value_or(true);
}

// Makes one request, or two when parseStorage finds no usable notebook list. The second starts
// only after the first reply has been read, so the usual case costs a single call.
QCoro::Task<CloudResult<AccountStorageUsage>> CloudAPI::fetchStorageUsage(std::stop_token stop)
{
    CloudResult<QJsonValue> answer = co_await json(QStringLiteral("/api/storage"), "GET", std::nullopt, stop);
    if (!answer)
        co_return answer.error();
    bool needsNotes = false;
    AccountStorageUsage usage = parseStorage(*answer, needsNotes);
    if (!needsNotes)
        co_return usage;
    // No list in the reply: the notes list stands in; its failure only leaves the list empty.
    CloudResult<QJsonValue> notes = co_await json(QStringLiteral("/api/notes?page=1"), "GET", std::nullopt, stop);
    // Only the list is replaced. The size figures stay those of the storage reply, even if the
    // sizes in the notes list add up differently.
    if (notes)
        usage.largestNotebooks = parseNotesBySize(*notes);
    co_return usage;
}

QCoro::Task<CloudResult<SystemStatusSnapshot>> CloudAPI::fetchSystemStatus(std::stop_token stop)
{
    CloudResult<QJsonValue> answer = co_await json(QStringLiteral("/api/status"), "GET", std::nullopt, stop);
    if (!answer)
        co_return answer.error();
    co_return SystemStatusSnapshot::fromJson(*answer);
}

} // namespace kavori
