/*
 * Draws a text link and sizes the widget to fit its title and optional symbol. Pointer entry and
 * exit flip a hover flag, from which the title font takes its underline for both measuring and
 * painting. The offsets used in painting have to agree with the widths summed in the size hint.
 */
#include "SignInLinkButton.h"

#include "SignInPaint.h"
#include "app/ui/Colors.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriIcons.h"

#include <QPainter>

namespace kavori {

SignInLinkButton::SignInLinkButton(
    const QString& title, const QString& systemImage, QFont::Weight weight, QWidget* parent)
    : QAbstractButton(parent)
    , m_symbol(systemImage)
    , m_weight(weight)
{
    signin::ensureResources();
    setText(title);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// The link does not follow appearance changes itself: its owner has to call this before the first
// paint and again when the scheme changes.
void SignInLinkButton::setColor(const QColor& color)
{
    m_color = color;
    update();
}

QFont SignInLinkButton::titleFont() const
{
    QFont font = KavoriFont::ui(13, m_weight);
    font.setUnderline(m_hovering);
    return font;
}

QSize SignInLinkButton::sizeHint() const
{
    // The symbol's 11 plus a gap of 4 match the step of 15 in painting. A title 80.2 wide with a
    // symbol gives 96 after rounding up, then 106 with the side room.
    const qreal symbol = m_symbol.isEmpty() ? 0 : 11 + 4;
    // Room at the sides for the focus ring.
    return QSize(int(std::ceil(symbol + QFontMetricsF(titleFont()).horizontalAdvance(text()))) + 10, 22);
}

void SignInLinkButton::enterEvent(QEnterEvent* event)
{
    m_hovering = true;
    update();
    QAbstractButton::enterEvent(event);
}

void SignInLinkButton::leaveEvent(QEvent* event)
{
    m_hovering = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void SignInLinkButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    qreal x = 4;
    if (!m_symbol.isEmpty()) {
        icons::paint(p, QRectF(x, height() / 2.0 - 5.5, 11, 11), m_symbol, m_color);
        x += 15;
    }
    p.setFont(titleFont());
    p.setPen(m_color);
    p.drawText(QRectF(x, 0, width() - x, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
    if (hasFocus()) {
        // Keyboard users see where they are: a ring in the link's own colour.
        p.setPen(QPen(withOpacity(m_color, 0.6), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.6, 0.6, -0.6, -0.6), 5, 5);
    }
}

} // namespace kavori
