#pragma once

#include "core/notes/NoteFolder.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QMap>
#include <QString>
#include <optional>
#include <vector>

// The service's library register: folders and the placement of notebooks in folders, kept as
// versioned fields at "/api/notes/library".
namespace kavori {

struct CloudLibrary {
    std::vector<NoteFolder> folders; // sorted by name, case-insensitively
    QMap<QString, QString> folderByNote; // notebook id → folder id

    bool operator==(const CloudLibrary&) const = default;
};

// Reads a register reply ({"fields": …} or {"library": {"fields": …}}); entries of the wrong
// shape are skipped, a reply without fields gives an empty library.
CloudLibrary parseCloudLibrary(const QJsonObject& reply);

// The "fields" object of a register reply; empty when there is none.
QJsonObject libraryFields(const QJsonObject& reply);
// The fields of a reply to a change, when it carries the register ("library" with "fields").
std::optional<QJsonObject> libraryFieldsAfterChange(const QJsonObject& reply);

// "folder/" + the folder id made safe.
QString libraryFolderPath(const QString& folderID);
// "note/" + the notebook id made safe + "/folder".
QString libraryPlacementPath(const QString& notebookID);
// A folder's value: {"title": first 80 characters of the name, "parent": safe parent id or null};
// null for a folder that no longer exists.
QJsonValue libraryFolderValue(const std::optional<NoteFolder>& folder);
// A placement's value: the folder id made safe, or null for no folder.
QJsonValue libraryPlacementValue(const std::optional<QString>& folderID);
// The body of a PATCH that changes one field, based on the version in the register last read.
QJsonObject libraryChange(const QString& path, const QJsonValue& value, const QJsonObject& fields);

} // namespace kavori
