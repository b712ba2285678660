#pragma once

#include "InstanceRequest.h"

#include <QObject>

namespace kavori {

// The line between two starts of the program for one user: the first start listens, a later
// start hands its request over and exits (InstanceGate makes that decision).
class InstanceChannel : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // How handing a request over went.
    enum class Handover {
        // The running instance took it.
        taken,
        // A running instance answered and turned it down (too long or malformed).
        refused,
        // No instance answered.
        nobody,
    };

    // Hands the request to a running instance.
    virtual Handover forward(const InstanceRequest& request) = 0;
    // Starts taking requests from later starts; false when that is impossible, among others
    // because a live instance holds the channel.
    virtual bool listen() = 0;

Q_SIGNALS:
    void requestReceived(const kavori::InstanceRequest& request);
    // A later start handed over a request longer than a request may be; it was refused.
    void overlongRequestRefused();
};

} // namespace kavori
