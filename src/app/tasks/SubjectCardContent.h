#pragma once

#include "core/kit/Instant.h"
#include "core/workspace/WorkspaceSnapshot.h"

#include <QString>
#include <QUuid>
#include <vector>

namespace kavori {

// What one subject's card shows, worked out from the workspace without widgets: the open-task
// count, the subject's exams with their countdowns, and its first four open tasks ("All caught
// up." when it has none). Two equal contents draw the same card, so a card is built again only
// when its content changed.
struct SubjectCardContent {
    struct ExamLine {
        QUuid id;
        QString title;
        QString countdown;
        bool countdownInAccent = false;
        bool operator==(const ExamLine&) const = default;
    };
    struct TaskLine {
        QUuid id;
        QString title;
        bool operator==(const TaskLine&) const = default;
    };

    static constexpr int maxTasks = 4;

    QString subject;
    int openCount = 0;
    std::vector<ExamLine> exams;
    std::vector<TaskLine> tasks;

    static SubjectCardContent of(const QString& subject, const WorkspaceSnapshot& data, Instant now);
    // One content per subject of the workspace, in the order the cards stand.
    static std::vector<SubjectCardContent> allOf(const WorkspaceSnapshot& data, Instant now);
    bool allCaughtUp() const { return openCount == 0; }
    bool operator==(const SubjectCardContent&) const = default;
};

} // namespace kavori
