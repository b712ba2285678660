#include "SidebarNavRow.h"

#include "app/ui/AnimatedValue.h"
#include "app/ui/Appearance.h"
#include "app/ui/DigitRoll.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriIcons.h"
#include "app/ui/KavoriMotion.h"
#include "app/ui/OnScreen.h"
#include "core/kit/Digits.h"

#include <QEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <algorithm>
#include <cmath>

namespace kavori {

SidebarNavRow::SidebarNavRow(Destination dest, QWidget* parent)
    : SidebarRowShell(10, 30, 8, parent)
    , m_dest(dest)
    , m_ring(new AnimatedValue(1, this))
    , m_badgeDigits(new DigitRoll(this, [this](const QRect& area) { update(area & badgeRect()); }))
{
    setAccessibleName(destination::title(dest));
    connect(m_ring, &AnimatedValue::valueChanged, this, [this] {
        // A step at once is repainted by the values that made it (see setValues()).
        if (!m_ringAtOnce && onScreen::isShowing(*this))
            update(badgeRect());
    });
}

const QFont& SidebarNavRow::markFont()
{
    return KavoriFont::cached(11, QFont::Medium);
}

namespace {

// Whether fixedDigitsWidth() gives the two the same width without measuring either.
bool sameDigitCells(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i] != b[i] && !(a[i].isDigit() && b[i].isDigit()))
            return false;
    }
    return true;
}

} // namespace

qreal SidebarNavRow::badgeTextWidth(const QString& text) const
{
    return sameDigitCells(text, m_values.focusRemainingText) ? m_badgeTextWidth : fixedDigitsWidth(markFont(), text);
}

QRect SidebarNavRow::badgeRect() const
{
    // The time, the 5 pt gap and the ring's 12 pt frame at the trailing end, with a point to
    // spare for the ring's antialiased stroke; the title keeps its 10 pt distance before it.
    const QRectF content = contentRect();
    const qreal w = m_badgeTextWidth + 5 + 12 + 1;
    return visual(QRectF(content.right() - w, 0, w, height())).toAlignedRect();
}

bool SidebarNavRow::onlyBadgeChanges(const Values& next, qreal nextBadgeTextWidth) const
{
    Values same = next;
    same.focusProgress = m_values.focusProgress;
    same.focusRemainingText = m_values.focusRemainingText;
    same.focusRemainingSeconds = m_values.focusRemainingSeconds;
    // A time of another width moves the ring and changes the title's room.
    return same == m_values && trailing() == Trailing::focusBadge && nextBadgeTextWidth == m_badgeTextWidth;
}

void SidebarNavRow::setValues(const Values& values)
{
    if (m_values == values)
        return;
    const bool newSecond = values.focusRemainingSeconds != m_values.focusRemainingSeconds;
    const double fraction = ringFraction(values.focusProgress);
    // The second's sweep is animated only when it can be seen: a long round's ring moves less
    // than a pixel a second, and a minimised window shows nothing.
    if (newSecond && values.showFocusBadge && onScreen::isShowing(*this)
        && ringStepVisible(m_ring->value(), fraction, ringDiameter, devicePixelRatioF()))
        m_ring->animateTo(fraction, KavoriMotion::tick(), Appearance::shared().reduceMotion());
    else {
        const QScopedValueRollback atOnce(m_ringAtOnce, true);
        m_ring->setImmediately(fraction);
    }
    // A second of the round redraws the badge alone: the wash, symbol and title stay as drawn.
    m_badgeDigits->setText(values.showFocusBadge ? values.focusRemainingText : QString());
    const qreal width = badgeTextWidth(values.focusRemainingText);
    const bool badgeOnly = onlyBadgeChanges(values, width);
    m_badgeTextWidth = width;
    m_values = values;
    setSelectedRow(values.isSelected);
    // A minimised window is painted afresh, with these values, when it is shown again.
    if (!onScreen::isShowing(*this))
        return;
    // The badge's ring steps with its rolling time's first frame, in the same window update.
    if (badgeOnly)
        m_badgeDigits->repaintWithNextFrame(badgeRect());
    else
        update();
}

