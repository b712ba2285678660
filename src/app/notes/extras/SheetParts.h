#pragma once

#include <QString>

#include <functional>

class QBoxLayout;
class QLineEdit;
class QWidget;

// Pieces the notebook sheets share.
namespace kavori::sheetParts {

// A plain single-line field on a container-high well (radius 10, padded 12 × 9); returns the
// well, the field through `field`.
QWidget* fieldWell(const QString& placeholder, QLineEdit** field, QWidget* parent);

// Clears the clipboard and puts the text on it as plain text.
void copyPlainText(const QString& text);

// The Escape key without modifiers anywhere in the sheet runs action.
void onEscape(QWidget* sheet, std::function<void()> action);

} // namespace kavori::sheetParts
