#include "NotebookMerge.h"

#include "core/kit/Clock.h"
#include "core/notes/CloudNotePayload.h"
#include "core/notes/NoteNormalization.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace kavori {

namespace {

using namespace Qt::StringLiterals;

// The element lists of a page as the service keeps them, with the prefix their digests go by.
// Text boxes and tables share one identifier scope on the wire, so their prefixes differ.
struct ElementKind {
    QLatin1StringView key;
    QLatin1StringView prefix;
};
constexpr ElementKind elementKinds[] = { { "strokes"_L1, "s/"_L1 }, { "texts"_L1, "t/"_L1 }, { "tables"_L1, "b/"_L1 } };

ContentDigest sha1(QByteArrayView bytes)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(bytes);
    const QByteArrayView result = hash.resultView();
    ContentDigest d {};
    std::copy_n(result.data(), std::min<qsizetype>(result.size(), qsizetype(d.size())), d.begin());
    return d;
}

// The id's UTF-16 units as they are: two ids that differ anywhere differ in their key.
ContentDigest elementKey(QStringView prefixedId)
{
    return sha1(QByteArrayView(reinterpret_cast<const char*>(prefixedId.utf16()), prefixedId.size() * 2));
}

ContentDigest digest(const QJsonValue& value)
{
    const QByteArray text = value.isObject() ? QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact)
                                             : QJsonDocument(QJsonArray { value }).toJson(QJsonDocument::Compact);
    return sha1(text);
}

// The page as the upload writes it.
QJsonObject wirePage(const NotePage& page)
{
    Notebook holder;
    holder.id = u"merge"_s;
    holder.title = u"merge"_s;
    holder.pages = { page };
    return buildCloudNotePayload(holder, {}, Clock::system())
        .value("document"_L1)
        .toObject()
        .value("pages"_L1)
        .toArray()
        .first()
        .toObject();
}

PageFingerprint fingerprintWire(const QJsonObject& wire)
{
    PageFingerprint f;
    f.page = digest(wire);
    f.text = digest(wire.value("text"_L1));
    for (const ElementKind& kind : elementKinds) {
        for (const QJsonValue& element : wire.value(kind.key).toArray())
            f.elements.push_back(
                { elementKey(kind.prefix + element.toObject().value("id"_L1).toString()), digest(element) });
    }
    const auto byKey
        = [](const PageFingerprint::Element& a, const PageFingerprint::Element& b) { return a.key < b.key; };
    // An id given twice keeps its last element, as a map by id kept it.
    std::reverse(f.elements.begin(), f.elements.end());
    std::stable_sort(f.elements.begin(), f.elements.end(), byKey);
    f.elements.erase(
        std::unique(f.elements.begin(), f.elements.end(), [](const auto& a, const auto& b) { return a.key == b.key; }),
        f.elements.end());
    f.elements.shrink_to_fit();
    return f;
}

// Which side's version of one thing (a page or an element) the merge keeps.
enum class Keep { Local, Service, Both, Neither };

// Both sides hold it: equal, or changed on one side only since the base, or on both.
Keep whenBothHold(const ContentDigest& local, const ContentDigest& service, const ContentDigest* base)
{
    if (local == service)
        return Keep::Local;
    if (base && *base == local)
        return Keep::Service;
    if (base && *base == service)
        return Keep::Local;
    return Keep::Both;
}

// One side holds it: the other deleted it (kept only when changed since) or never had it.
bool keepOneSided(const ContentDigest& held, const ContentDigest* base)
{
    return !base || *base != held;
}

// The text of both: equal, one side's change, or both texts when both changed.
QString mergedText(const QString& local, const QString& service, const ContentDigest* base)
{
    const ContentDigest l = digest(QJsonValue(local));
    const ContentDigest s = digest(QJsonValue(service));
    switch (whenBothHold(l, s, base)) {
    case Keep::Local:
        return local;
    case Keep::Service:
        return service;
    default:
        break;
    }
    if (local.isEmpty() || service.startsWith(local))
        return service;
    if (service.isEmpty() || local.startsWith(service))
        return local;
    return local + "\n\n"_L1 + service;
}

QString derivedId(const QString& id, const ContentDigest& serviceDigest)
{
    return id + "-"_L1 + QString::fromLatin1(QByteArray(serviceDigest.data(), 3).toHex());
}

