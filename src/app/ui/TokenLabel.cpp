#include "TokenLabel.h"

#include "Appearance.h"
#include "KavoriFont.h"

#include <QPainter>

namespace kavori {

TokenLabel::TokenLabel(const QString& text, const QFont& font, ColorFn color, QWidget* parent)
    : QLabel(parent)
    , m_color(std::move(color))
{
    setTextFormat(Qt::PlainText);
    setFont(font);
    setText(text);
    syncPalette();
    connect(&Appearance::shared(), &Appearance::changed, this, [this] {
        syncPalette();
        update();
    });
}

TokenLabel::TokenLabel(const QString& text, qreal size, QFont::Weight weight, ColorFn color, QWidget* parent)
    : TokenLabel(text, KavoriFont::ui(size, weight), std::move(color), parent)
{
}

void TokenLabel::setElided(bool elided)
{
    m_elided = elided;
    updateGeometry();
    update();
}

QSize TokenLabel::minimumSizeHint() const
{
    if (!m_elided)
        return QLabel::minimumSizeHint();
    return { fontMetrics().horizontalAdvance(QStringLiteral("…")) * 3, QLabel::minimumSizeHint().height() };
}

void TokenLabel::setColor(ColorFn color)
{
    m_color = std::move(color);
    syncPalette();
    update();
}

QColor TokenLabel::currentColor() const
{
    return m_color ? m_color(Appearance::shared().scheme()) : kavoriInk(Appearance::shared().scheme());
}

void TokenLabel::syncPalette()
{
    const QColor color = currentColor();
    if (palette().color(QPalette::WindowText) == color && palette().color(QPalette::Text) == color)
        return;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::Text, color);
    setPalette(p);
}

void TokenLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    // A style sheet's polish restores the palette it saw first (before the colour was set, or of
    // the other scheme); the token's colour goes back in. Setting it changes the
    // palette once more and then finds it in place.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        syncPalette();
}

void TokenLabel::paintEvent(QPaintEvent* event)
{
    const QColor color = currentColor();
    // Changing the palette here asks for one more paint, which then finds it already set.
    syncPalette();
    if (!m_elided) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setPen(color);
    const QRect r = contentsRect();
    painter.drawText(r, Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine,
        fontMetrics().elidedText(text(), Qt::ElideRight, r.width()));
}

} // namespace kavori
