#pragma once

#include "core/tasks/FocusSubtask.h"
#include "core/workspace/TaskPageLink.h"

#include <QJsonValue>
#include <optional>

// Lenient readers of pieces of the service's task JSON: anything unusable gives no value.
namespace kavori {

// A page link whose ids are 1–64 ASCII letters, digits, "_" or "-" and whose page is 1…100000.
std::optional<TaskPageLink> parsePageLink(const QJsonValue& value);
// A step with a non-empty "title"; a missing id gets a fresh UUID text, a non-boolean
// "completed" reads as false.
std::optional<FocusSubtask> parseCloudSubtask(const QJsonValue& element);

} // namespace kavori
