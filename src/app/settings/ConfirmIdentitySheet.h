#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

namespace kavori {

class KavoriButton;
class SettingsState;

// Asks the owner to prove the account before a guarded security change (turning two-step
// sign-in on, deleting the account): the password or an e-mailed code, or the authenticator
// code where two-step sign-in is on. It follows the state and closes when the proof is done.
class ConfirmIdentitySheet : public QDialog {
    Q_OBJECT
public:
    ConfirmIdentitySheet(SettingsState& state, QWidget* parent = nullptr);

    QLineEdit* field() const { return m_field; }
    KavoriButton* confirmButton() const { return m_confirm; }
    KavoriButton* emailButton() const { return m_email; }

    void reject() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    SettingsState& m_state;
    QLabel* m_prompt;
    QLabel* m_fieldLabel;
    QLineEdit* m_field;
    QLabel* m_error;
    KavoriButton* m_email;
    KavoriButton* m_cancel;
    KavoriButton* m_confirm;
};

} // namespace kavori
