// Notebooks, pages, text boxes, tables, living pages and folders. Operations look notebooks up
// through loadedNotebook(), which first reads the whole workspace if start-up read only its head.
#include "Workspace.h"
#include "core/kit/Numbers.h"
#include "core/kit/Text.h"
#include "core/kit/Uuid.h"
#include "core/notes/ReplacedRecordings.h"
#include "core/workspace/FocusStatistics.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace kavori {

namespace {

// Creates, edits, trashes and files notebooks, along with the pages, text boxes and tables inside
// them. An operation typically resolves an ID to an index in m_data, returns without a change if
// that fails, makes its change inside editData, stamps the notebook's updatedAt and calls persist.
// Some then raise the upload, library or trash callback. Text box changes to an existing box share
// editTextBox, and both directions of the trash share one method. Indexes are carried into the
// edit, so the lists must not change between lookup and edit.
std::optional<size_t> findNotebook(const std::vector<Notebook>& notebooks, const QString& id)
{
    for (size_t i = 0; i < notebooks.size(); ++i) {
        if (notebooks[i].id == id)
            return i;
    }
    return std::nullopt;
}

// The size is cast to a signed type so that a negative index compares as negative rather than
// turning into a huge unsigned number. With three pages, 0 to 2 pass.
bool isValidPage(const Notebook& notebook, qint64 pageIndex)
{
    return pageIndex >= 0 && pageIndex < qint64(notebook.pages.size());
}

// Where a page's (n+1)th text box starts: a column of six slots, three columns, then over again.
double textBoxX(qint64 n)
{
    // For n = 7, 7 / 6 is 1 and x is 0.14. At n = 18 the division gives 3, 3 % 3 is 0, and x is
    // back at 0.1.
    return std::min(0.22, 0.1 + 0.04 * double((n / 6) % 3));
}

double textBoxY(qint64 n)
{
    // Slots lie 0.11 apart: n = 0 gives 0.24, n = 5 gives 0.79, and n = 6 starts again at 0.24.
    return std::min(0.86, 0.24 + 0.11 * double(n % 6));
}

// A coordinate limited to the page; a value that is not a number starts at the edge, and an
// infinity goes to the bound on its side like any other value past it.
double pageCoordinate(double v)
{
    return numbers::clamped(v, 0.02, 0.92); // NaN gives the lower bound
}

// Shared by new notebooks, added pages and living pages, so each page gets its own fresh ID and
// the same paper. The title is stored as passed, so callers translate it first.
NotePage newPage(const QString& title, const QString& templateName)
{
    NotePage page;
    page.id = newUuidText();
    page.title = title;
    page.templateName = templateName;
    page.paper = QStringLiteral("cream");
    return page;
}

} // namespace

// --- notebooks and pages ------------------------------------------------------------------------

Notebook Workspace::createNotebook(
    const QString& title, const QString& cover, const QString& templateName, std::optional<QString> folderID)
{
    // A blank title is not refused here, unlike a blank folder name; it is replaced by a
    // translated default.
    const QString trimmed = text::trimmed(title);
    Notebook notebook;
    notebook.id = newUuidText();
    notebook.title
        = trimmed.isEmpty() ? QCoreApplication::translate("kavori::Workspace", "Untitled notebook") : trimmed;
    notebook.cover = cover;
    notebook.folderID = folderID;
    notebook.updatedAt = m_clock.now();
    // A notebook starts with one page, and deletePage never removes the last one, so these two
    // methods keep it from being empty.
    notebook.pages = { newPage(QCoreApplication::translate("kavori::Workspace", "Page 1"), templateName) };
    notebook.revision = 0;
    notebook.isCloudSynced = false;
    // New notebooks go to the front of the shelf, as do notebooks moved to or from the trash.
    editData([&](WorkspaceSnapshot& d) { d.notebooks.insert(d.notebooks.begin(), notebook); });
    persist();
    if (onNotebookUploadNeeded)
        onNotebookUploadNeeded(notebook);
    // The library callback is raised only if the notebook was filed in a folder from the start.
    if (folderID && onLibraryChanged)
        onLibraryChanged();
    return notebook;
}

