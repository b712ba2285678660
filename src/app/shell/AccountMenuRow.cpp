/*
 * Measures and paints a row of the account menu: a symbol, a title, and an optional text and
 * symbol at the end. contentMinimumWidth() and paintContent() share the same fonts and gaps, so a
 * change to one needs the matching change in the other. The setters store a value and ask for a
 * repaint.
 */
#include "AccountMenuRow.h"

#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriIcons.h"
#include "app/ui/PlatformTexts.h"

#include <QPainter>

namespace kavori {

AccountMenuRow::AccountMenuRow(const QString& icon, const QString& title, std::optional<QString> trailingText,
    std::optional<QString> trailingIcon, QWidget* parent)
    : SidebarRowShell(9, 29, 7, parent)
    , m_icon(icon)
    , m_title(title)
    , m_trailingText(std::move(trailingText))
    , m_trailingIcon(std::move(trailingIcon))
{
    setAccessibleName(title);
}

void AccountMenuRow::setTrailingText(std::optional<QString> text)
{
    m_trailingText = std::move(text);
    // The trailing text counts towards the minimum width, so the layout has to ask for it again.
    updateGeometry();
    update();
}

void AccountMenuRow::setTrailingIcon(std::optional<QString> icon)
{
    m_trailingIcon = std::move(icon);
    update();
}

qreal AccountMenuRow::contentMinimumWidth() const
{
    // With both trailing parts, a row exactly this wide leaves the title its own width plus
    // spacing + 0.5, so it is not elided.
    qreal w = symbolFrame + spacing + QFontMetricsF(KavoriFont::ui(13, QFont::Normal)).horizontalAdvance(m_title) + 8;
    if (m_trailingText)
        w += QFontMetricsF(KavoriFont::ui(11.5, QFont::Normal)).horizontalAdvance(*m_trailingText) + spacing;
    if (m_trailingIcon)
        w += 11 + spacing;
    return w;
}

void AccountMenuRow::paintContent(QPainter& painter, const QRectF& content, ColorScheme scheme)
{
    icons::paint(painter, visual(QRectF(content.left() + (symbolFrame - 14) / 2, content.center().y() - 7, 14, 14)),
        m_icon, foreground(scheme));
    // The free end of the row: each trailing part is placed against it and moves it inwards, so
    // the title gets what remains. Positions are worked out left to right and pass through
    // visual() before drawing.
    qreal right = content.right();
    if (m_trailingIcon) {
        icons::paint(painter, visual(QRectF(right - 10.5, content.center().y() - 5.25, 10.5, 10.5)), *m_trailingIcon,
            kavoriInkSoft(scheme));
        right -= 10.5 + spacing;
    }
    if (m_trailingText) {
        // A shortcut or a language code: both read left to right in a right-to-left menu.
        const QString trailing = PlatformTexts::readLeftToRight(*m_trailingText);
        const QFont font = KavoriFont::ui(11.5, QFont::Normal);
        const qreal w = QFontMetricsF(font).horizontalAdvance(trailing);
        painter.setFont(font);
        painter.setPen(kavoriInkSoft(scheme));
        painter.drawText(
            visual(QRectF(right - w, content.top(), w, content.height())), Qt::AlignVCenter | Qt::AlignRight, trailing);
        right -= w + 8;
    }
    const QFont font = KavoriFont::ui(13, QFont::Normal);
    // The width stops at 0 when the trailing parts leave no room; the title alone gives way.
    const QRectF text(content.left() + symbolFrame + spacing, content.top(),
        std::max<qreal>(0, right - content.left() - symbolFrame - spacing), content.height());
    painter.setFont(font);
    painter.setPen(kavoriInk(scheme));
    painter.drawText(visual(text), Qt::AlignVCenter | Qt::AlignLeft,
        QFontMetricsF(font).elidedText(m_title, Qt::ElideRight, text.width()));
}

void AccountMenuRow::setTitle(const QString& title)
{
    m_title = title;
    setAccessibleName(title);
    updateGeometry();
    update();
}

} // namespace kavori
