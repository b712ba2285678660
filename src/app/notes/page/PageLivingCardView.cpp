/*
 * Paints a stored focus record as a card: badge and date, an optional title, the minutes with goal
 * and percentage, and a progress bar. setContent() works out the figures and title once through
 * pageRules and keeps them for painting. heightForWidth() and paintEvent() step down the same rows
 * with the same fonts and gaps, so a row changed in one has to change in the other.
 */
#include "app/notes/page/PageLivingCardView.h"

#include "app/notes/page/PagePalette.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriIcons.h"
#include "app/ui/Painting.h"
#include "core/kit/Digits.h"

#include <QPainter>
#include <cmath>

namespace kavori {

namespace {

constexpr qreal padding = 16;
constexpr qreal spacing = 12;
constexpr qreal barHeight = 6;

QFont badgeFont()
{
    QFont f = KavoriFont::ui(10.5, QFont::DemiBold);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    return f;
}

QFont dateFont()
{
    return KavoriFont::ui(11.5, QFont::Medium);
}

QFont minutesFont()
{
    return KavoriFont::ui(26, QFont::Bold);
}

QFont goalFont()
{
    return KavoriFont::ui(13, QFont::Medium);
}

QFont percentFont()
{
    return KavoriFont::ui(12.5, QFont::DemiBold);
}

qreal badgeHeight()
{
    return QFontMetricsF(badgeFont()).height() + 8;
}

} // namespace

PageLivingCardView::PageLivingCardView(QWidget* parent)
    : QWidget(parent)
{
}

void PageLivingCardView::setContent(const NoteLive& live, const std::optional<QString>& pageTitle, bool slatePaper)
{
    m_live = live;
    m_slate = slatePaper;
    m_figures = pageRules::livingFigures(live);
    m_title = pageRules::livingCardTitle(live, pageTitle);
    // New content can add, drop or rewrap the title, so the height is worked out again for the
    // current width. Before the widget has a width, wrapping would give a uselessly tall card.
    if (width() > 0)
        resize(width(), heightForWidth(width()));
    update();
}

// Without a title the result is 62 plus badgeHeight() and the minutes line: 16 and 12 around the
// badge, then 12, the bar's 6 and 16 below the numbers.
int PageLivingCardView::heightForWidth(int width) const
{
    qreal h = padding + badgeHeight() + spacing;
    if (m_title) {
        const QFontMetricsF fm(KavoriFont::titleMedium());
        // The floor of 1 covers cards no wider than their two paddings, and 1e6 leaves the height
        // open, so the title wraps over as many lines as it needs.
        const QRectF r
            = fm.boundingRect(QRectF(0, 0, std::max<qreal>(width - 2 * padding, 1), 1e6), Qt::TextWordWrap, *m_title);
        h += r.height() + spacing;
    }
    h += QFontMetricsF(minutesFont()).height() + spacing + barHeight + padding;
    return int(std::ceil(h));
}

void PageLivingCardView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = pagePalette::objectInk(m_slate);
    const QColor soft = pagePalette::livingSoft(m_slate);
    const QColor accent = pagePalette::objectAccent(m_slate);

    // Keeps the outline, 1 wide and centred on its path, within the widget.
    const QRectF card = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QPainterPath shape = painting::roundedRect(card, 12);
    p.fillPath(shape, pagePalette::livingCardFill(m_slate));
    p.strokePath(shape, QPen(pagePalette::livingBorder(m_slate), 1));

    const qreal inner = width() - 2 * padding;
    qreal y = padding;

    // Kind badge and date.
    const QFont bf = badgeFont();
    const QFontMetricsF bfm(bf);
    const qreal symbol = 11;
    const qreal labelWidth = bfm.horizontalAdvance(m_figures.badgeLabel);
    // The same 9, 11 and 5 place the symbol and label below. A label 60 wide makes a badge of 9 +
    // 11 + 5 + 60 + 9 = 94.
    const QRectF badge(padding, y, 9 + symbol + 5 + labelWidth + 9, badgeHeight());
    p.fillPath(painting::capsule(badge), pagePalette::livingBadgeFill(m_slate));
    icons::paint(
        p, QRectF(badge.left() + 9, badge.center().y() - symbol / 2, symbol, symbol), m_figures.badgeSymbol, accent);
    p.setFont(bf);
    p.setPen(accent);
    p.drawText(QRectF(badge.left() + 9 + symbol + 5, badge.top(), labelWidth + 2, badge.height()),
        Qt::AlignLeft | Qt::AlignVCenter, m_figures.badgeLabel);
    // The date shares the badge's row, so a missing or empty one moves nothing below it.
    if (m_live.date && !m_live.date->isEmpty()) {
        p.setFont(dateFont());
        p.setPen(soft);
        drawFixedDigits(p, QRectF(padding, y, inner, badge.height()), Qt::AlignRight | Qt::AlignVCenter, *m_live.date);
    }
    y += badge.height() + spacing;

    if (m_title) {
        p.setFont(KavoriFont::titleMedium());
        p.setPen(ink);
        // Measured with the font, width and wrapping that heightForWidth() uses, so the rows below
        // land where the widget's height expects them.
        const QRectF r = QFontMetricsF(p.font()).boundingRect(QRectF(0, 0, inner, 1e6), Qt::TextWordWrap, *m_title);
        p.drawText(QRectF(padding, y, inner, r.height()), Qt::TextWordWrap | Qt::AlignLeft, *m_title);
        y += r.height() + spacing;
    }

    // Numbers on one baseline.
    const QFontMetricsF mfm(minutesFont());
    // Each text gets a rectangle that begins its own ascent above this line and is aligned to the
    // top. With ascents of 25 and 12, the smaller text starts 13 lower and both stand on the same
    // line.
    const qreal baseline = y + mfm.ascent();
    const QString minutes = tr("%1 min").arg(text::shownNumber(m_figures.minutes));
    const QString goal = tr("of %1 min goal").arg(text::shownNumber(m_figures.goal));
    p.setFont(minutesFont());
    p.setPen(ink);
    const qreal mw = fixedDigitsWidth(minutesFont(), minutes);
    drawFixedDigits(
        p, QRectF(padding, baseline - mfm.ascent(), mw, mfm.height()), Qt::AlignLeft | Qt::AlignTop, minutes);
    const QFontMetricsF gfm(goalFont());
    p.setFont(goalFont());
    p.setPen(soft);
    const qreal gw = fixedDigitsWidth(goalFont(), goal);
    drawFixedDigits(
        p, QRectF(padding + mw + 8, baseline - gfm.ascent(), gw, gfm.height()), Qt::AlignLeft | Qt::AlignTop, goal);
    const QFontMetricsF pfm(percentFont());
    p.setFont(percentFont());
    p.setPen(accent);
    drawFixedDigits(p, QRectF(padding, baseline - pfm.ascent(), inner, pfm.height()), Qt::AlignRight | Qt::AlignTop,
        m_figures.percentText);
    y += mfm.height() + spacing;

    const QRectF track(padding, y, inner, barHeight);
    p.fillPath(painting::capsule(track), pagePalette::livingTrack(m_slate));
    // At zero minutes the fill is still 6 wide, as much as barHeight, and shows as a dot.
    const QRectF fill(padding, y, pageRules::progressFillWidth(m_figures.ratio, inner), barHeight);
    p.fillPath(painting::capsule(fill), accent);
}

} // namespace kavori