void Workspace::addPage(const QString& notebookID, const QString& templateName)
{
    const auto index = loadedNotebook(notebookID);
    if (!index)
        return;
    const Instant now = m_clock.now();
    editData([&](WorkspaceSnapshot& d) {
        Notebook& notebook = d.notebooks[*index];
        // Numbered by the page count before the new page is added: a notebook with two pages gets
        // "Page 3".
        const QString title
            = QCoreApplication::translate("kavori::Workspace", "Page %1").arg(notebook.pages.size() + 1);
        notebook.pages.push_back(newPage(title, templateName));
        notebook.updatedAt = now;
    });
    persist();
}

void Workspace::deletePage(const QString& notebookID, qint64 pageIndex)
{
    const auto index = notebookWithPage(notebookID, pageIndex);
    // The index is tested first, since it is dereferenced to count the pages. A notebook with a
    // single page is left alone.
    if (!index || m_data.notebooks[*index].pages.size() < 2)
        return;
    const Instant now = m_clock.now();
    editData([&](WorkspaceSnapshot& d) {
        Notebook& notebook = d.notebooks[*index];
        notebook.pages.erase(notebook.pages.begin() + pageIndex);
        notebook.updatedAt = now;
    });
    persist();
    if (onNotebookUploadNeeded)
        onNotebookUploadNeeded(Notebook(m_data.notebooks[*index]));
}

// The target is the page's position after the move. Moving 0 to 2 in [A, B, C] first leaves [B,
// C], then inserts at 2 and gives [B, C, A].
void Workspace::movePage(const QString& notebookID, qint64 from, qint64 to)
{
    const auto index = loadedNotebook(notebookID);
    if (!index)
        return;
    const Notebook& found = m_data.notebooks[*index];
    // Equal positions return here, so a move that changes nothing neither stamps the notebook nor
    // asks for an upload.
    if (!isValidPage(found, from) || !isValidPage(found, to) || from == to)
        return;
    const Instant now = m_clock.now();
    editData([&](WorkspaceSnapshot& d) {
        Notebook& notebook = d.notebooks[*index];
        // Moved out before the erase, which destroys that slot. After the erase the list is one
        // shorter, so the highest valid target is its end, where insert is still allowed.
        NotePage page = std::move(notebook.pages[size_t(from)]);
        notebook.pages.erase(notebook.pages.begin() + from);
        notebook.pages.insert(notebook.pages.begin() + to, std::move(page));
        notebook.updatedAt = now;
    });
    persist();
    if (onNotebookUploadNeeded)
        onNotebookUploadNeeded(Notebook(m_data.notebooks[*index]));
}

void Workspace::trashNotebook(const QString& id)
{
    moveNotebookBetweenShelfAndTrash(id, true);
}

void Workspace::restoreNotebook(const QString& id)
{
    moveNotebookBetweenShelfAndTrash(id, false);
}

// Pointers to members pick the source and target lists, so trashing and restoring run the same
// steps with the lists swapped.
void Workspace::moveNotebookBetweenShelfAndTrash(const QString& id, bool toTrash)
{
    // Needed before the lookup, which goes straight to the lists and not through loadedNotebook.
    finishLoading();
    using Shelf = std::vector<Notebook> WorkspaceSnapshot::*;
    const Shelf from = toTrash ? &WorkspaceSnapshot::notebooks : &WorkspaceSnapshot::trashedNotebooks;
    const Shelf to = toTrash ? &WorkspaceSnapshot::trashedNotebooks : &WorkspaceSnapshot::notebooks;
    const auto index = findNotebook(m_data.*from, id);
    if (!index)
        return;
    // Copied by value, because the erase removes the original before the copy is inserted, and the
    // callback reads it afterwards.
    const Notebook notebook = (m_data.*from)[*index];
    editData([&](WorkspaceSnapshot& d) {
        (d.*from).erase((d.*from).begin() + qsizetype(*index));
        (d.*to).insert((d.*to).begin(), notebook);
    });
    persist();
    // The reported revision is at least 1: a notebook still at its starting revision 0 is passed
    // on as 1, one at 7 as 7.
    if (onNotebookTrashChanged)
        onNotebookTrashChanged(notebook.id, toTrash, std::max<qint64>(1, notebook.revision));
}

