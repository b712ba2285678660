#pragma once

#include <QWidget>

class QPlainTextEdit;

namespace kavori {

class KavoriButton;
class NoteToSelfDraft;
class Workspace;

// The note to self on its paper-coloured card: a plain editor over the draft, which saves itself
// a moment after typing stops, and "Clear". The editor keeps its cursor when the draft is
// replaced by a note from elsewhere only if the text is the same.
class NoteToSelfCard : public QWidget {
    Q_OBJECT
public:
    NoteToSelfCard(Workspace& workspace, NoteToSelfDraft& draft, QWidget* parent = nullptr);

    QPlainTextEdit* editor() const { return m_editor; }
    KavoriButton* clearButton() const { return m_clear; }
    void refresh();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showDraft();

    Workspace& m_workspace;
    NoteToSelfDraft& m_draft;
    QPlainTextEdit* m_editor;
    KavoriButton* m_clear;
};

} // namespace kavori
