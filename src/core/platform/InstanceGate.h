#pragma once

#include "InstanceChannel.h"

#include <QString>
#include <memory>

namespace kavori {

class InstanceLock;

// Decides at start-up whether this start runs the app, so that one app at a time writes the
// workspace file: the request goes to a running instance when one answers; otherwise this start
// takes the lock beside the workspace file (see InstanceLock) and the instance channel. A start that
// finds the file locked by a live holder keeps trying to hand its request over for a while (the app holding it may
// still be starting), and never writes.
class InstanceGate {
public:
    enum class Outcome {
        // This start runs the app: it holds the workspace lock and listens.
        run,
        // The running instance took the request.
        handedOver,
        // The running instance answered and turned the request down.
        refused,
        // The workspace is locked by an app that takes no requests.
        alreadyOpen,
    };

    // lockPath: the lock file beside the workspace file; empty when there is no file to lock.
    InstanceGate(InstanceChannel& channel, QString lockPath);
    ~InstanceGate();
    InstanceGate(const InstanceGate&) = delete;
    InstanceGate& operator=(const InstanceGate&) = delete;

    // Every sending of the request carries one identity, made here unless it has one.
    Outcome pass(const InstanceRequest& request);

    // "<workspace file>.lock".
    static QString lockPathFor(const QString& workspaceFile);
    // What a start that cannot run tells the user, for each outcome but run.
    static QString message(Outcome outcome);
    // What the running app tells the user when a later start handed over a link too long to take.
    static QString overlongLinkMessage();

    // How long a start that finds the workspace locked keeps trying to hand its request over.
    static constexpr int handOverWaitMs = 4000;
    static constexpr int handOverRetryMs = 100;

private:
    bool takeLock();

    InstanceChannel& m_channel;
    std::unique_ptr<InstanceLock> m_lock;
};

} // namespace kavori
