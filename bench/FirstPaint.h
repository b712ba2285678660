#pragma once

#include "ExecClock.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTextStream>
#include <cstdlib>
#include <xcb/xcb.h>

namespace kavori::bench {

// A round trip to the display server: once it returns, the server has handled every request
// sent before it (a frame's image among them). Unlike QApplication::sync(), it delivers no events
// first, so work queued for after a frame does not run before the frame is timed.
inline void displayRoundTrip()
{
    if (auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>()) {
        xcb_connection_t* connection = x11->connection();
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
        return;
    }
    QApplication::sync();
}

// The time since exec when the process was started through bench_exec.
inline void reportFromExec()
{
    const double fromExec = msSinceExec();
    if (fromExec >= 0)
        QTextStream(stderr) << "exec to first frame " << fromExec << " ms\n";
}

// Quits at the first paint of the watched widget and prints the milliseconds since `since` began.
class FirstPaint final : public QObject {
public:
    explicit FirstPaint(const QElapsedTimer& since)
        : m_since(since)
    {
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            // Once the paint is flushed, a round trip: the display server has the frame.
            QMetaObject::invokeMethod(
                qApp,
                [this] {
                    displayRoundTrip();
                    reportFromExec();
                    QTextStream(stdout) << m_since.nsecsElapsed() / 1e6 << '\n';
                    QCoreApplication::quit();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    const QElapsedTimer& m_since;
    bool m_done = false;
};

} // namespace kavori::bench
