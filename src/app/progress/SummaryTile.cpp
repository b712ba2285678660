/*
 * Paints one summary figure as three stacked lines of text on a rounded, outlined panel. setTile()
 * stores the texts and asks for a repaint; paintEvent() then lays them out with the same fonts,
 * margins and gaps that sizeHint() adds up, so the two must change together. The height is fixed
 * once at construction and does not depend on the texts.
 */
#include "SummaryTile.h"

#include "ProgressPaint.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/Painting.h"

#include <QFontMetricsF>
#include <QPainter>

namespace kavori {

namespace {

const QFont& valueFont()
{
    return KavoriFont::cached(22, QFont::DemiBold);
}
const QFont& detailFont()
{
    return KavoriFont::cached(11.5, QFont::Normal);
}

qreal line(const QFont& font)
{
    return QFontMetricsF(font).height();
}

} // namespace

SummaryTile::SummaryTile(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(sizeHint().height());
}

void SummaryTile::setTile(const progress::SummaryTile& tile)
{
    m_tile = tile;
    setAccessibleName(tile.title + QStringLiteral(": ") + tile.value + QStringLiteral(", ") + tile.detail);
    update();
}

QSize SummaryTile::sizeHint() const
{
    return QSize(
        160, int(std::ceil(14 + line(KavoriFont::caption()) + 4 + line(valueFont()) + 4 + line(detailFont()) + 14)));
}

QSize SummaryTile::minimumSizeHint() const
{
    return QSize(60, sizeHint().height());
}

void SummaryTile::paintEvent(QPaintEvent*)
{
    const ColorScheme s = progressui::scheme();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-point inset keeps the 1-point outline, which is stroked half on each side of the
    // path, inside the widget.
    const QPainterPath shape = painting::roundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12);
    p.fillPath(shape, kavoriPaper(s));
    p.setPen(QPen(kavoriOutline(s), 1));
    p.drawPath(shape);

    const qreal w = width() - 28;
    qreal y = 14;
    // Each call moves y past its own line and a gap of 4, so the calls must run from top to
    // bottom. The title and detail are elided to the width; the value goes to drawFixedDigits()
    // whole.
    const auto draw = [&](const QFont& font, const QColor& color, const QString& text, bool digits) {
        p.setFont(font);
        p.setPen(color);
        const QRectF r(14, y, w, line(font));
        if (digits)
            drawFixedDigits(p, r, Qt::AlignLeft | Qt::AlignVCenter, text);
        else
            p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, QFontMetricsF(font).elidedText(text, Qt::ElideRight, w));
        y += line(font) + 4;
    };
    draw(KavoriFont::caption(), kavoriInkSoft(s), m_tile.title, false);
    draw(valueFont(), kavoriInk(s), m_tile.value, true);
    draw(detailFont(), kavoriInkSoft(s), m_tile.detail, false);
}

} // namespace kavori
