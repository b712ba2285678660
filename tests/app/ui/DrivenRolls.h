#pragma once

#include "app/ui/DigitRollClock.h"
#include "tests/support/FakeClock.h"

#include <QCoreApplication>
#include <chrono>

namespace kavori::test {

// The digit rolls' frames on a fake clock while it lives: a test steps them one frame at a time
// and sees each frame's repaint, however busy the machine is (on the real clock a loaded machine
// drops frames). Rolls under way when it is made or ends finish at once.
class DrivenRolls {
public:
    DrivenRolls() { DigitRollClock::shared().setClock(&clock); }
    ~DrivenRolls() { DigitRollClock::shared().setClock(nullptr); }
    DrivenRolls(const DrivenRolls&) = delete;
    DrivenRolls& operator=(const DrivenRolls&) = delete;

    // Moves the rolls' time on and delivers the repaints their frames asked for.
    void advance(std::chrono::milliseconds by)
    {
        clock.advance(by);
        deliver();
    }
    // One frame of the rolls under way.
    void frame() { advance(std::chrono::milliseconds(DigitRollClock::frameMs)); }
    // Steps the rolls under way frame by frame until they end; the frames it took.
    int settle()
    {
        int frames = 0;
        while (DigitRollClock::shared().rolling() > 0 && frames < 100) {
            frame();
            ++frames;
        }
        return frames;
    }
    // The repaints asked for so far, painted.
    static void deliver()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    FakeClock clock;
};

} // namespace kavori::test
