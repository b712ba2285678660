/*
 * Turns a workspace snapshot into plain card data, with the subjects, exam selection and countdown
 * wording taken from tasksRules. The time is passed in, so all cards of one allOf call count down
 * from the same instant.
 */
#include "SubjectCardContent.h"

#include "TasksRules.h"

namespace kavori {

SubjectCardContent SubjectCardContent::of(const QString& subject, const WorkspaceSnapshot& data, Instant now)
{
    SubjectCardContent content;
    content.subject = subject;
    for (const FocusTask& t : data.tasks) {
        if (t.completed || t.project != subject)
            continue;
        // Every open task is counted but only the first four, in stored order, are listed: 6 open
        // tasks give openCount 6 and four lines.
        if (content.openCount++ < maxTasks)
            content.tasks.push_back({ t.id, t.title });
    }
    for (const Exam& exam : tasksRules::examsOfSubject(data, subject)) {
        const std::optional<qint64> days = exam.daysRemaining(now);
        content.exams.push_back({ exam.id, exam.title, tasksRules::countdownLabel(days, exam.dateKey),
            tasksRules::countdownInAccent(days) });
    }
    return content;
}

std::vector<SubjectCardContent> SubjectCardContent::allOf(const WorkspaceSnapshot& data, Instant now)
{
    std::vector<SubjectCardContent> out;
    for (const QString& subject : tasksRules::subjects(data))
        out.push_back(of(subject, data, now));
    return out;
}

} // namespace kavori
