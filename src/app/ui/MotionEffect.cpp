#include "MotionEffect.h"

#include "Appearance.h"
#include "OnScreen.h"
#include "Painting.h"
#include "PictureMemory.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace kavori {

MotionEffect::MotionEffect(QObject* parent)
    : QGraphicsDropShadowEffect(parent)
{
    setBlurRadius(0);
    setOffset(0, 0);
    connect(this, &QGraphicsDropShadowEffect::blurRadiusChanged, this, &MotionEffect::updateEnabled);
    connect(this, &QGraphicsDropShadowEffect::offsetChanged, this, &MotionEffect::updateEnabled);
    // A picture taken in the old theme would show until the motion settles.
    connect(&Appearance::shared(), &Appearance::changed, this, &MotionEffect::refresh);
    updateEnabled();
}

void MotionEffect::refresh()
{
    const bool prepared = isPrepared();
    if (!prepared && m_frame.pixmap.isNull())
        return;
    m_prepared = {};
    m_frame = {};
    if (prepared)
        prepare();
    update();
}

void MotionEffect::setTravel(qreal scale, QPointF origin, QPointF shift)
{
    m_travelScale = scale;
    m_origin = origin;
    m_travelShift = shift;
    updateBoundingRect();
}

void MotionEffect::setState(qreal opacity, qreal scale, QPointF shift)
{
    opacity = std::clamp(opacity, 0.0, 1.0);
    if (opacity == m_opacity && scale == m_scale && shift == m_shift)
        return;
    const bool wasMoving = !isAtRest();
    // On its own ground, what of the widget shows before and after the step is all that changes.
    const std::optional<QRegion> shownBefore = wasMoving ? shownContent() : std::nullopt;
    const std::optional<QRegion> restContent = m_content;
    m_restedQuietly = false;
    m_opacity = opacity;
    m_scale = scale;
    m_shift = shift;
    // What shows of it now is drawn by the next frame.
    if (m_opacity * 255 >= 0.5)
        m_drawnAsGone = false;
    // At rest or out of sight the widget draws live again; the pixmap goes.
    if (isAtRest() || m_opacity <= 0) {
        m_frame = {};
        m_prepared = {};
        m_content.reset();
    }
    auto* widget = qobject_cast<QWidget*>(parent());
    const bool quiet = wasMoving && isAtRest() && m_quietRest && m_drawnAsRest;
    QWidget* holder = widget ? widget->parentWidget() : nullptr;
    // Switched off, an effect has Qt repaint all of the widget's parent: not where the screen
    // shows the widget as at rest already.
    onScreen::withRepaintsHeld(quiet ? holder : nullptr, [this] { updateEnabled(); });
    if (wasMoving && isAtRest()) {
        // While it moved, the widget reached the screen only as a picture, and drawing that
        // picture left Qt taking its children as drawn. Now that it draws live, every part of it
        // is drawn again, or the screen keeps what showed there before the widget came in: at
        // once, unless its owner gives it back a part a frame (a whole card at once is the
        // slowest frame of its entrance). On its own ground, the parts that differ from it and
        // what was repainted of it meanwhile; the rest shows the ground already.
        m_drawnAsRest = false;
        m_restedQuietly = quiet;
        const QRegion owed = std::exchange(m_owed, {});
        m_asked = {};
        if (!widget || quiet)
            return;
        if (shownBefore && restContent)
            redrawLive(widget, owed + *shownBefore + *restContent);
        else
            redrawLive(widget, widget->rect());
        return;
    }
    if (m_quietRest && isAtRest())
        return;
    if (!wasMoving) {
        // A new motion: what was repainted before it is not owed.
        m_owed = {};
        m_asked = {};
    }
    const std::optional<QRegion> shownAfter = shownContent();
    if (shownBefore && shownAfter && holder && !holder->graphicsEffect() && widget->isVisible()) {
        // The holder is asked rather than the widget: Qt widens an update of a widget under an
        // effect to the bounding rectangle of what was asked.
        const QRegion changed = *shownBefore + *shownAfter;
        m_asked += changed;
        holder->update(changed.translated(widget->pos()));
        return;
    }
    if (widget)
        m_asked += widget->rect();
    update();
}