// The elements of one kind from both pages, as the page merge describes.
QJsonArray mergedElements(
    const QJsonArray& local, const QJsonArray& service, const ElementKind& kind, const PageFingerprint* base)
{
    const auto baseOf
        = [&](const QString& id) -> const ContentDigest* { return base ? base->element(kind.prefix + id) : nullptr; };
    QHash<QString, QJsonObject> serviceById;
    for (const QJsonValue& v : service)
        serviceById.insert(v.toObject().value("id"_L1).toString(), v.toObject());
    QSet<QString> localIds;
    QJsonArray result;
    QJsonArray copies;
    for (const QJsonValue& v : local) {
        const QJsonObject element = v.toObject();
        const QString id = element.value("id"_L1).toString();
        localIds.insert(id);
        const ContentDigest mine = digest(element);
        const auto theirs = serviceById.constFind(id);
        if (theirs == serviceById.constEnd()) {
            if (keepOneSided(mine, baseOf(id)))
                result.append(element);
            continue;
        }
        const ContentDigest other = digest(*theirs);
        switch (whenBothHold(mine, other, baseOf(id))) {
        case Keep::Service:
            result.append(*theirs);
            break;
        case Keep::Both: {
            result.append(element);
            QJsonObject copy = *theirs;
            copy.insert("id"_L1, derivedId(id, other));
            if (kind.key == "texts"_L1)
                copy.insert("y"_L1, std::min(copy.value("y"_L1).toDouble() + 0.04, 1.0));
            copies.append(copy);
            break;
        }
        default:
            result.append(element);
        }
    }
    // Boxes this device added: one the other device added at the same spot (each placed its new
    // box at the page's next free place) goes a little lower, as a copy does, so neither hides
    // the other.
    const auto onLocalBox = [&](const QJsonObject& box) {
        const double x = box.value("x"_L1).toDouble();
        const double y = box.value("y"_L1).toDouble();
        return std::any_of(result.begin(), result.end(), [&](const QJsonValue& placed) {
            const QJsonObject other = placed.toObject();
            return !serviceById.contains(other.value("id"_L1).toString())
                && std::abs(other.value("x"_L1).toDouble() - x) < 0.001
                && std::abs(other.value("y"_L1).toDouble() - y) < 0.001;
        });
    };
    for (const QJsonValue& v : service) {
        QJsonObject element = v.toObject();
        const QString id = element.value("id"_L1).toString();
        if (localIds.contains(id) || !keepOneSided(digest(element), baseOf(id)))
            continue;
        for (int step = 0; kind.key == "texts"_L1 && step < 24 && onLocalBox(element); ++step) {
            const double y = element.value("y"_L1).toDouble();
            if (y >= 1.0)
                break;
            element.insert("y"_L1, std::min(y + 0.04, 1.0));
        }
        result.append(element);
    }
    for (const QJsonValue& copy : std::as_const(copies))
        result.append(copy);
    return result;
}

// When the recording was begun, from the name the recorder gives it
// ("lecture-<page>-<seconds>.<ext>"); none for another name.
std::optional<qint64> recordingStart(const QString& fileName)
{
    static const QRegularExpression pattern(QStringLiteral("^lecture-[A-Za-z0-9_-]+-(\\d+)\\.[a-z0-9]+$"));
    const QRegularExpressionMatch match = pattern.match(fileName);
    bool ok = false;
    const qint64 seconds = match.hasMatch() ? match.captured(1).toLongLong(&ok) : 0;
    return ok ? std::optional<qint64>(seconds) : std::nullopt;
}

// The page's recording after a merge: the newer of the two, so that a page recorded again on
// one device keeps that recording, not the one it replaced (which that device no longer holds).
// Names that do not tell when they were begun leave this device's.
std::optional<QString> newerRecording(const std::optional<QString>& local, const std::optional<QString>& service)
{
    if (!local || !service || *local == *service)
        return local ? local : service;
    const std::optional<qint64> localStart = recordingStart(*local);
    const std::optional<qint64> serviceStart = recordingStart(*service);
    if (localStart && serviceStart && *serviceStart > *localStart)
        return service;
    return local;
}

