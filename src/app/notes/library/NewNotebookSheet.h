#pragma once

#include "app/ui/KavoriAccent.h"

#include <QWidget>
#include <vector>

class QLineEdit;

namespace kavori {

class CoverSwatchButton;
class KavoriButton;
class NotesViewState;
class PillSegments;

// The new-notebook form: a title, one of six covers and the first page's template. Create (or
// Return) makes the notebook in the selected folder and opens it; Cancel (or Escape) closes the
// sheet and keeps what was typed for the next time.
class NewNotebookSheet : public QWidget {
    Q_OBJECT
public:
    NewNotebookSheet(NotesViewState& state, KavoriAccent accent, QWidget* parent = nullptr);

    QLineEdit* titleField() const { return m_title; }
    const std::vector<CoverSwatchButton*>& swatches() const { return m_swatches; }
    PillSegments* templates() const { return m_templates; }
    KavoriButton* createButton() const { return m_create; }
    KavoriButton* cancelButton() const { return m_cancel; }

    void sync();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    NotesViewState& m_state;
    QLineEdit* m_title;
    std::vector<CoverSwatchButton*> m_swatches;
    PillSegments* m_templates;
    KavoriButton* m_cancel;
    KavoriButton* m_create;
};

} // namespace kavori
