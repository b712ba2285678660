#pragma once

#include "Colors.h"

#include <QLineF>
#include <QPixmap>
#include <QWidget>
#include <vector>

namespace kavori {

// One minute tick of the dial ring, relative to the dial's centre (y grows downwards).
struct DialTick {
    QLineF line; // from the inner radius out to the outer one
    bool major = false;
    qreal opacity = 0;
    qreal width = 0;
};

// The 60 ticks clockwise from 12 o'clock; every fifth is major.
std::vector<DialTick> dialTicks(qreal innerMajor, qreal innerMinor, qreal outer);

// The ring of minute ticks around a timer dial, drawn once into a cached image per appearance.
class KavoriDialTicks : public QWidget {
    Q_OBJECT
public:
    KavoriDialTicks(qreal size, qreal innerMajor, qreal innerMinor, qreal outer, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    static void paintTicks(
        QPainter& painter, const QPointF& centre, const std::vector<DialTick>& ticks, ColorScheme scheme);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal m_size;
    std::vector<DialTick> m_ticks;
    QPixmap m_cache;
    ColorScheme m_cacheScheme = ColorScheme::light;
};

} // namespace kavori
