/*
 * Sends one request, by its kind, to the window, the URL router or the shortcut notifications.
 */
#include "RequestDelivery.h"

#include "ShellNavigation.h"
#include "ShortcutHandler.h"
#include "UrlRouter.h"
#include "WindowActivation.h"
#include "core/platform/InstanceRequest.h"

namespace kavori::requestDelivery {

void deliver(const InstanceRequest& request, const ShellNavigation& navigation, const UrlRouter& router,
    NotificationCenter& center)
{
    if (!request.activationToken.isEmpty())
        windowActivation::useToken(request.activationToken);
    switch (request.kind) {
    case InstanceRequest::Kind::activate:
        navigation.raise();
        return;
    case InstanceRequest::Kind::url:
        router.handleIncomingURL(request.url);
        return;
    case InstanceRequest::Kind::startFocus:
        // ShortcutHandler drops a shortcut while the workspace is not accessible, so the raise is
        // done here, apart from it: the window still comes up then.
        navigation.raise();
        systemShortcuts::postStartFocus(center, request.minutes);
        return;
    case InstanceRequest::Kind::openToday:
        navigation.raise();
        systemShortcuts::postOpenToday(center);
        return;
    case InstanceRequest::Kind::quickAddTask:
        navigation.raise();
        // The title is passed as it came; postQuickAddTask() trims it.
        systemShortcuts::postQuickAddTask(center, request.title);
        return;
    }
}

} // namespace kavori::requestDelivery
