#include "PillSegments.h"

#include "AnimatedValue.h"
#include "Appearance.h"
#include "KavoriAccent.h"
#include "KavoriFont.h"
#include "Painting.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace kavori {
namespace {

constexpr qreal rowPadding = 4;
constexpr qreal spacing = 2;
constexpr qreal segmentPaddingH = 14;
constexpr qreal segmentPaddingV = 7;
constexpr qreal dividerHeight = 16;
constexpr qreal dividerPadding = 4;
// Room around a label's line for ink beyond its advance and the font's height.
constexpr qreal labelInkMargin = 4;

QRectF lerp(const QRectF& a, const QRectF& b, qreal t)
{
    const auto mix = [t](qreal x, qreal y) { return x + (y - x) * t; };
    return QRectF(mix(a.x(), b.x()), mix(a.y(), b.y()), mix(a.width(), b.width()), mix(a.height(), b.height()));
}

} // namespace

PillGeometry layoutPillSegments(const std::vector<QSizeF>& labelSizes, std::optional<int> splitAfter, qreal maxWidth)
{
    PillGeometry g;
    const int count = int(labelSizes.size());
    const bool divided = splitAfter && *splitAfter >= 0 && *splitAfter < count;
    qreal rowHeight = divided ? dividerHeight : 0;
    for (const QSizeF& s : labelSizes)
        rowHeight = std::max(rowHeight, s.height() + 2 * segmentPaddingV);
    const auto segmentWidth = [&](int i) { return labelSizes[size_t(i)].width() + 2 * segmentPaddingH; };
    const auto dividerWidth = spacing + 2 * dividerPadding + 1;

    // The one-row width, and whether the rows break at the divider first.
    qreal oneRow = 2 * rowPadding;
    for (int i = 0; i < count; ++i)
        oneRow += segmentWidth(i) + (i > 0 ? spacing : 0) + (divided && *splitAfter == i ? dividerWidth : 0);
    const bool wraps = oneRow > maxWidth + 0.01;
    const qreal right = maxWidth - rowPadding;

    qreal x = rowPadding;
    qreal top = rowPadding;
    qreal widest = 0;
    bool rowStart = true;
    for (int i = 0; i < count; ++i) {
        const qreal w = segmentWidth(i);
        if (!rowStart && wraps && x + spacing + w > right) {
            widest = std::max(widest, x);
            x = rowPadding;
            top += rowHeight + spacing;
            ++g.rows;
            rowStart = true;
        }
        if (!rowStart)
            x += spacing;
        const qreal h = labelSizes[size_t(i)].height() + 2 * segmentPaddingV;
        g.segments.emplace_back(x, top + (rowHeight - h) / 2, w, h);
        x += w;
        rowStart = false;
        if (divided && *splitAfter == i && i + 1 < count) {
            if (wraps) {
                // The groups go on separate rows; the break stands for the divider.
                widest = std::max(widest, x);
                x = rowPadding;
                top += rowHeight + spacing;
                ++g.rows;
                rowStart = true;
            } else {
                x += spacing + dividerPadding;
                g.divider = QRectF(x, top + (rowHeight - dividerHeight) / 2, 1, dividerHeight);
                x += 1 + dividerPadding;
            }
        } else if (divided && *splitAfter == i) {
            x += spacing + dividerPadding;
            g.divider = QRectF(x, top + (rowHeight - dividerHeight) / 2, 1, dividerHeight);
            x += 1 + dividerPadding;
        }
    }
    widest = std::max(widest, x);
    g.track = QRectF(0, 0, widest + rowPadding, top + rowHeight + rowPadding);
    return g;
}

PillSegments::PillSegments(QWidget* parent)
    : QWidget(parent)
    , m_pillProgress(new AnimatedValue(1, this))
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(m_pillProgress, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
    connect(&Appearance::shared(), &Appearance::changed, this, qOverload<>(&QWidget::update));
}

void PillSegments::setOptions(const QStringList& labels, std::optional<int> splitAfter)
{
    m_labels = labels;
    m_measured.clear();
    m_splitAfter = splitAfter;
    m_hovered = -1;
    m_pillProgress->setImmediately(1);
    updateGeometry();
    update();
}