void MotionEffect::setGround(std::function<QColor()> ground)
{
    m_ground = std::move(ground);
    m_content.reset();
    auto* widget = qobject_cast<QWidget*>(parent());
    if (m_ground && widget && widget->parentWidget())
        widget->parentWidget()->installEventFilter(this);
    if (m_ground && isPrepared())
        findContent();
}

bool MotionEffect::eventFilter(QObject* watched, QEvent* event)
{
    // What the holder repaints of the widget beyond what this effect asked (a child of the widget
    // changed while it moved) showed only as the picture: it is drawn live again at rest.
    auto* widget = qobject_cast<QWidget*>(parent());
    if (event->type() == QEvent::Paint && widget && watched == widget->parentWidget() && !isAtRest()) {
        const QRegion painted = static_cast<QPaintEvent*>(event)->region() & widget->geometry();
        m_owed += painted.translated(-widget->pos()) - m_asked;
        m_asked = {};
    }
    return QGraphicsDropShadowEffect::eventFilter(watched, event);
}

std::optional<QRegion> MotionEffect::shownContent() const
{
    if (!m_ground)
        return std::nullopt;
    if (m_opacity <= 0)
        return QRegion();
    const auto* widget = qobject_cast<const QWidget*>(parent());
    if (!widget || !m_content || isAtRest() || !isPrepared() || m_prepared.size != widget->size()
        || m_prepared.devicePixelRatio != widget->devicePixelRatioF() || widget->graphicsEffect() != this)
        return std::nullopt;
    const QRectF source(QPointF(0, 0), QSizeF(widget->size()));
    const QRectF drawn(m_prepared.origin, QSizeF(m_prepared.pixmap.deviceIndependentSize()));
    const QTransform placed = drawnTransformFor(source, drawn, m_prepared.devicePixelRatio);
    // A pixel of the picture reaches its neighbours when it is resampled. Where an opaque child
    // lies, nothing under the widget is drawn: the picture is, as without a ground.
    QRegion shown = m_opaqueInside;
    for (const QRect& part : *m_content)
        shown += placed.mapRect(QRectF(part)).toAlignedRect().adjusted(-1, -1, 1, 1);
    return shown;
}

namespace {

// The parts of a widget's children that Qt takes as covering what lies under them.
QRegion opaqueChildren(const QWidget* widget)
{
    QRegion opaque;
    for (const QObject* child : widget->children()) {
        const auto* w = qobject_cast<const QWidget*>(child);
        if (!w || w->isWindow() || !w->isVisible())
            continue;
        if (w->testAttribute(Qt::WA_OpaquePaintEvent) || w->testAttribute(Qt::WA_PaintOnScreen)
            || w->autoFillBackground())
            opaque += w->geometry();
        else
            opaque += opaqueChildren(w).translated(w->pos());
    }
    return opaque & widget->rect();
}

} // namespace

