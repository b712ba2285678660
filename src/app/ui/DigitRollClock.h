#pragma once

#include "core/kit/Clock.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <optional>

class QVariantAnimation;

namespace kavori {

// The frames of every digit roll in the app, from one precise timer instead of the display's
// animation driver: a 0.2 s roll in six evenly spaced frames (30 a second) shows its ease in and
// out, where two (its middle and its end) read as a jump. Rolls that start on the same second (the
// dial's time and the sidebar's) step on the same turn of the event loop, so their window sends
// the display one update per frame for all of them. The frames are read from and scheduled on the
// injectable clock, only while a roll runs.
class DigitRollClock : public QObject {
    Q_OBJECT
public:
    // The frames of a 0.2 s roll, the last one settled. Each is a window update, with its flush and
    // a round trip to the display: 30 a second is the fewest that still shows the easing.
    static constexpr int framesPerRoll = 6;
    // The time between two frames.
    static constexpr int frameMs = 200 / framesPerRoll;

    // The clock of the application's rolls.
    static DigitRollClock& shared();

    // Steps `timeline` (started and paused by the caller) to the time since its start at each
    // frame until its end, where it stops and emits finished(). A roll that starts between two
    // frames counts from the last one, so every roll ends on a frame with those beside it.
    void drive(QVariantAnimation* timeline);
    // The rolls it steps now.
    int rolling() const { return int(m_rolls.size()); }
    // The clock the frames are read from and scheduled on; none: the system's. Rolls under way
    // end at once, their times being on the clock they started on.
    void setClock(Clock* clock);

private:
    explicit DigitRollClock(QObject* parent);
    void frame();
    // The next frame, a frame's time after the last one.
    void scheduleFrame();

    struct Roll {
        QPointer<QVariantAnimation> timeline;
        qint64 startMs = 0;
    };
    QList<Roll> m_rolls;
    Clock* m_clock;
    std::optional<Clock::TimerId> m_nextFrame;
    // When the frames began or last stepped, on the clock's monotonic time.
    qint64 m_lastFrameMs = 0;
};

} // namespace kavori
