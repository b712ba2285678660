/*
 * Declares the account section of the settings, laid out in build() and brought up to date in
 * refresh(), which share their widgets through the member pointers. Those pointers are null until
 * they are set, and the device table is kept as a vector of row records.
 */
#pragma once

#include "SettingsPane.h"

#include <vector>

class QLineEdit;

namespace kavori {

class AccountAvatarView;
class KavoriButton;

// Profile, display name, e-mail, plan, signed-in devices and sign-out.
class AccountPane final : public SettingsPane {
    Q_OBJECT
public:
    using SettingsPane::SettingsPane;

protected:
    void build(QVBoxLayout* column) override;
    void refresh() override;

private:
    // One line of the devices table, kept and set again while the list changes.
    struct DeviceRow {
        QWidget* divider = nullptr;
        QWidget* row = nullptr;
        QLabel* name = nullptr;
        QLabel* current = nullptr;
        QLabel* seen = nullptr;
        KavoriButton* revoke = nullptr;
        QWidget* revokeRoom = nullptr;
        QString id;
    };
    DeviceRow& deviceRow(size_t index);

    AccountAvatarView* m_avatar = nullptr;
    QLineEdit* m_name = nullptr;
    KavoriButton* m_save = nullptr;
    QLabel* m_nameStatus = nullptr;
    QLabel* m_email = nullptr;
    KavoriButton* m_copyEmail = nullptr;
    QLabel* m_plan = nullptr;
    QLabel* m_planSubtitle = nullptr;
    KavoriButton* m_revokeAll = nullptr;
    QWidget* m_devicesLoading = nullptr;
    QLabel* m_noDevices = nullptr;
    QWidget* m_devicesTable = nullptr;
    QVBoxLayout* m_deviceRows = nullptr;
    // Adding a row can reallocate the vector, so a DeviceRow reference into it must not be held
    // across growth.
    std::vector<DeviceRow> m_devices;
    QLabel* m_deviceStatus = nullptr;
};

} // namespace kavori
