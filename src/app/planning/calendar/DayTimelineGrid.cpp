/*
 * Paints one day as an hour grid with its blocks and turns clicks and keys into signals. setDay
 * replaces all the data at once and drops the laid-out texts; the next paint lays them out again
 * through prepareTexts. Geometry comes from timelineLayout for painting and for hit testing alike,
 * with the same width and m_grid, so both agree on where things are. The pointer's hour and the
 * keyboard's hour are kept apart, and both may only rest on free hours. The widget does not alter
 * its day on a click; it shows a change once setDay is called again.
 */
#include "DayTimelineGrid.h"

#include "TimelineLayout.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/Painting.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

namespace kavori {

namespace {

// The current-time line is the same red in both appearances.
const QColor nowColor(217, 56, 41);

// Shared by measuring, layout and drawing of the button label, so its width and its appearance
// cannot drift apart.
QFont focusFont()
{
    const ButtonMetrics m = secondaryMetrics(true);
    return KavoriFont::ui(m.fontSize, m.weight);
}

// A day can hold dozens of blocks: their two small symbols are drawn as strokes rather than
// parsed from the symbol set's SVG on every paint.
void paintCheckmark(QPainter& p, const QRectF& circle, const QColor& color)
{
    // The insets turn the circle's box into the tick's box: short stroke down to 38% of the width
    // at the bottom, then the long one up to the top right corner.
    const QRectF r = circle.adjusted(5, 5.5, -5, -5.5);
    const QPointF points[]
        = { { r.left(), r.center().y() }, { r.left() + r.width() * 0.38, r.bottom() }, { r.right(), r.top() } };
    p.setPen(QPen(color, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(points, 3);
}

void paintCross(QPainter& p, const QPointF& centre, const QColor& color)
{
    constexpr double half = 3.25;
    p.setPen(QPen(color, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre + QPointF(-half, -half), centre + QPointF(half, half));
    p.drawLine(centre + QPointF(-half, half), centre + QPointF(half, -half));
}

// A rounded outline of the given width inside rect, as one filled shape.
QPainterPath ring(const QRectF& rect, double radius, double width)
{
    // With the odd-even rule the area inside both rectangles is left empty, so only the band
    // between them is filled. The inner radius shrinks by the width to keep the band even round
    // the corners: radius 10 and width 1 give 9, and it never goes below 0.
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    path.addRoundedRect(rect, radius, radius);
    const double inner = std::max(0.0, radius - width);
    path.addRoundedRect(rect.adjusted(width, width, -width, -width), inner, inner);
    return path;
}

QString removeHelp()
{
    // Qualified with the class, as a free function has no tr() of its own and the text belongs to
    // the class's translation context.
    return DayTimelineGrid::tr("Remove from timeline");
}

} // namespace

DayTimelineGrid::DayTimelineGrid(std::function<QColor()> accent, QWidget* parent)
    : QWidget(parent)
    , m_accent(std::move(accent))
{
    // Without tracking, move events arrive only while a button is held, and free slots would not
    // light up under the pointer.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Day timeline"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The height of an empty day until setDay gives one. It is rounded up so that a fractional
    // height is not cut off at the bottom.
    setFixedHeight(int(std::ceil(timelineLayout::contentHeight({}, m_grid))));
}

double DayTimelineGrid::focusTextWidth()
{
    // The layout needs this width to place the button and to leave room for it beside the texts,
    // so painting and clicks both pass it to timelineLayout.
    return QFontMetricsF(focusFont()).horizontalAdvance(tr("Focus"));
}

void DayTimelineGrid::prepareTexts(double width)
{
    // The cache holds for one width and one day. The count alone would not notice a new day with
    // equally many blocks, which is why setDay clears m_texts. m_textsWidth starts at -1, which no
    // widget width equals.
    if (m_textsWidth == width && m_texts.size() == m_day.blocks.size())
        return;
    m_textsWidth = width;
    m_texts.clear();
    const QFont title = KavoriFont::ui(13, QFont::DemiBold);
    QFont titleDone = title;
    titleDone.setStrikeOut(true);
    const QFont detail = KavoriFont::ui(11, QFont::Normal);
    const QFontMetricsF titleMetrics(title);
    const QFontMetricsF detailMetrics(detail);
    const double focusWidth = focusTextWidth();
    for (size_t i = 0; i < m_day.blocks.size(); ++i) {
        const auto& b = m_day.blocks[i];
        const QRectF r = timelineLayout::block(b, width, m_grid);
        // An open block gives up room for its "Focus" button, so the same title may be elided
        // earlier than in a completed block.
        const double textWidth = timelineLayout::blockText(r, !b.task.completed, focusWidth).width();
        PreparedText t;
        // Titles are the user's text: plain, never markup.
        t.title.setTextFormat(Qt::PlainText);
        t.title.setText(titleMetrics.elidedText(b.task.title, Qt::ElideRight, textWidth));
        // Prepared in the font that paintEvent will set. QStaticText lays itself out again when
        // drawn in another font, so the two choices have to stay the same.
        t.title.prepare(QTransform(), b.task.completed ? titleDone : title);
        t.detail.setTextFormat(Qt::PlainText);
        // Details are matched to blocks by index; a block beyond the end of the list gets an empty
        // line instead of reading past it.
        t.detail.setText(detailMetrics.elidedText(
            i < m_day.blockDetails.size() ? m_day.blockDetails[i] : QString(), Qt::ElideRight, textWidth));
        t.detail.prepare(QTransform(), detail);
        t.titleHeight = titleMetrics.height();
        // Title, one pixel and detail: the total that paintEvent centres in the block, while
        // titleHeight tells it where the second line starts.
        t.height = titleMetrics.height() + 1 + detailMetrics.height();
        m_texts.push_back(std::move(t));
    }
    m_focusLabel.setTextFormat(Qt::PlainText);
    m_focusLabel.setText(tr("Focus"));
    m_focusLabel.prepare(QTransform(), focusFont());
}

void DayTimelineGrid::setDay(Day day)
{
    m_day = std::move(day);
    // Must happen even when the number of blocks is unchanged, or prepareTexts would keep the old
    // day's titles.
    m_texts.clear();
    setFixedHeight(int(std::ceil(timelineLayout::contentHeight(m_day.blocks, m_grid))));
    // An hour that is still free in the new day keeps its highlight, so a refresh does not lose
    // the user's place; one that is now taken or out of range is dropped.
    if (m_hovered && !isFree(*m_hovered))
        m_hovered.reset();
    if (m_cursor && !isFree(*m_cursor))
        m_cursor.reset();
    update();
}

QSize DayTimelineGrid::sizeHint() const
{
    return { 480, height() };
}

bool DayTimelineGrid::isFree(int hour) const
{
    // freeHours counts from startHour, so with a start of 6 hour 9 would be entry 3. Hours before
    // the start, or beyond the end of the list, count as taken.
    const int row = hour - m_grid.startHour;
    return row >= 0 && size_t(row) < m_day.freeHours.size() && m_day.freeHours[size_t(row)];
}

QString DayTimelineGrid::hoverRangeText() const
{
    return m_hovered ? calendarDay::freeSlotRange(*m_hovered) : QString();
}

std::optional<size_t> DayTimelineGrid::blockAt(const QPointF& pos) const
{
    // Goes backwards, because later blocks are painted over earlier ones and the click belongs to
    // the one on top. The index is decremented in the test, so the loop also ends properly at 0
    // and for an empty list.
    for (size_t i = m_day.blocks.size(); i-- > 0;) {
        if (timelineLayout::block(m_day.blocks[i], width(), m_grid).contains(pos))
            return i;
    }
    return std::nullopt;
}

std::optional<int> DayTimelineGrid::freeHourAt(const QPointF& pos) const
{
    // A block covers the slots under it, so a point on a block never counts as a free hour, even
    // if that hour is marked free.
    if (blockAt(pos))
        return std::nullopt;
    const std::optional<int> hour = timelineLayout::hourAt(pos.y(), m_grid);
    // Being in the hour's row is not enough: a point beside the slot, such as on the hour label,
    // is turned down too.
    if (!hour || !isFree(*hour) || !timelineLayout::freeSlot(*hour, width(), m_grid).contains(pos))
        return std::nullopt;
    return hour;
}

void DayTimelineGrid::setHovered(std::optional<int> hour)
{
    // Most pointer moves stay within one slot; returning here spares a repaint for each of them.
    if (m_hovered == hour)
        return;
    m_hovered = hour;
    setCursor(hour ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

void DayTimelineGrid::mouseMoveEvent(QMouseEvent* event)
{
    setHovered(freeHourAt(event->position()));
}

void DayTimelineGrid::leaveEvent(QEvent*)
{
    setHovered(std::nullopt);
}

void DayTimelineGrid::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPointF pos = event->position();
    if (const auto i = blockAt(pos)) {
        const auto& b = m_day.blocks[*i];
        const QRectF r = timelineLayout::block(b, width(), m_grid);
        // A copy: the receiver changes the workspace, which replaces the blocks.
        const QUuid id = b.task.id;
        // The check circle has a margin of 4 pixels and is tested first, so it wins where its
        // enlarged area meets another control. Then come remove and, for an open task only,
        // "Focus".
        if (timelineLayout::blockCheck(r).adjusted(-4, -4, 4, 4).contains(pos))
            Q_EMIT toggleRequested(id);
        else if (timelineLayout::blockRemove(r).contains(pos))
            Q_EMIT removeRequested(id);
        else if (!b.task.completed && timelineLayout::blockFocus(r, focusTextWidth()).contains(pos))
            Q_EMIT focusRequested(id);
        // A release elsewhere on a block ends here and does nothing, rather than falling through
        // to the slot below.
        return;
    }
    if (const auto hour = freeHourAt(pos))
        Q_EMIT slotRequested(*hour);
}

bool DayTimelineGrid::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (const auto i = blockAt(help->pos())) {
            const QRectF r = timelineLayout::block(m_day.blocks[*i], width(), m_grid);
            if (timelineLayout::blockRemove(r).contains(help->pos())) {
                QToolTip::showText(help->globalPos(), removeHelp(), this);
                return true;
            }
        }
        // Away from a remove cross, an earlier tip is hidden and the event ignored, the usual Qt
        // way to say that this spot has no tip.
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    return QWidget::event(event);
}

void DayTimelineGrid::moveCursor(int step)
{
    // The first move has no hour to start from, so Down begins at the first hour and Up at the
    // last; that hour itself is a candidate.
    int hour = m_cursor ? *m_cursor + step : (step > 0 ? m_grid.startHour : m_grid.endHour);
    // Taken hours are skipped. If 9 and 12 are the only free hours, Down from 9 passes 10 and 11
    // and stops at 12. Another Down runs past endHour, and the cursor then stays at 12 instead of
    // wrapping round.
    while (hour >= m_grid.startHour && hour <= m_grid.endHour && !isFree(hour))
        hour += step;
    if (hour >= m_grid.startHour && hour <= m_grid.endHour)
        m_cursor = hour;
    update();
}

void DayTimelineGrid::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Down:
        moveCursor(1);
        return;
    case Qt::Key_Up:
        moveCursor(-1);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Without a cursor on a free hour the key is not used here and goes on to the base class,
        // like any other key.
        if (m_cursor && isFree(*m_cursor)) {
            Q_EMIT slotRequested(*m_cursor);
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void DayTimelineGrid::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Arriving by keyboard shows a starting point at once, the first free hour if there is one. A
    // cursor left from earlier is kept.
    if (!m_cursor)
        moveCursor(1);
}

void DayTimelineGrid::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    // The cursor's hour is remembered but is lit only while the widget has focus, so its highlight
    // has to be painted away.
    update();
}

void DayTimelineGrid::paintEvent(QPaintEvent* event)
{
    const QRectF exposed = event->rect();
    const ColorScheme scheme = Appearance::shared().scheme();
    const bool dark = scheme == ColorScheme::dark;
    const QColor accent = m_accent();
    const double w = width();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);

    // Hour rows: the label on the row's top line, the line, and the free slot.
    const QFont labelFont = KavoriFont::ui(11, QFont::Medium);
    for (int h = m_grid.startHour; h <= m_grid.endHour; ++h) {
        const QRectF row = timelineLayout::hourRow(h, w, m_grid);
        p.setFont(labelFont);
        p.setPen(kavoriInkSoft(scheme));
        drawFixedDigits(
            p, timelineLayout::hourLabel(h, m_grid), Qt::AlignRight | Qt::AlignVCenter, calendarDay::hourLabel(h));
        p.fillRect(QRectF(timelineLayout::contentLeft, row.top(), w - timelineLayout::contentLeft, 1),
            withOpacity(kavoriOutline(scheme), 0.7));
        if (!isFree(h))
            continue;
        // Pointer and keyboard light a slot alike, and two slots can be lit at once. An empty
        // optional never equals an hour.
        const bool lit = m_hovered == h || (hasFocus() && m_cursor == h);
        const QRectF slot = timelineLayout::freeSlot(h, w, m_grid);
        const QPainterPath shape = painting::roundedRect(slot, 8);
        p.fillPath(
            shape, lit ? withOpacity(accent, dark ? 0.12 : 0.07) : withOpacity(kavoriContainerHigh(scheme), 0.28));
        QPen dash(lit ? withOpacity(accent, 0.45) : withOpacity(kavoriOutline(scheme), 0.65), 1);
        dash.setDashPattern({ 4, 3 });
        p.setPen(dash);
        p.setBrush(Qt::NoBrush);
        // Inset by half the pen's width, with the radius reduced from 8 to 7.5 to match, so the
        // dashes lie inside the filled shape.
        p.drawPath(painting::roundedRect(slot.adjusted(0.5, 0.5, -0.5, -0.5), 7.5));
        const QRectF text = slot.adjusted(10, 0, -10, 0);
        p.setFont(KavoriFont::ui(11.5, lit ? QFont::DemiBold : QFont::Medium));
        p.setPen(lit ? accent : withOpacity(kavoriInkSoft(scheme), 0.68));
        p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, tr("+ Schedule here"));
        if (lit) {
            p.setFont(KavoriFont::ui(10.5, QFont::Normal));
            p.setPen(kavoriInkSoft(scheme));
            drawFixedDigits(p, text, Qt::AlignRight | Qt::AlignVCenter, calendarDay::freeSlotRange(h));
        }
    }