void MotionEffect::findContent()
{
    m_content.reset();
    const auto* widget = qobject_cast<const QWidget*>(parent());
    if (!m_ground || m_prepared.pixmap.isNull() || !widget)
        return;
    m_opaqueInside = opaqueChildren(widget);
    const QImage picture = m_prepared.pixmap.toImage();
    if (picture.format() != QImage::Format_ARGB32_Premultiplied && picture.format() != QImage::Format_RGB32
        && picture.format() != QImage::Format_ARGB32)
        return;
    const QRgb ground = m_ground().rgba() | 0xff000000;
    // Tiles of the picture, a band of rows at a time: a tile with any pixel off the ground is
    // content. Its runs in a band make the region; a band that repeats the one above extends it.
    constexpr int tileWidth = 32;
    constexpr int bandHeight = 16;
    const int width = picture.width();
    const int columns = (width + tileWidth - 1) / tileWidth;
    const std::vector<QRgb> groundRow(static_cast<size_t>(tileWidth), ground);
    std::vector<char> offGround(static_cast<size_t>(columns));
    std::vector<std::pair<int, int>> runs;
    std::vector<std::pair<int, int>> runsAbove;
    std::vector<QRect> rects;
    std::vector<size_t> rectsAbove;
    // Where more than half the picture stands off the ground (a page covering most of the
    // screen), clipping each frame to those parts costs more than the paper it leaves out saves:
    // the picture is then drawn whole, as without a ground.
    const int rows = (picture.height() + bandHeight - 1) / bandHeight;
    const qint64 mostTiles = qint64(columns) * rows / 2;
    qint64 tilesOff = 0;
    for (int top = 0; top < picture.height(); top += bandHeight) {
        const int bottom = std::min(picture.height(), top + bandHeight);
        std::fill(offGround.begin(), offGround.end(), 0);
        for (int y = top; y < bottom; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            for (int c = 0; c < columns; ++c) {
                if (offGround[size_t(c)])
                    continue;
                const int x = c * tileWidth;
                const size_t bytes = size_t(std::min(tileWidth, width - x)) * sizeof(QRgb);
                offGround[size_t(c)] = std::memcmp(row + x, groundRow.data(), bytes) != 0;
            }
        }
        tilesOff += std::count(offGround.begin(), offGround.end(), char(1));
        if (tilesOff > mostTiles)
            return;
        runs.clear();
        for (int c = 0; c < columns;) {
            if (!offGround[size_t(c)]) {
                ++c;
                continue;
            }
            const int first = c;
            while (c < columns && offGround[size_t(c)])
                ++c;
            runs.emplace_back(first * tileWidth, std::min(width, c * tileWidth));
        }
        if (!runs.empty() && runs == runsAbove) {
            for (const size_t i : rectsAbove)
                rects[i].setBottom(bottom - 1);
            continue;
        }
        rectsAbove.clear();
        for (const auto& [left, right] : runs) {
            rectsAbove.push_back(rects.size());
            rects.emplace_back(QPoint(left, top), QPoint(right - 1, bottom - 1));
        }
        runsAbove = runs;
    }
    const qreal dpr = m_prepared.devicePixelRatio;
    QRegion content;
    for (const QRect& r : rects)
        content += QRectF(m_prepared.origin + QPointF(r.topLeft()) / dpr, QSizeF(r.size()) / dpr).toAlignedRect();
    m_content = content + m_opaqueInside;
}

void MotionEffect::redrawLive(QWidget* widget, const QRegion& area)
{
    const QRegion over = area & widget->rect();
    if (over.isEmpty())
        return;
    // Under an effect Qt widens an update to the bounding rectangle of what was asked: each part
    // is asked alone there.
    if (widget->graphicsEffect()) {
        for (const QRect& part : over)
            widget->update(part);
    } else {
        widget->update(over);
    }
    for (QObject* child : widget->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && !w->isWindow() && w->isVisible() && over.intersects(w->geometry()))
            redrawLive(w, over.translated(-w->pos()));
    }
}

void MotionEffect::setCardShape(qreal radius)
{
    m_cardRadius = radius;
    m_frame = {};
    m_prepared = {};
    updateBoundingRect();
    update();
}

void MotionEffect::takeLookOf(const MotionEffect& other)
{
    setColor(other.color());
    setBlurRadius(other.blurRadius());
    setOffset(other.offset());
    m_clipToSource = other.m_clipToSource;
    m_quietRest = other.m_quietRest;
    if (other.m_ground)
        setGround(other.m_ground);
    setTravel(other.m_travelScale, other.m_origin, other.m_travelShift);
    if (other.hasCardShape())
        setCardShape(other.m_cardRadius);
    updateEnabled();
}

