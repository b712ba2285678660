#pragma once

#include <QFont>
#include <QHash>
#include <QString>

namespace kavori {

// The natural advance of texts in one font, kept once measured: shaping a text is what a long
// painted list pays for again and again when it asks every row's height on each layout pass.
// A different font empties it, and so does growing past its capacity. For the GUI thread only.
class TextWidthCache {
public:
    explicit TextWidthCache(qsizetype capacity = 16384)
        : m_capacity(capacity)
    {
    }

    // The advance of `text` in `font`, as QFontMetricsF::horizontalAdvance gives it.
    qreal advance(const QFont& font, const QString& text);
    qsizetype size() const { return m_widths.size(); }

private:
    qsizetype m_capacity;
    QFont m_font;
    QHash<QString, qreal> m_widths;
};

} // namespace kavori
