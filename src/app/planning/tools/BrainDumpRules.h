#pragma once

#include "core/kit/Instant.h"
#include "core/tasks/DayCalendar.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace kavori {

class Workspace;
struct FocusTask;

// The brain dump's rules, free of widgets: how typed text becomes items and where an item goes.
namespace brainDump {

// Where a sorted item is sent.
enum class SendTo { today, later };

// The items in the text: split at every line break (LF, VT, FF, CR, CRLF as one, NEL, U+2028,
// U+2029), each piece trimmed of white space, empty pieces left out. Nothing else separates.
QStringList splitThoughts(const QString& text);
// "Prepare to sort" is offered while the text holds more than white space.
bool canPrepare(const QString& text);
// The day "Later" gives a task: two calendar days after now, as a day key.
QString laterDueKey(Instant now, const DayCalendar& calendar = DayCalendar());
// Makes a task of the item through the workspace's add-task operation (so the quick-add words
// apply), due today or later. None when the words name no task: the item then stays listed.
std::optional<FocusTask> send(
    Workspace& workspace, const QString& item, SendTo to, Instant now, const DayCalendar& calendar = DayCalendar());

} // namespace brainDump

} // namespace kavori
