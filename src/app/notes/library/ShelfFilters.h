#pragma once

#include "core/notes/Document.h"
#include "core/notes/NoteFolder.h"
#include "core/notes/Notebook.h"

#include <QString>
#include <optional>
#include <vector>

namespace kavori {

// The lists the shelves show, filtered by the selected folder and the search text. Each keeps
// the order of its source and returns pointers into it, so nothing is copied: valid until the
// source changes.
namespace shelfFilters {

// The search text as the filters use it: trimmed, then lower-cased; empty means no search.
QString searchKey(const QString& query);
// Whether text contains the key, ignoring case (the key is already lower-cased).
bool matches(const QString& text, const QString& key);

// The user's own notebooks (none shared by another account) in the selected folder's subtree (all
// when none is selected; unfiled ones are then hidden) whose title, a page title or a text box
// matches the search.
std::vector<const Notebook*> visibleNotebooks(const std::vector<Notebook>& notebooks,
    const std::vector<NoteFolder>& folders, const std::optional<QString>& selectedFolderID, const QString& query);

// Library documents whose title or stored file name matches.
std::vector<const Document*> visibleDocuments(const std::vector<Document>& documents, const QString& query);

// The user's own notebooks made from a document (they carry a source name) whose title or source
// name matches.
std::vector<const Notebook*> visibleCloudDocuments(const std::vector<Notebook>& notebooks, const QString& query);

// Shared notebooks whose title or owner's name matches; any record with `title` and `ownerName`.
template <class Item>
std::vector<const Item*> visibleSharedNotebooks(const std::vector<Item>& items, const QString& query)
{
    const QString key = searchKey(query);
    std::vector<const Item*> out;
    out.reserve(items.size());
    for (const Item& item : items) {
        if (key.isEmpty() || matches(item.title, key) || matches(item.ownerName, key))
            out.push_back(&item);
    }
    return out;
}

} // namespace shelfFilters
} // namespace kavori
