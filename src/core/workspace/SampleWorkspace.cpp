/*
 * Builds a filled demonstration workspace whose dates are all counted from the given moment.
 * Constant tables supply the focus rounds and the daily minutes, and the calendar turns day
 * offsets into instants and day keys. Where the calendar cannot give a day, the round, exam or
 * statistics entry for it is left out, while a task's due date falls back to today. The tables
 * agree with each other, so the local rounds and the service statistics tell the same story.
 */
#include "SampleWorkspace.h"

#include "core/kit/Numbers.h"
#include "core/kit/Uuid.h"
#include "core/notes/SampleNotebooks.h"

#include <array>

namespace kavori {

namespace {

FocusTask sampleTask(
    const char* title, const char* project, const char* priority, bool completed, const QString& due, qint64 minutes)
{
    FocusTask task;
    task.id = newUuid();
    task.title = QString::fromUtf8(title);
    task.project = QString::fromUtf8(project);
    task.priority = QString::fromLatin1(priority);
    task.completed = completed;
    task.dueDate = due;
    task.estimatedMinutes = minutes;
    return task;
}

struct SampleRound {
    int dayOffset;
    qint64 minutes;
    const char* title;
};

// Offsets count back from today, and the titles repeat those of the sample tasks. A row's position
// matters too, since it sets how long before the current time of day the round ended.
constexpr std::array<SampleRound, 9> sampleRounds = { {
    { 0, 25, "Review organic chemistry notes" },
    { -1, 25, "Tidy desk and plan the week" },
    { -2, 50, "Outline lab report methods section" },
    { -2, 30, "Study 20 flashcards from Chapter 4" },
    { -4, 40, "Review organic chemistry notes" },
    { -5, 35, "Outline lab report methods section" },
    { -5, 25, "Tidy desk and plan the week" },
    { -6, 25, "Review organic chemistry notes" },
    { -6, 20, "Read Chapter 5 summary before Tuesday" },
} };

// Two weeks of minutes, oldest first, repeated over the twelve weeks. The last seven entries equal
// the sums of sampleRounds by offset: 45 is 25 + 20 six days back, 80 is 50 + 30 two days back,
// and 25 is today. Change both tables together.
constexpr std::array<qint64, 14> dailyMinutesCycle = { 35, 55, 0, 45, 70, 30, 50, 45, 60, 40, 0, 80, 25, 25 };

} // namespace

WorkspaceSnapshot makeSampleSnapshot(Instant now, const DayCalendar& calendar)
{
    WorkspaceSnapshot s;
    // Falls back to the key of now when the calendar cannot add the days, so a task always gets a
    // due date from the same source.
    auto keyAfter = [&](qint64 days) {
        const std::optional<Instant> day = calendar.addingDays(now, days);
        return calendar.dayKey(day.value_or(now));
    };
    const QString today = calendar.dayKey(now);
    const QString tomorrow = keyAfter(1);
    const QString inThreeDays = keyAfter(3);

    // Built apart from the list because it is the one task that also gets a note.
    FocusTask review = sampleTask("Review organic chemistry notes", "Chemistry", "High", false, today, 25);
    review.note = QStringLiteral("Focus on SN1 vs SN2 solvent effects before seminar.");
    s.tasks = {
        review,
        sampleTask("Outline lab report methods section", "Chemistry", "Normal", false, today, 50),
        sampleTask("Study 20 flashcards from Chapter 4", "Chemistry", "Normal", false, today, 15),
        sampleTask("Tidy desk and plan the week", "Personal", "Normal", true, today, 10),
        sampleTask("Read Chapter 5 summary before Tuesday", "Chemistry", "Normal", false, tomorrow, 20),
        sampleTask("Organise week 8 lecture recordings", "Inbox", "Normal", false, inThreeDays, 15),
    };

    for (size_t k = 0; k < sampleRounds.size(); ++k) {
        const SampleRound& row = sampleRounds[k];
        const std::optional<Instant> base = calendar.addingDays(now, row.dayOffset);
        if (!base)
            continue; // the row still counts in the half-hour steps of the rows after it
        FocusRecord record;
        record.id = newUuid();
        // Each row ends half an hour earlier in the day than the row before it: row 0 ends 30
        // minutes before now, and row 3 ends two hours before now, two days back. Rounds on the
        // same day therefore get different end times.
        record.endedAt = base->addingSeconds(-double(k + 1) * 1800.0);
        record.seconds = row.minutes * 60;
        record.task = QString::fromUtf8(row.title);
        record.abandoned = false;
        s.records.push_back(record);
    }

    s.parkingLot = { ParkingLotItem { newUuid(), QStringLiteral("Email lab partner about Friday data sheet"), now } };

    auto [folders, notebooks] = makeSampleNotebooks(now);
    s.folders = std::move(folders);
    s.notebooks = std::move(notebooks);

    // Rounded once to whole milliseconds, so the habits and the exam carry the same timestamp.
    const qint64 nowMs = numbers::roundHalfAwaySaturating(now.unixMs());
    s.habits = {
        Habit { newUuid(), QStringLiteral("One focus round before checking messages"), { today }, nowMs },
        Habit { newUuid(), QStringLiteral("Review 10 flashcards"), {}, nowMs },
        Habit { newUuid(), QStringLiteral("Tidy desk at end of day"), {}, nowMs },
    };

    if (const std::optional<Instant> examDay = calendar.addingDays(now, 11)) {
        Exam exam;
        exam.id = newUuid();
        exam.title = QStringLiteral("Organic Chemistry Midterm");
        exam.subject = QStringLiteral("Chemistry");
        exam.dateKey = calendar.dayKey(*examDay);
        exam.goalHours = 20;
        exam.updatedAtMs = nowMs;
        s.exams = { exam };
    }

    const QString chem = QStringLiteral("nb-chem");
    s.flashcards = {
        Flashcard { newUuid(), chem, QStringLiteral("What stereochemical outcome does an SN2 reaction produce?"),
            QStringLiteral("Complete inversion of configuration (Walden inversion) via backside attack."), 1, now },
        Flashcard { newUuid(), chem, QStringLiteral("Which solvent class favours SN2 over SN1?"),
            QStringLiteral("Polar aprotic solvents (e.g., DMSO, acetone, DMF) because they leave the "
                           "nucleophile unsolvated."),
            1, now },
        Flashcard { newUuid(), chem, QStringLiteral("What is the rate law for an SN1 reaction?"),
            QStringLiteral("Rate = k [substrate] \u2014 first-order, independent of nucleophile concentration."), 1,
            now },
    };

    QMap<QString, qint64> heatmap;
    QMap<QString, qint64> days;
    // Runs from 83 days ago up to today at i = 83. As 84 is six times 14, today falls on the last
    // entry of the cycle.
    for (int i = 0; i < 84; ++i) {
        const std::optional<Instant> day = calendar.addingDays(now, i - 83);
        if (!day)
            continue;
        const QString key = calendar.dayKey(*day);
        const qint64 minutes = dailyMinutesCycle[size_t(i % 14)];
        // Days without minutes get no heatmap entry, whereas the map of the last 14 days below
        // keeps them as 0. For i = 72 the cycle gives 0, so that day is in days but not in
        // heatmap.
        if (minutes >= 1)
            heatmap.insert(key, minutes);
        if (i >= 70)
            days.insert(key, minutes);
    }
    CloudStats stats;
    stats.day = calendar.startOfDay(now).value_or(now);
    // Matches the cycle's last entry and the single sample round of today; all three have to
    // change together.
    stats.todayMinutes = 25;
    stats.streak = 12;
    stats.days = days;
    stats.heatmap = heatmap;
    s.stats = stats;
    return s;
}

} // namespace kavori
