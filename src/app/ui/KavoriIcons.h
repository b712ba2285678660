#pragma once

#include <QColor>
#include <QIcon>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

// The application's own symbol set, keyed by symbol name ("play.fill", "checkmark"…).
namespace kavori::icons {

bool has(const QString& name);
// Every symbol of the set, sorted by name.
QStringList names();
// Draws the symbol fitted into rect in one colour; an unknown name draws nothing.
void paint(QPainter& painter, const QRectF& rect, const QString& name, const QColor& color);
// The symbol as an icon of one colour for menus and tool buttons; null for an unknown name.
QIcon icon(const QString& name, const QColor& color);

} // namespace kavori::icons