CardShadow::Style MotionEffect::cardStyle() const
{
    return { m_cardRadius, blurRadius(), color(), offset() };
}

void MotionEffect::prepare()
{
    auto* widget = qobject_cast<QWidget*>(parent());
    // A shadow blurred from the widget's picture is left to the first frame: drawn from outside
    // a paint, it would be cut to the widget's own rectangle.
    if (!widget || widget->graphicsEffect() != this || (hasShadow() && !hasCardShape()))
        return;
    const qreal dpr = widget->devicePixelRatioF();
    const QRectF source(QPointF(0, 0), QSizeF(widget->size()));
    const bool fits = !m_prepared.pixmap.isNull() && m_prepared.size == widget->size()
        && m_prepared.devicePixelRatio == dpr && m_prepared.style == cardStyle();
    if (fits && !m_prepared.stale)
        return;
    drawPrepared(widget, [this, widget](QPainter& p) {
        // The widget itself, through this effect (see draw()).
        m_preparing = true;
        widget->render(&p, QPoint(0, 0), QRegion(), QWidget::DrawChildren);
        m_preparing = false;
    });
}

bool MotionEffect::prepareFrom(QImage shown)
{
    auto* widget = qobject_cast<QWidget*>(parent());
    if (!widget || widget->graphicsEffect() != this || !hasCardShape() || shown.isNull())
        return false;
    const qreal dpr = widget->devicePixelRatioF();
    if (shown.devicePixelRatio() != dpr
        || shown.size() != QSize(qRound(widget->width() * dpr), qRound(widget->height() * dpr)))
        return false;
    drawPrepared(widget, [this, &shown, dpr](QPainter& p) {
        const QRectF card(QPointF(0, 0), QSizeF(shown.deviceIndependentSize()));
        // Inside the corners' squares the card's pixels are copied as they are; in the corners,
        // where the screen shows what lies under the card around them, each pixel is kept by as
        // much of it as the card covers. Done per corner: cutting the whole picture costs
        // more than copying it.
        const int side = std::min({ int(std::ceil(m_cardRadius + 1)), int(card.width()) / 2, int(card.height()) / 2 });
        const QRectF middle = card.adjusted(side, 0, -side, 0);
        p.save();
        p.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRectF& band : { middle, QRectF(0, side, side, card.height() - 2 * side),
                 QRectF(card.width() - side, side, side, card.height() - 2 * side) })
            p.drawImage(band, shown, QRectF(band.topLeft() * dpr, band.size() * dpr));
        p.restore();
        const QPainterPath shape = painting::roundedRect(card, m_cardRadius);
        for (const QPointF& at : { QPointF(0, 0), QPointF(card.width() - side, 0), QPointF(0, card.height() - side),
                 QPointF(card.width() - side, card.height() - side) }) {
            const QRectF square(at, QSizeF(side, side));
            // With room for the cut's transparency: the window's own pixels may have none.
            QImage corner = shown.copy(QRectF(at * dpr, square.size() * dpr).toRect())
                                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            corner.setDevicePixelRatio(dpr);
            {
                QPainter c(&corner);
                c.setRenderHint(QPainter::Antialiasing);
                c.setCompositionMode(QPainter::CompositionMode_Clear);
                c.translate(-at);
                QPainterPath outside;
                outside.addRect(square);
                outside.addPath(shape);
                outside.setFillRule(Qt::OddEvenFill);
                c.fillPath(outside, Qt::black);
            }
            p.drawImage(at, corner);
        }
    });
    return true;
}

bool MotionEffect::adopt(const QPixmap& picture)
{
    auto* widget = qobject_cast<QWidget*>(parent());
    if (!widget || hasShadow() || hasCardShape() || picture.isNull())
        return false;
    const qreal dpr = widget->devicePixelRatioF();
    if (picture.devicePixelRatio() != dpr
        || picture.size() != QSize(qRound(widget->width() * dpr), qRound(widget->height() * dpr)))
        return false;
    m_prepared = { picture, QPointF(0, 0), dpr, widget->size(), cardStyle() };
    findContent();
    return true;
}

