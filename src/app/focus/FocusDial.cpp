#include "FocusDial.h"

#include "FocusFormulas.h"
#include "app/ui/AnimatedValue.h"
#include "app/ui/Appearance.h"
#include "app/ui/DigitRoll.h"
#include "app/ui/KavoriAccent.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriMotion.h"
#include "app/ui/OnScreen.h"
#include "core/workspace/Workspace.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QScopedValueRollback>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace kavori {

namespace {

QRectF ringCircle(const QPointF& centre, qreal diameter)
{
    return QRectF(centre.x() - diameter / 2, centre.y() - diameter / 2, diameter, diameter);
}

void paintRingTrack(QPainter& painter, const QPointF& centre, qreal diameter, qreal lineWidth, const QColor& track)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(track, lineWidth, Qt::SolidLine, Qt::FlatCap));
    painter.drawEllipse(ringCircle(centre, diameter));
}

// The arc is drawn as pieces of this share of the circle from twelve o'clock, each a curve of its
// own, the last one cut at the arc's end: a new end reshapes only the last piece or two. (Drawn
// whole, an arc is one curve per quarter, so all of its last quarter moved by fractions of a pixel
// with each new end, and a second's step repainted up to a quarter of the ring.)
constexpr int arcPieces = timerRingPieces;

// The point of a circle `angle` radians clockwise from twelve o'clock.
QPointF onCircle(const QPointF& centre, qreal radius, double angle)
{
    return QPointF(centre.x() + radius * std::sin(angle), centre.y() - radius * std::cos(angle));
}

// The arc's pieces that reach `within` (all of them for a null rectangle), in the widths of a
// line up to `reach` on either side of the ring. The pieces left out change nothing inside it:
// each piece is a curve of its own, and where the path is cut the cap lies outside.
QPainterPath arcPath(const QPointF& centre, qreal radius, double fraction, const QRectF& within, qreal reach)
{
    const double end = std::clamp(fraction, 0.0, 1.0) * 2 * std::numbers::pi;
    const double piece = 2 * std::numbers::pi / arcPieces;
    // The whole ring (to 1/32 degree) is closed, without the caps' seam.
    const bool whole = end >= 2 * std::numbers::pi * (1 - 1.0 / (360 * 32));
    QPainterPath path;
    bool drawn = true;
    int included = 0, pieces = 0;
    for (int i = 0; i < arcPieces && i * piece < end; ++i, ++pieces) {
        const double from = i * piece, to = std::min(end, (i + 1) * piece);
        const QPointF a = onCircle(centre, radius, from), b = onCircle(centre, radius, to);
        const QRectF box = QRectF(a, b).normalized().adjusted(-reach, -reach, reach, reach);
        if (!within.isNull() && !within.intersects(box)) {
            drawn = false;
            continue;
        }
        if (!drawn || path.isEmpty())
            path.moveTo(a);
        drawn = true;
        ++included;
        // A cubic curve's handles for a circular arc: 4/3 tan(θ/4) of the radius along the tangents.
        const double handle = 4.0 / 3.0 * std::tan((to - from) / 4) * radius;
        path.cubicTo(
            a + handle * QPointF(std::cos(from), std::sin(from)), b - handle * QPointF(std::cos(to), std::sin(to)), b);
    }
    if (whole && included == pieces)
        path.closeSubpath();
    return path;
}

void paintRingArc(QPainter& painter, const QPointF& centre, qreal diameter, qreal lineWidth, double fraction,
    const QColor& arc, const QRectF& within = {})
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(arc, lineWidth, Qt::SolidLine, Qt::RoundCap));
    // Half the line, its antialiasing and a piece's bulge (a fifth of a point at 140).
    painter.drawPath(arcPath(centre, diameter / 2, fraction, within, lineWidth / 2 + 3));
}

} // namespace

void paintTimerRing(QPainter& painter, const QPointF& centre, qreal diameter, qreal lineWidth, double fraction,
    const QColor& track, const QColor& arc)
{
    paintRingTrack(painter, centre, diameter, lineWidth, track);
    paintRingArc(painter, centre, diameter, lineWidth, fraction, arc);
}

namespace {
constexpr qreal dialSize = 320;
constexpr qreal knobRadius = 140;
constexpr qreal ringDiameter = 280;

QFont dialTimeFont()
{
    QFont f = KavoriFont::ui(60, QFont::DemiBold);
    f.setLetterSpacing(QFont::AbsoluteSpacing, -2);
    return f;
}
} // namespace

