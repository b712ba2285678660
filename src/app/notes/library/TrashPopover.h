#pragma once

#include <QFrame>

namespace kavori {

class KavoriButton;
class NotesViewState;

// The notebooks in the trash, most recently trashed first, each with "Restore". It closes by
// itself when the last one is restored.
class TrashPopover : public QFrame {
    Q_OBJECT
public:
    explicit TrashPopover(NotesViewState& state, QWidget* parent = nullptr);

    void refresh();
    // The "Restore" button of a trashed notebook, null when it is not listed.
    KavoriButton* restoreButton(const QString& notebookID) const;
    int rowCount() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    NotesViewState& m_state;
    QWidget* m_rows;
    QStringList m_keys;
};

} // namespace kavori
