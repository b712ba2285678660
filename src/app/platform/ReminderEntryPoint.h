#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace kavori {

class SystemdUserTimers;
class DesktopNotifier;

// What the program does when a reminder's systemd timer goes off, whether or not Kavori is
// running: "kavori --show-reminder <identifier>" shows that reminder's notification (a task's, the
// evening note: every reminder handed to the desktop's schedule), the same one the running
// application shows, and ends.
class ReminderEntryPoint {
public:
    // The identifier when the arguments (the program name first) are exactly
    // "--show-reminder <identifier>"; none for any other command line.
    static std::optional<QString> requestedIdentifier(const QStringList& arguments);

    // Shows the reminder stored for the identifier; false when there is none (an unknown,
    // withdrawn or malformed identifier), and nothing is shown.
    static bool show(const QString& identifier, SystemdUserTimers& timers, DesktopNotifier& notifier);

    // The whole run in its own process, without a window: shows the reminder through the
    // desktop's notification service, waits for it to answer (a few seconds at most) and gives
    // the exit code.
    static int run(int& argc, char** argv, const QString& identifier);
};

} // namespace kavori
