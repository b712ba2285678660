/*
 * Draws a palette line as a heading, or as a row with a symbol or cover swatch, an elided title
 * and trailing text, and works out the heights the list needs. contentHeight gives the bare height
 * of a line; sizeHint adds the spacing around it, contentRect takes that spacing off again for
 * painting, and listHeight sums the same parts for the whole list. A change to the spacing in one
 * of them has to be made in the others too.
 */
#include "PaletteRowDelegate.h"

#include "PaletteResultsModel.h"
#include "app/ui/Appearance.h"
#include "app/ui/Colors.h"
#include "app/ui/KavoriAccent.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriIcons.h"
#include "app/ui/Painting.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace kavori {

namespace {

// Null for an index without a model or with a model of another class, a proxy included; sizeHint
// then falls back to the base class and paint draws nothing.
const PaletteResultsModel* resultsOf(const QModelIndex& index)
{
    return qobject_cast<const PaletteResultsModel*>(index.model());
}

} // namespace

int PaletteRowDelegate::contentHeight(const PaletteResultsModel& model, int row)
{
    if (!model.item(row).isPickable())
        return QFontMetrics(KavoriFont::caption()).height();
    // A fractional font height is rounded up before the padding: 17.2 gives 18 + 12 = 30.
    return int(std::ceil(QFontMetricsF(KavoriFont::bodyMedium()).height())) + 12;
}

QRect PaletteRowDelegate::contentRect(const QRect& lineRect, int row, int rowCount)
{
    // The spacing above belongs to the line itself: the margin for the first row, the gap for
    // later ones, and the last row also has the margin below.
    const QRect lines = lineRect.adjusted(margin, row == 0 ? margin : gap, 0, row == rowCount - 1 ? -margin : 0);
    // The width never drops below rowWidth, so in a narrow list the content can reach past the
    // line's right edge.
    return { lines.topLeft(), QSize(std::max(lineRect.width() - 2 * margin, rowWidth), lines.height()) };
}

int PaletteRowDelegate::listHeight(const PaletteResultsModel& model)
{
    const int count = model.rowCount();
    // Three lines come to two margins, two gaps and their contents, the same total as their size
    // hints.
    int height = 2 * margin;
    for (int row = 0; row < count; ++row)
        height += contentHeight(model, row) + (row > 0 ? gap : 0);
    return height;
}

QSize PaletteRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const PaletteResultsModel* model = resultsOf(index);
    if (!model)
        return QStyledItemDelegate::sizeHint(option, index);
    const int row = index.row();
    const int above = row == 0 ? margin : gap;
    const int below = row == model->rowCount() - 1 ? margin : 0;
    return { option.rect.width(), above + contentHeight(*model, row) + below };
}

void PaletteRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const PaletteResultsModel* model = resultsOf(index);
    if (!model)
        return;
    const PaletteItem& line = model->item(index.row());
    const QRect area = contentRect(option.rect, index.row(), model->rowCount());
    const ColorScheme scheme = Appearance::shared().scheme();
    QPainter& p = *painter;
    p.save();
    // From here on coordinates count from the content's own top left corner.
    p.translate(area.topLeft());
    const QRectF r(0, 0, area.width(), area.height());

    if (!line.isPickable()) {
        p.setFont(KavoriFont::caption());
        p.setPen(kavoriInkSoft(scheme));
        p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, line.title);
        p.restore();
        return;
    }

    p.setRenderHint(QPainter::Antialiasing);
    // Keyboard focus shows like the pointer's hover, so a keyboard user sees where Return goes.
    const bool lit = option.state & (QStyle::State_MouseOver | QStyle::State_HasFocus);
    painting::paintRowHighlight(p, r, 8, false, lit ? 1.0 : 0.0, scheme);

    // The 6 above and 6 below are the 12 that contentHeight adds to the text height.
    const QRectF inner = r.adjusted(8, 6, -8, -6);
    // x marks where the title starts and moves past whatever is drawn first: a symbol spans 8 to
    // 24 and leaves it at 32, a swatch spans 11 to 21 and leaves it at 29.
    qreal x = inner.left();
    if (line.kind == PaletteItem::Kind::command) {
        const QRectF symbol(x, inner.center().y() - 8, 16, 16);
        icons::paint(p, symbol.adjusted(2, 2, -2, -2), line.symbol, kavoriInkSoft(scheme));
        x = symbol.right() + 8;
    } else if (line.kind == PaletteItem::Kind::task) {
        const QColor accentColor = accent::color(accent::resolve(model->accentName()), scheme);
        const QRectF symbol(x, inner.center().y() - 8, 16, 16);
        if (line.completed) {
            icons::paint(p, symbol, QStringLiteral("checkmark.circle.fill"), accentColor);
        } else {
            p.setPen(QPen(accentColor, 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(symbol.adjusted(1.5, 1.5, -1.5, -1.5));
        }
        x = symbol.right() + 8;
    } else {
        const QRectF swatch(x + 3, inner.center().y() - 7, 10, 14);
        const QPainterPath shape = painting::roundedRect(swatch, 2);
        p.fillPath(shape, notebookCover(line.cover));
        const bool pale = line.cover == QLatin1String("cream") || line.cover == QLatin1String("white")
            || line.cover == QLatin1String("sand");
        if (pale) {
            p.setPen(QPen(kavoriOutline(scheme), 0.75));
            p.setBrush(Qt::NoBrush);
            p.drawPath(shape);
        }
        x = swatch.right() + 8;
    }

    p.setFont(KavoriFont::caption());
    const QFontMetricsF captionMetrics(KavoriFont::caption());
    // Measured before the title is laid out, since the trailing text keeps its full width and the
    // title gives way.
    const qreal trailingWidth = captionMetrics.horizontalAdvance(line.trailing);
    p.setPen(kavoriInkSoft(scheme));
    p.drawText(QRectF(inner.right() - trailingWidth, inner.top(), trailingWidth, inner.height()),
        Qt::AlignRight | Qt::AlignVCenter, line.trailing);

    p.setFont(KavoriFont::bodyMedium());
    p.setPen(kavoriInk(scheme));
    // In a content width of 300 with a trailing text of 40, a task's title runs from 32 to 292 -
    // 40 - 12 = 240, and anything longer than those 208 is elided.
    const QRectF titleRect(x, inner.top(), inner.right() - trailingWidth - 12 - x, inner.height());
    const QString elided
        = QFontMetricsF(KavoriFont::bodyMedium()).elidedText(line.title, Qt::ElideRight, titleRect.width());
    p.drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter, elided);
    p.restore();
}

} // namespace kavori
