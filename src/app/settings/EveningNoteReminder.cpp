#include "EveningNoteReminder.h"

#include "DailyReminderScheduler.h"
#include "SettingsRules.h"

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

void restore(DailyReminderScheduler& scheduler, std::optional<bool> enabled, std::optional<qint64> hour)
{
    // Off: a reminder the desktop kept from an earlier run goes too. One the desktop kept whole
    // when it could not take this run's stays, and is the one that comes.
    (void)sync(scheduler, enabled.value_or(false), settingsRules::shownReminderHour(hour));
}

} // namespace kavori::eveningNote