    // Blocks, later ones over earlier ones. A busy day holds dozens: outlines are filled rings
    // rather than stroked paths, and the texts are laid out once per day and width.
    const double focusWidth = focusTextWidth();
    // Has to come before the loop, which takes its texts from m_texts by block index.
    prepareTexts(w);
    const QFont titleBase = KavoriFont::ui(13, QFont::DemiBold);
    QFont titleDone = titleBase;
    titleDone.setStrikeOut(true);
    const QFont detailFont = KavoriFont::ui(11, QFont::Normal);
    const QFont buttonFont = focusFont();
    const QColor blockFill = withOpacity(accent, dark ? 0.22 : 0.12);
    const QColor blockEdge = withOpacity(accent, dark ? 0.45 : 0.32);
    p.setPen(Qt::NoPen);
    for (size_t i = 0; i < m_day.blocks.size(); ++i) {
        const auto& b = m_day.blocks[i];
        const bool open = !b.task.completed;
        const QRectF r = timelineLayout::block(b, w, m_grid);
        // A repaint often covers only part of a tall day, so blocks outside the exposed rectangle
        // are skipped before any path is built.
        if (!r.intersects(exposed))
            continue;
        QPainterPath shape;
        shape.addRoundedRect(r, 10, 10);
        p.fillPath(shape, blockFill);
        p.fillPath(ring(r, 10, 1), blockEdge);

        const QRectF text = timelineLayout::blockText(r, open, focusWidth);
        p.fillRect(QRectF(r.left() + 10, text.top() + 2, 3, text.height() - 4), accent);

        const QRectF check = timelineLayout::blockCheck(r).adjusted(0.75, 0.75, -0.75, -0.75);
        if (b.task.completed) {
            p.setBrush(accent);
            p.drawEllipse(check);
            paintCheckmark(p, check, onAccent(scheme));
            // The tick leaves its own pen and no brush behind. The pen is cleared so that later
            // shapes get no outline.
            p.setPen(Qt::NoPen);
        } else {
            QPainterPath circle;
            circle.setFillRule(Qt::OddEvenFill);
            circle.addEllipse(check);
            circle.addEllipse(check.adjusted(1.5, 1.5, -1.5, -1.5));
            p.fillPath(circle, accent);
        }

        if (i < m_texts.size()) {
            const PreparedText& t = m_texts[i];
            // Centres the two lines in the text area; if they are taller than it, they start at
            // its top rather than above it.
            const double y = text.top() + std::max(0.0, (text.height() - t.height) / 2);
            p.setFont(b.task.completed ? titleDone : titleBase);
            p.setPen(b.task.completed ? kavoriInkSoft(scheme) : kavoriInk(scheme));
            p.drawStaticText(QPointF(text.left(), y), t.title);
            p.setFont(detailFont);
            p.setPen(kavoriInkSoft(scheme));
            p.drawStaticText(QPointF(text.left(), y + t.titleHeight + 1), t.detail);
            p.setPen(Qt::NoPen);
        }

        if (open) {
            const QRectF focus = timelineLayout::blockFocus(r, focusWidth);
            QPainterPath capsule;
            capsule.addRoundedRect(focus, focus.height() / 2, focus.height() / 2);
            p.fillPath(capsule, kavoriContainerHigh(scheme));
            p.fillPath(ring(focus, focus.height() / 2, 1), kavoriOutline(scheme));
            p.setFont(buttonFont);
            p.setPen(kavoriInk(scheme));
            // QStaticText is placed by its top left corner, so half its size is taken off the
            // button's centre.
            p.drawStaticText(QPointF(focus.center().x() - m_focusLabel.size().width() / 2,
                                 focus.center().y() - m_focusLabel.size().height() / 2),
                m_focusLabel);
        }
        paintCross(p, timelineLayout::blockRemove(r).center(), kavoriInkSoft(scheme));
        p.setPen(Qt::NoPen);
    }

    // The current-time line.
    if (m_day.nowMinute) {
        // Drawn last, so that the line stays visible across blocks.
        const QRectF line = timelineLayout::nowLine(*m_day.nowMinute, w, m_grid);
        const QFont f = KavoriFont::ui(10, QFont::Bold);
        p.setFont(f);
        const double textW = fixedDigitsWidth(f, m_day.nowText);
        // The pill's right edge is fixed at 48 and it grows to the left with the text: a text 28
        // wide gives a pill from 10 to 48. The dot follows from 52 to 59 and the line from 63, all
        // centred on the same height.
        const QRectF pill(48 - textW - 10, line.center().y() - 7, textW + 10, 14);
        p.fillPath(painting::capsule(pill), nowColor);
        p.setPen(Qt::white);
        drawFixedDigits(p, pill, Qt::AlignCenter, m_day.nowText);
        p.setPen(Qt::NoPen);
        p.setBrush(nowColor);
        p.drawEllipse(QRectF(52, line.center().y() - 3.5, 7, 7));
        p.fillRect(QRectF(63, line.center().y() - 0.75, std::max(0.0, w - 63), 1.5), nowColor);
    }
}

} // namespace kavori
