#pragma once

#include "SettingsPane.h"

#include <QPointer>

namespace kavori {

class AccountAvatarView;

// Profile, display name, e-mail, plan, signed-in devices and sign-out.
class AccountPane final : public SettingsPane {
    Q_OBJECT
public:
    using SettingsPane::SettingsPane;

protected:
    void build(QVBoxLayout* column) override;
    std::optional<QByteArray> drawnFrom() const override;

private:
    // Kept across rebuilds, so the picture is fetched once, not at every keystroke.
    QPointer<AccountAvatarView> m_avatar;
};

} // namespace kavori
