/*
 * Holds one short text with its identity and creation time, and lists its members once for
 * whatever visitor is passed in.
 */
#pragma once

#include "core/kit/Instant.h"

#include <QString>
#include <QUuid>

namespace kavori {

// A thought parked during focus.
struct ParkingLotItem {
    QUuid id;
    QString text;
    Instant createdAt;

    bool operator==(const ParkingLotItem&) const = default;

    // Self is deduced, so the same list serves const and mutable items.
    template <class Io, class Self> static void fields(Io& io, Self& s)
    {
        io("id", s.id);
        io("text", s.text);
        io("createdAt", s.createdAt);
    }
};

} // namespace kavori
