#include "ReminderEntryPoint.h"

#include "FreedesktopNotifier.h"
#include "core/platform/SystemdUserTimers.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QTimer>

namespace kavori {

namespace {

const QString showOption = QStringLiteral("--show-reminder");

// Long enough for a notification server that starts on demand; a missing one never answers.
constexpr int answerWaitMs = 5000;

} // namespace

std::optional<QString> ReminderEntryPoint::requestedIdentifier(const QStringList& arguments)
{
    if (arguments.size() != 3 || arguments.at(1) != showOption)
        return std::nullopt;
    return arguments.at(2);
}

bool ReminderEntryPoint::show(const QString& identifier, SystemdUserTimers& timers, DesktopNotifier& notifier)
{
    const std::optional<NotificationSchedule::Notice> notice = timers.takeDue(identifier);
    if (!notice)
        return false;
    notifier.show(notice->identifier, notice->title, notice->body);
    return true;
}

int ReminderEntryPoint::run(int& argc, char** argv, const QString& identifier)
{
    if (!SystemdUserTimers::isValidIdentifier(identifier)) {
        QTextStream(stderr) << "Not a reminder identifier: " << identifier << '\n';
        return 2;
    }
    QCoreApplication application(argc, argv);
    SystemdUserTimers timers(SystemdUserTimers::defaultPaths());
    FreedesktopNotifier notifier;
    // Ends once the notice is shown and the user manager has forgotten a spent one-shot timer.
    bool noticeShown = false;
    bool timersSettled = false;
    const auto quitWhenDone = [&] {
        if (noticeShown && timersSettled)
            QCoreApplication::quit();
    };
    QObject::connect(&notifier, &FreedesktopNotifier::shown, &application, [&] {
        noticeShown = true;
        quitWhenDone();
    });
    QObject::connect(&timers, &SystemdUserTimers::settled, &application, [&] {
        timersSettled = true;
        quitWhenDone();
    });
    if (!show(identifier, timers, notifier)) {
        // A timer left behind by a reminder that was withdrawn meanwhile: nothing to show.
        QTextStream(stderr) << "No reminder " << identifier << " is waiting.\n";
        return 0;
    }
    timersSettled = timers.isSettled();
    QTimer::singleShot(answerWaitMs, &application, &QCoreApplication::quit);
    QCoreApplication::exec();
    return 0;
}

} // namespace kavori
