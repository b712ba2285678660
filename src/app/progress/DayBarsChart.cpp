#include "DayBarsChart.h"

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

constexpr qreal columnSpacing = 12;

QFont minutesFont(bool selected)
{
    return KavoriFont::ui(11, selected ? QFont::DemiBold : QFont::Medium);
}

} // namespace

DayBarsChart::DayBarsChart(QWidget* parent)
    : QWidget(parent)
    , m_highlight(new AnimatedValue(1, this))
{
    connect(m_highlight, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
    setObjectName(QStringLiteral("dayBars"));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(214);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void DayBarsChart::setDays(
    std::vector<WeekDayMinutes> days, qint64 scale, std::optional<QString> selected, KavoriAccent accent)
{
    m_days = std::move(days);
    m_scale = scale;
    if (selected != m_selected) {
        m_unselected = m_selected;
        m_highlight->setImmediately(0);
        m_highlight->animateTo(1, KavoriMotion::quick(), Appearance::shared().reduceMotion());
    }
    m_selected = std::move(selected);
    m_accent = accent;
    if (m_focused >= int(m_days.size()))
        m_focused = int(m_days.size()) - 1;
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
    const qreal w = (width() - columnSpacing * (n - 1)) / n;
    const qreal x = qreal(i) * (w + columnSpacing);
    // Right-to-left languages read the week from the right.
    return QRectF(layoutDirection() == Qt::RightToLeft ? width() - x - w : x, 0, w, height());
}

void DayBarsChart::paintEvent(QPaintEvent*)
{
    const ColorScheme s = progressui::scheme();
    const QColor accent = progressui::accentColor(m_accent);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFont& caption = KavoriFont::caption();
    const qreal captionH = QFontMetricsF(caption).height();
    for (int i = 0; i < int(m_days.size()); ++i) {
        const WeekDayMinutes& day = m_days[size_t(i)];
        const bool selected = m_selected == day.dateKey;
        const QRectF column = columnRect(i);
        const QPainterPath shape = painting::roundedRect(column.adjusted(0.5, 0.5, -0.5, -0.5), 12);
        const qreal wash = selected ? m_highlight->value() : (m_unselected == day.dateKey ? 1 - m_highlight->value() : 0);
        if (wash > 0) {
            p.fillPath(shape, withOpacity(kavoriInk(s), (s == ColorScheme::dark ? 0.10 : 0.075) * wash));
            p.setPen(QPen(withOpacity(accent, 0.45 * wash), 1));
            p.drawPath(shape);
        } else if (hasFocus() && i == m_focused) {
            p.setPen(QPen(withOpacity(kavoriInkSoft(s), 0.5), 1, Qt::DashLine));
            p.drawPath(shape);
        }
        // From the bottom: 8 padding, weekday row, 8, bar, 8, minutes label (14 high).
        const qreal inner = column.width() - 8;
        const qreal weekdayTop = column.bottom() - 8 - captionH;
        const qreal barHeight = progress::dayBarHeight(day.minutes, m_scale);
        const qreal barWidth = std::min<qreal>(48, inner);
        const QRectF bar(column.center().x() - barWidth / 2, weekdayTop - 8 - barHeight, barWidth, barHeight);
        QColor fill;
        if (day.minutes != 0)
            fill = selected || day.isToday ? accent : withOpacity(accent, 0.32);
        else
            fill = selected ? withOpacity(accent, 0.35) : kavoriContainerHigh(s);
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

void DayBarsChart::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    for (int i = 0; i < int(m_days.size()); ++i) {
        if (columnRect(i).contains(event->position())) {
            m_focused = i;
            Q_EMIT dayClicked(m_days[size_t(i)].dateKey);
            return;
        }
    }
}

void DayBarsChart::keyPressEvent(QKeyEvent* event)
{
    const int n = int(m_days.size());
    if (n == 0)
        return QWidget::keyPressEvent(event);
    const int step = layoutDirection() == Qt::RightToLeft ? -1 : 1;
    switch (event->key()) {
    case Qt::Key_Left:
        m_focused = std::clamp(m_focused - step, 0, n - 1);
        break;
    case Qt::Key_Right:
        m_focused = std::clamp(m_focused + step, 0, n - 1);
        break;
    case Qt::Key_Home:
        m_focused = 0;
        break;
    case Qt::Key_End:
        m_focused = n - 1;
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

void DayBarsChart::focusInEvent(QFocusEvent* event)
{
    if (m_focused < 0 && !m_days.empty())
        m_focused = int(m_days.size()) - 1;
    update();
    QWidget::focusInEvent(event);
}

void DayBarsChart::focusOutEvent(QFocusEvent* event)
{
    update();
    QWidget::focusOutEvent(event);
}

} // namespace kavori