// Two versions of one page changed apart, element by element.
NotePage mergedPage(
    const NotePage& localPage, const QJsonObject& local, const QJsonObject& service, const PageFingerprint* base)
{
    QJsonObject page = local;
    for (const ElementKind& kind : elementKinds) {
        const QJsonArray elements
            = mergedElements(local.value(kind.key).toArray(), service.value(kind.key).toArray(), kind, base);
        if (elements.isEmpty() && !local.contains(kind.key))
            continue;
        page.insert(kind.key, elements);
    }
    page.insert("text"_L1,
        mergedText(
            local.value("text"_L1).toString(), service.value("text"_L1).toString(), base ? &base->text : nullptr));
    // What only the service's version has set is taken from it.
    for (QLatin1StringView key : { "name"_L1, "background"_L1, "image"_L1, "live"_L1, "recording"_L1 }) {
        if (!page.contains(key) && service.contains(key))
            page.insert(key, service.value(key));
    }
    const QJsonObject holder { { "noteId"_L1, u"merge"_s },
        { "document"_L1, QJsonObject { { "pages"_L1, QJsonArray { page } } } } };
    std::optional<Notebook> read = parseCloudNotebook(holder, Clock::system());
    NotePage merged = read && !read->pages.empty() ? read->pages.front() : localPage;
    merged.id = localPage.id;
    std::optional<QString> serviceRecording;
    if (const QJsonValue recording = service.value("recording"_L1);
        recording.isString() && isPlainFileName(recording.toString()))
        serviceRecording = recording.toString();
    merged.recordingFileName = newerRecording(localPage.recordingFileName, serviceRecording);
    if (!merged.title)
        merged.title = localPage.title;
    // An image the service kept beside this device's own picture is the one shown here.
    if (localPage.backgroundImageBase64)
        merged.backgroundImageBase64 = localPage.backgroundImageBase64;
    return merged;
}

} // namespace

const ContentDigest* PageFingerprint::element(QStringView prefixedId) const
{
    const ContentDigest key = elementKey(prefixedId);
    const auto at = std::lower_bound(
        elements.begin(), elements.end(), key, [](const Element& e, const ContentDigest& k) { return e.key < k; });
    return at != elements.end() && at->key == key ? &at->digest : nullptr;
}

namespace {

// The form of a fingerprint's text; a later form gets a number of its own.
constexpr quint8 fingerprintForm = 1;

void writeDigest(QDataStream& out, const ContentDigest& digest)
{
    out.writeRawData(digest.data(), int(digest.size()));
}

bool readDigest(QDataStream& in, ContentDigest& digest)
{
    return in.readRawData(digest.data(), int(digest.size())) == int(digest.size());
}

} // namespace

QString encodeFingerprint(const NotebookFingerprint& fingerprint)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    out << fingerprintForm << fingerprint.revision << quint32(fingerprint.pages.size());
    // In page order of id, so the same fingerprint always gives the same text.
    QStringList ids = fingerprint.pages.keys();
    ids.sort();
    for (const QString& id : std::as_const(ids)) {
        const PageFingerprint& page = fingerprint.pages[id];
        out << id;
        writeDigest(out, page.page);
        writeDigest(out, page.text);
        out << quint32(page.elements.size());
        for (const PageFingerprint::Element& e : page.elements) {
            writeDigest(out, e.key);
            writeDigest(out, e.digest);
        }
    }
    return QString::fromLatin1(bytes.toBase64());
}

std::optional<NotebookFingerprint> decodeFingerprint(const QString& text)
{
    const QByteArray::FromBase64Result decoded
        = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    QDataStream in(decoded.decoded);
    in.setVersion(QDataStream::Qt_6_4);
    quint8 form = 0;
    quint32 pageCount = 0;
    NotebookFingerprint f;
    in >> form >> f.revision >> pageCount;
    if (in.status() != QDataStream::Ok || form != fingerprintForm)
        return std::nullopt;
    // Every page takes at least its two digests: a count beyond what the text holds is damage.
    constexpr qint64 digestSize = qint64(std::tuple_size_v<ContentDigest>);
    if (qint64(pageCount) * 2 * digestSize > decoded.decoded.size())
        return std::nullopt;
    for (quint32 i = 0; i < pageCount; ++i) {
        QString id;
        PageFingerprint page;
        quint32 elementCount = 0;
        in >> id;
        if (!readDigest(in, page.page) || !readDigest(in, page.text))
            return std::nullopt;
        in >> elementCount;
        if (in.status() != QDataStream::Ok || qint64(elementCount) * 2 * digestSize > decoded.decoded.size())
            return std::nullopt;
        page.elements.resize(elementCount);
        for (PageFingerprint::Element& e : page.elements) {
            if (!readDigest(in, e.key) || !readDigest(in, e.digest))
                return std::nullopt;
        }
        f.pages.insert(id, std::move(page));
    }
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return std::nullopt;
    return f;
}

PageFingerprint fingerprintPage(const NotePage& page)
{
    return fingerprintWire(wirePage(page));
}

