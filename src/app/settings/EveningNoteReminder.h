#pragma once

#include <QString>
#include <optional>

namespace kavori {

class DailyReminderScheduler;
class Workspace;

// The daily evening-note reminder kept in step with the two workspace preferences.
namespace eveningNote {

inline const QString identifier = QStringLiteral("kavori.evening.note.reminder");
// The notification's texts, in the interface language.
QString title();
QString body();

// Removes the pending reminder or, when enabled, replaces it with one daily at the hour limited to
// 17…23, minute 0. False when the desktop kept the earlier reminder in place of the new one.
bool sync(DailyReminderScheduler& scheduler, bool enabled, int hour);
// Turns the reminder on or off, or moves it to hour (limited to 17…23), and stores the setting:
// scheduled first, so that nothing is stored, and false is answered, when the desktop kept the
// earlier reminder in place of this one. Without a scheduler, only the setting changes.
bool change(DailyReminderScheduler* scheduler, Workspace& workspace, bool enabled, std::optional<int> hour = {});
// Sets the reminder up from the stored preferences at start, or removes one left when it is off.
void restore(DailyReminderScheduler& scheduler, std::optional<bool> enabled, std::optional<qint64> hour);

} // namespace eveningNote
} // namespace kavori
