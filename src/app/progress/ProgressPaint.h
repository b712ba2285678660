#pragma once

#include "app/ui/Colors.h"
#include "app/ui/KavoriAccent.h"

#include <QFont>
#include <QRectF>
#include <QString>

class QLabel;
class QPainter;
class QWidget;

// Small drawing and label helpers shared by the Progress screen's parts.
namespace kavori::progressui {

// The current colour scheme.
ColorScheme scheme();
// The accent's colour for the current scheme.
QColor accentColor(KavoriAccent accent);
// A one-line label that shows its text as plain text.
QLabel* label(const QFont& font, QWidget* parent);
void setColor(QLabel* label, const QColor& color);
// A card's empty state, 150 high: a title over a wrapped explanation; the labels come back
// through title and text so their colours can follow the appearance.
QWidget* emptyState(const QString& titleText, const QString& bodyText, QLabel*& title, QLabel*& text, QWidget* parent);
// Width of a text in a font, rounded up.
qreal textWidth(const QFont& font, const QString& text);
// A symbol of the icon set centred on `centre`, `size` points high.
void paintSymbol(QPainter& painter, const QPointF& centre, qreal size, const QString& name, const QColor& color);
// A ring: the track in `track`, and the arc from 12 o'clock clockwise over `fraction` of it.
void paintRing(QPainter& painter, const QRectF& rect, qreal lineWidth, double fraction, const QColor& track,
    const QColor& arc, bool roundTrack);

} // namespace kavori::progressui
