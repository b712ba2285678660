/*
 * Paints the seven day chips and turns clicks and arrow keys into the chosen() signal. Input does
 * not move the highlight by itself: the owner answers the signal by calling setSelectedOffset().
 * Painting and hit testing both take their rectangles from chipRect(), so a chip is hit exactly
 * where it is drawn, in either layout direction.
 */
#include "DayStrip.h"

#include "app/ui/Appearance.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/Painting.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace kavori {

namespace {

constexpr double chipSpacing = 8;
constexpr int chipCount = 7;

} // namespace

DayStrip::DayStrip(std::function<QColor()> accent, QWidget* parent)
    : QWidget(parent)
    , m_accent(std::move(accent))
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(66);
    setAccessibleName(tr("Days"));
}

// The lists are matched by index; a day without a count is painted as having none.
void DayStrip::setDays(std::vector<calendarDay::DayEntry> days, std::vector<qint64> openCounts)
{
    m_days = std::move(days);
    m_counts = std::move(openCounts);
    update();
}

// Emits nothing, so the owner can call it in answer to chosen() without a loop.
void DayStrip::setSelectedOffset(int offset)
{
    if (m_selected == offset)
        return;
    m_selected = offset;
    update();
}

QRectF DayStrip::chipRect(int index, double width, double height, Qt::LayoutDirection direction)
{
    // Seven chips share what the six gaps leave: a width of 608 gives (608 - 48) / 7 = 80. Chip 1
    // then starts at 88, or right to left at 608 - 88 - 80 = 440.
    const double w = (width - chipSpacing * (chipCount - 1)) / chipCount;
    const double leading = index * (w + chipSpacing);
    // The earliest day leads: at the right edge, right to left.
    return { direction == Qt::RightToLeft ? width - leading - w : leading, 0, w, height };
}

// A release in the gap between two chips chooses nothing.
void DayStrip::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    for (int i = 0; i < int(m_days.size()); ++i) {
        if (chipRect(i, width(), height(), layoutDirection()).contains(event->position())) {
            Q_EMIT chosen(m_days[size_t(i)].offset);
            // Leave at once: the owner's answer may have replaced m_days through setDays().
            return;
        }
    }
}

void DayStrip::keyPressEvent(QKeyEvent* event)
{
    // The arrows move on screen: the later days lie leftwards, right to left.
    const int rightward = layoutDirection() == Qt::RightToLeft ? -1 : 1;
    const int step = event->key() == Qt::Key_Right ? rightward : event->key() == Qt::Key_Left ? -rightward : 0;
    if (step == 0 || m_days.empty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Stops at both ends without wrapping, and emits nothing there. The index serves as the offset
    // because the days run from today in order.
    const int next = std::clamp(m_selected + step, 0, int(m_days.size()) - 1);
    if (next != m_selected)
        Q_EMIT chosen(next);
}

void DayStrip::paintEvent(QPaintEvent*)
{
    const ColorScheme scheme = Appearance::shared().scheme();
    const QColor accent = m_accent();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFont dayFont = KavoriFont::ui(11, QFont::Medium);
    const QFont numFont = KavoriFont::ui(16, QFont::DemiBold);
    for (int i = 0; i < int(m_days.size()); ++i) {
        const auto& day = m_days[size_t(i)];
        const bool selected = day.offset == m_selected;
        const QRectF chip = chipRect(i, width(), height(), layoutDirection());
        if (selected) {
            p.fillPath(painting::roundedRect(chip, 12), kavoriInk(scheme));
        } else {
            p.fillPath(painting::roundedRect(chip, 12), kavoriSurface(scheme));
            p.setPen(QPen(kavoriOutline(scheme), 1));
            p.setBrush(Qt::NoBrush);
            // Moved in by half the pen's width so the outline stays inside the chip, with the
            // radius reduced to match. The focus ring below does the same with its 2-wide pen.
            p.drawPath(painting::roundedRect(chip.adjusted(0.5, 0.5, -0.5, -0.5), 11.5));
        }
        if (selected && hasFocus()) {
            p.setPen(QPen(withOpacity(accent, 0.8), 2));
            p.setBrush(Qt::NoBrush);
            p.drawPath(painting::roundedRect(chip.adjusted(1, 1, -1, -1), 11));
        }
        // Weekday, number and dot, centred, 4 apart, 10 in from the top.
        p.setFont(dayFont);
        p.setPen(selected ? kavoriPaper(scheme) : kavoriInkSoft(scheme));
        p.drawText(QRectF(chip.left(), chip.top() + 10, chip.width(), 14), Qt::AlignCenter, day.shortDay);
        p.setFont(numFont);
        p.setPen(selected ? kavoriPaper(scheme) : kavoriInk(scheme));
        // The heights add up: the weekday ends at 10 + 14 = 24, the number runs from 28 to 47, and
        // the dot from 51 to 56, leaving 10 of the 66 below.
        drawFixedDigits(p, QRectF(chip.left(), chip.top() + 28, chip.width(), 19), Qt::AlignCenter, day.dayNum);
        const qint64 count = size_t(i) < m_counts.size() ? m_counts[size_t(i)] : 0;
        if (count >= 1) {
            p.setPen(Qt::NoPen);
            p.setBrush(selected ? kavoriPaper(scheme) : accent);
            p.drawEllipse(QRectF(chip.center().x() - 2.5, chip.top() + 51, 5, 5));
        }
    }
}

} // namespace kavori
