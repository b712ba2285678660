#pragma once

#include <QString>

namespace kavori {

// Shows a notification on the desktop: a round's end, a task reminder, the evening note. The
// identifier names a reminder, and a later notification with the same identifier takes the place
// of one still on screen; with no identifier each notification stands on its own.
class DesktopNotifier {
public:
    virtual ~DesktopNotifier() = default;
    virtual void show(const QString& identifier, const QString& title, const QString& body) = 0;
};

} // namespace kavori
