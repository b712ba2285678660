/*
 * Draws button look-alikes and elided text with a plain QPainter, taking the scheme and hover
 * state from the caller on each call. One font serves both measuring and painting, so a width
 * asked for beforehand fits the title drawn later. Two helpers work with live widgets instead: one
 * keeps an editor's palette in step with the appearance, the other turns a row's mouse events into
 * repaints and click positions.
 */
#include "ToolPaint.h"

#include "app/ui/Appearance.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriIcons.h"
#include "app/ui/Painting.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QWidget>
#include <cmath>

namespace kavori::toolPaint {

QFont compactButtonFont()
{
    return KavoriFont::ui(12.5, QFont::Medium);
}

qreal compactButtonWidth(const QString& title)
{
    // The advance is rounded up and 12 is added on each side: 50.3 gives 51 + 24 = 75. An advance
    // of 2.1 gives 27, which the next line raises to 28 so the capsule is never narrower than its
    // standard height.
    const qreal width = std::ceil(QFontMetricsF(compactButtonFont()).horizontalAdvance(title)) + 24;
    return std::max(width, compactButtonHeight);
}

void paintCompactButton(QPainter& p, const QRectF& rect, const QString& title, ColorScheme scheme, bool hovered)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = painting::capsule(rect);
    p.fillPath(shape, kavoriContainerHigh(scheme));
    p.setPen(QPen(kavoriOutline(scheme), 1));
    // Inset by half the pen's width, so the outline stays inside the rect instead of straddling
    // its edge.
    p.drawPath(painting::capsule(rect.adjusted(0.5, 0.5, -0.5, -0.5)));
    if (hovered)
        p.fillPath(shape, withOpacity(kavoriInk(scheme), painting::hoverWashOpacity(scheme)));
    p.setFont(compactButtonFont());
    p.setPen(kavoriInk(scheme));
    p.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, title);
    p.restore();
}

void paintIconButton(QPainter& p, const QRectF& rect, const QString& symbol, ColorScheme scheme, bool hovered)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (hovered) {
        QPainterPath circle;
        circle.addEllipse(rect);
        p.fillPath(circle, withOpacity(kavoriInk(scheme), painting::hoverWashOpacity(scheme)));
    }
    // A rect 28 high gives 12.6, rounded to a glyph 13 wide.
    const qreal side = std::round(rect.height() * 0.45);
    QRectF glyph(0, 0, side, side);
    glyph.moveCenter(rect.center());
    icons::paint(p, glyph, symbol, hovered ? kavoriInk(scheme) : kavoriInkSoft(scheme));
    p.restore();
}

// Measures with the painter's current font, so the caller sets font and pen first.
void drawElided(QPainter& p, const QRectF& rect, const QString& text)
{
    const QString shown = QFontMetricsF(p.font()).elidedText(text, Qt::ElideRight, rect.width());
    p.drawText(rect, Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}

void followInk(QWidget* editor)
{
    auto apply = [editor] {
        const ColorScheme scheme = Appearance::shared().scheme();
        QPalette palette = editor->palette();
        palette.setColor(QPalette::Text, kavoriInk(scheme));
        palette.setColor(QPalette::PlaceholderText, withOpacity(kavoriInkSoft(scheme), 0.75));
        editor->setPalette(palette);
    };
    apply();
    // The editor is the connection's context, so the captured pointer is not used once the editor
    // is destroyed.
    QObject::connect(&Appearance::shared(), &Appearance::changed, editor, apply);
}

std::optional<QPointF> rowClick(QEvent* event, const QStyleOptionViewItem& option)
{
    if (event->type() == QEvent::MouseMove) {
        if (auto* view = const_cast<QWidget*>(option.widget))
            view->update(option.rect);
        return std::nullopt;
    }
    if (event->type() != QEvent::MouseButtonRelease)
        return std::nullopt;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return std::nullopt;
    return mouse->position();
}

} // namespace kavori::toolPaint
