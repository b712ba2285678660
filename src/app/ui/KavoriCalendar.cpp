/*
 * Reshapes the stock QCalendarWidget in place instead of building a calendar: its navigation bar
 * gives way to a header row put into its own layout, its grid view is made transparent over a
 * painted sheet, and its cells are drawn here. Page changes, whether from the buttons or the
 * keyboard, return through one signal that refreshes the title. Colours stored in palettes and
 * formats are set again on an appearance change, while those of the sheet and the days are worked
 * out during painting.
 */
#include "KavoriCalendar.h"

#include "Appearance.h"
#include "KavoriButton.h"
#include "KavoriFont.h"
#include "Painting.h"
#include "TokenLabel.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QTableView>
#include <QTextCharFormat>

namespace kavori {

namespace {

constexpr qreal calendarRadius = 12;
constexpr int calendarMargin = 12;
constexpr int calendarCellSide = 40;
constexpr int calendarNamesHeight = 34;

} // namespace

KavoriCalendar::KavoriCalendar(QWidget* parent)
    : QCalendarWidget(parent)
    , m_today(QDate::currentDate())
{
    setObjectName(QStringLiteral("kavoriCalendar"));
    setAccessibleName(tr("Calendar"));
    setGridVisible(false);
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    // Qt's own bar (a header in the highlight colour, stock arrows, a month menu and a year
    // spin box) gives way to a row drawn like the rest of the app.
    setNavigationBarVisible(false);
    // Weekends are days like any other: no red.
    for (const Qt::DayOfWeek day : { Qt::Saturday, Qt::Sunday })
        setWeekdayTextFormat(day, QTextCharFormat());

    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("calendarHeader"));
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(6, 0, 0, 4);
    row->setSpacing(4);
    m_title = new TokenLabel(QString(), KavoriFont::ui(14, QFont::DemiBold), kavoriInk, header);
    m_title->setObjectName(QStringLiteral("calendarMonth"));
    // The stretch goes to the title, which pushes both buttons to the trailing edge.
    row->addWidget(m_title, 1);
    auto* previous = KavoriButton::icon(QStringLiteral("chevron.left"), 28, 12, header);
    previous->setObjectName(QStringLiteral("previousMonth"));
    previous->setAccessibleName(tr("Previous month"));
    previous->setToolTip(tr("Previous month"));
    auto* next = KavoriButton::icon(QStringLiteral("chevron.right"), 28, 12, header);
    next->setObjectName(QStringLiteral("nextMonth"));
    next->setAccessibleName(tr("Next month"));
    next->setToolTip(tr("Next month"));
    m_previous = previous;
    m_next = next;
    row->addWidget(previous);
    row->addWidget(next);
    connect(previous, &QAbstractButton::clicked, this, &QCalendarWidget::showPreviousMonth);
    connect(next, &QAbstractButton::clicked, this, &QCalendarWidget::showNextMonth);
    connect(this, &QCalendarWidget::currentPageChanged, this, &KavoriCalendar::syncHeader);

    // QCalendarWidget builds its own layout and grid view, so both are looked up at run time, and
    // each step is skipped when the lookup finds nothing.
    if (auto* column = qobject_cast<QBoxLayout*>(layout())) {
        column->setContentsMargins(calendarMargin, calendarMargin, calendarMargin, calendarMargin);
        column->insertWidget(0, header);
    }
    if (auto* view = findChild<QTableView*>()) {
        view->setFrameShape(QFrame::NoFrame);
        view->viewport()->setAutoFillBackground(false);
        view->setFont(KavoriFont::ui(13, QFont::Normal));
        // Tab leaves the grid for the month buttons.
        view->setTabKeyNavigation(false);
    }
    // Square days, however little the grid would settle for.
    const QSize cells(2 * calendarMargin + 7 * calendarCellSide,
        2 * calendarMargin + header->sizeHint().height() + calendarNamesHeight + 6 * calendarCellSide);
    // The width is 24 + 7 × 40 = 304; with a header 32 high the height is 24 + 32 + 34 + 240 =
    // 330. The layout's minimum wins where it is larger, so nothing is squeezed.
    setFixedSize(layout() ? cells.expandedTo(layout()->minimumSize()) : cells);

    connect(&Appearance::shared(), &Appearance::changed, this, &KavoriCalendar::applyAppearance);
    applyAppearance();
    syncHeader();
}

// The date is read from the system once, at construction, and moves on only through this call.
void KavoriCalendar::setToday(QDate today)
{
    if (today == m_today)
        return;
    m_today = today;
    update();
}

