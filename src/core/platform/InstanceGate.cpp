#include "InstanceGate.h"

#include "InstanceLock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace kavori {

InstanceGate::InstanceGate(InstanceChannel& channel, QString lockPath)
    : m_channel(channel)
{
    // Held for as long as its holder runs: an app left open for days keeps its workspace.
    if (!lockPath.isEmpty())
        m_lock = std::make_unique<InstanceLock>(std::move(lockPath));
}

InstanceGate::~InstanceGate() = default;

QString InstanceGate::lockPathFor(const QString& workspaceFile)
{
    return workspaceFile + QStringLiteral(".lock");
}

QString InstanceGate::message(Outcome outcome)
{
    switch (outcome) {
    case Outcome::refused:
        return QCoreApplication::translate("InstanceGate", "Kavori is already open and couldn’t take this link.");
    case Outcome::alreadyOpen:
        return QCoreApplication::translate(
            "InstanceGate", "Kavori is already open for this workspace but isn’t answering. Close it, then try again.");
    case Outcome::run:
    case Outcome::handedOver:
        break;
    }
    return {};
}

bool InstanceGate::takeLock()
{
    // Only a live holder keeps this start out: where no lock can be made at all, the
    // workspace's own reads and saves tell the user what is wrong with the folder.
    return !m_lock || m_lock->tryLock() != InstanceLock::Taken::heldElsewhere;
}

QString InstanceGate::overlongLinkMessage()
{
    return QCoreApplication::translate("InstanceGate", "That link is too long for Kavori to open.");
}

InstanceGate::Outcome InstanceGate::pass(const InstanceRequest& given)
{
    // A running app slow to answer gets the request again below: one identity for every sending,
    // so that it serves the request once.
    InstanceRequest request = given;
    if (request.id.isNull())
        request.id = QUuid::createUuid();
    const auto handedTo = [](InstanceChannel::Handover handover) {
        return handover == InstanceChannel::Handover::taken ? Outcome::handedOver : Outcome::refused;
    };
    if (const InstanceChannel::Handover h = m_channel.forward(request); h != InstanceChannel::Handover::nobody)
        return handedTo(h);
    if (!takeLock()) {
        // Another app writes this workspace and did not answer: it may be starting, before it
        // listens. Start-up waits for it here, with no window of its own yet.
        const QDeadlineTimer deadline(handOverWaitMs);
        for (;;) {
            if (deadline.hasExpired())
                return Outcome::alreadyOpen;
            QThread::msleep(handOverRetryMs);
            if (const InstanceChannel::Handover h = m_channel.forward(request); h != InstanceChannel::Handover::nobody)
                return handedTo(h);
            if (takeLock())
                break; // it ended meanwhile
        }
    }
    (void)m_channel.listen();
    return Outcome::run;
}

} // namespace kavori
