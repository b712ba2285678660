/*
 * Holds the page view's settings and emits changed after a real change, not when a setter repeats
 * the current value. Single-field setters go through assign; the methods that touch several fields
 * store them first and then emit once.
 */
#include "app/notes/page/NotebookPageState.h"

namespace kavori {

template <class T> void NotebookPageState::assign(T& field, T value)
{
    if (field == value)
        return;
    field = std::move(value);
    Q_EMIT changed();
}

void NotebookPageState::setPageZoom(double zoom)
{
    assign(m_pageZoom, zoom);
}

void NotebookPageState::setSplitMode(bool on)
{
    assign(m_splitMode, on);
}

void NotebookPageState::setSplit(std::optional<QString> notebookID, qint64 pageIndex)
{
    // Notebook and page change under one signal, so a listener doesn't see the new notebook with
    // the old page.
    if (m_splitNotebookID == notebookID && m_splitPageIndex == pageIndex)
        return;
    m_splitNotebookID = std::move(notebookID);
    m_splitPageIndex = pageIndex;
    Q_EMIT changed();
}

void NotebookPageState::setSplitPageIndex(qint64 pageIndex)
{
    assign(m_splitPageIndex, pageIndex);
}

void NotebookPageState::setShowingAudioBar(bool showing)
{
    assign(m_showingAudioBar, showing);
}

void NotebookPageState::setAddingBox(bool adding)
{
    assign(m_addingBox, adding);
}

void NotebookPageState::setNewBoxText(const QString& text)
{
    assign(m_newBoxText, text);
}

void NotebookPageState::setEditingTableCell(bool editing)
{
    assign(m_isEditingTableCell, editing);
}

void NotebookPageState::resetForClosedNotebook()
{
    // Worked out before the fields are overwritten, since afterwards there would be no difference
    // left to find; closing an untouched view emits nothing.
    const bool changing = m_showingAudioBar || m_splitMode || m_pageZoom != 1.0 || m_isEditingTableCell;
    m_showingAudioBar = false;
    m_splitMode = false;
    m_pageZoom = 1.0;
    m_isEditingTableCell = false;
    if (changing)
        Q_EMIT changed();
}

} // namespace kavori
