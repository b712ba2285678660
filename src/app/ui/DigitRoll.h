#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QRect>
#include <QRectF>
#include <QRegion>
#include <QString>
#include <functional>

class QPainter;
class QVariantAnimation;
class QWidget;

namespace kavori {

// The numeric transition of a painted time or count, counting down: when the text changes in
// place, each changed character rolls (the old one slides down and fades while the new one comes
// in from above), eased in and out over 0.2 s. Instant under reduce motion, when the length
// changes or while its widget is not on screen (hidden, minimised); nothing runs between changes.
// A roll repaints only the rolling characters' cells, at the frames of the shared DigitRollClock
// (six over 0.2 s, with every other roll), from pictures of their glyphs drawn once per font,
// colour and pixel density.
class DigitRoll : public QObject {
    Q_OBJECT
public:
    // Each frame of a roll calls `repaint` with the area of the rolling characters as last
    // painted, in the widget's coordinates (the whole widget before the first paint); by default
    // the widget's update() of that area.
    explicit DigitRoll(QWidget* widget, std::function<void(const QRect&)> repaint = {});

    QString text() const { return m_text; }
    // The characters on their way out (empty once the roll has settled).
    QString previousText() const { return m_previous; }
    // 0 at the start of a roll … 1 settled.
    qreal progress() const { return m_progress; }
    bool isRolling() const;
    void setText(const QString& text);
    // Ends a roll under way at once, at the text (its widget went out of sight).
    void settle();
    // Where the characters that roll now were last painted, in the widget's coordinates.
    QRect rollingArea() const;
    // Repaints `area` (widget coordinates) with the roll's next frame, in the same window update
    // as its cells, or at once when nothing rolls: what changes with the text's second (a ring's arc)
    // then shares that frame's window update instead of sending one of its own 50 ms earlier.
    void repaintWithNextFrame(const QRect& area);

    // Draws the text with digits of one width (drawFixedDigits()), its rolling characters on their
    // way, in the painter's font and pen. Given the area the paint covers (in the widget's
    // coordinates), a frame that covers only the rolling cells leaves the others undrawn.
    void paint(QPainter& painter, const QRectF& rect, Qt::Alignment alignment, const QRegion& exposed = {}) const;

private:
    // Repaints a frame: the rolling cells, and what waits for the frame (repaintWithNextFrame()).
    void repaintFrame(const QRect& cells);
    // The roll's end: the text alone, its last frame repainted.
    void finish();
    // A character as drawFixedDigits() draws it in a cell of this size, on a transparent picture.
    const QPixmap& glyph(const QPainter& painter, QChar c, const QSizeF& cell) const;
    // The text's width and its characters' cells in this font, measured once per text and font:
    // a roll paints the same text several times.
    struct Measures {
        QFont font;
        QString text;
        qreal width = 0;
        qreal lineHeight = 0;
        QList<qreal> advances;
    };
    const Measures& measures(const QFont& font) const;

    QWidget* m_widget;
    std::function<void(const QRect&)> m_repaint;
    QString m_text;
    QString m_previous;
    qreal m_progress = 1;
    // What repaintWithNextFrame() left for the next frame.
    QRect m_withNextFrame;
    // The roll's timeline: 0.2 s, eased, stepped by the shared clock.
    QVariantAnimation* m_roll;
    // Each character's cell at the last paint, in the widget's coordinates.
    mutable QList<QRectF> m_cells;
    mutable Measures m_measures;
    // What the glyph pictures were drawn for.
    struct GlyphStyle {
        QFont font;
        QColor color;
        qreal ratio = 0;
        QSizeF cell;
        bool operator==(const GlyphStyle&) const = default;
    };
    mutable GlyphStyle m_glyphsFor;
    mutable QHash<QChar, QPixmap> m_glyphs;
};

} // namespace kavori
