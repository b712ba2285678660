/*
 * Shows a row of durations as chips and reports the one the user picks by click or arrow key. A
 * pick only emits chosen; the highlight moves when setValue is called with the new minutes, so the
 * owner decides what is shown. leadingRect lays the chips out from the left, and chipRect mirrors
 * that for right-to-left layouts; painting and clicks both go through chipRect.
 */
#include "DurationChips.h"

#include "ScheduleSlotRules.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/Painting.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace kavori {

namespace {

constexpr double spacing = 5;
constexpr double padH = 9;
constexpr double chipHeight = 26;

} // namespace

DurationChips::DurationChips(std::vector<qint64> values, std::function<QColor()> accent, QWidget* parent)
    : QWidget(parent)
    , m_values(std::move(values))
    , m_accent(std::move(accent))
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(tr("Duration"));
}

void DurationChips::setValue(qint64 minutes)
{
    // Does not emit chosen, so a receiver of that signal can call it without starting a loop.
    if (m_value == minutes)
        return;
    m_value = minutes;
    update();
}

std::optional<int> DurationChips::highlighted() const
{
    // The first match wins. A value that is not among the chips highlights none of them.
    for (size_t i = 0; i < m_values.size(); ++i) {
        if (m_values[i] == m_value)
            return int(i);
    }
    return std::nullopt;
}

QRectF DurationChips::leadingRect(int index) const
{
    // Every chip is as wide as its semibold label, so a choice does not shift the row.
    const QFont f = KavoriFont::ui(11.5, QFont::DemiBold);
    double x = 0;
    for (int i = 0; i < int(m_values.size()); ++i) {
        // Label widths are rounded up: 20.3 becomes 21, plus 9 on either side makes 39, and the
        // next chip starts at 39 + 5 = 44.
        const double w = std::ceil(fixedDigitsWidth(f, scheduleSlot::durationLabel(m_values[size_t(i)]))) + 2 * padH;
        if (i == index)
            return { x, 0, w, chipHeight };
        x += w + spacing;
    }
    // An index outside the row gives a null rectangle, which chipRect returns without mirroring
    // it.
    return {};
}

QRectF DurationChips::chipRect(int index) const
{
    // The shortest length leads: at the right edge, right to left.
    const QRectF r = leadingRect(index);
    if (layoutDirection() != Qt::RightToLeft || r.isNull())
        return r;
    // In a widget 200 wide, a chip from 0 to 39 moves to 161 to 200.
    return { width() - r.right(), r.top(), r.width(), r.height() };
}

QSize DurationChips::sizeHint() const
{
    if (m_values.empty())
        return { 0, int(chipHeight) };
    // The last chip's right edge is the width of the whole row. It is measured before mirroring,
    // so the hint does not depend on the widget's current width.
    return { int(std::ceil(leadingRect(int(m_values.size()) - 1).right())) + 2, int(chipHeight) };
}

void DurationChips::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    for (int i = 0; i < int(m_values.size()); ++i) {
        if (chipRect(i).contains(event->position())) {
            Q_EMIT chosen(m_values[size_t(i)]);
            return;
        }
    }
}

void DurationChips::keyPressEvent(QKeyEvent* event)
{
    // The arrows move on screen: towards the longer lengths is leftwards, right to left.
    const int rightward = layoutDirection() == Qt::RightToLeft ? -1 : 1;
    const int step = event->key() == Qt::Key_Right ? rightward : event->key() == Qt::Key_Left ? -rightward : 0;
    if (step == 0 || m_values.empty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    // With nothing highlighted the start lies just outside the row: a forward step goes from -1 to
    // the first chip, a backward step from the count to the last.
    const int from = highlighted().value_or(step > 0 ? -1 : int(m_values.size()));
    // Stops at the ends instead of wrapping; there the same value is reported again.
    const int next = std::clamp(from + step, 0, int(m_values.size()) - 1);
    Q_EMIT chosen(m_values[size_t(next)]);
}

void DurationChips::paintEvent(QPaintEvent*)
{
    const ColorScheme scheme = Appearance::shared().scheme();
    const QColor accent = m_accent();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const std::optional<int> chosenIndex = highlighted();
    for (int i = 0; i < int(m_values.size()); ++i) {
        const bool selected = chosenIndex == i;
        const QRectF r = chipRect(i);
        p.fillPath(painting::capsule(r), selected ? accent : kavoriContainerHigh(scheme));
        if (selected && hasFocus()) {
            p.setPen(QPen(withOpacity(kavoriInk(scheme), 0.5), 1.5));
            p.setBrush(Qt::NoBrush);
            // Inset by half of the 1.5 pen, so the focus outline is not cut off at the widget's
            // edge.
            p.drawPath(painting::capsule(r.adjusted(0.75, 0.75, -0.75, -0.75)));
        }
        p.setFont(KavoriFont::ui(11.5, selected ? QFont::DemiBold : QFont::Medium));
        p.setPen(selected ? kavoriPaper(scheme) : kavoriInkSoft(scheme));
        drawFixedDigits(p, r, Qt::AlignCenter, scheduleSlot::durationLabel(m_values[size_t(i)]));
    }
}

} // namespace kavori
