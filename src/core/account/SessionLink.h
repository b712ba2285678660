#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

// What the exchanges of the account session need to know about the session itself. The session
// fills it in; tests fill it with plain values.
namespace kavori {

struct SessionLink {
    // The signed-in user's id; none while signed out or in sample preview, when nothing is sent.
    std::function<std::optional<QString>()> userID;
    // Sets the session's user-facing error line; none clears it.
    std::function<void(std::optional<QString>)> setAuthError;
    // Changes whenever the signed-in state ends (sign-out): work that started under an older value
    // drops its results instead of writing them into the cleared workspace.
    std::function<quint64()> generation;

    std::optional<QString> currentUser() const { return userID ? userID() : std::nullopt; }
    quint64 currentGeneration() const { return generation ? generation() : 0; }
    void reportError(std::optional<QString> message) const
    {
        if (setAuthError)
            setAuthError(std::move(message));
    }
};

// A started piece of work may keep using the session's state only while this holds.
struct SessionTicket {
    const SessionLink* link = nullptr;
    std::weak_ptr<void> alive;
    quint64 generation = 0;

    static SessionTicket take(const SessionLink& link, const std::shared_ptr<void>& alive)
    {
        return SessionTicket { &link, alive, link.currentGeneration() };
    }
    // The owner still exists, nobody signed out since the work started, and a user is signed in.
    bool valid() const
    {
        return !alive.expired() && link->currentGeneration() == generation && link->currentUser().has_value();
    }
};

// The text shown when a notebook operation fails without a service answer, in the interface
// language (the Sync pane and the footer show it as it is).
inline QString unreachableMessage()
{
    return QCoreApplication::translate(
        "AccountSession", "Couldn’t reach Kavori right now. Your changes are saved locally.");
}

} // namespace kavori
