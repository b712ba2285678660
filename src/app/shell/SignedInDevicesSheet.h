#pragma once

#include "SignedInDeviceRow.h"
#include "app/ui/KavoriAccent.h"
#include "app/ui/KeptRows.h"
#include "core/cloud/AccountDevice.h"

#include <QCoroTask>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class QScrollArea;
class QVBoxLayout;

namespace kavori {

class AccountSession;
class KavoriButton;
class TokenLabel;

// The sheet that lists the devices signed in to the account, removes the session of any device
// but this one, and ends every session at once ("Sign out on all devices"). The list, the busy
// flag and the failure text live in the account session; the sheet keeps only its view state.
// Built by its presenter, which closes it through onClose; it never closes itself.
class SignedInDevicesSheet : public QWidget {
    Q_OBJECT
public:
    SignedInDevicesSheet(
        AccountSession& session, KavoriAccent accent, std::function<void()> onClose, QWidget* parent = nullptr);

    // The symbol for a device label: phone, tablet, browser, else computer.
    static QString deviceIcon(const QString& label);

    // Ends the session of the device with this id.
    void removeDevice(const QString& id);
    // Loads the account's devices again (appearing, "Refresh").
    void refresh();
    // Asks to confirm ending every session.
    void askToSignOutEverywhere();
    // The confirmation's "Sign out everywhere".
    void signOutEverywhere();

    // View state.
    bool loading() const { return m_loading; }
    const std::optional<QString>& revokingID() const { return m_revokingID; }
    bool confirmRevokeAll() const { return m_confirm != nullptr; }
    const std::optional<QString>& statusMessage() const { return m_statusMessage; }

    // Parts, for tests and screenshots.
    KavoriButton* doneButton() const { return m_done; }
    KavoriButton* refreshButton() const { return m_refresh; }
    KavoriButton* signOutAllButton() const { return m_signOutAll; }
    QMessageBox* confirmDialog() const { return m_confirm; }
    // The "Remove" button of a device's row, null when the row has none.
    KavoriButton* removeButton(const QString& id) const;
    // The rows shown, one per device, and the dividers between them.
    QList<QWidget*> rows() const;
    int dividerCount() const;
    // What the content area shows instead of rows: "Loading devices…", the empty sentence, or
    // empty while rows show.
    QString placeholderText() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

Q_SIGNALS:
    // The view state changed (for tests that wait on it).
    void stateChanged();

private:
    QCoro::Task<> runLoad();
    QCoro::Task<> runRemove(QString id);
    QCoro::Task<> runSignOutEverywhere();
    // Sets the sheet from the session and its own view state: device rows are kept and updated
    // in place, and only rows for devices that came or went are added or removed.
    void updateView();
    void setLoading(bool loading);

    AccountSession& m_session;
    KavoriAccent m_accent;
    std::function<void()> m_onClose;
    bool m_loading = false;
    bool m_loadedOnShow = false;
    std::optional<QString> m_revokingID;
    std::optional<QString> m_statusMessage;
    QPointer<QMessageBox> m_confirm;

    KavoriButton* m_done;
    KavoriButton* m_refresh;
    KavoriButton* m_signOutAll;
    QWidget* m_placeholder;
    TokenLabel* m_placeholderText;
    QWidget* m_spinner;
    QScrollArea* m_scroll;
    QWidget* m_list;
    QVBoxLayout* m_listLayout;
    // One row per device id, in the order shown.
    KeptRows<QString, SignedInDeviceRow> m_rows { nullptr };
    TokenLabel* m_status;
};

} // namespace kavori
