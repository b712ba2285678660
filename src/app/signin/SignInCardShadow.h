#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>

class QPainter;

namespace kavori {

// The sign-in card's soft shadow: its rounded shape blurred by the graphics framework, falling
// a little below it. A card of any size is drawn from nine pieces of one small card blurred once
// per colour, scale and size parity: the corners as they are, the edges stretched from a row or
// column where the blur sees a straight edge. A step whose height differs only places them.
class SignInCardShadow {
public:
    static constexpr int blur = 24;
    static constexpr int offsetY = 10;
    static constexpr qreal cornerRadius = 22;

    // Where the shadow of a card placed at `card` falls.
    static QRect areaAround(const QRect& card);
    // Paints the shadow of a card placed at `card` (in the painter's logical coordinates) for a
    // device of scale `dpr`.
    void paint(QPainter& painter, const QRect& card, const QColor& color, qreal dpr);
    // The shadow of a whole card of `card` (logical) size, blurred at once, with the card at
    // `blur` from the image's edges.
    static QImage blurredWhole(QSize card, const QColor& color, qreal dpr);
    // How many blurs have been made so far, by every shadow.
    static int blursMade();
    // How many times a card's shadow has been put together from the pieces, by every shadow.
    static int assembliesMade();

private:
    struct Blurred {
        QSize card; // the card it was blurred for
        QImage image;
    };
    // What is blurred for the colour and scale below: the pieces (one small card per parity of
    // size), and a card too small for them (its own blur, kept while its size is).
    const QImage& blurredFor(QSize card, const QColor& color, qreal dpr);
    void assemble(QSize card, const QColor& color, qreal dpr);
    QList<Blurred> m_blurred;
    QColor m_color;
    qreal m_scale = 0;
    // The pieces put together for the last card size drawn.
    QImage m_assembled;
    QSize m_assembledFor;
    QColor m_assembledColor;
};

} // namespace kavori
