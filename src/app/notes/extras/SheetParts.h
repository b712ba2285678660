#pragma once

#include <QString>
#include <functional>

class QBoxLayout;
class QVBoxLayout;
class QLineEdit;
class QWidget;

// Pieces the notebook sheets share.
namespace kavori {
class KavoriButton;
}

namespace kavori::sheetParts {

// A plain single-line field on a container-high well (radius 10, padded 12 × 9); returns the
// well, the field through `field`.
QWidget* fieldWell(const QString& placeholder, QLineEdit** field, QWidget* parent);

// Clears the clipboard and puts the text on it as plain text.
void copyPlainText(const QString& text);

// The Escape key without modifiers anywhere in the sheet runs action.
void onEscape(QWidget* sheet, std::function<void()> action);

// The sheet's title row — its title, the notebook's title below it (elided) and the close
// button — followed by a hairline; returns the close button, which calls onClose.
KavoriButton* addTitleRow(QVBoxLayout* column, QWidget* sheet, const QString& title, const QString& notebookTitle,
    std::function<void()> onClose);

} // namespace kavori::sheetParts
