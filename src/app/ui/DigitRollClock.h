#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QVariantAnimation;

namespace kavori {

// The frames of every digit roll in the app, from one precise timer instead of the display's
// animation driver: a 0.2 s roll reads as a roll in two frames (its middle, the old character half
// gone below and the new one half come from above, then its end), where the driver would wake the
// process twelve times for it. Rolls that start on the same second (the dial's time and the
// sidebar's) step on the same turn of the event loop, so their window sends the display one
// update per frame for all of them. The timer runs only while a roll does.
class DigitRollClock : public QObject {
    Q_OBJECT
public:
    // The frames of a 0.2 s roll. Each is a window update, with its flush and a round trip to the
    // display that cost a running round more than the drawing itself: two still read as a roll.
    static constexpr int framesPerRoll = 2;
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

private:
    explicit DigitRollClock(QObject* parent);
    void frame();

    struct Roll {
        QPointer<QVariantAnimation> timeline;
        qint64 startMs = 0;
    };
    QList<Roll> m_rolls;
    QTimer m_timer;
    QElapsedTimer m_elapsed;
    // When the frames began or last stepped, on m_elapsed.
    qint64 m_lastFrameMs = 0;
};

} // namespace kavori
