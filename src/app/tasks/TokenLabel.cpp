/*
 * Paints plain text in a colour that is looked up from the current scheme at each paint, with an
 * optional mode that cuts the text to one line.
 */
#include "TokenLabel.h"

#include "ui/Appearance.h"
#include "ui/KavoriFont.h"

#include <QPainter>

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
    // Room for three ellipses, so a layout may squeeze the label: with an ellipsis 10 wide the
    // minimum is 30, however long the text.
    return { fontMetrics().horizontalAdvance(QStringLiteral("…")) * 3, QLabel::minimumSizeHint().height() };
}

void TokenLabel::paintEvent(QPaintEvent* event)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, currentColor());
    // Setting a palette schedules another paint, so it is set only on a real change; otherwise
    // each paint would cause the next.
    if (p != palette())
        setPalette(p);
    if (!m_elided) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setPen(currentColor());
    const QRect r = contentsRect();
    painter.drawText(r, Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine,
        fontMetrics().elidedText(text(), Qt::ElideRight, r.width()));
}

} // namespace kavori
