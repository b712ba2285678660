#include "MonthRingGrid.h"

#include "ProgressFigures.h"
#include "ProgressPaint.h"
#include "ui/AnimatedValue.h"
#include "ui/Appearance.h"
#include "ui/KavoriFont.h"
#include "ui/Painting.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace kavori {

namespace {

constexpr qreal columnSpacing = 8;
constexpr qreal rowSpacing = 10;
// 5 above, a 36-point ring, 4, a 12-point minutes line, 5 below.
constexpr qreal cellHeight = 62;

const QFont& weekdayFont()
{
    static const QFont f = KavoriFont::ui(11.5, QFont::Medium);
    return f;
}

} // namespace

MonthRingGrid::MonthRingGrid(QWidget* parent)
    : QWidget(parent)
    , m_highlight(new AnimatedValue(1, this))
{
    connect(m_highlight, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
    setObjectName(QStringLiteral("monthRings"));
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void MonthRingGrid::setMonth(std::vector<MonthDayMinutes> days, int leadingBlanks, QStringList weekdays,
    qint64 dailyGoal, std::optional<QString> selected, KavoriAccent accent)
{
    const int rowsBefore = rowCount();
    m_days = std::move(days);
    m_blanks = leadingBlanks;
    m_weekdays = std::move(weekdays);
    m_goal = dailyGoal;
    if (selected != m_selected) {
        m_unselected = m_selected;
        m_highlight->setImmediately(0);
        m_highlight->animateTo(1, KavoriMotion::quick(), Appearance::shared().reduceMotion());
    }
    m_selected = std::move(selected);
    m_accent = accent;
    if (m_focused >= int(m_days.size()))
        m_focused = int(m_days.size()) - 1;
    setAccessibleName(tr("Daily focus rings"));
    if (rowCount() != rowsBefore)
        updateGeometry();
    setFixedHeight(sizeHint().height());
    update();
}

qreal MonthRingGrid::headerHeight() const
{
    return 2 + QFontMetricsF(weekdayFont()).height() + 8;
}

int MonthRingGrid::rowCount() const
{
    const int cells = m_blanks + int(m_days.size());
    return (cells + 6) / 7;
}

QSize MonthRingGrid::sizeHint() const
{
    const int rows = rowCount();
    return QSize(420, int(std::ceil(headerHeight() + rows * cellHeight + std::max(0, rows - 1) * rowSpacing)));
}

QSize MonthRingGrid::minimumSizeHint() const
{
    return QSize(7 * 10 + 6 * int(columnSpacing), sizeHint().height());
}

QRectF MonthRingGrid::cellRect(int position) const
{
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
    return cellRect(m_blanks + i);
}

void MonthRingGrid::paintEvent(QPaintEvent*)
{
    const ColorScheme s = progressui::scheme();
    const QColor accent = progressui::accentColor(m_accent);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(weekdayFont());
    p.setPen(kavoriInkSoft(s));
    for (int i = 0; i < std::min<int>(7, int(m_weekdays.size())); ++i) {
        const QRectF column = cellRect(i);
        p.drawText(QRectF(column.left(), 2, column.width(), QFontMetricsF(weekdayFont()).height()), Qt::AlignCenter,
            m_weekdays[i]);
    }

    for (int i = 0; i < int(m_days.size()); ++i) {
        const MonthDayMinutes& day = m_days[size_t(i)];
        const bool selected = m_selected == day.dateKey;
        const QRectF cell = dayRect(i);
        const QPainterPath shape = painting::roundedRect(cell.adjusted(0.5, 0.5, -0.5, -0.5), 10);
        const qreal wash = selected ? m_highlight->value() : (m_unselected == day.dateKey ? 1 - m_highlight->value() : 0);
        if (day.isToday)
            p.fillPath(shape, withOpacity(accent, 0.07 * (1 - wash)));
        if (wash > 0) {
            p.fillPath(shape, withOpacity(kavoriInk(s), (s == ColorScheme::dark ? 0.10 : 0.075) * wash));
            p.setPen(QPen(withOpacity(accent, 0.55 * wash), 1));
            p.drawPath(shape);
        } else if (hasFocus() && i == m_focused) {
            p.setPen(QPen(withOpacity(kavoriInkSoft(s), 0.5), 1, Qt::DashLine));
            p.drawPath(shape);
        }
        const QRectF ring(cell.center().x() - 18, cell.top() + 5, 36, 36);
        progressui::paintRing(p, ring, 3, progress::ringFraction(day.minutes, m_goal),
            withOpacity(kavoriOutline(s), 0.75), accent, false);
        const QString number = QString::number(day.day);
        p.setFont(KavoriFont::ui(12.5, day.isToday || selected ? QFont::Bold : QFont::Medium));
        p.setPen(day.isToday ? accent : kavoriInk(s));
        drawFixedDigits(p, ring, Qt::AlignCenter, number);
        if (day.minutes >= 1) {
            p.setFont(KavoriFont::ui(10, QFont::Medium));
            p.setPen(kavoriInkSoft(s));
            drawFixedDigits(p, QRectF(cell.left(), ring.bottom() + 4, cell.width(), 12), Qt::AlignCenter,
                QString::number(day.minutes) + u'm');
        }
    }
}

void MonthRingGrid::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    for (int i = 0; i < int(m_days.size()); ++i) {
        if (dayRect(i).contains(event->position())) {
            m_focused = i;
            Q_EMIT dayClicked(m_days[size_t(i)].dateKey);
            return;
        }
    }
}

void MonthRingGrid::keyPressEvent(QKeyEvent* event)
{
    const int n = int(m_days.size());
    if (n == 0)
        return QWidget::keyPressEvent(event);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    switch (event->key()) {
    case Qt::Key_Left:
        m_focused = std::clamp(m_focused + (rtl ? 1 : -1), 0, n - 1);
        break;
    case Qt::Key_Right:
        m_focused = std::clamp(m_focused + (rtl ? -1 : 1), 0, n - 1);
        break;
    case Qt::Key_Up:
        m_focused = std::max(0, m_focused - 7);
        break;
    case Qt::Key_Down:
        m_focused = std::min(n - 1, m_focused + 7);
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_focused >= 0)
            Q_EMIT dayClicked(m_days[size_t(m_focused)].dateKey);
        break;
    default:
        return QWidget::keyPressEvent(event);
    }
    update();
}

void MonthRingGrid::focusInEvent(QFocusEvent* event)
{
    if (m_focused < 0 && !m_days.empty()) {
        m_focused = 0;
        for (int i = 0; i < int(m_days.size()); ++i) {
            if (m_days[size_t(i)].isToday)
                m_focused = i;
        }
    }
    update();
    QWidget::focusInEvent(event);
}

void MonthRingGrid::focusOutEvent(QFocusEvent* event)
{
    update();
    QWidget::focusOutEvent(event);
}

} // namespace kavori
