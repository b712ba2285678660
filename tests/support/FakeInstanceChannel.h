#pragma once

#include "core/platform/InstanceChannel.h"

#include <QList>

namespace kavori::test {

// An instance channel without sockets: a switch says whether a running instance takes requests,
// and every forward and listen is recorded.
class FakeInstanceChannel : public InstanceChannel {
    Q_OBJECT
public:
    using InstanceChannel::InstanceChannel;

    bool runningInstanceAnswers = false;
    QList<InstanceRequest> forwarded;
    int listenCalls = 0;

    Handover forward(const InstanceRequest& request) override
    {
        if (!runningInstanceAnswers)
            return Handover::nobody;
        forwarded << request;
        return Handover::taken;
    }
    bool listen() override
    {
        ++listenCalls;
        return true;
    }
    // What a later start would hand over, as the real channel delivers it: written out and read
    // back; a request that does not read back is dropped.
    void receive(const InstanceRequest& request)
    {
        if (const std::optional<InstanceRequest> read = InstanceRequest::decode(request.encode()))
            Q_EMIT requestReceived(*read);
    }
};

} // namespace kavori::test
