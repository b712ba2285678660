/*
 * Turns workspace data into the lists, numbers and texts the Today cards show. The functions keep
 * no results between calls: the caller passes in tasks, exams, notebooks or minutes and gets back
 * a finished value or, from mostRecentNotebook(), a pointer that is valid only while the list
 * passed in is unchanged. Some results fit into others, as barScale() gives barHeight() a divisor
 * that is never zero.
 */
#include "TodayFormulas.h"

#include "app/ui/LocaleDates.h"
#include "core/kit/Digits.h"
#include "core/kit/Joiner.h"
#include "core/kit/Text.h"
#include "core/workspace/Workspace.h"

#include <QCollator>
#include <QCoreApplication>
#include <QHash>
#include <algorithm>

namespace kavori::today {

namespace {

std::vector<FocusTask> todayWithState(const Workspace& workspace, bool completed)
{
    std::vector<FocusTask> out;
    for (FocusTask& task : workspace.todayTasks()) {
        if (task.completed == completed)
            out.push_back(std::move(task));
    }
    return out;
}

} // namespace

QString firstName(const std::optional<CloudUser>& user)
{
    if (!user || !user->name)
        return {};
    // Only the space separates: a tab stays inside the word, as the name was typed.
    const QStringList words = user->name->split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Empty parts were skipped, so "  Ada Lovelace" gives "Ada", and a name of spaces alone leaves
    // no words.
    return words.isEmpty() ? QString() : words.first();
}

QString dateKicker(Instant now, qint64 streakDays, const QLocale& locale)
{
    const QString date = locale.toString(DayCalendar().date(now), localeDates::longDateWithoutYear(locale));
    if (streakDays < 1)
        return date;
    // In the language's plural ("سلسلة ١٢ يومًا"), the count and its unit on one line
    // ("1‑Tage-Serie", never "1-" above "Tage-Serie").
    return date + text::joiner(locale)
        + text::keptWithUnits(QCoreApplication::translate("Today", "%n-day streak", nullptr, int(streakDays)));
}

TaskLists taskLists(const std::vector<FocusTask>& tasks, const QString& todayKey)
{
    // Each task's list found once and counted first, so every list is made once at its size: a
    // long list grown row by row moves every row again each time it doubles.
    std::vector<char> list(tasks.size());
    size_t sizes[3] = { 0, 0, 0 };
    for (size_t i = 0; i < tasks.size(); ++i) {
        // The numbers index sizes and into: 0 open, 1 done, 2 later. The due day is tested first,
        // so a task completed before its day stays in later with its completed flag set.
        list[i] = char(!tasks[i].isDueBy(todayKey) ? 2 : tasks[i].completed ? 1 : 0);
        ++sizes[size_t(list[i])];
    }
    TaskLists lists;
    std::vector<TaskRow>* into[3] = { &lists.open, &lists.done, &lists.later };
    for (size_t k = 0; k < 3; ++k)
        into[k]->reserve(sizes[k]);
    for (size_t i = 0; i < tasks.size(); ++i) {
        const FocusTask& t = tasks[i];
        into[size_t(list[i])]->push_back({ t.id, t.title, t.project, t.completed, t.estimatedMinutes });
    }
    return lists;
}

std::vector<FocusTask> openToday(const Workspace& workspace)
{
    return todayWithState(workspace, false);
}

std::vector<FocusTask> doneToday(const Workspace& workspace)
{
    return todayWithState(workspace, true);
}

std::vector<FocusTask> upcomingTasks(const std::vector<FocusTask>& laterTasks)
{
    std::vector<const FocusTask*> open;
    for (const FocusTask& task : laterTasks) {
        if (!task.completed)
            open.push_back(&task);
    }
    // Due days are compared as text, and this one sorts after any real date written
    // year-month-day.
    static const QString noDay = QStringLiteral("9999-99-99");
    std::stable_sort(open.begin(), open.end(),
        [](const FocusTask* a, const FocusTask* b) { return a->dueDate.value_or(noDay) < b->dueDate.value_or(noDay); });
    std::vector<FocusTask> out;
    for (size_t i = 0; i < open.size() && i < 3; ++i)
        out.push_back(*open[i]);
    return out;
}

const Notebook* mostRecentNotebook(const std::vector<Notebook>& notebooks)
{
    const Notebook* best = nullptr;
    for (const Notebook& notebook : notebooks) {
        if (!best || notebook.updatedAt > best->updatedAt)
            best = &notebook;
    }
    return best;
}

std::vector<SubjectSummary> topSubjects(
    const std::vector<FocusTask>& tasks, const std::vector<Exam>& exams, Instant now, const QLocale& locale)
{
    std::vector<SubjectSummary> subjects;
    QHash<QString, size_t> index;
    // Finds the subject's entry or appends one with 0 open tasks. The reference holds only until
    // the next call, since push_back may move the vector; the hash stores positions for the same
    // reason.
    auto entry = [&](const QString& name) -> SubjectSummary& {
        const auto it = index.constFind(name);
        if (it != index.constEnd())
            return subjects[*it];
        index.insert(name, subjects.size());
        subjects.push_back({ name, 0, std::nullopt });
        return subjects.back();
    };
    for (const FocusTask& task : tasks) {
        if (task.completed)
            continue;
        const QString name = text::trimmed(task.project);
        if (!name.isEmpty())
            ++entry(name).openCount;
    }
    // Days to each exam, computed once; past exams and unreadable dates drop out.
    std::vector<std::pair<QString, qint64>> examDays;
    for (const Exam& exam : exams) {
        const QString name = text::trimmed(exam.subject);
        // Entered before the date is checked, so a subject known only from an exam is listed even
        // when that exam gives no days.
        if (!name.isEmpty())
            entry(name);
        const std::optional<qint64> days = exam.daysRemaining(now);
        if (days && *days >= 0)
            examDays.emplace_back(text::folded(name), *days);
    }
    for (SubjectSummary& subject : subjects) {
        // The exam's subject is compared trimmed, so " Biology " still counts for "Biology".
        const QString folded = text::folded(subject.name);
        for (const auto& [examSubject, days] : examDays) {
            // Keeps the smallest: exams in 12 and 3 days leave 3.
            if (examSubject == folded && (!subject.nextExamDays || days < *subject.nextExamDays))
                subject.nextExamDays = days;
        }
    }
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Most open tasks first, then by name without regard to case: Math 3, art 1 and Biology 1 stay
    // in that order, where a plain text comparison would put Biology before art.
    std::stable_sort(subjects.begin(), subjects.end(), [&](const SubjectSummary& a, const SubjectSummary& b) {
        if (a.openCount != b.openCount)
            return a.openCount > b.openCount;
        return collator.compare(a.name, b.name) < 0;
    });
    if (subjects.size() > 5)
        subjects.resize(5);
    return subjects;
}

NarrowRail narrowRail(const std::vector<TodayCardKind>& ordered)
{
    NarrowRail rail;
    rail.upNextAbove = !ordered.empty() && ordered.front() == TodayCardKind::upNext;
    // When up next leads it is skipped here so that it appears once; anywhere else it keeps its
    // place in the list.
    rail.below.assign(ordered.begin() + (rail.upNextAbove ? 1 : 0), ordered.end());
    return rail;
}

qint64 weekGoal(qint64 storedGoalMinutes)
{
    // A stored goal of 0 becomes 30, while 45 stays 45.
    return std::max<qint64>(storedGoalMinutes, 30);
}

double weekProgress(qint64 totalMinutes, qint64 goalMinutes)
{
    if (goalMinutes <= 0)
        return 0;
    // 30 of 120 minutes gives 0.25, and 150 of 120 stops at 1.0.
    return std::clamp(double(totalMinutes) / double(goalMinutes), 0.0, 1.0);
}

double progressFillWidth(double fraction, double barWidth)
{
    if (fraction <= 0)
        return 0;
    // With a bar 200 wide, 0.01 would give 2 and is raised to 8, while 0.5 gives 100. The bar's
    // width is applied last, so a bar narrower than 8 is not overrun.
    return std::min(barWidth, std::max(fraction * barWidth, 8.0));
}

qint64 barScale(const std::vector<qint64>& minutes)
{
    qint64 largest = 0;
    for (qint64 m : minutes)
        largest = std::max(largest, m);
    // An hour is the smallest scale, so a best day of 15 minutes reaches a quarter of the full
    // height instead of filling it.
    return largest > 60 ? largest : 60;
}

double barHeight(qint64 minutes, qint64 scale)
{
    if (minutes < 1)
        return 5;
    // At scale 60, 30 minutes gives 34, and 5 minutes gives about 5.7, raised to 10 so that a day
    // with any focus stands taller than the 5 of an empty one. Bars stay within 68 only if the
    // scale is no less than the largest day.
    return std::max(double(minutes) / double(scale) * 68.0, 10.0);
}

QString examDayText(qint64 days)
{
    if (days == 0)
        return QCoreApplication::translate("Today", "Today");
    if (days == 1)
        return QCoreApplication::translate("Today", "Tomorrow");
    // A count of days, in each language's plural ("خلال ٧ أيام", never an abbreviation of "day").
    return QCoreApplication::translate("Today", "In %nd", nullptr, int(days));
}

QString subjectExamText(qint64 days)
{
    if (days == 0)
        return QCoreApplication::translate("Today", "Exam today");
    return QCoreApplication::translate("Today", "Exam %nd", nullptr, int(days));
}

QString pageCountText(qint64 pages)
{
    return QCoreApplication::translate("Today", "%n pages", nullptr, int(pages));
}

std::optional<QString> bestDayText(const WeeklyReviewSummary& summary)
{
    if (!summary.bestDayLabel || summary.bestDayMinutes <= 0)
        return std::nullopt;
    return QCoreApplication::translate("Today", "Best: %1 · %2m")
        .arg(*summary.bestDayLabel)
        .arg(text::shownNumber(summary.bestDayMinutes));
}

qint64 upNextMinutes(const FocusTask& task, qint64 focusMinutes)
{
    // Only a missing estimate falls back; a stored 0 is returned as 0.
    return task.estimatedMinutes.value_or(focusMinutes);
}

QString subjectSuffix(const QString& project)
{
    if (project == u"Inbox")
        return {};
    return QCoreApplication::translate("Today", "· %1").arg(project);
}

QString metaLine(const QString& lead, const QString& project)
{
    // No lead with "Inbox" gives an empty line, and no lead with "History" gives "· History".
    if (lead.isEmpty() || project == u"Inbox")
        return lead.isEmpty() ? subjectSuffix(project) : lead;
    // Joined in code, so the mark suits the language's digits: the lead is often a number.
    return lead + text::joiner() + project;
}

} // namespace kavori::today
