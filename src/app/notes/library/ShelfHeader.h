#pragma once

#include "ui/KavoriAccent.h"

#include <QWidget>

class QLineEdit;

namespace kavori {

class KavoriButton;
class NotesViewState;
class PillSegments;

// The row above every shelf: the shelf switch, the one search field all three shelves filter
// by, the trash count (notebooks shelf, non-empty trash only) and the shelf's own button:
// "New notebook", "Import file…" or "Refresh".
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

Q_SIGNALS:
    void importRequested();
    void trashRequested(QWidget* anchor);

private:
    NotesViewState& m_state;
    PillSegments* m_switch;
    QWidget* m_searchWell;
    QLineEdit* m_search;
    KavoriButton* m_trash;
    KavoriButton* m_newNotebook;
    KavoriButton* m_import;
    KavoriButton* m_refresh;
};

} // namespace kavori
