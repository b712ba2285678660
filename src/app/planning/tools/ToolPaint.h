#pragma once

#include "app/ui/Colors.h"

#include <QFont>
#include <QRectF>
#include <QString>
#include <optional>

class QEvent;
class QPainter;
class QStyleOptionViewItem;
class QWidget;

// Painted stand-ins for the design system's controls inside list rows, where a widget per row
// would not scale: they look like the compact secondary button and the icon button.
namespace kavori::toolPaint {

QFont compactButtonFont();
// The width of a compact secondary button with this title (its height is compactButtonHeight).
qreal compactButtonWidth(const QString& title);
constexpr qreal compactButtonHeight = 28;

void paintCompactButton(QPainter& p, const QRectF& rect, const QString& title, ColorScheme scheme, bool hovered);
void paintIconButton(QPainter& p, const QRectF& rect, const QString& symbol, ColorScheme scheme, bool hovered);
// Text cut with "…" to one line of the rect, aligned leading and centred vertically.
void drawElided(QPainter& p, const QRectF& rect, const QString& text);

// An editor's text and placeholder colours follow the appearance from now on.
void followInk(QWidget* editor);

// For a row delegate's editorEvent: a mouse move repaints the row (its hovered button); a left
// button's release gives where it happened, anything else nothing.
std::optional<QPointF> rowClick(QEvent* event, const QStyleOptionViewItem& option);

} // namespace kavori::toolPaint
