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
    if (enabled.value_or(false))
        sync(scheduler, true, settingsRules::shownReminderHour(hour));
}

} // namespace kavori::eveningNote
