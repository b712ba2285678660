#pragma once

#include "core/kit/CloudError.h"
#include "core/tasks/FocusSubtask.h"
#include "core/workspace/CloudStats.h"
#include "core/workspace/FocusRecord.h"
#include "core/workspace/FocusTask.h"
#include "core/workspace/TaskPageLink.h"
#include "core/workspace/WriteOutcome.h"

#include <QJsonArray>
#include <QJsonObject>
#include <functional>
#include <optional>
#include <vector>

// Converting the service's task, focus-session and statistics JSON to workspace records and
// back. Replies are read key by key; a value of the wrong JSON type counts as absent.
namespace kavori {

// A priority as the workspace shows it: trimmed and lower-cased "high" or "low" give "High" or
// "Low", everything else "Normal".
QString displayPriority(const std::optional<QString>& priority);

// A task from the service. Fails (status 502) without an object id "_id", a text "title" or an
// "updatedAt" that reads as a date; optional keys that do not read take their defaults.
CloudResult<FocusTask> parseCloudTask(const QJsonObject& task);
// A focus session from the service. Fails (status 502) without an object id "_id", a readable
// "endedAt" or a whole "durationMinutes" from 1 to 1440.
CloudResult<FocusRecord> parseCloudRecord(const QJsonObject& record);

template <class T> struct ParsedList {
    std::vector<T> items;
    // How many elements the reader refused.
    qsizetype skipped = 0;
};

// Reads every element of a list; refused elements (and elements that are not objects) are
// counted and left out.
template <class T>
ParsedList<T> parseCloudList(const QJsonArray& list, const std::function<CloudResult<T>(const QJsonObject&)>& reader)
{
    ParsedList<T> result;
    for (const QJsonValue& element : list) {
        if (!element.isObject()) {
            ++result.skipped;
            continue;
        }
        CloudResult<T> item = reader(element.toObject());
        if (item)
            result.items.push_back(std::move(item).value());
        else
            ++result.skipped;
    }
    return result;
}

// Statistics from the insights and statistics replies, with days in the local calendar. None
// only when "focusToday" is missing, not a number or negative.
std::optional<CloudStats> parseCloudStats(const QJsonObject& stats, Instant now);

// The subtasks of a task write: the first 50, less those with a blank title; ids trimmed and cut
// to 64 characters (a fresh UUID when blank), titles trimmed and cut to 200 characters.
QJsonArray encodeSubtasksPayload(const std::vector<FocusSubtask>& subtasks);
QJsonObject encodePageLinkPayload(const TaskPageLink& link);

// What a failed queued write means: a conflict (409), a final refusal (400, 403, 404, 410, 413,
// 422) or something to try again later (every other failure, including those that are not
// the service's).
WriteOutcome classifyWriteFailure(const CloudError& error);

} // namespace kavori
