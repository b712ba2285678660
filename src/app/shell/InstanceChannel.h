#pragma once

#include "InstanceRequest.h"

#include <QObject>

namespace kavori {

// The line between two starts of the program for one user: the first start listens, a later
// start hands its request over and exits.
class InstanceChannel : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Hands the request to a running instance; true only when it confirmed receipt.
    virtual bool forward(const InstanceRequest& request) = 0;
    // Starts taking requests from later starts; false when that is impossible.
    virtual bool listen() = 0;

    // The start-up decision: true when a running instance took the request (this start should
    // exit); otherwise this start listens and carries on as the running instance.
    bool forwardOrListen(const InstanceRequest& request)
    {
        if (forward(request))
            return true;
        (void)listen();
        return false;
    }

Q_SIGNALS:
    void requestReceived(const kavori::InstanceRequest& request);
};

} // namespace kavori
