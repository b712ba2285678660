#include "TokenLabel.h"

#include "ui/Appearance.h"
#include "ui/KavoriFont.h"

namespace kavori {

TokenLabel::TokenLabel(const QString& text, qreal size, QFont::Weight weight, ColorFn color, QWidget* parent)
    : QLabel(parent)
    , m_color(std::move(color))
{
    setTextFormat(Qt::PlainText);
    setFont(KavoriFont::ui(size, weight));
    setText(text);
}

void TokenLabel::setColor(ColorFn color)
{
    m_color = std::move(color);
    update();
}

QColor TokenLabel::currentColor() const
{
    return m_color(Appearance::shared().scheme());
}

void TokenLabel::paintEvent(QPaintEvent* event)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, currentColor());
    if (p != palette())
        setPalette(p);
    QLabel::paintEvent(event);
}

} // namespace kavori
