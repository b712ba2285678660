#pragma once

#include "CloudUser.h"
#include "StoredCookie.h"

#include <optional>
#include <vector>

namespace kavori {

// The signed-in user and the cookie jar, kept in memory by the client and stored through its
// session vault so that a restart stays signed in.
struct SavedSession {
    // None when signed out.
    std::optional<CloudUser> user;
    // In the order the cookies were taken in.
    std::vector<StoredCookie> cookies;
    // The token the service gave this device at its last sign-in, sent with the next ones: the
    // service then counts this device's tries apart from strangers' guesses. Kept after signing
    // out; none from a service that gives none.
    std::optional<QString> deviceToken;

    bool operator==(const SavedSession&) const = default;

    template <class Io, class Self> static void fields(Io& io, Self& s)
    {
        io("user", s.user);
        io("cookies", s.cookies);
        io("deviceToken", s.deviceToken);
    }
};

} // namespace kavori
