#pragma once

#include "core/kit/Instant.h"

#include <QString>

namespace kavori {

// One cookie of the client's jar. Only these four properties are kept: the jar belongs to the
// one service address, so domain and the other attributes play no part. A cookie is identified
// by name and path together.
struct StoredCookie {
    QString name;
    // Never empty in the jar.
    QString value;
    QString path;
    // When the cookie stops being sent; always set.
    Instant expires;

    bool operator==(const StoredCookie&) const = default;

    template <class Io, class Self> static void fields(Io& io, Self& s)
    {
        io("name", s.name);
        io("value", s.value);
        io("path", s.path);
        io("expires", s.expires);
    }
};

} // namespace kavori