// Returns true once the link has been set and persist called, and false if the notebook or page is
// not found. Only the shelf is searched, so a notebook in the trash gives false.
bool Workspace::linkRescuedRecording(const QString& notebookID, const QString& pageID, const QString& fileName)
{
    const auto index = loadedNotebook(notebookID);
    if (!index)
        return false;
    const std::vector<NotePage>& pages = m_data.notebooks[*index].pages;
    const auto page = std::find_if(pages.begin(), pages.end(), [&](const NotePage& p) { return p.id == pageID; });
    if (page == pages.end())
        return false;
    // The position is carried into the edit instead of the iterator, which is const and cannot be
    // used to change the page.
    const size_t pageIndex = size_t(page - pages.begin());
    const Instant now = m_clock.now();
    editData([&](WorkspaceSnapshot& d) {
        Notebook& notebook = d.notebooks[*index];
        std::optional<QString>& link = notebook.pages[pageIndex].recordingFileName;
        // An earlier rescued take the account may still link stays until it holds this one; noted
        // in the same save, as the next start would not know it was ever linked.
        const bool held = heldByAccount(notebook) || notebook.ownerId;
        // If the page links rescued take A and B arrives, A is noted before the link is
        // overwritten. Linking A again notes nothing, nor does replacing a recording that is not a
        // rescued copy.
        if (held && link && *link != fileName && ReplacedRecordings::isRescuedCopy(*link)) {
            if (!d.replacedRescues)
                d.replacedRescues.emplace();
            std::vector<QString>& replaced = *d.replacedRescues;
            // Keeps each name in the list once, even if the same take is replaced on several
            // pages.
            if (std::find(replaced.begin(), replaced.end(), *link) == replaced.end())
                replaced.push_back(*link);
        }
        // Must come after the check above, which still needs the old link.
        link = fileName;
        notebook.updatedAt = now;
        // The service's copy it was made on stays whatever an earlier unsent edit noted of it.
        if (heldByAccount(notebook))
            notebook.hasUnsentChanges = true;
    });
    persist();
    return true;
}

// The index refers to the shelf only, not the trash, and holds until that list changes.
std::optional<size_t> Workspace::loadedNotebook(const QString& id)
{
    finishLoading();
    return findNotebook(m_data.notebooks, id);
}

// Succeeds only if both notebook and page exist, so callers may index the page without another
// check.
std::optional<size_t> Workspace::notebookWithPage(const QString& id, qint64 pageIndex)
{
    const auto index = loadedNotebook(id);
    if (!index || !isValidPage(m_data.notebooks[*index], pageIndex))
        return std::nullopt;
    return index;
}

// --- text boxes ---------------------------------------------------------------------------------------

void Workspace::addTextBox(const QString& notebookID, qint64 pageIndex, const QString& text)
{
    const QString trimmed = text::trimmed(text);
    if (trimmed.isEmpty())
        return;
    // Blank text has already returned, so it never causes the workspace to be read in full.
    const auto index = notebookWithPage(notebookID, pageIndex);
    if (!index)
        return;
    const Instant now = m_clock.now();
    editData([&](WorkspaceSnapshot& d) {
        Notebook& notebook = d.notebooks[*index];
        NotePage& page = notebook.pages[size_t(pageIndex)];
        // Counted before the new box is added, so the first box on a page uses slot 0.
        const qint64 n = qint64(page.textBoxes.size());
        TextBox box;
        box.id = newUuidText();
        box.x = textBoxX(n);
        box.y = textBoxY(n);
        box.width = 0.78;
        box.text = trimmed;
        page.textBoxes.push_back(box);
        notebook.updatedAt = now;
    });
    persist();
}

// Runs the given change on one box inside editData, then stamps the notebook and saves. If the
// notebook, page or box is missing, the function is never called and nothing is saved.
void Workspace::editTextBox(
    const QString& notebookID, qint64 pageIndex, const QString& boxID, const std::function<void(TextBox&)>& edit)
{
    const auto index = notebookWithPage(notebookID, pageIndex);
    if (!index)
        return;
    const std::vector<TextBox>& boxes = m_data.notebooks[*index].pages[size_t(pageIndex)].textBoxes;
    const auto box = std::find_if(boxes.begin(), boxes.end(), [&](const TextBox& b) { return b.id == boxID; });
    if (box == boxes.end())
        return;
    // Found through a const view of the data, so the box is reached again by its index inside the
    // edit.
    const size_t boxIndex = size_t(box - boxes.begin());
    const Instant now = m_clock.now();
    editData([&](WorkspaceSnapshot& d) {
        Notebook& notebook = d.notebooks[*index];
        edit(notebook.pages[size_t(pageIndex)].textBoxes[boxIndex]);
        notebook.updatedAt = now;
    });
    persist();
}

