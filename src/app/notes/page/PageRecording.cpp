#include "app/notes/page/PageRecording.h"

#include "core/workspace/Workspace.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>

namespace kavori::pageRecording {

namespace {

// True when a page of a notebook, in the library or in the trash, names the recording.
bool isNamed(const WorkspaceSnapshot& data, const QString& fileName)
{
    const auto names = [&](const Notebook& book) {
        return std::any_of(book.pages.begin(), book.pages.end(),
            [&](const NotePage& page) { return page.recordingFileName == fileName; });
    };
    return std::any_of(data.notebooks.begin(), data.notebooks.end(), names)
        || std::any_of(data.trashedNotebooks.begin(), data.trashedNotebooks.end(), names);
}

// Links a recording a start rescued, as attach() does with a folder, except for the recording
// the page held before: from a notebook the account holds, it stays until the account holds the
// rescued link (the sync removes it then), since the account and other devices link it until
// then. The link itself goes with the next pass.
bool attachRescued(Workspace& workspace, const QString& fileName, const QString& notebookID, const QString& pageID,
    const QString& folder)
{
    std::optional<QString> replaced;
    bool held = false;
    for (const Notebook& book : workspace.data().notebooks) {
        if (book.id != notebookID)
            continue;
        held = Workspace::heldByAccount(book) || book.ownerId;
        for (const NotePage& page : book.pages) {
            if (page.id == pageID)
                replaced = page.recordingFileName;
        }
        break;
    }
    if (!workspace.linkRescuedRecording(notebookID, pageID, fileName))
        return false;
    // Its callers keep or rename the copy by the save's outcome: this one save is waited for.
    workspace.waitForSaves();
    if (!held && replaced && *replaced != fileName && !workspace.saveError())
        removeUnlinked(workspace, folder, *replaced);
    return true;
}

} // namespace

bool attach(Workspace& workspace, const QString& fileName, const QString& notebookID, const QString& pageID,
    const QString& folder)
{
    const auto& notebooks = workspace.data().notebooks;
    const auto book
        = std::find_if(notebooks.begin(), notebooks.end(), [&](const Notebook& n) { return n.id == notebookID; });
    if (book == notebooks.end())
        return false;
    const auto page
        = std::find_if(book->pages.begin(), book->pages.end(), [&](const NotePage& p) { return p.id == pageID; });
    if (page == book->pages.end())
        return false;
    const size_t bookIndex = size_t(book - notebooks.begin());
    const size_t pageIndex = size_t(page - book->pages.begin());
    const std::optional<QString> replaced = page->recordingFileName;
    const Instant now = workspace.clock().now();
    workspace.editData([&](WorkspaceSnapshot& data) {
        data.notebooks[bookIndex].pages[pageIndex].recordingFileName = fileName;
        data.notebooks[bookIndex].updatedAt = now;
    });
    workspace.persist();
    // Only once the file names the new recording: a file still naming the earlier one keeps it.
    // Its callers delete or keep recordings by the save's outcome: this one save is waited for.
    workspace.waitForSaves();
    if (!folder.isEmpty() && replaced && *replaced != fileName && !workspace.saveError())
        removeUnlinked(workspace, folder, *replaced);
    return true;
}

void removeUnlinked(const Workspace& workspace, const QString& folder, const QString& fileName)
{
    if (folder.isEmpty() || isNamed(workspace.data(), fileName))
        return;
    if (const std::optional<QString> path = lectureRecordings::pathIn(folder, fileName))
        QFile::remove(*path);
}

int removeReplaced(const Workspace& workspace, const QString& folder, const QString& pageID)
{
    static const QRegularExpression recorded(QStringLiteral("^lecture-([A-Za-z0-9_-]+)-(\\d+)\\.m4a$"));
    std::optional<QString> current;
    for (const Notebook& book : workspace.data().notebooks) {
        for (const NotePage& page : book.pages) {
            if (page.id == pageID && !current)
                current = page.recordingFileName;
        }
    }
    const QString key = lectureRecordings::pageKey(pageID);
    const QRegularExpressionMatch held = recorded.match(current.value_or(QString()));
    if (folder.isEmpty() || !held.hasMatch() || held.captured(1) != key)
        return 0;
    const qint64 since = held.captured(2).toLongLong();
    int removed = 0;
    // Only the recorder's own files of this page: a copy rescued after a crash (".ogg") stays.
    const QStringList names
        = QDir(folder).entryList({ QStringLiteral("lecture-%1-*.m4a").arg(key) }, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        const QRegularExpressionMatch match = recorded.match(name);
        if (!match.hasMatch() || match.captured(1) != key || match.captured(2).toLongLong() >= since
            || isNamed(workspace.data(), name))
            continue;
        if (QFile::remove(QDir(folder).filePath(name)))
            ++removed;
    }
    return removed;
}

int linkRescued(Workspace& workspace, const QString& folder, const std::vector<lectureRecordings::CutShort>& copies)
{
    if (copies.empty())
        return 0;
    workspace.finishLoading();
    int linked = 0;
    for (const lectureRecordings::CutShort& copy : copies) {
        const std::optional<QString> key = lectureRecordings::pageKeyOf(copy.fileName);
        // The first notebook holding the page, as every lookup by id.
        const auto owner = [&]() -> std::optional<std::pair<QString, QString>> {
            if (!key)
                return std::nullopt;
            for (const Notebook& book : workspace.data().notebooks) {
                for (const NotePage& page : book.pages) {
                    if (lectureRecordings::pageKey(page.id) == *key)
                        return std::pair { book.id, page.id };
                }
            }
            return std::nullopt;
        }();
        if (owner && attachRescued(workspace, copy.fileName, owner->first, owner->second, folder)) {
            // A link that could not be saved leaves the copy as it is, to be linked again.
            if (workspace.saveError())
                continue;
            ++linked;
        }
        lectureRecordings::keepCutShort(folder, copy);
    }
    return linked;
}

int linkLeftUnlinked(Workspace& workspace, const QString& folder)
{
    if (!workspace.isLoaded())
        return 0;
    static const QRegularExpression rescued(QStringLiteral("^lecture-([A-Za-z0-9_-]+)-(\\d+)\\.ogg$"));
    static const QRegularExpression started(QStringLiteral("^lecture-[A-Za-z0-9_-]+-(\\d+)\\."));
    const QStringList names = QDir(folder).entryList({ QStringLiteral("lecture-*.ogg") }, QDir::Files, QDir::Name);
    int linked = 0;
    for (const QString& name : names) {
        const QRegularExpressionMatch match = rescued.match(name);
        if (!match.hasMatch() || isNamed(workspace.data(), name))
            continue;
        const qint64 seconds = match.captured(2).toLongLong();
        for (const Notebook& book : workspace.data().notebooks) {
            const auto page = std::find_if(book.pages.begin(), book.pages.end(),
                [&](const NotePage& p) { return lectureRecordings::pageKey(p.id) == match.captured(1); });
            if (page == book.pages.end())
                continue;
            // A recording the page took after this one was made stays.
            const QRegularExpressionMatch held = started.match(page->recordingFileName.value_or(QString()));
            if (page->recordingFileName && (!held.hasMatch() || held.captured(1).toLongLong() > seconds))
                break;
            if (attachRescued(workspace, name, book.id, page->id, folder))
                ++linked;
            break;
        }
    }
    return linked;
}

void linkLeftUnlinkedOnceLoaded(Workspace& workspace, const QString& folder)
{
    if (workspace.isLoaded()) {
        linkLeftUnlinked(workspace, folder);
        return;
    }
    auto* context = new QObject(&workspace);
    QObject::connect(&workspace, &Workspace::dataChanged, context, [&workspace, folder, context] {
        if (!workspace.isLoaded())
            return;
        // Once: the links below change the workspace again.
        Workspace& loaded = workspace;
        const QString where = folder;
        delete context;
        linkLeftUnlinked(loaded, where);
    });
}

} // namespace kavori::pageRecording
