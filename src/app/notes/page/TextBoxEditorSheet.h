#pragma once

#include "app/ui/KavoriAccent.h"
#include "core/notes/TextBox.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace kavori {

class KavoriButton;
class TokenLabel;

// The sheet in which one text box is rewritten, styled bold, italic or underlined and given list
// lines. It works on copies; the page view writes them when the user saves or deletes the box.
class TextBoxEditorSheet : public QDialog {
    Q_OBJECT
public:
    enum class Choice { cancel, save, deleteBox };

    TextBoxEditorSheet(const TextBox& box, KavoriAccent accent, QWidget* parent = nullptr);

    const TextBox& box() const { return m_box; }
    Choice choice() const { return m_choice; }
    QString text() const;
    bool isBold() const;
    bool isItalic() const;
    bool isUnderline() const;

    QPlainTextEdit* editor() const { return m_editor; }
    QPushButton* boldToggle() const { return m_bold; }
    QPushButton* italicToggle() const { return m_italic; }
    QPushButton* underlineToggle() const { return m_underline; }
    KavoriButton* bulletButton() const { return m_bullet; }
    KavoriButton* numberButton() const { return m_number; }
    KavoriButton* saveButton() const { return m_save; }
    // The footer line that names the keys.
    QString keysHintText() const;
    KavoriButton* cancelButton() const { return m_cancel; }
    KavoriButton* deleteButton() const { return m_delete; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void appendListLine(const QString& prefix);
    void applyAppearance();
    void finish(Choice choice);

    TextBox m_box;
    KavoriAccent m_accent;
    Choice m_choice = Choice::cancel;
    QPlainTextEdit* m_editor;
    QPushButton* m_bold;
    QPushButton* m_italic;
    QPushButton* m_underline;
    KavoriButton* m_bullet;
    KavoriButton* m_number;
    KavoriButton* m_delete;
    KavoriButton* m_cancel;
    KavoriButton* m_save;
    TokenLabel* m_keysHint = nullptr;
};

} // namespace kavori