void MotionEffect::drawPrepared(QWidget* widget, const std::function<void(QPainter&)>& body)
{
    const qreal dpr = widget->devicePixelRatioF();
    const QRectF source(QPointF(0, 0), QSizeF(widget->size()));
    const bool fits = !m_prepared.pixmap.isNull() && m_prepared.size == widget->size()
        && m_prepared.devicePixelRatio == dpr && m_prepared.style == cardStyle();
    const QRect area = QGraphicsDropShadowEffect::boundingRectFor(source)
                           .united(hasCardShape() ? CardShadow::boundingRect(source, cardStyle()) : source)
                           .toAlignedRect();
    // A drawing of the same size is drawn over in its own memory; a new one takes memory that
    // earlier pictures used.
    QPixmap pixmap;
    if (fits) {
        pixmap = std::exchange(m_prepared.pixmap, {});
    } else {
        QImage memory = PictureMemory::shared().image(area.size() * dpr);
        pixmap = memory.isNull() ? QPixmap(area.size() * dpr) : QPixmap::fromImage(std::move(memory));
    }
    Prepared frame { std::move(pixmap), area.topLeft(), dpr, widget->size(), cardStyle() };
    frame.pixmap.setDevicePixelRatio(dpr);
    frame.pixmap.fill(Qt::transparent);
    {
        QPainter p(&frame.pixmap);
        p.translate(-area.topLeft());
        if (hasShadow())
            CardShadow::paint(p, source, cardStyle(), dpr);
        body(p);
    }
    m_prepared = std::move(frame);
    findContent();
}

bool MotionEffect::isAtRest() const
{
    return m_opacity >= 1 && m_scale == 1 && m_shift.isNull();
}

bool MotionEffect::looksAtRest() const
{
    const auto* widget = qobject_cast<const QWidget*>(parent());
    if (!widget || m_opacity * 255 <= 254)
        return false;
    const QRectF source(QPointF(0, 0), QSizeF(widget->size()));
    const QRectF drawn = isPrepared() ? QRectF(m_prepared.origin, QSizeF(m_prepared.pixmap.deviceIndependentSize()))
                                      : QGraphicsDropShadowEffect::boundingRectFor(source);
    return drawnTransformFor(source, drawn, widget->devicePixelRatioF()).isIdentity();
}

bool MotionEffect::hasShadow() const
{
    return blurRadius() > 0 || !offset().isNull();
}

void MotionEffect::updateEnabled()
{
    setEnabled(!isAtRest() || hasShadow());
}

QTransform MotionEffect::drawnTransformFor(const QRectF& rect, const QRectF& drawn, qreal dpr) const
{
    // Once the motion moves no corner of what is drawn by half a device pixel, it is placed
    // unscaled on whole device pixels: a plain copy instead of a resampling of every pixel, and
    // no pixel that shows differs by more than the rounding of a sub-pixel scale.
    const QPointF anchor(rect.left() + m_origin.x() * rect.width(), rect.top() + m_origin.y() * rect.height());
    const qreal reach = std::max({ std::abs(drawn.left() - anchor.x()), std::abs(drawn.right() - anchor.x()),
        std::abs(drawn.top() - anchor.y()), std::abs(drawn.bottom() - anchor.y()) });
    if (std::abs(1 - m_scale) * reach * dpr >= 0.5)
        return transformFor(rect, m_scale, m_shift);
    return QTransform::fromTranslate(std::round(m_shift.x() * dpr) / dpr, std::round(m_shift.y() * dpr) / dpr);
}

