/*
 * Lays a month out as seven columns of fixed-height cells under a row of weekday names. A day's
 * place is its index plus the leading blanks, and cellRect() turns that place into a rectangle for
 * painting as well as for the day areas handed to the base class, so the two cannot drift apart.
 * setMonth() replaces the whole content and fixes the height to the number of rows. The selection
 * and the accent are kept by the base class.
 */
#include "MonthRingGrid.h"

#include "ProgressFigures.h"
#include "ProgressPaint.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/Painting.h"
#include "core/kit/Digits.h"

#include <QFontMetricsF>
#include <QPainter>

namespace kavori {

namespace {

constexpr qreal columnSpacing = 8;
constexpr qreal rowSpacing = 10;
// 5 above, a 36-point ring, 4, a 12-point minutes line, 5 below.
constexpr qreal cellHeight = 62;

const QFont& weekdayFont()
{
    return KavoriFont::cached(11.5, QFont::Medium);
}

} // namespace

MonthRingGrid::MonthRingGrid(QWidget* parent)
    : DayPickerChart(7, parent)
{
    setObjectName(QStringLiteral("monthRings"));
}

void MonthRingGrid::setMonth(std::vector<MonthDayMinutes> days, int leadingBlanks, QStringList weekdays,
    qint64 dailyGoal, std::optional<QString> selected, KavoriAccent accent)
{
    // Taken before the days and blanks are replaced, because rowCount() is computed from both.
    const int rowsBefore = rowCount();
    m_days = std::move(days);
    m_blanks = leadingBlanks;
    m_weekdays = std::move(weekdays);
    m_goal = dailyGoal;
    setSelection(std::move(selected), accent);
    setAccessibleName(tr("Daily focus rings"));
    if (rowCount() != rowsBefore)
        updateGeometry();
    // Months need different numbers of rows, so the height is fixed anew for each one while the
    // width stays free.
    setFixedHeight(sizeHint().height());
    update();
}

qreal MonthRingGrid::headerHeight() const
{
    // A margin of 2, the weekday line and a gap of 8; paintEvent() starts the names at the same 2.
    return 2 + QFontMetricsF(weekdayFont()).height() + 8;
}

int MonthRingGrid::rowCount() const
{
    const int cells = m_blanks + int(m_days.size());
    // Divides by seven, rounding up: 5 blanks and 31 days make 36 cells and 42 / 7 = 6 rows, while
    // 28 days without blanks fill exactly 4. No cells give 0 rows.
    return (cells + 6) / 7;
}

QSize MonthRingGrid::sizeHint() const
{
    const int rows = rowCount();
    // There is one gap fewer than rows, held at zero for an empty month. Five rows take 5 * 62 + 4
    // * 10 = 350 below the header.
    return QSize(420, int(std::ceil(headerHeight() + rows * cellHeight + std::max(0, rows - 1) * rowSpacing)));
}

QSize MonthRingGrid::minimumSizeHint() const
{
    // Columns may shrink to 10 each, which with six gaps of 8 makes 118; the height does not
    // shrink.
    return QSize(7 * 10 + 6 * int(columnSpacing), sizeHint().height());
}

QRectF MonthRingGrid::cellRect(int position) const
{
    // The width left after six gaps is shared by seven columns: 420 gives (420 - 48) / 7, about
    // 53. Position 8 is then row 1, column 1.
    const qreal w = (width() - 6 * columnSpacing) / 7;
    const int row = position / 7;
    const int col = position % 7;
    const qreal x = col * (w + columnSpacing);
    // Right-to-left languages lay the week out from the right.
    return QRectF(layoutDirection() == Qt::RightToLeft ? width() - x - w : x,
        headerHeight() + row * (cellHeight + rowSpacing), w, cellHeight);
}

QRectF MonthRingGrid::dayRect(int i) const
{
    // With 3 blanks the 1st, index 0, takes position 3, the fourth column of the first row.
    return cellRect(m_blanks + i);
}

void MonthRingGrid::paintEvent(QPaintEvent*)
{
    const ColorScheme s = progressui::scheme();
    const QColor accent = progressui::accentColor(this->accent());
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(weekdayFont());
    p.setPen(kavoriInkSoft(s));
    // Positions 0 to 6 are the first row, so only the left edge and width of each cell are used
    // here, and the names are mirrored together with the days. A list shorter than seven leaves
    // columns unnamed.
    for (int i = 0; i < std::min<int>(7, int(m_weekdays.size())); ++i) {
        const QRectF column = cellRect(i);
        p.drawText(QRectF(column.left(), 2, column.width(), QFontMetricsF(weekdayFont()).height()), Qt::AlignCenter,
            m_weekdays[i]);
    }

    for (int i = 0; i < int(m_days.size()); ++i) {
        const MonthDayMinutes& day = m_days[size_t(i)];
        const bool selected = this->selected() == day.dateKey;
        const QRectF cell = dayRect(i);
        const QPainterPath shape = painting::roundedRect(cell.adjusted(0.5, 0.5, -0.5, -0.5), 10);
        const qreal wash = this->wash(day.dateKey);
        // Today's tint fades as the wash grows, from 0.07 at a wash of 0 to nothing at 1, so the
        // two do not add up.
        if (day.isToday)
            p.fillPath(shape, withOpacity(accent, 0.07 * (1 - wash)));
        // Painted before the ring and the text so that it lies beneath them.
        paintMark(p, shape, i, wash, 0.55, s);
        // The ring spans 5 to 41 below the cell's top. The minutes line starts 4 lower at 45 and
        // ends at 57, leaving 5 of the cell's 62.
        const QRectF ring(cell.center().x() - 18, cell.top() + 5, 36, 36);
        progressui::paintRing(p, ring, 3, progress::ringFraction(day.minutes, m_goal),
            withOpacity(kavoriOutline(s), 0.75), accent, false);
        const QString number = text::shownNumber(day.day);
        p.setFont(KavoriFont::ui(12.5, day.isToday || selected ? QFont::Bold : QFont::Medium));
        p.setPen(day.isToday ? accent : kavoriInk(s));
        drawFixedDigits(p, ring, Qt::AlignCenter, number);
        // Days with less than a minute show no figure, only the ring and the number.
        if (day.minutes >= 1) {
            p.setFont(KavoriFont::ui(10, QFont::Medium));
            p.setPen(kavoriInkSoft(s));
            drawFixedDigits(p, QRectF(cell.left(), ring.bottom() + 4, cell.width(), 12), Qt::AlignCenter,
                progress::shortMinutes(day.minutes));
        }
    }
}

int MonthRingGrid::firstFocusedDay() const
{
    // The search also finds nothing when there are no days, so 0 is returned then too, without a
    // day behind it.
    for (int i = 0; i < int(m_days.size()); ++i) {
        if (m_days[size_t(i)].isToday)
            return i;
    }
    return 0;
}

} // namespace kavori
