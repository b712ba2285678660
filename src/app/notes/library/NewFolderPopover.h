#pragma once

#include "app/ui/KavoriAccent.h"

#include <QFrame>

class QLineEdit;

namespace kavori {

class KavoriButton;
class NotesViewState;
class TokenLabel;

// Names and creates a folder inside the selected one ("New subfolder", with "Top level" to make
// it at the top instead) or at the top level ("New folder"). Return creates; both buttons wait
// for a name that is not blank.
class NewFolderPopover : public QFrame {
    Q_OBJECT
public:
    NewFolderPopover(NotesViewState& state, KavoriAccent accent, QWidget* parent = nullptr);

    QLineEdit* nameField() const { return m_name; }
    KavoriButton* createButton() const { return m_create; }
    KavoriButton* topLevelButton() const { return m_topLevel; }
    TokenLabel* title() const { return m_title; }
    TokenLabel* subtitle() const { return m_subtitle; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void sync();

    NotesViewState& m_state;
    TokenLabel* m_title;
    TokenLabel* m_subtitle;
    QLineEdit* m_name;
    KavoriButton* m_topLevel;
    KavoriButton* m_create;
};

} // namespace kavori
