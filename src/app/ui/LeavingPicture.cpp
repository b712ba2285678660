#include "LeavingPicture.h"

#include "Appearance.h"
#include "MotionEffect.h"
#include "OnScreen.h"
#include "PictureMemory.h"
#include "ShownPixels.h"

#include <QCoreApplication>
#include <QPainter>
#include <QtMath>

namespace kavori {

LeavingPicture* LeavingPicture::leave(QWidget* widget, MotionTransition::Hidden hidden, const Motion& motion)
{
    QWidget* parent = widget->parentWidget();
    if (!parent || !widget->isVisible() || widget->size().isEmpty() || Appearance::shared().reduceMotion())
        return nullptr;
    // Copied from what the window shows where it can be, which costs far less than drawing the
    // widget again; drawn where the window's memory does not hold it alone.
    QCoreApplication::sendPostedEvents(widget->window(), QEvent::UpdateRequest);
    const QImage shown = shownPixels(widget);
    QPixmap picture;
    if (shown.isNull()) {
        // Drawn as the widget draws itself, over nothing: grab() would lay the window's paper
        // under a widget that paints no background of its own (a label on a card), and that
        // paper would show over the card while the picture leaves.
        const qreal dpr = widget->devicePixelRatioF();
        picture = QPixmap(QSize(qCeil(widget->width() * dpr), qCeil(widget->height() * dpr)));
        picture.setDevicePixelRatio(dpr);
        picture.fill(Qt::transparent);
        widget->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    } else {
        QImage copy = PictureMemory::shared().copy(shown);
        // An opaque window's pixels are opaque: taken as such, the picture is not searched for
        // transparent ones (a window's worth of pixels at 2×).
        if (copy.format() == QImage::Format_ARGB32_Premultiplied
            && !widget->window()->testAttribute(Qt::WA_TranslucentBackground))
            copy.reinterpretAsFormat(QImage::Format_RGB32);
        picture = QPixmap::fromImage(std::move(copy));
        picture.setDevicePixelRatio(widget->devicePixelRatioF());
    }
    auto* leaving = new LeavingPicture(widget, std::move(picture));
    leaving->m_motion = new MotionTransition(leaving, hidden, motion);
    leaving->m_motion->jumpTo(true);
    // Its motion draws from the picture itself rather than from a drawing of it.
    leaving->m_motion->effect()->adopt(leaving->m_picture);
    leaving->m_motion->leave([leaving] { leaving->deleteLater(); });
    return leaving;
}

LeavingPicture::LeavingPicture(QWidget* widget, QPixmap picture)
    : QWidget(widget->parentWidget())
    , m_picture(std::move(picture))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(widget->geometry());
    show();
    raise();
}

void LeavingPicture::paintEvent(QPaintEvent*)
{
    QPainter(this).drawPixmap(0, 0, m_picture);
}

bool LeavingPicture::event(QEvent* event)
{
    // Gone from the screen once its motion ended, it goes without a repaint: Qt would repaint the
    // rectangle it covered in its parent (a whole screen) for a widget deleted, even hidden.
    QWidget* parent = parentWidget();
    if (event->type() != QEvent::DeferredDelete || !isHidden() || !parent)
        return QWidget::event(event);
    onScreen::withRepaintsHeld(parent, [this] { delete this; });
    return true;
}

} // namespace kavori
