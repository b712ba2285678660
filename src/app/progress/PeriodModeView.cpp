/*
 * Provides the shared frame of a period view: navigation buttons, a title and an optional day
 * detail. The handlers follow one path: change m_cursor, then call refreshAgain(), through which
 * the subclass reads the cursor and fills the view again. showPeriod() brings the title and
 * buttons in line with the cursor, while showDay() and hideDay() switch between the detail and the
 * hint. Those last two use widgets made by addDayDetail(), so it must be called first.
 */
#include "PeriodModeView.h"

#include "DayDetailPanel.h"
#include "ProgressPaint.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriCard.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriInsetDivider.h"

#include <QHBoxLayout>
#include <QLabel>

namespace kavori {

// Leaves the title empty and does not refresh, since the subclass is not yet built at this point;
// the first content arrives with showPeriod().
PeriodModeView::PeriodModeView(const Workspace& workspace, const Texts& texts, QWidget* parent)
    : QWidget(parent)
    , m_workspace(workspace)
{
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(24);

    auto* nav = new QHBoxLayout;
    nav->setSpacing(12);
    m_previous = KavoriButton::icon(QStringLiteral("chevron.left"), 32, 13, this);
    m_previous->setAccessibleName(texts.previous);
    m_previous->setToolTip(texts.previous);
    m_next = KavoriButton::icon(QStringLiteral("chevron.right"), 32, 13, this);
    m_next->setAccessibleName(texts.next);
    m_next->setToolTip(texts.next);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    m_title = progressui::label(KavoriFont::titleLarge(), this);
    m_title->setObjectName(texts.titleName);
    titles->addWidget(m_title);
    // Without a subtitle no label is made, which is why showPeriod() tests the pointer before
    // colouring it.
    if (texts.withSubtitle) {
        m_subtitle = progressui::label(KavoriFont::caption(), this);
        titles->addWidget(m_subtitle);
    }
    m_current = KavoriButton::quiet(texts.current, 12.5, this);
    m_current->setObjectName(texts.currentName);
    nav->addWidget(m_previous, 0, Qt::AlignVCenter);
    nav->addLayout(titles);
    nav->addWidget(m_next, 0, Qt::AlignVCenter);
    // The stretch keeps the arrows next to the title and moves the button for the current period
    // to the far edge.
    nav->addStretch();
    nav->addWidget(m_current, 0, Qt::AlignVCenter);
    m_column->addLayout(nav);
    connect(m_previous, &QAbstractButton::clicked, this, &PeriodModeView::showPrevious);
    connect(m_next, &QAbstractButton::clicked, this, &PeriodModeView::showNext);
    connect(m_current, &QAbstractButton::clicked, this, &PeriodModeView::showCurrent);
}

// Adds the divider, the panel and the hint in that order below what the card already holds. None
// is hidden here, so a showDay() or hideDay() has to follow.
void PeriodModeView::addDayDetail(KavoriCard* card, const QString& hint, const QString& hintName)
{
    m_divider = new KavoriInsetDivider(0, card);
    card->contentLayout()->addWidget(m_divider);
    m_detail = new DayDetailPanel(m_workspace, card);
    card->contentLayout()->addWidget(m_detail);
    connect(m_detail, &DayDetailPanel::closeRequested, this, &PeriodModeView::closeDay);
    m_hint = progressui::label(KavoriFont::ui(11.5, QFont::Normal), card);
    m_hint->setObjectName(hintName);
    m_hint->setText(hint);
    card->contentLayout()->addWidget(m_hint);
}

void PeriodModeView::showPeriod(const QString& title)
{
    const ColorScheme s = progressui::scheme();
    m_title->setText(title);
    progressui::setColor(m_title, kavoriInk(s));
    if (m_subtitle)
        progressui::setColor(m_subtitle, kavoriInkSoft(s));
    if (m_hint)
        progressui::setColor(m_hint, kavoriInkSoft(s));
    // At offset 0 there is nothing later to show, so the next button is disabled and the way back
    // to the current period hidden; from -1 on both are available.
    m_next->setEnabled(m_cursor.offset < 0);
    m_current->setVisible(m_cursor.offset < 0);
}

void PeriodModeView::showDay(const QString& dayKey, qint64 minutes, bool isToday, KavoriAccent accent)
{
    // The panel is filled before it is made visible, so the previous day does not show through.
    m_detail->showDay(dayKey, minutes, isToday, accent);
    m_divider->setVisible(true);
    m_detail->setVisible(true);
    m_hint->setVisible(false);
}

// Exact opposite of showDay(): the divider goes with the panel, and the hint takes their place.
void PeriodModeView::hideDay()
{
    m_divider->setVisible(false);
    m_detail->setVisible(false);
    m_hint->setVisible(true);
}

void PeriodModeView::showPrevious()
{
    // There is no limit towards the past, and a chosen day is dropped along with its period.
    m_cursor.previous();
    refreshAgain();
}

void PeriodModeView::showNext()
{
    // next() refuses at offset 0, and then nothing has changed that would need a refresh.
    if (m_cursor.next())
        refreshAgain();
}

void PeriodModeView::showCurrent()
{
    m_cursor.current();
    refreshAgain();
}

void PeriodModeView::toggleDay(const QString& dayKey)
{
    m_cursor.toggleDay(dayKey);
    refreshAgain();
}

void PeriodModeView::closeDay()
{
    // Clears the day outright instead of toggling it, so closing ends with no day chosen whatever
    // the state was.
    m_cursor.selectedDay.reset();
    refreshAgain();
    // The refresh hides the panel and the close control with it, so the focus is handed to the
    // chart, where keyboard users can carry on choosing days.
    dayChart()->setFocus(Qt::OtherFocusReason);
}

} // namespace kavori