FocusDial::FocusDial(Workspace& workspace, QWidget* parent)
    : QWidget(parent)
    , m_workspace(workspace)
    , m_timeFont(dialTimeFont())
    , m_subtitleFont(KavoriFont::ui(13.5, QFont::Normal))
    , m_hintFont(KavoriFont::ui(11, QFont::Normal))
    , m_timeHeight(QFontMetricsF(m_timeFont).height())
    , m_subtitleHeight(QFontMetricsF(m_subtitleFont).height())
    , m_hintHeight(QFontMetricsF(m_hintFont).height())
    , m_ticks(dialTicks(152, 155, 160))
    , m_knobScale(new AnimatedValue(1, this))
    , m_arc(new AnimatedValue(0, this))
    , m_time(nullptr)
{
    setFixedSize(sizeHint());
    setMouseTracking(true);
    // The dial paints the screen's paper under itself and is opaque: its repaint each second
    // stops at the dial instead of repainting every container behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    const auto label = [this] { setAccessibleName(tr("Focus timer %1").arg(m_workspace.formattedRemaining())); };
    connect(&workspace, &Workspace::remainingSecondsChanged, this, label);
    label();
    connect(m_knobScale, &AnimatedValue::valueChanged, this, [this] {
        if (onScreen::isShowing(*this))
            update(knobArea(shownFraction()).toAlignedRect());
    });
    m_arc->setImmediately(fraction());
    m_arcSecond = workspace.remainingSeconds();
    m_arcMinutes = workspace.data().focusMinutes;
    connect(m_arc, &AnimatedValue::valueChanged, this, &FocusDial::arcMoved);
    // The time's frames repaint its rolling digits alone.
    m_time = new DigitRoll(this, [this](const QRect& area) {
        if (onScreen::isShowing(*this))
            update(area);
    });
    m_time->setText(workspace.formattedRemaining());
    // Nothing is drawn for a minimised window; the window repaints whole when it is restored.
    const auto repaint = [this] {
        if (onScreen::isShowing(*this))
            update();
    };
    for (auto signal : { &Workspace::runningChanged, &Workspace::midSessionChanged, &Workspace::isBreakChanged,
             &Workspace::dataChanged }) {
        connect(&workspace, signal, this, &FocusDial::syncArc);
        connect(&workspace, signal, this, [this] {
            // A phase change or a new length shows the time at once.
            m_time->setText(m_workspace.formattedRemaining());
        });
        connect(&workspace, signal, this, repaint);
    }
    connect(&workspace, &Workspace::remainingSecondsChanged, this, &FocusDial::secondChanged);
    connect(&Appearance::shared(), &Appearance::changed, this, qOverload<>(&QWidget::update));
}

bool FocusDial::secondTicks(double from, double to)
{
    return std::abs(to - from) * std::numbers::pi * ringDiameter >= 1.0;
}

double FocusDial::fraction() const
{
    const bool underway = m_workspace.running() || m_workspace.midSession();
    return focus::ringFraction(underway, m_workspace.progressFraction(), m_workspace.data().focusMinutes);
}

QPointF FocusDial::arcEnd(double share) const
{
    const double a = std::clamp(share, 0.0, 1.0) * 2 * std::numbers::pi;
    return QPointF((width() - dialSize) / 2 + dialSize / 2 + 140 * std::sin(a),
        (height() - dialSize) / 2 + dialSize / 2 - 140 * std::cos(a));
}

double FocusDial::shownFraction() const
{
    return std::clamp(m_arc->value(), 0.0, 1.0);
}

void FocusDial::syncArc()
{
    const double target = fraction();
    const qint64 second = m_workspace.remainingSeconds();
    const qint64 minutes = m_workspace.data().focusMinutes;
    const bool newSecond = std::exchange(m_arcSecond, second) != second;
    const bool newLength = std::exchange(m_arcMinutes, minutes) != minutes;
    if (target == m_arc->target())
        return;
    // Nothing moves for a window nobody sees: it shows the arc where it is when it is back.
    const bool showing = onScreen::isShowing(*this);
    const bool reduce = Appearance::shared().reduceMotion();
    // A change at once is repainted by what made it (see arcMoved()).
    const QScopedValueRollback atOnce(m_arcAtOnce, true);
    if (showing && m_workspace.running() && newSecond && secondTicks(m_arc->value(), target))
        m_arc->animateTo(target, KavoriMotion::tick(), reduce);
    else if (showing && !m_workspace.running() && newLength)
        m_arc->animateTo(target, KavoriMotion::press(), reduce);
    else
        m_arc->setImmediately(target);
}

