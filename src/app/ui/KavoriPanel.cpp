#include "KavoriPanel.h"

#include "Appearance.h"
#include "Painting.h"

#include <QPainter>

namespace kavori {

KavoriPanel::KavoriPanel(qreal cornerRadius, QWidget* parent)
    : QWidget(parent)
    , m_cornerRadius(cornerRadius)
{
    connect(&Appearance::shared(), &Appearance::changed, this, qOverload<>(&QWidget::update));
}

void KavoriPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    painting::paintPanel(p, QRectF(rect()), m_cornerRadius, Appearance::shared().scheme());
}

} // namespace kavori
