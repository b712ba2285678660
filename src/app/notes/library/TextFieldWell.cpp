#include "TextFieldWell.h"

#include "ui/Appearance.h"
#include "ui/Painting.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>

namespace kavori {

TextFieldWell::TextFieldWell(qreal radius, QMargins padding, const QFont& font, QWidget* parent)
    : QWidget(parent)
    , m_radius(radius)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(padding);
    m_field = new QLineEdit(this);
    m_field->setFrame(false);
    m_field->setFont(font);
    m_field->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_field->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; }"));
    row->addWidget(m_field);
    setFocusProxy(m_field);
}

void TextFieldWell::paintEvent(QPaintEvent*)
{
    const ColorScheme scheme = Appearance::shared().scheme();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = painting::roundedRect(QRectF(rect()), m_radius);
    p.fillPath(shape, kavoriContainerHigh(scheme));
    if (m_field->hasFocus()) {
        p.setPen(QPen(kavoriOutline(scheme), 1));
        p.drawPath(painting::roundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), m_radius));
    }
}

} // namespace kavori