void Workspace::moveTextBox(const QString& notebookID, qint64 pageIndex, const QString& boxID, double x, double y)
{
    editTextBox(notebookID, pageIndex, boxID, [&](TextBox& box) {
        // Each axis is limited on its own: a move to (1.3, -0.5) puts the box at (0.92, 0.02).
        box.x = pageCoordinate(x);
        box.y = pageCoordinate(y);
    });
}

// Clearing the text removes the box, so this path never leaves a blank one on the page.
void Workspace::updateTextBox(const QString& notebookID, qint64 pageIndex, const QString& boxID, const QString& text)
{
    const QString trimmed = text::trimmed(text);
    if (trimmed.isEmpty())
        deleteTextBox(notebookID, pageIndex, boxID);
    else
        editTextBox(notebookID, pageIndex, boxID, [&](TextBox& box) { box.text = trimmed; });
}

void Workspace::deleteTextBox(const QString& notebookID, qint64 pageIndex, const QString& boxID)
{
    const auto index = notebookWithPage(notebookID, pageIndex);
    if (!index)
        return;
    const std::vector<TextBox>& boxes = m_data.notebooks[*index].pages[size_t(pageIndex)].textBoxes;
    // Checked before the edit, so an unknown box ID neither stamps the notebook nor saves.
    if (std::none_of(boxes.begin(), boxes.end(), [&](const TextBox& b) { return b.id == boxID; }))
        return;
    const Instant now = m_clock.now();
    editData([&](WorkspaceSnapshot& d) {
        Notebook& notebook = d.notebooks[*index];
        std::erase_if(notebook.pages[size_t(pageIndex)].textBoxes, [&](const TextBox& b) { return b.id == boxID; });
        notebook.updatedAt = now;
    });
    persist();
}

// Writes all three styles in one go. An argument left out counts as off: passing only bold as true
// also clears italic and underline.
void Workspace::updateTextBoxStyle(const QString& notebookID, qint64 pageIndex, const QString& boxID,
    std::optional<bool> isBold, std::optional<bool> isItalic, std::optional<bool> isUnderline)
{
    // A style is stored only when on; off is the absent flag, never false.
    auto flag = [](std::optional<bool> on) { return on.value_or(false) ? std::optional<bool>(true) : std::nullopt; };
    editTextBox(notebookID, pageIndex, boxID, [&](TextBox& box) {
        box.isBold = flag(isBold);
        box.isItalic = flag(isItalic);
        box.isUnderline = flag(isUnderline);
    });
}

// --- tables and living pages ------------------------------------------------------------------------

void Workspace::addTable(const QString& notebookID, qint64 pageIndex, qint64 rows, qint64 cols)
{
    const auto index = notebookWithPage(notebookID, pageIndex);
    if (!index)
        return;
    // The row count includes the header. A request for 1 by 9 becomes 2 by 6: one header row and
    // one blank row of six cells.
    const qint64 rowCount = numbers::clamped(rows, qint64(2), qint64(8));
    const qint64 colCount = numbers::clamped(cols, qint64(2), qint64(6));
    NoteTable table;
    table.id = newUuidText();
    table.x = 0.08;
    table.y = 0.62;
    table.width = 0.84;
    table.height = 0.22;
    std::vector<QString> header;
    for (qint64 c = 1; c <= colCount; ++c)
        header.push_back(QCoreApplication::translate("kavori::Workspace", "Header %1").arg(c));
    table.cells.push_back(header);
    // Starts at 1 because the header is already row 0. Every row gets the same number of empty
    // cells.
    for (qint64 r = 1; r < rowCount; ++r)
        table.cells.push_back(std::vector<QString>(size_t(colCount)));
    const Instant now = m_clock.now();
    editData([&](WorkspaceSnapshot& d) {
        Notebook& notebook = d.notebooks[*index];
        NotePage& page = notebook.pages[size_t(pageIndex)];
        // The list is absent until a page gets its first table, so it has to be created before the
        // push.
        if (!page.tables)
            page.tables = std::vector<NoteTable> {};
        page.tables->push_back(table);
        notebook.updatedAt = now;
    });
    persist();
}

