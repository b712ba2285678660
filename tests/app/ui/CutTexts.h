#pragma once

// The texts a window shows with less room than they need: a single line narrower than its text,
// a wrapped one shorter than its lines, or one its ancestors clip at the side. Painted figures
// (charts, pills) are not read; what holds them is, and a column pushed past the window's edge
// clips the labels in it.
#include "app/today/TodayLabel.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTextDocument>
#include <algorithm>

namespace kavori::test {

struct CutText {
    QWidget* widget = nullptr;
    QString text;
    int needed = 0; // points wide (a single line) or high (wrapped)
    int has = 0;
};

// The width a line of plain text needs in a font, its widest line if it has several.
inline int lineWidth(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

inline std::vector<CutText> cutTexts(const QWidget& root)
{
    std::vector<CutText> cuts;
    for (QWidget* widget : root.findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->width() <= 0 || widget->visibleRegion().isEmpty())
            continue;
        QString text;
        int needed = 0;
        int has = widget->width();
        bool wraps = false;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->text().isEmpty() || !label->pixmap().isNull())
                continue;
            text = label->text();
            wraps = label->wordWrap();
            has = label->contentsRect().width() - 2 * label->margin() - std::max(0, label->indent());
            if (Qt::mightBeRichText(text) && label->textFormat() != Qt::PlainText) {
                QTextDocument document;
                document.setDefaultFont(label->font());
                document.setHtml(text);
                text = document.toPlainText();
            }
            needed = wraps ? label->heightForWidth(label->width()) : lineWidth(label->fontMetrics(), text);
        } else if (auto* line = qobject_cast<TodayLabel*>(widget)) {
            text = line->text();
            wraps = line->hasHeightForWidth();
            needed = wraps ? line->heightForWidth(line->width()) : line->sizeHint().width();
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            // The words alone: a button's padding may give way before its text is cut.
            text = button->text().remove(QLatin1Char('&'));
            needed = lineWidth(button->fontMetrics(), text);
        } else {
            continue;
        }
        if (text.isEmpty())
            continue;
        if (wraps && needed > widget->height())
            cuts.push_back({ widget, text, needed, widget->height() });
        else if (!wraps && needed > has + 1)
            cuts.push_back({ widget, text, needed, has });
        // Clipped at the side by what holds it (a card, a column) while its own rectangle is whole.
        const QRect seen = widget->visibleRegion().boundingRect();
        if (!wraps && seen.width() + 1 < std::min(needed, widget->width()) && seen.height() >= widget->height())
            cuts.push_back({ widget, text, std::min(needed, widget->width()), seen.width() });
    }
    return cuts;
}

} // namespace kavori::test
