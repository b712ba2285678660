#pragma once

#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>

class QPainter;

namespace kavori {

// The type scale. Sizes are layout points (pixels at scale 1); every font is the bundled UI
// typeface, so weights from thin to bold look the same on every desktop.
struct KavoriFont {
    static const QFont& headlineLarge(); // 32 bold
    static const QFont& headlineMedium(); // 28 semibold
    static const QFont& titleLarge(); // 20 semibold
    static const QFont& titleMedium(); // 16 medium
    static const QFont& bodyLarge(); // 16 regular
    static const QFont& bodyMedium(); // 14 regular
    static const QFont& caption(); // 12 medium

    // A one-off size of the same typeface.
    static QFont ui(qreal size, QFont::Weight weight);
    // The same, made once and kept for the application's life (for fonts a widget draws with on
    // every paint), with an optional absolute letter spacing. GUI thread only.
    static const QFont& cached(qreal size, QFont::Weight weight, qreal letterSpacing = 0);

    // Registers the bundled font files with the application; safe to call more than once.
    // False when one of them could not be loaded (the platform's fonts stand in then).
    static bool installBundledFonts();
    // Opens the faces the interface draws with (regular to bold), so that the first text measured
    // or drawn in each does not.
    static void openFaces();
    static QString family();
};

// Text whose digits each take a cell as wide as the widest digit of their set, so a running
// countdown does not shift sideways. The rest is shaped and ordered as QPainter::drawText() would
// (joined Arabic, Devanagari vowel signs, the paragraph's direction); other characters keep their
// own width. Left and right alignment are absolute: the caller mirrors its rectangle and
// alignment for right to left. The width and boxes are taken in the application's direction, the
// drawing in the painter's.
qreal fixedDigitsWidth(const QFont& font, const QString& text);
// With `only`, draws just the digits, and the runs of text between them, whose ink meets it.
void drawFixedDigits(
    QPainter& painter, const QRectF& rect, Qt::Alignment alignment, const QString& text, const QRectF& only = {});
// The ink of each character of drawFixedDigits(text), as drawn there.
QList<QRectF> fixedDigitsBoxes(const QFont& font, const QRectF& rect, Qt::Alignment alignment, const QString& text);
// How many lines the three above have laid out on the main thread so far (a text met again in the
// same font is kept): laying a line out costs far more than drawing it, so a clock's second should
// lay out only its new time.
int fixedDigitsLinesLaidOut();

} // namespace kavori
