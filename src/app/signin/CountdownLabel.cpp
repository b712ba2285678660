#include "CountdownLabel.h"

#include "app/ui/DigitRoll.h"
#include "app/ui/KavoriFont.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace kavori {

CountdownLabel::CountdownLabel(const QFont& font, QWidget* parent)
    : QWidget(parent)
    , m_roll(new DigitRoll(this))
{
    setFont(font);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QString CountdownLabel::text() const
{
    return m_roll->text();
}

QString CountdownLabel::previousText() const
{
    return m_roll->previousText();
}

qreal CountdownLabel::rollProgress() const
{
    return m_roll->progress();
}

bool CountdownLabel::isRolling() const
{
    return m_roll->isRolling();
}

void CountdownLabel::setText(const QString& text)
{
    const QString old = m_roll->text();
    if (text == old)
        return;
    setAccessibleName(text);
    const bool grows = fixedDigitsWidth(font(), text) != fixedDigitsWidth(font(), old);
    // A change in place rolls (DigitRoll decides), its frames repainting the rolling cells;
    // anything else shows the new text at once.
    m_roll->setText(text);
    if (grows)
        updateGeometry();
    if (!m_roll->isRolling())
        update();
}

void CountdownLabel::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Nothing rolls out of sight: the label is simply at its text when it shows again.
    m_roll->settle();
}

QSize CountdownLabel::sizeHint() const
{
    const QFontMetricsF metrics(font());
    return QSize(int(std::ceil(fixedDigitsWidth(font(), text()))) + 1, int(std::ceil(metrics.height())));
}

void CountdownLabel::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    p.setClipRect(rect());
    m_roll->paint(
        p, QRectF(0, 0, width(), QFontMetricsF(font()).height()), Qt::AlignLeft | Qt::AlignVCenter, event->region());
}

} // namespace kavori
