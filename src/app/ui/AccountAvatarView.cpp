/*
 * Paints a round picture, or an initial on a plain circle when there is no picture.
 * setImageString() hands web addresses to the loader, whose loaded signal triggers a repaint;
 * paintEvent() then asks currentImage() afresh, which tries the string as image data first and
 * otherwise takes the loader's image.
 */
#include "AccountAvatarView.h"

#include "AvatarImageLoader.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriFont.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace kavori {

AccountAvatarView::AccountAvatarView(
    std::optional<QString> imageString, const QString& initial, qreal size, QWidget* parent)
    : QWidget(parent)
    , m_initial(initial)
    , m_size(size)
    , m_loader(new AvatarImageLoader(this))
{
    // Rounded up so that a fractional diameter fits: 28.5 gives a widget 29 wide around a 28.5
    // circle.
    setFixedSize(qCeil(size), qCeil(size));
    connect(m_loader, &AvatarImageLoader::loaded, this, qOverload<>(&QWidget::update));
    connect(&Appearance::shared(), &Appearance::changed, this, qOverload<>(&QWidget::update));
    setImageString(std::move(imageString));
}

void AccountAvatarView::setImageString(std::optional<QString> imageString)
{
    // The same string is skipped only while the loader has a valid URL; without one, setting it
    // again goes through and can start a new load.
    if (imageString == m_imageString && (m_loader->url().isValid() || !imageString))
        return;
    m_imageString = std::move(imageString);
    m_loader->cancel();
    if (m_imageString && AvatarImageLoader::isFetchableAddress(*m_imageString))
        m_loader->load(QUrl(*m_imageString, QUrl::StrictMode));
    update();
}

void AccountAvatarView::setInitial(const QString& initial)
{
    if (initial == m_initial)
        return;
    m_initial = initial;
    update();
}

QImage AccountAvatarView::currentImage() const
{
    if (!m_imageString)
        return {};
    // Decoded anew on each redraw; the footer's avatar is small and rarely repainted.
    QImage data = AvatarImageLoader::decodeDataImage(*m_imageString);
    if (!data.isNull())
        return data;
    // Ties the loader's image to strings that setImageString() would load.
    if (AvatarImageLoader::isFetchableAddress(*m_imageString))
        return m_loader->image();
    return {};
}

qreal AccountAvatarView::initialFontSize(qreal size)
{
    // A size of 40 gives 18.4; at 20 the product is 9.2, so 11 is used.
    return std::max(0.46 * size, 11.0);
}

QSize AccountAvatarView::sizeHint() const
{
    return QSize(qCeil(m_size), qCeil(m_size));
}

void AccountAvatarView::paintEvent(QPaintEvent*)
{
    const ColorScheme scheme = Appearance::shared().scheme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF circle(0, 0, m_size, m_size);
    QPainterPath clip;
    clip.addEllipse(circle);
    painter.save();
    painter.setClipPath(clip);
    const QImage image = currentImage();
    if (!image.isNull()) {
        // Scaled to fill: the shorter side fits, the overflow is cropped by the circle.
        const QSizeF scaled = QSizeF(image.size()).scaled(circle.size(), Qt::KeepAspectRatioByExpanding);
        // A 200×100 picture in a circle of 40 becomes 80×40 and is drawn from x = -20, losing 20
        // on each side.
        painter.drawImage(QRectF(circle.center() - QPointF(scaled.width() / 2, scaled.height() / 2), scaled), image);
    } else {
        painter.fillRect(circle, kavoriContainerHigh(scheme));
        painter.setFont(KavoriFont::ui(initialFontSize(m_size), QFont::DemiBold));
        painter.setPen(kavoriInk(scheme));
        painter.drawText(circle, Qt::AlignCenter, m_initial);
    }
    painter.restore();
    painter.setPen(QPen(withOpacity(kavoriOutline(scheme), 0.6), 0.75));
    painter.setBrush(Qt::NoBrush);
    // Inset by half the 0.75 pen width, so the stroke stays inside the circle.
    painter.drawEllipse(circle.adjusted(0.375, 0.375, -0.375, -0.375));
}

} // namespace kavori
