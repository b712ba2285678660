#pragma once

#include <QString>

namespace kavori {

// Shows a task reminder on the desktop. The identifier names the reminder; a later reminder
// with the same identifier takes the place of one still on screen.
class TaskNotifier {
public:
    virtual ~TaskNotifier() = default;
    virtual void show(const QString& identifier, const QString& title, const QString& body) = 0;
};

} // namespace kavori
