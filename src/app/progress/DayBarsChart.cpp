/*
 * Paints a row of day columns, each a bar with its minutes above and its weekday below. setDays
 * stores the days and the scale, then passes the selection to DayPickerChart, which handles
 * clicks, keys and the selection's wash. columnRect is the one source of column geometry: painting
 * uses it here, and the base class uses it through dayArea to find the clicked day.
 */
#include "DayBarsChart.h"

#include "ProgressFigures.h"
#include "ProgressPaint.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/Painting.h"

#include <QFontMetricsF>
#include <QPainter>

namespace kavori {

namespace {

constexpr qreal columnSpacing = 12;

QFont minutesFont(bool selected)
{
    return KavoriFont::ui(11, selected ? QFont::DemiBold : QFont::Medium);
}

} // namespace

DayBarsChart::DayBarsChart(QWidget* parent)
    : DayPickerChart(0, parent)
{
    setObjectName(QStringLiteral("dayBars"));
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(214);
}

void DayBarsChart::setDays(
    std::vector<WeekDayMinutes> days, qint64 scale, std::optional<QString> selected, KavoriAccent accent)
{
    // The days go in before setSelection, which reads dayCount() to pull the keyboard's day back
    // into range.
    m_days = std::move(days);
    m_scale = scale;
    setSelection(std::move(selected), accent);
    QStringList names;
    for (const auto& d : m_days)
        names.append(d.label + QStringLiteral(" ") + progress::formatMinutes(d.minutes));
    setAccessibleName(tr("Minutes per day"));
    setAccessibleDescription(names.join(QStringLiteral(", ")));
    update();
}

QRectF DayBarsChart::columnRect(int i) const
{
    const qreal n = qreal(m_days.size());
    if (n < 1)
        return {};
    // The gaps come off the width first and the columns share the rest: 480 wide with 7 days gives
    // (480 - 72) / 7, about 58.3 each, so column 1 starts near 70.3.
    const qreal w = (width() - columnSpacing * (n - 1)) / n;
    const qreal x = qreal(i) * (w + columnSpacing);
    // Right-to-left languages read the week from the right.
    return QRectF(layoutDirection() == Qt::RightToLeft ? width() - x - w : x, 0, w, height());
}

void DayBarsChart::paintEvent(QPaintEvent*)
{
    const ColorScheme s = progressui::scheme();
    const QColor accent = progressui::accentColor(this->accent());
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFont& caption = KavoriFont::caption();
    const qreal captionH = QFontMetricsF(caption).height();
    for (int i = 0; i < int(m_days.size()); ++i) {
        const WeekDayMinutes& day = m_days[size_t(i)];
        // The local name hides the accessor, hence this->. With no selection the optional is empty
        // and equals no key.
        const bool selected = this->selected() == day.dateKey;
        const QRectF column = columnRect(i);
        const QPainterPath shape = painting::roundedRect(column.adjusted(0.5, 0.5, -0.5, -0.5), 12);
        paintMark(p, shape, i, wash(day.dateKey), 0.45, s);
        // From the bottom: 8 padding, weekday row, 8, bar, 8, minutes label (14 high).
        const qreal inner = column.width() - 8;
        // Laid out upwards from the bottom edge: at a height of 214 with a caption 14 high, the
        // weekday row starts at 192 and the bar ends at 184, whatever its height.
        const qreal weekdayTop = column.bottom() - 8 - captionH;
        const qreal barHeight = progress::dayBarHeight(day.minutes, m_scale);
        const qreal barWidth = std::min<qreal>(48, inner);
        const QRectF bar(column.center().x() - barWidth / 2, weekdayTop - 8 - barHeight, barWidth, barHeight);
        QColor fill;
        if (day.minutes != 0)
            fill = selected || day.isToday ? accent : withOpacity(accent, 0.32);
        else
            fill = selected ? withOpacity(accent, 0.35) : kavoriContainerHigh(s);
        // Half the height caps the corner radius, so a bar 6 high gets a radius of 3 instead of 8.
        p.fillPath(painting::roundedRect(bar, std::min<qreal>(8, barHeight / 2)), fill);

        const QString label = progress::dayBarLabel(day.minutes);
        if (!label.isEmpty()) {
            p.setFont(minutesFont(selected));
            p.setPen(selected ? kavoriInk(s) : kavoriInkSoft(s));
            drawFixedDigits(p, QRectF(column.left(), bar.top() - 8 - 14, column.width(), 14), Qt::AlignCenter, label);
        }
        p.setFont(caption);
        p.setPen(day.isToday || selected ? kavoriInk(s) : kavoriInkSoft(s));
        const qreal labelWidth = progressui::textWidth(caption, day.label);
        // Room for the dot (a gap of 3, then 4 across) is reserved on every day, so the weekday
        // sits the same way in its column whether or not it is today.
        const qreal rowWidth = labelWidth + 3 + 4;
        const qreal left = column.center().x() - rowWidth / 2;
        p.drawText(QRectF(left, weekdayTop, labelWidth, captionH), Qt::AlignLeft | Qt::AlignVCenter, day.label);
        if (day.isToday) {
            p.setPen(Qt::NoPen);
            p.setBrush(accent);
            p.drawEllipse(QRectF(left + labelWidth + 3, weekdayTop + captionH / 2 - 2, 4, 4));
        }
    }
}

} // namespace kavori
