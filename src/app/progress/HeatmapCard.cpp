/*
 * Draws minutes per day as a grid of coloured cells with a legend in the header. The card owns the
 * weeks and the accent, and its two private child widgets read them through pointers, so
 * setWeeks() only replaces the members and asks the children to repaint. Cells and legend swatches
 * share heatColor(), which keeps them in agreement. The grid's height follows from its width and
 * the number of weeks, so it is worked out again when either changes.
 */
#include "HeatmapCard.h"

#include "ProgressFigures.h"
#include "ProgressPaint.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/Painting.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>

namespace kavori {

namespace {

// An opacity of zero or less gives a neutral container colour, so an idle day still shows as a
// cell instead of vanishing into the card.
QColor heatColor(qint64 minutes, const QColor& accent)
{
    const double opacity = progress::heatOpacity(minutes);
    return opacity <= 0 ? kavoriContainerHigh(progressui::scheme()) : withOpacity(accent, opacity);
}

const QFont& legendFont()
{
    return KavoriFont::cached(10.5, QFont::Normal);
}

// "Less", one swatch per level, "More".
class Legend : public QWidget {
public:
    Legend(const KavoriAccent* accent, QWidget* parent)
        : QWidget(parent)
        , m_accent(accent)
    {
        // Both words plus four swatches of 11 and five gaps of 5, which is 69; the extra 2 makes
        // up for the fraction lost when the text widths are cut to an int.
        setFixedSize(int(progressui::textWidth(legendFont(), less()) + progressui::textWidth(legendFont(), more()))
                + 4 * 11 + 5 * 5 + 2,
            14);
    }
    // Legend has no Q_OBJECT of its own, so its words are translated in QObject's context.
    static QString less() { return QObject::tr("Less"); }
    static QString more() { return QObject::tr("More"); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor soft = kavoriInkSoft(progressui::scheme());
        p.setFont(legendFont());
        p.setPen(soft);
        qreal x = 0;
        const qreal lw = progressui::textWidth(legendFont(), less());
        p.drawText(QRectF(x, 0, lw, height()), Qt::AlignLeft | Qt::AlignVCenter, less());
        x += lw + 5;
        // Sample minutes, one for each level. If the thresholds in heatOpacity() move, these must
        // move too, or two swatches could show the same colour.
        for (qint64 value : { 0, 15, 40, 70 }) {
            p.fillPath(painting::roundedRect(QRectF(x, (height() - 11) / 2.0, 11, 11), 3),
                heatColor(value, progressui::accentColor(*m_accent)));
            x += 11 + 5;
        }
        p.setPen(soft);
        p.drawText(QRectF(x, 0, width() - x, height()), Qt::AlignLeft | Qt::AlignVCenter, more());
    }

private:
    const KavoriAccent* m_accent;
};

// The cells: square, at most 22 points, 6 points apart, shrinking on narrow cards.
class Grid : public QWidget {
public:
    Grid(const std::vector<std::vector<qint64>>* weeks, const KavoriAccent* accent, QWidget* parent)
        : QWidget(parent)
        , m_weeks(weeks)
        , m_accent(accent)
    {
        // States that height depends on width, for layouts that ask; refit() covers the one that
        // does not.
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }
    qreal cell(int w) const
    {
        // Counting at least one week avoids a division by zero. For 24 weeks the gaps take 6 * 23
        // = 138: a width of 600 gives (600 - 138) / 24 = 19.25, a width of 800 gives 27.6 and is
        // held to 22, and a width of 60 comes out negative and is held to 2.
        const qreal n = qreal(std::max<size_t>(m_weeks->size(), 1));
        return std::clamp((qreal(w) - 6 * (n - 1)) / n, 2.0, 22.0);
    }
    bool hasHeightForWidth() const override { return true; }
    // Seven cells and the six gaps between them: a cell of 19.25 gives 134.75 + 36, rounded up to
    // 171. Without weeks the grid takes no height.
    int heightForWidth(int w) const override { return m_weeks->empty() ? 0 : int(std::ceil(cell(w) * 7 + 6 * 6)); }
    QSize sizeHint() const override { return QSize(400, heightForWidth(400)); }
    QSize minimumSizeHint() const override { return QSize(60, heightForWidth(60)); }
    // The card's layout does not ask for a height by width, so the grid sets its own.
    void refit() { setFixedHeight(heightForWidth(width())); }

protected:
    // Setting the height causes another resize, but the height depends on the width alone, so the
    // second pass finds the same value and it ends there.
    void resizeEvent(QResizeEvent*) override { refit(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (m_weeks->empty())
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor accent = progressui::accentColor(*m_accent);
        const qreal n = qreal(m_weeks->size());
        // Unlike the cell's side, the column width is not capped. At a width of 800 with 24 weeks
        // the columns are 27.6 wide and the cells 22, so cells are centred in their columns and
        // the spare width is spread evenly over the grid.
        const qreal columnWidth = (width() - 6 * (n - 1)) / n;
        const qreal side = cell(width());
        for (size_t w = 0; w < m_weeks->size(); ++w) {
            const qreal centreX = qreal(w) * (columnWidth + 6) + columnWidth / 2;
            const auto& week = (*m_weeks)[w];
            // Goes by the week's own length, so a week with fewer than seven days leaves its lower
            // places empty.
            for (size_t d = 0; d < week.size(); ++d) {
                const QRectF r(centreX - side / 2, qreal(d) * (side + 6), side, side);
                // The corner radius is limited to half the side, so a cell of 2 gets a radius of
                // 1.
                p.fillPath(painting::roundedRect(r, std::min<qreal>(4, side / 2)), heatColor(week[d], accent));
            }
        }
    }

private:
    const std::vector<std::vector<qint64>>* m_weeks;
    const KavoriAccent* m_accent;
};

} // namespace

HeatmapCard::HeatmapCard(QWidget* parent)
    : KavoriCard(parent)
{
    setObjectName(QStringLiteral("heatmapCard"));
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    m_title = progressui::label(KavoriFont::caption(), header);
    // Legend and grid receive addresses of the card's members, so those members must stay in place
    // and be changed rather than swapped for others.
    m_legend = new Legend(&m_accent, header);
    row->addWidget(m_title);
    row->addStretch();
    row->addWidget(m_legend);
    contentLayout()->addWidget(header);
    m_grid = new Grid(&m_weeks, &m_accent, this);
    contentLayout()->addWidget(m_grid);
}

void HeatmapCard::setWeeks(std::vector<std::vector<qint64>> weeks, int weekCount, KavoriAccent accent)
{
    // Compared before the move below, which overwrites the old weeks.
    const bool countChanged = weeks.size() != m_weeks.size();
    m_weeks = std::move(weeks);
    m_accent = accent;
    m_title->setText(tr("Last %n weeks", nullptr, int(weekCount)));
    progressui::setColor(m_title, kavoriInkSoft(progressui::scheme()));
    // With the same number of weeks and the same width the height cannot differ, so new minutes
    // alone need only a repaint.
    if (countChanged)
        static_cast<Grid*>(m_grid)->refit();
    m_grid->update();
    m_legend->update();
}

QString HeatmapCard::titleText() const
{
    return m_title->text();
}

} // namespace kavori
