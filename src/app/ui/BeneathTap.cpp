/*
 * Hands the region of each paint event to the given function, which runs during the paint and must
 * not be empty.
 */
#include "BeneathTap.h"

#include <QPaintEvent>

namespace kavori {

BeneathTap::BeneathTap(QWidget* parent, std::function<void(const QRegion&)> drawn)
    : QWidget(parent)
    , m_drawn(std::move(drawn))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void BeneathTap::paintEvent(QPaintEvent* event)
{
    m_drawn(event->region());
}

} // namespace kavori
