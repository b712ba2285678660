#include "DigitRoll.h"

#include "Appearance.h"
#include "DigitRollClock.h"
#include "KavoriFont.h"
#include "OnScreen.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegion>
#include <QVariantAnimation>
#include <QWidget>
#include <QtMath>
#include <algorithm>
#include <utility>

namespace kavori {

namespace {
// A rolling character is clipped to its cell widened by this much, for its antialiased edges.
constexpr qreal cellMargin = 2;
} // namespace

DigitRoll::DigitRoll(QWidget* widget, std::function<void(const QRect&)> repaint)
    : QObject(widget)
    , m_widget(widget)
    , m_repaint(repaint ? std::move(repaint)
                        : std::function<void(const QRect&)>([widget](const QRect& area) { widget->update(area); }))
    , m_roll(new QVariantAnimation(this))
{
    m_roll->setStartValue(0.0);
    m_roll->setEndValue(1.0);
    m_roll->setDuration(200);
    m_roll->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_roll, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_progress = value.toReal();
        // A roll's start looks as the old text did: what changed the text repaints what it needs.
        if (m_roll->currentTime() > 0)
            repaintFrame(rollingArea());
    });
    connect(m_roll, &QVariantAnimation::finished, this, &DigitRoll::finish);
}

bool DigitRoll::isRolling() const
{
    return m_roll->state() != QAbstractAnimation::Stopped;
}

void DigitRoll::setText(const QString& text)
{
    if (text == m_text)
        return;
    const QString old = std::exchange(m_text, text);
    // Only a change in place rolls: a new length or an unseen text simply shows the new one.
    // Nor does one under an opaque sibling (the desk display over the window): its frames would
    // have that sibling draw itself again over it.
    if (old.isEmpty() || old.size() != text.size() || !onScreen::isShowing(*m_widget)
        || Appearance::shared().reduceMotion() || m_widget->visibleRegion().isEmpty()) {
        m_roll->stop();
        m_previous.clear();
        m_progress = 1;
        // What waited for a frame that will not come is drawn now.
        if (!m_withNextFrame.isNull())
            m_repaint(std::exchange(m_withNextFrame, QRect()));
        return;
    }
    m_previous = old;
    m_progress = 0;
    m_roll->stop();
    // Kept paused: the shared clock steps it, frame by frame, with every other roll.
    m_roll->start();
    m_roll->pause();
    DigitRollClock::shared().drive(m_roll);
}

void DigitRoll::repaintFrame(const QRect& cells)
{
    m_repaint(cells);
    // Apart from the cells: a ring's step away from the time (at the top of the dial) would
    // otherwise have the frame repaint all between them.
    if (const QRect also = std::exchange(m_withNextFrame, QRect()); !also.isNull())
        m_repaint(also);
}

void DigitRoll::settle()
{
    if (!isRolling())
        return;
    m_roll->stop();
    finish();
}

void DigitRoll::finish()
{
    const QRect area = rollingArea();
    m_progress = 1;
    m_previous.clear();
    repaintFrame(area);
}

void DigitRoll::repaintWithNextFrame(const QRect& area)
{
    if (isRolling())
        m_withNextFrame |= area;
    else
        m_repaint(area);
}

QRect DigitRoll::rollingArea() const
{
    if (m_cells.size() != m_text.size())
        return m_widget->rect();
    QRectF area;
    for (qsizetype i = 0; i < m_text.size(); ++i) {
        if (i < m_previous.size() && m_previous.at(i) != m_text.at(i))
            area |= m_cells[i].adjusted(-cellMargin, 0, cellMargin, 0);
    }
    return area.toAlignedRect();
}

const QPixmap& DigitRoll::glyph(const QPainter& painter, QChar c, const QSizeF& cell) const
{
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1;
    const GlyphStyle style { painter.font(), painter.pen().color(), ratio, cell };
    if (!(style == m_glyphsFor)) {
        m_glyphs.clear();
        m_glyphsFor = style;
    }
    auto it = m_glyphs.find(c);
    if (it != m_glyphs.end())
        return *it;
    const QSizeF logical(cell.width() + 2 * cellMargin, cell.height());
    QPixmap picture((logical * ratio).toSize());
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    {
        QPainter p(&picture);
        p.setRenderHints(painter.renderHints());
        p.setFont(painter.font());
        p.setPen(painter.pen());
        p.setLayoutDirection(painter.layoutDirection());
        drawFixedDigits(p, QRectF(QPointF(cellMargin, 0), cell), Qt::AlignLeft | Qt::AlignVCenter, QString(c));
    }
    return *m_glyphs.insert(c, picture);
}