QFont PillSegments::segmentFont(bool selected) const
{
    return KavoriFont::ui(13.5, selected ? QFont::DemiBold : QFont::Medium);
}

PillGeometry PillSegments::geometryFor(qreal maxWidth) const
{
    // Measured in the selected weight so a segment keeps its width when it becomes selected.
    // Asked on every paint and layout pass: the labels are measured once.
    if (m_measured.size() != size_t(m_labels.size())) {
        const QFontMetricsF fm(segmentFont(true));
        for (const QString& label : m_labels)
            m_measured.emplace_back(std::ceil(fm.horizontalAdvance(label)), std::ceil(fm.height()));
    }
    PillGeometry g = layoutPillSegments(m_measured, m_splitAfter, maxWidth);
    // Right to left the first segment leads on the right.
    if (layoutDirection() == Qt::RightToLeft) {
        const qreal w = g.track.width();
        for (QRectF& r : g.segments)
            r.moveLeft(w - r.right());
        if (g.divider)
            g.divider->moveLeft(w - g.divider->right());
    }
    return g;
}

PillGeometry PillSegments::geometry() const
{
    return geometryFor(m_wrapping ? qreal(width()) : 1e9);
}

void PillSegments::setWrapping(bool wrapping)
{
    if (wrapping == m_wrapping)
        return;
    m_wrapping = wrapping;
    setSizePolicy(wrapping ? QSizePolicy::Preferred : QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (wrapping) {
        QSizePolicy policy = sizePolicy();
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }
    updateGeometry();
    update();
}

QSize PillSegments::sizeHint() const
{
    return geometryFor(1e9).track.size().toSize();
}

QSize PillSegments::minimumSizeHint() const
{
    if (!m_wrapping)
        return sizeHint();
    // As narrow as the widest segment in a row of its own.
    qreal widest = 0;
    for (const QRectF& r : geometryFor(1).segments)
        widest = std::max(widest, r.width());
    return { int(std::ceil(widest + 2 * rowPadding)), sizeHint().height() };
}

int PillSegments::heightForWidth(int width) const
{
    return int(std::ceil(geometryFor(qreal(width)).track.height()));
}

void PillSegments::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A new width may wrap the rows differently: the pill jumps there instead of gliding, and a
    // glide under way stops rather than drawing the same bar until its time is up.
    m_pillFrom = QRectF();
    m_pillProgress->setImmediately(1);
    if (m_wrapping)
        updateGeometry();
}

QRectF PillSegments::pillRect() const
{
    const PillGeometry g = geometry();
    if (m_selected < 0 || m_selected >= int(g.segments.size()))
        return {};
    const QRectF target = g.segments[size_t(m_selected)];
    if (m_pillFrom.isNull())
        return target;
    return lerp(m_pillFrom, target, m_pillProgress->value());
}

void PillSegments::setSelectedIndex(int index)
{
    if (index < 0 || index >= m_labels.size())
        index = -1;
    if (index == m_selected)
        return;
    // The pill glides from where it is drawn now; with nothing selected before, it just appears.
    m_pillFrom = pillRect();
    m_selected = index;
    m_pillProgress->setImmediately(0);
    // With nowhere to glide from, every frame would draw the bar the same: it is not animated.
    m_pillProgress->animateTo(1, KavoriMotion::quick(), Appearance::shared().reduceMotion() || m_pillFrom.isNull());
    update();
    Q_EMIT selectedIndexChanged(index);
}

void PillSegments::choose(int index)
{
    if (index < 0 || index >= m_labels.size())
        return;
    setSelectedIndex(index);
    Q_EMIT activated(index);
}

int PillSegments::segmentAt(const QPointF& pos) const
{
    const PillGeometry g = geometry();
    for (size_t i = 0; i < g.segments.size(); ++i)
        if (painting::capsule(g.segments[i]).contains(pos))
            return int(i);
    return -1;
}

