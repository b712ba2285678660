#include "EveningNoteReminder.h"

#include "DailyReminderScheduler.h"
#include "SettingsRules.h"

namespace kavori::eveningNote {

void sync(DailyReminderScheduler& scheduler, bool enabled, int hour)
{
    scheduler.removePending(identifier);
    if (!enabled)
        return;
    scheduler.scheduleDaily(identifier, title, body, settingsRules::clampedReminderHour(hour), 0);
}

void restore(DailyReminderScheduler& scheduler, std::optional<bool> enabled, std::optional<qint64> hour)
{
    // Off: a reminder the desktop kept from an earlier run goes too.
    sync(scheduler, enabled.value_or(false), settingsRules::shownReminderHour(hour));
}

} // namespace kavori::eveningNote
