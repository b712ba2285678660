#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;
class QLineEdit;

namespace kavori {

class ConfirmIdentitySheet;
class KavoriButton;
class SettingsState;

// The account deletion sheet: what is lost, the typed phrase and the two buttons. It follows
// the state; while a deletion runs neither Escape nor Cancel closes it.
class DeleteAccountSheet : public QDialog {
    Q_OBJECT
public:
    DeleteAccountSheet(SettingsState& state, QWidget* parent = nullptr);

    QLineEdit* field() const { return m_field; }
    KavoriButton* deleteButton() const { return m_delete; }

    void reject() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    SettingsState& m_state;
    QLineEdit* m_field;
    QLabel* m_error;
    KavoriButton* m_cancel;
    KavoriButton* m_delete;
    QPointer<ConfirmIdentitySheet> m_identity; // open while the service asks for a fresh proof
};

} // namespace kavori
