#include "DigitRoll.h"

#include "Appearance.h"
#include "KavoriFont.h"
#include "OnScreen.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QVariantAnimation>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace kavori {

DigitRoll::DigitRoll(QWidget* widget, std::function<void()> repaint)
    : QObject(widget)
    , m_widget(widget)
    , m_repaint(repaint ? std::move(repaint) : std::function<void()>([widget] { widget->update(); }))
    , m_roll(new QVariantAnimation(this))
{
    m_roll->setStartValue(0.0);
    m_roll->setEndValue(1.0);
    m_roll->setDuration(200);
    m_roll->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_roll, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_progress = value.toReal();
        m_repaint();
    });
    connect(m_roll, &QVariantAnimation::finished, this, [this] {
        m_progress = 1;
        m_previous.clear();
        m_repaint();
    });
}

bool DigitRoll::isRolling() const
{
    return m_roll->state() != QAbstractAnimation::Stopped;
}

void DigitRoll::setText(const QString& text)
{
    if (text == m_text)
        return;
    const QString old = std::exchange(m_text, text);
    // Only a change in place rolls: a new length or an unseen text simply shows the new one.
    if (old.isEmpty() || old.size() != text.size() || !onScreen::isShowing(*m_widget)
        || Appearance::shared().reduceMotion()) {
        m_roll->stop();
        m_previous.clear();
        m_progress = 1;
        return;
    }
    m_previous = old;
    m_progress = 0;
    m_roll->stop();
    m_roll->start();
}

void DigitRoll::paint(QPainter& p, const QRectF& rect, Qt::Alignment alignment) const
{
    if (m_previous.isEmpty() || m_previous.size() != m_text.size()) {
        drawFixedDigits(p, rect, alignment, m_text);
        return;
    }
    const QFont font = p.font();
    const qreal width = fixedDigitsWidth(font, m_text);
    qreal x = rect.left();
    if (alignment & Qt::AlignHCenter)
        x = rect.center().x() - width / 2;
    else if (alignment & Qt::AlignRight)
        x = rect.right() - width;
    const qreal lineHeight = QFontMetricsF(font).height();
    const QRectF line(x, rect.center().y() - lineHeight / 2, width, lineHeight);
    // Most of a line, so a rolling character leaves the line as it fades.
    const qreal travel = lineHeight * 0.7;
    const qreal shown = std::clamp(m_progress, 0.0, 1.0);
    const qreal opacity = p.opacity();
    for (qsizetype i = 0; i < m_text.size(); ++i) {
        const QString now(m_text.at(i));
        const qreal advance = fixedDigitsWidth(font, now);
        const QRectF cell(x, line.top(), advance, lineHeight);
        if (m_previous.at(i) == m_text.at(i)) {
            drawFixedDigits(p, cell, Qt::AlignLeft | Qt::AlignVCenter, now);
        } else {
            p.save();
            p.setClipRect(cell.adjusted(-2, 0, 2, 0), Qt::IntersectClip);
            p.setOpacity(opacity * (1 - shown));
            drawFixedDigits(
                p, cell.translated(0, travel * shown), Qt::AlignLeft | Qt::AlignVCenter, QString(m_previous.at(i)));
            p.setOpacity(opacity * shown);
            drawFixedDigits(p, cell.translated(0, -travel * (1 - shown)), Qt::AlignLeft | Qt::AlignVCenter, now);
            p.restore();
        }
        x += advance;
    }
}

} // namespace kavori
