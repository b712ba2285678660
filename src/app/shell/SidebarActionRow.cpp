/*
 * Draws a command's symbol and title, with the keyboard hint at the far end while hovered. The
 * hint is laid out before the title because its width decides the title's room.
 */
#include "SidebarActionRow.h"

#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriIcons.h"
#include "app/ui/PlatformTexts.h"

#include <QPainter>

namespace kavori {

SidebarActionRow::SidebarActionRow(const QString& icon, const QString& title, const QString& shortcut, QWidget* parent)
    : SidebarRowShell(10, 30, 8, parent)
    , m_icon(icon)
    , m_title(title)
    , m_shortcut(shortcut)
{
    setAccessibleName(title);
}

void SidebarActionRow::paintContent(QPainter& painter, const QRectF& content, ColorScheme scheme)
{
    const QColor fg = foreground(scheme);
    // Centres the 14-wide symbol in symbolFrame: half the spare width goes on its left, and 7,
    // half its height, lies above the centre line.
    const QRectF symbol(content.left() + (symbolFrame - 14) / 2, content.center().y() - 7, 14, 14);
    icons::paint(painter, visual(symbol), m_icon, fg);
    qreal right = content.right();
    if (showsShortcut()) {
        const QFont hintFont = KavoriFont::ui(10.5, QFont::Medium);
        const QString keys = PlatformTexts::readLeftToRight(m_shortcut);
        const qreal w = QFontMetricsF(hintFont).horizontalAdvance(keys);
        painter.setFont(hintFont);
        painter.setPen(withOpacity(kavoriInkSoft(scheme), 0.7));
        painter.drawText(
            visual(QRectF(right - w, content.top(), w, content.height())), Qt::AlignVCenter | Qt::AlignRight, keys);
        // With a right edge of 200, a hint 30 wide and a spacing of 8, the title would end at 162;
        // it is elided sooner while the hint shows.
        right -= w + spacing;
    }
    const QFont font = KavoriFont::ui(13, QFont::Normal);
    const QRectF text(content.left() + symbolFrame + spacing, content.top(),
        right - content.left() - symbolFrame - spacing, content.height());
    painter.setFont(font);
    painter.setPen(fg);
    painter.drawText(visual(text), Qt::AlignVCenter | Qt::AlignLeft,
        QFontMetricsF(font).elidedText(m_title, Qt::ElideRight, text.width()));
}

void SidebarActionRow::setTitle(const QString& title)
{
    m_title = title;
    // The accessible name is set separately from the painted title, so it would keep the old text
    // without this.
    setAccessibleName(title);
    update();
}

} // namespace kavori
