#pragma once

#include <QString>
#include <functional>

namespace kavori {

// Shows a notification on the desktop: a round's end, a task reminder, the evening note. The
// identifier names a reminder, and a later notification with the same identifier takes the place
// of one still on screen; with no identifier each notification stands on its own.
class DesktopNotifier {
public:
    // Hears that the desktop showed the notification.
    using Shown = std::function<void()>;

    virtual ~DesktopNotifier() = default;
    // shown, when given, hears once the desktop showed it; a desktop that never shows it (no
    // notification service) never calls it.
    void show(const QString& identifier, const QString& title, const QString& body, Shown shown = {})
    {
        post(identifier, title, body, std::move(shown));
    }

protected:
    virtual void post(const QString& identifier, const QString& title, const QString& body, Shown shown) = 0;
};

} // namespace kavori
