#include "DigitRollClock.h"

#include <QCoreApplication>
#include <QVariantAnimation>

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
{
    // Frames of a roll keep their rhythm: evenly spaced steps read as one motion.
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(frameMs);
    connect(&m_timer, &QTimer::timeout, this, &DigitRollClock::frame);
    m_elapsed.start();
}

void DigitRollClock::drive(QVariantAnimation* timeline)
{
    if (!m_timer.isActive()) {
        m_lastFrameMs = m_elapsed.elapsed();
        m_timer.start();
    }
    m_rolls.removeIf([timeline](const Roll& roll) { return roll.timeline == timeline; });
    m_rolls.append({ timeline, m_lastFrameMs });
}

void DigitRollClock::frame()
{
    m_lastFrameMs = m_elapsed.elapsed();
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
    if (m_rolls.isEmpty())
        m_timer.stop();
}

} // namespace kavori
