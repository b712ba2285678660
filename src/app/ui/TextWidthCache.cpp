/*
 * Measures a text on its first request and answers repeats from a hash that holds widths for one
 * font at a time.
 */
#include "TextWidthCache.h"

#include <QFontMetricsF>

namespace kavori {

qreal TextWidthCache::advance(const QFont& font, const QString& text)
{
    if (font != m_font) {
        m_widths.clear();
        m_font = font;
    }
    if (const auto it = m_widths.constFind(text); it != m_widths.constEnd())
        return *it;
    // Reached only on a miss, so a full table still answers the texts it knows.
    if (m_widths.size() >= m_capacity)
        m_widths.clear();
    const qreal width = QFontMetricsF(font).horizontalAdvance(text);
    m_widths.insert(text, width);
    return width;
}

} // namespace kavori
