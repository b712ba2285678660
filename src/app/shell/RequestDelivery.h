#pragma once

namespace kavori {

class NotificationCenter;
class UrlRouter;
struct InstanceRequest;
struct ShellNavigation;

namespace requestDelivery {

// Carries a start's request out in this process: raise the window for activate; hand a URL to
// the router; raise the window and post the shortcut's notification for the three actions. An
// activation token is handed to the platform first, so the raise is allowed.
void deliver(const InstanceRequest& request, const ShellNavigation& navigation, const UrlRouter& router,
    NotificationCenter& center);

} // namespace requestDelivery

} // namespace kavori