QTransform MotionEffect::transformFor(const QRectF& rect, qreal scale, QPointF shift) const
{
    const QPointF anchor(rect.left() + m_origin.x() * rect.width(), rect.top() + m_origin.y() * rect.height());
    QTransform t;
    t.translate(anchor.x() + shift.x(), anchor.y() + shift.y());
    t.scale(scale, scale);
    t.translate(-anchor.x(), -anchor.y());
    return t;
}

QRectF MotionEffect::boundingRectFor(const QRectF& rect) const
{
    // At rest, what changes inside an opaque card leaves its shadow as it was: a part of it (a
    // caret, a row, a band given back under an overlay) repaints that part alone, not the reach
    // of the shadow around it. The whole card (shown, hidden, moved) still takes its shadow.
    if (hasCardShape() && isAtRest()) {
        const auto* widget = qobject_cast<const QWidget*>(parent());
        const QRectF whole = widget ? QRectF(widget->rect()) : QRectF();
        if (!whole.isEmpty() && rect != whole && whole.contains(rect))
            return rect;
    }
    QRectF still = QGraphicsDropShadowEffect::boundingRectFor(rect);
    if (hasCardShape())
        still = still.united(CardShadow::boundingRect(rect, cardStyle()));
    // Everything between rest and the far end of the travel, with room for a spring's overshoot.
    const QRectF far = transformFor(rect, m_travelScale, m_travelShift).mapRect(still);
    const QRectF now = transformFor(rect, m_scale, m_shift).mapRect(still);
    return still.united(far).united(now).adjusted(-2, -2, 2, 2);
}

void MotionEffect::prepareFrame(QPainter* painter, const QRectF& source)
{
    const QTransform world = painter->worldTransform();
    const qreal dpr = painter->device()->devicePixelRatio();
    if (!m_frame.pixmap.isNull() && m_frame.world == world && m_frame.devicePixelRatio == dpr
        && m_frame.size == source.size() && m_frame.blurRadius == blurRadius() && m_frame.color == color()
        && m_frame.offset == offset())
        return;
    Frame frame { {}, {}, world, dpr, source.size(), blurRadius(), color(), offset() };
    if (!hasShadow()) {
        frame.pixmap = sourcePixmap(Qt::DeviceCoordinates, &frame.origin, QGraphicsEffect::NoPad);
    } else if (hasCardShape()) {
        const QRectF card = world.mapRect(source);
        const QRect area = CardShadow::boundingRect(card, cardStyle()).toAlignedRect();
        QPoint at;
        const QPixmap body = sourcePixmap(Qt::DeviceCoordinates, &at, QGraphicsEffect::NoPad);
        frame.pixmap = QPixmap(area.size() * dpr);
        frame.pixmap.setDevicePixelRatio(dpr);
        frame.pixmap.fill(Qt::transparent);
        QPainter p(&frame.pixmap);
        p.translate(-area.topLeft());
        CardShadow::paint(p, card, cardStyle(), dpr);
        p.drawPixmap(at, body);
        frame.origin = area.topLeft();
    } else {
        // The shadow's drawing resets the world transform and keeps the view transform: the view
        // moves the device area the shadow covers onto the pixmap's origin.
        const QRect area = world.mapRect(QGraphicsDropShadowEffect::boundingRectFor(source)).toAlignedRect();
        frame.pixmap = QPixmap(area.size() * dpr);
        frame.pixmap.setDevicePixelRatio(dpr);
        frame.pixmap.fill(Qt::transparent);
        QPainter p(&frame.pixmap);
        p.setRenderHints(painter->renderHints());
        p.setWindow(area);
        p.setViewport(QRect(QPoint(0, 0), area.size()));
        QGraphicsDropShadowEffect::draw(&p);
        frame.origin = area.topLeft();
    }
    m_frame = std::move(frame);
}

