// The notebook calls of CloudAPI that live beside the notebook sync: a page's saved versions, the
// notebooks shared with the user, share links and reading places. Replies are read member by
// member, so a reply of an unexpected shape gives empty lists rather than a failure.
#include "CloudAPI.h"
#include "ReplyReading.h"
#include "core/kit/Clock.h"
#include "core/kit/Text.h"
#include "core/notes/NoteNormalization.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>

namespace kavori {

namespace {

// The largest page index the service is told about.
constexpr qint64 maxReadingPlacePage = 1999;

// An empty object lets the readers below look up members without a type check: the lookups find
// nothing and the defaults apply.
QJsonObject asObject(const QJsonValue& reply)
{
    return reply.isObject() ? reply.toObject() : QJsonObject();
}

// The first of the keys whose value is an array of objects; an empty array when none is.
QJsonArray firstListOfObjects(const QJsonValue& reply, std::initializer_list<const char*> keys)
{
    // Keys are tried in the order given, and one with a value of another kind is passed over: with
    // "versions" a string and "history" a list, the history is returned.
    const QJsonObject o = asObject(reply);
    for (const char* key : keys) {
        if (std::optional<QJsonArray> list = reply::listOfObjects(reply::at(o, key)))
            return *list;
    }
    return {};
}

// Built outside the coroutine: GCC 12 rejects this initializer list inside a co_await's arguments.
QJsonObject shareTokenBody(const QString& action, const QString& token)
{
    return QJsonObject { { QStringLiteral("action"), action }, { QStringLiteral("token"), token } };
}

} // namespace

// Gives an entry whatever is missing, unlike the two readers below, which need an id. The position
// is the element's index in the reply and serves only to make up an id.
NotePageVersion NotePageVersion::fromJson(const QJsonObject& element, qsizetype position)
{
    NotePageVersion v;
    // The third element without an id becomes "v-2". Such an id depends on the place in the list,
    // so it says nothing about the same version in a later reply.
    v.id = reply::text(element, "id")
               .value_or(reply::text(element, "versionId").value_or(QStringLiteral("v-%1").arg(position)));
    // Kept as the service's text, not parsed as a time; empty when neither member is there.
    v.savedAt = reply::text(element, "savedAt").value_or(reply::text(element, "createdAt").value_or(QString()));
    // The entry's own summary wins, then the name of who saved it, then a fixed text. The name has
    // to be non-empty, or the line would end after "Saved by".
    if (const std::optional<QString> summary = reply::text(element, "summary"))
        v.summary = *summary;
    else if (const std::optional<QString> by = reply::nonEmptyText(element, "by"))
        v.summary = QCoreApplication::translate("CloudAPI", "Saved by %1").arg(*by);
    else
        v.summary = QCoreApplication::translate("CloudAPI", "Saved version");
    return v;
}

// Without an id there is no notebook to open, so nothing is returned. readSharedNotebooks then
// leaves the entry out, while shareLinkCall turns it into a failure.
std::optional<SharedNotebookSummary> SharedNotebookSummary::fromJson(const QJsonObject& element)
{
    std::optional<QString> id = reply::text(element, "noteId");
    if (!id)
        id = reply::text(element, "id");
    if (!id)
        return std::nullopt;
    // The nested document gives the cover and a second source for the title. When it is missing,
    // an empty object stands in and those lookups find nothing.
    const QJsonObject document = reply::object(element, "document").value_or(QJsonObject());
    SharedNotebookSummary s;
    s.id = *id;
    // What the service leaves out is named in the interface language (the shelf shows it as is).
    s.title = QCoreApplication::translate("SharedNotebookSummary", "Shared notebook");
    s.ownerName = QCoreApplication::translate("SharedNotebookSummary", "Collaborator");
    // The entry's own title goes before the document's. With neither, the default set above stays.
    if (std::optional<QString> title = reply::text(element, "title"))
        s.title = *title;
    else if (std::optional<QString> documentTitle = reply::text(document, "title"))
        s.title = *documentTitle;
    s.ownerId = reply::text(element, "ownerId").value_or(QString());
    s.ownerName = reply::text(element, "ownerName").value_or(s.ownerName);
    // Without a colour the cover keeps the value a new summary starts with.
    if (const std::optional<QString> colour = reply::text(document, "coverColor"))
        s.cover = normalizeNotebookCoverName(*colour);
    s.updatedAt = reply::text(element, "updatedAt");
    return s;
}

// A place without a notebook id is dropped. One with an unusable page is kept, with the page a new
// place starts with.
std::optional<DocumentReadingPlace> DocumentReadingPlace::fromJson(const QJsonObject& element)
{
    const std::optional<QString> noteId = reply::text(element, "noteId");
    if (!noteId)
        return std::nullopt;
    DocumentReadingPlace place;
    place.noteId = *noteId;
    // NaN and infinity are turned away first, as they have no page to convert to.
    if (const std::optional<double> page = reply::number(element, "page"); page && std::isfinite(*page)) {
        // Truncated toward zero; a page beyond any notebook's size is held at the largest index.
        const double whole = std::trunc(*page);
        // The limits are compared as doubles because converting an out-of-range double to int is
        // undefined. So 12.9 gives 12, -3.7 gives 0 and 1e12 gives 2147483647.
        place.page = whole <= 0                                ? 0
            : whole >= double(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                               : int(whole);
    }
    return place;
}

QString CloudAPI::encodeQueryValue(const QString& value)
{
    // Only the unreserved characters stay: an id holding "&", "=", "#" or "/" cannot change the
    // query it is placed in.
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

// A blank page id stands for the first page, "p1". The trimmed text is used for that test only;
// any other page id is sent as given. Note "a&b" with a blank page gives "id=a%26b&page=p1".
QString CloudAPI::noteHistoryPath(const QString& noteID, const QString& pageId)
{
    const QString page = text::trimmed(pageId).isEmpty() ? QStringLiteral("p1") : pageId;
    return QStringLiteral("/api/notes/history?id=") + encodeQueryValue(noteID) + QStringLiteral("&page=")
        + encodeQueryValue(page);
}

// Gives one version for each element, in reply order. The index is passed along so that elements
// without an id still get distinct made-up ones.
std::vector<NotePageVersion> CloudAPI::readNoteHistory(const QJsonValue& reply)
{
    const QJsonArray elements = firstListOfObjects(reply, { "versions", "history" });
    std::vector<NotePageVersion> versions;
    versions.reserve(size_t(elements.size()));
    for (qsizetype i = 0; i < elements.size(); ++i)
        versions.push_back(NotePageVersion::fromJson(elements.at(i).toObject(), i));
    return versions;
}

// Entries without an id are left out, so the result can be shorter than the reply's list.
std::vector<SharedNotebookSummary> CloudAPI::readSharedNotebooks(const QJsonValue& reply)
{
    std::vector<SharedNotebookSummary> shared;
    for (const QJsonValue& element : firstListOfObjects(reply, { "notes", "shared" })) {
        if (std::optional<SharedNotebookSummary> summary = SharedNotebookSummary::fromJson(element.toObject()))
            shared.push_back(std::move(*summary));
    }
    return shared;
}

// Only the exact text "write" asks for write access. Any other role, "Write" included, becomes
// "read", so a mistyped role grants less rather than more.
QJsonObject CloudAPI::shareLinkBody(const QString& noteID, const QString& role)
{
    return QJsonObject { { QStringLiteral("noteId"), noteID }, { QStringLiteral("action"), QStringLiteral("link") },
        { QStringLiteral("role"), role == u"write" ? QStringLiteral("write") : QStringLiteral("read") } };
}

// Tries the reply's full link, then builds an invite link from its token, and at last falls back
// to the notebook's own address. That last form carries no token, so it is a plain address and not
// an invitation.
QString CloudAPI::readShareLink(const QJsonValue& reply, const QUrl& origin, const QString& noteID)
{
    const QJsonObject o = asObject(reply);
    // White space around the link or its token (a trailing line break) is no part of it.
    const auto trimmedText = [&o](const char* key) {
        const std::optional<QString> text = reply::nonEmptyText(o, key);
        // Trimming comes after the lookup, so a value of nothing but white space ends up empty and
        // the next choice is tried.
        return text ? text->trimmed() : QString();
    };
    if (const QString url = trimmedText("url"); !url.isEmpty())
        return url;
    // The origin's trailing slash is cut because both endings below start with one; otherwise the
    // path would begin with two.
    const QString base = origin.toString(QUrl::FullyEncoded | QUrl::StripTrailingSlash);
    // The token and the id are encoded so that neither can reshape the address it is put into.
    if (const QString token = trimmedText("token"); !token.isEmpty())
        return base + QStringLiteral("/invite/") + encodeQueryValue(token);
    return base + QStringLiteral("/notes?id=") + encodeQueryValue(noteID);
}

std::vector<DocumentReadingPlace> CloudAPI::readReadingPlaces(const QJsonValue& reply)
{
    std::vector<DocumentReadingPlace> places;
    for (const QJsonValue& element : firstListOfObjects(reply, { "places" })) {
        if (std::optional<DocumentReadingPlace> place = DocumentReadingPlace::fromJson(element.toObject()))
            places.push_back(std::move(*place));
    }
    return places;
}

// The page is held within 0 and 1999: -5 is sent as 0 and 2500 as 1999. Reading is wider, as
// DocumentReadingPlace::fromJson stops only at the largest int.
QJsonObject CloudAPI::readingPlaceBody(const QString& noteID, qint64 page, qint64 atMs)
{
    return QJsonObject { { QStringLiteral("noteId"), noteID },
        { QStringLiteral("page"), std::clamp(page, qint64(0), maxReadingPlacePage) }, { QStringLiteral("at"), atMs } };
}

// The parameters are taken by value, as in the other coroutines here: a reference could outlive
// what it refers to once the coroutine is suspended.
QCoro::Task<CloudResult<std::vector<NotePageVersion>>> CloudAPI::fetchNoteHistory(
    QString noteID, QString pageId, std::stop_token stop)
{
    CloudResult<QJsonValue> answer = co_await json(noteHistoryPath(noteID, pageId), "GET", std::nullopt, stop);
    if (!answer)
        co_return answer.error();
    co_return readNoteHistory(*answer);
}

QCoro::Task<CloudResult<std::vector<SharedNotebookSummary>>> CloudAPI::fetchSharedNotebooks(std::stop_token stop)
{
    CloudResult<QJsonValue> answer = co_await json(QStringLiteral("/api/notes/shared"), "GET", std::nullopt, stop);
    if (!answer)
        co_return answer.error();
    co_return readSharedNotebooks(*answer);
}

// The origin and the note id go to the reader too, since it may have to build the link itself.
QCoro::Task<CloudResult<QString>> CloudAPI::createShareLink(QString noteID, QString role, std::stop_token stop)
{
    CloudResult<QJsonValue> answer
        = co_await json(QStringLiteral("/api/notes/share"), "POST", shareLinkBody(noteID, role), stop);
    if (!answer)
        co_return answer.error();
    co_return readShareLink(*answer, m_origin, noteID);
}

QCoro::Task<CloudResult<std::vector<DocumentReadingPlace>>> CloudAPI::fetchReadingPlaces(std::stop_token stop)
{
    CloudResult<QJsonValue> answer = co_await json(QStringLiteral("/api/notes/places"), "GET", std::nullopt, stop);
    if (!answer)
        co_return answer.error();
    co_return readReadingPlaces(*answer);
}

QCoro::Task<CloudResult<void>> CloudAPI::saveReadingPlace(
    QString noteID, qint64 page, std::optional<qint64> atMs, std::stop_token stop)
{
    // The clock is read before the request goes out, so a slow connection doesn't shift the time.
    // A time given by the caller is sent unchanged, even zero.
    const qint64 at = atMs ? *atMs : qint64(std::llround(now().unixMs()));
    CloudResult<QJsonValue> answer
        = co_await json(QStringLiteral("/api/notes/places"), "PUT", readingPlaceBody(noteID, page, at), stop);
    if (!answer)
        co_return answer.error();
    co_return CloudResult<void>();
}

// Takes a whole invite link or a bare token. A link ending in "/invite/AbCd1234EfGh5678?x=1#top"
// gives "AbCd1234EfGh5678", which at 16 characters is just long enough.
std::optional<QString> CloudAPI::shareLinkToken(const QString& link)
{
    QString token = text::trimmed(link);
    // The last "/invite/" counts, and 8 is its length. Query and fragment are cut before
    // percent-decoding, so an encoded "?" inside the token isn't taken for a separator; the form
    // check below then rejects it.
    const qsizetype invite = token.lastIndexOf(QStringLiteral("/invite/"));
    if (invite >= 0)
        token = QUrl::fromPercentEncoding(token.mid(invite + 8).section(u'?', 0, 0).section(u'#', 0, 0).toUtf8());
    // Tokens are base64url text; anything else is not a link of this service.
    static const QRegularExpression form(QStringLiteral("^[A-Za-z0-9_-]{16,200}$"));
    if (!form.match(token).hasMatch())
        return std::nullopt;
    return token;
}

// Differs from previewShareLink only in the action word; reading the link, the request and the
// reply are shared in shareLinkCall.
QCoro::Task<CloudResult<SharedNotebookSummary>> CloudAPI::acceptShareLink(QString link, std::stop_token stop)
{
    co_return co_await shareLinkCall(QStringLiteral("accept"), std::move(link), stop);
}

QCoro::Task<CloudResult<SharedNotebookSummary>> CloudAPI::previewShareLink(QString link, std::stop_token stop)
{
    co_return co_await shareLinkCall(QStringLiteral("preview"), std::move(link), stop);
}

// The link is checked first, so text that holds no token is answered here without a request.
QCoro::Task<CloudResult<SharedNotebookSummary>> CloudAPI::shareLinkCall(
    QString action, QString link, std::stop_token stop)
{
    const std::optional<QString> token = shareLinkToken(link);
    if (!token)
        co_return CloudFailure { 0, QCoreApplication::translate("CloudAPI", "That isn’t a Kavori share link.") };
    const QJsonObject body = shareTokenBody(action, *token);
    CloudResult<QJsonValue> answer = co_await json(QStringLiteral("/api/notes/share"), "POST", body, stop);
    if (!answer)
        co_return answer.error();
    // A missing note becomes an empty object, which has no id, and so ends in the failure below.
    // By then the service has already answered the action with success, so that failure speaks of
    // the reply and not of a refusal.
    const QJsonObject note = reply::object(asObject(*answer), "note").value_or(QJsonObject());
    if (std::optional<SharedNotebookSummary> summary = SharedNotebookSummary::fromJson(note))
        co_return std::move(*summary);
    co_return CloudFailure { 0,
        QCoreApplication::translate("CloudAPI", "Kavori didn’t say which notebook was shared.") };
}

} // namespace kavori
