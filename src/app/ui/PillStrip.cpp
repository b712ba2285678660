#include "PillStrip.h"

#include "KavoriButton.h"
#include "PillSegments.h"

#include <QApplication>
#include <QEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>
#include <optional>

namespace kavori {

namespace {

// Room kept beside the selected segment when it is brought into view: the track's own padding
// and a little of its neighbour, so it does not sit flush against the cut edge.
constexpr int inViewMargin = 8;
// The narrowest the strip gets in a crowded row.
constexpr int narrowest = 80;
// An end arrow and its gap to the control.
constexpr int arrowSize = 22;
constexpr int arrowRoom = arrowSize + 2;

} // namespace

PillStrip::PillStrip(PillSegments* segments, QWidget* parent)
    : QScrollArea(parent)
    , m_segments(segments)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(false);
    setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    // The control inside takes the keyboard; the strip itself is no Tab stop.
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    setWidget(segments);
    // The scroll area fills what it holds; the track's rounded ends stand on the screen behind.
    segments->setAutoFillBackground(false);
    segments->installEventFilter(this);
    horizontalScrollBar()->setSingleStep(20);
    connect(segments, &PillSegments::selectedIndexChanged, this, &PillStrip::keepSelectedInView);
    m_left = KavoriButton::icon(QStringLiteral("chevron.left"), arrowSize, 11, this);
    m_right = KavoriButton::icon(QStringLiteral("chevron.right"), arrowSize, 11, this);
    for (QAbstractButton* arrow : { m_left, m_right }) {
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->hide();
    }
    connect(m_left, &QAbstractButton::clicked, this, [this] { reveal(-1); });
    connect(m_right, &QAbstractButton::clicked, this, [this] { reveal(1); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &PillStrip::updateArrows);
    connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, &PillStrip::updateArrows);
    fitContent();
}

QRect PillStrip::visibleArea() const
{
    return viewport()->rect().translated(-m_segments->pos()) & m_segments->rect();
}

void PillStrip::keepSelectedInView()
{
    const int selected = m_segments->selectedIndex();
    const PillGeometry g = m_segments->geometry();
    if (selected < 0 || selected >= int(g.segments.size()))
        return;
    bringIntoView(g.segments[size_t(selected)].toAlignedRect());
}

void PillStrip::reveal(int side)
{
    const QRect shown = visibleArea();
    const std::vector<QRectF> segments = m_segments->geometry().segments;
    std::optional<QRect> next;
    for (const QRectF& segment : segments) {
        const QRect r = segment.toAlignedRect();
        const bool cut = side < 0 ? r.left() < shown.left() : r.right() > shown.right();
        // The cut segment nearest the edge on that side.
        if (cut && (!next || (side < 0 ? r.left() > next->left() : r.left() < next->left())))
            next = r;
    }
    if (next)
        bringIntoView(*next);
}

void PillStrip::bringIntoView(const QRect& segment)
{
    const int room = viewport()->width();
    // Where the row is tight (its end arrows take room too) the segment itself comes first: the
    // room beside it shrinks before any of the segment is cut.
    const int margin = std::clamp((room - segment.width()) / 2, 0, inViewMargin);
    const QRect wanted = segment.adjusted(-margin, 0, margin, 0) & m_segments->rect();
    const QRect inView = wanted.translated(m_segments->pos());
    // How far the control has to move towards the right.
    int shift = 0;
    if (inView.left() < 0 || inView.width() > room)
        shift = -inView.left();
    else if (inView.right() >= room)
        shift = room - 1 - inView.right();
    if (shift == 0)
        return;
    // Right to left the scroll value grows as the control moves right, left to right as it moves left.
    QScrollBar* bar = horizontalScrollBar();
    bar->setValue(bar->value() + (layoutDirection() == Qt::RightToLeft ? shift : -shift));
}

QSize PillStrip::sizeHint() const
{
    const QSize content = m_segments->sizeHint();
    return { content.width() + 2 * frameWidth(), content.height() + 2 * frameWidth() };
}

QSize PillStrip::minimumSizeHint() const
{
    const QSize whole = sizeHint();
    return { std::min(whole.width(), narrowest), whole.height() };
}

void PillStrip::fitContent()
{
    const QSize size = m_segments->sizeHint();
    if (m_segments->size() != size)
        m_segments->resize(size);
    setFixedHeight(size.height() + 2 * frameWidth());
    updateGeometry();
    updateArrows();
}

void PillStrip::updateArrows()
{
    if (!m_left)
        return; // still being built
    // Whether it fits is measured against the whole strip, so the arrows' room cannot change it.
    const bool overflows = m_segments->width() > width() - 2 * frameWidth();
    const int room = overflows ? arrowRoom : 0;
    if (viewportMargins() != QMargins(room, 0, room, 0))
        setViewportMargins(room, 0, room, 0);
    const int top = (height() - arrowSize) / 2;
    m_left->setGeometry(0, top, arrowSize, arrowSize);
    m_right->setGeometry(width() - arrowSize, top, arrowSize, arrowSize);
    const QRect shown = visibleArea();
    m_left->setVisible(overflows);
    m_right->setVisible(overflows);
    m_left->setEnabled(overflows && shown.left() > 0);
    m_right->setEnabled(overflows && shown.right() < m_segments->width() - 1);
}

void PillStrip::wheelEvent(QWheelEvent* event)
{
    QScrollBar* bar = horizontalScrollBar();
    if (bar->maximum() <= bar->minimum()) {
        event->ignore();
        return;
    }
    // A plain wheel turns the strip sideways; a sideways swipe moves it as it goes.
    const auto along = [](QPoint delta) { return std::abs(delta.x()) > std::abs(delta.y()) ? delta.x() : delta.y(); };
    const QPoint pixels = event->pixelDelta();
    const int step = !pixels.isNull()
        ? along(pixels)
        : along(event->angleDelta()) * QApplication::wheelScrollLines() * bar->singleStep() / 120;
    const int before = bar->value();
    bar->setValue(before - step);
    // At an end the wheel goes on to what holds the strip.
    event->setAccepted(bar->value() != before);
}

void PillStrip::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    updateArrows();
    keepSelectedInView();
}

bool PillStrip::viewportEvent(QEvent* event)
{
    // The control asks for a new size (new labels, another font): it gets it, and the strip
    // follows its height.
    if (event->type() == QEvent::LayoutRequest)
        fitContent();
    return QScrollArea::viewportEvent(event);
}

bool PillStrip::eventFilter(QObject* watched, QEvent* event)
{
    // Tabbed into, the control shows its selected segment, wherever the wheel had left it.
    if (watched == m_segments && event->type() == QEvent::FocusIn)
        keepSelectedInView();
    return QScrollArea::eventFilter(watched, event);
}

} // namespace kavori
