#pragma once

#include "app/ui/KavoriAccent.h"

#include <QWidget>

class QHBoxLayout;
class QLineEdit;

namespace kavori {

class KavoriButton;
class NotesViewState;
class PillSegments;

// The row above every shelf: the shelf switch, the one search field all three shelves filter
// by, the trash count (notebooks shelf, non-empty trash only) and the shelf's own button:
// "New notebook", "Import file…" or "Refresh". Where one row is too narrow for all of them the
// search field moves to a second row of its own, as wide as the header.
class ShelfHeader : public QWidget {
    Q_OBJECT
public:
    ShelfHeader(NotesViewState& state, KavoriAccent accent, QWidget* parent = nullptr);

    // Brings the controls in line with the state.
    void refresh();

    PillSegments* shelfSwitch() const { return m_switch; }
    QLineEdit* searchField() const { return m_search; }
    KavoriButton* trashButton() const { return m_trash; }
    KavoriButton* newNotebookButton() const { return m_newNotebook; }
    KavoriButton* importButton() const { return m_import; }
    KavoriButton* refreshButton() const { return m_refresh; }
    // The search field has a row of its own.
    bool searchOnOwnRow() const { return m_searchOnOwnRow; }

    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void importRequested();
    void trashRequested(QWidget* anchor);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The width of everything in one row: the switch, the search field at its full width and
    // the shown buttons.
    int oneRowWidth() const;
    // The switch and the shown buttons, without the search field.
    int buttonRowWidth() const;
    void placeSearch();

    NotesViewState& m_state;
    QHBoxLayout* m_row;
    QHBoxLayout* m_searchRow;
    bool m_searchOnOwnRow = false;
    PillSegments* m_switch;
    QWidget* m_searchWell;
    QLineEdit* m_search;
    KavoriButton* m_trash;
    KavoriButton* m_newNotebook;
    KavoriButton* m_import;
    KavoriButton* m_refresh;
};

} // namespace kavori
