/*
 * Turns arbitrary text into forms that Qt widgets show literally: menu text is escaped character
 * by character, tooltips become escaped rich text, and labels have format detection switched off.
 */
#include "PlainText.h"

#include <QLabel>
#include <QMessageBox>
#include <QTextDocument>

namespace kavori::plainText {

QString forMenu(const QString& text)
{
    QString out;
    out.reserve(text.size() + 4);
    // "R&D\tnow" becomes "R&&D now"; a "\r\n" pair becomes two spaces.
    for (const QChar c : text) {
        if (c == u'&')
            out += QStringLiteral("&&");
        else if (c == u'\t' || c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            out += u' ';
        else
            out += c;
    }
    return out;
}

QString forToolTip(const QString& text)
{
    // An empty tooltip shows nothing, so empty text is not wrapped in markup.
    if (text.isEmpty())
        return text;
    return Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}

void setLabelText(QLabel* label, const QString& text)
{
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
}

void setToolTip(QWidget* widget, const QString& text)
{
    widget->setToolTip(forToolTip(text));
}

void makePlain(QMessageBox& box)
{
    // findChildren sees only labels that already exist, so one created by a later
    // setInformativeText would be missed.
    box.setTextFormat(Qt::PlainText);
    // The informative text has a label of its own that would still guess the format.
    for (QLabel* label : box.findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
}

} // namespace kavori::plainText
