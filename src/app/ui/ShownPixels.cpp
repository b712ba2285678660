#include "ShownPixels.h"

#include <QBackingStore>
#include <QWidget>
#include <QWindow>
#include <cmath>

namespace kavori {

namespace {

// Whether nothing between the widget and its window cuts it, changes its look or lies over it.
bool shownAlone(const QWidget* widget)
{
    const QWidget* top = widget->window();
    for (const QWidget* w = widget; w != top; w = w->parentWidget()) {
        const QWidget* parent = w->parentWidget();
        if (!parent)
            return false;
        const QRect inParent(widget->mapTo(parent, QPoint(0, 0)), widget->size());
        if (!parent->rect().contains(inParent) || (parent != top && parent->graphicsEffect()))
            return false;
        // Siblings later in the list are drawn over it.
        const QObjectList& siblings = parent->children();
        for (qsizetype i = siblings.indexOf(w) + 1; i < siblings.size(); ++i) {
            const auto* sibling = qobject_cast<const QWidget*>(siblings.at(i));
            if (sibling && !sibling->isWindow() && sibling->isVisible() && sibling->geometry().intersects(inParent))
                return false;
        }
    }
    return true;
}

} // namespace

QImage shownPixels(const QWidget* widget)
{
    if (!widget || !widget->isVisible() || widget->isWindow())
        return {};
    const QWidget* top = widget->window();
    const QWindow* handle = top->windowHandle();
    QBackingStore* store = top->backingStore();
    if (!handle || !handle->isExposed() || !store || store->size() != top->size())
        return {};
    QPaintDevice* device = store->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return {};
    const auto* image = static_cast<const QImage*>(device);
    const qreal dpr = image->devicePixelRatio();
    // At a fractional scale a widget's edge pixels are shared with its neighbours.
    if (dpr != widget->devicePixelRatioF() || dpr != std::floor(dpr))
        return {};
    if (image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32_Premultiplied)
        return {};
    if (!shownAlone(widget))
        return {};
    const QPoint at = widget->mapTo(top, QPoint(0, 0));
    const int scale = int(dpr);
    const QRect pixels(at * scale, widget->size() * scale);
    if (!image->rect().contains(pixels))
        return {};
    // A view of the window's memory, not a copy: a copy of a card at 2× is ~10 MB of fresh memory,
    // slower to come from the system than drawing the card again. Only for use at once.
    const qsizetype offset = qsizetype(pixels.y()) * image->bytesPerLine() + qsizetype(pixels.x()) * 4;
    QImage shown(const_cast<uchar*>(image->constBits()) + offset, pixels.width(), pixels.height(),
        image->bytesPerLine(), image->format());
    shown.setDevicePixelRatio(dpr);
    return shown;
}

} // namespace kavori