void PillSegments::paintEvent(QPaintEvent*)
{
    const ColorScheme scheme = Appearance::shared().scheme();
    const PillGeometry g = geometry();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);

    // One row is a capsule; wrapped rows share a rounded rectangle with the same corners.
    const qreal radius = g.rows > 1 ? (g.segments.empty() ? 0 : g.segments.front().height() / 2 + rowPadding) : 0;
    const auto trackPath
        = [&](const QRectF& r) { return g.rows > 1 ? painting::roundedRect(r, radius) : painting::capsule(r); };
    p.fillPath(trackPath(g.track), kavoriContainerHigh(scheme));
    p.setPen(QPen(kavoriOutline(scheme), 1));
    p.drawPath(trackPath(g.track.adjusted(0.5, 0.5, -0.5, -0.5)));

    const QRectF pill = pillRect();
    if (!pill.isEmpty())
        p.fillPath(painting::capsule(pill), kavoriContainerRaised(scheme));
    if (g.divider)
        p.fillRect(*g.divider, kavoriOutline(scheme));

    // A label stands on one opaque colour (the track's, or the pill's once it has reached it) and
    // is copied from a picture drawn onto that colour; one the pill is gliding under, or too near
    // an edge, the divider or the pill, is drawn in place.
    const bool gliding = !pill.isEmpty() && m_selected >= 0 && m_selected < int(g.segments.size())
        && pill != g.segments[size_t(m_selected)];
    const QPainterPath trackInside = trackPath(g.track.adjusted(2, 2, -2, -2));
    const QPainterPath pillInside
        = pill.isEmpty() ? QPainterPath() : painting::capsule(pill.adjusted(1.5, 1.5, -1.5, -1.5));
    for (int i = 0; i < int(g.segments.size()); ++i) {
        const bool selected = i == m_selected;
        const QRectF segment = g.segments[size_t(i)];
        p.setFont(segmentFont(selected));
        p.setPen(selected || i == m_hovered ? kavoriInk(scheme) : kavoriInkSoft(scheme));
        // The label's line with room for ink beyond its advance and height.
        const qreal inH = segmentPaddingH - labelInkMargin;
        const qreal inV = segmentPaddingV - labelInkMargin;
        const QRectF area = segment.adjusted(inH, inV, -inH, -inV);
        const QRectF near = area.adjusted(-2, -2, 2, 2);
        std::optional<QColor> ground;
        if (!gliding && selected && pillInside.contains(area))
            ground = kavoriContainerRaised(scheme);
        else if (!gliding && !selected && trackInside.contains(area) && !near.intersects(pill)
            && !(g.divider && near.intersects(*g.divider)))
            ground = kavoriContainerHigh(scheme);
        if (ground)
            painting::paintTextOnGround(p, area, segment, Qt::AlignCenter | Qt::TextSingleLine, m_labels[i], *ground);
        else
            p.drawText(segment, Qt::AlignCenter | Qt::TextSingleLine, m_labels[i]);
    }
    if (hasFocus() && !pill.isEmpty()) {
        p.setPen(QPen(withOpacity(kavoriInkSoft(scheme), 0.6), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(painting::capsule(pill.adjusted(0.6, 0.6, -0.6, -0.6)));
    }
}

void PillSegments::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton ? segmentAt(event->position()) : -1;
    event->accept();
}

void PillSegments::mouseReleaseEvent(QMouseEvent* event)
{
    const int index = segmentAt(event->position());
    if (event->button() == Qt::LeftButton && index >= 0 && index == m_pressed)
        choose(index);
    m_pressed = -1;
}

void PillSegments::mouseMoveEvent(QMouseEvent* event)
{
    const int index = segmentAt(event->position());
    if (index != m_hovered) {
        m_hovered = index;
        update();
    }
}

void PillSegments::leaveEvent(QEvent*)
{
    if (m_hovered != -1) {
        m_hovered = -1;
        update();
    }
}

void PillSegments::keyPressEvent(QKeyEvent* event)
{
    const int count = int(m_labels.size());
    if (count == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    int next = -1;
    switch (event->key()) {
    case Qt::Key_Left:
        next = rtl ? m_selected + 1 : m_selected - 1;
        break;
    case Qt::Key_Right:
        next = rtl ? m_selected - 1 : m_selected + 1;
        break;
    case Qt::Key_Home:
        next = 0;
        break;
    case Qt::Key_End:
        next = count - 1;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    if (m_selected < 0 && (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right))
        next = 0;
    choose(std::clamp(next, 0, count - 1));
}

} // namespace kavori
