#pragma once

#include "core/notes/NoteFolder.h"

#include <QSet>
#include <QString>
#include <optional>
#include <vector>

namespace kavori {

// One row of the flattened folder tree: the folder and how deep it sits (0 at the top level).
struct FolderNode {
    NoteFolder folder;
    int depth = 0;

    bool operator==(const FolderNode&) const = default;
};

// The folder tree of the notebooks shelf, computed from the workspace's folder list on every read.
namespace folderTree {

// Depth-first listing, each folder right after its parent; siblings sorted by name with the
// current locale's case-insensitive collation, equal names in stored order. A folder whose parent
// is missing or itself is top level; folders caught in a parent loop (and anything inside them)
// reach no top-level chain and are left out, never deleted.
std::vector<FolderNode> orderedFolderNodes(const std::vector<NoteFolder>& folders);

// The id itself and every folder below it; parent loops end because an id enters once.
QSet<QString> descendantFolderIDs(const std::vector<NoteFolder>& folders, const QString& id);

// The chain from the top-most reachable ancestor down to the selected folder; empty when nothing
// is selected or the id names no folder. A loop stops before a folder repeats.
std::vector<NoteFolder> breadcrumb(const std::vector<NoteFolder>& folders, const std::optional<QString>& selectedID);

// The entry of a folder in a notebook's "Move to folder" menu: two spaces per level, "↳ " before a
// nested folder, then the name with "&" doubled so the menu shows it.
QString menuEntryText(const FolderNode& node);

} // namespace folderTree
} // namespace kavori