QRectF FocusDial::arcChange(double from, double to) const
{
    // A new end reshapes the piece of the arc it ends in (see arcPieces), the piece the old end
    // was in and those between, and the caps at the ends; each piece lies in the box of its ends
    // but for its bulge, a fifth of a point. Half the 10-point line, a pixel of antialiasing and
    // the bulge around them.
    const double low = std::clamp(std::min(from, to), 0.0, 1.0), high = std::clamp(std::max(from, to), 0.0, 1.0);
    QPolygonF ends { arcEnd(low), arcEnd(high) };
    for (int i = int(std::floor(low * arcPieces)); i < arcPieces && double(i) / arcPieces < high; ++i)
        ends << arcEnd(double(i) / arcPieces);
    // The start's cap, where a whole ring closes.
    if (high >= 1)
        ends << arcEnd(0);
    return ends.boundingRect().adjusted(-8, -8, 8, 8);
}

QRectF FocusDial::knobArea(double share) const
{
    // The knob's 8-point radius at its pressed 1.25 scale, its shadow and antialiasing.
    const QPointF c = arcEnd(share);
    return QRectF(c.x() - 14, c.y() - 14, 28, 28);
}

QPointF FocusDial::knobCentre() const
{
    return arcEnd(shownFraction());
}

void FocusDial::arcMoved()
{
    // A change at once is repainted by what made it (a new phase, a second); frames of a motion
    // repaint where the arc's end and the knob riding on it were drawn and are now.
    if (m_arcAtOnce || !onScreen::isShowing(*this))
        return;
    const double now = shownFraction();
    if (m_paintedFraction < 0) {
        update();
        return;
    }
    // A second's tick moves the end a few pixels over sixty frames: a frame that would move it
    // by less than a quarter of a device pixel waits for the next, but the last frame is drawn.
    const QPointF from = arcEnd(m_paintedFraction), to = arcEnd(now);
    if (std::hypot(to.x() - from.x(), to.y() - from.y()) * devicePixelRatioF() < 0.25
        && m_arc->value() != m_arc->target())
        return;
    QRectF area = arcChange(m_paintedFraction, now);
    if (m_paintedIdle || timerPhase(m_workspace) == TimerPhase::idleFocus)
        area |= knobArea(m_paintedFraction) | knobArea(now);
    update(area.toAlignedRect());
}

QRect FocusDial::timeBand() const
{
    const bool idle = timerPhase(m_workspace) == TimerPhase::idleFocus;
    const QRectF time = column(idle).time.translated((width() - dialSize) / 2, (height() - dialSize) / 2);
    return QRect(0, qFloor(time.top()) - 1, width(), qCeil(time.height()) + 2);
}

void FocusDial::secondChanged()
{
    m_time->setText(m_workspace.formattedRemaining());
    syncArc();
    // Nothing is drawn for a minimised window; the window repaints whole when it is restored.
    if (!onScreen::isShowing(*this))
        return;
    const bool arcMoving = m_arc->isAnimating();
    const bool timeRolling = m_time->isRolling();
    // Their own frames repaint what moves.
    if (arcMoving && timeRolling)
        return;
    const double now = shownFraction();
    const bool idle = timerPhase(m_workspace) == TimerPhase::idleFocus;
    const QPointF from = arcEnd(m_paintedFraction), to = arcEnd(now);
    // A longer step or another phase repaints the whole dial.
    if (m_paintedFraction < 0 || idle != m_paintedIdle || idle
        || (!arcMoving && std::hypot(to.x() - from.x(), to.y() - from.y()) >= 4)) {
        update();
        return;
    }
    // With the time's line, as one rectangle: a clip of several would have the face blended in
    // bands on the painting threads instead of copied.
    QRect area;
    if (!arcMoving)
        area = arcChange(m_paintedFraction, now).toAlignedRect();
    // A rolling time draws the arc's step with its first frame, in the same window update.
    if (timeRolling) {
        m_time->repaintWithNextFrame(area);
        return;
    }
    update(area | timeBand());
}

QPointF FocusDial::dialPoint(const QPointF& p) const
{
    return p - QPointF((width() - dialSize) / 2, (height() - dialSize) / 2);
}

