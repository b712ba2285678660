#pragma once

#include "core/kit/Instant.h"

#include <QString>
#include <variant>

namespace kavori {

// Where the account stands with the service, as the sync dot and Settings show it.
class SyncState {
public:
    struct Synced {
        Instant at;
        bool operator==(const Synced&) const = default;
    };
    struct Offline {
        QString message;
        bool operator==(const Offline&) const = default;
    };
    struct SignedOut {
        bool operator==(const SignedOut&) const = default;
    };
    struct Syncing {
        bool operator==(const Syncing&) const = default;
    };

    SyncState() = default; // signed out
    static SyncState synced(Instant at) { return SyncState(Synced { at }); }
    static SyncState offline(QString message) { return SyncState(Offline { std::move(message) }); }
    static SyncState signedOut() { return SyncState(SignedOut {}); }
    static SyncState syncing() { return SyncState(Syncing {}); }

    bool isSynced() const { return std::holds_alternative<Synced>(m_value); }
    bool isOffline() const { return std::holds_alternative<Offline>(m_value); }
    bool isSyncing() const { return std::holds_alternative<Syncing>(m_value); }

    // The time of a synced state, the message of an offline one; null otherwise.
    const Instant* syncedAt() const
    {
        const Synced* s = std::get_if<Synced>(&m_value);
        return s ? &s->at : nullptr;
    }
    const QString* offlineMessage() const
    {
        const Offline* o = std::get_if<Offline>(&m_value);
        return o ? &o->message : nullptr;
    }

    bool operator==(const SyncState&) const = default;

private:
    using Value = std::variant<Synced, Offline, SignedOut, Syncing>;
    explicit SyncState(Value value)
        : m_value(std::move(value))
    {
    }
    Value m_value { SignedOut {} };
};

} // namespace kavori
