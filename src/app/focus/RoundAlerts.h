#pragma once

#include <QString>

namespace kavori {

// Plays an end-of-round tone by its stored name.
class AlertSounds {
public:
    virtual ~AlertSounds() = default;
    virtual void playAlert(const QString& name) = 0;
};

} // namespace kavori
