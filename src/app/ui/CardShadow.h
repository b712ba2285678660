#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>

class QPainter;
class QPixmap;

namespace kavori {

// The soft drop shadow of an opaque rounded card, drawn from nine pieces of one small blurred
// card: the blur is made once per corner radius, blur, colour and device scale and kept, so a
// card of any size, and every frame of one that moves, only places the pieces. It looks as a
// drop shadow of the card's own shape (QGraphicsDropShadowEffect) would, its blur measured in
// points so it keeps its softness at every device scale.
class CardShadow {
public:
    struct Style {
        qreal radius = 0; // the card's corner radius
        qreal blur = 0;
        QColor color;
        QPointF offset;
        bool operator==(const Style&) const = default;
    };

    // Paints the shadow of a card filling `card` (in the painter's coordinates) for a device of
    // scale `devicePixelRatio`. Nothing is drawn under the card where it hides the shadow.
    static void paint(QPainter& painter, const QRectF& card, const Style& style, qreal devicePixelRatio);
    // The area the shadow of `card` covers, the card included.
    static QRectF boundingRect(const QRectF& card, const Style& style);
    // How many blurs have been made so far (a new one is made only for a style or scale not
    // seen before, or a card too small for the pieces).
    static int blursMade();

private:
    static QPixmap piecesFor(const Style& style, qreal devicePixelRatio, int& corner);
};

} // namespace kavori
