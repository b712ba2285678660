#pragma once

#include <QString>
#include <optional>

namespace kavori {

// One signed-in device or browser session of the account, as the service lists it.
struct AccountDevice {
    QString id;
    QString label;
    // The entry of the device that asked.
    bool current = false;
    // The service's last-activity time, kept as the very text it sent.
    std::optional<QString> lastSeenAt;

    bool operator==(const AccountDevice&) const = default;

    template <class Io, class Self> static void fields(Io& io, Self& s)
    {
        io("id", s.id);
        io("label", s.label);
        io("current", s.current);
        io("lastSeenAt", s.lastSeenAt);
    }
};

} // namespace kavori
