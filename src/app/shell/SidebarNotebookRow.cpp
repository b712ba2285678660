/*
 * Paints a cover swatch and an elided title into the content rectangle that SidebarRowShell hands
 * over, and repaints when either value changes.
 */
#include "SidebarNotebookRow.h"

#include "app/ui/KavoriFont.h"
#include "app/ui/Painting.h"

#include <QPainter>

namespace kavori {

SidebarNotebookRow::SidebarNotebookRow(const QString& title, const QString& cover, QWidget* parent)
    : SidebarRowShell(10, 28, 8, parent)
    , m_title(title)
    , m_cover(cover)
{
    setAccessibleName(title);
}

void SidebarNotebookRow::setNotebook(const QString& title, const QString& cover)
{
    // Equal values return before update(), so a sidebar refresh repaints only the rows whose
    // notebook differs.
    if (title == m_title && cover == m_cover)
        return;
    m_title = title;
    m_cover = cover;
    setAccessibleName(title);
    update();
}

qreal SidebarNotebookRow::swatchOutlineWidth(const QString& cover)
{
    static const QStringList pale { QStringLiteral("cream"), QStringLiteral("white"), QStringLiteral("sand") };
    return pale.contains(cover) ? 0.9 : 0.4;
}

void SidebarNotebookRow::paintContent(QPainter& painter, const QRectF& content, ColorScheme scheme)
{
    // Centred in the 18 pt symbol frame: (18 - 10) / 2 = 4 from its left edge, and 6.5 is half the
    // height of 13. visual() mirrors it afterwards.
    const QRectF swatch(content.left() + (symbolFrame - 10) / 2, content.center().y() - 6.5, 10, 13);
    const QPainterPath path = painting::roundedRect(visual(swatch), 2.5);
    painter.fillPath(path, notebookCover(m_cover));
    painter.setPen(QPen(kavoriOutline(scheme), swatchOutlineWidth(m_cover)));
    painter.drawPath(path);

    const QFont font = KavoriFont::ui(13, QFont::Normal);
    // The title starts 18 + 10 = 28 after the content's left edge. The logical width also limits
    // the elision, as mirroring leaves widths alone.
    const QRectF text(content.left() + symbolFrame + spacing, content.top(), content.width() - symbolFrame - spacing,
        content.height());
    painter.setFont(font);
    painter.setPen(foreground(scheme));
    painter.drawText(visual(text), Qt::AlignVCenter | Qt::AlignLeft,
        QFontMetricsF(font).elidedText(m_title, Qt::ElideRight, text.width()));
}

} // namespace kavori
