#pragma once

#include "core/workspace/CompletedRoundDraft.h"
#include "core/workspace/SessionSuggestion.h"

#include <QPointF>
#include <QString>
#include <optional>

namespace kavori {

class Workspace;

// The four timer phases every surface of the focus timer draws from.
enum class TimerPhase { idleFocus, idleBreak, running, paused };
TimerPhase timerPhase(bool running, bool midSession, bool isBreak);
TimerPhase timerPhase(const Workspace& workspace);

namespace focus {

// The minute mark under a point of the dial: 0…60, 0 at twelve o'clock, clockwise; centre is
// the dial's centre and y grows downwards.
qint64 dialMinuteMark(QPointF location, QPointF centre);
// The focus length a minute mark snaps to: 5…60 in steps of five.
qint64 snappedMinutes(qint64 minuteMark);
// Both in one: the focus length a drag to location sets.
qint64 dialMinutes(QPointF location, QPointF centre);

// Share of the dial ring drawn: the time left while a round is under way (never below 1 %),
// else the focus length over an hour, within 8 %…100 %.
double ringFraction(bool underway, double progressFraction, qint64 focusMinutes);
// The time-left share of the small rings (panel, menu bar): a full ring when idle.
double compactRingFraction(bool underway, double progressFraction);

// "Focus · Ready", "Break · Running" and the like.
QString statusSubtitle(bool running, bool midSession, bool isBreak);
// The main button: "Pause", "Resume", "Start break", else the idle title given.
QString primaryTitle(bool running, bool midSession, bool isBreak, const QString& idleTitle);

// The preset segment shown as chosen: the length itself when it is a preset, else 25.
qint64 selectedPreset(qint64 focusMinutes);
// "Suggested: 25 min · Essay" (the task's title, else the reason).
QString suggestionText(const SessionSuggestion& suggestion);

// "25 minutes on Essay": whole minutes, rounded down.
QString roundDoneLine(const CompletedRoundDraft& draft);

// The stored ambient volume as the popover shows it: whole percent of the volume clamped to
// 0…1, so a hand-edited huge or not-a-number value reads 0…100 %.
qint64 ambientVolumePercent(double storedVolume);

} // namespace focus
} // namespace kavori
