/*
 * Holds one account notification as a plain value and names its members once, for any visitor to
 * walk.
 */
#pragma once

#include "core/kit/Instant.h"

#include <QString>
#include <optional>

namespace kavori {

// One notification addressed to the account.
struct AccountNotification {
    QString id;
    QString title;
    // Possibly empty.
    QString message;
    std::optional<Instant> createdAt;
    bool unread = false;

    bool operator==(const AccountNotification&) const = default;

    // Self is deduced, so const and mutable notifications share this list; a member missing here
    // never reaches io, though operator== still compares it.
    template <class Io, class Self> static void fields(Io& io, Self& s)
    {
        io("id", s.id);
        io("title", s.title);
        io("message", s.message);
        io("createdAt", s.createdAt);
        io("unread", s.unread);
    }
};

} // namespace kavori
