#pragma once

#include <QString>

class QLabel;
class QMessageBox;
class QWidget;

// Text from users and the service shown as it is: never as markup, never as a mnemonic.
namespace kavori::plainText {

// For menu items and action texts: "&" doubled so it is shown rather than read as a mnemonic,
// and tabs and line breaks turned into spaces (a tab would start the shortcut column).
QString forMenu(const QString& text);
// For tooltips, which Qt would read as markup when the text looks like it: escaped rich text.
QString forToolTip(const QString& text);

void setLabelText(QLabel* label, const QString& text);
void setToolTip(QWidget* widget, const QString& text);
// Shows every text of a message box as plain text; call after its texts are set.
void makePlain(QMessageBox& box);

} // namespace kavori::plainText