void MotionEffect::drawAtRest(QPainter* painter)
{
    if (!hasCardShape() || !hasShadow()) {
        QGraphicsDropShadowEffect::draw(painter);
        return;
    }
    // Only what is to be repainted of the card is drawn, over its shadow's pieces.
    CardShadow::paint(
        *painter, sourceBoundingRect(Qt::LogicalCoordinates), cardStyle(), painter->device()->devicePixelRatio());
    const auto* widget = qobject_cast<const QWidget*>(parent());
    if (!widget || !hasEffectInside(*widget)) {
        drawSource(painter);
        return;
    }
    // A child with an effect of its own (a list fading in inside the card) opens a painter of its
    // own on the device: drawn straight onto the device this paint holds, that painter could not
    // begin. The card is drawn apart, on a picture of its own, and copied.
    QPoint at;
    const QPixmap body = sourcePixmap(Qt::DeviceCoordinates, &at, QGraphicsEffect::NoPad);
    const QTransform world = painter->worldTransform();
    painter->setWorldTransform(QTransform());
    painter->drawPixmap(at, body);
    painter->setWorldTransform(world);
}

bool MotionEffect::hasEffectInside(const QWidget& widget)
{
    const QList<QWidget*> inside = widget.findChildren<QWidget*>();
    return std::any_of(inside.begin(), inside.end(), [&widget](const QWidget* child) {
        const QGraphicsEffect* effect = child->graphicsEffect();
        return effect && effect->isEnabled() && !child->isWindow() && child->isVisibleTo(&widget);
    });
}

void MotionEffect::draw(QPainter* painter)
{
    // A painter Qt could not begin on the device has nothing to draw on.
    if (!painter->isActive())
        return;
    if (m_preparing) {
        drawSource(painter);
        return;
    }
    if (isAtRest()) {
        m_drawnAsGone = false;
        drawAtRest(painter);
        return;
    }
    m_drawnAsRest = false;
    // Under half a colour step of it reaches the screen.
    m_drawnAsGone = m_opacity * 255 < 0.5;
    if (m_opacity <= 0)
        return;
    const QRectF source = sourceBoundingRect(Qt::LogicalCoordinates);
    const qreal dpr = painter->device()->devicePixelRatio();
    if (isPrepared() && m_prepared.size == source.size().toSize() && m_prepared.devicePixelRatio == dpr
        && m_prepared.style == cardStyle()) {
        // Drawn before the motion started, in the widget's own coordinates.
        painter->save();
        if (m_clipToSource)
            painter->setClipRect(source, Qt::IntersectClip);
        // On its own ground, only the parts that differ from it: the rest of the picture is the
        // ground again, and what lies outside those parts is repainted only when they leave it.
        if (const std::optional<QRegion> shown = shownContent())
            painter->setClipRegion(*shown, Qt::IntersectClip);
        painter->setOpacity(painter->opacity() * m_opacity);
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        const QRectF drawn(m_prepared.origin, QSizeF(m_prepared.pixmap.deviceIndependentSize()));
        const QTransform placed = drawnTransformFor(source, drawn, dpr);
        m_drawnAsRest = placed.isIdentity() && m_opacity * 255 > 254;
        painter->setTransform(placed, true);
        painter->drawPixmap(m_prepared.origin, m_prepared.pixmap);
        painter->restore();
        return;
    }
    prepareFrame(painter, source);
    const QTransform world = painter->worldTransform();
    // The motion in device coordinates, where the frame is drawn unscaled.
    const QRectF drawn
        = world.inverted().mapRect(QRectF(m_frame.origin, QSizeF(m_frame.pixmap.deviceIndependentSize())));
    const QTransform motion = world.inverted() * drawnTransformFor(source, drawn, dpr) * world;
    painter->save();
    if (m_clipToSource)
        painter->setClipRect(source, Qt::IntersectClip);
    painter->setOpacity(painter->opacity() * m_opacity);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setWorldTransform(motion);
    painter->drawPixmap(m_frame.origin, m_frame.pixmap);
    painter->restore();
}

} // namespace kavori
