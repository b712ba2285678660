#pragma once

#include "NotificationSchedule.h"

#include <QCoroTask>
#include <QObject>
#include <QSet>
#include <functional>
#include <optional>

namespace kavori {

// Scheduled notifications as per-user systemd timers, so they arrive while Kavori is closed.
// Each identifier gets a timer and a service unit named "kavori-reminder-<identifier>" in the
// user's unit folder, enabled for timers.target, and its notice as a small JSON file; the service
// runs "<program> --show-reminder <identifier>", which reads the notice and shows it. Timers are
// Persistent=true: one due while the computer was off or the user logged out goes off at the
// next login. A one-shot timer's calendar time is written in UTC (it names one instant whatever
// the zone does); a daily one in the local zone, so it keeps its hour across daylight saving.
//
// Unit files are written at once; the systemctl commands that load, start and stop them run
// afterwards, together, without blocking.
class SystemdUserTimers final : public QObject, public NotificationSchedule {
    Q_OBJECT
public:
    struct Paths {
        QString unitFolder; // where the user's systemd reads units: $XDG_CONFIG_HOME/systemd/user
        QString noticeFolder; // the notices: $XDG_DATA_HOME/Kavori/reminders
        QString program; // the absolute path of the program each timer runs
        // Where systemd keeps a persistent timer's last run: $XDG_DATA_HOME/systemd/timers
        QString stampFolder;
    };
    // Runs "systemctl --user" with the arguments and gives its exit code, -1 when it did not run.
    using Systemctl = std::function<QCoro::Task<int>(QStringList arguments)>;

    // systemctl: the real command when none.
    explicit SystemdUserTimers(Paths paths, Systemctl systemctl = {}, QObject* parent = nullptr);

    // The user's timers when a systemd user manager runs for this session (and systemctl is
    // there), none otherwise: containers, CI, tests. Made once, for the whole process.
    static SystemdUserTimers* forThisUser();
    // The standard folders, with this program.
    static Paths defaultPaths();
    // Whether a user manager listens in the runtime folder ($XDG_RUNTIME_DIR).
    static bool userManagerRuns(const QString& runtimeFolder);

    bool scheduleOnce(const Notice& notice, const QDateTime& at) override;
    bool scheduleDaily(const Notice& notice, int hour, int minute) override;
    void remove(const QString& identifier) override;
    QStringList scheduled(const QString& prefix) const override;

    // Reloads the unit folder and starts every Kavori timer in it: repairs timers whose commands
    // an earlier run wrote but did not get to run, and removes the temporaries of its writes that
    // a kill cut short. Called once per process, by the one instance that writes reminders.
    void resume();

    // The notice of a timer that went off. A one-shot notice is removed with its units, as it
    // will not come again; a daily one stays. None for an unknown or malformed identifier.
    std::optional<Notice> takeDue(const QString& identifier);

    // Identifiers are letters, digits, dots and hyphens (up to 100, not starting with a dot or
    // hyphen), so one cannot name a path or another unit.
    static bool isValidIdentifier(const QString& identifier);
    static QString unitName(const QString& identifier);
    // The program's absolute path as ExecStart= names it, quoted so systemd reads it back
    // exactly; empty for a path it will not run: relative, or with control characters, quotes or
    // backslashes (the in-process reminders serve such a program).
    static QString execProgram(const QString& path);

    const Paths& paths() const { return m_paths; }
    // False while systemctl commands for earlier changes are still to run (settled() follows).
    bool isSettled() const { return !m_flushing; }

Q_SIGNALS:
    // The systemctl commands for every change so far have run.
    void settled();

private:
    bool write(const Notice& notice, const QString& calendar, bool daily);
    void dropFiles(const QString& identifier);
    void removeStaleTemporaries();
    QString timerPath(const QString& identifier) const;
    QString servicePath(const QString& identifier) const;
    QString wantsPath(const QString& identifier) const;
    QString noticePath(const QString& identifier) const;
    QString stampPath(const QString& identifier) const;
    void requestFlush();
    QCoro::Task<> flush();
    QCoro::Task<> run(QStringList arguments);

    Paths m_paths;
    Systemctl m_systemctl;
    // Units (by identifier) waiting for their systemctl command.
    QSet<QString> m_toStop;
    QSet<QString> m_toRestart;
    bool m_reload = false;
    bool m_startAll = false;
    bool m_flushing = false;
};

} // namespace kavori
