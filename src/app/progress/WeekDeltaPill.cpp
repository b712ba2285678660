/*
 * Shows the change between two weeks as a capsule holding a symbol and a text. setDelta() has
 * progress::deltaPill() turn the number into both, and sizeHint() and paintEvent() work from that
 * stored result with the same font and offsets.
 */
#include "WeekDeltaPill.h"

#include "ProgressPaint.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/Painting.h"

#include <QPainter>

namespace kavori {

namespace {

const QFont& pillFont()
{
    return KavoriFont::cached(12, QFont::Medium);
}

} // namespace

WeekDeltaPill::WeekDeltaPill(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void WeekDeltaPill::setDelta(qint64 delta)
{
    m_pill = progress::deltaPill(delta);
    setAccessibleName(m_pill.text);
    // The Fixed policy ties the width to sizeHint(), which follows the text, so the layout has to
    // ask for it again.
    updateGeometry();
    update();
}

QSize WeekDeltaPill::sizeHint() const
{
    // Padding 12, symbol 11, gap 5, text, padding 12. The 1 added before the cast covers a cut-off
    // fraction: a text 40.3 wide gets 41. paintEvent() starts the text at the same 28.
    return QSize(12 + 11 + 5 + int(fixedDigitsWidth(pillFont(), m_pill.text) + 1) + 12,
        6 + QFontMetrics(pillFont()).height() + 6);
}

void WeekDeltaPill::paintEvent(QPaintEvent*)
{
    const ColorScheme s = progressui::scheme();
    const bool up = m_pill.kind == progress::DeltaKind::up;
    const QColor ink = up ? kavoriBreak(s) : kavoriInkSoft(s);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(painting::capsule(QRectF(rect())), up ? withOpacity(kavoriBreak(s), 0.14) : kavoriContainerHigh(s));
    progressui::paintSymbol(p, QPointF(12 + 5.5, height() / 2.0), 10.5, m_pill.symbol, ink);
    p.setFont(pillFont());
    p.setPen(ink);
    drawFixedDigits(
        p, QRectF(12 + 11 + 5, 0, width() - 12 - 11 - 5, height()), Qt::AlignLeft | Qt::AlignVCenter, m_pill.text);
}

} // namespace kavori