QRectF FocusDial::knobRect() const
{
    const double a = shownFraction() * 2 * std::numbers::pi;
    const QPointF c(dialSize / 2 + knobRadius * std::sin(a), dialSize / 2 - knobRadius * std::cos(a));
    return QRectF(c.x() - 8, c.y() - 8, 16, 16);
}

bool FocusDial::reachesRing(const QRect& area) const
{
    // Half the 10-point line and its antialiasing either side of the ring.
    const QPointF c((width() - dialSize) / 2 + dialSize / 2, (height() - dialSize) / 2 + dialSize / 2);
    const QRectF r(area);
    const qreal nearX = std::clamp(c.x(), r.left(), r.right()), nearY = std::clamp(c.y(), r.top(), r.bottom());
    const qreal farX = std::max(std::abs(r.left() - c.x()), std::abs(r.right() - c.x()));
    const qreal farY = std::max(std::abs(r.top() - c.y()), std::abs(r.bottom() - c.y()));
    const qreal nearest = std::hypot(nearX - c.x(), nearY - c.y()), farthest = std::hypot(farX, farY);
    return nearest <= ringDiameter / 2 + 7 && farthest >= ringDiameter / 2 - 7;
}

void FocusDial::paintEvent(QPaintEvent* event)
{
    const Appearance& appearance = Appearance::shared();
    const ColorScheme scheme = appearance.scheme();
    const KavoriAccent accentCase = accent::resolve(m_workspace.data().accentName);
    const QColor accentColor = accent::color(accentCase, scheme);
    const bool idle = timerPhase(m_workspace) == TimerPhase::idleFocus;
    const QColor ringColor = m_workspace.isBreak() ? kavoriBreak(scheme) : accentColor;

    QPainter p(this);
    const QPixmap& paper
        = face(scheme, focus::statusSubtitle(m_workspace.running(), m_workspace.midSession(), m_workspace.isBreak()),
            idle ? tr("Drag to set") : QString());
    // Copied rectangle by rectangle: clipped to several at once (a roll's cells and the arc's end),
    // the picture would be blended line by line, split over the painting threads.
    const QRegion& area = event->region();
    for (const QRect& part : area) {
        if (area.rectCount() > 1) {
            p.save();
            p.setClipRect(part);
        }
        p.drawPixmap(0, 0, paper);
        if (area.rectCount() > 1)
            p.restore();
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.translate((width() - dialSize) / 2, (height() - dialSize) / 2);
    const QPointF centre(dialSize / 2, dialSize / 2);
    m_paintedIdle = idle;
    // A frame of the time's roll covers its cells inside the ring alone: the arc there stays as
    // drawn, and so does what the last paint drew of it.
    if (reachesRing(event->rect())) {
        m_paintedFraction = shownFraction();
        // Only the pieces of the arc the paint covers are laid out and drawn.
        paintRingArc(p, centre, ringDiameter, 10, m_paintedFraction, ringColor,
            p.worldTransform().inverted().mapRect(QRectF(event->rect())));
    }

    if (idle) {
        const QRectF knob = knobRect();
        const qreal scale = appearance.reduceMotion() ? 1.0 : m_knobScale->value();
        p.save();
        p.translate(knob.center());
        p.scale(scale, scale);
        const QRectF local(-8, -8, 16, 16);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, qRound(0.15 * 255 * 0.5)));
        p.drawEllipse(local.translated(0, 1).adjusted(-1.5, -1.5, 1.5, 1.5));
        p.setBrush(kavoriSurface(scheme));
        p.setPen(QPen(accentColor, 3));
        p.drawEllipse(local.adjusted(1.5, 1.5, -1.5, -1.5));
        p.restore();
    }

    // The time; the phase and the hint under it are on the face.
    p.setFont(m_timeFont);
    p.setPen(kavoriInk(scheme));
    m_time->paint(p, column(idle).time, Qt::AlignHCenter | Qt::AlignVCenter, event->region());
}

FocusDial::Column FocusDial::column(bool idle) const
{
    qreal total = m_timeHeight + 6 + m_subtitleHeight;
    if (idle)
        total += 6 + m_hintHeight;
    Column c;
    qreal y = dialSize / 2 - total / 2;
    c.time = QRectF(0, y, dialSize, m_timeHeight);
    y += m_timeHeight + 6;
    c.subtitle = QRectF(0, y, dialSize, m_subtitleHeight);
    y += m_subtitleHeight + 6;
    c.hint = QRectF(0, y, dialSize, m_hintHeight);
    return c;
}

