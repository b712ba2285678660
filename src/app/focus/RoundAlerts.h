#pragma once

#include <QString>

namespace kavori {

// Plays an end-of-round tone by its stored name.
class AlertSounds {
public:
    virtual ~AlertSounds() = default;
    virtual void playAlert(const QString& name) = 0;
};

// Tells the desktop that a round has ended.
class RoundNotifier {
public:
    virtual ~RoundNotifier() = default;
    virtual void postRoundNotification(const QString& title, const QString& body) = 0;
};

} // namespace kavori
