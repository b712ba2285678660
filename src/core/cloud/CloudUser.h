#pragma once

#include <QString>
#include <optional>

namespace kavori {

// The signed-in user of the account service.
struct CloudUser {
    QString id;
    std::optional<QString> name;
    std::optional<QString> email;
    // Address of the profile picture.
    std::optional<QString> image;
    std::optional<bool> isAdmin;

    bool operator==(const CloudUser&) const = default;

    template <class Io, class Self> static void fields(Io& io, Self& s)
    {
        io("id", s.id);
        io("name", s.name);
        io("email", s.email);
        io("image", s.image);
        io("isAdmin", s.isAdmin);
    }
};

} // namespace kavori
