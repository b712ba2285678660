/*
 * Draws one column per day from heights that can be in motion. setDays() stores the days and gives
 * each height its target; every step of an animation asks for a repaint, and paintEvent() draws
 * the heights as they stand at that moment. barRect() works from the final height instead, so its
 * answer does not move during an animation. Both use the same column geometry.
 */
#include "ReviewDayBars.h"

#include "WeeklyReviewRules.h"
#include "app/ui/AnimatedValue.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/Painting.h"

#include <QPainter>

namespace kavori {

namespace {

constexpr qreal topPadding = 4;
constexpr qreal minutesHeight = 14;
constexpr qreal labelHeight = 16;
constexpr qreal spacing = 6;
constexpr qreal columnGap = 12;

} // namespace

ReviewDayBars::ReviewDayBars(std::function<QColor()> accent, QWidget* parent)
    : QWidget(parent)
    , m_accent(std::move(accent))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(sizeHint().height());
    connect(&Appearance::shared(), &Appearance::changed, this, qOverload<>(&QWidget::update));
}

void ReviewDayBars::setDays(std::vector<WeeklyReviewDay> days)
{
    // Unchanged days leave a running animation alone.
    if (days == m_days)
        return;
    // The same days with new minutes animate; another week (or the first) lands at once.
    bool sameDays = days.size() == m_days.size();
    // Has to be settled before the move below overwrites the old days.
    for (size_t i = 0; sameDays && i < days.size(); ++i)
        sameDays = days[i].dayKey == m_days[i].dayKey;
    m_days = std::move(days);
    // Grows but never shrinks: after a shorter list the surplus values stay unused, and
    // paintEvent() can rely on a height for each day. The widget owns them as their parent.
    while (m_heights.size() < m_days.size()) {
        auto* value = new AnimatedValue(weeklyReview::minimumBarHeight, this);
        connect(value, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
        m_heights.push_back(value);
    }
    const double scale = weeklyReview::barScale(m_days);
    const bool reduce = Appearance::shared().reduceMotion();
    for (size_t i = 0; i < m_days.size(); ++i) {
        const double target = weeklyReview::barHeight(m_days[i].minutes, scale);
        if (sameDays)
            m_heights[i]->animateTo(target, KavoriMotion::quick(), reduce);
        else
            m_heights[i]->setImmediately(target);
    }
    // Labels, minutes or the today mark can change while every height stays the same, and then no
    // animation would trigger the repaint.
    update();
}

QRectF ReviewDayBars::column(size_t i) const
{
    // At least 1, so an empty list does not divide by zero. Seven days in a width of 422 give (422
    // - 72) / 7 = 50 each; column 1 starts at 62, or at 310 when mirrored right to left.
    const qreal n = qreal(std::max<size_t>(m_days.size(), 1));
    const qreal w = (width() - columnGap * (n - 1)) / n;
    // The week runs from the leading side, as Today's and Progress's week charts do.
    const qreal x = qreal(i) * (w + columnGap);
    return QRectF(layoutDirection() == Qt::RightToLeft ? width() - x - w : x, 0, w, height());
}

QRectF ReviewDayBars::barRect(size_t i) const
{
    if (i >= m_days.size())
        return {};
    return barRectAt(i, weeklyReview::barHeight(m_days[i].minutes, weeklyReview::barScale(m_days)));
}

QRectF ReviewDayBars::barRectAt(size_t i, qreal h) const
{
    const QRectF col = column(i);
    const qreal bottom = height() - labelHeight - spacing;
    return QRectF(col.left(), bottom - h, col.width(), h);
}

void ReviewDayBars::paintEvent(QPaintEvent*)
{
    const ColorScheme scheme = Appearance::shared().scheme();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal labelTop = height() - labelHeight;
    for (size_t i = 0; i < m_days.size(); ++i) {
        const WeeklyReviewDay& day = m_days[i];
        const QRectF col = column(i);
        const QRectF bar = barRectAt(i, m_heights[i]->value());
        p.setFont(KavoriFont::ui(11, QFont::Normal));
        p.setPen(kavoriInkSoft(scheme));
        // At the fixed height of 134 the bars stand on 112. A bar 86 high has its top at 26, which
        // puts the minutes at 6; topPadding stops a taller one from pushing them out of the
        // widget.
        const QRectF minutes(
            col.left(), std::max(topPadding, bar.top() - spacing - minutesHeight), col.width(), minutesHeight);
        drawFixedDigits(p, minutes, Qt::AlignHCenter | Qt::AlignVCenter, weeklyReview::minutesLabel(day.minutes));
        p.fillPath(painting::roundedRect(bar, 6), day.isToday ? m_accent() : kavoriContainerHigh(scheme));
        p.setFont(KavoriFont::ui(11.5, day.isToday ? QFont::DemiBold : QFont::Medium));
        p.setPen(day.isToday ? kavoriInk(scheme) : kavoriInkSoft(scheme));
        p.drawText(QRectF(col.left(), labelTop, col.width(), labelHeight), Qt::AlignCenter, day.label);
    }
}

} // namespace kavori
