#pragma once

#include "tasks/WeeklyReviewSummary.h"
#include "ui/WeekSummary.h"
#include "workspace/CloudStats.h"
#include "workspace/Workspace.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace kavori {

// The Today figures that come from the whole focus history (week bars, weekly review, streak,
// today's minutes, the greeting). Each reads every focus record and turns each one's end into a
// local day, which costs far more than a frame on a long history; they are worked out again only
// when something they depend on has changed: the records, the service statistics, the exams,
// today's rounds, the hour or the name.
class FocusFigures {
public:
    struct Values {
        std::vector<DayEntry> week;
        WeeklyReviewSummary review;
        qint64 streakDays = 0;
        qint64 todayMinutes = 0;
        QString greeting;
    };

    explicit FocusFigures(const Workspace& workspace)
        : m_workspace(workspace)
    {
    }

    const Values& current(const QString& firstName);

private:
    struct Key {
        size_t recordsHash = 0;
        std::optional<CloudStats> stats;
        std::vector<Exam> exams;
        qint64 roundsToday = 0;
        QDateTime hour;
        QString firstName;
        bool operator==(const Key&) const = default;
    };
    Key keyNow(const QString& firstName) const;

    const Workspace& m_workspace;
    std::optional<Key> m_key;
    Values m_values;
};

} // namespace kavori
