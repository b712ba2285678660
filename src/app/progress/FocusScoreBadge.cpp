/*
 * Paints a score from 0 to 100 as one hand-drawn row of ring, figure and caption, with no child
 * widgets. sizeHint() adds up the same margins, gaps and text widths that paintEvent() steps
 * through, so a change to one must be made in the other or the caption is cut off. setScore() and
 * setAccent() only store their value and ask for a repaint; the ring, the figure and the
 * accessible name all use the stored, clamped score.
 */
#include "FocusScoreBadge.h"

#include "ProgressPaint.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/Painting.h"
#include "core/kit/Digits.h"

#include <QPainter>
#include <algorithm>

namespace kavori {

namespace {

const QFont& scoreFont()
{
    return KavoriFont::cached(13, QFont::DemiBold);
}
const QFont& outOfFont()
{
    return KavoriFont::cached(11.5, QFont::Medium);
}
const QFont& captionFont()
{
    return KavoriFont::cached(12, QFont::Normal);
}

QString outOf()
{
    return QStringLiteral("/ ") + text::shownNumber(100);
}

} // namespace

FocusScoreBadge::FocusScoreBadge(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void FocusScoreBadge::setScore(qint64 score)
{
    // Clamping comes before the comparison, so going from 100 to 130 counts as no change and
    // returns early.
    score = std::clamp<qint64>(score, 0, 100);
    if (score == m_score)
        return;
    m_score = score;
    setAccessibleName(tr("Focus score %1 of 100").arg(text::shownNumber(score)));
    // The width follows the digits: going from 9 to 10 needs more room, and with a fixed size
    // policy the layout has to be told to ask sizeHint() again.
    updateGeometry();
    update();
}

void FocusScoreBadge::setAccent(KavoriAccent accent)
{
    m_accent = accent;
    update();
}

QSize FocusScoreBadge::sizeHint() const
{
    // In order: margin, ring, gap, score, gap of 3, "/ 100", gap, caption, margin. The sum is
    // rounded up so that fractional text widths still fit.
    const qreal w = 13 + 18 + 8 + fixedDigitsWidth(scoreFont(), text::shownNumber(m_score)) + 3
        + progressui::textWidth(outOfFont(), outOf()) + 8 + progressui::textWidth(captionFont(), tr("Focus score"))
        + 13;
    return QSize(int(std::ceil(w)), 7 + 20 + 7);
}

void FocusScoreBadge::paintEvent(QPaintEvent*)
{
    const ColorScheme s = progressui::scheme();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-point inset keeps the 1-wide outline inside the widget: at a height of 34 the shape
    // runs from 0.5 to 33.5 and its stroke from 0 to 34.
    const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.fillPath(painting::capsule(shape), kavoriSurface(s));
    p.setPen(QPen(kavoriOutline(s), 1));
    p.drawPath(painting::capsule(shape));

    // Laid out from the leading edge; right to left the ring, the score and the caption are placed
    // from the right, the score reading "94 / 100" still.
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    // Turns a span measured from the leading edge into widget coordinates. With a width of 200,
    // the ring's span at 13, 18 wide, starts at 13 left to right and at 200 - 13 - 18 = 169 right
    // to left.
    const auto visual = [&](qreal x, qreal w) { return QRectF(rightToLeft ? width() - x - w : x, 0, w, height()); };
    const qreal midY = height() / 2.0;
    qreal x = 13;
    const QRectF ringSlot = visual(x, 18);
    progressui::paintRing(p, QRectF(ringSlot.left(), midY - 9, 18, 18), 2.2, double(m_score) / 100.0, kavoriOutline(s),
        progressui::accentColor(m_accent), false);
    x += 18 + 8;
    const QString score = text::shownNumber(m_score);
    const qreal scoreWidth = fixedDigitsWidth(scoreFont(), score);
    const qreal outOfWidth = progressui::textWidth(outOfFont(), outOf());
    const qreal figure = scoreWidth + 3 + outOfWidth;
    // The score and "/ 100" are mirrored as one block, which keeps their order inside it.
    const qreal figureLeft = visual(x, figure).left();
    // The figure is a left-to-right run in either direction: "/ 100" must not turn into "100 /".
    p.save();
    p.setLayoutDirection(Qt::LeftToRight);
    p.setFont(scoreFont());
    p.setPen(kavoriInk(s));
    drawFixedDigits(p, QRectF(figureLeft, 0, scoreWidth, height()), Qt::AlignLeft | Qt::AlignVCenter, score);
    p.setFont(outOfFont());
    p.setPen(kavoriInkSoft(s));
    p.drawText(QRectF(figureLeft + scoreWidth + 3, 0, outOfWidth, height()),
        Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter, outOf());
    p.restore();
    x += figure + 8;
    p.setFont(captionFont());
    p.setPen(kavoriInkSoft(s));
    // The caption takes what is left before the end margin, held at zero so that a badge squeezed
    // too narrow does not produce a negative width.
    p.drawText(visual(x, std::max<qreal>(0, width() - 13 - x)), Qt::AlignLeading | Qt::AlignVCenter, tr("Focus score"));
}

} // namespace kavori
