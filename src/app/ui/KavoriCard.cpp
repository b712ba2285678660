/*
 * Stacks child widgets from the top at their leading edge; the size policy takes all offered width
 * but no more height than the content needs.
 */
#include "KavoriCard.h"

#include <QVBoxLayout>

namespace kavori {

KavoriCard::KavoriCard(QWidget* parent)
    : KavoriPanel(16, parent)
    , m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(20, 20, 20, 20);
    m_layout->setSpacing(14);
    m_layout->setAlignment(Qt::AlignTop | Qt::AlignLeading);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
}

void KavoriCard::addWidget(QWidget* widget)
{
    m_layout->addWidget(widget, 0, Qt::AlignLeading);
}

} // namespace kavori
