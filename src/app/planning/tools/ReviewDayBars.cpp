#include "ReviewDayBars.h"

#include "WeeklyReviewRules.h"
#include "ui/Appearance.h"
#include "ui/KavoriFont.h"
#include "ui/Painting.h"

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
    if (days == m_days)
        return;
    m_days = std::move(days);
    update();
}

QRectF ReviewDayBars::column(size_t i) const
{
    const qreal n = qreal(std::max<size_t>(m_days.size(), 1));
    const qreal w = (width() - columnGap * (n - 1)) / n;
    return QRectF(qreal(i) * (w + columnGap), 0, w, height());
}

QRectF ReviewDayBars::barRect(size_t i) const
{
    if (i >= m_days.size())
        return {};
    const double h = weeklyReview::barHeight(m_days[i].minutes, weeklyReview::barScale(m_days));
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
        const QRectF bar = barRect(i);
        p.setFont(KavoriFont::ui(11, QFont::Normal));
        p.setPen(kavoriInkSoft(scheme));
        const QRectF minutes(col.left(), std::max(topPadding, bar.top() - spacing - minutesHeight), col.width(),
            minutesHeight);
        drawFixedDigits(p, minutes, Qt::AlignHCenter | Qt::AlignVCenter, weeklyReview::minutesLabel(day.minutes));
        p.fillPath(painting::roundedRect(bar, 6), day.isToday ? m_accent() : kavoriContainerHigh(scheme));
        p.setFont(KavoriFont::ui(11.5, day.isToday ? QFont::DemiBold : QFont::Medium));
        p.setPen(day.isToday ? kavoriInk(scheme) : kavoriInkSoft(scheme));
        p.drawText(QRectF(col.left(), labelTop, col.width(), labelHeight), Qt::AlignCenter, day.label);
    }
}

} // namespace kavori
