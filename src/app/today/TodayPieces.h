#pragma once

#include "app/ui/Colors.h"

#include <QAbstractButton>
#include <QWidget>
#include <functional>

class QLineEdit;

// Small painted pieces the Today sections share: each reads its colours when it paints.
namespace kavori::todaypieces {

using ColorToken = std::function<QColor(ColorScheme)>;

// Registers the symbols only Today uses; safe to call more than once.
void ensureResources();

// A rounded fill, optionally outlined, behind other widgets.
QWidget* well(qreal radius, ColorToken fill, ColorToken outline, QWidget* parent);
// A symbol of the icon set, side × side points, in a colour token.
QWidget* symbol(const QString& name, qreal side, ColorToken color, QWidget* parent);
// A one-line plain field without frame or background of its own.
QLineEdit* bareField(const QString& placeholder, qreal fontSize, QWidget* parent);
// Keeps a text field's ink and placeholder on the current appearance's tokens.
void followInk(QWidget* field);
// A dot (circle) of the given diameter.
QWidget* dot(qreal diameter, ColorToken fill, QWidget* parent);

} // namespace kavori::todaypieces
