#pragma once

#include <QCoroTask>
#include <QDialog>
#include <optional>

class QLineEdit;
class QPushButton;

namespace kavori {

// Asks for the computer password over a window that shows no lock screen (turning the lock on
// checks the password once): a window-modal dialog with a hidden field.
class OwnerPasswordDialog final : public QDialog {
    Q_OBJECT
public:
    explicit OwnerPasswordDialog(QWidget* parent = nullptr);

    QLineEdit* field() const { return m_field; }
    QPushButton* confirmButton() const { return m_confirm; }

    // Opens a dialog over `parent` without a nested event loop; the typed password, or none when
    // the user cancels or the parent goes away.
    static QCoro::Task<std::optional<QString>> ask(QWidget* parent);

private:
    QLineEdit* m_field = nullptr;
    QPushButton* m_confirm = nullptr;
};

} // namespace kavori