const QPixmap& FocusDial::face(ColorScheme scheme, const QString& subtitle, const QString& hint)
{
    const qreal dpr = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * dpr).toSize();
    if (!m_face.isNull() && m_face.size() == pixels && m_face.devicePixelRatio() == dpr && m_faceScheme == scheme
        && m_faceSubtitle == subtitle && m_faceHint == hint)
        return m_face;
    // Drawn as the dial itself drew them, from the widget's corner, so every pixel is the same.
    // The lines of text sit inside the ring, clear of the arc and the knob drawn over the face.
    m_face = QPixmap(pixels);
    m_face.setDevicePixelRatio(dpr);
    m_faceScheme = scheme;
    m_faceSubtitle = subtitle;
    m_faceHint = hint;
    QPainter p(&m_face);
    p.fillRect(rect(), kavoriPaper(scheme));
    p.setRenderHint(QPainter::Antialiasing);
    p.translate((width() - dialSize) / 2, (height() - dialSize) / 2);
    const QPointF centre(dialSize / 2, dialSize / 2);
    KavoriDialTicks::paintTicks(p, centre, m_ticks, scheme);
    paintRingTrack(p, centre, 280, 10, kavoriOutline(scheme));
    const Column lines = column(!hint.isEmpty());
    p.setFont(m_subtitleFont);
    p.setPen(kavoriInkSoft(scheme));
    p.drawText(lines.subtitle, Qt::AlignCenter, subtitle);
    if (!hint.isEmpty()) {
        p.setFont(m_hintFont);
        p.setPen(withOpacity(kavoriInkSoft(scheme), 0.6));
        p.drawText(lines.hint, Qt::AlignCenter, hint);
    }
    return m_face;
}

void FocusDial::mousePressEvent(QMouseEvent* event)
{
    // Only the inscribed circle takes the drag.
    const QPointF d = dialPoint(event->position()) - QPointF(dialSize / 2, dialSize / 2);
    m_pressInside = std::hypot(d.x(), d.y()) <= dialSize / 2 && event->button() == Qt::LeftButton;
    m_dragRecognised = false;
    m_pressPoint = event->position();
    event->setAccepted(m_pressInside);
}

void FocusDial::mouseMoveEvent(QMouseEvent* event)
{
    const bool overKnob = timerPhase(m_workspace) == TimerPhase::idleFocus
        && knobRect().adjusted(-4, -4, 4, 4).contains(dialPoint(event->position()));
    if (overKnob != m_knobHovering) {
        m_knobHovering = overKnob;
        if (!m_isDraggingRing)
            m_knobScale->animateTo(overKnob ? 1.15 : 1.0, KavoriMotion::hover(), Appearance::shared().reduceMotion());
    }
    if (!m_pressInside || !(event->buttons() & Qt::LeftButton))
        return;
    if (!m_dragRecognised) {
        const QPointF moved = event->position() - m_pressPoint;
        if (std::hypot(moved.x(), moved.y()) < 6)
            return;
        m_dragRecognised = true;
    }
    dragChanged(dialPoint(event->position()));
}

void FocusDial::dragChanged(const QPointF& location)
{
    if (m_workspace.running() || m_workspace.midSession() || m_workspace.isBreak())
        return;
    if (!m_isDraggingRing) {
        m_isDraggingRing = true;
        m_knobScale->animateTo(1.25, KavoriMotion::press(), Appearance::shared().reduceMotion());
    }
    const qint64 minutes = focus::dialMinutes(location, QPointF(dialSize / 2, dialSize / 2));
    if (m_lastSnappedMinutes != minutes) {
        m_lastSnappedMinutes = minutes;
        ++m_snapCount;
    }
    m_workspace.setFocusPreset(minutes);
}

void FocusDial::mouseReleaseEvent(QMouseEvent*)
{
    m_pressInside = false;
    m_dragRecognised = false;
    endDrag();
}

void FocusDial::endDrag()
{
    m_isDraggingRing = false;
    m_lastSnappedMinutes.reset();
    m_knobScale->animateTo(m_knobHovering ? 1.15 : 1.0, KavoriMotion::press(), Appearance::shared().reduceMotion());
}

void FocusDial::leaveEvent(QEvent*)
{
    if (m_knobHovering) {
        m_knobHovering = false;
        if (!m_isDraggingRing)
            m_knobScale->animateTo(1.0, KavoriMotion::hover(), Appearance::shared().reduceMotion());
    }
}

} // namespace kavori
