/*
 * Measures and paints the pieces that shelf cards are made of. textHeight() and paintText() both
 * break lines through wrappedLines(), so a height measured beforehand matches what is painted when
 * text, font, width and line limit are the same. The functions that change the painter's pen, font
 * or hints save and restore it, so calls can follow one another in any order.
 */
#include "ShelfCardPainting.h"

#include "app/ui/KavoriFont.h"
#include "app/ui/Painting.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QTextLayout>
#include <algorithm>

namespace kavori::shelfCardPainting {

namespace {

// Lays the text out in lines of the width; the last allowed line is elided when more follow.
QStringList wrappedLines(const QString& text, const QFont& font, qreal width, int maxLines)
{
    QStringList lines;
    QString flat = text;
    // A QTextLayout lays out one paragraph and does not break at a newline. Swapping one character
    // for one keeps the line offsets valid for flat.
    flat.replace(u'\n', u' ');
    QTextLayout layout(flat, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    const QFontMetricsF metrics(font);
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // The width must be set before textLength() is read, as this is what decides where the
        // line ends.
        line.setLineWidth(width);
        // The last allowed line takes all the remaining text, and elidedText() leaves it whole if
        // it fits. With maxLines 2, this holds once one line is stored. maxLines must be at least
        // 1: with 0 the test never holds and the lines are not limited.
        if (lines.size() == maxLines - 1) {
            lines << metrics.elidedText(flat.mid(line.textStart()), Qt::ElideRight, width);
            break;
        }
        lines << flat.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

} // namespace

void paintCached(QPainter& painter, const QPointF& topLeft, const QSize& size, const QString& key,
    const std::function<void(QPainter&, const QRectF&)>& paint)
{
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // Size and pixel ratio are part of the key, so a window moved to a screen with another scale
    // gets its own sharp pixmap.
    const QString fullKey
        = QStringLiteral("kavori-shelf:%1x%2@%3:").arg(size.width()).arg(size.height()).arg(dpr) + key;
    QPixmap pixmap;
    if (!QPixmapCache::find(fullKey, &pixmap)) {
        // The pixmap is allocated in device pixels while paint works in logical ones: 200 by 132
        // at a ratio of 1.5 gives 300 by 198 pixels.
        pixmap = QPixmap(size * dpr);
        pixmap.setDevicePixelRatio(dpr);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        paint(p, QRectF(QPointF(0, 0), QSizeF(size)));
        p.end();
        // The local pixmap is drawn below whether or not the cache keeps it, so a refused or
        // evicted entry costs only another paint.
        QPixmapCache::insert(fullKey, pixmap);
    }
    painter.drawPixmap(topLeft, pixmap);
}

void paintFrame(QPainter& painter, const QRectF& rect, qreal lift, bool focused, ColorScheme scheme)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // A soft shadow of two layers at rest, five deeper ones while hovered; between, each layer
    // passes from its rest to its hovered shade.
    const qreal t = std::clamp<qreal>(lift, 0, 1);
    for (int i = 5; i >= 1; --i) {
        const qreal rest = i <= 2 ? 6 : 0;
        // At half lift, layer 1 gets 6 + 2 * 0.5 = 7 and layer 4 gets 0 + 8 * 0.5 = 4.
        const int alpha = qRound(rest + (8 - rest) * t);
        if (alpha == 0)
            continue;
        // Layer i sits i lower and reaches i / 2 further on each side, so layer 4 is 4 lower and 2
        // wider left and right. The overlap makes the shadow darkest near the card.
        painter.fillPath(
            painting::roundedRect(rect.translated(0, i).adjusted(-i * 0.5, 0, i * 0.5, 0), 14), QColor(0, 0, 0, alpha));
    }
    const QPainterPath shape = painting::roundedRect(rect, 14);
    painter.fillPath(shape, kavoriSurface(scheme));
    painter.setPen(QPen(focused ? kavoriInkSoft(scheme) : kavoriOutline(scheme), focused ? 1.5 : 1));
    painter.drawPath(shape);
    painter.restore();
}

// The badge is sized by its text alone: an advance of 40 gives a width of 56, 8 on each side. A
// long text can therefore reach past the row's left edge, and the returned rectangle tells the
// caller where the badge begins.
QRectF paintBadge(
    QPainter& painter, const QRectF& row, const QString& text, const QColor& textColor, const QColor& fill)
{
    const QFont font = KavoriFont::ui(10.5, QFont::DemiBold);
    const QFontMetricsF metrics(font);
    const QSizeF size(metrics.horizontalAdvance(text) + 16, metrics.height() + 6);
    const QRectF badge(row.right() - size.width(), row.center().y() - size.height() / 2, size.width(), size.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(painting::capsule(badge), fill);
    painter.setFont(font);
    painter.setPen(textColor);
    painter.drawText(badge, Qt::AlignCenter, text);
    painter.restore();
    return badge;
}

qreal textHeight(const QString& text, const QFont& font, qreal width, int maxLines)
{
    return wrappedLines(text, font, width, maxLines).size() * QFontMetricsF(font).lineSpacing();
}

// Only the top, left and width of rect are used. Its height neither clips nor stops the lines, so
// maxLines is what bounds the text.
qreal paintText(
    QPainter& painter, const QRectF& rect, const QString& text, const QFont& font, const QColor& color, int maxLines)
{
    const QStringList lines = wrappedLines(text, font, rect.width(), maxLines);
    const QFontMetricsF metrics(font);
    painter.save();
    painter.setFont(font);
    painter.setPen(color);
    qreal y = rect.top();
    for (const QString& line : lines) {
        painter.drawText(
            QRectF(rect.left(), y, rect.width(), metrics.lineSpacing()), Qt::AlignLeft | Qt::AlignVCenter, line);
        y += metrics.lineSpacing();
    }
    painter.restore();
    return y - rect.top();
}

} // namespace kavori::shelfCardPainting
