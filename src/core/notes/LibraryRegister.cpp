/*
 * Translates between the service's library register, a flat map from paths to versioned values,
 * and the app's folders and note placements. Replies are reduced to their fields map, which
 * parseCloudLibrary turns into folders and placements. For an upload, a path and a value built
 * here go into libraryChange together with the last known fields, which supply the version the
 * change is based on.
 */
#include "LibraryRegister.h"

#include "core/kit/Numbers.h"
#include "core/kit/Text.h"
#include "core/kit/Uuid.h"
#include "core/notes/NoteNormalization.h"

#include <QCollator>
#include <algorithm>

namespace kavori {

using namespace Qt::StringLiterals;

QJsonObject libraryFields(const QJsonObject& reply)
{
    const QJsonValue library = reply.value("library"_L1);
    // Without a "library" object the reply itself is searched; missing fields end as an empty
    // object.
    const QJsonObject scope = library.isObject() ? library.toObject() : reply;
    return scope.value("fields"_L1).toObject();
}

// Unlike libraryFields, this has no fallback: none means the reply carried no fields, which
// differs from an empty map.
std::optional<QJsonObject> libraryFieldsAfterChange(const QJsonObject& reply)
{
    const QJsonValue library = reply.value("library"_L1);
    if (!library.isObject())
        return std::nullopt;
    const QJsonValue fields = library.toObject().value("fields"_L1);
    if (!fields.isObject())
        return std::nullopt;
    return fields.toObject();
}

CloudLibrary parseCloudLibrary(const QJsonObject& reply)
{
    CloudLibrary result;
    const QJsonObject fields = libraryFields(reply);
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        if (!it.value().isObject())
            continue;
        const QString path = it.key();
        const QJsonValue value = it.value().toObject().value("value"_L1);
        if (path.startsWith("folder/"_L1)) {
            const QJsonObject folder = value.toObject();
            const QJsonValue title = folder.value("title"_L1);
            if (!value.isObject() || !title.isString() || title.toString().isEmpty())
                continue;
            // A missing, non-text or blank parent puts the folder at the top level.
            const QString parent = text::trimmed(folder.value("parent"_L1).toString());
            result.folders.push_back(
                { path.mid(7), title.toString(), parent.isEmpty() ? std::nullopt : std::optional<QString>(parent) });
        } else if (path.startsWith("note/"_L1) && path.endsWith("/folder"_L1)) {
            if (!value.isString() || value.toString().isEmpty())
                continue;
            // The prefix and suffix take 12 characters: "note/n1/folder" has 14, leaving the 2 of
            // "n1". In "note/folder" they share a slash, and the length of -1 would make mid
            // return the rest, "folder".
            const QString notebookID = path.size() < 12 ? QString() : path.mid(5, path.size() - 12);
            result.folderByNote.insert(notebookID, value.toString());
        }
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Stable, so folders whose names compare equal keep the key order of the fields.
    std::stable_sort(result.folders.begin(), result.folders.end(),
        [&](const NoteFolder& a, const NoteFolder& b) { return collator.compare(a.name, b.name) < 0; });
    return result;
}

QString libraryFolderPath(const QString& folderID)
{
    return "folder/"_L1 + sanitizeNoteIdentifier(folderID, u"folder"_s);
}

QString libraryPlacementPath(const QString& notebookID)
{
    return "note/"_L1 + sanitizeNoteIdentifier(notebookID, u"note"_s) + "/folder"_L1;
}

QJsonValue libraryFolderValue(const std::optional<NoteFolder>& folder)
{
    // No folder is sent as an explicit null value, not as an empty object.
    if (!folder)
        return QJsonValue::Null;
    QJsonObject value;
    value.insert("title"_L1, text::prefixCharacters(folder->name, 80));
    value.insert("parent"_L1,
        folder->parentID ? QJsonValue(sanitizeNoteIdentifier(*folder->parentID, u"folder"_s))
                         : QJsonValue(QJsonValue::Null));
    return value;
}

QJsonValue libraryPlacementValue(const std::optional<QString>& folderID)
{
    return folderID ? QJsonValue(sanitizeNoteIdentifier(*folderID, u"folder"_s)) : QJsonValue(QJsonValue::Null);
}

QJsonObject libraryChange(const QString& path, const QJsonValue& value, const QJsonObject& fields)
{
    // The path must be spelled exactly as the key in fields, or no version is found and the base
    // becomes 0, as for an entry not there yet.
    const QJsonValue version = fields.value(path).toObject().value("version"_L1);
    QJsonObject change;
    change.insert("id"_L1, sanitizeNoteIdentifier(newUuidText(), u"id"_s));
    change.insert("path"_L1, path);
    change.insert("baseVersion"_L1, version.isDouble() ? numbers::truncatedSaturating(version.toDouble()) : 0);
    change.insert("value"_L1, value);
    return change;
}

} // namespace kavori
