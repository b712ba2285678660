#include "WeekCard.h"

#include "FocusFigures.h"
#include "TodayFormulas.h"
#include "TodayLabel.h"
#include "app/ui/AnimatedValue.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/Painting.h"
#include "app/ui/WeekSummary.h"
#include "core/kit/Digits.h"
#include "core/workspace/Workspace.h"

#include <QPainter>
#include <QVBoxLayout>
#include <optional>
#include <utility>

namespace kavori {

namespace {

// The progress bar and the seven day bars, painted from the workspace each time.
class WeekChart final : public QWidget {
public:
    WeekChart(Workspace& workspace, QWidget* parent)
        : QWidget(parent)
        , m_workspace(workspace)
    {
        setFixedHeight(5 + 14 + 90);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(&Appearance::shared(), &Appearance::changed, this, qOverload<>(&QWidget::update));
        // The bars grow into place once, 0.08 s after the screen first shows, on the gentle
        // spring; later changes of the minutes redraw them at their new height without growing
        // again. Each visit of the screen grows them anew (growAgain() on a kept screen).
        m_grow = new AnimatedValue(Appearance::shared().reduceMotion() ? 1 : 0, this);
        connect(m_grow, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
    }

    AnimatedValue* growth() const { return m_grow; }

    // Flat again, to grow as the screen shows. The screen asks while it shows, after this chart's
    // own show event has found the bars standing, so a chart already shown grows from here.
    void growAgain()
    {
        if (m_pendingGrow)
            m_workspace.clock().cancel(*std::exchange(m_pendingGrow, std::nullopt));
        m_growScheduled = false;
        m_grow->setImmediately(Appearance::shared().reduceMotion() ? 1 : 0);
        if (isVisible())
            scheduleGrow();
    }

    void setDays(std::vector<DayEntry> days, qint64 goal)
    {
        m_days = std::move(days);
        m_goal = goal;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const ColorScheme scheme = Appearance::shared().scheme();
        const QColor accentColor = accent::color(accent::resolve(m_workspace.data().accentName), scheme);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        qint64 total = 0;
        std::vector<qint64> minutes;
        for (const DayEntry& d : m_days) {
            total += d.minutes;
            minutes.push_back(d.minutes);
        }
        const qreal w = width();
        const QRectF track(0, 0, w, 5);
        p.fillPath(painting::capsule(track), kavoriContainerHigh(scheme));
        // Right to left the week reads from the right: the fill grows from there, Monday stands there.
        const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
        const double fill = today::progressFillWidth(today::weekProgress(total, m_goal), w);
        if (fill > 0)
            p.fillPath(painting::capsule(QRectF(rightToLeft ? w - fill : 0, 0, fill, 5)), accentColor);

        const qint64 scale = today::barScale(minutes);
        const qreal top = 5 + 14;
        const int n = int(m_days.size());
        if (n == 0)
            return;
        const qreal gap = 10;
        const qreal columnWidth = (w - gap * (n - 1)) / n;
        const QFont label = KavoriFont::ui(11, QFont::Normal);
        const QFont todayLabel = KavoriFont::ui(11, QFont::DemiBold);
        const qreal labelHeight = QFontMetricsF(label).height();
        const qreal baseline = top + 90 - labelHeight - 6;
        for (int i = 0; i < n; ++i) {
            const DayEntry& d = m_days[size_t(i)];
            const qreal x = rightToLeft ? w - columnWidth - i * (columnWidth + gap) : i * (columnWidth + gap);
            const qreal barW = std::min<qreal>(26, columnWidth);
            // Each column starts a little after the one before it.
            const qreal stagger = 0.3 * i / std::max(1, n - 1);
            const qreal grown = std::clamp((m_grow->value() - stagger) / (1 - 0.3), 0.0, 1.0);
            const qreal h = 5 + (today::barHeight(d.minutes, scale) - 5) * grown;
            const QRectF bar(x + (columnWidth - barW) / 2, baseline - h, barW, h);
            p.fillPath(painting::roundedRect(bar, std::min<qreal>(6, h / 2)),
                d.isToday ? accentColor : kavoriContainerHigh(scheme));
            p.setFont(d.isToday ? todayLabel : label);
            p.setPen(d.isToday ? kavoriInk(scheme) : kavoriInkSoft(scheme));
            p.drawText(QRectF(x, baseline + 6, columnWidth, labelHeight), Qt::AlignHCenter | Qt::AlignTop, d.initial);
        }
    }

    void showEvent(QShowEvent* event) override
    {
        QWidget::showEvent(event);
        scheduleGrow();
    }

private:
    void scheduleGrow()
    {
        if (m_growScheduled || m_grow->value() >= 1)
            return;
        m_growScheduled = true;
        m_pendingGrow = m_workspace.clock().schedule(std::chrono::milliseconds(80), this, [this] {
            m_pendingGrow.reset();
            // Not seen (the window went away meanwhile) or no motion wanted: simply in place.
            m_grow->animateTo(1, KavoriMotion::gentle(), Appearance::shared().reduceMotion() || !isVisible());
        });
    }

    Workspace& m_workspace;
    bool m_growScheduled = false;
    std::optional<Clock::TimerId> m_pendingGrow;
    std::vector<DayEntry> m_days;
    qint64 m_goal = 300;
    AnimatedValue* m_grow;
};

} // namespace

WeekCard::WeekCard(const TodayCardContext& context, QWidget* parent)
    : TodayCard(context, tr("This week"), parent)
{
    setObjectName(QStringLiteral("card:thisWeek"));
    trailing()->setTextFont(KavoriFont::ui(12, QFont::Medium));
    m_chart = new WeekChart(context.workspace, this);
    contentLayout()->addWidget(m_chart);
    refresh();
}

void WeekCard::refresh()
{
    const WorkspaceSnapshot& data = workspace().data();
    std::vector<DayEntry> days = context().figures.current().week;
    qint64 total = 0;
    for (const DayEntry& d : days)
        total += d.minutes;
    const qint64 goal = today::weekGoal(data.weeklyGoalMinutes);
    setTrailing(tr("%1 / %2 min").arg(text::shownNumber(total), text::shownNumber(goal)));
    static_cast<WeekChart*>(m_chart)->setDays(std::move(days), goal);
}

void WeekCard::growAgain()
{
    static_cast<WeekChart*>(m_chart)->growAgain();
}

AnimatedValue* WeekCard::barGrowth() const
{
    return static_cast<WeekChart*>(m_chart)->growth();
}

} // namespace kavori
