// The calendar tab's one-off call: placing a task as a focus block in the user's calendar.
#include "CloudAPI.h"

#include <algorithm>

namespace kavori {

QJsonObject CloudAPI::calendarTaskBody(const QString& taskID, const QString& startISO, qint64 durationMinutes)
{
    return QJsonObject { { QStringLiteral("taskId"), taskID }, { QStringLiteral("startsAt"), startISO },
        { QStringLiteral("durationMinutes"), std::clamp(durationMinutes, minCalendarMinutes, maxCalendarMinutes) } };
}

QCoro::Task<CloudResult<void>> CloudAPI::scheduleCalendarTask(
    QString taskID, QString startISO, qint64 durationMinutes, std::stop_token stop)
{
    CloudResult<QJsonValue> answer = co_await json(QStringLiteral("/api/calendar/schedule-task"), "POST",
        calendarTaskBody(taskID, startISO, durationMinutes), stop);
    if (!answer)
        co_return answer.error();
    co_return CloudResult<void>();
}

} // namespace kavori
