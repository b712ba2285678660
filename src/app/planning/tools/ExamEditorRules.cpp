/*
 * Supplies the exam form's defaults and checks its input before anything reaches the workspace.
 */
#include "ExamEditorRules.h"

#include "core/kit/DayKey.h"
#include "core/kit/Text.h"
#include "core/workspace/Workspace.h"

namespace kavori::examEditor {

QDate defaultDate(Instant now, const DayCalendar& calendar)
{
    // Opened on 3 March, the sheet offers 10 March.
    return calendar.date(calendar.addingDays(now, 7).value_or(now));
}

bool canSave(const QString& title)
{
    return !text::trimmed(title).isEmpty();
}

QString savedSubject(const QString& subject)
{
    const QString trimmed = text::trimmed(subject);
    return trimmed.isEmpty() ? QStringLiteral("General") : trimmed;
}

QString dayKey(const QDate& date)
{
    return daykey::fromDate(date);
}

// Both checks come first, so a blank title or an invalid date adds nothing. The subject is never a
// reason to refuse, because savedSubject fills in for a blank one.
bool save(Workspace& workspace, const QString& title, const QString& subject, const QDate& date)
{
    if (!canSave(title) || !date.isValid())
        return false;
    workspace.addExam(title, savedSubject(subject), dayKey(date));
    return true;
}

} // namespace kavori::examEditor