NotebookFingerprint fingerprintNotebook(const std::vector<NotePage>& pages, qint64 revision)
{
    NotebookFingerprint f;
    f.revision = revision;
    for (const NotePage& page : pages)
        f.pages.insert(page.id, fingerprintPage(page));
    return f;
}

NotebookFingerprint fingerprintServicePages(const QJsonArray& pages, qint64 revision)
{
    NotebookFingerprint f;
    f.revision = revision;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const QJsonObject page = pages.at(i).toObject();
        QString id = page.value("id"_L1).toString();
        if (id.isEmpty())
            id = "page-"_L1 + QString::number(i + 1); // as the reader names a page without one
        f.pages.insert(id, fingerprintWire(page));
    }
    return f;
}

std::vector<NotePage> mergeNotebookPages(
    const std::vector<NotePage>& local, const std::vector<NotePage>& service, const NotebookFingerprint* base)
{
    const auto baseOf = [&](const QString& id) -> const PageFingerprint* {
        if (!base)
            return nullptr;
        const auto it = base->pages.constFind(id);
        return it == base->pages.constEnd() ? nullptr : &*it;
    };
    QHash<QString, std::size_t> serviceIndex;
    for (std::size_t i = 0; i < service.size(); ++i)
        serviceIndex.insert(service[i].id, i);

    std::vector<NotePage> result;
    QSet<QString> placed;
    for (const NotePage& page : local) {
        const PageFingerprint* was = baseOf(page.id);
        const QJsonObject mine = wirePage(page);
        const ContentDigest mineDigest = digest(mine);
        const auto at = serviceIndex.constFind(page.id);
        placed.insert(page.id);
        if (at == serviceIndex.constEnd()) {
            if (keepOneSided(mineDigest, was ? &was->page : nullptr))
                result.push_back(page);
            continue;
        }
        const NotePage& theirs = service[*at];
        const QJsonObject other = wirePage(theirs);
        switch (whenBothHold(mineDigest, digest(other), was ? &was->page : nullptr)) {
        case Keep::Service: {
            NotePage taken = theirs;
            std::vector<NotePage> one { taken };
            keepLocalOnlyPageFields(one, { page });
            result.push_back(std::move(one.front()));
            break;
        }
        case Keep::Both:
            result.push_back(mergedPage(page, mine, other, was));
            break;
        default:
            result.push_back(page);
        }
    }
    // Pages only the service has go after the page they follow there (first when none does).
    for (std::size_t i = 0; i < service.size(); ++i) {
        const NotePage& page = service[i];
        if (placed.contains(page.id))
            continue;
        const PageFingerprint* was = baseOf(page.id);
        if (!keepOneSided(fingerprintPage(page).page, was ? &was->page : nullptr))
            continue;
        auto position = result.begin();
        for (std::size_t j = i; j-- > 0;) {
            const auto found
                = std::find_if(result.begin(), result.end(), [&](const NotePage& p) { return p.id == service[j].id; });
            if (found != result.end()) {
                position = found + 1;
                break;
            }
        }
        result.insert(position, page);
        placed.insert(page.id);
    }
    if (result.empty())
        result.push_back(local.empty() ? NotePage::defaultPage() : local.front());
    return result;
}

bool samePagesForService(const std::vector<NotePage>& a, const std::vector<NotePage>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].id != b[i].id || digest(wirePage(a[i])) != digest(wirePage(b[i])))
            return false;
    }
    return true;
}

void keepLocalOnlyPageFields(std::vector<NotePage>& pages, const std::vector<NotePage>& local)
{
    for (NotePage& page : pages) {
        const auto same = std::find_if(local.begin(), local.end(), [&](const NotePage& p) { return p.id == page.id; });
        if (same == local.end())
            continue;
        // A recording this device made after the service's (its link not sent yet) stays, as a
        // merge keeps the newer one.
        const std::optional<qint64> localStart
            = same->recordingFileName ? recordingStart(*same->recordingFileName) : std::nullopt;
        const std::optional<qint64> serviceStart
            = page.recordingFileName ? recordingStart(*page.recordingFileName) : std::nullopt;
        const bool newerHere = localStart && serviceStart && *localStart > *serviceStart;
        if ((!page.recordingFileName || newerHere) && same->recordingFileName
            && isPlainFileName(*same->recordingFileName))
            page.recordingFileName = same->recordingFileName;
        if (!page.title && same->title)
            page.title = same->title;
    }
}

} // namespace kavori