// The value is stored untrimmed, and an empty one clears the cell. A position outside the table
// changes nothing.
void Workspace::updateTableCell(
    const QString& notebookID, qint64 pageIndex, const QString& tableID, qint64 row, qint64 col, const QString& value)
{
    const auto index = notebookWithPage(notebookID, pageIndex);
    if (!index)
        return;
    const NotePage& page = m_data.notebooks[*index].pages[size_t(pageIndex)];
    if (!page.tables || page.tables->empty())
        return;
    const auto table
        = std::find_if(page.tables->begin(), page.tables->end(), [&](const NoteTable& t) { return t.id == tableID; });
    if (table == page.tables->end())
        return;
    // The row is checked first because the column check reads that row. The column is then
    // measured against this row's own length, so rows of unequal length are handled.
    if (row < 0 || row >= qint64(table->cells.size()))
        return;
    if (col < 0 || col >= qint64(table->cells[size_t(row)].size()))
        return;
    // Turned into an index, as the iterator belongs to the const view and cannot be written
    // through.
    const size_t tableIndex = size_t(table - page.tables->begin());
    const Instant now = m_clock.now();
    editData([&](WorkspaceSnapshot& d) {
        Notebook& notebook = d.notebooks[*index];
        (*notebook.pages[size_t(pageIndex)].tables)[tableIndex].cells[size_t(row)][size_t(col)] = value;
        notebook.updatedAt = now;
    });
    persist();
}

void Workspace::deleteTable(const QString& notebookID, qint64 pageIndex, const QString& tableID)
{
    const auto index = notebookWithPage(notebookID, pageIndex);
    if (!index)
        return;
    // The edit below dereferences the optional list, so a page without one must return here.
    if (!m_data.notebooks[*index].pages[size_t(pageIndex)].tables)
        return;
    const Instant now = m_clock.now();
    editData([&](WorkspaceSnapshot& d) {
        Notebook& notebook = d.notebooks[*index];
        NotePage& page = notebook.pages[size_t(pageIndex)];
        std::erase_if(*page.tables, [&](const NoteTable& t) { return t.id == tableID; });
        // An empty list goes back to being absent, the same state as a page that never had a
        // table.
        if (page.tables->empty())
            page.tables.reset();
        notebook.updatedAt = now;
    });
    persist();
}

// Appends a page holding figures taken at this moment. They are stored as plain values, and
// nothing here refreshes them later.
void Workspace::addLivingPage(const QString& notebookID, const QString& kind)
{
    const auto index = loadedNotebook(notebookID);
    if (!index)
        return;
    // A kind other than "today" or "week" gets the focus session title, while live.type keeps the
    // kind as passed.
    const QString title = kind == QLatin1String("today")
        ? QCoreApplication::translate("kavori::Workspace", "Today snapshot")
        : kind == QLatin1String("week") ? QCoreApplication::translate("kavori::Workspace", "This week snapshot")
                                        : QCoreApplication::translate("kavori::Workspace", "Focus session");
    const Instant now = m_clock.now();
    NoteLive live;
    live.type = kind;
    live.date = todayKey();
    // Read from m_data after loadedNotebook has finished loading, so the sum covers the whole
    // workspace.
    live.minutes = kavori::todayFocusMinutes(m_data, now);
    // The day's goal is a seventh of the weekly one: 420 minutes a week gives 60.
    live.goal = m_data.weeklyGoalMinutes / 7;
    live.title = title;

    NotePage page = newPage(title, QStringLiteral("blank"));
    page.live = live;
    editData([&](WorkspaceSnapshot& d) {
        Notebook& notebook = d.notebooks[*index];
        notebook.pages.push_back(page);
        notebook.updatedAt = now;
    });
    persist();
}

// --- folders ------------------------------------------------------------------------------------------