SidebarNavRow::Trailing SidebarNavRow::trailing() const
{
    if (m_values.openTodayCount >= 1)
        return Trailing::count;
    if (m_values.showFocusBadge)
        return Trailing::focusBadge;
    return Trailing::none;
}

double SidebarNavRow::ringFraction(double focusProgress)
{
    return std::max(1.0 - focusProgress, 0.02);
}

bool SidebarNavRow::ringStepVisible(double from, double to, qreal diameter, qreal devicePixelRatio)
{
    // The arc's end moves along the circle: the step's length in device pixels.
    const double length = std::abs(to - from) * M_PI * diameter * devicePixelRatio;
    return length >= 1.0;
}

void SidebarNavRow::paintContent(QPainter& painter, const QRectF& content, ColorScheme scheme)
{
    const bool selected = m_values.isSelected;
    const QColor symbolColor = selected ? m_values.accent : foreground(scheme);
    const QRectF symbol = visual(QRectF(content.left() + (symbolFrame - 14) / 2, content.center().y() - 7, 14, 14));
    if (exposed(symbol))
        icons::paint(painter, symbol, destination::symbol(m_dest), symbolColor);

    qreal right = content.right();
    const QFont& markFont = SidebarNavRow::markFont();
    switch (trailing()) {
    case Trailing::count: {
        const QString text = text::shownNumber(m_values.openTodayCount);
        const qreal w = fixedDigitsWidth(markFont, text);
        painter.setFont(markFont);
        painter.setPen(kavoriInkSoft(scheme));
        drawFixedDigits(painter, visual(QRectF(right - w, content.top(), w, content.height())),
            Qt::AlignVCenter | Qt::AlignRight, text);
        right -= w + spacing;
        break;
    }
    case Trailing::focusBadge: {
        const qreal w = m_badgeTextWidth;
        painter.setFont(markFont);
        painter.setPen(kavoriInk(scheme));
        m_badgeDigits->paint(painter, visual(QRectF(right - w, content.top(), w, content.height())),
            Qt::AlignVCenter | Qt::AlignRight, QRegion(exposedArea()));
        right -= w + 5;
        const QRectF ring
            = visual(QRectF(right - 12 + 0.75, content.center().y() - 6 + 0.75, ringDiameter, ringDiameter));
        // A frame of the time's roll covers its cells alone: the ring beside them stays as drawn.
        if (exposed(ring.adjusted(-1, -1, 1, 1))) {
            painter.setPen(QPen(kavoriOutline(scheme), 1.5));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(ring);
            QPen arc(m_values.isBreak ? kavoriBreak(scheme) : m_values.accent, 1.5);
            arc.setCapStyle(Qt::RoundCap);
            painter.setPen(arc);
            // From the top, clockwise: Qt angles run counter-clockwise in 1/16 degrees.
            painter.drawArc(ring, 90 * 16, -qRound(m_ring->value() * 360 * 16));
        }
        right -= 12 + spacing;
        break;
    }
    case Trailing::none:
        break;
    }

    const QRectF text(content.left() + symbolFrame + spacing, content.top(),
        std::max<qreal>(0, right - content.left() - symbolFrame - spacing), content.height());
    if (!exposed(visual(text)))
        return;
    const QFont font = KavoriFont::ui(13, selected ? QFont::Medium : QFont::Normal);
    painter.setFont(font);
    painter.setPen(foreground(scheme));
    painter.drawText(visual(text), Qt::AlignVCenter | Qt::AlignLeft,
        QFontMetricsF(font).elidedText(destination::title(m_dest), Qt::ElideRight, text.width()));
}

void SidebarNavRow::changeEvent(QEvent* event)
{
    SidebarRowShell::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    setAccessibleName(destination::title(m_dest));
    update();
}

} // namespace kavori
