/*
 * Draws a small capsule holding a waveform symbol and a fixed label, coloured by the page's paper.
 * sizeHint() and paintEvent() share labelFont(), symbolSide and the gaps of 9, 5 and 9, so a gap
 * changed in one has to change in the other or the label no longer fits.
 */
#include "app/notes/page/PageAudioBadge.h"

#include "app/notes/page/PageIcons.h"
#include "app/notes/page/PagePalette.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriIcons.h"
#include "app/ui/Painting.h"

#include <QPainter>
#include <cmath>

namespace kavori {

namespace {
constexpr qreal symbolSide = 11;
QFont labelFont()
{
    return KavoriFont::ui(10.5, QFont::Medium);
}
} // namespace

PageAudioBadge::PageAudioBadge(QWidget* parent)
    : QWidget(parent)
{
    // Done here so that the waveform symbol is registered before the first paint looks it up.
    ensurePageIcons();
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PageAudioBadge::setPaper(const QString& paper)
{
    m_paper = paper;
    update();
}

QString PageAudioBadge::text() const
{
    return tr("Lecture audio attached");
}

QSize PageAudioBadge::sizeHint() const
{
    const QFontMetricsF fm(labelFont());
    return { int(std::ceil(9 + symbolSide + 5 + fm.horizontalAdvance(text()) + 9)),
        int(std::ceil(std::max(fm.height(), symbolSide) + 8)) };
}

void PageAudioBadge::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Half of the 0.75 outline falls outside its path; insetting by 0.375 keeps the stroke inside
    // the widget.
    const QRectF r = QRectF(rect()).adjusted(0.375, 0.375, -0.375, -0.375);
    const QPainterPath shape = painting::capsule(r);
    p.fillPath(shape, pagePalette::audioBadgeFill(m_paper));
    p.strokePath(shape, QPen(pagePalette::audioBadgeOutline(m_paper), 0.75));
    const QColor accent = pagePalette::accentColor(m_paper);
    icons::paint(p, QRectF(9, (height() - symbolSide) / 2, symbolSide, symbolSide), QStringLiteral("waveform"), accent);
    p.setFont(labelFont());
    p.setPen(accent);
    p.drawText(QRectF(9 + symbolSide + 5, 0, width(), height()), Qt::AlignLeft | Qt::AlignVCenter, text());
}

} // namespace kavori
