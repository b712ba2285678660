#include "app/notes/page/InkCanvas.h"

#include "app/notes/page/InkLayerCache.h"
#include "app/notes/page/NotePageImage.h"
#include "app/notes/page/PageAudioBadge.h"
#include "app/notes/page/PageIcons.h"
#include "app/notes/page/PageLivingCardView.h"
#include "app/notes/page/PagePalette.h"
#include "app/notes/page/PageRules.h"
#include "app/notes/page/PageTableView.h"
#include "app/notes/page/PageTextBoxView.h"
#include "app/ui/Appearance.h"
#include "app/ui/Colors.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/MotionEffect.h"
#include "app/ui/Painting.h"

#include <QAbstractTextDocumentLayout>
#include <QBackingStore>
#include <QCoreApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QThreadPool>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <mutex>
#include <utility>

namespace kavori {

namespace {

// The widest ink, in device pixels, drawn as square-capped segments: below it the caps' shape is
// under a pixel apart from round ones.
constexpr double maxSegmentedWidth = 3;

// How many device pixels one unit of the painter's coordinates spans.
double deviceScale(const QPainter& painter)
{
    return std::sqrt(std::abs(painter.deviceTransform().determinant()));
}

constexpr qreal shadowBlur = InkCanvas::shadowMargin;
constexpr qreal shadowOffsetY = 8;
// In points from the shadow's edges: every outline's corner lies within `shadowCorner` of them,
// and the page covers all between the corners down to `shadowLower` above the bottom edge.
// Between the corners each row (or column) of a side is the same all along it, so the shadow is
// put together from a small one with `shadowStraight` points of straight side between its corners.
constexpr qreal shadowCorner = shadowBlur + InkCanvas::cornerRadius;
constexpr qreal shadowLower = shadowBlur + shadowOffsetY + InkCanvas::cornerRadius;
constexpr qreal shadowStraight = 8;

// Takes the view of an object with this id from the old list, or none.
template <class View> View* takeByID(std::vector<View*>& views, QHash<View*, QString>& ids, const QString& id)
{
    for (auto it = views.begin(); it != views.end(); ++it) {
        if (ids.value(*it) == id) {
            View* found = *it;
            views.erase(it);
            return found;
        }
    }
    return nullptr;
}

} // namespace

InkCanvas::InkCanvas(NotePage page, Callbacks callbacks, QWidget* parent)
    : QWidget(parent)
    , m_callbacks(std::move(callbacks))
{
    ensurePageIcons();
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    connect(&Appearance::shared(), &Appearance::changed, this, qOverload<>(&QWidget::update));
    // The layer an interim stands in for is shown in the next frame once it is in; if its
    // drawing was given up, it is asked for again.
    connect(&InkLayerCache::shared(), &InkLayerCache::layerDrawn, this, [this] {
        if (!m_interim || m_cache.isNull())
            return;
        InkLayerCache& cache = InkLayerCache::shared();
        const bool drawn = cache.contains(m_page, m_layerSize, m_layerDpr);
        if (drawn || !cache.isDrawing(m_page, m_layerSize, m_layerDpr)) {
            // Given up: nothing left to release, the next paint asks anew.
            if (!drawn)
                m_interim = false;
            m_cache = QImage();
            // The page alone changes, not its shadow nor the ground round it.
            update(pageRect().toAlignedRect().adjusted(-1, -1, 1, 1));
            // A screen coming in shows a frame drawn as its motion began: drawn again, with the layer.
            if (MotionEffect* motion = std::exchange(m_interimMotion, nullptr); motion && motion->isPrepared())
                motion->refresh();
        }
    });
    setPage(page);
}

InkCanvas::~InkCanvas()
{
    dropInterim();
}

// Stops waiting for the layer the interim stands in for: nothing is drawn for a page no longer shown.
void InkCanvas::dropInterim()
{
    if (!m_interim)
        return;
    m_interim = false;
    m_interimMotion = nullptr;
    m_cache = QImage();
    if (QCoreApplication::instance())
        InkLayerCache::shared().release(m_page, m_layerSize, m_layerDpr);
}

// What the ink layer is drawn from; any other change leaves the layer as it is.
bool InkCanvas::sameInkLayer(const NotePage& a, const NotePage& b)
{
    return a.paper == b.paper && a.templateName == b.templateName && a.strokes == b.strokes
        && a.backgroundImageBase64 == b.backgroundImageBase64 && a.title == b.title;
}

void InkCanvas::setPage(const NotePage& page)
{
    const bool first = !m_hasPage;
    m_hasPage = true;
    if (first || !sameInkLayer(m_page, page)) {
        dropInterim();
        // Kept until the next paint, which draws only what changed on it.
        if (!m_cache.isNull()) {
            m_before = m_cache;
            m_beforePage = m_page;
        }
        m_cache = QImage();
        if (first || m_page.backgroundImageBase64 != page.backgroundImageBase64)
            m_background = page.backgroundImageBase64 ? decodeNotePageImage(*page.backgroundImageBase64) : std::nullopt;
    }
    const bool shapeChanged = m_page.widthToHeightRatio() != page.widthToHeightRatio();
    m_page = page;
    syncChildren();
    layoutChildren();
    if (shapeChanged)
        updateGeometry();
    update();
}

void InkCanvas::setCallbacks(Callbacks callbacks)
{
    m_callbacks = std::move(callbacks);
    layoutChildren();
}

void InkCanvas::setMargin(qreal margin)
{
    m_margin = margin;
    updateGeometry();
    layoutChildren();
    update();
}

void InkCanvas::setMaxPageWidth(std::optional<qreal> width)
{
    m_maxPageWidth = width;
    updateGeometry();
    layoutChildren();
    update();
}

QRectF InkCanvas::pageRect() const
{
    return pageRectFor(m_page);
}

QRectF InkCanvas::pageRectFor(const NotePage& shown) const
{
    QRectF space = QRectF(rect()).adjusted(m_margin, m_margin, -m_margin, -m_margin);
    if (m_maxPageWidth && space.width() > *m_maxPageWidth) {
        const qreal extra = space.width() - *m_maxPageWidth;
        space.adjust(extra / 2, 0, -extra / 2, 0);
    }
    QRectF page = pageRules::fittedPageRect(space, shown.widthToHeightRatio());
    // Whole points, so the cache maps pixel for pixel.
    return QRectF(std::round(page.left()), std::round(page.top()), std::floor(page.width()), std::floor(page.height()));
}

int InkCanvas::heightForWidth(int width) const
{
    qreal pageWidth = std::max<qreal>(width - 2 * m_margin, 0);
    if (m_maxPageWidth)
        pageWidth = std::min(pageWidth, *m_maxPageWidth);
    return int(std::ceil(pageWidth / m_page.widthToHeightRatio() + 2 * m_margin));
}

QSize InkCanvas::sizeHint() const
{
    const int width = int((m_maxPageWidth ? *m_maxPageWidth : 600) + 2 * m_margin);
    return { width, heightForWidth(width) };
}

void InkCanvas::drawTemplate(QPainter& painter, const NotePage& page, QSizeF size)
{
    const double w = size.width();
    const double h = size.height();
    const QColor line = pagePalette::lineColor(page.paper);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Each mark on its own, so crossing translucent lines build up.
    if (page.templateName == QLatin1String("ruled")) {
        painter.setPen(QPen(line, 1));
        for (double y : pageRules::ruledLineYs(h))
            painter.drawLine(QLineF(0, y, w, y));
        painter.setPen(QPen(pagePalette::marginLineColor(), 1));
        painter.drawLine(QLineF(pageRules::ruledMarginX, 0, pageRules::ruledMarginX, h));
    } else if (page.templateName == QLatin1String("grid")) {
        painter.setPen(QPen(line, 0.75));
        for (double x : pageRules::gridSteps(w))
            painter.drawLine(QLineF(x, 0, x, h));
        for (double y : pageRules::gridSteps(h))
            painter.drawLine(QLineF(0, y, w, y));
    } else if (page.templateName == QLatin1String("dotted")) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(line);
        const std::vector<double> xs = pageRules::gridSteps(w);
        for (double y : pageRules::gridSteps(h)) {
            for (double x : xs)
                painter.drawEllipse(QPointF(x, y), 1, 1);
        }
    }
    painter.restore();
}