QString KavoriCalendar::monthTitle() const
{
    // Day 1 exists in every month, so the date built for the title is valid.
    return locale().toString(QDate(yearShown(), monthShown(), 1), QStringLiteral("MMMM yyyy"));
}

void KavoriCalendar::syncHeader()
{
    m_title->setText(monthTitle());
}

// The chosen day wins over today, and today over the fading of other months. With April shown, 31
// March as today is still ringed with its text in the accent. If today is also the chosen day, it
// gets the disc and no ring.
KavoriCalendar::DayColors KavoriCalendar::dayColors(QDate date) const
{
    const ColorScheme scheme = Appearance::shared().scheme();
    // Read from this widget's palette and not the grid's, where applyAppearance makes the
    // highlight transparent. The active group keeps the accent while the window is inactive.
    const QColor accent = palette().color(QPalette::Active, QPalette::Highlight);
    const bool inMonth = date.month() == monthShown() && date.year() == yearShown();
    const bool inRange = date >= minimumDate() && date <= maximumDate();
    DayColors colors;
    colors.text = inMonth && inRange ? kavoriInk(scheme) : withOpacity(kavoriInkSoft(scheme), 0.55);
    if (date == selectedDate()) {
        colors.fill = accent;
        colors.text = onAccent(scheme);
    } else if (date == m_today) {
        colors.ring = accent;
        colors.text = accent;
    }
    return colors;
}

void KavoriCalendar::paintCell(QPainter* painter, const QRect& rect, QDate date) const
{
    const DayColors colors = dayColors(date);
    // The painter is shared with the other cells, so its state has to be put back afterwards.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // A cell of 40 × 40 gives a disc 36 across.
    const qreal side = std::min(rect.width(), rect.height()) - 4;
    const QRectF disc(QPointF(rect.center()) - QPointF(side / 2 - 0.5, side / 2 - 0.5), QSizeF(side, side));
    if (colors.fill.isValid()) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(colors.fill);
        painter->drawEllipse(disc);
    } else if (colors.ring.isValid()) {
        painter->setPen(QPen(colors.ring, 1.5));
        painter->setBrush(Qt::NoBrush);
        // The ring moves inward by half the pen's width, so its outer edge matches that of the
        // chosen day's disc.
        painter->drawEllipse(disc.adjusted(0.75, 0.75, -0.75, -0.75));
    }
    painter->setFont(KavoriFont::ui(13, date == m_today || date == selectedDate() ? QFont::DemiBold : QFont::Normal));
    painter->setPen(colors.text);
    painter->drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, locale().toString(date.day()));
    painter->restore();
}

void KavoriCalendar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    painting::paintSheet(p, rect(), calendarRadius, Appearance::shared().scheme());
}

void KavoriCalendar::changeEvent(QEvent* event)
{
    QCalendarWidget::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange) {
        // The month steps point the way the months run.
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        // The casts hold because the constructor makes both buttons with KavoriButton::icon. Only
        // the glyphs swap: each button still steps in the same direction through time.
        static_cast<KavoriButton*>(m_previous)
            ->setSymbol(rtl ? QStringLiteral("chevron.right") : QStringLiteral("chevron.left"), 12);
        static_cast<KavoriButton*>(m_next)->setSymbol(
            rtl ? QStringLiteral("chevron.left") : QStringLiteral("chevron.right"), 12);
    } else if (event->type() == QEvent::LocaleChange) {
        // The month's name in the title comes from the locale.
        syncHeader();
    }
}

void KavoriCalendar::applyAppearance()
{
    const ColorScheme scheme = Appearance::shared().scheme();
    // The grid lies on the sheet this widget paints: nothing of the view's own shows through.
    if (auto* view = findChild<QTableView*>()) {
        QPalette clear;
        // The view would also fill the chosen day's whole cell with the highlight; the day
        // draws its own disc instead.
        for (const auto role : { QPalette::Base, QPalette::AlternateBase, QPalette::Window, QPalette::Highlight })
            clear.setBrush(role, Qt::transparent);
        view->setPalette(clear);
    }
    // Unlike the day colours, this format holds a fixed colour, so it is rebuilt when the
    // appearance changes.
    QTextCharFormat names;
    names.setForeground(kavoriInkSoft(scheme));
    names.setFont(KavoriFont::ui(11.5, QFont::Medium));
    setHeaderTextFormat(names);
    update();
}

} // namespace kavori
