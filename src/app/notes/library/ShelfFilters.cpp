/*
 * Picks the notebooks and documents a shelf lists, given the full list and the search query. Each
 * filter folds the query once with searchKey(), takes an empty key as no search and keeps the
 * input order. The results are pointers into the vector passed in, so they must not be used after
 * it is changed or destroyed.
 */
#include "ShelfFilters.h"

#include "FolderTree.h"

namespace kavori::shelfFilters {

// "  Biology " becomes "biology", and a query of blanks becomes an empty key, which lists
// everything.
QString searchKey(const QString& query)
{
    return query.trimmed().toLower();
}

// The key must already come from searchKey(); one with capitals would never be found in the
// lower-cased text.
bool matches(const QString& text, const QString& key)
{
    // Lower-casing the field (not a case-insensitive search) folds exactly as the key was folded.
    return text.toLower().contains(key);
}

namespace {

// Tries the title first, then walks the pages, stopping at the first hit; a page without a title
// can still match through its text boxes.
bool notebookMatches(const Notebook& notebook, const QString& key)
{
    if (matches(notebook.title, key))
        return true;
    for (const NotePage& page : notebook.pages) {
        if (page.title && matches(*page.title, key))
            return true;
        for (const TextBox& box : page.textBoxes) {
            if (matches(box.text, key))
                return true;
        }
    }
    return false;
}

} // namespace

std::vector<const Notebook*> visibleNotebooks(const std::vector<Notebook>& notebooks,
    const std::vector<NoteFolder>& folders, const std::optional<QString>& selectedFolderID, const QString& query)
{
    const QString key = searchKey(query);
    // Left unset when no folder is selected, which also lets through notebooks filed nowhere. Once
    // a folder is selected, a notebook without a folder is left out.
    std::optional<QSet<QString>> allowed;
    if (selectedFolderID)
        allowed = folderTree::descendantFolderIDs(folders, *selectedFolderID);
    std::vector<const Notebook*> out;
    out.reserve(notebooks.size());
    for (const Notebook& notebook : notebooks) {
        // Another account's notebook is on the Shared shelf only.
        if (isSharedWithUser(notebook))
            continue;
        if (allowed && !(notebook.folderID && allowed->contains(*notebook.folderID)))
            continue;
        if (key.isEmpty() || notebookMatches(notebook, key))
            out.push_back(&notebook);
    }
    return out;
}

std::vector<const Document*> visibleDocuments(const std::vector<Document>& documents, const QString& query)
{
    const QString key = searchKey(query);
    std::vector<const Document*> out;
    out.reserve(documents.size());
    for (const Document& document : documents) {
        // The displayed title and the stored name are both searched, so either one finds the
        // document.
        if (key.isEmpty() || matches(document.title(), key) || matches(document.name, key))
            out.push_back(&document);
    }
    return out;
}

std::vector<const Notebook*> visibleCloudDocuments(const std::vector<Notebook>& notebooks, const QString& query)
{
    const QString key = searchKey(query);
    std::vector<const Notebook*> out;
    for (const Notebook& notebook : notebooks) {
        // Only notebooks with a source name count as cloud documents, and this check is what
        // allows sourceName to be dereferenced below.
        if (!notebook.sourceName || isSharedWithUser(notebook))
            continue;
        if (key.isEmpty() || matches(notebook.title, key) || matches(*notebook.sourceName, key))
            out.push_back(&notebook);
    }
    return out;
}

} // namespace kavori::shelfFilters
