#pragma once

#include "SettingsPane.h"

namespace kavori {

// The desktop notifications, the evening note reminder and the account inbox.
class NotificationsPane final : public SettingsPane {
    Q_OBJECT
public:
    using SettingsPane::SettingsPane;

protected:
    void build(QVBoxLayout* column) override;
};

} // namespace kavori
