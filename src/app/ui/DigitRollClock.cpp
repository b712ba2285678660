#include "DigitRollClock.h"

#include <QCoreApplication>
#include <QVariantAnimation>
#include <algorithm>
#include <utility>

namespace kavori {

DigitRollClock& DigitRollClock::shared()
{
    static QPointer<DigitRollClock> clock;
    if (!clock)
        clock = new DigitRollClock(QCoreApplication::instance());
    return *clock;
}

DigitRollClock::DigitRollClock(QObject* parent)
    : QObject(parent)
    , m_clock(&Clock::system())
{
}

void DigitRollClock::setClock(Clock* clock)
{
    Clock* next = clock ? clock : &Clock::system();
    if (next == m_clock)
        return;
    if (m_nextFrame)
        m_clock->cancel(*m_nextFrame);
    m_nextFrame.reset();
    const QList<Roll> rolls = std::exchange(m_rolls, {});
    m_clock = next;
    for (const Roll& roll : rolls) {
        if (roll.timeline && roll.timeline->state() == QAbstractAnimation::Paused)
            roll.timeline->setCurrentTime(roll.timeline->duration());
    }
}

void DigitRollClock::drive(QVariantAnimation* timeline)
{
    if (!m_nextFrame) {
        m_lastFrameMs = m_clock->monotonicMs();
        scheduleFrame();
    }
    m_rolls.removeIf([timeline](const Roll& roll) { return roll.timeline == timeline; });
    m_rolls.append({ timeline, m_lastFrameMs });
}

void DigitRollClock::scheduleFrame()
{
    // Frames of a roll keep their rhythm, evenly spaced steps reading as one motion: each is due a
    // frame after the last, whenever that one ran.
    const qint64 due = m_lastFrameMs + frameMs - m_clock->monotonicMs();
    m_nextFrame = m_clock->schedule(std::chrono::milliseconds(std::max<qint64>(due, 1)), this, [this] {
        m_nextFrame.reset();
        frame();
    });
}

void DigitRollClock::frame()
{
    m_lastFrameMs = m_clock->monotonicMs();
    // A step repaints through its roll's widget, which may start another roll: step a copy.
    const QList<Roll> rolls = m_rolls;
    for (const Roll& roll : rolls) {
        QVariantAnimation* timeline = roll.timeline;
        // Stopped or restarted by its roll, or run by someone else meanwhile.
        if (!timeline || timeline->state() != QAbstractAnimation::Paused)
            continue;
        const qint64 time = m_lastFrameMs - roll.startMs;
        const int end = timeline->duration();
        // The timer keeps whole milliseconds: a frame within half a frame of the end draws it.
        timeline->setCurrentTime(time + frameMs / 2 >= end ? end : int(time));
    }
    m_rolls.removeIf(
        [](const Roll& roll) { return !roll.timeline || roll.timeline->state() != QAbstractAnimation::Paused; });
    if (!m_rolls.isEmpty() && !m_nextFrame)
        scheduleFrame();
}

} // namespace kavori
