#pragma once

#include "SettingsPane.h"

#include <vector>

namespace kavori {

class KavoriButton;
class KavoriSwitch;
class SettingsStepper;

// The desktop notifications, the evening note reminder and the account inbox.
class NotificationsPane final : public SettingsPane {
    Q_OBJECT
public:
    using SettingsPane::SettingsPane;

protected:
    void build(QVBoxLayout* column) override;
    void refresh() override;

private:
    // One notification of the inbox, kept and set again while the list changes.
    struct InboxRow {
        QWidget* divider = nullptr;
        QWidget* row = nullptr;
        QWidget* dot = nullptr;
        QLabel* title = nullptr;
        QLabel* message = nullptr;
    };
    InboxRow& inboxRow(size_t index);

    KavoriButton* m_allow = nullptr;
    QLabel* m_allowSubtitle = nullptr;
    KavoriSwitch* m_evening = nullptr;
    QWidget* m_hourDivider = nullptr;
    QWidget* m_hourRow = nullptr;
    QLabel* m_eveningRefused = nullptr;
    SettingsStepper* m_hour = nullptr;
    KavoriButton* m_markRead = nullptr;
    QWidget* m_loading = nullptr;
    QLabel* m_empty = nullptr;
    QVBoxLayout* m_inboxRows = nullptr;
    std::vector<InboxRow> m_inbox;
};

} // namespace kavori
