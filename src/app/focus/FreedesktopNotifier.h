#pragma once

#include "RoundAlerts.h"

namespace kavori {

// Round notifications through the desktop's notification service on the session bus. The call
// is sent without waiting for an answer; with no service nothing happens and nothing is shown.
class FreedesktopNotifier final : public RoundNotifier {
public:
    void postRoundNotification(const QString& title, const QString& body) override;

    // The body as the service receives it: servers may read markup in bodies, and a task title
    // is user text, so it is escaped to show exactly as typed.
    static QString escapedBody(const QString& body);
};

} // namespace kavori
