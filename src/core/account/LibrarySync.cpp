/*
 * Pushes the workspace's folders and each notebook's placement into the service's library
 * register, with one PATCH per path whose value differs. A single GET reads the register first;
 * comparisons and edits work on that copy, which the reply to an edit can replace. Folders go
 * first, then placements, then deletions of the folders listed in removedFolderIDs. Removals the
 * register has settled are finally struck from that list, so a deletion that failed stays there
 * for a later run.
 */
#include "LibrarySync.h"

#include "core/cloud/CloudAPI.h"
#include "core/notes/LibraryRegister.h"
#include "core/notes/NoteNormalization.h"
#include "core/workspace/Workspace.h"

#include <QSet>

namespace kavori {

namespace {

using namespace Qt::StringLiterals;

// True when the register already holds the folder as it is.
bool folderUnchanged(const QJsonObject& fields, const QString& path, const NoteFolder& folder)
{
    // An entry without a value, or with a null one as a deletion leaves it, counts as changed, so
    // a folder that still exists here is sent again.
    const QJsonValue entry = fields.value(path);
    if (!entry.isObject() || entry.toObject().isEmpty() || !entry.toObject().contains("value"_L1))
        return false;
    const QJsonValue value = entry.toObject().value("value"_L1);
    if (!value.isObject())
        return false;
    const QJsonValue title = value.toObject().value("title"_L1);
    if (!title.isString() || title.toString() != folder.name)
        return false;
    // A top-level folder matches a parent that is null or absent alike.
    const QJsonValue parent = value.toObject().value("parent"_L1);
    if (!folder.parentID)
        return !parent.isString();
    return parent.isString() && parent.toString() == *folder.parentID;
}

// A missing entry and a null value both mean no folder: a notebook outside any folder that the
// register has never seen sends nothing.
bool placementUnchanged(const QJsonObject& fields, const QString& path, const QJsonValue& local)
{
    const QJsonValue entry = fields.value(path);
    const QJsonValue value = entry.isObject() ? entry.toObject().value("value"_L1) : QJsonValue();
    if (local.isString())
        return value.isString() && value.toString() == local.toString();
    return !value.isString();
}

} // namespace

LibrarySync::LibrarySync(CloudAPI& api, Workspace& workspace, Clock& clock, SessionLink link)
    : m_api(api)
    , m_workspace(workspace)
    , m_clock(clock)
    , m_link(std::move(link))
{
}

LibrarySync::~LibrarySync() = default;

QCoro::Task<void> LibrarySync::pushLibraryChanges(std::stop_token stop)
{
    if (!m_link.currentUser())
        co_return;
    // Taken before the first await and checked after each one, before members are used again: the
    // session or this object may be gone by then.
    const SessionTicket ticket = SessionTicket::take(m_link, m_alive);
    CloudAPI& api = m_api;
    const CloudResult<QJsonValue> read = co_await api.json(u"/api/notes/library"_s, "GET", {}, stop);
    if (!ticket.valid())
        co_return;
    // After a failed read the base is empty, so the folders here all count as changed and are
    // still sent.
    QJsonObject fields = read && read->isObject() ? libraryFields(read->toObject()) : QJsonObject();

    // Each edit waits for the one before, so the register read back by one is the base of the next.
    const auto send = [&api, &fields, stop](QString path, QJsonValue value) -> QCoro::Task<void> {
        const CloudResult<QJsonValue> reply
            = co_await api.json(u"/api/notes/library"_s, "PATCH", libraryChange(path, value, fields), stop);
        if (reply && reply->isObject()) {
            if (std::optional<QJsonObject> newer = libraryFieldsAfterChange(reply->toObject()))
                fields = *newer;
        }
    };

    QSet<QString> pushedFolders;
    // Copied, since the workspace may change while an edit is awaited inside the loop.
    const std::vector<NoteFolder> folders = m_workspace.data().folders;
    for (const NoteFolder& folder : folders) {
        const QString path = libraryFolderPath(folder.id);
        // Drops the seven characters of "folder/", leaving the id in the form the register's keys
        // use.
        pushedFolders.insert(path.mid(7));
        if (folderUnchanged(fields, path, folder))
            continue;
        co_await send(path, libraryFolderValue(folder));
        if (!ticket.valid())
            co_return;
    }

    std::vector<std::pair<QString, std::optional<QString>>> placements;
    for (const Notebook& notebook : m_workspace.data().notebooks)
        placements.emplace_back(notebook.id, notebook.folderID);
    for (const auto& [notebookID, folderID] : placements) {
        const QString path = libraryPlacementPath(notebookID);
        const QJsonValue local = libraryPlacementValue(folderID);
        if (placementUnchanged(fields, path, local))
            continue;
        co_await send(path, local);
        if (!ticket.valid())
            co_return;
    }

    // Only folders this device removed are deleted: one the register holds that this device never
    // had was made elsewhere since the last pull, and the next pull brings it.
    QSet<QString> removed;
    for (const QString& id : m_workspace.data().removedFolderIDs.value_or(std::vector<QString> {}))
        removed.insert(libraryFolderPath(id).mid(7));
    QSet<QString> settled; // removals the register holds (or never had)
    // Deletions do not update this copy, so each is built on the register as it stood after the
    // edits above.
    const QJsonObject last = fields;
    // With A and B removed here, a register holding null for B and a title for A settles B at
    // once; A settles below, once its deletion succeeds.
    for (const QString& id : std::as_const(removed)) {
        const QJsonValue entry = last.value(u"folder/"_s + id);
        if (!entry.isObject() || (entry.toObject().contains("value"_L1) && entry.toObject().value("value"_L1).isNull()))
            settled.insert(id);
    }
    for (auto it = last.begin(); it != last.end(); ++it) {
        if (!it.key().startsWith("folder/"_L1) || !it.value().isObject())
            continue;
        const QJsonObject entry = it.value().toObject();
        if (entry.value("value"_L1).isNull() && entry.contains("value"_L1))
            continue;
        const QString id = it.key().mid(7);
        if (pushedFolders.contains(id) || !removed.contains(id))
            continue;
        QJsonObject change = libraryChange(it.key(), QJsonValue::Null, last);
        const CloudResult<QJsonValue> deleted = co_await api.json(u"/api/notes/library"_s, "PATCH", change, stop);
        if (!ticket.valid())
            co_return;
        if (deleted)
            settled.insert(id);
    }
    // After a failed read a folder missing from the copy proves nothing, so the removals stay
    // listed.
    if (settled.isEmpty() || !read)
        co_return;
    m_workspace.editData([&](WorkspaceSnapshot& d) {
        if (!d.removedFolderIDs)
            return;
        // Ids are compared in their path form, the one settled holds. A folder removed during the
        // awaits is not in settled and stays listed.
        std::erase_if(
            *d.removedFolderIDs, [&](const QString& id) { return settled.contains(libraryFolderPath(id).mid(7)); });
        if (d.removedFolderIDs->empty())
            d.removedFolderIDs.reset();
    });
    m_workspace.persist();
}

} // namespace kavori
