#pragma once

#include "core/tasks/Exam.h"
#include "core/tasks/Habit.h"

#include <QJsonObject>
#include <vector>

// The one document that habits and exams travel in, to and from the account service.
namespace kavori {

// Habits and exams read from the service's reply, each in reply order.
struct HubResponse {
    std::vector<Habit> habits;
    std::vector<Exam> exams;

    bool operator==(const HubResponse&) const = default;
};

// The most habits and exams an account keeps, and so the most one document carries. A document
// that carried fewer than the account keeps would leave what a device holds past them here
// alone: the account never hears of it.
inline constexpr size_t maxHubHabits = 200;
inline constexpr size_t maxHubExams = 100;

// The outgoing document: the first maxHubHabits habits and first maxHubExams exams that can be
// sent. No time stamp is sent as later than nowMs (milliseconds since 1970).
QJsonObject encodeHubPayload(const std::vector<Habit>& habits, const std::vector<Exam>& exams, qint64 nowMs);

// Reads the service's reply (the object itself or its "hub" member). An exam sent with its own
// identity keeps it; one sent without is matched to an exam the workspace has by subject,
// ignoring case, and keeps that exam's identity, title and goal. Unusable
// entries are skipped, and of two entries with one identity only the first is kept. Missing time
// stamps read as nowMs.
HubResponse parseHubResponse(const QJsonObject& reply, const std::vector<Exam>& existingExams, qint64 nowMs);
// The same, with the current time.
HubResponse parseHubResponse(const QJsonObject& reply, const std::vector<Exam>& existingExams);

} // namespace kavori
