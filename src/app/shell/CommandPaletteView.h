#pragma once

#include "Destination.h"
#include "PaletteMatching.h"
#include "PaletteResultsModel.h"

#include <QUuid>
#include <QWidget>
#include <functional>

class QLineEdit;
class QListView;

namespace kavori {

class KavoriButton;
class Workspace;

// The search panel over the main window: type a few letters, pick a task to focus on it or a
// notebook to open it. With nothing typed it offers today's first tasks and the first notebooks.
// While a round is under way it offers "End round" first, when nothing or part of it is typed.
// It changes nothing itself; every effect goes through the callbacks. Built afresh for every
// opening as a child covering its parent; the search field has the keyboard focus at once.
// The results are one list under the field: Tab moves from the field into it and through its
// rows, the arrow keys move too, and Return, Enter or Space picks the row the keyboard is on.
class CommandPaletteView : public QWidget {
    Q_OBJECT
public:
    struct Callbacks {
        // Used only when onOpenNotebook is empty.
        std::function<void(Destination)> onSelectTab;
        std::function<void(const QString& notebookID)> onOpenNotebook;
        std::function<void(const QUuid& taskID)> onStartTask;
        std::function<void()> onDismiss;
        // Ends the round under way; without it the palette offers no "End round".
        std::function<void()> onEndRound;
    };

    CommandPaletteView(Workspace& workspace, Callbacks callbacks, QWidget* parent);

    QLineEdit* searchField() const { return m_field; }
    KavoriButton* escButton() const { return m_esc; }
    QWidget* panelWidget() const { return m_panel; }
    QListView* resultsView() const { return m_list; }
    // The dimming backdrop's share of its full strength (it fades with the panel's entrance).
    void setBackdropOpacity(qreal opacity);
    QString query() const;
    // The rows shown now, tasks first, in order (headings left out).
    QList<PaletteItem> rows() const;
    // The headings shown now ("Timer", "Tasks", "Notebooks").
    QStringList headings() const;
    // The list's index of the n-th row of rows().
    QModelIndex rowIndex(int row) const;
    // The place in rows() of the row the keyboard is on, or -1.
    int currentRow() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void updateResults();
    void applyColors();
    void dismiss();
    // The pickable row after (step 1) or before (step -1) a list row, or -1.
    int nextPickable(int from, int step) const;
    // Acts on a row, then closes.
    void pick(const QModelIndex& index);
    bool handleListKey(QKeyEvent* event);

    Workspace& m_workspace;
    Callbacks m_callbacks;
    QWidget* m_panel;
    QLineEdit* m_field;
    KavoriButton* m_esc;
    PaletteResultsModel* m_results;
    QListView* m_list;
    qreal m_backdropOpacity = 1;
};

} // namespace kavori
