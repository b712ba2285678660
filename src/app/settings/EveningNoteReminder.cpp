#include "EveningNoteReminder.h"

#include "DailyReminderScheduler.h"
#include "SettingsRules.h"
#include "core/workspace/Workspace.h"

#include <QCoreApplication>

namespace kavori::eveningNote {

QString title()
{
    return QCoreApplication::translate("EveningNoteReminder", "Evening note");
}

QString body()
{
    return QCoreApplication::translate(
        "EveningNoteReminder", "Take a minute to wrap up today and leave a note for tomorrow.");
}

bool sync(DailyReminderScheduler& scheduler, bool enabled, int hour)
{
    // Scheduling replaces the pending one; a timer of the desktop's that already matches is then
    // left as it is, rather than removed and made again at every start.
    if (enabled)
        return scheduler.scheduleDaily(identifier, title(), body(), settingsRules::clampedReminderHour(hour), 0);
    scheduler.removePending(identifier);
    return true;
}

bool change(DailyReminderScheduler* scheduler, Workspace& workspace, bool enabled, std::optional<int> hour)
{
    const int at = hour ? settingsRules::clampedReminderHour(*hour)
                        : settingsRules::shownReminderHour(workspace.data().eveningNoteHour);
    if (scheduler && !sync(*scheduler, enabled, at))
        return false;
    // Turned on, a stored hour outside the allowed ones is kept as the user's own; the limited hour
    // is what is scheduled and shown.
    workspace.editData([&](WorkspaceSnapshot& s) {
        s.eveningNoteEnabled = enabled;
        if (hour || !s.eveningNoteHour)
            s.eveningNoteHour = at;
    });
    workspace.persist();
    return true;
}

void restore(DailyReminderScheduler& scheduler, std::optional<bool> enabled, std::optional<qint64> hour)
{
    // Off: a reminder the desktop kept from an earlier run goes too. One the desktop kept whole
    // when it could not take this run's stays, and is the one that comes.
    (void)sync(scheduler, enabled.value_or(false), settingsRules::shownReminderHour(hour));
}

} // namespace kavori::eveningNote
