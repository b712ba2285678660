/*
 * Converts between the service's JSON and the client's task, session and statistics records, and
 * sorts failed writes by what to do next. Reading is strict about the fields a record cannot do
 * without, such as its id and time, and fails the whole record on them; optional fields fall back
 * or stay unset. The encoders trim and shorten texts on the way out. Apart from the fresh ids
 * given to subtasks that lack one, the functions keep no state and depend only on their arguments
 * and the local calendar.
 */
#include "RecordConversion.h"

#include "ReplyReading.h"
#include "core/kit/CloudHelpers.h"
#include "core/kit/DayKey.h"
#include "core/kit/Numbers.h"
#include "core/kit/Text.h"
#include "core/kit/Uuid.h"
#include "core/workspace/TaskRecordParsing.h"

#include <QCoreApplication>

namespace kavori {

namespace {

CloudFailure unreadableTask()
{
    // classifyWriteFailure has no case for 502, so this failure counts as one to retry and never
    // as a reason to drop a write.
    return CloudFailure { 502,
        QCoreApplication::translate("CloudAPI", "A task couldn’t be read. Your saved copy is safe.") };
}

CloudFailure unreadableSession()
{
    return CloudFailure { 502,
        QCoreApplication::translate("CloudAPI", "A focus session couldn’t be read. Your saved copy is safe.") };
}

// Any JSON number as a whole number, the fraction dropped.
std::optional<qint64> truncatedNumber(const QJsonObject& o, const char* key)
{
    const std::optional<double> n = reply::number(o, key);
    if (!n)
        return std::nullopt;
    return numbers::truncatedSaturating(*n);
}

} // namespace

// Trims and folds the text before comparing, and gives "Normal" for a missing or unknown priority,
// so a new value from the service does not make a task unreadable.
QString displayPriority(const std::optional<QString>& priority)
{
    const QString p = priority ? text::folded(text::trimmed(*priority)) : QString();
    if (p == u"high")
        return QStringLiteral("High");
    if (p == u"low")
        return QStringLiteral("Low");
    return QStringLiteral("Normal");
}

CloudResult<FocusTask> parseCloudTask(const QJsonObject& object)
{
    const std::optional<QString> id = reply::text(object, "_id");
    const std::optional<QString> title = reply::text(object, "title");
    const std::optional<QString> updatedAt = reply::text(object, "updatedAt");
    // updatedAt must parse as a date although only its text is kept: the revision below is the
    // service's own string, unchanged.
    if (!id || !isObjectID(*id) || !title || !updatedAt || !parseCloudDate(*updatedAt))
        return unreadableTask();

    FocusTask task;
    // Computed from the remote id alone, so no table linking the two ids is needed here.
    task.id = stableCloudUUID(*id);
    task.remoteID = *id;
    task.title = *title;
    task.revision = *updatedAt;
    if (const QJsonValue raw = reply::at(object, "subtasks"); raw.isArray()) {
        // Elements that are not dictionaries, or have no title, are left out one by one.
        std::vector<FocusSubtask> subtasks;
        for (const QJsonValue& element : raw.toArray()) {
            if (!element.isObject())
                continue;
            if (std::optional<FocusSubtask> subtask = parseCloudSubtask(element))
                subtasks.push_back(std::move(*subtask));
        }
        // When no element survives, the field keeps its default, so an empty list and a missing
        // one read alike.
        if (!subtasks.empty())
            task.subtasks = std::move(subtasks);
    }
    if (std::optional<QString> note = reply::nonEmptyText(object, "note"))
        task.note = std::move(note);
    // Keeps the day part: "2025-03-09T00:00:00Z" becomes "2025-03-09". A shorter text leaves the
    // task without a due date.
    if (const std::optional<QString> due = reply::text(object, "dueDate"); due && due->size() >= 10)
        task.dueDate = due->left(10);
    task.priority = displayPriority(reply::text(object, "priority"));
    // An unknown recurrence is ignored and the task is still accepted.
    if (const std::optional<QString> recurrence = reply::text(object, "recurrence");
        recurrence && (*recurrence == u"daily" || *recurrence == u"weekly" || *recurrence == u"none"))
        task.recurrence = recurrence;
    task.project = reply::text(object, "project").value_or(QStringLiteral("Inbox"));
    task.completed = reply::flag(object, "completed").value_or(false);
    task.estimatedMinutes = reply::wholeNumber(object, "estimatedMinutes");
    // Unlike updatedAt, a time that cannot be parsed here only leaves the task unscheduled.
    if (const std::optional<QString> scheduled = reply::text(object, "scheduledAt"))
        task.scheduledAt = parseCloudDate(*scheduled);
    task.pageLink = parsePageLink(reply::at(object, "pageLink"));
    return task;
}

CloudResult<FocusRecord> parseCloudRecord(const QJsonObject& object)
{
    const std::optional<QString> id = reply::text(object, "_id");
    if (!id || !isObjectID(*id))
        return unreadableSession();
    const std::optional<QString> endedText = reply::text(object, "endedAt");
    const std::optional<Instant> endedAt = endedText ? parseCloudDate(*endedText) : std::nullopt;
    if (!endedAt)
        return unreadableSession();
    // A session lasts from one minute to a full day (1440). Checking before the multiplication
    // below also keeps the seconds small: 25 minutes give 1500, and the most is 86400.
    const std::optional<qint64> minutes = reply::wholeNumber(object, "durationMinutes");
    if (!minutes || *minutes < 1 || *minutes > 1440)
        return unreadableSession();

    FocusRecord record;
    record.id = stableCloudUUID(*id);
    record.remoteID = *id;
    record.endedAt = *endedAt;
    record.seconds = *minutes * 60;
    // Labelled as the device that saved it labels it: the note when there is one, else the task.
    record.task = reply::nonEmptyText(object, "note").value_or(reply::text(object, "taskTitle").value_or(QString()));
    record.taskID = reply::nonEmptyText(object, "taskId");
    record.subject = reply::nonEmptyText(object, "subject");
    record.abandoned = reply::flag(object, "abandoned").value_or(false);
    return record;
}

// Only "focusToday" is required; without it, or when it is negative, there are no statistics at
// all. Other bad values are skipped, clamped or left unset.
std::optional<CloudStats> parseCloudStats(const QJsonObject& object, Instant now)
{
    const std::optional<qint64> today = truncatedNumber(object, "focusToday");
    // The sign is tested on the untruncated number, since -0.5 would pass as 0 after truncation.
    // The second read can be dereferenced because truncatedNumber found the same number.
    if (!today || *reply::number(object, "focusToday") < 0)
        return std::nullopt;

    const QString todayKey = daykey::fromInstant(now);
    // The 14 days before today plus today itself: for "2025-03-20" the cut-off is "2025-03-06".
    // Dates are compared as text below, which follows the calendar only for zero-padded,
    // year-first keys.
    const QString cutOff = daykey::addingDays(todayKey, -14).value_or(todayKey);
    QMap<QString, qint64> heatmap;
    QMap<QString, qint64> days;
    const QJsonValue entries = reply::at(object, "heatmap");
    for (const QJsonValue& entry : entries.toArray()) {
        const QJsonObject e = entry.toObject();
        const std::optional<QString> date = reply::text(e, "date");
        if (!date || date->size() != 10)
            continue;
        const std::optional<double> minutes = reply::number(e, "minutes");
        if (!minutes)
            continue;
        const qint64 whole = numbers::truncatedSaturating(*minutes);
        // The two maps filter differently: 0 minutes enters days only, 1500 enters heatmap only,
        // and 0.5 enters both as 0. A date that occurs twice keeps the last value accepted by each
        // map.
        if (*minutes > 0)
            heatmap.insert(*date, whole);
        if (*date >= cutOff && *minutes >= 0 && *minutes <= 1440)
            days.insert(*date, whole);
    }

    CloudStats stats;
    stats.day = daykey::startOfDay(daykey::localDate(now));
    stats.todayMinutes = *today;
    stats.streak = std::max<qint64>(0, truncatedNumber(object, "streak").value_or(0));
    if (const std::optional<QJsonObject> freezes = reply::object(object, "streakFreezes"))
        stats.freezes = truncatedNumber(*freezes, "balance");
    // Held between 0 and 100, so 130 becomes 100; a missing score stays unset.
    if (const std::optional<qint64> score = truncatedNumber(object, "focusScore"))
        stats.focusScore = numbers::clamped(*score, qint64(0), qint64(100));
    // An empty map is not stored, so the field keeps its default.
    if (!days.isEmpty())
        stats.days = std::move(days);
    if (!heatmap.isEmpty())
        stats.heatmap = std::move(heatmap);
    return stats;
}

QJsonArray encodeSubtasksPayload(const std::vector<FocusSubtask>& subtasks)
{
    QJsonArray payload;
    // The limit counts subtasks before blank titles are skipped: with 60 subtasks and 5 blank ones
    // among the first 50, 45 are sent.
    const size_t count = std::min<size_t>(subtasks.size(), 50);
    for (size_t i = 0; i < count; ++i) {
        const FocusSubtask& s = subtasks[i];
        const QString title = text::trimmed(s.title);
        if (title.isEmpty())
            continue;
        // A blank id is replaced by a new UUID in the payload only; the subtask itself is const,
        // so encoding it again gives another id.
        const QString id = text::trimmed(s.id);
        payload.append(
            QJsonObject { { QStringLiteral("id"), id.isEmpty() ? newUuidText() : text::prefixCharacters(id, 64) },
                { QStringLiteral("title"), text::prefixCharacters(title, 200) },
                { QStringLiteral("completed"), s.completed } });
    }
    return payload;
}

QJsonObject encodePageLinkPayload(const TaskPageLink& link)
{
    return QJsonObject { { QStringLiteral("noteId"), link.noteId }, { QStringLiteral("pageId"), link.pageId },
        { QStringLiteral("page"), link.page } };
}

// Maps a failed write to its next step. An error that holds no CloudFailure is retried.
WriteOutcome classifyWriteFailure(const CloudError& error)
{
    const CloudFailure* failure = cloudFailure(error);
    if (!failure)
        return WriteOutcome::retryLater;
    // The codes listed under drop refuse the request itself, so the write is given up. Everything
    // unlisted, such as 401, 429, 500 or the status 0 of a failure without a reply, keeps the
    // write for later.
    switch (failure->status) {
    case 409:
        return WriteOutcome::conflict;
    case 400:
    case 403:
    case 404:
    case 410:
    case 413:
    case 422:
        return WriteOutcome::drop;
    default:
        return WriteOutcome::retryLater;
    }
}

} // namespace kavori