const DigitRoll::Measures& DigitRoll::measures(const QFont& font) const
{
    if (m_measures.text == m_text && m_measures.font == font && m_measures.advances.size() == m_text.size())
        return m_measures;
    m_measures.font = font;
    m_measures.text = m_text;
    m_measures.width = fixedDigitsWidth(font, m_text);
    m_measures.lineHeight = QFontMetricsF(font).height();
    m_measures.advances.clear();
    m_measures.advances.reserve(m_text.size());
    for (const QChar c : m_text)
        m_measures.advances.append(fixedDigitsWidth(font, QString(c)));
    return m_measures;
}

void DigitRoll::paint(QPainter& p, const QRectF& rect, Qt::Alignment alignment, const QRegion& exposed) const
{
    if (m_text.isEmpty()) {
        if (p.device() == m_widget)
            m_cells.clear();
        return;
    }
    const QFont font = p.font();
    const Measures& measured = measures(font);
    const qreal width = measured.width;
    qreal x = rect.left();
    if (alignment & Qt::AlignHCenter)
        x = rect.center().x() - width / 2;
    else if (alignment & Qt::AlignRight)
        x = rect.right() - width;
    const qreal lineHeight = measured.lineHeight;
    const QRectF line(x, rect.center().y() - lineHeight / 2, width, lineHeight);
    const bool rolling = !m_previous.isEmpty() && m_previous.size() == m_text.size();
    // Where each character sits, for the roll's frames to repaint only those that change. Not
    // for a picture of the widget drawn elsewhere (a motion's), whose places are not the widget's.
    const bool onWidget = p.device() == m_widget;
    if (onWidget)
        m_cells.clear();
    const QList<qreal>& advances = measured.advances;
    qreal left = x;
    for (qsizetype i = 0; onWidget && i < m_text.size(); ++i) {
        m_cells.append(p.worldTransform().mapRect(QRectF(left, line.top(), advances[i], lineHeight)));
        left += advances[i];
    }
    if (!rolling) {
        drawFixedDigits(p, rect, alignment, m_text);
        return;
    }
    // Most of a line, so a rolling character leaves the line as it fades.
    const qreal travel = lineHeight * 0.7;
    const qreal shown = std::clamp(m_progress, 0.0, 1.0);
    const qreal opacity = p.opacity();
    // The characters that stay are drawn as the whole line draws them, so that what a frame
    // repaints around them matches a paint of the settled text; the rolling cells are left out.
    QRegion rollingCells;
    QList<QRectF> cells;
    cells.reserve(m_text.size());
    for (qsizetype i = 0; i < m_text.size(); ++i) {
        cells.append(QRectF(x, line.top(), advances[i], lineHeight));
        x += advances[i];
        if (m_previous.at(i) != m_text.at(i))
            rollingCells += cells.last().adjusted(-cellMargin, 0, cellMargin, 0).toAlignedRect();
    }
    const QRect around
        = line.toAlignedRect().adjusted(-qCeil(lineHeight), -qCeil(lineHeight), qCeil(lineHeight), qCeil(lineHeight));
    const QRegion staying = QRegion(around) - rollingCells;
    if (!onWidget || exposed.isEmpty() || exposed.intersects(p.worldTransform().map(staying))) {
        p.save();
        p.setClipRegion(staying, Qt::IntersectClip);
        drawFixedDigits(p, rect, alignment, m_text);
        p.restore();
    }
    for (qsizetype i = 0; i < m_text.size(); ++i) {
        const QChar now = m_text.at(i);
        if (m_previous.at(i) == now)
            continue;
        const QRectF& cell = cells[i];
        const QRectF reach = cell.adjusted(-cellMargin, 0, cellMargin, 0);
        p.save();
        p.setClipRect(reach, Qt::IntersectClip);
        p.setOpacity(opacity * (1 - shown));
        p.drawPixmap(reach.topLeft() + QPointF(0, travel * shown), glyph(p, m_previous.at(i), cell.size()));
        p.setOpacity(opacity * shown);
        p.drawPixmap(reach.topLeft() - QPointF(0, travel * (1 - shown)), glyph(p, now, cell.size()));
        p.restore();
    }
}

} // namespace kavori
