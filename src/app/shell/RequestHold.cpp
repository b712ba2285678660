#include "RequestHold.h"

#include "core/cloud/CloudAPI.h"

namespace kavori {

RequestHold::RequestHold(CloudAPI& api, Deliver deliver, QObject* parent)
    : QObject(parent)
    , m_api(&api)
    , m_deliver(std::move(deliver))
{
    // Queued: the window changes its content for the answer first (to the signed-in screens, or
    // to the sign-in screen's message), and the requests meet it as a running app's would.
    connect(&api, &CloudAPI::vaultReadFinished, this, &RequestHold::serveHeld, Qt::QueuedConnection);
}

void RequestHold::take(const InstanceRequest& request)
{
    if (m_held.empty() && !(m_api && m_api->isVaultReadPending())) {
        m_deliver(request);
        return;
    }
    m_held.push_back(request);
}

void RequestHold::serveHeld()
{
    if (m_api && m_api->isVaultReadPending())
        return;
    // Each leaves the list before it is served: one taken meanwhile queues behind the rest.
    while (!m_held.empty()) {
        const InstanceRequest next = m_held.front();
        m_held.erase(m_held.begin());
        m_deliver(next);
    }
}

} // namespace kavori
