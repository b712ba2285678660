#pragma once

#include "core/kit/Instant.h"
#include "core/tasks/DayCalendar.h"

#include <QDate>
#include <QString>

namespace kavori {

class Workspace;

// The exam editor's rules, free of widgets.
namespace examEditor {

// The date the sheet opens with: a week after now (same clock time), now when that cannot be made.
QDate defaultDate(Instant now, const DayCalendar& calendar = DayCalendar());
// "Save exam" is offered while the title holds more than white space.
bool canSave(const QString& title);
// The subject stored: trimmed, "General" when nothing is left.
QString savedSubject(const QString& subject);
// The day key stored for the chosen date.
QString dayKey(const QDate& date);
// Adds the exam through the workspace (which trims the title); false when nothing was saved.
bool save(Workspace& workspace, const QString& title, const QString& subject, const QDate& date);

} // namespace examEditor

} // namespace kavori
