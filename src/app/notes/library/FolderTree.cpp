/*
 * Turns a flat folder list, linked only by parent ids, into an ordered tree, the ids of a subtree,
 * a breadcrumb or a menu label. The functions work from their arguments alone and keep nothing
 * between calls. Stored links may be broken, looped or duplicated, so each walk remembers the ids
 * it has met and runs as a loop, not as recursion.
 */
#include "FolderTree.h"

#include "app/ui/PlainText.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QHash>
#include <QLocale>
#include <algorithm>

namespace kavori::folderTree {

namespace {

// Shares the map of groups with real folder ids, so it has to be a string that no folder uses as
// its id.
const QString rootKey = QStringLiteral("__root__");

} // namespace

std::vector<FolderNode> orderedFolderNodes(const std::vector<NoteFolder>& folders)
{
    std::vector<FolderNode> result;
    if (folders.empty())
        return result;

    QHash<QString, qsizetype> byID;
    byID.reserve(qsizetype(folders.size()));
    for (qsizetype i = 0; i < qsizetype(folders.size()); ++i)
        byID.insert(folders[size_t(i)].id, i); // a duplicated id keeps its last folder here

    // Children by parent key, in stored order.
    QHash<QString, std::vector<qsizetype>> groups;
    for (qsizetype i = 0; i < qsizetype(folders.size()); ++i) {
        const NoteFolder& f = folders[size_t(i)];
        // With A parentless, B under A, C under an unknown id and D under itself, the root group
        // gets A, C and D, and A's group gets B. Two folders naming each other land only in each
        // other's groups, which the walk from the root never reaches.
        const bool nested = f.parentID && *f.parentID != f.id && byID.contains(*f.parentID);
        groups[nested ? *f.parentID : rootKey].push_back(i);
    }

    // One sort key per folder, so each comparison is a byte compare instead of a collation.
    QCollator collator; // the application locale, which follows the user's unless set
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Digits compare one by one, so "Week 10" comes before "Week 2".
    collator.setNumericMode(false);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(folders.size());
    for (const NoteFolder& f : folders)
        keys.push_back(collator.sortKey(f.name));

    // Of several folders sharing an id, the first one reached is listed and the others are
    // skipped.
    QSet<QString> visited;
    visited.reserve(qsizetype(folders.size()));
    result.reserve(folders.size());

    // Explicit stack of (sorted group, next position, depth) instead of recursion: a deep chain
    // of nested folders from a damaged file cannot exhaust the call stack.
    struct Frame {
        std::vector<qsizetype> group;
        size_t next = 0;
        int depth = 0;
    };
    auto sortedGroup = [&](const QString& key) {
        std::vector<qsizetype> group = groups.value(key);
        std::stable_sort(group.begin(), group.end(),
            [&](qsizetype a, qsizetype b) { return keys[size_t(a)].compare(keys[size_t(b)]) < 0; });
        return group;
    };
    std::vector<Frame> stack;
    stack.push_back({ sortedGroup(rootKey), 0, 0 });
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.next >= top.group.size()) {
            stack.pop_back();
            continue;
        }
        const NoteFolder& f = folders[size_t(top.group[top.next++])];
        if (visited.contains(f.id))
            continue;
        visited.insert(f.id);
        // Copied out because the push below may move the frames, after which top must not be used.
        const int depth = top.depth;
        result.push_back({ f, depth });
        // The children go on top of the stack, so they are listed before the folder's remaining
        // siblings.
        stack.push_back({ sortedGroup(f.id), 0, depth + 1 });
    }
    return result;
}

// Scans the full list once per id found. The starting id is in the result even if no folder has
// it.
QSet<QString> descendantFolderIDs(const std::vector<NoteFolder>& folders, const QString& id)
{
    QSet<QString> result { id };
    std::vector<QString> stack { id };
    while (!stack.empty()) {
        const QString current = stack.back();
        stack.pop_back();
        for (const NoteFolder& f : folders) {
            if (f.parentID && *f.parentID == current && !result.contains(f.id)) {
                result.insert(f.id);
                stack.push_back(f.id);
            }
        }
    }
    return result;
}

std::vector<NoteFolder> breadcrumb(const std::vector<NoteFolder>& folders, const std::optional<QString>& selectedID)
{
    std::vector<NoteFolder> chain;
    if (!selectedID)
        return chain;
    QSet<QString> seen;
    std::optional<QString> current = selectedID;
    // If A and B are each other's parents and A is selected, the chain collects A, then B, and
    // stops on meeting A again; reversed, it reads B, A.
    while (current && !seen.contains(*current)) {
        const auto found
            = std::find_if(folders.begin(), folders.end(), [&](const NoteFolder& f) { return f.id == *current; });
        if (found == folders.end())
            break;
        chain.push_back(*found);
        seen.insert(*current);
        current = found->parentID;
    }
    std::reverse(chain.begin(), chain.end());
    return chain;
}

QString menuEntryText(const FolderNode& node)
{
    // A negative depth counts as 0; depth 2 gives four spaces, then the arrow.
    QString text = QString(qMax(node.depth, 0) * 2, u' ');
    if (node.depth >= 1)
        text += QStringLiteral("↳ ");
    return text + plainText::forMenu(node.folder.name);
}

} // namespace kavori::folderTree
