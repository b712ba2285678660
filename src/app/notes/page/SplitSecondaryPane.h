#pragma once

#include "app/notes/page/InkCanvas.h"
#include "core/notes/Notebook.h"

#include <QWidget>
#include <functional>

class QLabel;
class QScrollArea;
class QToolButton;

namespace kavori {

class KavoriButton;

// The second pane of the split view: a notebook menu, "Page n of m", page steps, a close button
// and the page itself. Only table edits are offered on its canvas; the page view applies them.
class SplitSecondaryPane : public QWidget {
    Q_OBJECT
public:
    explicit SplitSecondaryPane(QWidget* parent = nullptr);

    // The pane's notebook at the (already clamped) page index, with the notebooks for the menu.
    void setContent(const Notebook& notebook, qint64 paneIndex, const std::vector<Notebook>& all);
    void setTableCallbacks(std::function<void(const QString&, qint64, qint64, const QString&)> onUpdateCell,
        std::function<void(const QString&)> onDelete);

    InkCanvas* canvas() const { return m_canvas; }
    QString pageLabel() const;
    KavoriButton* previousButton() const { return m_previous; }
    KavoriButton* nextButton() const { return m_next; }
    KavoriButton* closeButton() const { return m_close; }
    QToolButton* notebookMenuButton() const { return m_menuButton; }

Q_SIGNALS:
    void notebookChosen(const QString& id);
    void previousRequested();
    void nextRequested();
    void closeRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void applyAppearance();

    QToolButton* m_menuButton;
    QLabel* m_pageLabel;
    KavoriButton* m_previous;
    KavoriButton* m_next;
    KavoriButton* m_close;
    QScrollArea* m_scroll;
    InkCanvas* m_canvas;
    QString m_notebookID;
    qint64 m_index = -1;
    qint64 m_count = 0;
};

} // namespace kavori