std::optional<NoteFolder> Workspace::createFolder(const QString& name)
{
    // The name check below has to see every folder, so loading is finished first.
    finishLoading();
    const QString trimmed = text::trimmed(name);
    if (trimmed.isEmpty())
        return std::nullopt;
    // Names are compared in folded form across all folders, nested ones included. The folder
    // itself keeps the trimmed spelling.
    const QString folded = text::folded(trimmed);
    const bool taken = std::any_of(m_data.folders.begin(), m_data.folders.end(),
        [&](const NoteFolder& f) { return text::folded(f.name) == folded; });
    if (taken)
        return std::nullopt;
    const NoteFolder folder { newUuidText(), trimmed, std::nullopt };
    editData([&](WorkspaceSnapshot& d) { d.folders.push_back(folder); });
    persist();
    if (onLibraryChanged)
        onLibraryChanged();
    return folder;
}

// Only a blank name is refused. Names are not compared here, so folders under different parents
// may share one.
std::optional<NoteFolder> Workspace::createNestedFolder(const QString& name, std::optional<QString> parentID)
{
    const QString trimmed = text::trimmed(name);
    if (trimmed.isEmpty())
        return std::nullopt;
    const NoteFolder folder { newUuidText(), trimmed, parentID };
    editData([&](WorkspaceSnapshot& d) { d.folders.push_back(folder); });
    persist();
    if (onLibraryChanged)
        onLibraryChanged();
    return folder;
}

// An absent folder ID takes the notebook out of its folder.
void Workspace::moveNotebook(const QString& id, std::optional<QString> folderID)
{
    const auto index = loadedNotebook(id);
    if (!index)
        return;
    const Instant now = m_clock.now();
    editData([&](WorkspaceSnapshot& d) {
        d.notebooks[*index].folderID = folderID;
        d.notebooks[*index].updatedAt = now;
    });
    persist();
    if (onLibraryChanged)
        onLibraryChanged();
}

// Removes one folder and keeps what was inside. With A > B > C, deleting B puts C under A, while
// notebooks filed directly in B end up in no folder. The folder list, the subfolders and the
// notebooks change in one edit, so a single save covers them.
void Workspace::deleteFolder(const QString& id)
{
    finishLoading();
    const auto folder
        = std::find_if(m_data.folders.begin(), m_data.folders.end(), [&](const NoteFolder& f) { return f.id == id; });
    // Found-state and parent are copied out before the edit, because erasing from the folder list
    // invalidates the iterator.
    const bool found = folder != m_data.folders.end();
    // Subfolders move up to the deleted folder's parent, so they and their notebooks stay reachable.
    std::optional<QString> parent = found ? folder->parentID : std::nullopt;
    // A folder recorded as its own parent would hand its subfolders the ID being deleted, so they
    // move to the top level instead.
    if (parent == id)
        parent.reset();
    const Instant now = m_clock.now();
    editData([&](WorkspaceSnapshot& d) {
        std::erase_if(d.folders, [&](const NoteFolder& f) { return f.id == id; });
        if (found) {
            // Kept until the library register has dropped it too: a push deletes only folders
            // this device removed, never ones it has not seen yet.
            std::vector<QString> removed = d.removedFolderIDs.value_or(std::vector<QString> {});
            // Each removed ID is listed once, even if the folder is deleted again after coming
            // back.
            if (std::find(removed.begin(), removed.end(), id) == removed.end())
                removed.push_back(id);
            d.removedFolderIDs = std::move(removed);
            for (NoteFolder& f : d.folders) {
                if (f.parentID == id)
                    f.parentID = parent;
            }
        }
        // Runs even if no folder has this ID, so notebooks still pointing at a folder that is gone
        // are freed as well.
        for (Notebook& notebook : d.notebooks) {
            if (notebook.folderID == id) {
                notebook.folderID.reset();
                notebook.updatedAt = now;
            }
        }
        // Trashed notebooks lose the folder too, or a restore would bring back a link to a deleted
        // one. Their updatedAt is left as it was.
        for (Notebook& notebook : d.trashedNotebooks) {
            if (notebook.folderID == id)
                notebook.folderID.reset();
        }
    });
    persist();
    if (onLibraryChanged)
        onLibraryChanged();
}

} // namespace kavori
