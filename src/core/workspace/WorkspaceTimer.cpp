// The focus timer: rounds and breaks counted against a wall-clock end instant.
#include "ReceiptText.h"
#include "Workspace.h"
#include "core/kit/Numbers.h"
#include "core/kit/Text.h"
#include "core/kit/Uuid.h"

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cmath>

namespace kavori {

namespace {

constexpr std::chrono::milliseconds tickInterval { 250 };
// While nobody shows the countdown the loop sleeps until the round's end, this long at most: the
// clock's long waits run through a suspend, but a wall clock set forward meanwhile is caught only
// at a wake-up.
constexpr double longestUnseenSleepSeconds = 60;
const QString discordOrigin = QStringLiteral("discord");

// Whole seconds from now to the end instant, halves away from zero.
qint64 secondsUntil(Instant end, Instant now)
{
    return numbers::roundHalfAwaySaturating(end.seconds - now.seconds);
}

} // namespace

void Workspace::loadRoundLength(bool isBreak)
{
    const qint64 minutes = isBreak ? m_data.breakMinutes : m_data.focusMinutes;
    setDurationSeconds(numbers::saturatingMul(minutes, 60));
    setRemainingSeconds(m_durationSeconds);
}

void Workspace::start(std::optional<QUuid> taskID)
{
    if (taskID)
        setActiveTaskID(taskID);
    setRemoteOrigin(std::nullopt);
    // An unsaved draft is dropped by starting over.
    setCompletedDraft(std::nullopt);
    m_completedDraftOrigin.reset();
    const Instant now = m_clock.now();
    if (!m_midSession) {
        loadRoundLength(m_isBreak);
        setCurrentRoundStartedAt(now);
    }
    catchUpRemaining(now);
    m_roundTargetEndDate = now.addingSeconds(double(m_remainingSeconds));
    setRunning(true);
    setMidSession(true);
    startTickLoop();
    if (onRuntimeChanged)
        onRuntimeChanged();
}

void Workspace::pause()
{
    if (m_roundTargetEndDate)
        setRemainingSeconds(std::max<qint64>(0, secondsUntil(*m_roundTargetEndDate, m_clock.now())));
    m_roundTargetEndDate.reset();
    setRunning(false);
    cancelTickLoop();
    if (onRuntimeChanged)
        onRuntimeChanged();
}

void Workspace::startOrPause()
{
    if (m_running)
        pause();
    else
        start();
}

void Workspace::cancelTickLoop()
{
    if (m_tickTask)
        m_clock.cancel(*m_tickTask);
    m_tickTask.reset();
}

void Workspace::startTickLoop()
{
    cancelTickLoop();
    scheduleNextTick();
}

void Workspace::scheduleNextTick()
{
    // The clock drops the call when the workspace is gone; a cancelled loop never ticks again.
    m_tickTask = m_clock.schedule(nextTickDelay(), this, [this] {
        m_tickTask.reset();
        const Instant now = m_clock.now();
        // Put away, only the round's end is news: the seconds are read from the end meanwhile.
        if (m_countdownShown || !m_roundTargetEndDate || secondsUntil(*m_roundTargetEndDate, now) <= 0)
            reconcileWallClockTick(now);
        // Ending the round stops the loop; what its callbacks start runs a loop of its own.
        if (!m_tickTask && m_running && m_roundTargetEndDate)
            scheduleNextTick();
    });
}

std::chrono::milliseconds Workspace::nextTickDelay() const
{
    if (!m_running || !m_roundTargetEndDate)
        return tickInterval;
    // The loop keeps its quarter-second steps but sleeps through the steps that would find
    // nothing new: the whole seconds (rounded half away from zero) drop by one once less than
    // half a second past the next lower whole number is left, about every fourth step; the round
    // ends at the first step with under half a second left. So the seconds change, and the round
    // ends, at the same instants as with a wake-up every step.
    const double left = m_roundTargetEndDate->seconds - m_clock.now().seconds;
    const double step = double(tickInterval.count()) / 1000;
    qint64 steps = 0;
    if (m_countdownShown) {
        const double shown = double(secondsUntil(*m_roundTargetEndDate, m_clock.now()));
        steps = std::min<qint64>(qint64(std::floor(std::max(left - (shown - 0.5), 0.0) / step)) + 1, 4);
    } else {
        steps = qint64(std::floor(std::clamp(left - 0.5, 0.0, longestUnseenSleepSeconds) / step)) + 1;
        steps = std::min<qint64>(steps, qint64(longestUnseenSleepSeconds / step));
    }
    return tickInterval * steps;
}

void Workspace::setCountdownShown(QObject* view, bool shown)
{
    if (view && !m_countdownViews.contains(view)) {
        connect(view, &QObject::destroyed, this, [this, view] {
            m_countdownViews.remove(view);
            setCountdownShown(nullptr, false);
        });
    }
    if (view)
        m_countdownViews.insert(view, shown);
    const bool nowShown = m_countdownViews.isEmpty()
        || std::any_of(m_countdownViews.cbegin(), m_countdownViews.cend(), [](bool s) { return s; });
    if (nowShown == m_countdownShown)
        return;
    m_countdownShown = nowShown;
    if (!m_running || !m_roundTargetEndDate || !m_tickTask)
        return;
    // Shown again: the seconds are brought up to date before anything paints them, and the loop
    // wakes every second again; put away: its next wake-up is the round's end.
    if (nowShown)
        reconcileWallClockTick(m_clock.now());
    if (m_tickTask)
        startTickLoop();
}

qint64 Workspace::remainingSeconds() const
{
    if (!m_countdownShown && m_running && m_roundTargetEndDate)
        return std::max<qint64>(0, secondsUntil(*m_roundTargetEndDate, m_clock.now()));
    return m_remainingSeconds;
}

void Workspace::catchUpRemaining(Instant now)
{
    if (!m_countdownShown && m_running && m_roundTargetEndDate)
        setRemainingSeconds(std::max<qint64>(0, secondsUntil(*m_roundTargetEndDate, now)));
}

void Workspace::reconcileWallClockTick(Instant now)
{
    if (!m_running || !m_roundTargetEndDate)
        return;
    // Derived from the end instant at every tick, so late or missed ticks add no error.
    const qint64 s = secondsUntil(*m_roundTargetEndDate, now);
    if (s <= 0) {
        setRemainingSeconds(0);
        finishCurrentRound(now);
        return;
    }
    setRemainingSeconds(s);
}

void Workspace::tickOneSecond(Instant now)
{
    if (!m_running)
        return;
    if (m_remainingSeconds <= 1) {
        setRemainingSeconds(0);
        finishCurrentRound(now);
        return;
    }
    setRemainingSeconds(m_remainingSeconds - 1);
    m_roundTargetEndDate = now.addingSeconds(double(m_remainingSeconds));
}

void Workspace::finishCurrentRound(Instant now)
{
    // With no round under way there is nothing to end: an idle timer must not invent a round.
    if (!m_midSession)
        return;
    const std::optional<QString> origin = m_remoteOrigin;
    catchUpRemaining(now);
    setRunning(false);
    setMidSession(false);
    setRemoteOrigin(std::nullopt);
    m_roundTargetEndDate.reset();
    cancelTickLoop();

    if (m_isBreak) {
        setIsBreak(false);
        loadRoundLength(false);
        if (onRoundCompleted)
            onRoundCompleted(QCoreApplication::translate("kavori::Workspace", "Break finished"));
        if (onRuntimeChanged)
            onRuntimeChanged();
        return;
    }

    const Instant start
        = m_currentRoundStartedAt ? *m_currentRoundStartedAt : now.addingSeconds(-double(m_durationSeconds));
    const std::optional<FocusTask> task = activeTask();
    // A draft is never shorter than one minute.
    const qint64 credited = std::max<qint64>(
        60, numbers::saturatingAdd(m_durationSeconds, numbers::saturatingMul(m_remainingSeconds, -1)));
    const QString title = task ? task->title : QCoreApplication::translate("kavori::Workspace", "Focus round");

    CompletedRoundDraft draft;
    draft.startedAt = start;
    draft.endedAt = now;
    draft.durationSeconds = credited;
    draft.taskID = task ? task->remoteID : std::nullopt;
    draft.taskTitle = title;
    if (task && !text::trimmed(task->project).isEmpty())
        draft.subject = text::trimmed(task->project);
    setCompletedDraft(draft);
    m_completedDraftOrigin = origin;
    setCompletedRoundsToday(m_completedRoundsToday + 1);
    if (onRoundCompleted)
        onRoundCompleted(QCoreApplication::translate("kavori::Workspace", "Round done \u2014 %1").arg(title));
    if (onRuntimeChanged)
        onRuntimeChanged();
}

void Workspace::saveCompletedDraft(bool startBreak)
{
    if (!m_completedDraft)
        return;
    const CompletedRoundDraft draft = *m_completedDraft;
    // A round run under the chat bot's timer is stored by the service already.
    const bool fromDiscord = m_completedDraftOrigin == discordOrigin;
    setRemoteOrigin(std::nullopt);

    FocusRecord record;
    record.id = newUuid();
    record.endedAt = draft.endedAt;
    record.seconds = draft.durationSeconds;
    record.task = draft.note.isEmpty() ? draft.taskTitle : draft.note;
    record.taskID = draft.taskID;
    record.abandoned = false;
    record.subject = draft.subject;

    editData([&](WorkspaceSnapshot& d) {
        d.records.insert(d.records.begin(), record);
        if (!fromDiscord) {
            PendingWrite w;
            // The save's client id is the record's id, so the service's copy is known as this record.
            w.id = record.id;
            w.kind = PendingWriteKind::saveSession;
            w.remoteTaskID = draft.taskID;
            w.sessionStartedAt = draft.startedAt;
            w.sessionEndedAt = draft.endedAt;
            if (!draft.note.isEmpty())
                w.sessionNote = text::prefixCharacters(draft.note, 500);
            if (draft.taskID || draft.subject)
                w.sessionTaskTitle = text::prefixCharacters(draft.taskTitle, 400);
            w.sessionSubject = draft.subject;
            d.pending.push_back(w);
        }
    });
    setCompletedDraft(std::nullopt);
    m_completedDraftOrigin.reset();
    setLastReceipt(QString::fromUtf8(receiptText::savedLocally));
    persist();

    if (startBreak) {
        setIsBreak(true);
        loadRoundLength(true);
        start();
    } else {
        setIsBreak(false);
        loadRoundLength(false);
        if (onRuntimeChanged)
            onRuntimeChanged();
    }
}

void Workspace::discardCompletedDraft()
{
    setCompletedDraft(std::nullopt);
    m_completedDraftOrigin.reset();
    setRemoteOrigin(std::nullopt);
    setIsBreak(false);
    loadRoundLength(false);
    if (onRuntimeChanged)
        onRuntimeChanged();
}

void Workspace::reset()
{
    setRunning(false);
    setMidSession(false);
    setRemoteOrigin(std::nullopt);
    setCompletedDraft(std::nullopt);
    m_completedDraftOrigin.reset();
    setCurrentRoundStartedAt(std::nullopt);
    m_roundTargetEndDate.reset();
    cancelTickLoop();
    loadRoundLength(m_isBreak);
    if (onRuntimeChanged)
        onRuntimeChanged();
}

void Workspace::setFocusPreset(qint64 minutes)
{
    if (m_running || m_midSession)
        return;
    const qint64 length = numbers::clamped(minutes, qint64(1), qint64(240));
    editData([&](WorkspaceSnapshot& d) { d.focusMinutes = length; });
    setIsBreak(false);
    loadRoundLength(false);
    persist();
}

void Workspace::setBreakMinutes(qint64 minutes)
{
    const qint64 length = numbers::clamped(minutes, qint64(1), qint64(60));
    editData([&](WorkspaceSnapshot& d) { d.breakMinutes = length; });
    if (m_isBreak && !m_running && !m_midSession)
        loadRoundLength(true);
    persist();
}

void Workspace::applyRemoteTimer(const RemoteTimer& t)
{
    const Instant now = m_clock.now();
    setRemoteOrigin(t.origin);
    setIsBreak(t.isBreak);
    if (m_data.focusMinutes != t.focusMinutes || m_data.breakMinutes != t.breakMinutes) {
        editData([&](WorkspaceSnapshot& d) {
            d.focusMinutes = t.focusMinutes;
            d.breakMinutes = t.breakMinutes;
        });
    }
    setDurationSeconds(t.durationSeconds);
    setRemainingSeconds(t.remainingSeconds);

    if (t.status == QLatin1String("idle")) {
        setRunning(false);
        setMidSession(false);
        m_roundTargetEndDate.reset();
        cancelTickLoop();
        // The first open task of today, found in place: a copy of today's list costs a long
        // list's every task on each idle state the account sends.
        if (!t.taskID)
            setActiveTaskID(firstOpenTodayTaskID(m_data.tasks, todayKey()));
        return;
    }

    const bool running = t.status == QLatin1String("running");
    setRunning(running);
    setMidSession(true);
    // The mirrored round began on the other device; a round finished here credits that start,
    // not the start of an older round of this computer.
    const qint64 elapsed = numbers::saturatingAdd(t.durationSeconds, numbers::saturatingMul(t.remainingSeconds, -1));
    setCurrentRoundStartedAt(now.addingSeconds(-double(std::max<qint64>(0, elapsed))));
    if (t.taskID) {
        const auto match = std::find_if(
            m_data.tasks.begin(), m_data.tasks.end(), [&](const FocusTask& task) { return task.remoteID == t.taskID; });
        if (match != m_data.tasks.end())
            setActiveTaskID(match->id);
    }
    if (running) {
        m_roundTargetEndDate = now.addingSeconds(double(t.remainingSeconds));
        // A live loop keeps running against the new end instant: its next wake-up is set by it.
        startTickLoop();
    } else {
        m_roundTargetEndDate.reset();
        cancelTickLoop();
    }
}

QString Workspace::formattedRemaining() const
{
    const qint64 s = std::max<qint64>(remainingSeconds(), 0);
    return QStringLiteral("%1:%2").arg(s / 60, 2, 10, QLatin1Char('0')).arg(s % 60, 2, 10, QLatin1Char('0'));
}

double Workspace::progressFraction() const
{
    if (m_durationSeconds < 1)
        return 0;
    const double fraction = double(m_durationSeconds - remainingSeconds()) / double(m_durationSeconds);
    return numbers::clamped(fraction, 0.0, 1.0);
}

} // namespace kavori