void InkCanvas::drawStroke(QPainter& painter, const InkStroke& stroke, QSizeF size)
{
    if (stroke.points.size() < 2)
        return;
    const double w = size.width();
    const double h = size.height();
    QColor color = colorFromHexString(stroke.color);
    if (stroke.tool == QLatin1String("highlighter"))
        color.setAlphaF(float(pageRules::highlighterOpacity));
    const double base = w * stroke.width;
    const bool italic = stroke.nib && *stroke.nib == QLatin1String("italic");
    const double width = pageRules::polylineWidth(base);
    // An italic nib's segments are at most 1.2 × its base width.
    const double widest = italic ? pageRules::italicSegmentWidth(base, QPointF(0, 0), QPointF(1, -1)) : width;
    // Opaque ink a few pixels wide looks the same drawn as separate square-capped segments, and
    // the raster engine draws those on a fast path, several times quicker than a round-joined
    // polyline. Translucent ink keeps the round polyline (overlapping ends would darken), and so
    // does any device that is not rasterised (a PDF can be zoomed).
    const bool segments = color.alpha() == 255 && painter.paintEngine()
        && painter.paintEngine()->type() == QPaintEngine::Raster && widest * deviceScale(painter) <= maxSegmentedWidth;
    QPen pen(color);
    pen.setCapStyle(segments ? Qt::SquareCap : Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setMiterLimit(10);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (italic) {
        for (qsizetype i = 1; i < stroke.points.size(); ++i) {
            const QPointF a(w * stroke.points[i - 1].x, h * stroke.points[i - 1].y);
            const QPointF b(w * stroke.points[i].x, h * stroke.points[i].y);
            pen.setWidthF(pageRules::italicSegmentWidth(base, a, b));
            painter.setPen(pen);
            painter.drawLine(QLineF(a, b));
        }
    } else {
        QPolygonF line;
        line.reserve(qsizetype(stroke.points.size()));
        for (const InkPoint& point : stroke.points)
            line.append(QPointF(w * point.x, h * point.y));
        pen.setWidthF(width);
        painter.setPen(pen);
        if (segments) {
            QVarLengthArray<QLineF, 64> pieces;
            for (qsizetype i = 1; i < line.size(); ++i)
                pieces.append(QLineF(line[i - 1], line[i]));
            painter.drawLines(pieces.data(), int(pieces.size()));
        } else {
            painter.drawPolyline(line);
        }
    }
    painter.restore();
}

// Its points' bounds grown by its widest nib.
QRectF InkCanvas::strokeBounds(const InkStroke& stroke, QSizeF size)
{
    double left = 1, top = 1, right = 0, bottom = 0;
    for (const InkPoint& point : stroke.points) {
        left = std::min(left, point.x);
        right = std::max(right, point.x);
        top = std::min(top, point.y);
        bottom = std::max(bottom, point.y);
    }
    // Generous: an italic nib is at most 1.2 times its base, a pen's polyline a little over it.
    const double reach = size.width() * stroke.width * 2 + 2;
    return QRectF(
        QPointF(size.width() * left, size.height() * top), QPointF(size.width() * right, size.height() * bottom))
        .adjusted(-reach, -reach, reach, reach);
}

void InkCanvas::drawInkLayer(QPainter& painter, const NotePage& page, QSizeF size,
    const std::optional<QImage>& background, std::optional<QRectF> area, const std::atomic_bool* stop)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(QRectF(QPointF(0, 0), size), pagePalette::paperFill(page.paper));
    if (background && !background->isNull()) {
        const QSizeF fitted = QSizeF(background->size()).scaled(size, Qt::KeepAspectRatio);
        const QRectF target((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2, fitted.width(),
            fitted.height());
        painter.drawImage(target, *background);
    }
    // A picture that is present but unreadable still keeps the template away.
    if (!page.backgroundImageBase64)
        drawTemplate(painter, page, size);
    for (const InkStroke& stroke : page.strokes) {
        if (stop && stop->load(std::memory_order_relaxed)) {
            painter.restore();
            return;
        }
        if (!area || strokeBounds(stroke, size).intersects(*area))
            drawStroke(painter, stroke, size);
    }
    if (pageRules::showsTitle(page)) {
        painter.setFont(KavoriFont::titleLarge());
        painter.setPen(pagePalette::inkColor(page.paper));
        painter.drawText(QRectF(48, 24, std::max<qreal>(size.width() - 80, 1), size.height()),
            Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, *page.title);
    }
    painter.restore();
}

void InkCanvas::ensureCache(QSizeF size, qreal dpr, bool onScreen)
{
    // An interim serves the screen only: a picture taken of the canvas (a page turn, a
    // presentation's still) waits for the layer.
    if (!m_cache.isNull() && m_layerSize == size && qFuzzyCompare(m_layerDpr, dpr) && (!m_interim || onScreen))
        return;
    const bool hasBefore = !m_before.isNull();
    InkLayerCache& cache = InkLayerCache::shared();
    const NotePage* beforePage = hasBefore ? &m_beforePage : nullptr;
    QImage before = std::exchange(m_before, QImage());
    const InkLayerCache::Layer layer = onScreen
        ? cache.layerForScreen(m_page, size, dpr, m_background, beforePage, std::move(before))
        : cache.layer(m_page, size, dpr, m_background, beforePage, std::move(before));
    // Released after asking, so a layer on its way for the same size is waited for, not given up.
    const bool wasInterim = m_interim;
    if (wasInterim)
        cache.release(m_page, m_layerSize, m_layerDpr);
    m_cache = layer.image;
    m_interim = layer.source == InkLayerCache::Source::interim;
    // A picture taken of the canvas brought the layer in: the screen shows it too (after this
    // paint, for a screen coming in).
    if (wasInterim && !m_interim) {
        if (!onScreen)
            update();
        if (MotionEffect* motion = std::exchange(m_interimMotion, nullptr); motion && !motion->isPreparing())
            QMetaObject::invokeMethod(motion, &MotionEffect::refresh, Qt::QueuedConnection);
    }
    m_layerSize = size;
    m_layerDpr = dpr;
    m_beforePage = NotePage();
    if (layer.source == InkLayerCache::Source::drawn || layer.source == InkLayerCache::Source::changedArea)
        ++m_rasterCount;
}

void InkCanvas::setNeighbourPages(std::vector<NotePage> pages)
{
    m_neighbours = std::move(pages);
    if (isVisible() && !m_cache.isNull())
        update(); // prepared after the next paint, once this page is on screen
}

QImage InkCanvas::shadowImage(QSizeF size, qreal dpr, qreal opacity)
{
    const QSize pixels(
        int(std::ceil((size.width() + 2 * shadowBlur) * dpr)), int(std::ceil((size.height() + 2 * shadowBlur) * dpr)));
    QImage shadow(pixels, QImage::Format_ARGB32_Premultiplied);
    shadow.setDevicePixelRatio(dpr);
    shadow.fill(Qt::transparent);
    QPainter p(&shadow);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Only the edge can show: the page's opaque paper covers the rest (all but its rounded
    // corners), and filling it twelve times took much of a new page's frame at twice the scale.
    const QRect under(int(shadowBlur + cornerRadius), int(shadowBlur - shadowOffsetY + cornerRadius),
        int(std::floor(size.width() - 2 * cornerRadius)), int(std::floor(size.height() - 2 * cornerRadius)));
    if (!under.isEmpty())
        p.setClipRegion(
            QRegion(QRect(QPoint(0, 0),
                QSize(int(std::ceil(size.width() + 2 * shadowBlur)), int(std::ceil(size.height() + 2 * shadowBlur)))))
            - QRegion(under));
    // A soft edge built from widening translucent outlines, dense at the page and fading out.
    constexpr int steps = 12;
    for (int i = steps; i >= 1; --i) {
        const qreal spread = shadowBlur * i / steps;
        const qreal share = opacity * 2.2 / steps * (1 - qreal(i - 1) / steps);
        p.setBrush(QColor::fromRgbF(0, 0, 0, float(std::min<qreal>(share, 1))));
        const QRectF r(shadowBlur - spread, shadowBlur - spread, size.width() + 2 * spread, size.height() + 2 * spread);
        p.drawPath(painting::roundedRect(r, cornerRadius + spread));
    }
    return shadow;
}

namespace {

// The pieces of the small shadow every page's is put together from, alike for every page of a
// scale and opacity: drawn once for them all, ahead of the first page where it can be.
struct SharedShadow {
    std::mutex mutex;
    InkCanvas::Shadow pieces;
    bool drawing = false;
};

SharedShadow& sharedShadow()
{
    static SharedShadow shared;
    return shared;
}

bool sameShadow(const InkCanvas::Shadow& shadow, qreal dpr, qreal opacity)
{
    return !shadow.picture.isNull() && shadow.opacity == opacity && shadow.picture.devicePixelRatio() == dpr;
}

} // namespace

QSizeF InkCanvas::shadowPieceSize()
{
    return { 2 * shadowCorner - 2 * shadowBlur + shadowStraight,
        shadowCorner + shadowLower - 2 * shadowBlur + shadowStraight };
}

qreal InkCanvas::shadowOpacity()
{
    return Appearance::shared().scheme() == ColorScheme::dark ? 0.4 : 0.08;
}

InkCanvas::Shadow InkCanvas::shadowPieces(qreal dpr, qreal opacity)
{
    SharedShadow& shared = sharedShadow();
    {
        std::lock_guard lock(shared.mutex);
        if (sameShadow(shared.pieces, dpr, opacity))
            return shared.pieces;
    }
    // Not drawn ahead, or still being drawn: drawn here rather than waited for.
    Shadow drawn { shadowImage(shadowPieceSize(), dpr, opacity), opacity, true };
    std::lock_guard lock(shared.mutex);
    shared.pieces = drawn;
    return drawn;
}

void InkCanvas::prepareShadow(qreal dpr)
{
    const qreal opacity = shadowOpacity();
    SharedShadow& shared = sharedShadow();
    {
        std::lock_guard lock(shared.mutex);
        if (shared.drawing || sameShadow(shared.pieces, dpr, opacity))
            return;
        shared.drawing = true;
    }
    QThreadPool::globalInstance()->start([dpr, opacity, &shared] {
        Shadow drawn { shadowImage(shadowPieceSize(), dpr, opacity), opacity, true };
        std::lock_guard lock(shared.mutex);
        shared.pieces = std::move(drawn);
        shared.drawing = false;
    });
}

void InkCanvas::drawShadow(QPainter& painter, QRectF page, qreal dpr, qreal opacity, Shadow& kept)
{
    const QPointF origin = page.topLeft() + QPointF(-shadowBlur, -shadowBlur + shadowOffsetY);
    constexpr qreal corner = shadowCorner;
    constexpr qreal lower = shadowLower;
    const QSizeF small = shadowPieceSize();
    // The line of pixels stretched along a side is taken from the middle of its straight stretch.
    constexpr qreal line = corner + shadowStraight / 2;
    const auto whole = [](qreal v) { return v == std::round(v); };
    const bool pieced = whole(dpr) && dpr >= 1 && whole(page.width()) && whole(page.height()) && whole(origin.x())
        && whole(origin.y()) && page.width() >= small.width() && page.height() >= small.height();
    const QSizeF drawn = pieced ? small : page.size();
    if (kept.picture.isNull() || kept.pieces != pieced || kept.opacity != opacity
        || kept.picture.devicePixelRatio() != dpr
        || kept.picture.deviceIndependentSize() != drawn + QSizeF(2 * shadowBlur, 2 * shadowBlur))
        kept = pieced ? shadowPieces(dpr, opacity) : Shadow { shadowImage(drawn, dpr, opacity), opacity, false };
    const QImage& pieces = kept.picture;
    if (!pieced) {
        painter.drawImage(origin, pieces);
        return;
    }
    const qreal w = page.width() + 2 * shadowBlur;
    const qreal h = page.height() + 2 * shadowBlur;
    const qreal sw = small.width() + 2 * shadowBlur;
    const qreal sh = small.height() + 2 * shadowBlur;
    // Spans across the shadow and where each comes from in the small one, in points.
    struct Span {
        qreal from, to, sourceFrom, sourceTo;
    };
    const Span columns[3] = { { 0, corner, 0, corner }, { corner, w - corner, line, line + 1 / dpr },
        { w - corner, w, sw - corner, sw } };
    const Span rows[3]
        = { { 0, corner, 0, corner }, { corner, h - lower, line, line + 1 / dpr }, { h - lower, h, sh - lower, sh } };
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            if (r == 1 && c == 1)
                continue; // under the page: nothing shows
            const QRectF target(origin.x() + columns[c].from, origin.y() + rows[r].from,
                columns[c].to - columns[c].from, rows[r].to - rows[r].from);
            const QRectF source(columns[c].sourceFrom * dpr, rows[r].sourceFrom * dpr,
                (columns[c].sourceTo - columns[c].sourceFrom) * dpr, (rows[r].sourceTo - rows[r].sourceFrom) * dpr);
            if (!target.isEmpty())
                painter.drawImage(target, pieces, source);
        }
    }
}

