#pragma once

#include "core/platform/InstanceRequest.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

namespace kavori {

class CloudAPI;

// Holds the requests that reach the app while it still waits to learn who is signed in (the
// saved sign-in comes as the keyring's late answer), and serves them, in the order they came,
// once it knows and the window shows what follows from it. Served earlier, a quick add or an
// add-task link found no signed-in window: the title was lost and the field never focused.
// Later requests are served at once, exactly as before.
class RequestHold : public QObject {
    Q_OBJECT
public:
    using Deliver = std::function<void(const InstanceRequest&)>;

    RequestHold(CloudAPI& api, Deliver deliver, QObject* parent = nullptr);

    // Serves the request now, or once the saved sign-in is known.
    void take(const InstanceRequest& request);
    int heldCount() const { return int(m_held.size()); }

private:
    void serveHeld();

    QPointer<CloudAPI> m_api;
    Deliver m_deliver;
    std::vector<InstanceRequest> m_held;
};

} // namespace kavori
