/*
 * Turns points on the dial, timer flags and stored values into the minutes, ring shares and texts
 * that the focus timer shows. The functions keep no state and change none of their arguments. A
 * drag goes from a point to a minute mark and from there to a snapped length. Where the timer
 * flags are tested, running is asked before midSession, so a running round is never taken for a
 * paused one.
 */
#include "FocusFormulas.h"

#include "AmbientAudioEngine.h"
#include "core/kit/Digits.h"
#include "core/kit/Numbers.h"
#include "core/workspace/Workspace.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace kavori {

TimerPhase timerPhase(bool running, bool midSession, bool isBreak)
{
    if (running)
        return TimerPhase::running;
    if (midSession)
        return TimerPhase::paused;
    return isBreak ? TimerPhase::idleBreak : TimerPhase::idleFocus;
}

TimerPhase timerPhase(const Workspace& workspace)
{
    return timerPhase(workspace.running(), workspace.midSession(), workspace.isBreak());
}

namespace focus {

qint64 dialMinuteMark(QPointF location, QPointF centre)
{
    // With y growing downwards atan2 grows clockwise from three o'clock, and the added quarter
    // turn moves zero to twelve. A point straight right of the centre gives 0 + π/2, a quarter of
    // the circle, so mark 15.
    double a = std::atan2(location.y() - centre.y(), location.x() - centre.x()) + std::numbers::pi / 2;
    // Only the upper left quarter is negative here: its diagonal gives -3π/4 + π/2 = -π/4, which
    // becomes 7π/4, or 52.5 of 60 minutes before rounding.
    if (a < 0)
        a += 2 * std::numbers::pi;
    return numbers::roundHalfAwaySaturating(a / (2 * std::numbers::pi) * 60);
}

qint64 snappedMinutes(qint64 minuteMark)
{
    // Adding 2 before the whole-number division rounds to the nearest five: 52 gives 54 / 5 = 10,
    // so 50, and 53 gives 11, so 55. Marks 0 to 2 give 0, which the next line lifts to 5.
    const qint64 q = (minuteMark + 2) / 5;
    return 5 * q > 5 ? 5 * q : 5;
}

qint64 dialMinutes(QPointF location, QPointF centre)
{
    return snappedMinutes(dialMinuteMark(location, centre));
}

double ringFraction(bool underway, double progressFraction, qint64 focusMinutes)
{
    if (underway)
        return std::max(1.0 - progressFraction, 0.01);
    return std::min(std::max(double(focusMinutes) / 60.0, 0.08), 1.0);
}

double compactRingFraction(bool underway, double progressFraction)
{
    return underway ? std::max(1.0 - progressFraction, 0.01) : 1.0;
}

QString statusSubtitle(bool running, bool midSession, bool isBreak)
{
    QString text = isBreak ? QCoreApplication::translate("FocusFormulas", "Break")
                           : QCoreApplication::translate("FocusFormulas", "Focus");
    if (running)
        text += QCoreApplication::translate("FocusFormulas", " · Running");
    else if (midSession)
        text += QCoreApplication::translate("FocusFormulas", " · Paused");
    else
        text += QCoreApplication::translate("FocusFormulas", " · Ready");
    return text;
}

QString primaryTitle(bool running, bool midSession, bool isBreak, const QString& idleTitle)
{
    if (running)
        return QCoreApplication::translate("FocusFormulas", "Pause");
    if (midSession)
        return QCoreApplication::translate("FocusFormulas", "Resume");
    if (isBreak)
        return QCoreApplication::translate("FocusFormulas", "Start break");
    return idleTitle;
}

qint64 selectedPreset(qint64 focusMinutes)
{
    return focusMinutes == 15 || focusMinutes == 25 || focusMinutes == 50 ? focusMinutes : 25;
}

QString suggestionText(const SessionSuggestion& suggestion)
{
    // The title or reason goes in last, so a "%1" typed into a task title is not taken for a
    // placeholder.
    return QCoreApplication::translate("FocusFormulas", "Suggested: %1 min · %2")
        .arg(text::shownNumber(suggestion.minutes))
        .arg(suggestion.task ? suggestion.task->title : suggestion.reason);
}

QString roundDoneLine(const CompletedRoundDraft& draft)
{
    const int minutes = int(draft.durationSeconds / 60);
    return QCoreApplication::translate("FocusFormulas", "%n minutes on %1", nullptr, minutes).arg(draft.taskTitle);
}

qint64 ambientVolumePercent(double storedVolume)
{
    return numbers::roundHalfAwaySaturating(clampedAmbientVolume(storedVolume) * 100.0);
}

} // namespace focus
} // namespace kavori