void InkCanvas::paintEvent(QPaintEvent*)
{
    const QRectF page = pageRect();
    if (page.width() < 1 || page.height() < 1)
        return;
    const ColorScheme scheme = Appearance::shared().scheme();
    const qreal dpr = devicePixelRatioF();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    drawShadow(p, page, dpr, shadowOpacity(), m_shadow);
    MotionEffect* motion = motionBeingPrepared();
    ensureCache(page.size(), dpr, motion || paintsOnScreen(p));
    if (m_interim && motion)
        m_interimMotion = motion;
    if (m_interim) {
        p.save();
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(page, m_cache);
        p.restore();
    } else {
        p.drawImage(page.topLeft(), m_cache);
    }
    p.setPen(QPen(kavoriOutline(scheme), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(painting::roundedRect(page.adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius));
    // The pages likely shown next are drawn ahead now that this one is on screen (once its own
    // layer is in: they would take cores from it).
    if (m_interim)
        return;
    for (const NotePage& next : std::exchange(m_neighbours, {})) {
        const QRectF rect = pageRectFor(next);
        if (rect.width() >= 1 && rect.height() >= 1)
            InkLayerCache::shared().prepare(next, rect.size(), dpr);
    }
}

void InkCanvas::resizeEvent(QResizeEvent*)
{
    layoutChildren();
}

void InkCanvas::hideEvent(QHideEvent*)
{
    dropInterim();
}

// A screen coming in drawn into its motion's frame, which the screen shows until it settles.
MotionEffect* InkCanvas::motionBeingPrepared() const
{
    for (const QWidget* widget = this; widget; widget = widget->parentWidget()) {
        auto* motion = qobject_cast<MotionEffect*>(widget->graphicsEffect());
        if (motion && motion->isPreparing())
            return motion;
    }
    return nullptr;
}

// Painting into the window's backing store, as opposed to a picture taken of the canvas.
bool InkCanvas::paintsOnScreen(const QPainter& painter) const
{
    QBackingStore* store = backingStore();
    QPaintEngine* engine = painter.paintEngine();
    return store && engine && engine->paintDevice() == store->paintDevice();
}

void InkCanvas::syncChildren()
{
    const bool slate = pagePalette::isSlatePaper(m_page.paper);

    // Living card.
    if (m_page.live) {
        if (!m_livingCard)
            m_livingCard = new PageLivingCardView(this);
        m_livingCard->setContent(*m_page.live, m_page.title, slate);
        m_livingCard->show();
    } else if (m_livingCard) {
        m_livingCard->hide();
        m_livingCard->deleteLater();
        m_livingCard = nullptr;
    }

    // Typed text: selectable, never editable here.
    if (m_page.typedText && !m_page.typedText->isEmpty()) {
        if (!m_typedText) {
            m_typedText = new QTextEdit(this);
            m_typedText->setReadOnly(true);
            m_typedText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            m_typedText->setFrameShape(QFrame::NoFrame);
            m_typedText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            m_typedText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            m_typedText->viewport()->setAutoFillBackground(false);
            m_typedText->setStyleSheet(QStringLiteral("QTextEdit { background: transparent; }"));
            m_typedText->document()->setDocumentMargin(0);
            m_typedText->setFont(KavoriFont::bodyLarge());
        }
        if (m_typedText->toPlainText() != *m_page.typedText)
            m_typedText->setPlainText(*m_page.typedText);
        QPalette palette = m_typedText->palette();
        palette.setColor(QPalette::Text, pagePalette::inkColor(m_page.paper));
        m_typedText->setPalette(palette);
        QTextCursor cursor(m_typedText->document());
        cursor.select(QTextCursor::Document);
        QTextBlockFormat spacing;
        spacing.setLineHeight(6, QTextBlockFormat::LineDistanceHeight);
        cursor.mergeBlockFormat(spacing);
        m_typedText->show();
    } else if (m_typedText) {
        m_typedText->hide();
        m_typedText->deleteLater();
        m_typedText = nullptr;
    }

    // Text boxes and tables, kept by id so a hover, a drag or a focused cell survives a change
    // elsewhere on the page. Their contents are set by layoutChildren.
    QHash<PageTextBoxView*, QString> boxIDs;
    for (PageTextBoxView* view : m_boxViews)
        boxIDs.insert(view, view->box().id);
    std::vector<PageTextBoxView*> oldBoxes = std::move(m_boxViews);
    m_boxViews.clear();
    for (const TextBox& box : m_page.textBoxes) {
        PageTextBoxView* view = takeByID(oldBoxes, boxIDs, box.id);
        if (!view)
            view = new PageTextBoxView(this);
        view->show();
        m_boxViews.push_back(view);
    }
    for (PageTextBoxView* gone : oldBoxes) {
        gone->hide();
        gone->deleteLater();
    }

    QHash<PageTableView*, QString> tableIDs;
    for (PageTableView* view : m_tableViews)
        tableIDs.insert(view, view->table().id);
    std::vector<PageTableView*> oldTables = std::move(m_tableViews);
    m_tableViews.clear();
    for (const NoteTable& table : m_page.tables.value_or(std::vector<NoteTable>())) {
        PageTableView* view = takeByID(oldTables, tableIDs, table.id);
        if (!view) {
            view = new PageTableView(this);
            // Known before the first layout, so a later update finds it by id.
            view->setContent(table, false, 220, {});
        }
        view->show();
        m_tableViews.push_back(view);
    }
    for (PageTableView* gone : oldTables) {
        gone->hide();
        gone->deleteLater();
    }

    if (m_page.recordingFileName && !m_page.recordingFileName->isEmpty()) {
        if (!m_badge)
            m_badge = new PageAudioBadge(this);
        m_badge->setPaper(m_page.paper);
        m_badge->show();
    } else if (m_badge) {
        m_badge->hide();
        m_badge->deleteLater();
        m_badge = nullptr;
    }

    // Stacking follows the layers: card, typed text, boxes, tables, badge.
    if (m_livingCard)
        m_livingCard->raise();
    if (m_typedText)
        m_typedText->raise();
    for (PageTextBoxView* view : m_boxViews)
        view->raise();
    for (PageTableView* view : m_tableViews)
        view->raise();
    if (m_badge)
        m_badge->raise();
}

void InkCanvas::clipToPage(QWidget* child)
{
    const QRect page = pageRect().toRect();
    const QRect visible = child->geometry().intersected(page).translated(-child->pos());
    if (visible == QRect(QPoint(0, 0), child->size()))
        child->clearMask();
    else
        child->setMask(visible.isEmpty() ? QRegion(-1, -1, 1, 1) : QRegion(visible));
}

void InkCanvas::layoutChildren()
{
    const QRectF page = pageRect();
    const double w = page.width();
    const double h = page.height();
    const QPointF origin = page.topLeft();
    const bool slate = pagePalette::isSlatePaper(m_page.paper);

    if (m_livingCard) {
        const int width = int(std::max<qreal>(w - 80, 1));
        m_livingCard->setGeometry(int(origin.x() + 48), int(origin.y() + pageRules::livingCardTop(m_page)), width,
            m_livingCard->heightForWidth(width));
        clipToPage(m_livingCard);
    }
    if (m_typedText) {
        const int width = int(std::max<qreal>(w - 80, 1));
        m_typedText->document()->setTextWidth(width);
        const int height = int(std::ceil(m_typedText->document()->size().height())) + 2;
        m_typedText->setGeometry(
            int(origin.x() + 48), int(origin.y() + pageRules::typedTextTop(m_page)), width, height);
        clipToPage(m_typedText);
    }
    const QColor line = pagePalette::lineColor(m_page.paper);
    for (size_t i = 0; i < m_boxViews.size() && i < m_page.textBoxes.size(); ++i) {
        PageTextBoxView* view = m_boxViews[i];
        const TextBox& box = m_page.textBoxes[i];
        // The canvas only binds the box in front of the arguments.
        PageTextBoxView::Actions actions;
        if (m_callbacks.onEditTextBox)
            actions.onEdit = [cb = m_callbacks.onEditTextBox, box] { cb(box); };
        if (m_callbacks.onDeleteTextBox)
            actions.onDelete = [cb = m_callbacks.onDeleteTextBox, box] { cb(box); };
        if (m_callbacks.onMoveTextBox)
            actions.onMove = [cb = m_callbacks.onMoveTextBox, box](double x, double y) { cb(box, x, y); };
        view->setContent(box, slate, line, pageRules::textBoxWidth(w, box.width), QSizeF(w, h), std::move(actions));
        // A box being dragged stays under the pointer when the page changes meanwhile (a pull).
        if (!view->isDragging())
            view->move(int(std::round(origin.x() + w * box.x)), int(std::round(origin.y() + h * box.y)));
        clipToPage(view);
    }
    const std::vector<NoteTable> tables = m_page.tables.value_or(std::vector<NoteTable>());
    for (size_t i = 0; i < m_tableViews.size() && i < tables.size(); ++i) {
        PageTableView* view = m_tableViews[i];
        const NoteTable& table = tables[i];
        PageTableView::Actions actions;
        const QString id = table.id;
        if (m_callbacks.onUpdateTableCell)
            actions.onUpdateCell = [cb = m_callbacks.onUpdateTableCell, id](
                                       qint64 r, qint64 c, const QString& text) { cb(id, r, c, text); };
        if (m_callbacks.onDeleteTable)
            actions.onDelete = [cb = m_callbacks.onDeleteTable, id] { cb(id); };
        actions.onEditingChanged = m_callbacks.onTableEditingChanged;
        view->setContent(table, slate, pageRules::tableWidth(w, table.width), std::move(actions));
        view->move(int(std::round(origin.x() + w * table.x)),
            int(std::round(origin.y() + h * table.y)) - PageTableView::overhang);
        clipToPage(view);
    }
    if (m_badge) {
        const QSize size = m_badge->sizeHint();
        m_badge->setGeometry(
            int(origin.x() + 48), int(origin.y() + h - 16 - size.height()), size.width(), size.height());
        clipToPage(m_badge);
    }
}

} // namespace kavori
