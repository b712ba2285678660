/*
 * Draws an arc whose angle comes from a looping animation: each step stores the new rotation and
 * asks for a repaint. The animation is tied to visibility, so a hidden spinner causes no repaints.
 */
#include "BusySpinner.h"

#include "SignInPaint.h"

#include <QPainter>
#include <QVariantAnimation>

namespace kavori {

BusySpinner::BusySpinner(QWidget* parent)
    : QWidget(parent)
    , m_color(Qt::white)
    , m_turn(new QVariantAnimation(this))
{
    setFixedSize(12, 12);
    // Clicks pass through to the widget underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_turn->setStartValue(0.0);
    m_turn->setEndValue(360.0);
    m_turn->setDuration(900);
    // Loops until stopped. The end angle of 360 looks the same as 0, so the restart shows no jump.
    m_turn->setLoopCount(-1);
    connect(m_turn, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_rotation = v.toReal();
        update();
    });
}

void BusySpinner::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void BusySpinner::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_turn->start();
}

void BusySpinner::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_turn->stop();
}

void BusySpinner::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    signin::paintSpinner(p, QRectF(rect()), m_color, m_rotation);
}

} // namespace kavori
