#pragma once

#include <QObject>
#include <QString>
#include <optional>

namespace kavori {

// What the notebook page view shows besides the notebook itself: zoom, the split view, the
// lecture audio band and the add-text panel with its draft. The Notes screen owns one for as long
// as it lives, so the page view can be rebuilt (or hidden behind the flashcards) without losing
// it; closing the notebook puts the page-view part back to its starting values.
class NotebookPageState final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    double pageZoom() const { return m_pageZoom; }
    bool splitMode() const { return m_splitMode; }
    const std::optional<QString>& splitNotebookID() const { return m_splitNotebookID; }
    qint64 splitPageIndex() const { return m_splitPageIndex; }
    bool showingAudioBar() const { return m_showingAudioBar; }
    bool addingBox() const { return m_addingBox; }
    const QString& newBoxText() const { return m_newBoxText; }
    bool isEditingTableCell() const { return m_isEditingTableCell; }

    void setPageZoom(double zoom);
    void setSplitMode(bool on);
    // The second pane's notebook and page; the pair survives closing the notebook.
    void setSplit(std::optional<QString> notebookID, qint64 pageIndex);
    void setSplitPageIndex(qint64 pageIndex);
    void setShowingAudioBar(bool showing);
    void setAddingBox(bool adding);
    void setNewBoxText(const QString& text);
    void setEditingTableCell(bool editing);

    // The notebook was closed: audio band and split view off, zoom back to 100 %, no cell edited.
    // The second pane's notebook and page and the add-text draft are kept.
    void resetForClosedNotebook();

Q_SIGNALS:
    void changed();

private:
    template <class T> void assign(T& field, T value);

    double m_pageZoom = 1.0;
    bool m_splitMode = false;
    std::optional<QString> m_splitNotebookID;
    qint64 m_splitPageIndex = 0;
    bool m_showingAudioBar = false;
    bool m_addingBox = false;
    QString m_newBoxText;
    bool m_isEditingTableCell = false;
};

} // namespace kavori
