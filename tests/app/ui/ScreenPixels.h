#pragma once

#include <QDeadlineTimer>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace kavori {

// What the window last put on the screen over a widget's area, beside a fresh drawing of the
// same area. Once a transition has settled the two agree, or the screen kept stale pixels there.
struct ScreenPixels {
    QImage shown;
    QImage fresh;
};

inline ScreenPixels screenPixels(QWidget* widget)
{
    QWidget* window = widget->window();
    const qreal dpr = window->devicePixelRatioF();
    const QImage shown = window->windowHandle()->screen()->grabWindow(window->winId()).toImage();
    const QImage fresh = window->grab().toImage();
    const QRect area(QPoint(widget->mapTo(window, QPoint(0, 0)) * dpr), widget->size() * dpr);
    return { shown.copy(area).convertToFormat(QImage::Format_RGB32),
        fresh.copy(area).convertToFormat(QImage::Format_RGB32) };
}

// The screen shows a settled drawing once the window's next flush reaches it, later on a busy
// machine: look again until the two agree or the time runs out, and give the last look.
inline ScreenPixels settledScreenPixels(QWidget* widget, int timeoutMs = 5000)
{
    const QDeadlineTimer deadline(timeoutMs);
    ScreenPixels pixels = screenPixels(widget);
    while (pixels.shown != pixels.fresh && !deadline.hasExpired()) {
        QTest::qWait(20);
        pixels = screenPixels(widget);
    }
    return pixels;
}

} // namespace kavori
