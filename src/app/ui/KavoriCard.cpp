#include "KavoriCard.h"

#include "Appearance.h"
#include "Painting.h"

#include <QPainter>
#include <QVBoxLayout>

namespace kavori {

KavoriCard::KavoriCard(QWidget* parent)
    : QWidget(parent)
    , m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(20, 20, 20, 20);
    m_layout->setSpacing(14);
    m_layout->setAlignment(Qt::AlignTop | Qt::AlignLeading);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    connect(&Appearance::shared(), &Appearance::changed, this, qOverload<>(&QWidget::update));
}

void KavoriCard::addWidget(QWidget* widget)
{
    m_layout->addWidget(widget, 0, Qt::AlignLeading);
}

void KavoriCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    painting::paintPanel(p, rect(), 16, Appearance::shared().scheme());
}

} // namespace kavori
