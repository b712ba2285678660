#include "NotebookSync.h"

#include "core/account/LibrarySync.h"
#include "core/account/NoteUpload.h"
#include "core/cloud/CloudAPI.h"
#include "core/cloud/ReplyReading.h"
#include "core/kit/Clock.h"
#include "core/kit/CloudHelpers.h"
#include "core/kit/Heap.h"
#include "core/kit/Json.h"
#include "core/kit/ListOrder.h"
#include "core/kit/Text.h"
#include "core/kit/Uuid.h"
#include "core/notes/CloudNotePayload.h"
#include "core/notes/LibraryRegister.h"
#include "core/notes/NoteNormalization.h"
#include "core/workspace/Workspace.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <memory>
#include <tuple>

namespace kavori {

namespace {

using namespace Qt::StringLiterals;

QString encoded(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

bool hasContent(const NotePage& page)
{
    return !page.strokes.empty() || !page.textBoxes.empty() || page.typedText || page.backgroundImageBase64
        || (page.tables && !page.tables->empty()) || page.live;
}

// A notebook here with pages of its own: more than one, or one with content. A single blank page
// is what a notebook read without its pages holds.
bool holdsPages(const Notebook& notebook)
{
    return notebook.pages.size() > 1 || std::any_of(notebook.pages.begin(), notebook.pages.end(), hasContent);
}

// The pages of a notebook as the service sends it (in a list, alone or as it saved them): its
// "document"'s, or its own for a service that sends them beside the document.
QJsonArray servicePagesOf(const QJsonObject& note)
{
    const QJsonValue document = note.value("document"_L1);
    QJsonValue pages = document.isObject() ? document.toObject().value("pages"_L1) : QJsonValue();
    if (!pages.isArray() || pages.toArray().isEmpty())
        pages = note.value("pages"_L1);
    return pages.toArray();
}

// A copy standing in for a notebook of the service whose pages were never read here.
bool awaitsPages(const Notebook& notebook)
{
    return notebook.awaitingPages.value_or(false);
}

// An owner other than the signed-in user: the notebook is someone else's, shared with this user.
bool ownedByOther(const std::optional<QString>& ownerId, const std::optional<QString>& userID)
{
    return ownerId && !text::trimmed(*ownerId).isEmpty() && *ownerId != userID.value_or(QString());
}

QString flashcardKey(const Flashcard& card)
{
    return card.front.toLower() + "::"_L1 + card.back.toLower();
}

// The "note"."revision" of a revision read; none when the reply does not carry one.
std::optional<qint64> revisionOf(const CloudResult<QJsonValue>& reply)
{
    if (!reply || !reply->isObject())
        return std::nullopt;
    const std::optional<QJsonObject> note = reply::object(reply->toObject(), "note");
    if (!note)
        return std::nullopt;
    const std::optional<double> revision = reply::number(*note, "revision");
    if (!revision || !std::isfinite(*revision))
        return std::nullopt;
    return qint64(std::clamp(*revision, -9.0e18, 9.0e18));
}

// One entry of a notes page, read as QJsonDocument would read it, except that the document's
// pages (and the entry's own, which stand in for them) are left out unless `wantsPages` asks for
// them by the entry's notebook id. A notebook held here with content keeps its own pages, and
// building megabytes of ink only to drop them was most of a first sync's work. None when the text
// is not JSON.
template <class WantsPages>
std::optional<QJsonObject> readPageEntry(
    json::TextDocument& doc, QByteArrayView text, bool readablePastEnd, const WantsPages& wantsPages)
{
    if (!doc.parse(text, readablePastEnd, nullptr))
        return std::nullopt;
    const json::TextDocument::Node& root = doc.node(0);
    if (root.kind != json::TextDocument::Object)
        return QJsonObject {}; // an array reads as no entry, as its QJsonDocument's object would
    QJsonObject envelope;
    quint32 document = 0;
    for (quint32 k = 1; k < root.end; k = doc.node(k + 1).end) {
        const QString key = doc.string(k);
        // With a repeated key the last one holds, as in a parsed object.
        if (key == "document"_L1 && doc.node(k + 1).kind == json::TextDocument::Object) {
            document = k + 1;
            envelope.remove(key);
            continue;
        }
        if (key == "document"_L1)
            document = 0;
        envelope.insert(key, doc.toJsonValue(k + 1));
    }
    const std::optional<QString> id = cloudNotebookID(envelope);
    const bool pages = !id || wantsPages(*id, envelope);
    if (!pages)
        envelope.remove("pages"_L1);
    if (document == 0)
        return envelope;
    if (pages) {
        envelope.insert("document"_L1, doc.toJsonValue(document));
        return envelope;
    }
    QJsonObject inner;
    for (quint32 k = document + 1; k < doc.node(document).end; k = doc.node(k + 1).end) {
        const QString key = doc.string(k);
        if (key != "pages"_L1)
            inner.insert(key, doc.toJsonValue(k + 1));
    }
    envelope.insert("document"_L1, inner);
    return envelope;
}

// Calls visit with each entry of a notes page (the objects under "notes", else under
// "notebooks"), each parsed only when its turn comes: a large page is never held as one QJsonValue
// beside the notebooks made of it. Pages are read as `readPageEntry` says. False when the page is
// not JSON or holds no such list; visit has then seen only part of it, or nothing.
template <class WantsPages, class Visit>
bool forEachPageEntry(const QByteArray& page, const WantsPages& wantsPages, Visit&& visit)
{
    const std::vector<QLatin1StringView> keys { "notes"_L1, "notebooks"_L1 };
    const std::optional<json::SplitText> split = json::splitArrays(page, keys);
    if (!split) {
        // A page shaped otherwise is read whole, as any reply.
        const QJsonDocument whole = QJsonDocument::fromJson(page);
        std::optional<QJsonArray> list = reply::listOfObjects(whole.object().value("notes"_L1));
        if (!list)
            list = reply::listOfObjects(whole.object().value("notebooks"_L1));
        if (!list)
            return false;
        for (const QJsonValue& entry : std::as_const(*list))
            visit(entry.toObject());
        return true;
    }
    QJsonParseError error;
    if (QJsonDocument::fromJson(split->head, &error), error.error != QJsonParseError::NoError)
        return false;
    const json::SplitText::Array& notes = split->arrays[0].whole ? split->arrays[0] : split->arrays[1];
    if (!notes.whole)
        return false;
    json::TextDocument doc; // one parser for every entry: its buffers are reused
    for (const json::SplitText::Piece& piece : notes.elements) {
        // An entry inside the page has the rest of the page after it to read past.
        const bool readablePastEnd = page.size() - (piece.start + piece.size) >= json::TextDocument::padding();
        std::optional<QJsonObject> entry = readPageEntry(
            doc, QByteArrayView(page.constData() + piece.start, piece.size), readablePastEnd, wantsPages);
        if (!entry)
            return false;
        visit(*entry);
    }
    return true;
}

// Whether a notes page says that more pages follow ("hasMore": true near its start or its end,
// where services write it), none when it says nothing of it; the page is not parsed for this.
std::optional<bool> saysMoreFollow(const QByteArray& page)
{
    const auto says = [](QByteArrayView part) -> std::optional<bool> {
        const qsizetype key = part.indexOf("\"hasMore\"");
        if (key < 0)
            return std::nullopt;
        QByteArrayView rest = part.sliced(key + 9);
        while (!rest.isEmpty() && (rest.front() == ' ' || rest.front() == ':' || rest.front() == '\n'))
            rest = rest.sliced(1);
        return rest.startsWith("true");
    };
    constexpr qsizetype edge = 256;
    const std::optional<bool> head = says(QByteArrayView(page).first(std::min(edge, page.size())));
    if (head && *head)
        return head;
    const std::optional<bool> tail = says(QByteArrayView(page).last(std::min(edge, page.size())));
    return tail ? tail : head;
}

// The "held" parameter of the notes list: each notebook held here with content, as id:revision,
// so that the service leaves out the pages this device keeps anyway. Only ids the service takes
// are named, the most recently changed first (the list's first pages hold those), and the text
// stays short enough for a request line; a notebook not named simply comes with its pages.
QString heldParameter(const std::vector<Notebook>& notebooks, const QSet<QString>& trashed)
{
    static const QRegularExpression form(u"^[A-Za-z0-9-]{1,64}$"_s);
    constexpr qsizetype longest = 16 * 1024;
    std::vector<const Notebook*> held;
    QSet<QString> seen;
    for (const Notebook& n : notebooks) {
        if (seen.contains(n.id))
            continue; // of two with one id, the first is the one merged
        seen.insert(n.id);
        // A stand-in's pages, edited or not, are not the service's: it needs them.
        if (n.revision > 0 && n.revision <= std::numeric_limits<qint32>::max() && !trashed.contains(n.id)
            && !awaitsPages(n) && (n.pages.size() > 1 || std::any_of(n.pages.begin(), n.pages.end(), hasContent))
            && form.match(n.id).hasMatch())
            held.push_back(&n);
    }
    std::stable_sort(held.begin(), held.end(),
        [](const Notebook* a, const Notebook* b) { return a->updatedAt.seconds > b->updatedAt.seconds; });
    QString text;
    for (const Notebook* n : held) {
        const QString item = n->id + u':' + QString::number(n->revision);
        if (text.size() + item.size() + 1 > longest)
            break;
        if (!text.isEmpty())
            text += u',';
        text += item;
    }
    return text.isEmpty() ? QString() : u"&held="_s + encoded(text);
}

} // namespace

NotebookSync::NotebookSync(CloudAPI& api, Workspace& workspace, Clock& clock, LibrarySync& library, SessionLink link)
    : m_api(api)
    , m_workspace(workspace)
    , m_clock(clock)
    , m_library(library)
    , m_link(std::move(link))
{
}

NotebookSync::~NotebookSync()
{
    m_bodyReading.cancel();
    keepUnsentEdits();
}

void NotebookSync::keepUnsentEdits()
{
    // A quit while uploads are on their way: their edits are owed to the service after the next
    // start as much as those of a failed upload.
    const QList<QString> sending = m_inFlight.keys();
    for (const QString& id : sending)
        markUnsent(id);
}

void NotebookSync::forgetEarlierSignIn()
{
    const quint64 generation = m_link.currentGeneration();
    if (m_unsavedRead && generation == m_unsavedGeneration)
        return;
    m_unsaved.clear();
    m_bodiesOwed.clear();
    m_heldRecordings.clear();
    m_unsavedGeneration = generation;
    m_unsavedRead = true;
    // Another account's notebooks kept before their role was stored are marked shared (read only
    // until their owner's copy is read again), so they leave the user's own shelf; the user's own
    // notebooks kept marked shared (opened as a share by an earlier version, with the role the
    // service gives their owner) come back to it.
    const std::optional<QString> user = m_link.currentUser();
    const auto unmarkedShare = [&](const Notebook& n) { return user && !n.shareRole && ownedByOther(n.ownerId, user); };
    const auto ownMarkedShared = [&](const Notebook& n) { return user && n.shareRole && n.ownerId == user; };
    const auto misplaced = [&](const Notebook& n) { return unmarkedShare(n) || ownMarkedShared(n); };
    if (std::any_of(m_workspace.data().notebooks.begin(), m_workspace.data().notebooks.end(), misplaced)) {
        m_workspace.editData([&](WorkspaceSnapshot& data) {
            for (Notebook& n : data.notebooks) {
                if (ownMarkedShared(n)) {
                    n.shareRole.reset();
                    n.ownerName.reset();
                } else if (unmarkedShare(n)) {
                    n.shareRole = u"read"_s;
                }
            }
        });
        m_workspace.persistHeld();
    }
    for (const Notebook& notebook : m_workspace.data().notebooks) {
        // A stand-in of an earlier run still waits for the service's pages.
        if (awaitsPages(notebook))
            m_bodiesOwed.insert(notebook.id);
        if (!notebook.hasUnsentChanges.value_or(false))
            continue;
        m_unsaved.insert(notebook.id);
        if (!notebook.serviceBase || m_bases.contains(notebook.id))
            continue;
        if (std::optional<NotebookFingerprint> base = decodeFingerprint(*notebook.serviceBase);
            base && base->revision == notebook.revision)
            m_bases.insert(notebook.id, std::move(*base));
    }
}

bool NotebookSync::isReadOnlyShare(const QString& notebookID) const
{
    const std::vector<Notebook>& notebooks = m_workspace.data().notebooks;
    const auto it
        = std::find_if(notebooks.begin(), notebooks.end(), [&](const Notebook& n) { return n.id == notebookID; });
    if (it == notebooks.end())
        return false;
    // Another account's notebook kept before its role was stored: read only until its owner's
    // copy says otherwise, rather than take an edit the service may refuse.
    if (!it->shareRole) {
        const std::optional<QString> user = m_link.currentUser();
        return user && ownedByOther(it->ownerId, user);
    }
    return *it->shareRole == "read"_L1;
}

bool NotebookSync::isSharedByOther(const QString& notebookID) const
{
    const std::vector<Notebook>& notebooks = m_workspace.data().notebooks;
    const auto it
        = std::find_if(notebooks.begin(), notebooks.end(), [&](const Notebook& n) { return n.id == notebookID; });
    return it != notebooks.end() && ownedByOther(it->ownerId, m_link.currentUser());
}

void NotebookSync::setShareRole(const QString& notebookID, const QString& role)
{
    const std::vector<Notebook>& notebooks = m_workspace.data().notebooks;
    const auto it
        = std::find_if(notebooks.begin(), notebooks.end(), [&](const Notebook& n) { return n.id == notebookID; });
    if (it == notebooks.end() || it->shareRole == role)
        return;
    const std::size_t index = std::size_t(it - notebooks.begin());
    m_workspace.editData([&](WorkspaceSnapshot& data) { data.notebooks[index].shareRole = role; });
    m_workspace.persist();
}

bool NotebookSync::hasUnsavedUpload(const QString& notebookID) const
{
    if (m_unsavedRead && m_unsavedGeneration == m_link.currentGeneration())
        return m_unsaved.contains(notebookID);
    // Not read for this sign-in yet: the workspace file's marks are the ones that hold.
    const std::vector<Notebook>& notebooks = m_workspace.data().notebooks;
    return std::any_of(notebooks.begin(), notebooks.end(),
        [&](const Notebook& n) { return n.id == notebookID && n.hasUnsentChanges.value_or(false); });
}

int NotebookSync::removeReplacedRecordings()
{
    // What was seen belongs to this sign-in; and a file the workspace file may still name stays.
    if (m_recordingsFolder.isEmpty() || !m_unsavedRead || m_unsavedGeneration != m_link.currentGeneration()
        || !m_workspace.isLoaded() || m_workspace.saveError())
        return 0;
    const std::optional<std::vector<QString>>& replaced = m_workspace.data().replacedRescues;
    const QSet<QString> linkedHere = replaced ? QSet<QString>(replaced->begin(), replaced->end()) : QSet<QString> {};
    const int removed = m_heldRecordings.removeFrom(
        m_recordingsFolder, m_workspace.data().notebooks, m_workspace.data().trashedNotebooks, linkedHere);
    // A replaced take that has gone needs no more keeping in mind.
    if (replaced) {
        const QDir folder(m_recordingsFolder);
        std::vector<QString> left;
        std::copy_if(replaced->begin(), replaced->end(), std::back_inserter(left),
            [&](const QString& name) { return folder.exists(name); });
        if (left.size() != replaced->size()) {
            m_workspace.editData([&](WorkspaceSnapshot& data) {
                data.replacedRescues = left.empty() ? std::nullopt : std::optional(std::move(left));
            });
            m_workspace.persist();
        }
    }
    return removed;
}

void NotebookSync::removeReplacedRecordingsOnceSaved()
{
    if (m_recordingsFolder.isEmpty())
        return;
    m_workspace.afterSaves([this, alive = std::weak_ptr<void>(m_alive)] {
        if (!alive.expired())
            removeReplacedRecordings();
    });
}

void NotebookSync::markUnsent(const QString& id)
{
    m_unsaved.insert(id);
    const std::vector<Notebook>& notebooks = m_workspace.data().notebooks;
    const auto it = std::find_if(notebooks.begin(), notebooks.end(), [&](const Notebook& n) { return n.id == id; });
    // A notebook the service never stored is sent again by every pull anyway.
    if (it == notebooks.end() || !it->isCloudSynced || it->revision <= 0)
        return;
    std::optional<QString> base;
    if (const auto known = m_bases.constFind(id); known != m_bases.constEnd() && known->revision == it->revision)
        base = encodeFingerprint(*known);
    if (it->hasUnsentChanges == std::optional<bool>(true) && it->serviceBase == base)
        return;
    const std::size_t index = std::size_t(it - notebooks.begin());
    m_workspace.editData([&](WorkspaceSnapshot& data) {
        data.notebooks[index].hasUnsentChanges = true;
        data.notebooks[index].serviceBase = std::move(base);
    });
    m_workspace.persist();
}

void NotebookSync::confirmSent(const QString& localID, const QString& serviceID)
{
    m_unsaved.remove(localID);
    // A copy waiting behind this upload is still owed; its own upload clears the file's mark.
    if (const auto waiting = m_inFlight.constFind(localID); waiting != m_inFlight.constEnd() && waiting->has_value())
        return;
    markSent(localID);
    if (serviceID != localID)
        markSent(serviceID);
}

void NotebookSync::markSent(const QString& id)
{
    m_unsaved.remove(id);
    const std::vector<Notebook>& notebooks = m_workspace.data().notebooks;
    const auto it = std::find_if(notebooks.begin(), notebooks.end(), [&](const Notebook& n) { return n.id == id; });
    if (it == notebooks.end() || (!it->hasUnsentChanges && !it->serviceBase))
        return;
    const std::size_t index = std::size_t(it - notebooks.begin());
    m_workspace.editData([&](WorkspaceSnapshot& data) {
        data.notebooks[index].hasUnsentChanges.reset();
        data.notebooks[index].serviceBase.reset();
    });
    m_workspace.persistHeld();
}

// --- upload, trash, restore -------------------------------------------------------------------

QCoro::Task<void> NotebookSync::uploadNotebook(Notebook notebook, std::stop_token stop)
{
    if (!m_link.currentUser())
        co_return;
    forgetEarlierSignIn();
    const QString key = notebook.id;
    m_unsaved.insert(key);
    if (m_inFlight.contains(key)) {
        // The running upload sends this copy when it ends; older waiting copies are superseded.
        m_inFlight[key] = std::move(notebook);
        co_return;
    }
    m_inFlight.insert(key, std::nullopt);
    std::weak_ptr<void> alive = m_alive;
    std::optional<Notebook> next = std::move(notebook);
    while (next) {
        // A copy that waited is an edit the service has not confirmed either, even when the
        // upload before it succeeded: it stays marked until its own upload succeeds, so a failure
        // is sent again and a pull never takes the service's copy over it.
        m_unsaved.insert(key);
        co_await sendOnce(std::move(*next), stop);
        if (alive.expired())
            co_return;
        next = std::exchange(m_inFlight[key], std::nullopt);
        // Not confirmed and nothing newer to send: the edit waits in the workspace file for the
        // next pull, this run's or the next start's.
        if (!next && m_unsaved.contains(key))
            markUnsent(key);
        // A copy that waited was edited on top of what went out before the conflict's merge: it
        // takes the merge too, or sending it would drop the other device's pages again.
        if (const auto merge = m_merges.constFind(key); merge != m_merges.constEnd()) {
            if (next)
                next->pages = mergeNotebookPages(next->pages, merge->merged, &merge->sent);
            m_merges.erase(merge);
        }
    }
    m_inFlight.remove(key);
}

QCoro::Task<void> NotebookSync::sendOnce(Notebook notebook, std::stop_token stop)
{
    const SessionTicket ticket = SessionTicket::take(m_link, m_alive);
    const std::optional<QString> user = m_link.currentUser();
    if (!user)
        co_return;
    Notebook copy = notebook;
    const std::vector<Notebook>& stored = m_workspace.data().notebooks;
    if (const auto it
        = std::find_if(stored.begin(), stored.end(), [&](const Notebook& n) { return n.id == notebook.id; });
        it != stored.end()) {
        copy = *it;
        copy.title = notebook.title;
        copy.cover = notebook.cover;
        copy.coverLabel = notebook.coverLabel;
        copy.pages = notebook.pages;
    }
    const QString localID = copy.id;
    const bool shared = ownedByOther(copy.ownerId, user);

    if (m_bodiesOwed.contains(localID) || (copy.revision > 0 && awaitsPages(copy))) {
        // An edit of a notebook whose pages were never read here (in this run or before a
        // restart): saving it would replace the service's pages with this device's stand-in. It
        // is merged with them first, as after a conflict.
        std::optional<ConflictMerge> merged
            = co_await mergeAfterConflict(std::move(copy), unreachableMessage(), shared, stop);
        if (!ticket.valid() || !merged)
            co_return;
        m_bodiesOwed.remove(localID);
        m_merges.insert(localID, std::move(*merged));
        co_return;
    }
    const QString savePath = shared ? u"/api/notes/shared"_s : u"/api/notes"_s;
    // Written, encoded and fingerprinted off the main thread, from copies: a term of inked pages
    // would hold the window for seconds.
    QJsonObject fields;
    if (shared) {
        fields.insert(u"ownerId"_s, *copy.ownerId);
        fields.insert(u"baseRevision"_s, std::max<qint64>(copy.revision, 1));
    }
    std::vector<Flashcard> cards;
    std::copy_if(m_workspace.data().flashcards.begin(), m_workspace.data().flashcards.end(), std::back_inserter(cards),
        [&](const Flashcard& card) { return card.notebookID == localID; });
    NoteUpload upload = co_await NoteUpload::prepare(copy, std::move(cards), m_clock.now(), std::move(fields));
    if (!ticket.valid())
        co_return;
    const QJsonObject& payload = upload.payload;
    const CloudResult<QJsonValue> saved = co_await m_api.jsonEncoded(savePath, "PUT", std::move(upload.body), stop);
    if (!ticket.valid())
        co_return;
    if (saved) {
        m_heldRecordings.noteHeld(payload.value("noteId"_L1).toString(localID), servicePagesOf(payload));
        applySavedNoteMetadata(*saved, localID);
        if (const std::optional<qint64> revision = revisionOf(QJsonValue(
                QJsonObject { { "note"_L1, reply::object(saved->toObject(), "note").value_or(saved->toObject()) } }))) {
            upload.sent.revision = *revision;
            rememberBase(payload.value("noteId"_L1).toString(localID), std::move(upload.sent));
        }
        confirmSent(localID, payload.value("noteId"_L1).toString(localID));
        m_link.reportError(std::nullopt);
        // The document sent and the copies it was made from: freed on the pool.
        heap::freeOnPool(std::make_shared<const std::tuple<NoteUpload, Notebook, Notebook>>(
            std::move(upload), std::move(copy), std::move(notebook)));
        co_return;
    }
    const CloudFailure* failure = saved.failure();
    // Refused for good: a read-only share, or a shared notebook that is gone or no longer shared.
    if (failure && shared && (failure->status == 403 || failure->status == 404)) {
        if (failure->status == 403)
            setShareRole(localID, u"read"_s);
        markSent(localID);
        co_await keepRefusedEdit(std::move(copy), failure->message, stop);
        co_return;
    }
    if (!failure || failure->status != 409) {
        const QString message = failure ? failure->message : unreachableMessage();
        m_link.reportError(message);
        m_workspace.setLastReceipt(message);
        co_return;
    }
    std::optional<ConflictMerge> merged = co_await mergeAfterConflict(std::move(copy), failure->message, shared, stop);
    if (!ticket.valid() || !merged)
        co_return;
    m_merges.insert(localID, std::move(*merged));
}

QCoro::Task<std::optional<NotebookSync::ConflictMerge>> NotebookSync::mergeAfterConflict(
    Notebook copy, QString conflictMessage, bool shared, std::stop_token stop)
{
    const SessionTicket ticket = SessionTicket::take(m_link, m_alive);
    const auto fail = [&] {
        m_link.reportError(conflictMessage);
        m_workspace.setLastReceipt(conflictMessage);
    };
    // Another device saved first. Its copy is read whole and merged with this one page by page,
    // and the merge is saved on top of it: neither device's writing is dropped. A shared notebook
    // is read and saved again through the owner's copy, never the user's own.
    const QString localID = copy.id;
    const QJsonObject payload = buildCloudNotePayload(copy, m_workspace.data().flashcards, m_clock);
    const QString noteId = payload.value("noteId"_L1).toString(localID);
    const QString readPath = shared
        ? u"/api/notes/shared?owner="_s + encoded(*copy.ownerId) + u"&id="_s + encoded(noteId)
        : u"/api/notes?id="_s + encoded(noteId);
    const CloudResult<QJsonValue> current = co_await m_api.json(readPath, "GET", {}, stop);
    if (!ticket.valid())
        co_return std::nullopt;
    const std::optional<qint64> revision = revisionOf(current);
    std::optional<QJsonObject> note
        = current && current->isObject() ? reply::object(current->toObject(), "note") : std::nullopt;
    if (note && !note->contains("noteId"_L1))
        note->insert("noteId"_L1, noteId);
    const std::optional<Notebook> theirs = note ? parseCloudNotebook(*note, m_clock) : std::nullopt;
    if (!revision || !theirs) {
        fail();
        co_return std::nullopt;
    }
    const NotebookFingerprint sent = fingerprintNotebook(copy.pages, copy.revision);
    // A stand-in's pages were never the service's, whatever this device knew of them before: they
    // are merged without a base, as the list merges an edit on a stand-in, so no page of the
    // service reads as deleted here.
    const auto base = m_bases.constFind(noteId);
    const bool baseHolds = base != m_bases.constEnd() && base->revision == copy.revision && !awaitsPages(copy);
    std::vector<NotePage> merged = mergeNotebookPages(copy.pages, theirs->pages, baseHolds ? &*base : nullptr);
    copy.pages = merged;
    copy.revision = *revision;
    QJsonObject retry = buildCloudNotePayload(copy, m_workspace.data().flashcards, m_clock);
    retry.insert(u"baseRevision"_s, *revision);
    if (shared)
        retry.insert(u"ownerId"_s, *copy.ownerId);
    const QString savePath = shared ? u"/api/notes/shared"_s : u"/api/notes"_s;
    const CloudResult<QJsonValue> retried = co_await m_api.json(savePath, "PUT", retry, stop);
    if (!ticket.valid())
        co_return std::nullopt;
    if (!retried) {
        fail();
        co_return std::nullopt;
    }
    m_heldRecordings.noteHeld(noteId, servicePagesOf(retry));
    // The merge replaces this device's pages, except where they were edited again meanwhile.
    const auto stored = std::find_if(m_workspace.data().notebooks.begin(), m_workspace.data().notebooks.end(),
        [&](const Notebook& n) { return n.id == localID; });
    if (stored != m_workspace.data().notebooks.end()) {
        std::vector<NotePage> pages = mergeNotebookPages(stored->pages, merged, &sent);
        // The service's pages are in now: the copy is no longer a stand-in.
        if (pages != stored->pages || stored->awaitingPages) {
            const std::size_t index = std::size_t(stored - m_workspace.data().notebooks.begin());
            m_workspace.editData([&](WorkspaceSnapshot& data) {
                data.notebooks[index].pages = std::move(pages);
                data.notebooks[index].awaitingPages.reset();
            });
        }
    }
    applySavedNoteMetadata(*retried, localID);
    if (const std::optional<qint64> saved = revisionOf(QJsonValue(
            QJsonObject { { "note"_L1, reply::object(retried->toObject(), "note").value_or(retried->toObject()) } })))
        rememberBase(
            noteId, fingerprintServicePages(retry.value("document"_L1).toObject().value("pages"_L1).toArray(), *saved));
    confirmSent(localID, noteId);
    m_link.reportError(std::nullopt);
    co_return ConflictMerge { sent, std::move(merged) };
}

QCoro::Task<void> NotebookSync::keepRefusedEdit(Notebook copy, QString message, std::stop_token stop)
{
    const SessionTicket ticket = SessionTicket::take(m_link, m_alive);
    const QString sharedID = copy.id;
    const QString owner = copy.ownerId.value_or(QString());
    // The edit goes on as the user's own notebook, so nothing typed is lost.
    Notebook own = copy;
    own.id = newUuidText();
    own.title = QCoreApplication::translate("NotebookSync", "%1 (my copy)").arg(copy.title);
    own.ownerId.reset();
    own.revision = 0;
    own.isCloudSynced = false;
    own.hasUnsentChanges.reset();
    own.serviceBase.reset();
    own.awaitingPages.reset();
    own.shareRole.reset();
    own.ownerName.reset();
    own.folderID.reset();
    own.updatedAt = m_clock.now();
    m_workspace.editData([&](WorkspaceSnapshot& data) { data.notebooks.insert(data.notebooks.begin(), own); });
    const QString shown = message + u" "_s
        + QCoreApplication::translate("NotebookSync", "Your changes were kept in “%1”.").arg(own.title);
    m_link.reportError(shown);
    m_workspace.setLastReceipt(shown);
    m_workspace.persist();
    if (onEditRefused)
        onEditRefused(sharedID, shown);
    // The shared notebook shows the owner's copy again; one that is gone from the service goes here too.
    const std::optional<Notebook> restored = co_await loadSharedNotebook(owner, sharedID, stop);
    if (!ticket.valid())
        co_return;
    if (!restored) {
        m_workspace.editData([&](WorkspaceSnapshot& data) {
            std::erase_if(data.notebooks, [&](const Notebook& n) { return n.id == sharedID && n.ownerId; });
        });
        m_workspace.persist();
    }
    co_await uploadNotebook(own, stop);
    if (!ticket.valid())
        co_return;
    // The upload's success clears the session's error; the refusal stays what the user reads.
    m_link.reportError(shown);
    m_workspace.setLastReceipt(shown);
}

void NotebookSync::rememberBase(const QString& id, NotebookFingerprint fingerprint)
{
    m_bases.insert(id, std::move(fingerprint));
}

void NotebookSync::applySavedNoteMetadata(const QJsonValue& reply, const QString& localNotebookID)
{
    if (!reply.isObject())
        return;
    const QJsonObject outer = reply.toObject();
    const QJsonObject saved = reply::object(outer, "note").value_or(outer);
    const std::optional<double> revision = reply::number(saved, "revision");
    const std::optional<Instant> updatedAt
        = reply::text(saved, "updatedAt") ? parseCloudDate(*reply::text(saved, "updatedAt")) : std::nullopt;
    const std::optional<QString> serviceID = reply::text(saved, "noteId");
    // The owner the service stores it under, as its list names it: learnt now, the next pass's
    // list finds nothing to change and the file is not written whole again for it.
    std::optional<QString> owner = reply::text(saved, "ownerId");
    if (owner && text::trimmed(*owner).isEmpty())
        owner.reset();

    const std::vector<Notebook>& notebooks = m_workspace.data().notebooks;
    const auto it = std::find_if(notebooks.begin(), notebooks.end(),
        [&](const Notebook& n) { return n.id == localNotebookID || (serviceID && n.id == *serviceID); });
    if (it == notebooks.end())
        return;
    const std::size_t index = std::size_t(it - notebooks.begin());
    m_workspace.editData([&](WorkspaceSnapshot& data) {
        Notebook& notebook = data.notebooks[index];
        if (serviceID && !serviceID->isEmpty())
            notebook.id = *serviceID;
        if (revision && std::isfinite(*revision))
            notebook.revision = std::max<qint64>(qint64(std::clamp(*revision, -9.0e18, 9.0e18)), 1);
        else if (notebook.revision == 0)
            notebook.revision = 1;
        if (updatedAt)
            notebook.updatedAt = *updatedAt;
        if (owner)
            notebook.ownerId = *owner;
        notebook.isCloudSynced = true;
    });
    // Within a sync pass (a first sign-in uploads every local notebook) this is one save at the
    // pass's end, not a whole file per upload; a quit before then only sends them again.
    m_workspace.persistHeld();
}

QCoro::Task<void> NotebookSync::trashCloudNotebook(QString id, qint64 baseRevision, std::stop_token stop)
{
    if (!m_link.currentUser())
        co_return;
    const SessionTicket ticket = SessionTicket::take(m_link, m_alive);
    const QJsonObject body { { u"noteId"_s, sanitizeNoteIdentifier(id, u"note"_s) },
        { u"baseRevision"_s, std::max<qint64>(baseRevision, 1) } };
    const CloudResult<QJsonValue> reply = co_await m_api.json(u"/api/notes"_s, "DELETE", body, stop);
    if (!reply && ticket.valid())
        m_link.reportError(reply.failure() ? reply.failure()->message : unreachableMessage());
}

QCoro::Task<void> NotebookSync::restoreCloudNotebook(QString id, std::stop_token stop)
{
    if (!m_link.currentUser())
        co_return;
    const SessionTicket ticket = SessionTicket::take(m_link, m_alive);
    const QJsonObject body { { u"noteId"_s, sanitizeNoteIdentifier(id, u"note"_s) }, { u"action"_s, u"restore"_s } };
    const CloudResult<QJsonValue> reply = co_await m_api.json(u"/api/notes/trash"_s, "POST", body, stop);
    if (!reply && ticket.valid())
        m_link.reportError(reply.failure() ? reply.failure()->message : unreachableMessage());
}

// --- pull and open ----------------------------------------------------------------------------

QCoro::Task<void> NotebookSync::pullNotebooks(std::stop_token stop, Bodies bodies)
{
    if (!m_link.currentUser())
        co_return;
    forgetEarlierSignIn();
    const SessionTicket ticket = SessionTicket::take(m_link, m_alive);
    const std::optional<QMap<QString, QString>> folderByNote = co_await pullRegister(ticket, stop);
    if (!folderByNote || !ticket.valid())
        co_return;
    const bool merged = co_await pullList(*folderByNote, bodies == Bodies::afterPass, ticket, stop);
    if (!ticket.valid() || !merged)
        co_return;
    co_await uploadNeverSent(ticket, stop);
    if (!ticket.valid() || bodies == Bodies::afterPass)
        co_return;
    co_await readOwedBodies(stop);
}

QCoro::Task<std::optional<QMap<QString, QString>>> NotebookSync::pullRegister(
    SessionTicket ticket, std::stop_token stop)
{
    // The register is read naming the copy last read in this sign-in: unchanged, it costs a 304
    // and that copy is merged again.
    if (m_registerGeneration != m_link.currentGeneration()) {
        m_registerTag.clear();
        m_register = {};
        m_registerGeneration = m_link.currentGeneration();
    }
    const QByteArray heldRegisterTag = m_registerTag;
    const CloudResult<CloudAPI::TaggedValue> registerRead
        = co_await m_api.jsonIfChanged(u"/api/notes/library"_s, heldRegisterTag, stop);
    if (!ticket.valid())
        co_return std::nullopt;
    std::optional<QJsonObject> libraryReply;
    if (registerRead && !registerRead->value) {
        libraryReply = m_register;
    } else if (registerRead && registerRead->value->isObject()) {
        libraryReply = registerRead->value->toObject();
        m_register = *libraryReply;
        m_registerTag = registerRead->etag;
    } else if (registerRead) {
        m_register = {};
        m_registerTag.clear();
    }
    if (!libraryReply)
        co_return QMap<QString, QString> {};
    const RegisterMerge merge = mergeRegisterFolders(*libraryReply);
    if (merge.pushNeeded) {
        co_await m_library.pushLibraryChanges(stop);
        if (!ticket.valid())
            co_return std::nullopt;
    }
    co_return merge.folderByNote;
}

NotebookSync::RegisterMerge NotebookSync::mergeRegisterFolders(const QJsonObject& libraryReply)
{
    CloudLibrary library = parseCloudLibrary(libraryReply);
    QMap<QString, QString> folderByNote = library.folderByNote;
    // Folders removed here whose removal has not reached the register stay removed; folders the
    // register holds as removed (by another device) go here too.
    QSet<QString> removed;
    for (const QString& id : m_workspace.data().removedFolderIDs.value_or(std::vector<QString> {}))
        removed.insert(id);
    std::erase_if(library.folders, [&](const NoteFolder& f) { return removed.contains(f.id); });
    const QJsonObject fields = libraryFields(libraryReply);
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        if (it.key().startsWith("folder/"_L1) && it.value().isObject() && it.value().toObject().contains("value"_L1)
            && it.value().toObject().value("value"_L1).isNull())
            removed.insert(it.key().mid(7));
    }
    // Top-level folders of one name made on two devices before either pulled are one folder:
    // the one with the lower id stays, the other hands its notebooks and subfolders over and is
    // removed from the register.
    QHash<QString, QString> duplicates;
    {
        QHash<QString, QString> firstByName;
        for (const NoteFolder& folder : library.folders) {
            if (folder.parentID)
                continue;
            const QString name = folder.name.toLower();
            const auto found = firstByName.constFind(name);
            if (found == firstByName.constEnd())
                firstByName.insert(name, folder.id);
            else if (folder.id < *found) {
                duplicates.insert(*found, folder.id);
                firstByName.insert(name, folder.id);
            } else
                duplicates.insert(folder.id, *found);
        }
        for (auto it = duplicates.begin(); it != duplicates.end(); ++it) {
            while (duplicates.contains(it.value()) && duplicates.value(it.value()) != it.key())
                it.value() = duplicates.value(it.value());
        }
        std::erase_if(library.folders, [&](const NoteFolder& f) { return duplicates.contains(f.id); });
        for (auto it = folderByNote.begin(); it != folderByNote.end(); ++it) {
            if (duplicates.contains(it.value()))
                it.value() = duplicates.value(it.value());
        }
        for (NoteFolder& folder : library.folders) {
            if (folder.parentID && duplicates.contains(*folder.parentID))
                folder.parentID = duplicates.value(*folder.parentID);
        }
    }
    QSet<QString> ids;
    QHash<QString, QString> idByName;
    for (const NoteFolder& folder : library.folders) {
        ids.insert(folder.id);
        if (!idByName.contains(folder.name.toLower()))
            idByName.insert(folder.name.toLower(), folder.id);
    }
    std::vector<NoteFolder> localOnly;
    // A local folder dropped for the register's folder of the same name hands its notebooks and
    // subfolders over to that folder, so nothing is left pointing at a folder that is gone.
    QHash<QString, QString> remap;
    for (const NoteFolder& folder : m_workspace.data().folders) {
        if (ids.contains(folder.id))
            continue;
        if (duplicates.contains(folder.id)) {
            remap.insert(folder.id, duplicates.value(folder.id));
            continue;
        }
        if (removed.contains(folder.id)) {
            remap.insert(folder.id, folder.parentID.value_or(QString()));
            continue;
        }
        if (const auto named = idByName.constFind(folder.name.toLower()); named != idByName.constEnd()) {
            remap.insert(folder.id, *named);
            continue;
        }
        localOnly.push_back(folder);
    }
    std::vector<NoteFolder> folders = library.folders;
    folders.insert(folders.end(), localOnly.begin(), localOnly.end());
    // A removed folder hands its contents to its parent (none at the top).
    const auto moved = [&](std::optional<QString>& id) {
        if (!id || !remap.contains(*id))
            return;
        const QString to = remap.value(*id);
        id = to.isEmpty() ? std::nullopt : std::optional<QString>(to);
    };
    for (NoteFolder& folder : folders)
        moved(folder.parentID);
    const bool notebooksMove = std::any_of(m_workspace.data().notebooks.begin(), m_workspace.data().notebooks.end(),
        [&](const Notebook& n) { return n.folderID && remap.contains(*n.folderID); });
    // An unchanged register changes nothing here and tells nobody.
    // The register lists its folders by name, this device keeps them in its own order: the same
    // folders in another order change nothing either.
    const auto folderID = [](const NoteFolder& f) { return f.id; };
    if (!listOrder::sameItems(m_workspace.data().folders, folders, folderID) || notebooksMove
        || !duplicates.isEmpty()) {
        m_workspace.editData([&](WorkspaceSnapshot& data) {
            data.folders = std::move(folders);
            for (Notebook& notebook : data.notebooks)
                moved(notebook.folderID);
            if (!duplicates.isEmpty()) {
                std::vector<QString> removedHere = data.removedFolderIDs.value_or(std::vector<QString> {});
                for (auto it = duplicates.cbegin(); it != duplicates.cend(); ++it) {
                    if (std::find(removedHere.begin(), removedHere.end(), it.key()) == removedHere.end())
                        removedHere.push_back(it.key());
                }
                data.removedFolderIDs = std::move(removedHere);
            }
        });
    }
    return RegisterMerge { std::move(folderByNote), !localOnly.empty() || !duplicates.isEmpty() };
}

QCoro::Task<bool> NotebookSync::pullList(
    QMap<QString, QString> folderByNote, bool light, SessionTicket ticket, std::stop_token stop)
{
    // The list is read only when it changed since the last merge (its entity tag), as long as
    // every notebook that merge brought is still here or in the trash.
    if (m_listGeneration != m_link.currentGeneration()) {
        m_listTag.clear();
        m_listIDs.clear();
        m_listGeneration = m_link.currentGeneration();
    }
    QSet<QString> trashed;
    for (const Notebook& notebook : m_workspace.data().trashedNotebooks)
        trashed.insert(notebook.id);
    QSet<QString> localIDs;
    for (const Notebook& notebook : m_workspace.data().notebooks)
        localIDs.insert(notebook.id);
    const bool listStillHere = std::all_of(m_listIDs.cbegin(), m_listIDs.cend(),
        [&](const QString& id) { return localIDs.contains(id) || trashed.contains(id); });
    // Named, not a conditional inside the co_await: GCC 12 destroys such temporaries twice.
    QByteArray sentTag;
    if (listStillHere)
        sentTag = m_listTag;
    // A light list names no held notebooks: it leaves every notebook's pages out anyway.
    const QString query = light ? u"&light=1"_s : heldParameter(m_workspace.data().notebooks, trashed);
    std::optional<ListRead> read = co_await readListPages(query, sentTag, ticket, stop);
    if (!ticket.valid() || !read)
        co_return false;
    if (read->pages.empty()) {
        keepUnchangedList(folderByNote);
        co_return true;
    }
    m_listTag.clear(); // until this reply is merged
    bool whole = true;
    if (!mergeListPages(read->pages, folderByNote, trashed, light, whole))
        co_return false;
    // A notebook listed without pages it needs, outside a light list, is left for the next pass,
    // which reads the list again.
    if (whole && read->whole)
        m_listTag = read->tag;
    // The page, its parse and the notebooks it replaced are freed: their memory goes back.
    heap::releaseFreeMemory();
    co_return true;
}

QCoro::Task<std::optional<NotebookSync::ListRead>> NotebookSync::readListPages(
    QString query, QByteArray sentTag, SessionTicket ticket, std::stop_token stop)
{
    CloudResult<CloudAPI::TaggedBytes> tagged
        = co_await m_api.bytesIfChanged(u"/api/notes?page=1"_s + query, sentTag, stop);
    if (!ticket.valid() || !tagged)
        co_return std::nullopt;
    ListRead read;
    if (!tagged->body)
        co_return read; // unchanged: no pages
    read.tag = std::move(tagged->etag);
    read.pages.push_back(std::move(*tagged->body));
    tagged = CloudAPI::TaggedBytes {};
    // Accounts with more notebooks than one page holds: the following pages, read before the
    // merge so that it runs on the workspace as it is then, without a wait in the middle. A service
    // that ignores the page number sends the same page again, which ends the reading.
    constexpr int mostPages = 200;
    const bool firstTells = saysMoreFollow(read.pages.front()).has_value();
    while (int(read.pages.size()) < mostPages && saysMoreFollow(read.pages.back()).value_or(false)) {
        CloudResult<CloudAPI::TaggedBytes> next = co_await m_api.bytesIfChanged(
            u"/api/notes?page="_s + QString::number(read.pages.size() + 1) + query, QByteArray(), stop);
        if (!ticket.valid())
            co_return std::nullopt;
        if (!next || !next->body)
            co_return std::nullopt; // a list read in part would look like notebooks deleted elsewhere
        if (*next->body == read.pages.back())
            break;
        read.pages.push_back(std::move(*next->body));
    }
    // A later page that no longer tells whether more follow, where the first did (a proxy's page,
    // a service in trouble), may have cut the list short: it is read again at the next pass.
    read.whole = !firstTells || read.pages.size() < 2 || saysMoreFollow(read.pages.back()).has_value();
    co_return read;
}

bool NotebookSync::takesNewer(const Notebook& local, qint64 serviceRevision) const
{
    // A local copy at revision 0 was never stored by the service: it is this device's own edit.
    return local.revision > 0 && serviceRevision > local.revision && !m_inFlight.contains(local.id)
        && !hasUnsavedUpload(local.id);
}

bool NotebookSync::mergesNewer(const Notebook& local, qint64 serviceRevision) const
{
    return local.revision > 0 && serviceRevision > local.revision && !m_inFlight.contains(local.id)
        && hasUnsavedUpload(local.id);
}

bool NotebookSync::mergeListPages(std::vector<QByteArray>& pages, const QMap<QString, QString>& folderByNote,
    const QSet<QString>& trashed, bool light, bool& whole)
{
    QHash<QString, const Notebook*> localByID;
    for (const Notebook& notebook : m_workspace.data().notebooks) {
        if (!localByID.contains(notebook.id))
            localByID.insert(notebook.id, &notebook);
    }
    std::vector<Notebook> merged;
    QSet<QString> mergedIDs;
    QSet<QString> listed;
    const auto wantsPages = [&](const QString& id, const QJsonObject& envelope) {
        if (trashed.contains(id))
            return false;
        const Notebook* local = localByID.value(id, nullptr);
        if (!local || !holdsPages(*local) || awaitsPages(*local))
            return true;
        const std::optional<double> revision = reply::number(envelope, "revision");
        if (!revision || !std::isfinite(*revision))
            return false;
        const qint64 serviceRevision = qint64(std::clamp(*revision, -9.0e18, 9.0e18));
        return takesNewer(*local, serviceRevision) || mergesNewer(*local, serviceRevision);
    };
    const auto visit = [&](const QJsonObject& entry) {
        std::optional<Notebook> parsed = parseCloudNotebook(entry, m_clock);
        if (!parsed || trashed.contains(parsed->id))
            return;
        const QString id = parsed->id;
        listed.insert(id);
        const Notebook* local = localByID.value(id, nullptr);
        if (!light && entry.value("pagesLeftOut"_L1).toBool()
            && (!local || !holdsPages(*local) || awaitsPages(*local) || takesNewer(*local, parsed->revision)
                || mergesNewer(*local, parsed->revision))) {
            whole = false;
            return;
        }
        std::optional<Notebook> taken = mergeListedEntry(entry, std::move(*parsed), local, folderByNote);
        if (!taken || mergedIDs.contains(id))
            return; // kept as it is here, or listed again on a later page after a save moved the list on
        mergedIDs.insert(id);
        merged.push_back(std::move(*taken));
    };
    for (QByteArray& page : pages) {
        if (!forEachPageEntry(page, wantsPages, visit))
            return false;
        page = QByteArray(); // the wire copy goes as soon as the parsed one is complete
    }
    std::vector<Notebook> notebooks;
    for (const Notebook& notebook : m_workspace.data().notebooks) {
        if (!mergedIDs.contains(notebook.id) && !trashed.contains(notebook.id))
            notebooks.push_back(notebook);
    }
    notebooks.insert(notebooks.end(), std::make_move_iterator(merged.begin()), std::make_move_iterator(merged.end()));
    merged.clear();
    // The same list again changes nothing and tells nobody, nor does the same list in the
    // service's order: the notebooks keep the order they are stored in.
    const auto notebookID = [](const Notebook& n) { return n.id; };
    if (!listOrder::sameItems(m_workspace.data().notebooks, notebooks, notebookID)) {
        m_workspace.editData([&](WorkspaceSnapshot& data) { data.notebooks = std::move(notebooks); });
        m_workspace.persistHeld();
    }
    // A notebook kept here until its pages come was listed too.
    for (const QString& id : std::as_const(m_bodiesOwed)) {
        if (listed.contains(id))
            mergedIDs.insert(id);
    }
    m_listIDs = std::move(mergedIDs);
    return true;
}

std::optional<Notebook> NotebookSync::mergeListedEntry(
    const QJsonObject& entry, Notebook p, const Notebook* local, const QMap<QString, QString>& folderByNote)
{
    // What the service holds of each notebook taken from it, for a later conflict's merge.
    const QJsonArray servicePages = servicePagesOf(entry);
    const auto rememberBaseOf = [&](const Notebook& taken) {
        if (!servicePages.isEmpty())
            rememberBase(taken.id, fingerprintServicePages(servicePages, taken.revision));
    };
    // The recordings the account links, whatever this device keeps of the notebook.
    if (!servicePages.isEmpty())
        m_heldRecordings.noteHeld(p.id, servicePages);
    if (entry.value("pagesLeftOut"_L1).toBool()) {
        // A stand-in written on holds pages, but not the service's.
        const bool keepsOwn = local && holdsPages(*local) && !awaitsPages(*local);
        if (keepsOwn && !takesNewer(*local, p.revision) && !mergesNewer(*local, p.revision)) {
            m_bodiesOwed.remove(p.id);
        } else {
            // Listed without the pages this device needs: they are read on their own. A copy
            // here with pages (a stand-in's edit too) or an unsent edit stays as it is until then.
            m_bodiesOwed.insert(p.id);
            if (local && (holdsPages(*local) || hasUnsavedUpload(local->id)))
                return std::nullopt;
            // Nothing here to keep: the listing stands on the shelf, its blank page a stand-in
            // that no upload may send over the service's pages (see sendOnce).
            p.awaitingPages = true;
            if (folderByNote.contains(p.id))
                p.folderID = folderByNote.value(p.id);
            else if (local && local->folderID)
                p.folderID = local->folderID;
            return p;
        }
    } else {
        m_bodiesOwed.remove(p.id);
    }
    if (folderByNote.contains(p.id))
        p.folderID = folderByNote.value(p.id);
    else if (local && local->folderID)
        p.folderID = local->folderID;
    // An edit written on a stand-in before its pages came (perhaps before a restart) is merged
    // into them, as its upload would have done, and is owed to the service on top of them.
    bool standInEdit = false;
    if (local && awaitsPages(*local)) {
        if (holdsPages(*local) || hasUnsavedUpload(local->id)) {
            std::vector<NotePage> pages = mergeNotebookPages(local->pages, p.pages, nullptr);
            keepLocalOnlyPageFields(pages, local->pages);
            rememberBaseOf(p);
            p.pages = std::move(pages);
            p.hasUnsentChanges = true;
            m_unsaved.insert(p.id);
            standInEdit = true;
        } else {
            keepLocalOnlyPageFields(p.pages, local->pages);
            rememberBaseOf(p);
        }
    } else if (local) {
        if (holdsPages(*local) && mergesNewer(*local, p.revision)) {
            const auto base = m_bases.constFind(local->id);
            const bool baseHolds = base != m_bases.constEnd() && base->revision == local->revision;
            std::vector<NotePage> pages = mergeNotebookPages(local->pages, p.pages, baseHolds ? &*base : nullptr);
            keepLocalOnlyPageFields(pages, local->pages);
            rememberBaseOf(p);
            p.pages = std::move(pages);
        } else if (holdsPages(*local) && !takesNewer(*local, p.revision)) {
            p.pages = local->pages;
            // The local pages were written on top of the local revision; saving them under the
            // service's newer one would hide that they never saw its changes.
            p.revision = local->revision;
        } else {
            keepLocalOnlyPageFields(p.pages, local->pages);
            rememberBaseOf(p);
        }
    } else {
        rememberBaseOf(p);
    }
    // An unsent edit kept or merged here stays owed, now on top of the revision taken.
    if (standInEdit || (local && local->hasUnsentChanges && hasUnsavedUpload(local->id))) {
        p.hasUnsentChanges = true;
        if (const auto base = m_bases.constFind(p.id); base != m_bases.constEnd() && base->revision == p.revision)
            p.serviceBase = encodeFingerprint(*base);
    }
    return p;
}

void NotebookSync::readBodiesInBackground()
{
    if (m_bodiesOwed.isEmpty() || m_bodyReading.isRunning())
        return;
    m_bodyReading = TaskHandle::start([this](std::stop_token stop) { return readOwedBodies(stop); });
}

QCoro::Task<void> NotebookSync::readOwedBodies(std::stop_token stop)
{
    const SessionTicket ticket = SessionTicket::take(m_link, m_alive);
    // Each notebook is asked for once per reading; one that fails waits for the next pull.
    QStringList owed(m_bodiesOwed.cbegin(), m_bodiesOwed.cend());
    // The most recently changed first: the shelf shows those on top.
    const std::vector<Notebook>& now = m_workspace.data().notebooks;
    const auto position = [&](const QString& id) {
        const auto it = std::find_if(now.begin(), now.end(), [&](const Notebook& n) { return n.id == id; });
        return it == now.end() ? std::numeric_limits<qint64>::min() : it->updatedAt.seconds;
    };
    std::stable_sort(
        owed.begin(), owed.end(), [&](const QString& a, const QString& b) { return position(a) > position(b); });
    for (const QString& id : std::as_const(owed)) {
        if (!ticket.valid() || stop.stop_requested())
            co_return;
        if (!m_bodiesOwed.contains(id))
            continue; // opened meanwhile, or listed again with its pages
        const CloudResult<QJsonValue> reply = co_await m_api.json(u"/api/notes?id="_s + encoded(id), "GET", {}, stop);
        if (!ticket.valid())
            co_return;
        if (!reply) {
            // Gone from the service: the next list drops it. Other failures wait for the next pull.
            if (reply.failure() && reply.failure()->status == 404)
                m_bodiesOwed.remove(id);
            continue;
        }
        if (!m_bodiesOwed.contains(id))
            continue;
        const std::optional<QJsonObject> note
            = reply->isObject() ? reply::object(reply->toObject(), "note") : std::nullopt;
        std::optional<Notebook> parsed = note ? parseCloudNotebook(*note, m_clock) : std::nullopt;
        if (!parsed || parsed->id != id) {
            m_bodiesOwed.remove(id);
            continue;
        }
        const std::vector<Notebook>& notebooks = m_workspace.data().notebooks;
        const auto local
            = std::find_if(notebooks.begin(), notebooks.end(), [&](const Notebook& n) { return n.id == id; });
        if (local == notebooks.end()) {
            m_bodiesOwed.remove(id); // trashed or gone here meanwhile
            continue;
        }
        // Read whole, it meets the copy here as a listed notebook with its pages does.
        std::optional<Notebook> taken = mergeListedEntry(*note, std::move(*parsed), &*local, {});
        if (!taken)
            continue;
        const std::size_t index = std::size_t(local - notebooks.begin());
        if (*taken == notebooks[index])
            continue;
        m_workspace.editData([&](WorkspaceSnapshot& data) { data.notebooks[index] = std::move(*taken); });
        m_workspace.persistHeld();
    }
}

bool NotebookSync::isBodyOwed(const QString& notebookID) const
{
    return m_bodiesOwed.contains(notebookID);
}

void NotebookSync::keepUnchangedList(const QMap<QString, QString>& folderByNote)
{
    // The register may have moved notebooks of the unchanged list to other folders.
    const std::vector<Notebook>& notebooks = m_workspace.data().notebooks;
    const auto placedElsewhere = [&](const Notebook& n) {
        return m_listIDs.contains(n.id) && folderByNote.contains(n.id)
            && n.folderID != std::optional<QString>(folderByNote.value(n.id));
    };
    if (std::none_of(notebooks.begin(), notebooks.end(), placedElsewhere))
        return;
    m_workspace.editData([&](WorkspaceSnapshot& data) {
        for (Notebook& n : data.notebooks) {
            if (placedElsewhere(n))
                n.folderID = folderByNote.value(n.id);
        }
    });
    m_workspace.persistHeld();
}

QCoro::Task<void> NotebookSync::uploadNeverSent(SessionTicket ticket, std::stop_token stop)
{
    // Local notebooks that never reached the service go up once, after the list is merged.
    QStringList firstUploads;
    for (const Notebook& notebook : m_workspace.data().notebooks) {
        if (!m_listIDs.contains(notebook.id) && !notebook.isCloudSynced && !notebook.ownerId)
            firstUploads << notebook.id;
    }
    // Edits whose upload failed go again too, so they reach the service and the other devices
    // without the notebook being opened here first.
    QStringList retries;
    if (m_unsavedGeneration == m_link.currentGeneration()) {
        for (const Notebook& notebook : m_workspace.data().notebooks) {
            if (m_unsaved.contains(notebook.id) && !firstUploads.contains(notebook.id))
                retries << notebook.id;
        }
    }
    for (const QString& id : std::as_const(firstUploads)) {
        // The workspace's copy as it is when its turn comes: one edited while earlier uploads were
        // on their way has its newer copy sent already, and an older one must not follow it.
        if (m_inFlight.contains(id))
            continue;
        const std::vector<Notebook>& now = m_workspace.data().notebooks;
        const auto it = std::find_if(now.begin(), now.end(), [&](const Notebook& n) { return n.id == id; });
        if (it == now.end() || it->isCloudSynced || it->ownerId)
            continue;
        co_await uploadNotebook(*it, stop);
        if (!ticket.valid())
            co_return;
    }
    for (const QString& id : std::as_const(retries)) {
        if (m_inFlight.contains(id) || !m_unsaved.contains(id))
            continue;
        const std::vector<Notebook>& now = m_workspace.data().notebooks;
        const auto it = std::find_if(now.begin(), now.end(), [&](const Notebook& n) { return n.id == id; });
        if (it == now.end())
            continue;
        co_await uploadNotebook(*it, stop);
        if (!ticket.valid())
            co_return;
    }
}

void NotebookSync::mergeCloudFlashcards(const std::vector<Flashcard>& cards, const QString& notebookID)
{
    QSet<QString> serviceKeys;
    for (const Flashcard& card : cards)
        serviceKeys.insert(flashcardKey(card));
    m_workspace.editData([&](WorkspaceSnapshot& data) {
        std::vector<Flashcard> result;
        for (const Flashcard& card : data.flashcards) {
            if (card.notebookID != notebookID)
                result.push_back(card);
        }
        result.insert(result.end(), cards.begin(), cards.end());
        for (const Flashcard& card : data.flashcards) {
            if (card.notebookID == notebookID && !serviceKeys.contains(flashcardKey(card)))
                result.push_back(card);
        }
        data.flashcards = std::move(result);
    });
}

void NotebookSync::storeOpened(Notebook notebook, const QString& localID)
{
    m_workspace.editData([&](WorkspaceSnapshot& data) {
        const auto it = std::find_if(
            data.notebooks.begin(), data.notebooks.end(), [&](const Notebook& n) { return n.id == localID; });
        if (it == data.notebooks.end()) {
            data.notebooks.insert(data.notebooks.begin(), std::move(notebook));
            return;
        }
        notebook.folderID = it->folderID;
        keepLocalOnlyPageFields(notebook.pages, it->pages);
        *it = std::move(notebook);
    });
}

QCoro::Task<void> NotebookSync::loadNotebook(QString id, std::stop_token stop)
{
    const std::optional<QString> user = m_link.currentUser();
    if (!user || id.isEmpty())
        co_return;
    forgetEarlierSignIn();
    const std::vector<Notebook>& notebooks = m_workspace.data().notebooks;
    const auto local = std::find_if(notebooks.begin(), notebooks.end(), [&](const Notebook& n) { return n.id == id; });
    if (local != notebooks.end()) {
        if (ownedByOther(local->ownerId, user)) {
            (void)co_await loadSharedNotebook(*local->ownerId, id, stop);
            co_return;
        }
        // The service's copy is older than the local edit that has not reached it: send the edit.
        if (m_unsaved.contains(id)) {
            co_await uploadNotebook(*local, stop);
            co_return;
        }
    }
    const SessionTicket ticket = SessionTicket::take(m_link, m_alive);
    const CloudResult<QJsonValue> reply = co_await m_api.json(u"/api/notes?id="_s + encoded(id), "GET", {}, stop);
    if (!ticket.valid() || !reply || !reply->isObject())
        co_return;
    const std::optional<QJsonObject> note = reply::object(reply->toObject(), "note");
    if (!note)
        co_return;
    std::optional<Notebook> parsed = parseCloudNotebook(*note, m_clock);
    if (!parsed)
        co_return;
    m_heldRecordings.noteHeld(parsed->id, servicePagesOf(*note));
    if (m_unsaved.contains(id))
        co_return; // an edit started while the notebook was on its way; the upload sends it
    // A local copy still at the service's revision that differs from the service's copy holds
    // an edit the service never received: its upload failed, perhaps before the app restarted,
    // which forgets the marks above. Sending it keeps the edit that taking the copy would lose.
    if (std::optional<Notebook> edited = unsentEdit(id, *parsed)) {
        co_await uploadNotebook(std::move(*edited), stop);
        co_return;
    }
    const std::vector<Flashcard> cards = parseCloudFlashcards(*note, parsed->id, m_clock);
    if (!cards.empty())
        mergeCloudFlashcards(cards, parsed->id);
    rememberBase(parsed->id, fingerprintNotebook(parsed->pages, parsed->revision));
    m_bodiesOwed.remove(id);
    storeOpened(std::move(*parsed), id);
    m_workspace.persist();
}

std::optional<Notebook> NotebookSync::unsentEdit(const QString& id, const Notebook& service) const
{
    for (const Notebook& local : m_workspace.data().notebooks) {
        if (local.id != id)
            continue;
        if (local.revision <= 0 || local.revision != service.revision)
            return std::nullopt;
        // A blank copy of a notebook with pages is what a notebook listed without them holds
        // here (perhaps since before a restart), not an edit to send over them.
        if (!holdsPages(local) && holdsPages(service))
            return std::nullopt;
        // Compared as the service is sent them, so fields it does not keep make no difference.
        const QLatin1StringView document("document");
        if (buildCloudNotePayload(local, {}).value(document) == buildCloudNotePayload(service, {}).value(document))
            return std::nullopt;
        return local;
    }
    return std::nullopt;
}

QCoro::Task<std::optional<Notebook>> NotebookSync::loadSharedNotebook(QString ownerId, QString id, std::stop_token stop)
{
    if (!m_link.currentUser() || id.isEmpty())
        co_return std::nullopt;
    forgetEarlierSignIn();
    const QString owner = text::trimmed(ownerId);
    const auto stored = [this](const QString& notebookID) -> std::optional<Notebook> {
        for (const Notebook& n : m_workspace.data().notebooks) {
            if (n.id == notebookID)
                return n;
        }
        return std::nullopt;
    };
    // The user's own notebook is opened as such, whichever way it was asked for: the service
    // answers its owner with a role too, and a role would take it for a share.
    if (owner.isEmpty() || !ownedByOther(ownerId, m_link.currentUser())) {
        co_await loadNotebook(id, stop);
        co_return stored(id);
    }
    if (m_unsaved.contains(id)) {
        if (std::optional<Notebook> local = stored(id)) {
            co_await uploadNotebook(*local, stop);
            co_return stored(id);
        }
    }
    const SessionTicket ticket = SessionTicket::take(m_link, m_alive);
    const CloudResult<QJsonValue> reply = co_await m_api.json(
        u"/api/notes/shared?owner="_s + encoded(owner) + u"&id="_s + encoded(id), "GET", {}, stop);
    if (!ticket.valid() || !reply || !reply->isObject())
        co_return std::nullopt;
    std::optional<QJsonObject> note = reply::object(reply->toObject(), "note");
    if (!note && reply->toObject().contains("noteId"_L1))
        note = reply->toObject();
    if (!note)
        co_return std::nullopt;
    std::optional<Notebook> parsed = parseCloudNotebook(*note, m_clock);
    if (!parsed)
        co_return std::nullopt;
    m_heldRecordings.noteHeld(parsed->id, servicePagesOf(*note));
    parsed->ownerId = owner;
    // Stored with the notebook, so it holds after a restart too. A service that names no role
    // lets the edit be tried; its refusal then tells.
    parsed->shareRole = note->value("role"_L1).toString();
    // Kept with the share for the shelf offline; a reply without it keeps the name held here.
    parsed->ownerName = reply::text(*note, "ownerName");
    if (parsed->ownerName && text::trimmed(*parsed->ownerName).isEmpty())
        parsed->ownerName.reset();
    if (!parsed->ownerName) {
        if (const std::optional<Notebook> held = stored(parsed->id))
            parsed->ownerName = held->ownerName;
    }
    const std::vector<Flashcard> cards = parseCloudFlashcards(*note, parsed->id, m_clock);
    if (!cards.empty())
        mergeCloudFlashcards(cards, parsed->id);
    const QString storedID = parsed->id;
    rememberBase(storedID, fingerprintNotebook(parsed->pages, parsed->revision));
    storeOpened(*parsed, storedID);
    m_workspace.persist();
    co_return stored(storedID);
}

} // namespace kavori
